// Windows that a firing opens (the alert, a balloon Qt draws itself) wait
// while a menu of Kestrine is open, then appear in order; sound, launching
// and the countdown itself never wait.

#include "support/ControllerFixture.h"

#include "alerts/InterruptionGate.h"

#include <QCoreApplication>
#include <QMenu>

#include <stdexcept>

namespace {

const QByteArray kTwoSecondTimer = "[Timer]\r\nTimer=2000\r\nEnabled=1\r\nTitle=Tea\r\n"
                                   "Message=Steep\r\nSound=/s/ding.wav\r\nLaunch=/d/notes.txt\r\n";

const QString kAlert = "alert \"Tea\" \"Steep\"";
const QString kBalloon = "balloon warning \"Tea\" \"Steep\" 2000";

} // namespace

class InterruptionTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        writeSettings(kTwoSecondTimer);
        desk.files = {"/s/ding.wav", "/d/notes.txt"};
    }
    void openMenu() { emit form->popMain->aboutToShow(); }
    void closeMenu() {
        emit form->popMain->aboutToHide();
        // The menu lets go of the pointer after it said it hides.
        QCoreApplication::processEvents();
    }
    int count(const QString& line) const { return int(desk.log.count(line)); }
};

TEST_F(InterruptionTest, WindowsWaitForTheMenuSoundLaunchAndCountdownDoNot) {
    start();
    ASSERT_TRUE(form->countdownRunning());
    openMenu();
    desk.log.clear();
    time->advance(6000);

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
    emit form->popMain->aboutToHide();
    openMenu();
    form->popMain->show(); // the menu is on the screen again
    QCoreApplication::processEvents();
    form->openAlert("T", "M");
    EXPECT_TRUE(desk.entries("alert").isEmpty());
    form->popMain->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(desk.entries("alert").size(), 1);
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

// A tray host that shows the menu itself may never say it closed: after a
// minute the hold gives way, unless the menu is Kestrine's own and on screen.
TEST_F(InterruptionTest, MenuHoldWithoutACloseEndsAfterAMinute) {
    start();
    openMenu();
    form->openAlert("T", "M");
    desk.clock.advance(30000);
    form->checkMenuHold();
    EXPECT_TRUE(desk.entries("alert").isEmpty());
    desk.clock.advance(31000);
    form->checkMenuHold();
    EXPECT_EQ(desk.entries("alert").size(), 1);
    EXPECT_FALSE(form->interruptions().isShut());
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
