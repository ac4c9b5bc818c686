#pragma once
// TfrmMain: Kestrine's main controller. It is never seen; it owns the state,
// the five schedulers' timers, the tray icon with its menu, and the actions
// every command goes through.
//
// Where each handler lives:
//   app/uMain.cpp                  components, FormCreate, FormShow, FormClose, Exit,
//                                  the schedulers' dispatch, the menu's hold on alert
//                                  windows, runModal and raiseOpenDialog, the desktop
//                                  without a tray
//   alerts/Notify.cpp              NotifyInfo, NotifyWarning, PlaySoundFile, LaunchFile,
//                                  openAlert, the sound that keeps ringing
//                                  (keepRinging, stopRepeatingSound, tmrSoundRepeatTimer)
//   timekeeping/Countdown.cpp      tmrMainTimer, Start, Stop, Reset, UpdateTimerDisplay
//   timekeeping/SetTimer.cpp       actEditSetTimerExecute, sysTrayClick, setTimerPeriod
//   timekeeping/Chime.cpp          tmrChimeTimer
//   timekeeping/Alarm.cpp          tmrAlarmTimer, snoozing, the alarm missed in a sleep
//   timekeeping/DayRollover.cpp    tmrGeneralTimer
//   windows/TimerToggle.cpp        the timer window's action, start-up and exit steps
//   windows/ClockToggle.cpp        the clock window's action, tick, start-up and exit steps
//   settings/SettingsCycle.cpp     actApplicationSettingsExecute
//   about/About.cpp                actHelpAboutExecute
//
// Commands from the command line and the session bus reach these same
// actions through app/RemoteControl.cpp.

#include "alerts/InterruptionGate.h"
#include "alerts/MenuHold.h"
#include "alerts/RepeatingSound.h"
#include "app/Components.h"
#include "platform/Desktop.h"
#include "platform/SingleInstance.h"
#include "timekeeping/TCountdown.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TBigIniFile;
class TfrmDLGSettings;

struct rOptions {
    std::string ConfigFile;
};

// The identifier Kestrine registers under with the single-instance guard.
inline constexpr char kInstanceIdentifier[] = "102030";

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // Builds the components, makes the single-instance check and, for the
    // first instance, runs FormCreate. beforeCreate, when given, runs for the
    // first instance just before FormCreate: what must answer while start-up
    // may wait in an error report (the session-bus interface) starts there.
    TfrmMain(platform::Desktop& desktop, platform::SingleInstance& unique,
             const std::function<void(TfrmMain&)>& beforeCreate = {});
    ~TfrmMain() override;

    // False when another Kestrine already runs, or when the single-instance
    // guard cannot work (instanceCheck says which): this one must end at once.
    bool isFirstInstance() const { return FInstance.outcome == platform::InstanceCheck::First; }
    const platform::InstanceCheck& instanceCheck() const { return FInstance; }
    // True once FormClose has completed: the program may end.
    bool closed() const { return FClosed; }
    // True once FormCreate has run and its error report, if any, is closed.
    bool startupFinished() const { return FStartupFinished; }
    // The countdown runs: its timer is armed, or a firing is under way (its
    // timer is off while the outputs run) and no Stop came during it.
    bool countdownRunning() const;

    // The desktop this controller talks to.
    platform::Desktop& desktop() const { return FDesktop; }

    // Runs a handler under the application's default error report: whatever
    // it throws is reported and swallowed, so it never crosses Qt's event loop.
    // Returns false when the handler threw.
    bool guarded(const std::function<void()>& handler) noexcept;

    // Runs the handler of one of the five timers, as its timeout does. A
    // failure is reported once; while the same scheduler keeps failing, later
    // failures are not reported again until it has succeeded once, so a file
    // that cannot be read does not open a message box every tick.
    void runScheduler(QTimer* timer);

    // Form events.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& CloseAction);

    // Actions and the tray.
    void actApplicationExitExecute(QObject* Sender);
    void actEditSetTimerExecute(QObject* Sender);
    void sysTrayClick(QObject* Sender);
    void actTimerStartExecute(QObject* Sender);
    void actTimerStopExecute(QObject* Sender);
    void actTimerResetExecute(QObject* Sender);
    void actApplicationSettingsExecute(QObject* Sender);
    void actHelpAboutExecute(QObject* Sender);
    void actApplicationTimerWindowToggleExecute(QObject* Sender);
    void actApplicationToggleClockExecute(QObject* Sender);

    // Schedulers.
    void tmrMainTimer(QObject* Sender);
    void tmrChimeTimer(QObject* Sender);
    void tmrAlarmTimer(QObject* Sender);
    void tmrGeneralTimer(QObject* Sender);
    void tmrClockTimer(QObject* Sender);
    // Plays a ringing sound again when its turn has come.
    void tmrSoundRepeatTimer(QObject* Sender);

    // Arms the chime, the alarm (a snooze too) and the clock window's tick
    // for their next moments on the wall clock, or stops those with none
    // (the chime off, the alarm off and nothing snoozed, the clock window
    // hidden). Each scheduler plans itself again after it ran; the rest
    // plan all three: start-up, a change of their settings, the machine
    // waking, the wall clock set or its zone changed, and the day
    // rollover's look once a minute.
    void planWallClock();
    void planChime();
    void planAlarm();
    void planClock();

    // What OK in the Set Timer dialog does with its three fields: they make
    // the new period, which is loaded as the remaining time, and the
    // countdown starts. A period set from the command line comes here too.
    void setTimerPeriod(int hours, int minutes, int seconds);

    // The alarm's and the chime's settings that live in memory, changed one
    // at a time from outside the settings dialog (the session bus), and
    // saved as OK in the dialog saves them: the key is written, the day is
    // recorded afresh, the file is saved, then memory takes the value. A
    // save that fails throws and leaves memory as it was.
    enum class TScheduleSetting { ChimeEnabled, AlarmEnabled, AlarmHour, AlarmMinute };
    void storeScheduleSetting(TScheduleSetting setting, int32_t value);

    // Snoozes the last alarm that rang: it comes again Alarm/SnoozeMinutes
    // later by the wall clock, its title marked as snoozed, and its alert
    // windows close now. False, doing nothing, when there is none to snooze
    // (none rang since start-up, or the user closed it).
    bool snoozeAlarm();
    // When a snoozed alarm comes again; null when none is snoozed.
    QDateTime snoozedUntil() const { return FSnoozeDue; }
    // The alarm rang and was neither closed nor is it snoozed past.
    bool alarmSnoozable() const { return FAlarmSnoozable; }
    // What the alarm's and the countdown's alert windows and notifications
    // answer: "snooze", "close" (a notification's Close), "stop", or an
    // empty key when the user closed the window.
    void alarmAnswered(const QString& key);
    void countdownAnswered(const QString& key);
    void countdownAnswered(TCountdown& countdown, const QString& key);
    // The machine goes to sleep, and wakes up (see platform::SleepWatcher).
    void machineSleeps();
    void machineWoke();

    // The countdown's remaining time into the timer window.
    void UpdateTimerDisplay();
    // The time text the countdown shows in the timer window: the remaining
    // time at the last display step, or before the last tick's decrement.
    // The timer window follows it on countdownChanged.
    QString timerText() const { return FCountdowns.front()->Text; }

    // The countdowns: the first is the timer of the menu's Start, Stop and
    // Reset, the [Timer] section's; then the named timers, in the order of
    // their sections. Each runs on the one shared tick (tmrMain).
    const std::vector<std::unique_ptr<TCountdown>>& countdowns() const { return FCountdowns; }
    // The countdown of this name (empty: the first); null when none.
    TCountdown* countdownNamed(const QString& name) const;
    TCountdown* countdownById(uint64_t id) const;
    // A new named timer (a name isTimerName takes, none of that name yet),
    // stopped, with the default period; the caller stores its settings.
    TCountdown& addCountdown(const QString& name);
    // Takes a named timer away: stopped, its windows and notification gone,
    // its section gone from the settings file.
    void removeCountdown(TCountdown& countdown);
    // Start, Stop and Reset of any countdown, as the menu's are for the
    // first: tell says it in a balloon where balloons are on.
    void startCountdown(TCountdown& countdown, bool tell);
    void stopCountdown(TCountdown& countdown, bool tell);
    void resetCountdown(TCountdown& countdown, bool tell);
    // A new period for a countdown, loaded as its time left, and it starts;
    // repeat, where given, says whether it repeats.
    void setCountdownPeriod(TCountdown& countdown, int32_t periodMs,
                            std::optional<bool> repeat = std::nullopt);
    bool anyCountdownRunning() const;
    // Stores a countdown's period, whether it repeats and (a named one)
    // whether it runs, in its section, at once.
    void saveCountdown(const TCountdown& countdown);
    // Repeat= in the countdown's section; the first countdown writes it only
    // where it runs once or the file has it, so that a file that never used
    // it stays as it was.
    static void writeRepeat(TBigIniFile& ini, const TCountdown& countdown);
    // One line on stderr about the settings file at start-up.
    static void sayAtStart(const QString& said);
    // Alert outputs. The alert window, and a balloon Kestrine draws itself,
    // wait while a menu Kestrine draws is open and in use (see TMenuHold),
    // never for a dialog; sound and launching never wait.
    void NotifyInfo(const QString& Msg);
    void NotifyWarning(const QString& Title, const QString& Msg);
    // A warning balloon whose notification offers buttons, where the
    // notification service can; answer hears the key of the one chosen. An
    // event's warning also tells the service how urgent it is and whether
    // Kestrine plays its own sound for it.
    void NotifyWarning(const QString& Title, const QString& Msg,
                       const platform::AlertChoices& asking,
                       platform::TBalloonUrgency urgency = platform::TBalloonUrgency::Normal,
                       bool suppressSound = false);
    // volume: percent, as it sounds.
    void PlaySoundFile(const QString& FileName, int volume = 100);
    void LaunchFile(const QString& Path);
    // The outputs a scheduler's settings section names: its Sound, played
    // when that file exists, and its Launch, opened always or only when a
    // file of that name exists.
    enum class TLaunchWhen { Always, FileExists };
    // PlaySoundSetting plays at the section's Volume, and says what it
    // played (nothing when there is no such file).
    struct TSoundPlayed {
        QString file;
        int volume;
    };
    std::optional<TSoundPlayed> PlaySoundSetting(TBigIniFile& ini, const char* section,
                                                 const char* def);
    // The sound a section names will play (not empty, and the file exists).
    bool SoundSettingPlays(TBigIniFile& ini, const char* section, const char* def);
    void LaunchSetting(TBigIniFile& ini, const char* section, const char* def, TLaunchWhen when);
    // The alert window, through the desktop.
    void openAlert(const QString& Title, const QString& Message,
                   const platform::AlertChoices& choices = {});
    // The sound just played for event keeps ringing (see TRepeatingSound);
    // returns what ends it, for the answer of the event's alert window (its
    // closing, or a button chosen).
    std::function<void()> keepRinging(TRepeatingSound::TEvent event, const TSoundPlayed& played);
    // The answer for the alert window of an event whose sound was just
    // played: where the section asks for it (RepeatSound), the sound rings
    // until the window is answered, and any answer ends it first.
    std::function<void(const QString&)>
    ringUntilAnswered(TBigIniFile& ini, const char* section, TRepeatingSound::TEvent event,
                      const std::optional<TSoundPlayed>& played,
                      std::function<void(const QString&)> answer);
    // Ends event's ringing sound, cutting it off if it is playing: what
    // closing the event's alert window does, and snoozing the alarm.
    void stopRepeatingSound(TRepeatingSound::TEvent event);
    const TRepeatingSound& repeatingSound() const { return FRepeatingSound; }

    // Where windows that would interrupt the user wait.
    InterruptionGate& interruptions() { return FInterruptions; }

    // Kestrine's modal dialogs (Set Timer, settings, about box). One at a
    // time: a handler that would open one while another is open brings the
    // open one to the front instead:
    //     if (raiseOpenDialog()) return;
    //     ...
    //     if (runModal(*dlg) == QDialog::Accepted) ...
    // runModal shows dlg modally for the controller's own windows only: the
    // floating windows (windows of their own) can still be dragged out of
    // its way, the tray icon and its menu keep working and alert windows can
    // still be closed. Alerts and balloons that come meanwhile do not wait:
    // they appear above the dialog without taking the keyboard from it.
    int runModal(QDialog& dlg);
    // Brings the open modal dialog to the front and gives it the keyboard
    // (the user asked for it). False when none is open.
    bool raiseOpenDialog();
    QDialog* openDialog() const { return FOpenDialog; }

    // Ends the menu's hold on the alert windows once the menu is gone or has
    // been left untouched for a few seconds. Runs on a timer while a menu
    // hold lasts.
    void checkMenuHold();

    // Some seconds after start-up: where no tray has appeared (stock GNOME
    // has none), the timer window is shown, since its right click opens the
    // whole menu, and one balloon says there is no tray and how to get one.
    // Runs once, on a timer of its own.
    void checkForTray();
    // Kestrine was started again without a command while this one runs.
    // Without a tray the timer window is the way in: it is shown and raised.
    // With a tray nothing happens. Returns whether the window was shown.
    bool plainStartAgain();

    // The close path shared by Exit, the termination signals and the end of
    // the desktop session. Returns true when the program may end. Without
    // interaction (a signal, the session's end) a failure goes to stderr only.
    bool closeProgram(bool interactive = true);

    rOptions Options;

    // Components.
    QIcon imgStart;
    QIcon imgStop;
    QIcon imgAlarming;
    QIcon imgResting;
    TImageList ilMain_22px;
    TImageList ilMain_16px;
    QMenu* popMain = nullptr;
    // The tray menu's Timers submenu (see buildTimersMenu), and its item.
    QMenu* popTimers = nullptr;
    QAction* actTimers = nullptr;
    QList<QAction*> actMain;
    QAction* actApplicationExit = nullptr;
    QAction* actEditSetTimer = nullptr;
    QAction* actTimerStart = nullptr;
    QAction* actTimerStop = nullptr;
    QAction* actApplicationSettings = nullptr;
    QAction* actHelpAbout = nullptr;
    QAction* actTimerReset = nullptr;
    QAction* actApplicationTimerWindowToggle = nullptr;
    QAction* actApplicationToggleClock = nullptr;
    platform::TrayIcon& sysTray;
    QTimer* tmrMain = nullptr;
    QTimer* tmrChime = nullptr;
    QTimer* tmrAlarm = nullptr;
    QTimer* tmrGeneral = nullptr;
    QTimer* tmrClock = nullptr;
    // Wakes up for the next play of a sound that keeps ringing; off while
    // none rings.
    QTimer* tmrSoundRepeat = nullptr;
    platform::SingleInstance& sysUnique;

private:
    // The countdowns, the first always there (see countdowns()). Declared
    // before the fields below, which are the first one's.
    std::vector<std::unique_ptr<TCountdown>> FCountdowns;

public:
    // State (read and written by the schedulers' handlers). The countdown's
    // are the first countdown's own.
    int32_t& FTimerInterval;
    int32_t& FTimerRemaining;
    int32_t& FTimerFiredSecond;
    int32_t FLastDay = 0;
    int32_t FAlarmHour = 0;
    int32_t FAlarmMinute = 0;
    int32_t FAlarmFiredSecond = 0;
    // The local date the daily alarm last rang on (null: not since start-up).
    QDate FAlarmLastDate;
    // The days of the week the alarm rings on (cfg::TWeekDays: bit 0 Monday).
    uint8_t FAlarmDays = 0x7f;
    // When the snoozed alarm comes again (null: none is snoozed), and
    // whether the last alarm that rang can still be snoozed.
    QDateTime FSnoozeDue;
    bool FAlarmSnoozable = false;
    // When the machine went to sleep (null: it is awake, or nobody said).
    QDateTime FSleptAt;
    int32_t FChimeLastHour = 0;
    bool FChimeEnabled = false;
    bool FAlarmEnabled = false;
    bool FNotifiersEnabled = false;
    // The tray icon shows how much of the soonest countdown's period is left
    // (General/TrayProgress).
    bool FTrayProgress = false;
    bool FChimeNotifier = false;
    // The period is the default standing in for a stored one outside what
    // "Edit Timer" makes; the exit save leaves the stored one alone until a
    // period is set.
    bool& FTimerIntervalStandIn;

signals:
    // The countdown's remaining time, period or running state may have
    // changed (each tick, Start, Stop, Reset, a new period).
    void countdownChanged();
    // The countdown ran out (once a firing), the hourly chime struck, the
    // daily alarm rang: raised as each begins its outputs.
    void expired();
    void chimed(int hour);
    void alarmRang();
    // The alarm's and the chime's settings in memory were taken anew.
    void scheduleSettingsChanged();
    // A named timer ran out (the first one's is expired()).
    void timerExpired(const QString& name);
    // Named timers came or went, or were renamed.
    void countdownsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Handler = void (TfrmMain::*)(QObject*);

    void loadComponents();
    QAction* makeAction(const char* name, const QString& category, const QString& caption,
                        int image, Handler execute);
    QTimer* makeTimer(const char* name, int interval, Handler handler);

    // Steps the floating windows contribute to FormCreate and FormClose.
    void TimerWindowStartupStep(TBigIniFile& ini);
    void ClockWindowStartupStep(TBigIniFile& ini);
    void TimerWindowExitStep(TBigIniFile& ini);
    void ClockWindowExitStep(TBigIniFile& ini);
    // Frees the floating windows once the exit save has succeeded.
    void FreeFloatingWindows();
    // The countdown's start-up steps: its period, and its start.
    void TimerPeriodStartupStep(TBigIniFile& ini);
    void TimerStartupStep(TBigIniFile& ini);
    // What OK in the settings dialog does once the settings are written to
    // ini: the day recorded afresh, the file saved, the alarm's and the
    // chime's settings taken into memory.
    struct TScheduleSettings {
        bool alarmEnabled;
        bool chimeEnabled;
        int32_t alarmHour;
        int32_t alarmMinute;
        bool notifiersEnabled;
        uint8_t alarmDays;
    };
    void takeScheduleSettings(TBigIniFile& ini, const TScheduleSettings& taken);
    // The settings dialog's timers: shown from the countdowns and their
    // sections, and stored back after OK (added, renamed, removed).
    void loadTimers(TBigIniFile& ini, TfrmDLGSettings& dlg);
    void storeTimers(TBigIniFile& ini, const TfrmDLGSettings& dlg);

    platform::Desktop& FDesktop;
    platform::InstanceCheck FInstance;
    InterruptionGate FInterruptions;
    // The menu's hold on the windows that would interrupt it.
    TMenuHold* FMenuHold = nullptr;
    void showBalloon(platform::TBalloonFlags flags, int32_t timeout, const QString& title,
                     const QString& text, const platform::AlertChoices& asking = {},
                     platform::TBalloonUrgency urgency = platform::TBalloonUrgency::Normal,
                     bool suppressSound = false);
    // The tray's tooltip: base, and a line for a snoozed alarm.
    void setTrayHint(const QString& base);
    QString FTrayHint;
    // The tooltip and the Exit item say whether an alarm is snoozed.
    void showSnoozeState();
    // How the alarm rings: at its minute, again after a snooze, or on
    // waking from a sleep it fell in (saying when it was due).
    enum class TAlarmRing { OnTime, Snoozed, Late };
    void ringAlarm(TAlarmRing ring, const QDateTime& due = {});
    // The alarm rings on day: one of its days, and not yet today.
    bool alarmRingsOn(const QDate& day) const;
    // The latest alarm minute after from and at most to on a day it rings;
    // null when none.
    QDateTime latestAlarmDue(const QDateTime& from, const QDateTime& to) const;
    void dismissAlarm();
    // Looks for a tray once, some seconds after start-up.
    QTimer* FTrayWatch = nullptr;
    bool FNoTraySaid = false;
    // Shows the timer window where there is no tray, without making it the
    // user's choice; the user's own Show/Hide makes it theirs again.
    void showTimerWindowForNoTray();
    bool FTimerWindowForNoTray = false;
    QPointer<QDialog> FOpenDialog;
    bool FClosed = false;
    bool FStartupFinished = false;
    // A countdown firing is running its outputs; a Stop during it stays a
    // Stop (TCountdown::StoppedWhileFiring).
    bool FFiring = false;
    // The handler of each timer, and the schedulers whose last run failed.
    QHash<QTimer*, Handler> FTimerHandlers;
    QSet<QTimer*> FFailingSchedulers;
    // When the countdown's next tick is due, on the monotonic clock (ms).
    // Each tick is scheduled from when the last one was due, not from when
    // it ran, so the lateness of a wake-up never adds up.
    int64_t FNextTickDue = 0;
    void scheduleNextTick(int64_t dueMs);
    // A countdown runs out: its outputs, in its own name.
    void fireCountdown(TCountdown& countdown, int64_t dueThisTick);
    // A countdown's time text anew, and the displays that show it.
    void showCountdown(TCountdown& countdown);
    // The tray's tooltip with the running countdowns, and its picture of
    // how much of the soonest one's period is left.
    void showTimeLeft();
    void showTrayProgress();
    // The Timers submenu anew: each countdown with its time left (or its
    // period while it waits) and its Start, Stop and Reset.
    void buildTimersMenu();
    // The step of the soonest countdown's pie (-1: none runs), the running
    // picture with it where the tray shows it, and the pies drawn so far.
    int progressStep() const;
    QIcon runningIcon();
    int FShownProgressStep = -1;
    QHash<int, QIcon> FProgressIcons;
    void readCountdownPeriod(TBigIniFile& ini, TCountdown& countdown);
    // The sounds that keep ringing, and which ringing the last sound played
    // belongs to (0: another sound), so ending a ringing cuts off only its own.
    TRepeatingSound FRepeatingSound;
    uint64_t FSoundRinging = 0;
    // The sound settings named something that is not a file, said once each.
    void sayIfNotASound(const QString& FileName);
    QSet<QString> FSaidNotASound;
    void stopRinging(TRepeatingSound::TEvent event, uint64_t serial);
    void armSoundRepeat();
};

// The one controller, set before its FormCreate runs.
extern TfrmMain* frmMain;
