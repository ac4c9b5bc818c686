// Start-up, exit, the single-instance guard, the menu and the error report.

#include "support/ControllerFixture.h"

#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "settings/uBigIni.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::TrayPicture;

namespace {

// One settings file and the state the controller must be in right after start-up. The interval is
// in milliseconds; running and tray go together, as a countdown restarted from the file shows the
// Start picture.
struct StartupCase {
    const char* name;
    QByteArray file; // empty: no file
    int32_t interval;
    bool running;
    TrayPicture tray;
    bool alarmEnabled;
    int32_t alarmHour;
    int32_t alarmMinute;
    bool chimeEnabled;
    bool notifiers;
    bool chimeNotifier;
    int32_t lastDay;
};

// The first row gives the defaults: 30000 ms, stopped, alarm off at 12:00, notifications on, last
// day -1. Later rows show how values are read: 0x1F40 is hexadecimal for 8000, Enabled=2 counts as
// on, "yes" and "1.5" are no whole numbers and give the default, and hour 25 is not clamped.
const StartupCase kStartupCases[] = {
    {"no file", "", 30000, false, TrayPicture::Application, false, 12, 0, false, true, false, -1},
    {"running one-minute countdown",
     "[Timer]\r\nEnabled=1\r\nTimer=60000\r\n[General]\r\nNotifiers=1\r\n", 60000, true,
     TrayPicture::Start, false, 12, 0, false, true, false, -1},
    {"every value set",
     "[Alarm]\nEnabled=1\nHour=7\nMinute=45\n[Chime]\nEnabled=1\nNotifier=1\n"
     "[General]\nNotifiers=0\nLastDay=16\n[Timer]\nTimer=5000\n",
     5000, false, TrayPicture::Application, true, 7, 45, true, false, true, 16},
    {"out-of-range values are taken as they are", "[Alarm]\nHour=25\nMinute=-3\n", 30000, false,
     TrayPicture::Application, false, 25, -3, false, true, false, -1},
    {"text where numbers belong gives the defaults",
     "[Timer]\nTimer=abc\nEnabled=yes\n[Alarm]\nHour=1.5\nEnabled=true\n[General]\nNotifiers=\n",
     30000, false, TrayPicture::Application, false, 12, 0, false, true, false, -1},
    {"names ignore case", "[TIMER]\ntimer=0x1F40\nENABLED=2\n", 8000, true, TrayPicture::Start,
     false, 12, 0, false, true, false, -1},
    {"blanks around the equals sign hide a key", "[Alarm]\nHour = 7\n", 30000, false,
     TrayPicture::Application, false, 12, 0, false, true, false, -1},
    {"the first of two same-named sections counts", "[Alarm]\nHour=3\n[Alarm]\nHour=4\n", 30000,
     false, TrayPicture::Application, false, 3, 0, false, true, false, -1},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StartupCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one ControllerTest already has.
class StartupTable : public ControllerTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(StartupTable, ReadsStateWithDefaults) {
    const StartupCase& c = GetParam();
    if (!c.file.isEmpty())
        writeSettings(c.file);
    // The file has to be in place before this call, which reads it.
    TfrmMain& m = start();

    EXPECT_EQ(m.FTimerInterval, c.interval);
    // A countdown starts from its full period, also one that the file says was running.
    EXPECT_EQ(m.FTimerRemaining, c.interval);
    EXPECT_EQ(m.tmrMain->isActive(), c.running);
    EXPECT_EQ(desk.trayIcon.picture(), c.tray);
    EXPECT_EQ(m.FAlarmEnabled, c.alarmEnabled);
    EXPECT_EQ(m.FAlarmHour, c.alarmHour);
    EXPECT_EQ(m.FAlarmMinute, c.alarmMinute);
    EXPECT_EQ(m.FChimeEnabled, c.chimeEnabled);
    EXPECT_EQ(m.FNotifiersEnabled, c.notifiers);
    EXPECT_EQ(m.FChimeNotifier, c.chimeNotifier);
    EXPECT_EQ(m.FLastDay, c.lastDay);
    // The markers of what has already fired have the same start values in every row, whatever the
    // file holds.
    EXPECT_EQ(m.FChimeLastHour, -1);
    EXPECT_EQ(m.FAlarmFiredSecond, -1);
    EXPECT_EQ(m.FTimerFiredSecond, 0);
    EXPECT_FALSE(m.actApplicationTimerWindowToggle->isChecked());
    EXPECT_FALSE(m.actApplicationToggleClock->isChecked());
    // Start-up shows no balloon, even for a countdown it restarts with
    // notifications on, and writes nothing.
    EXPECT_TRUE(desk.entries("balloon").isEmpty());
    EXPECT_TRUE(desk.entries("error").isEmpty());
    // Compared byte by byte: writing the same values back with other line ends would fail too, as
    // some rows use a bare line feed.
    EXPECT_EQ(settings(), c.file);
}

INSTANTIATE_TEST_SUITE_P(Controller, StartupTable, ::testing::ValuesIn(kStartupCases),
                         [](const auto& info) {
                             // Characters other than letters and digits become underscores, as
                             // googletest demands of these names, and the results must stay
                             // distinct.
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(ControllerTest, FirstStartMakesTheFolderButNoFile) {
    TfrmMain& m = start();
    EXPECT_TRUE(QDir(settingsFolder()).exists());
    // Start-up prepares the folder but leaves the file to the first save, so a missing file still
    // marks a new user.
    EXPECT_FALSE(settingsExist());
    EXPECT_EQ(QString::fromStdString(m.Options.ConfigFile), settingsPath());
    EXPECT_TRUE(desk.trayIcon.visible());
    EXPECT_EQ(desk.trayIcon.hint(), "Click for Editor, R.Click for menu");
    EXPECT_EQ(desk.trayIcon.picture(), TrayPicture::Application);
}

// The save that makes the file also gives it a new user's values of the
// keys added over time.
TEST_F(ControllerTest, ExitAfterFirstStartWritesTheStateInItsOrder) {
    TfrmMain& m = start();
    // Calls the handler itself, with the form as the sender; that the menu item leads here is
    // tested further down.
    m.actApplicationExitExecute(&m);
    EXPECT_TRUE(m.closed());
    // The whole file is compared, so the order of sections and keys, the CRLF line ends and the
    // blank line after each section are all fixed by this.
    EXPECT_EQ(settings(), QByteArray("[Timer]\r\nTimer=30000\r\nEnabled=0\r\nWindow=0\r\n\r\n"
                                     "[Clock]\r\nWindow=0\r\n\r\n"
                                     "[Chime]\r\nNotifier=0\r\nQuietInDoNotDisturb=1\r\n\r\n"
                                     "[Alarm]\r\nSleepGraceMinutes=60\r\n\r\n"
                                     "[General]\r\nTrayProgress=1\r\n\r\n"));
}

// A user without a settings file gets the newer defaults of the keys added
// over time from the start, and the first save (here the day's record, a
// minute after start-up) writes them; an old file that lacks them keeps
// lacking them, and Kestrine goes on as it always did.
TEST_F(ControllerTest, TheFirstSaveOfANewFileCarriesTheNewUsersDefaults) {
    const struct {
        const char* name;
        QByteArray file; // empty: no file
        const char* quiet;
        const char* grace;
    } cases[] = {
        {"no file", {}, "1", "60"},
        {"an old file", "[Timer]\r\nTitle=Tea\r\n", "<none>", "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same folder, and the first leaves a file behind that would make the
        // next start an old user's.
        QFile::remove(settingsPath());
        if (!c.file.isEmpty())
            writeSettings(c.file);
        TfrmMain& m = start();
        // Runs the day's check at once instead of waiting a minute for its timer.
        m.tmrGeneralTimer(m.tmrGeneral);
        TBigIniFile ini(settingsPath().toStdString());
        EXPECT_EQ(ini.ReadString("Chime", "QuietInDoNotDisturb", "<none>"), c.quiet);
        EXPECT_EQ(ini.ReadString("Alarm", "SleepGraceMinutes", "<none>"), c.grace);
        // Shows that a save took place in both cases. Without this, the missing keys of the old
        // file could just mean that nothing was written.
        EXPECT_NE(ini.ReadString("General", "LastDay", "<none>"), "<none>");
    }
}

TEST_F(ControllerTest, ExitKeepsOtherKeysAndWritesTheRunningState) {
    // The sections stand in another order than in a new file, and LastDay, Title and Sound are not
    // part of what Exit saves. They must keep their values and places; new keys go to the end of
    // their section, and the new Clock section to the end of the file.
    writeSettings("[General]\r\nLastDay=3\r\n\r\n[Timer]\r\nTitle=Tea\r\nTimer=30000\r\n\r\n"
                  "[Chime]\r\nNotifier=1\r\nSound=/x.wav\r\n\r\n");
    TfrmMain& m = start();
    m.actTimerStartExecute(&m);
    for (int i = 0; i < 20; ++i)
        tick();
    // Twenty ticks of 1000 ms off 30000. It makes sure the countdown is well under way, so that a
    // saved remainder would show up as Timer=10000 below.
    ASSERT_EQ(m.FTimerRemaining, 10000);
    m.actApplicationExitExecute(&m);
    // The remaining time is not kept: the next start runs a full period.
    EXPECT_EQ(settings(),
              QByteArray("[General]\r\nLastDay=3\r\n\r\n"
                         "[Timer]\r\nTitle=Tea\r\nTimer=30000\r\nEnabled=1\r\nWindow=0\r\n\r\n"
                         "[Chime]\r\nNotifier=1\r\nSound=/x.wav\r\n\r\n"
                         "[Clock]\r\nWindow=0\r\n\r\n"));
}

TEST_F(ControllerTest, AFailedSaveAtExitIsReportedAndTheProgramGoesOn) {
    TfrmMain& m = start();
    // Differs from the default 30000, so the file written at the end proves that this value
    // outlived the failed save.
    m.FTimerInterval = 45000;
    // The settings folder turns into a file: the save cannot create its file.
    ASSERT_TRUE(QDir(settingsFolder()).removeRecursively());
    {
        // A file under the folder's name stops the save for root too, whom permission bits would
        // not hold back. The block closes it before Exit is tried.
        QFile blocker(settingsFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    m.actApplicationExitExecute(&m);
    // Closing in spite of the failure would lose the state; the form stays open so that the user
    // can try again.
    EXPECT_FALSE(m.closed());
    ASSERT_EQ(desk.entries("error").size(), 1);

    // Once the folder can be written again, Exit succeeds.
    ASSERT_TRUE(QFile::remove(settingsFolder()));
    // The folder is normally made at start-up, so it has to be put back by hand here.
    ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    m.actApplicationExitExecute(&m);
    EXPECT_TRUE(m.closed());
    EXPECT_TRUE(settings().startsWith("[Timer]\r\nTimer=45000\r\n"));
}

TEST_F(ControllerTest, ASecondInstanceOrAFailedGuardReadsNothingWritesNothingShowsNothing) {
    struct Case {
        const char* name;
        bool othersRunning;
        QString failure;
        platform::InstanceCheck::Outcome outcome;
    };
    const Case cases[] = {
        {"another copy runs", true, {}, platform::InstanceCheck::AnotherRunning},
        {"the lock cannot be used", false, "lock trouble", platform::InstanceCheck::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unique.othersRunning = c.othersRunning;
        unique.failure = c.failure;
        TfrmMain& m = start();
        EXPECT_FALSE(m.isFirstInstance());
        EXPECT_EQ(m.instanceCheck().outcome, c.outcome);
        EXPECT_EQ(m.instanceCheck().error, c.failure);
        // Copies find each other only by passing the same identifier, so a change of it must not
        // go unnoticed.
        EXPECT_EQ(unique.identifier, "102030");
        // The guard is asked before the settings path is even worked out, which is why neither
        // path nor folder exists.
        EXPECT_TRUE(m.Options.ConfigFile.empty());
        EXPECT_FALSE(QDir(settingsFolder()).exists());
        EXPECT_FALSE(desk.trayIcon.visible());
        EXPECT_FALSE(m.tmrChime->isActive());
        // Not even the failed guard is reported from here: the reason is kept in instanceCheck()
        // for the caller to show.
        EXPECT_TRUE(desk.log.isEmpty());
    }
}

TEST_F(ControllerTest, TheLockAdmitsOneInstanceAndSurvivesAKill) {
    using platform::InstanceCheck;
    // Puts the lock into the test's own folder, away from that of a running Kestrine.
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    const QString id = QStringLiteral("lock-test");
    QString lockPath;
    {
        platform::LockFileInstance first;
        // A second guard in the same process is turned away as well, so the lock belongs to the
        // guard object and not to the process.
        platform::LockFileInstance second;
        ASSERT_EQ(first.registerInstance(id).outcome, InstanceCheck::First);
        const InstanceCheck check = second.registerInstance(id);
        EXPECT_EQ(check.outcome, InstanceCheck::AnotherRunning);
        EXPECT_TRUE(check.error.isEmpty());
        // Kept for later, as the guard is gone after this block while the path is needed once the
        // child is killed.
        lockPath = first.path();
        EXPECT_EQ(lockPath, dir.path() + "/kestrine-lock-test.lock");
    }
    // A holder killed with SIGKILL leaves its lock file behind; it must not
    // block the next start.
    int ready[2];
    // Over this pipe the child says when it has tried for the lock, so the parent needs no guess
    // at a waiting time.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::LockFileInstance holder;
        const char ok = holder.registerInstance(id).outcome == InstanceCheck::First ? '1' : '0';
        [[maybe_unused]] auto n = write(ready[1], &ok, 1);
        // Keeps the holder, and with it the lock, alive until the signal comes. The _exit after it
        // stops a woken child from running on into the parent's part of the test.
        pause();
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has written its byte: '1' if it got the lock, '0' if not.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    platform::LockFileInstance whileAlive;
    EXPECT_EQ(whileAlive.registerInstance(id).outcome, InstanceCheck::AnotherRunning);
    // SIGKILL cannot be caught, so no destructor runs in the child and the lock file stays.
    kill(child, SIGKILL);
    // Reaps the child; as a zombie its process id would still exist, and the lock would look held.
    waitpid(child, nullptr, 0);
    // Makes sure the next guard really meets a leftover lock and does not just start in an empty
    // folder.
    EXPECT_TRUE(QFile::exists(lockPath));
    platform::LockFileInstance afterKill;
    EXPECT_EQ(afterKill.registerInstance(id).outcome, InstanceCheck::First);
    close(ready[0]);
    close(ready[1]);
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(TerminationSignals, EachSignalArrivesOnTheEventLoop) {
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        // Must exist before the signal is raised, since the default action of all three signals is
        // to end the process.
        platform::TerminationSignals terminations;
        int received = 0;
        QObject::connect(&terminations, &platform::TerminationSignals::terminationRequested,
                         [&received](int n) { received = n; });
        ::raise(signalNumber);
        QElapsedTimer waited;
        waited.start();
        // The number is not delivered inside raise but by the event loop, so the loop is run until
        // it comes. Zero is no signal number and serves as "nothing yet"; after 5 seconds the test
        // gives up and fails below.
        while (received == 0 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(received, signalNumber);
    }
}

// Start-up may wait in a message box (the report of a settings file it could
// not read). A termination then must get start-up going again, so that the
// close path can run: the box open now is dismissed, and so is any that
// start-up opens afterwards.
TEST(TerminationSignals, ATerminationDuringStartUpDismissesItsMessageBoxes) {
    platform::TerminationSignals terminations;
    platform::StartupTermination startup;
    // The same wiring a start-up needs: the signal's arrival on the event loop becomes a request
    // to dismiss the boxes.
    QObject::connect(&terminations, &platform::TerminationSignals::terminationRequested, &startup,
                     &platform::StartupTermination::request);
    bool stuck = false;
    // Runs a box with a way out, so that a box nobody dismisses fails the test after 10 seconds
    // instead of hanging it. The timer is tied to the box and goes with it.
    const auto exec = [&stuck](QMessageBox& box) {
        // Only a box left open reaches this.
        QTimer::singleShot(10000, &box, [&stuck, &box] {
            stuck = true;
            box.done(QMessageBox::Ok);
        });
        box.exec();
    };

    QMessageBox open(QMessageBox::Critical, "Kestrine", "cannot read", QMessageBox::Ok);
    // exec blocks, so the signal is queued for the box's own event loop and arrives while the box
    // is open.
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    exec(open);
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(startup.requested());
    EXPECT_FALSE(open.isVisible());

    // No second signal is raised for this one: the request made earlier must still hold for boxes
    // opened later.
    QMessageBox later(QMessageBox::Critical, "Kestrine", "cannot read", QMessageBox::Ok);
    exec(later);
    EXPECT_FALSE(stuck);
}

TEST_F(ControllerTest, TheMenuHoldsTheActionsInOrder) {
    TfrmMain& m = start();
    // One expected menu entry. A null action marks a separator, for which the other fields apart
    // from the name are not looked at.
    struct Item {
        const char* name;
        QAction* action;
        const char* caption;
        const char* category;
        int image;
    };
    const Item expected[] = {
        {"MenuItem9", m.actApplicationTimerWindowToggle, "Show/Hide Timer Window", "Application",
         7},
        {"MenuItem8", m.actApplicationToggleClock, "Toggle Clock", "Application", 2},
        {"Separator5", nullptr, "", "", -1},
        {"MenuItem5", m.actTimerStart, "S&tart", "Timer", 3},
        {"MenuItem6", m.actTimerStop, "&Stop", "Timer", 4},
        {"MenuItem2", m.actTimerReset, "Timer Reset", "Timer", 6},
        {"Separator3", nullptr, "", "", -1},
        {"MenuItem4", m.actEditSetTimer, "Set Timer", "Edit", 7},
        {"Separator2", nullptr, "", "", -1},
        {"MenuItem7", m.actHelpAbout, "About Kestrine", "Help", 8},
        {"Separator4", nullptr, "", "", -1},
        {"MenuItem3", m.actApplicationSettings, "Settings", "Application", 1},
        {"Separator1", nullptr, "", "", -1},
        {"MenuItem1", m.actApplicationExit, "Exit", "Application", 0},
    };
    // Stops here if the tray icon has another menu, as the rest would then check one the user does
    // not see.
    ASSERT_EQ(desk.trayIcon.popupMenu(), m.popMain);
    const QList<QAction*> items = m.popMain->actions();
    // Has to hold before the loop, which uses the same index for both lists: nine actions and five
    // separators.
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Item& e = expected[i];
        QAction* item = items[static_cast<int>(i)];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(item->property("menuItem").toString(), e.name);
        if (!e.action) {
            EXPECT_TRUE(item->isSeparator());
            continue;
        }
        // The very same object, not a copy with the same caption, so that checked and enabled
        // states show in the menu by themselves.
        EXPECT_EQ(item, e.action);
        EXPECT_EQ(item->text(), e.caption);
        EXPECT_EQ(item->property("category").toString(), e.category);
        EXPECT_EQ(item->property("imageIndex").toInt(), e.image);
        EXPECT_FALSE(item->icon().isNull());
    }
    // The action list holds the actions in their own order.
    const QList<QAction*> list = {m.actApplicationExit,
                                  m.actEditSetTimer,
                                  m.actTimerStart,
                                  m.actTimerStop,
                                  m.actApplicationSettings,
                                  m.actHelpAbout,
                                  m.actTimerReset,
                                  m.actApplicationTimerWindowToggle,
                                  m.actApplicationToggleClock};
    EXPECT_EQ(m.actMain, list);
    EXPECT_EQ(m.actHelpAbout->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    EXPECT_TRUE(m.actApplicationTimerWindowToggle->isCheckable());
    EXPECT_TRUE(m.actApplicationToggleClock->isCheckable());
}

TEST_F(ControllerTest, MenuItemsRunTheirActions) {
    TfrmMain& m = start();
    // Goes through the action's signal as a click would, so it also covers the connection between
    // action and handler, which calling the handler directly leaves out.
    m.actTimerStart->trigger();
    EXPECT_TRUE(m.tmrMain->isActive());
    m.actTimerStop->trigger();
    EXPECT_FALSE(m.tmrMain->isActive());
    m.actApplicationExit->trigger();
    EXPECT_TRUE(m.closed());
    // There was no file before, so Exit from the menu has saved as well as closed.
    EXPECT_TRUE(settingsExist());
}

TEST_F(ControllerTest, AHandlerThatThrowsIsReportedAndTheProgramGoesOn) {
    TfrmMain& m = start();
    // An exception must not pass through Qt's event loop, so guarded catches it, reports it and
    // tells the caller by returning false.
    EXPECT_FALSE(m.guarded([] { throw std::runtime_error("disk on fire"); }));
    // The report carries the exception's own text, and there is exactly one.
    EXPECT_EQ(desk.entries("error"), QStringList{"error disk on fire"});
    // The program goes on: its timers tick and its actions work.
    m.actTimerStart->trigger();
    EXPECT_TRUE(m.tmrMain->isActive());
    EXPECT_FALSE(m.closed());
}
