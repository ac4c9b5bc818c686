#include "app/uMain.h"

#include "app/TApplication.h"

#include "platform/SleepWatcher.h"
#include "platform/TrayAdvice.h"
#include "platform/WallClockWatch.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/uTimeText.h"
#include "windows/uClock.h"
#include "windows/uTimer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>

TfrmMain* frmMain = nullptr;

namespace {

const char* const kApplicationIcon = ":/resources/icons/kestrine.svg";
const char* const kStartIcon = ":/resources/icons/timer-start.svg";
const char* const kStopIcon = ":/resources/icons/timer-stop.svg";

// How long after start-up a tray must be there before Kestrine offers its
// timer window instead, and says so: a panel started with the session may
// take a few seconds to put up its tray.
constexpr int kTrayWaitMs = 8000;
// The balloon that says so stays long enough to be read.
constexpr int32_t kNoTrayBalloonMs = 15000;

// The countdowns a controller starts with: the first one alone.
std::vector<std::unique_ptr<TCountdown>> firstCountdown() {
    std::vector<std::unique_ptr<TCountdown>> countdowns;
    countdowns.push_back(std::make_unique<TCountdown>());
    return countdowns;
}

QIcon iconAt(const char* path, int size) {
    QIcon icon;
    icon.addFile(QString::fromLatin1(path), QSize(size, size));
    return icon;
}

} // namespace

TfrmMain::TfrmMain(platform::Desktop& desktop, platform::SingleInstance& unique,
                   const std::function<void(TfrmMain&)>& beforeCreate)
    : QWidget(nullptr), sysTray(desktop.tray()), sysUnique(unique), FCountdowns(firstCountdown()),
      FTimerInterval(FCountdowns.front()->Interval),
      FTimerRemaining(FCountdowns.front()->Remaining),
      FTimerFiredSecond(FCountdowns.front()->FiredSecond),
      FTimerIntervalStandIn(FCountdowns.front()->StandIn), FDesktop(desktop) {
    frmMain = this;
    // Whatever a handler of Kestrine's forms throws ends in this desktop's
    // error report.
    setHandlerErrorReport([this](const QString& text) { FDesktop.reportError(text); });
    loadComponents();
    // The single-instance check comes as soon as the components exist: a
    // second copy shows nothing, reads nothing and writes nothing.
    FInstance = sysUnique.registerInstance(QString::fromLatin1(kInstanceIdentifier));
    if (!isFirstInstance())
        return;
    // The controller stays hidden, but its window exists, so its dialogs
    // belong to it on the desktop and a dialog can take input from the
    // controller's windows alone (see runModal).
    winId();
    sysTray.show();
    FTrayWatch->start();
    tmrGeneral->start();
    // An alarm that fell while the machine slept may ring on waking.
    if (platform::SleepWatcher* sleep = FDesktop.sleepWatcher()) {
        connect(sleep, &platform::SleepWatcher::goingToSleep, this,
                [this] { guarded([this] { machineSleeps(); }); });
        connect(sleep, &platform::SleepWatcher::wokeUp, this,
                [this] { guarded([this] { machineWoke(); }); });
    }
    if (beforeCreate)
        beforeCreate(*this);
    guarded([this] { FormCreate(this); });
    // The wall-clock schedulers sleep until their first moments, and plan
    // again whenever the wall clock or its zone may have moved.
    guarded([this] { planWallClock(); });
    if (platform::WallClockWatch* watch = FDesktop.wallClockWatch())
        connect(watch, &platform::WallClockWatch::changed, this,
                [this] { guarded([this] { planWallClock(); }); });
    FStartupFinished = true;
}

TfrmMain::~TfrmMain() {
    // Nothing that waits is shown while the controller goes.
    FInterruptions.discard();
    // The hold goes before the gate it holds.
    delete FMenuHold;
    FMenuHold = nullptr;
    FreeFloatingWindows();
    sysTray.setPopupMenu(nullptr);
    if (frmMain == this) {
        frmMain = nullptr;
        setHandlerErrorReport(nullptr);
    }
}

bool TfrmMain::guarded(const std::function<void()>& handler) noexcept {
    return runGuarded(handler);
}

void TfrmMain::runScheduler(QTimer* timer) {
    const Handler handler = FTimerHandlers.value(timer);
    if (!handler)
        return;
    try {
        (this->*handler)(timer);
        FFailingSchedulers.remove(timer);
    } catch (...) {
        const bool known = FFailingSchedulers.contains(timer);
        FFailingSchedulers.insert(timer);
        if (known)
            return;
        const std::exception_ptr failure = std::current_exception();
        guarded([failure] { std::rethrow_exception(failure); });
    }
}

QAction* TfrmMain::makeAction(const char* name, const QString& category, const QString& caption,
                              int image, Handler execute) {
    auto* action = new QAction(ilMain_22px.icon(image), caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("category", category);
    action->setProperty("imageIndex", image);
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, [this, action, execute] {
        // A checkable action's handler sets the check mark itself: undo the
        // toggle Qt made before telling us.
        if (action->isCheckable()) {
            const QSignalBlocker blocker(action);
            action->setChecked(!action->isChecked());
        }
        guarded([this, execute] { (this->*execute)(this); });
    });
    actMain << action;
    addAction(action);
    return action;
}

QTimer* TfrmMain::makeTimer(const char* name, int interval, Handler handler) {
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    FTimerHandlers.insert(timer, handler);
    connect(timer, &QTimer::timeout, this, [this, timer] { runScheduler(timer); });
    return timer;
}

void TfrmMain::loadComponents() {
    setWindowTitle(QStringLiteral("Kestrine"));
    setFixedSize(324, 107);

    imgStart = iconAt(kStartIcon, 24);
    imgStop = iconAt(kStopIcon, 24);
    for (int size : {32, 48, 64, 256})
        imgAlarming.addFile(QString::fromLatin1(kApplicationIcon), QSize(size, size));
    imgResting = imgAlarming;
    ilMain_22px = TImageList(22);
    ilMain_16px = TImageList(16);

    actApplicationExit = makeAction("actApplicationExit", "Application", tr("Exit"), 0,
                                    &TfrmMain::actApplicationExitExecute);
    actEditSetTimer = makeAction("actEditSetTimer", "Edit", tr("Set Timer"), 7,
                                 &TfrmMain::actEditSetTimerExecute);
    actTimerStart =
        makeAction("actTimerStart", "Timer", tr("S&tart"), 3, &TfrmMain::actTimerStartExecute);
    actTimerStop =
        makeAction("actTimerStop", "Timer", tr("&Stop"), 4, &TfrmMain::actTimerStopExecute);
    actApplicationSettings = makeAction("actApplicationSettings", "Application", tr("Settings"), 1,
                                        &TfrmMain::actApplicationSettingsExecute);
    actHelpAbout =
        makeAction("actHelpAbout", "Help", tr("About Kestrine"), 8, &TfrmMain::actHelpAboutExecute);
    actHelpAbout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    actTimerReset =
        makeAction("actTimerReset", "Timer", tr("Timer Reset"), 6, &TfrmMain::actTimerResetExecute);
    actApplicationTimerWindowToggle =
        makeAction("actApplicationTimerWindowToggle", "Application", tr("Show/Hide Timer Window"),
                   7, &TfrmMain::actApplicationTimerWindowToggleExecute);
    actApplicationTimerWindowToggle->setCheckable(true);
    actApplicationToggleClock =
        makeAction("actApplicationToggleClock", "Application", tr("Toggle Clock"), 2,
                   &TfrmMain::actApplicationToggleClockExecute);
    actApplicationToggleClock->setCheckable(true);

    popMain = new QMenu(this);
    popMain->setObjectName("popMain");
    const auto item = [this](const char* name, QAction* action) {
        popMain->addAction(action);
        action->setProperty("menuItem", QString::fromLatin1(name));
    };
    const auto separator = [this](const char* name) {
        popMain->addSeparator()->setProperty("menuItem", QString::fromLatin1(name));
    };
    item("MenuItem9", actApplicationTimerWindowToggle);
    item("MenuItem8", actApplicationToggleClock);
    separator("Separator5");
    item("MenuItem5", actTimerStart);
    item("MenuItem6", actTimerStop);
    item("MenuItem2", actTimerReset);
    // The named timers, each with its time left and its Start, Stop and
    // Reset; in the menu, after Reset, once there is one.
    popTimers = new QMenu(tr("Timers"), popMain);
    popTimers->setObjectName("popTimers");
    actTimers = popTimers->menuAction();
    actTimers->setProperty("menuItem", QStringLiteral("MenuItemTimers"));
    connect(this, &TfrmMain::countdownsChanged, this,
            [this] { guarded([this] { buildTimersMenu(); }); });
    connect(popTimers, &QMenu::aboutToShow, this,
            [this] { guarded([this] { buildTimersMenu(); }); });
    separator("Separator3");
    item("MenuItem4", actEditSetTimer);
    separator("Separator2");
    item("MenuItem7", actHelpAbout);
    separator("Separator4");
    item("MenuItem3", actApplicationSettings);
    separator("Separator1");
    item("MenuItem1", actApplicationExit);

    // The tray menu, also opened from the floating windows: while Kestrine
    // draws it and it is in use, windows that would take its pointer grab
    // wait.
    FMenuHold = new TMenuHold(
        *popMain, FInterruptions, [this] { return FDesktop.monotonicMs(); }, this);
    FTrayWatch = new QTimer(this);
    FTrayWatch->setObjectName("trayWatch");
    FTrayWatch->setSingleShot(true);
    FTrayWatch->setInterval(kTrayWaitMs);
    connect(FTrayWatch, &QTimer::timeout, this, [this] { guarded([this] { checkForTray(); }); });

    setTrayHint(tr("Click for Editor, R.Click for menu"));
    sysTray.setPopupMenu(popMain);
    connect(&sysTray, &platform::TrayIcon::clicked, this,
            [this] { guarded([this] { sysTrayClick(this); }); });

    tmrMain = makeTimer("tmrMain", 1000, &TfrmMain::tmrMainTimer);
    // The countdown follows the clock: each tick is armed for the moment it
    // is due (see scheduleNextTick), so it runs as a precise single shot.
    tmrMain->setTimerType(Qt::PreciseTimer);
    tmrMain->setSingleShot(true);
    // The chime, the alarm and the clock sleep until their next moment on the
    // wall clock (see planWallClock), and wake on it to the millisecond. The
    // day rollover looks once a minute, and plans the others again then, in
    // case the wall clock moved without a word.
    tmrChime = makeTimer("tmrChime", 0, &TfrmMain::tmrChimeTimer);
    tmrAlarm = makeTimer("tmrAlarm", 0, &TfrmMain::tmrAlarmTimer);
    tmrGeneral = makeTimer("tmrGeneral", 60000, &TfrmMain::tmrGeneralTimer);
    tmrClock = makeTimer("tmrClock", 0, &TfrmMain::tmrClockTimer);
    for (QTimer* planned : {tmrChime, tmrAlarm, tmrClock}) {
        planned->setSingleShot(true);
        planned->setTimerType(Qt::PreciseTimer);
    }
    tmrSoundRepeat = makeTimer("tmrSoundRepeat", 1000, &TfrmMain::tmrSoundRepeatTimer);
    tmrSoundRepeat->setSingleShot(true);
}

void TfrmMain::FormCreate(QObject* /*Sender*/) {
    using namespace cfg;
    // 1. The settings path; the folder is made now, a failure is ignored.
    const std::string folder =
        SettingsFolderIn(AddBackslash(FDesktop.shellFolder("AppData").toStdString()));
    ForceDirectories(folder);
    Options.ConfigFile = folder + kConfigFileName;

    // Reading may fail (a file that exists but cannot be read). Whatever was
    // not read then takes its default, and the error is reported at the end.
    std::exception_ptr failure;
    int step = 3;
    try {
        TSettingsFile ini(Options.ConfigFile);
        TimerPeriodStartupStep(ini);
        step = 4;
        TimerWindowStartupStep(ini);
        step = 5;
        ClockWindowStartupStep(ini);
        step = 6;
        TimerStartupStep(ini);
        step = 7;
        FAlarmEnabled = ini.ReadBool(sAlarm, kEnabled, startup::AlarmEnabled);
        FChimeEnabled = ini.ReadBool(sChime, kEnabled, startup::ChimeEnabled);
        FNotifiersEnabled = ini.ReadBool(sGeneral, kNotifiers, startup::Notifiers);
        FAlarmHour = ini.ReadInteger(sAlarm, kHour, startup::AlarmHour);
        FAlarmMinute = ini.ReadInteger(sAlarm, kMinute, startup::AlarmMinute);
        FChimeNotifier = ini.ReadBool(sChime, kNotifier, startup::ChimeNotifier);
        FLastDay = ini.ReadInteger(sGeneral, kLastDay, startup::LastDay);
        FAlarmDays = ReadAlarmDays(ini);
        FTrayProgress = added::ReadBool(ini, added::TrayProgress);
        step = 14;
    } catch (...) {
        failure = std::current_exception();
        if (step <= 3) {
            FTimerInterval = startup::TimerPeriod;
            FTimerRemaining = FTimerInterval;
        }
        if (step <= 4)
            actApplicationTimerWindowToggle->setChecked(frmTimer != nullptr);
        if (step <= 5)
            actApplicationToggleClock->setChecked(frmClock != nullptr);
        FAlarmEnabled = startup::AlarmEnabled;
        FChimeEnabled = startup::ChimeEnabled;
        FNotifiersEnabled = startup::Notifiers;
        FAlarmHour = startup::AlarmHour;
        FAlarmMinute = startup::AlarmMinute;
        FChimeNotifier = startup::ChimeNotifier;
        FLastDay = startup::LastDay;
        FAlarmDays = kEveryDay;
    }
    FChimeLastHour = -1;
    FAlarmFiredSecond = -1;
    // 16. The display step of the countdown.
    UpdateTimerDisplay();
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmMain::FormShow(QObject* /*Sender*/) {
    hide();
    UpdateTimerDisplay();
}

void TfrmMain::FormClose(QObject* /*Sender*/, TCloseAction& CloseAction) {
    using namespace cfg;
    {
        TSettingsFile ini(Options.ConfigFile);
        // A stand-in for a stored period Kestrine could not use is not saved
        // over it.
        if (!FTimerIntervalStandIn)
            ini.WriteInteger(sTimer, kTimer, FTimerInterval);
        // Whether the countdown runs, not whether its timer happens to be
        // armed: a logout during a firing must not bring it back stopped.
        ini.WriteBool(sTimer, kEnabled, countdownRunning());
        // The named timers' periods and whether each runs, in their sections.
        for (const std::unique_ptr<TCountdown>& c : FCountdowns) {
            if (c->isFirst())
                continue;
            if (!c->StandIn)
                ini.WriteInteger(c->section(), kTimer, c->Interval);
            ini.WriteBool(c->section(), kEnabled, c->Running);
        }
        TimerWindowExitStep(ini);
        ClockWindowExitStep(ini);
        ini.WriteBool(sTimer, kWindow,
                      actApplicationTimerWindowToggle->isChecked() && !FTimerWindowForNoTray);
        ini.WriteBool(sClock, kWindow, actApplicationToggleClock->isChecked());
        ini.WriteBool(sChime, kNotifier, FChimeNotifier);
        // A failed save ends the close here: the windows stay as they are and
        // a later Exit can try again.
        ini.UpdateFile();
    }
    FreeFloatingWindows();
    CloseAction = caFree;
}

bool TfrmMain::closeProgram(bool interactive) {
    if (FClosed)
        return true;
    TCloseAction action = caFree;
    if (interactive) {
        if (!guarded([this, &action] { FormClose(this, action); }))
            return false;
    } else {
        try {
            FormClose(this, action);
        } catch (...) {
            std::fprintf(stderr, "kestrine: %s\n",
                         qPrintable(describeError(std::current_exception())));
            // The program ends all the same (a signal, the session's end).
            sysTray.closeAllBalloons();
            return false;
        }
    }
    if (action != caFree)
        return false;
    FClosed = true;
    // A snoozed alarm does not outlive the program: the tooltip says so
    // while it ends, and so does stderr.
    if (FSnoozeDue.isValid()) {
        const QString said = tr("Kestrine ends: the alarm snoozed until %1 will not come")
                                 .arg(QLocale().toString(FSnoozeDue.time(), QLocale::ShortFormat));
        FSnoozeDue = QDateTime();
        FAlarmSnoozable = false;
        sysTray.setHint(said);
        std::fprintf(stderr, "kestrine: %s\n", qPrintable(said));
    }
    // The program ends: what waits for a menu or a dialog is not shown now,
    // and no notification of ours is left asking for an answer.
    FInterruptions.discard();
    sysTray.closeAllBalloons();
    tmrMain->stop();
    QCoreApplication::quit();
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (closeProgram())
        event->accept();
    else
        event->ignore();
}

void TfrmMain::actApplicationExitExecute(QObject* /*Sender*/) {
    closeProgram();
}

void TfrmMain::FreeFloatingWindows() {
    delete frmTimer;
    frmTimer = nullptr;
    delete frmClock;
    frmClock = nullptr;
}

void TfrmMain::checkMenuHold() {
    FMenuHold->check();
}

void TfrmMain::checkForTray() {
    if (FNoTraySaid || FClosed || sysTray.present())
        return;
    FNoTraySaid = true;
    const QString advice = platform::trayAdvice(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    std::fprintf(
        stderr, "kestrine: %s\n",
        qPrintable(tr("no system tray; the timer window is shown instead. %1").arg(advice)));
    showTimerWindowForNoTray();
    // A window made only now shows the time left at once, not at the next tick.
    UpdateTimerDisplay();
    showBalloon(platform::bfInfo, kNoTrayBalloonMs, QStringLiteral("Kestrine"),
                tr("There is no system tray here, so Kestrine shows its timer window: "
                   "right-click it for the menu. %1")
                    .arg(advice));
}

void TfrmMain::showTimerWindowForNoTray() {
    if (actApplicationTimerWindowToggle->isChecked())
        return;
    actApplicationTimerWindowToggleExecute(this);
    // Shown for want of a tray, not by the user's choice: Exit stores the
    // choice the user made, so the window does not come at every start
    // once a tray is there.
    FTimerWindowForNoTray = actApplicationTimerWindowToggle->isChecked();
}

bool TfrmMain::plainStartAgain() {
    if (FClosed || sysTray.present())
        return false;
    showTimerWindowForNoTray();
    if (!frmTimer)
        return false;
    UpdateTimerDisplay();
    // The user asked for Kestrine: its window comes to the front.
    frmTimer->show();
    frmTimer->raise();
    frmTimer->activateWindow();
    return true;
}

int TfrmMain::runModal(QDialog& dlg) {
    // The dialog blocks the windows that belong to the controller, not the
    // whole program: the tray icon's own window must keep taking clicks.
    dlg.setWindowModality(Qt::WindowModal);
    FOpenDialog = &dlg;
    const auto forget = qScopeGuard([this, &dlg] {
        if (FOpenDialog == &dlg)
            FOpenDialog = nullptr;
    });
    return dlg.exec();
}

bool TfrmMain::raiseOpenDialog() {
    QDialog* dlg = FOpenDialog;
    if (!dlg)
        return false;
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    return true;
}

TCountdown* TfrmMain::countdownNamed(const QString& name) const {
    for (const std::unique_ptr<TCountdown>& c : FCountdowns)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

TCountdown* TfrmMain::countdownById(uint64_t id) const {
    for (const std::unique_ptr<TCountdown>& c : FCountdowns)
        if (c->id() == id)
            return c.get();
    return nullptr;
}

TCountdown& TfrmMain::addCountdown(const QString& name) {
    auto c = std::make_unique<TCountdown>(name);
    c->Interval = cfg::startup::TimerPeriod;
    c->Remaining = c->Interval;
    c->Text = TimeText(c->Remaining);
    FCountdowns.push_back(std::move(c));
    emit countdownsChanged();
    return *FCountdowns.back();
}

void TfrmMain::removeCountdown(TCountdown& countdown) {
    if (countdown.isFirst())
        return;
    if (countdown.Running)
        stopCountdown(countdown, false);
    FDesktop.closeAlerts(countdown.tag());
    sysTray.closeBalloons(countdown.tag());
    const uint64_t id = countdown.id();
    {
        TSettingsFile ini(Options.ConfigFile);
        ini.EraseSection(countdown.section());
        ini.UpdateFile();
    }
    FCountdowns.erase(
        std::remove_if(FCountdowns.begin(), FCountdowns.end(),
                       [id](const std::unique_ptr<TCountdown>& c) { return c->id() == id; }),
        FCountdowns.end());
    showTimeLeft();
    emit countdownsChanged();
    emit countdownChanged();
}

void TfrmMain::setCountdownPeriod(TCountdown& countdown, int32_t periodMs,
                                  std::optional<bool> repeat) {
    countdown.Interval = std::clamp<int32_t>(periodMs, 0, INT32_MAX);
    countdown.Remaining = countdown.Interval;
    countdown.StandIn = false;
    if (repeat)
        countdown.Repeat = *repeat;
    if (countdown.isFirst())
        actTimerStartExecute(frmMain);
    else
        startCountdown(countdown, true);
}

void TfrmMain::saveCountdown(const TCountdown& countdown) {
    using namespace cfg;
    TSettingsFile ini(Options.ConfigFile);
    const std::string section = countdown.section();
    if (!countdown.StandIn)
        ini.WriteInteger(section, kTimer, countdown.Interval);
    writeRepeat(ini, countdown);
    if (!countdown.isFirst())
        ini.WriteBool(section, kEnabled, countdown.Running);
    ini.UpdateFile();
}

void TfrmMain::writeRepeat(TBigIniFile& ini, const TCountdown& countdown) {
    using namespace cfg;
    const std::string section = countdown.section();
    if (!countdown.isFirst() || !countdown.Repeat || !ini.ReadString(section, kRepeat, "").empty())
        ini.WriteBool(section, kRepeat, countdown.Repeat);
}

void TfrmMain::buildTimersMenu() {
    popTimers->clear();
    bool named = false;
    for (const std::unique_ptr<TCountdown>& c : FCountdowns) {
        named = named || !c->isFirst();
        const uint64_t id = c->id();
        // "Tea  02:31 left" while it runs, "Tea  (03:00)" while it waits:
        // a preset is one click away, its name and period on it.
        const QString name = c->isFirst() ? tr("Timer") : c->name();
        const QString title = c->Running ? tr("%1  %2 left").arg(name, c->Text)
                                         : tr("%1  (%2)").arg(name, TimeText(c->Interval));
        QMenu* menu = popTimers->addMenu(title);
        menu->setObjectName(QStringLiteral("popTimer") +
                            QString::number(popTimers->actions().size()));
        const auto act = [this, id](void (TfrmMain::*what)(TCountdown&, bool)) {
            return [this, id, what] {
                guarded([&] {
                    if (TCountdown* target = countdownById(id))
                        (this->*what)(*target, true);
                });
            };
        };
        QAction* start = menu->addAction(actTimerStart->icon(), tr("S&tart"));
        connect(start, &QAction::triggered, this, act(&TfrmMain::startCountdown));
        start->setEnabled(!c->Running);
        QAction* stop = menu->addAction(actTimerStop->icon(), tr("&Stop"));
        connect(stop, &QAction::triggered, this, act(&TfrmMain::stopCountdown));
        stop->setEnabled(c->Running);
        QAction* reset = menu->addAction(actTimerReset->icon(), tr("Timer Reset"));
        connect(reset, &QAction::triggered, this, act(&TfrmMain::resetCountdown));
    }
    // The menu of a user without named timers stays as it always was.
    const bool inMenu = popMain->actions().contains(actTimers);
    if (named && !inMenu) {
        const QList<QAction*> items = popMain->actions();
        const qsizetype reset = items.indexOf(actTimerReset);
        popMain->insertAction(items.value(reset + 1), actTimers);
    } else if (!named && inMenu) {
        popMain->removeAction(actTimers);
    }
}
