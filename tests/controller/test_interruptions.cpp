// Windows that a firing opens (the alert, a balloon Kestrine draws itself)
// wait while a menu Kestrine draws is open and in use, then appear in order;
// sound, launching and the countdown itself never wait. Nothing waits for a
// menu that is no window of ours, for a menu left untouched, or for a dialog.

#include "support/ControllerFixture.h"

#include "settings/uBigIni.h"

#include "alerts/InterruptionGate.h"
#include "alerts/MenuHold.h"
#include "windows/uTimer.h"

#include "ui_uTimer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <stdexcept>

namespace {

const QByteArray kTwoSecondTimer = "[Timer]\r\nTimer=2000\r\nEnabled=1\r\nTitle=Tea\r\n"
                                   "Message=Steep\r\nSound=/s/ding.wav\r\nLaunch=/d/notes.txt\r\n";

const QString kAlert = "alert \"Tea\" \"Steep\"";
const QString kBalloon = "balloon warning \"Tea\" \"Steep\" 2000 critical suppress-sound";

} // namespace

class InterruptionTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        writeSettings(kTwoSecondTimer);
        desk.files = {"/s/ding.wav", "/d/notes.txt"};
    }
    // The menu as an XEmbed tray or a floating window opens it: a window of
    // ours on the screen.
    void openMenu() { form->popMain->popup(QPoint(10, 10)); }
    void closeMenu() {
        form->popMain->hide();
        // The menu lets go of the pointer after it has hidden.
        QCoreApplication::processEvents();
    }
    // The pointer moves over the open menu.
    void useMenu() {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(15, 15), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->popMain, &move);
    }
    void TearDown() override {
        form->popMain->hide();
        ControllerTest::TearDown();
    }
    int count(const QString& line) const { return int(desk.log.count(line)); }
};

TEST_F(InterruptionTest, WindowsWaitForTheMenuSoundLaunchAndCountdownDoNot) {
    start();
    ASSERT_TRUE(form->countdownRunning());
    openMenu();
    desk.log.clear();
    // The user moves through the menu all the while.
    time->afterEach = [this](QTimer*) {
        useMenu();
    };
    time->advance(6000);
    time->afterEach = nullptr;

    // Three firings on time, each with its sound and launch at once.
    EXPECT_EQ(desk.entries("sound").size(), 3);
    EXPECT_EQ(desk.entries("launch").size(), 3);
    EXPECT_EQ(count("waiting " + kAlert), 3);
    EXPECT_EQ(count(kAlert), 0) << desk.log.join("\n").toStdString();
    EXPECT_TRUE(desk.entries("balloon").isEmpty());
    EXPECT_EQ(form->FTimerRemaining, 2000);
    EXPECT_TRUE(form->tmrMain->isActive());

    closeMenu();
    // Every alert window comes, in order; of the balloons, which replace
    // each other, the newest.
    EXPECT_EQ(count(kAlert), 3);
    EXPECT_EQ(count(kBalloon), 1);
    EXPECT_TRUE(form->interruptions().waiting().isEmpty());

    // Once the menu is closed, a firing shows its windows at once.
    desk.log.clear();
    time->advance(2000);
    EXPECT_EQ(desk.log.filter("waiting").size(), 0);
    EXPECT_EQ(count(kAlert), 1);
    EXPECT_EQ(count(kBalloon), 1);
}

TEST_F(InterruptionTest, OrderIsKeptBetweenDifferentAlerts) {
    start();
    openMenu();
    form->openAlert("A", "1");
    form->openAlert("B", "2");
    form->openAlert("B", "2");
    form->openAlert("A", "1");
    EXPECT_EQ(
        form->interruptions().waiting(),
        (QStringList{"alert \"A\" \"1\"", "alert \"B\" \"2\" (2 times)", "alert \"A\" \"1\""}));
    desk.log.clear();
    closeMenu();
    EXPECT_EQ(desk.log, (QStringList{"alert \"A\" \"1\"", "alert \"B\" \"2\"", "alert \"B\" \"2\"",
                                     "alert \"A\" \"1\""}));
}

// A menu that opens again before the last close has settled keeps its hold.
TEST_F(InterruptionTest, MenuReopenedAtOnceKeepsTheWindowsWaiting) {
    start();
    openMenu();
    form->popMain->hide();
    openMenu(); // on the screen again before the hide has settled
    QCoreApplication::processEvents();
    form->openAlert("T", "M");
    EXPECT_TRUE(desk.entries("alert").isEmpty());
    closeMenu();
    EXPECT_EQ(desk.entries("alert").size(), 1);
}

// A panel that draws the menu from the tray item's D-Bus menu tells the
// menu it is about to show, and may never say it closed: no window of ours
// is on the screen, so nothing waits.
TEST_F(InterruptionTest, AMenuThePanelDrawsHoldsNothing) {
    start();
    emit form->popMain->aboutToShow();
    form->openAlert("T", "M");
    EXPECT_EQ(desk.entries("alert").size(), 1);
    EXPECT_FALSE(form->interruptions().isShut());
    desk.log.clear();
    time->advance(2000);
    EXPECT_EQ(desk.entries("alert").size(), 1);
    EXPECT_EQ(desk.entries("balloon").size(), 1);
    EXPECT_TRUE(desk.entries("waiting").isEmpty());
}

// Where the desktop's notification service shows balloons, they are no
// window of Kestrine's and go out at once; the alert window still waits.
TEST_F(InterruptionTest, NotificationServiceBalloonsDoNotWait) {
    start();
    desk.trayIcon.balloonWindows = false;
    openMenu();
    desk.log.clear();
    time->advance(2000);
    EXPECT_EQ(count(kBalloon), 1);
    EXPECT_EQ(count("waiting " + kAlert), 1);
    EXPECT_EQ(count(kAlert), 0);
}

// A menu left open and untouched holds the windows back for a few seconds
// after the last sign of use, and no longer: an alert is never later than
// that. A new sign of use holds again.
TEST_F(InterruptionTest, AnUntouchedMenuHoldsOnlyAFewSeconds) {
    start();
    const int64_t limit = TMenuHold::kQuietLimitMs;
    openMenu();
    form->openAlert("T", "M");
    desk.clock.advance(limit - 1000);
    form->checkMenuHold();
    useMenu(); // still in use
    desk.clock.advance(limit - 1000);
    form->checkMenuHold();
    EXPECT_TRUE(desk.entries("alert").isEmpty());
    desk.clock.advance(1000);
    form->checkMenuHold();
    EXPECT_EQ(desk.entries("alert").size(), 1);
    EXPECT_FALSE(form->interruptions().isShut());

    useMenu(); // the user comes back to the menu still open
    form->openAlert("T", "M2");
    EXPECT_EQ(desk.entries("alert").size(), 1);
    desk.clock.advance(limit);
    form->checkMenuHold();
    EXPECT_EQ(desk.entries("alert").size(), 2);
}

// Dialogs hold nothing: the alarm's and the countdown's windows and balloons
// come while About, Settings or Edit Timer is open.
TEST_F(InterruptionTest, NothingWaitsForADialog) {
    writeSettings(kTwoSecondTimer + "[Alarm]\r\nEnabled=1\r\nHour=10\r\nMinute=1\r\n"
                                    "Title=Wake\r\nMessage=Up\r\n");
    start();
    const QList<QAction*> dialogs{form->actHelpAbout, form->actApplicationSettings,
                                  form->actEditSetTimer};
    for (QAction* action : dialogs) {
        desk.log.clear();
        bool inside = false;
        QTimer::singleShot(0, [&] {
            ASSERT_NE(QApplication::activeModalWidget(), nullptr);
            inside = true;
            // The alarm rings once a day: each dialog gets a day of its own.
            desk.clock.set(QDateTime(desk.clock.current().date().addDays(1), QTime(10, 0, 58)));
            time->advance(3000); // a countdown firing, and the alarm at 10:01:00
            EXPECT_TRUE(desk.log.contains(kAlert)) << desk.log.join("\n").toStdString();
            EXPECT_TRUE(desk.log.contains(kBalloon));
            EXPECT_TRUE(desk.log.contains("alert \"Wake\" \"Up\""));
            EXPECT_TRUE(desk.log.contains("balloon warning \"Wake\" \"Up\" 2000 critical"));
            EXPECT_TRUE(desk.entries("waiting").isEmpty());
            QApplication::activeModalWidget()->close();
        });
        action->trigger();
        EXPECT_TRUE(inside) << action->objectName().toStdString();
    }
}

// Without a tray (stock GNOME), some seconds after start-up the timer window
// is shown and one balloon says why and what to do; a second plain start
// brings the window back. With a tray neither does anything.
TEST_F(InterruptionTest, WithoutATrayTheTimerWindowIsTheWayIn) {
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    writeSettings("[Timer]\r\nTimer=30000\r\n");
    start();
    desk.trayIcon.trayPresent = false;
    desk.log.clear();
    form->checkForTray();
    ASSERT_NE(frmTimer, nullptr);
    EXPECT_TRUE(frmTimer->isVisible());
    EXPECT_TRUE(form->actApplicationTimerWindowToggle->isChecked());
    EXPECT_EQ(frmTimer->ui->lblTimer->text(), "00:00:30") << "the time left, at once";
    const QStringList balloons = desk.entries("balloon");
    ASSERT_EQ(balloons.size(), 1);
    EXPECT_TRUE(balloons[0].startsWith("balloon info \"Kestrine\" \"There is no system tray"))
        << balloons[0].toStdString();
    EXPECT_TRUE(balloons[0].contains("AppIndicator")) << balloons[0].toStdString();
    form->checkForTray();
    EXPECT_EQ(desk.entries("balloon").size(), 1) << "said once";

    form->actApplicationTimerWindowToggleExecute(form.get());
    ASSERT_FALSE(frmTimer->isVisible());
    EXPECT_TRUE(form->plainStartAgain());
    EXPECT_TRUE(frmTimer->isVisible());
    EXPECT_TRUE(form->actApplicationTimerWindowToggle->isChecked());

    // A tray came: a plain start is silent again.
    desk.trayIcon.trayPresent = true;
    form->actApplicationTimerWindowToggleExecute(form.get());
    EXPECT_FALSE(form->plainStartAgain());
    EXPECT_FALSE(frmTimer->isVisible());
    qunsetenv("XDG_CURRENT_DESKTOP");
}

// The timer window shown for want of a tray is not the user's choice: Exit
// stores what the user chose (here, nothing: hidden), so once a tray is
// there the window does not come at every start. What the user does with
// the window afterwards is theirs and is stored.
TEST_F(InterruptionTest, TheWindowShownForWantOfATrayIsNotStoredAsTheUsersChoice) {
    const struct {
        const char* name;
        int userToggles;
        const char* stored;
    } cases[] = {
        {"left as it came", 0, "0"},
        {"hidden by the user", 1, "0"},
        {"hidden, then shown again by the user", 2, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[Timer]\r\nTimer=30000\r\n");
        start();
        desk.trayIcon.trayPresent = false;
        form->checkForTray();
        ASSERT_NE(frmTimer, nullptr);
        ASSERT_TRUE(frmTimer->isVisible());
        EXPECT_TRUE(form->plainStartAgain());
        for (int i = 0; i < c.userToggles; ++i)
            form->actApplicationTimerWindowToggle->trigger();
        ASSERT_TRUE(form->closeProgram());
        EXPECT_EQ(TBigIniFile(settingsPath().toStdString()).ReadString("Timer", "Window", ""),
                  c.stored);
    }
}

TEST_F(InterruptionTest, WithATrayNothingIsOffered) {
    start();
    form->checkForTray();
    EXPECT_EQ(frmTimer, nullptr);
    EXPECT_TRUE(desk.entries("balloon").isEmpty());
    EXPECT_FALSE(form->plainStartAgain());
    EXPECT_EQ(frmTimer, nullptr);
}

TEST_F(InterruptionTest, NothingWaitingIsShownWhenTheProgramEnds) {
    start();
    openMenu();
    form->openAlert("T", "M");
    ASSERT_TRUE(form->closeProgram(false));
    closeMenu();
    EXPECT_TRUE(desk.entries("alert").isEmpty());
}

// A stored text of megabytes reaches the balloon and the alert window cut to
// what they can show; the settings file keeps it whole.
TEST_F(InterruptionTest, HugeTextsReachTheWindowsCut) {
    const QByteArray huge(2 * 1024 * 1024, 'x');
    writeSettings("[Timer]\r\nTimer=2000\r\nEnabled=1\r\nTitle=" + huge + "\r\nMessage=" + huge +
                  "\r\n");
    const QByteArray before = settings();
    start();
    desk.log.clear();
    time->advance(2000);
    ASSERT_EQ(desk.entries("balloon").size(), 1);
    ASSERT_EQ(desk.entries("alert").size(), 1);
    for (const QString& line : desk.log)
        EXPECT_LT(line.size(), 2200) << line.left(40).toStdString();
    EXPECT_TRUE(desk.entries("alert").first().startsWith("alert \"xxx"));
    EXPECT_EQ(settings(), before);
}

TEST(InterruptionGate, HoldsNestMoveAndAFailingWindowDoesNotStopTheRest) {
    InterruptionGate gate;
    QStringList shown;
    {
        InterruptionGate::Hold outer = gate.hold();
        InterruptionGate::Hold moved;
        {
            InterruptionGate::Hold inner = gate.hold();
            gate.show(InterruptionGate::TKind::Window, "a", [&] { shown << "a"; });
            gate.show(InterruptionGate::TKind::Window, "boom",
                      [] { throw std::runtime_error("x"); });
            gate.show(InterruptionGate::TKind::Replacing, "b1", [&] { shown << "b1"; });
            gate.show(InterruptionGate::TKind::Replacing, "b2", [&] { shown << "b2"; });
            gate.show(InterruptionGate::TKind::Window, "c", [&] { shown << "c"; });
            moved = std::move(inner);
        }
        EXPECT_TRUE(gate.isShut());
        moved.release();
        EXPECT_TRUE(shown.isEmpty()) << "the outer hold still keeps them";
        moved.release(); // a second release is nothing
        EXPECT_TRUE(gate.isShut());
    }
    EXPECT_FALSE(gate.isShut());
    EXPECT_EQ(shown, (QStringList{"a", "b2", "c"}));

    // A window shown while the gate opens may shut it again: the rest wait.
    InterruptionGate::Hold again;
    {
        InterruptionGate::Hold h = gate.hold();
        gate.show(InterruptionGate::TKind::Window, "x", [&] {
            shown << "x";
            again = gate.hold();
        });
        gate.show(InterruptionGate::TKind::Window, "y", [&] { shown << "y"; });
    }
    EXPECT_EQ(shown.mid(3), QStringList{"x"});
    again.release();
    EXPECT_EQ(shown.mid(3), (QStringList{"x", "y"}));
}
