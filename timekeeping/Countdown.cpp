// The countdowns: the shared tick, a firing, Start, Stop, Reset and the
// display. The first countdown is the timer Kestrine always had, driven by
// its menu's actions; the named timers run beside it on the same tick.

#include "app/IniText.h"
#include "app/TrayProgress.h"
#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uDLGSettings.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/uDLGTimer.h"
#include "timekeeping/uTimeText.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>

namespace {

const int64_t kTickMs = 1000;

const QString kStopKey = QStringLiteral("stop");
const QString kCloseKey = QStringLiteral("close");

} // namespace

void TfrmMain::scheduleNextTick(int64_t dueMs) {
    const int64_t now = FDesktop.monotonicMs();
    // A tick missed by a whole interval (a suspended machine, a stalled
    // desktop) is not caught up with a burst: the count resumes from now.
    if (dueMs <= now)
        dueMs = now + kTickMs;
    FNextTickDue = dueMs;
    tmrMain->start(static_cast<int>(std::min(dueMs - now, kTickMs)));
}

bool TfrmMain::anyCountdownRunning() const {
    return std::any_of(FCountdowns.cbegin(), FCountdowns.cend(),
                       [](const std::unique_ptr<TCountdown>& c) { return c->Running; });
}

void TfrmMain::tmrMainTimer(QObject* /*Sender*/) {
    // A Start issued while a firing runs its outputs can bring a tick back
    // before the firing has ended; the firing finishes first.
    if (FFiring)
        return;
    // Arm the next tick first: the countdowns run while this one works, so
    // a Stop issued while it lets events run stops them.
    const int64_t dueThisTick = FNextTickDue;
    scheduleNextTick(dueThisTick + kTickMs);
    // A second of every running countdown goes. Each shows the time it had
    // before the decrement (countdownChanged).
    QList<uint64_t> counted;
    for (const std::unique_ptr<TCountdown>& c : FCountdowns) {
        if (!c->Running)
            continue;
        const QString shown = TimeText(c->Remaining);
        if (c->countDown()) {
            c->Text = shown;
            counted << c->id();
        }
    }
    showTimeLeft();
    emit countdownChanged();
    QCoreApplication::processEvents();

    // Those that ran out fire, one after the other, in the order of the
    // list; one stopped or removed meanwhile does not.
    for (const uint64_t id : std::as_const(counted)) {
        TCountdown* c = countdownById(id);
        if (!c || !c->Running || FClosed)
            continue;
        if (c->afterCount([this] { return FDesktop.now().time().second(); }) ==
            TCountdown::TTick::Fires)
            fireCountdown(*c, dueThisTick);
    }
}

void TfrmMain::fireCountdown(TCountdown& countdown, int64_t dueThisTick) {
    const uint64_t id = countdown.id();
    tmrMain->stop();
    FFiring = true;
    countdown.StoppedWhileFiring = false;
    // One that runs once stops as it fires, and shows its whole period.
    if (!countdown.Repeat) {
        countdown.Running = false;
        countdown.Text = TimeText(countdown.Interval);
    }
    emit countdownChanged();
    if (countdown.isFirst())
        emit expired();
    else
        emit timerExpired(countdown.name());
    // The next period counts from the moment this tick was due, plus the
    // time its outputs take.
    const int64_t firingBegan = FDesktop.monotonicMs();
    int64_t lateness = firingBegan - dueThisTick;
    if (lateness < 0 || lateness >= kTickMs)
        lateness = 0; // not a late wake-up but a missed tick: count from now

    // However the outputs end, the countdowns go on, unless the user
    // stopped them while they ran.
    auto finish = qScopeGuard([this, id, lateness] {
        const TCountdown* fired = countdownById(id);
        if (anyCountdownRunning())
            sysTray.setPicture(platform::TrayPicture::Start, runningIcon());
        else if (fired && !fired->StoppedWhileFiring)
            sysTray.setPicture(platform::TrayPicture::Stop, imgStop);
        // The hint keeps saying the alarm is due until the next tick.
        showTrayProgress();
        QCoreApplication::processEvents();
        FFiring = false;
        if (anyCountdownRunning() && !tmrMain->isActive())
            scheduleNextTick(FDesktop.monotonicMs() + kTickMs - lateness);
    });
    sysTray.setPicture(platform::TrayPicture::Alarming, imgAlarming);
    QCoreApplication::processEvents();
    // Removed while its picture showed: nothing more to tell of it.
    if (!countdownById(id))
        return;

    using namespace cfg;
    TSettingsFile ini(Options.ConfigFile);
    const std::string section = countdown.section();
    const char* s = section.c_str();
    // The first countdown's texts default to the ones it always had; a named
    // timer's to its name.
    const QString title =
        countdown.isFirst()
            ? ReadShownText(ini, s, kTitle, expiry::Title)
            : ReadText(ini, s, kTitle,
                       TfrmDLGSettings::defaultTimerTitle(countdown.name()).toUtf8().constData());
    const QString message =
        countdown.isFirst()
            ? ReadShownText(ini, s, kMessage, expiry::Message)
            : ReadText(ini, s, kMessage,
                       TfrmDLGSettings::defaultTimerMessage(countdown.name()).toUtf8().constData());
    // The alert and the notification can stop the countdown from where the
    // user sees it go off.
    const QPointer<TfrmMain> self(this);
    const auto answer = [self, id](const QString& key) {
        if (!self)
            return;
        self->guarded([&] {
            if (TCountdown* c = self->countdownById(id))
                self->countdownAnswered(*c, key);
        });
    };
    const QString tag = countdown.tag();
    // A notification that must be seen; the server plays no sound of its
    // own where Kestrine plays one.
    if (ini.ReadBool(s, kShowNotifier, expiry::ShowNotifier))
        NotifyWarning(
            title, message, {tag, {{kStopKey, tr("Stop timer")}, {kCloseKey, tr("Close")}}, answer},
            platform::TBalloonUrgency::Critical, SoundSettingPlays(ini, s, expiry::Sound));
    const std::optional<TSoundPlayed> played = PlaySoundSetting(ini, s, expiry::Sound);
    // Only a file that exists: never a web address.
    LaunchSetting(ini, s, expiry::Launch, TLaunchWhen::FileExists);
    if (ini.ReadBool(s, kShowMessage, expiry::ShowMessage)) {
        // Where asked, the sound rings until this window is answered.
        const auto answered =
            ringUntilAnswered(ini, s, TRepeatingSound::TEvent::Countdown, played, answer);
        openAlert(title, message, {tag, {{kStopKey, tr("Stop &timer")}}, answered});
    }
}

void TfrmMain::countdownAnswered(const QString& key) {
    countdownAnswered(*FCountdowns.front(), key);
}

void TfrmMain::countdownAnswered(TCountdown& countdown, const QString& key) {
    // Answered in one place, the question goes from the others: its
    // notification is withdrawn whatever the answer, and an answer chosen
    // (Stop timer, the notification's Close) closes the countdown's alert
    // windows and ends the ringing sound.
    const QString tag = countdown.tag();
    sysTray.closeBalloons(tag);
    if (key == kStopKey || key == kCloseKey) {
        FDesktop.closeAlerts(tag);
        stopRepeatingSound(TRepeatingSound::TEvent::Countdown);
    }
    // Stop as the menu's Stop does; a countdown stopped already stays so.
    if (key == kStopKey && countdown.Running)
        stopCountdown(countdown, true);
}

void TfrmMain::actTimerStartExecute(QObject* /*Sender*/) {
    startCountdown(*FCountdowns.front(), true);
}

void TfrmMain::actTimerStopExecute(QObject* /*Sender*/) {
    stopCountdown(*FCountdowns.front(), true);
}

void TfrmMain::actTimerResetExecute(QObject* /*Sender*/) {
    resetCountdown(*FCountdowns.front(), true);
}

void TfrmMain::startCountdown(TCountdown& countdown, bool tell) {
    countdown.StoppedWhileFiring = false;
    // Starting a running countdown keeps the phase of its ticks. Alone, a
    // countdown starts the tick; beside others it joins theirs.
    const bool joins = !countdown.Running && anyCountdownRunning();
    countdown.Running = true;
    if (!tmrMain->isActive() && !FFiring)
        scheduleNextTick(FDesktop.monotonicMs() + kTickMs);
    else if (joins)
        countdown.joinTick(FNextTickDue - FDesktop.monotonicMs());
    sysTray.setPicture(platform::TrayPicture::Start, runningIcon());
    if (tell && FNotifiersEnabled)
        NotifyInfo(countdown.isFirst() ? tr("Timer Started!")
                                       : tr("%1 started").arg(countdown.name()));
    showCountdown(countdown);
}

void TfrmMain::stopCountdown(TCountdown& countdown, bool tell) {
    countdown.Running = false;
    if (FFiring)
        countdown.StoppedWhileFiring = true;
    if (!anyCountdownRunning())
        tmrMain->stop();
    if (anyCountdownRunning())
        sysTray.setPicture(platform::TrayPicture::Start, runningIcon());
    else
        sysTray.setPicture(platform::TrayPicture::Stop, imgStop);
    // A stopped countdown asks nothing any more.
    sysTray.closeBalloons(countdown.tag());
    if (tell && FNotifiersEnabled)
        NotifyInfo(countdown.isFirst() ? tr("Timer Stopped!")
                                       : tr("%1 stopped").arg(countdown.name()));
    showCountdown(countdown);
}

void TfrmMain::resetCountdown(TCountdown& countdown, bool tell) {
    countdown.Remaining = countdown.Interval;
    if (tell && FNotifiersEnabled)
        NotifyInfo(countdown.isFirst() ? tr("Timer Reset!") : tr("%1 reset").arg(countdown.name()));
    showCountdown(countdown);
}

bool TfrmMain::countdownRunning() const {
    return FCountdowns.front()->Running;
}

void TfrmMain::UpdateTimerDisplay() {
    showCountdown(*FCountdowns.front());
}

void TfrmMain::showCountdown(TCountdown& countdown) {
    countdown.Text = TimeText(countdown.Remaining);
    showTimeLeft();
    emit countdownChanged();
}

void TfrmMain::showTimeLeft() {
    // The tooltip lists the running countdowns, soonest first: the first as
    // it always said it, a named one with its name. With the first alone
    // (or none running) it says what it always said.
    QList<const TCountdown*> running;
    for (const std::unique_ptr<TCountdown>& c : FCountdowns)
        if (c->Running && !c->isFirst())
            running << c.get();
    const TCountdown& first = *FCountdowns.front();
    if (!running.isEmpty() || first.Running) {
        if (first.Running)
            running << &first;
        std::stable_sort(
            running.begin(), running.end(),
            [](const TCountdown* a, const TCountdown* b) { return a->Remaining < b->Remaining; });
        QStringList lines;
        for (const TCountdown* c : running) {
            if (c->isFirst())
                lines << (c->Remaining > 0 ? tr("%1 - Remaining.").arg(c->Text)
                                           : tr("Alarm due now!"));
            else
                lines << tr("%1: %2 - Remaining.").arg(c->name(), c->Text);
        }
        setTrayHint(lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("R.Click for menu") +
                    QLatin1Char('\n') + tr("L.Click to set timer"));
    }
    showTrayProgress();
}

void TfrmMain::TimerStartupStep(TBigIniFile& ini) {
    if (ini.ReadBool(cfg::sTimer, cfg::kEnabled, cfg::startup::TimerEnabled))
        actTimerStartExecute(this);
    // The named timers that ran when Kestrine ended run on.
    for (const std::unique_ptr<TCountdown>& c : FCountdowns)
        if (!c->isFirst() && ini.ReadBool(c->section(), cfg::kEnabled, cfg::startup::TimerEnabled))
            startCountdown(*c, false);
}

void TfrmMain::TimerPeriodStartupStep(TBigIniFile& ini) {
    using namespace cfg;
    TCountdown& first = *FCountdowns.front();
    readCountdownPeriod(ini, first);
    // The named timers, in the order of their sections in the file.
    std::vector<std::string> sections;
    ini.ReadSections(sections);
    for (const std::string& section : sections) {
        const std::string prefix = kNamedTimerPrefix;
        if (section.size() <= prefix.size() || section.compare(0, prefix.size(), prefix) != 0)
            continue;
        const QString name = QString::fromStdString(section.substr(prefix.size()));
        // A section Kestrine cannot take as a timer stays in the file as it
        // is, and the others load.
        const auto skip = [&](const QString& why) {
            sayAtStart(tr("%1: the section [%2] is left as it is: %3")
                           .arg(QString::fromStdString(Options.ConfigFile),
                                QString::fromStdString(section), why));
        };
        if (!isTimerName(name)) {
            skip(tr("\"%1\" cannot be a timer's name").arg(name));
            continue;
        }
        if (countdownNamed(name)) {
            skip(tr("a timer of that name comes before it"));
            continue;
        }
        TCountdown& c = addCountdown(name);
        if (ini.ReadString(section, kTimer, "").empty())
            sayAtStart(tr("%1: the timer \"%2\" has no period (Timer=); it runs %3 until a period "
                          "is set")
                           .arg(QString::fromStdString(Options.ConfigFile), name,
                                TimeText(startup::TimerPeriod)));
        readCountdownPeriod(ini, c);
    }
}

void TfrmMain::sayAtStart(const QString& said) {
    std::fprintf(stderr, "kestrine: %s\n", said.toLocal8Bit().constData());
    std::fflush(stderr);
}

void TfrmMain::readCountdownPeriod(TBigIniFile& ini, TCountdown& countdown) {
    using namespace cfg;
    const std::string section = countdown.section();
    countdown.Interval = ini.ReadInteger(section, kTimer, startup::TimerPeriod);
    countdown.StandIn = false;
    // A missing key: the first countdown repeats, as it always did; a named
    // timer too unless told.
    countdown.Repeat = ini.ReadBool(section, kRepeat, true);
    // A period "Edit Timer" cannot make (a hand-edited file, another
    // program's value) would fire every second or run beyond what the dialog
    // and the command line can show. The countdown takes the default instead,
    // and the file keeps the stored value until the user sets a period.
    if (countdown.Interval < 0 || countdown.Interval > TfrmDLGTimer::LongestPeriodMs) {
        QString stored = ReadText(ini, section.c_str(), kTimer, "");
        if (stored.size() > 40)
            stored = stored.left(40) + QStringLiteral("...");
        const QString said =
            tr("%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the "
               "countdown runs %4 until a period is set, and the file keeps its value")
                .arg(QString::fromStdString(Options.ConfigFile) +
                         (countdown.isFirst()
                              ? QString()
                              : QStringLiteral(" [%1]").arg(QString::fromStdString(section))),
                     stored, TimeText(TfrmDLGTimer::LongestPeriodMs),
                     TimeText(startup::TimerPeriod));
        sayAtStart(said);
        countdown.Interval = startup::TimerPeriod;
        countdown.StandIn = true;
    }
    countdown.Remaining = countdown.Interval;
    countdown.Text = TimeText(countdown.Remaining);
}

int TfrmMain::progressStep() const {
    // The countdown that ends soonest.
    const TCountdown* soonest = nullptr;
    for (const std::unique_ptr<TCountdown>& c : FCountdowns)
        if (c->Running && (!soonest || c->Remaining < soonest->Remaining))
            soonest = c.get();
    return soonest ? trayprogress::stepFor(soonest->Remaining, soonest->Interval) : -1;
}

QIcon TfrmMain::runningIcon() {
    if (!FTrayProgress) {
        FShownProgressStep = -1;
        return imgStart;
    }
    FShownProgressStep = progressStep();
    if (FShownProgressStep < 0)
        return imgStart;
    auto cached = FProgressIcons.constFind(FShownProgressStep);
    if (cached == FProgressIcons.constEnd())
        cached = FProgressIcons.insert(FShownProgressStep,
                                       trayprogress::iconFor(imgStart, FShownProgressStep));
    return *cached;
}

void TfrmMain::showTrayProgress() {
    // Only while the running picture shows, and only when the pie would
    // change: the icon is redrawn at most at a tick, mostly far less.
    if (!FTrayProgress || FFiring || sysTray.picture() != platform::TrayPicture::Start ||
        progressStep() == FShownProgressStep)
        return;
    sysTray.redrawPicture(runningIcon());
}
