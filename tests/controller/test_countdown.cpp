// The repeating countdown: time text, ticks, firing and the three commands.

#include "support/ControllerFixture.h"

#include "platform/QtDesktop.h"
#include "timekeeping/uTimeText.h"
#include "windows/uTimer.h"

#include <QUrl>

#include <limits>

using platform::TrayPicture;

// The value is cut to whole seconds towards zero, so 999 and -999 ms both give 00:00:00, the
// latter without a minus. Hours run on past 24 and past two digits. The smallest int32_t has no
// positive counterpart in 32 bits, so dropping its sign needs care: 2147483 seconds is 596 * 3600
// + 31 * 60 + 23.
TEST(TimeText, FormatsHoursMinutesSeconds) {
    const struct {
        int32_t ms;
        const char* text;
    } cases[] = {
        {30000, "00:00:30"},
        {0, "00:00:00"},
        {999, "00:00:00"},
        {1000, "00:00:01"},
        {(1 * 3600 + 2 * 60 + 3) * 1000, "01:02:03"},
        {(25 * 3600 + 1 * 60 + 1) * 1000, "25:01:01"},
        {100 * 3600 * 1000, "100:00:00"},
        {595 * 3600000 + 59 * 60000 + 59 * 1000, "595:59:59"},
        {std::numeric_limits<int32_t>::max(), "596:31:23"},
        {-5000, "-00:00:05"},
        {-999, "00:00:00"},
        {std::numeric_limits<int32_t>::min(), "-596:31:23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeText(c.ms), c.text) << c.ms;
}

TEST_F(ControllerTest, ThirtySecondPeriodCountsDownAndFiresAtTheThirtiethTick) {
    // Window=1 has the timer window open from the start; the texts checked below are read from it.
    writeSettings("[Timer]\r\nWindow=1\r\n");
    TfrmMain& m = start();
    ASSERT_NE(frmTimer, nullptr);
    m.actTimerStartExecute(&m);
    EXPECT_EQ(frmTimer->timerText(), "00:00:30");
    desk.log.clear();
    for (int n = 1; n <= 29; ++n) {
        tick();
        // A tick shows the time left before it takes its own second off: tick 1 still shows 30,
        // tick 29 shows 2, and the thirtieth shows 1 as it fires. Window and tray hint get the
        // same time.
        const QString shown = TimeText((31 - n) * 1000);
        EXPECT_EQ(frmTimer->timerText(), shown) << n;
        EXPECT_EQ(desk.trayIcon.hint(),
                  shown + " - Remaining.\nR.Click for menu\nL.Click to set timer");
    }
    EXPECT_TRUE(desk.log.isEmpty()) << desk.log.join('\n').toStdString();
    tick();
    EXPECT_EQ(frmTimer->timerText(), "00:00:01");
    EXPECT_EQ(desk.trayIcon.hint(), "Alarm due now!\nR.Click for menu\nL.Click to set timer");
    EXPECT_EQ(desk.entries("alert").size(), 1);
    // The firing has already put the full period back while the window still says 00:00:01. The
    // tick after it shows 30 again, so a cycle is exactly 30 ticks.
    EXPECT_EQ(m.FTimerRemaining, 30000);
    EXPECT_TRUE(m.tmrMain->isActive());
    tick();
    EXPECT_EQ(frmTimer->timerText(), "00:00:30");
}

TEST_F(ControllerTest, FiringRunsItsOutputsInOrderWithTheExpiryDefaults) {
    TfrmMain& m = start();
    m.FTimerRemaining = 1000;
    m.actTimerStartExecute(&m);
    desk.log.clear();
    tick();
    // The log is compared whole, so order counts: the alarm picture and the balloon come before
    // the alert, and the running picture returns once the alert is done. No sound or launch is
    // set, so neither appears.
    EXPECT_EQ(desk.log, QStringList({"tray alarming",
                                     "balloon warning \"Kestrine - Alarm!\" \"This is a Kestrine "
                                     "alarm message!\" 2000 critical",
                                     "alert \"Kestrine - Alarm!\" \"This is a Kestrine alarm "
                                     "message!\"",
                                     "tray start"}));
    EXPECT_EQ(desk.trayIcon.picture(), TrayPicture::Start);
}

TEST_F(ControllerTest, FiringReadsItsSettingsAtEachExpiry) {
    writeSettings("[Timer]\r\nTitle=Tea\r\nMessage=Steep <b>no</b> more\r\nSound=/s/ding.wav\r\n"
                  "Launch=/d/notes.txt\r\nTimer=1000\r\n");
    // The test desktop's list of files that exist; a Sound or Launch path outside it counts as
    // missing.
    desk.files = {"/s/ding.wav", "/d/notes.txt"};
    TfrmMain& m = start();
    m.actTimerStartExecute(&m);
    desk.log.clear();
    tick();
    // A sound of its own adds suppress-sound to the balloon, which a firing without one does not
    // have. Sound and launch come before the alert, and the markup in the message is passed on as
    // typed.
    EXPECT_EQ(desk.log, QStringList({"tray alarming",
                                     "balloon warning \"Tea\" \"Steep <b>no</b> more\" 2000 "
                                     "critical suppress-sound",
                                     "sound /s/ding.wav 100%", "launch /d/notes.txt",
                                     "alert \"Tea\" \"Steep <b>no</b> more\"", "tray start"}));

    // Changed between two firings: the next one uses the new values, and
    // missing files are left out without a word.
    writeSettings("[Timer]\r\nShowNotifier=0\r\nShowMessage=0\r\nSound=/s/gone.wav\r\n"
                  "Launch=https://example.org/\r\n");
    desk.log.clear();
    tick();
    // ShowNotifier=0 takes away the balloon and ShowMessage=0 the alert; neither the sound nor the
    // Launch value is in desk.files. The tray pictures still change.
    EXPECT_EQ(desk.log, QStringList({"tray alarming", "tray start"}));
}

TEST_F(ControllerTest, OneSecondAndZeroPeriodsFireEveryTickButOncePerSecond) {
    for (int32_t period : {1000, 0}) {
        SCOPED_TRACE(period);
        start();
        // FTimerRemaining decides when the first firing comes and FTimerInterval is what a firing
        // reloads, so both have to be set for a steady period.
        form->FTimerInterval = form->FTimerRemaining = period;
        form->actTimerStartExecute(form.get());
        desk.log.clear();
        // Ticks one second apart all fire.
        for (int n = 0; n < 3; ++n)
            tick();
        EXPECT_EQ(desk.entries("alert").size(), 3);
        // A tick in the same wall-clock second as the last firing waits one
        // tick, and the tick after it fires.
        form->tmrMainTimer(form->tmrMain);
        EXPECT_EQ(desk.entries("alert").size(), 3);
        // The waiting tick sets the remembered second to -1, which matches no second of a clock.
        // That is why the next call fires although the clock has not moved; otherwise a clock
        // standing still would hold the alarm back.
        EXPECT_EQ(form->FTimerFiredSecond, -1);
        form->tmrMainTimer(form->tmrMain);
        EXPECT_EQ(desk.entries("alert").size(), 4);
        form.reset();
    }
}

// The guard against two firings in one second compares the clock's second with the one last fired
// at. Before the first firing that field is 0, so an alarm due on second 0 looks like a repeat and
// waits: 10:00:59 plus one tick is 10:01:00.
TEST_F(ControllerTest, AFirstFiringAtSecondZeroWaitsOneTick) {
    desk.clock.setTime(QTime(10, 0, 59));
    TfrmMain& m = start();
    m.FTimerRemaining = 1000;
    m.actTimerStartExecute(&m);
    tick(); // now at second 0, and FTimerFiredSecond starts at 0
    EXPECT_TRUE(desk.entries("alert").isEmpty());
    EXPECT_EQ(m.FTimerRemaining, 0);
    tick();
    EXPECT_EQ(desk.entries("alert").size(), 1);
}

TEST_F(ControllerTest, StartStopAndResetCommands) {
    const struct {
        const char* name;
        bool notifiers;
        bool runningBefore;
        void (TfrmMain::*command)(QObject*);
        bool runningAfter;
        TrayPicture tray;
        const char* balloon; // nullptr: none
        int32_t remainingAfter;
    } cases[] = {
        {"start", true, false, &TfrmMain::actTimerStartExecute, true, TrayPicture::Start,
         "Timer Started!", 12000},
        {"start quietly", false, false, &TfrmMain::actTimerStartExecute, true, TrayPicture::Start,
         nullptr, 12000},
        {"stop", true, true, &TfrmMain::actTimerStopExecute, false, TrayPicture::Stop,
         "Timer Stopped!", 12000},
        {"stop while stopped", true, false, &TfrmMain::actTimerStopExecute, false,
         TrayPicture::Stop, "Timer Stopped!", 12000},
        {"reset while running", true, true, &TfrmMain::actTimerResetExecute, true,
         TrayPicture::Start, "Timer Reset!", 30000},
        {"reset while stopped", true, false, &TfrmMain::actTimerResetExecute, false,
         TrayPicture::Application, "Timer Reset!", 30000},
        {"reset quietly", false, false, &TfrmMain::actTimerResetExecute, false,
         TrayPicture::Application, nullptr, 30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[Timer]\r\nWindow=1\r\n");
        start();
        TfrmMain& m = *form;
        // Done before the log is cleared, so the balloon of this start is not taken for that of
        // the command under test.
        if (c.runningBefore)
            m.actTimerStartExecute(&m);
        m.FNotifiersEnabled = c.notifiers;
        // Differs from the full period of 30000, so a reset can be told from a start or stop,
        // which leave the time alone.
        m.FTimerRemaining = 12000;
        desk.log.clear();
        (m.*c.command)(&m);
        EXPECT_EQ(m.tmrMain->isActive(), c.runningAfter);
        EXPECT_EQ(desk.trayIcon.picture(), c.tray);
        const QStringList balloons = desk.entries("balloon");
        if (c.balloon)
            EXPECT_EQ(balloons,
                      QStringList{QString("balloon info \"Kestrine\" \"%1\" 1500").arg(c.balloon)});
        else
            EXPECT_TRUE(balloons.isEmpty());
        EXPECT_EQ(m.FTimerRemaining, c.remainingAfter);
        EXPECT_EQ(frmTimer->timerText(), TimeText(c.remainingAfter));
        form.reset();
    }
}

TEST_F(ControllerTest, StopThenStartContinuesAndTheHintKeepsItsText) {
    TfrmMain& m = start();
    m.actTimerStartExecute(&m);
    tick();
    tick();
    const QString hint = desk.trayIcon.hint();
    m.actTimerStopExecute(&m);
    EXPECT_EQ(desk.trayIcon.hint(), hint);
    // Two ticks off 30000. The start below goes on from here, so its first tick gives 27000 and
    // not 29000.
    EXPECT_EQ(m.FTimerRemaining, 28000);
    m.actTimerStartExecute(&m);
    tick();
    EXPECT_EQ(m.FTimerRemaining, 27000);
}

TEST_F(ControllerTest, StartOnARunningCountdownKeepsItsPhase) {
    TfrmMain& m = start();
    m.actTimerStartExecute(&m);
    // QTimer::start() on a running timer stops it and begins the interval anew, which would delay
    // the next tick. The id is kept to see that the second command left the timer alone.
    const int id = m.tmrMain->timerId();
    m.actTimerStartExecute(&m);
    EXPECT_EQ(m.tmrMain->timerId(), id);
    // Qt's default, a coarse timer, may be off by 5 percent of its interval, which a display
    // counting seconds would show.
    EXPECT_EQ(m.tmrMain->timerType(), Qt::PreciseTimer);
}

TEST_F(ControllerTest, AStopDuringAFiringStaysAStop) {
    TfrmMain& m = start();
    m.FTimerRemaining = 1000;
    m.actTimerStartExecute(&m);
    desk.onAlert = [&m] {
        m.actTimerStopExecute(&m);
    };
    tick();
    EXPECT_FALSE(m.tmrMain->isActive());
    EXPECT_EQ(desk.trayIcon.picture(), TrayPicture::Stop);
    // The last entry is the stop's own: a firing that put the running picture back regardless
    // would log tray start after it.
    EXPECT_EQ(desk.log.last(), "balloon info \"Kestrine\" \"Timer Stopped!\" 1500");

    // Stop then Start during a firing: the countdown runs on.
    desk.onAlert = [&m] {
        m.actTimerStopExecute(&m);
        m.actTimerStartExecute(&m);
    };
    m.actTimerStartExecute(&m);
    m.FTimerRemaining = 1000;
    tick();
    EXPECT_TRUE(m.tmrMain->isActive());
    EXPECT_EQ(desk.trayIcon.picture(), TrayPicture::Start);
}

TEST_F(ControllerTest, AnExitDuringAFiringSavesWhetherTheCountdownRuns) {
    const struct {
        const char* name;
        bool stopFirst;
        const char* enabled;
    } cases[] = {{"running", false, "Enabled=1"}, {"stopped during the firing", true, "Enabled=0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain& m = start();
        m.FTimerRemaining = 1000;
        m.actTimerStartExecute(&m);
        // The session ends while the firing's outputs run (its timer is off).
        desk.onAlert = [&m, &c] {
            if (c.stopFirst)
                m.actTimerStopExecute(&m);
            TCloseAction action = caNone;
            m.FormClose(&m, action);
        };
        tick();
        // The function refers to this row and this form, so it must not outlive the pass.
        desk.onAlert = nullptr;
        // With the timer off during the outputs, its isActive() is false in both rows, so the save
        // needs another way to know whether the countdown is to go on.
        EXPECT_TRUE(settings().contains(QByteArray(c.enabled) + "\r\n"))
            << settings().toStdString();
    }
}

TEST_F(ControllerTest, AFailingFiringLeavesTheCountdownRunning) {
    TfrmMain& m = start();
    m.FTimerRemaining = 1000;
    m.actTimerStartExecute(&m);
    // The settings file cannot be read: the firing fails part way.
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    // guarded() catches the failure and turns it into the one error entry checked next. The
    // handler lets it out, but must still restore the timer, the tray picture and the remaining
    // time on the way.
    m.guarded([&m] { m.tmrMainTimer(m.tmrMain); });
    EXPECT_EQ(desk.entries("error").size(), 1);
    EXPECT_TRUE(m.tmrMain->isActive());
    EXPECT_EQ(desk.trayIcon.picture(), TrayPicture::Start);
    EXPECT_EQ(m.FTimerRemaining, m.FTimerInterval);
}

// A stored period outside what "Edit Timer" makes starts as the default, is
// said once on stderr, and is never saved over; a period in range is taken
// as it stands.
TEST_F(ControllerTest, AStoredPeriodOutsideTheDialogsRangeStandsInForTheDefault) {
    const struct {
        const char* stored;
        int32_t period; // what the countdown runs
    } cases[] = {
        {"-5000", 30000},
        {"-2147483648", 30000},
        {"0xFFFFFFFF", 30000}, // hexadecimal reads as 32 bits: -1
        {"-1", 30000},
        {"2147483647", 30000},
        {"2145600000", 30000}, // one second beyond 595:59:59
        {"2145599000", 2145599000},
        {"0", 0},
        {"1500", 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QByteArray file =
            QByteArray("[Timer]\r\nTimer=") + c.stored + "\r\nEnabled=1\r\n\r\n";
        writeSettings(file);
        testing::internal::CaptureStderr();
        TfrmMain& m = start();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(m.FTimerInterval, c.period);
        EXPECT_EQ(m.FTimerRemaining, c.period);
        const bool standIn = c.period == 30000;
        if (standIn) {
            EXPECT_EQ(said, "kestrine: " + settingsPath().toStdString() +
                                ": the countdown period Timer=" + c.stored +
                                " is not one from 0 to 595:59:59 (in milliseconds); the "
                                "countdown runs 00:00:30 until a period is set, and the file "
                                "keeps its value\n");
            // A countdown of 30 s: the first tick does not fire.
            tick();
            EXPECT_EQ(m.FTimerRemaining, 29000);
            EXPECT_TRUE(desk.entries("alert").isEmpty());
        } else {
            EXPECT_EQ(said, "");
        }

        // The exit save leaves the stored value as it was.
        m.actTimerStopExecute(&m);
        m.actApplicationExitExecute(&m);
        ASSERT_TRUE(m.closed());
        // What stands before Enabled must come back byte for byte, for example Timer=-5000 and not
        // 30000, while Enabled turns to 0 because the stop came before the exit.
        EXPECT_TRUE(settings().startsWith(file.left(file.indexOf("Enabled")) + "Enabled=0\r\n"))
            << settings().toStdString();

        // Once the user sets a period, that one is saved, even the default's.
        testing::internal::CaptureStderr();
        TfrmMain& again = start();
        testing::internal::GetCapturedStderr();
        // 30 seconds is also what stands in for a bad value, so comparing the period with the
        // default cannot decide whether to save it; it takes knowing that a period was set.
        again.setTimerPeriod(0, 0, 30);
        again.actApplicationExitExecute(&again);
        ASSERT_TRUE(again.closed());
        EXPECT_TRUE(settings().startsWith("[Timer]\r\nTimer=30000\r\n"))
            << settings().toStdString();
        desk.log.clear();
        form.reset();
    }
}

// Targets with a scheme such as https, mailto or file stay URLs; the rest is made absolute from
// the current directory. So -rf becomes a path that cannot be taken for an option, x:y is a file
// name in spite of its colon, and $(reboot) stays plain text.
TEST(LaunchTargets, SchemesOpenAsUrlsEverythingElseAsALocalPath) {
    const QString cwd = QDir::currentPath();
    const struct {
        QString target;
        QUrl url;
    } cases[] = {
        {"https://example.org/a?b=c", QUrl("https://example.org/a?b=c")},
        {"mailto:someone@example.org", QUrl("mailto:someone@example.org")},
        {"file:///tmp/a%20b.txt", QUrl::fromLocalFile("/tmp/a b.txt")},
        {"/tmp/a b.txt", QUrl::fromLocalFile("/tmp/a b.txt")},
        {"notes.txt", QUrl::fromLocalFile(cwd + "/notes.txt")},
        {"-rf", QUrl::fromLocalFile(cwd + "/-rf")},
        {"x:y", QUrl::fromLocalFile(cwd + "/x:y")},
        {"$(reboot)", QUrl::fromLocalFile(cwd + "/$(reboot)")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::QtDesktop::launchUrl(c.target).toEncoded(), c.url.toEncoded())
            << c.target.toStdString();

    // A file whose name merely looks like a scheme is still a file.
    QTemporaryDir dir;
    const QString odd = dir.path() + "/notes:2024.txt";
    QFile(odd).open(QIODevice::WriteOnly);
    // Made relative because an absolute path begins with a slash and could not look like a scheme.
    const QString relative = QDir(cwd).relativeFilePath(odd);
    EXPECT_EQ(platform::QtDesktop::launchUrl(relative), QUrl::fromLocalFile(odd));
}
