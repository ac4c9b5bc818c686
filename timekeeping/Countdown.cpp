// The repeating countdown: its tick, Start, Stop, Reset and the display.

#include "app/IniText.h"
#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/uDLGTimer.h"
#include "timekeeping/uTimeText.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

int32_t minusOneSecond(int32_t ms) {
    // A hand-edited period can sit at the bottom of the range: never wrap.
    const int64_t next = static_cast<int64_t>(ms) - 1000;
    return next < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                      : static_cast<int32_t>(next);
}

const int64_t kTickMs = 1000;

// The countdown's alert windows and its notification.
const QString kCountdownTag = QStringLiteral("countdown");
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

void TfrmMain::tmrMainTimer(QObject* /*Sender*/) {
    // A Start issued while a firing runs its outputs can bring a tick back
    // before the firing has ended; the firing finishes first.
    if (FFiring)
        return;
    // Arm the next tick first: the countdown runs while this one works, so
    // a Stop issued while it lets events run stops it.
    const int64_t dueThisTick = FNextTickDue;
    scheduleNextTick(dueThisTick + kTickMs);
    const QString T = TimeText(FTimerRemaining);
    // The timer window shows T, taken before the decrement (countdownChanged).
    FTimerText = T;
    FTimerRemaining = minusOneSecond(FTimerRemaining);
    setTrayHint((FTimerRemaining > 0 ? tr("%1 - Remaining.").arg(T) : tr("Alarm due now!")) +
                QLatin1Char('\n') + tr("R.Click for menu") + QLatin1Char('\n') +
                tr("L.Click to set timer"));
    emit countdownChanged();
    QCoreApplication::processEvents();

    if (FTimerRemaining > 0) {
        FTimerFiredSecond = -1;
        return;
    }
    if (FTimerFiredSecond == FDesktop.now().time().second()) {
        // Fired already in this wall-clock second: wait one more tick.
        FTimerFiredSecond = -1;
        return;
    }

    FTimerRemaining = FTimerInterval;
    FTimerFiredSecond = FDesktop.now().time().second();
    tmrMain->stop();
    FFiring = true;
    FStoppedWhileFiring = false;
    emit countdownChanged();
    emit expired();
    // The next period counts from the moment this tick was due, plus the
    // time its outputs take.
    const int64_t firingBegan = FDesktop.monotonicMs();
    int64_t lateness = firingBegan - dueThisTick;
    if (lateness < 0 || lateness >= kTickMs)
        lateness = 0; // not a late wake-up but a missed tick: count from now

    // However the outputs end, the countdown goes on, unless the user
    // stopped it while they ran.
    auto finish = qScopeGuard([this, lateness] {
        if (!FStoppedWhileFiring)
            sysTray.setPicture(platform::TrayPicture::Start, imgStart);
        QCoreApplication::processEvents();
        FFiring = false;
        if (!FStoppedWhileFiring && !tmrMain->isActive())
            scheduleNextTick(FDesktop.monotonicMs() + kTickMs - lateness);
    });
    sysTray.setPicture(platform::TrayPicture::Alarming, imgAlarming);
    QCoreApplication::processEvents();

    using namespace cfg;
    TSettingsFile ini(Options.ConfigFile);
    const QString title = ReadShownText(ini, sTimer, kTitle, expiry::Title);
    const QString message = ReadShownText(ini, sTimer, kMessage, expiry::Message);
    // The alert and the notification can stop the countdown from where the
    // user sees it go off.
    const QPointer<TfrmMain> self(this);
    const auto answer = [self](const QString& key) {
        if (self)
            self->guarded([&] { self->countdownAnswered(key); });
    };
    // A notification that must be seen; the server plays no sound of its
    // own where Kestrine plays one.
    if (ini.ReadBool(sTimer, kShowNotifier, expiry::ShowNotifier))
        NotifyWarning(
            title, message,
            {kCountdownTag, {{kStopKey, tr("Stop timer")}, {kCloseKey, tr("Close")}}, answer},
            platform::TBalloonUrgency::Critical, SoundSettingPlays(ini, sTimer, expiry::Sound));
    const std::optional<TSoundPlayed> played = PlaySoundSetting(ini, sTimer, expiry::Sound);
    // Only a file that exists: never a web address.
    LaunchSetting(ini, sTimer, expiry::Launch, TLaunchWhen::FileExists);
    if (ini.ReadBool(sTimer, kShowMessage, expiry::ShowMessage)) {
        // Where asked, the sound rings until this window is answered.
        const auto answered =
            ringUntilAnswered(ini, sTimer, TRepeatingSound::TEvent::Countdown, played, answer);
        openAlert(title, message, {kCountdownTag, {{kStopKey, tr("Stop &timer")}}, answered});
    }
}

void TfrmMain::countdownAnswered(const QString& key) {
    // Answered in one place, the question goes from the others: its
    // notification is withdrawn whatever the answer, and an answer chosen
    // (Stop timer, the notification's Close) closes the countdown's alert
    // windows and ends the ringing sound.
    sysTray.closeBalloons(kCountdownTag);
    if (key == kStopKey || key == kCloseKey) {
        FDesktop.closeAlerts(kCountdownTag);
        stopRepeatingSound(TRepeatingSound::TEvent::Countdown);
    }
    // Stop as the menu's Stop does; a countdown stopped already stays so.
    if (key == kStopKey && countdownRunning())
        actTimerStopExecute(this);
}

void TfrmMain::actTimerStartExecute(QObject* /*Sender*/) {
    FStoppedWhileFiring = false;
    // Starting a running countdown keeps the phase of its ticks.
    if (!tmrMain->isActive() && !FFiring)
        scheduleNextTick(FDesktop.monotonicMs() + kTickMs);
    sysTray.setPicture(platform::TrayPicture::Start, imgStart);
    if (FNotifiersEnabled)
        NotifyInfo(tr("Timer Started!"));
    UpdateTimerDisplay();
}

void TfrmMain::actTimerStopExecute(QObject* /*Sender*/) {
    tmrMain->stop();
    if (FFiring)
        FStoppedWhileFiring = true;
    sysTray.setPicture(platform::TrayPicture::Stop, imgStop);
    // A stopped countdown asks nothing any more.
    sysTray.closeBalloons(kCountdownTag);
    if (FNotifiersEnabled)
        NotifyInfo(tr("Timer Stopped!"));
    UpdateTimerDisplay();
}

void TfrmMain::actTimerResetExecute(QObject* /*Sender*/) {
    FTimerRemaining = FTimerInterval;
    if (FNotifiersEnabled)
        NotifyInfo(tr("Timer Reset!"));
    UpdateTimerDisplay();
}

bool TfrmMain::countdownRunning() const {
    return tmrMain->isActive() || (FFiring && !FStoppedWhileFiring);
}

void TfrmMain::UpdateTimerDisplay() {
    FTimerText = TimeText(FTimerRemaining);
    emit countdownChanged();
}

void TfrmMain::TimerStartupStep(TBigIniFile& ini) {
    if (ini.ReadBool(cfg::sTimer, cfg::kEnabled, cfg::startup::TimerEnabled))
        actTimerStartExecute(this);
}

void TfrmMain::TimerPeriodStartupStep(TBigIniFile& ini) {
    using namespace cfg;
    FTimerInterval = ini.ReadInteger(sTimer, kTimer, startup::TimerPeriod);
    FTimerIntervalStandIn = false;
    // A period "Edit Timer" cannot make (a hand-edited file, another
    // program's value) would fire every second or run beyond what the dialog
    // and the command line can show. The countdown takes the default instead,
    // and the file keeps the stored value until the user sets a period.
    if (FTimerInterval < 0 || FTimerInterval > TfrmDLGTimer::LongestPeriodMs) {
        QString stored = ReadText(ini, sTimer, kTimer, "");
        if (stored.size() > 40)
            stored = stored.left(40) + QStringLiteral("...");
        const QString said =
            tr("%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the "
               "countdown runs %4 until a period is set, and the file keeps its value")
                .arg(QString::fromStdString(Options.ConfigFile), stored,
                     TimeText(TfrmDLGTimer::LongestPeriodMs), TimeText(startup::TimerPeriod));
        std::fprintf(stderr, "kestrine: %s\n", said.toLocal8Bit().constData());
        std::fflush(stderr);
        FTimerInterval = startup::TimerPeriod;
        FTimerIntervalStandIn = true;
    }
    FTimerRemaining = FTimerInterval;
}
