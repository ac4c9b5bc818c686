// Named timers beside the menu's countdown: their sections in the settings
// file, several counting on the one tick, once or repeating, the tray's
// tooltip and Timers menu.

#include "support/ControllerFixture.h"

#include "timekeeping/uTimeText.h"
#include "windows/uTimer.h"

#include <QLabel>
#include <QMenu>

#include <map>

namespace {

class NamedTimersTest : public ControllerTest {
protected:
    // Ticks n seconds, noting at which tick each alert came (its title).
    std::map<QString, QList<int>> run(int n) {
        std::map<QString, QList<int>> fired;
        for (int t = 1; t <= n; ++t) {
            desk.log.clear();
            tick();
            for (const QString& alert : desk.entries("alert"))
                fired[alert.section(QLatin1Char('"'), 1, 1)] << t;
        }
        return fired;
    }
    TCountdown& named(const char* name) {
        TCountdown* c = form->countdownNamed(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // The Timers submenu as the user opens it: each timer's title.
    QStringList menuTitles() {
        emit form->popTimers->aboutToShow();
        QStringList titles;
        for (QAction* item : form->popTimers->actions())
            titles << item->text();
        return titles;
    }
};

const QByteArray kThree = "[Timer]\r\nTimer=5000\r\n\r\n"
                          "[Timer: Tea]\r\nTimer=3000\r\nRepeat=0\r\n\r\n"
                          "[Timer: Pomodoro]\r\nTimer=4000\r\nTitle=Break\r\n\r\n";

} // namespace

// Three timers on the one tick: each fires on its own period in its own
// name, the one that runs once stops after its alert showing its whole
// period, and only the one tick timer runs for all of them.
TEST_F(NamedTimersTest, SeveralCountOnOneTickEachFiringOnItsOwnPeriod) {
    writeSettings(kThree);
    TfrmMain& m = start();
    ASSERT_EQ(m.countdowns().size(), 3u);
    m.actTimerStartExecute(&m);
    m.startCountdown(named("Tea"), false);
    m.startCountdown(named("Pomodoro"), false);
    const auto fired = run(12);
    EXPECT_EQ(fired, (std::map<QString, QList<int>>{
                         {"Kestrine - Alarm!", {5, 10}}, {"Tea", {3}}, {"Break", {4, 8, 12}}}));
    EXPECT_FALSE(named("Tea").Running);
    EXPECT_EQ(named("Tea").Text, "00:00:03");
    EXPECT_EQ(named("Tea").Remaining, 3000);
    EXPECT_TRUE(named("Pomodoro").Running);
    EXPECT_TRUE(m.countdownRunning());
    // Tea's alert window and notification are its own.
    EXPECT_EQ(desk.openAlerts("countdown:Tea"), 1);
    EXPECT_EQ(desk.openAlerts("countdown"), 2);
    const QList<QTimer*> ticking = [&] {
        QList<QTimer*> active;
        for (QTimer* timer : m.findChildren<QTimer*>())
            if (timer->isActive() && timer->interval() <= 1000)
                active << timer;
        return active;
    }();
    EXPECT_EQ(ticking, QList<QTimer*>({m.tmrMain}));
}

// Stop and Reset of one timer leave the others counting; a timer started
// beside a running one joins its tick.
TEST_F(NamedTimersTest, StopAndResetOfOneLeaveTheOthersAlone) {
    writeSettings(kThree);
    TfrmMain& m = start();
    m.actTimerStartExecute(&m);
    m.startCountdown(named("Pomodoro"), false);
    run(2);
    m.stopCountdown(named("Pomodoro"), true);
    EXPECT_TRUE(m.countdownRunning());
    EXPECT_EQ(desk.entries("balloon").value(0).toStdString(),
              "balloon info \"Kestrine\" \"Pomodoro stopped\" 1500");
    run(1);
    EXPECT_EQ(m.FTimerRemaining, 2000);
    EXPECT_EQ(named("Pomodoro").Remaining, 2000);
    m.actTimerResetExecute(&m);
    EXPECT_EQ(m.FTimerRemaining, 5000);
    EXPECT_EQ(named("Pomodoro").Remaining, 2000);
    m.resetCountdown(named("Pomodoro"), false);
    EXPECT_EQ(named("Pomodoro").Remaining, 4000);
    m.actTimerStopExecute(&m);
    EXPECT_FALSE(m.tmrMain->isActive());
    EXPECT_EQ(desk.trayIcon.picture(), platform::TrayPicture::Stop);
}

// The tooltip lists the running timers soonest first; the Timers submenu
// offers each timer with its time left, a stopped one with its period
// (a preset), one click from starting.
TEST_F(NamedTimersTest, TooltipAndMenuShowEachTimerAndStartAPreset) {
    writeSettings(kThree);
    TfrmMain& m = start();
    EXPECT_TRUE(m.popMain->actions().contains(m.popTimers->menuAction()));
    m.actTimerStartExecute(&m);
    m.startCountdown(named("Tea"), false);
    run(1);
    EXPECT_EQ(desk.trayIcon.hint(), "Tea: 00:00:03 - Remaining.\n00:00:05 - Remaining.\n"
                                    "R.Click for menu\nL.Click to set timer");
    EXPECT_EQ(menuTitles(),
              QStringList({"Timer  00:00:05 left", "Tea  00:00:03 left", "Pomodoro  (00:00:04)"}));
    QMenu* pomodoro = m.popTimers->actions().at(2)->menu();
    ASSERT_NE(pomodoro, nullptr);
    QAction* start = pomodoro->actions().at(0);
    ASSERT_TRUE(start->isEnabled());
    start->trigger();
    EXPECT_TRUE(named("Pomodoro").Running);
    run(1);
    EXPECT_EQ(desk.trayIcon.hint(),
              "Tea: 00:00:02 - Remaining.\nPomodoro: 00:00:04 - Remaining.\n"
              "00:00:04 - Remaining.\nR.Click for menu\nL.Click to set timer");
}

// A user without named timers keeps the menu, the tooltip and the file as
// they always were.
TEST_F(NamedTimersTest, WithoutNamedTimersTheMenuAndFileStayAsTheyWere) {
    const QByteArray old = "[Timer]\r\nTimer=2000\r\nTitle=Tea\r\n\r\n";
    writeSettings(old);
    TfrmMain& m = start();
    EXPECT_FALSE(m.popMain->actions().contains(m.popTimers->menuAction()));
    m.actTimerStartExecute(&m);
    run(3);
    EXPECT_EQ(desk.trayIcon.hint(),
              "00:00:02 - Remaining.\nR.Click for menu\nL.Click to set timer");
    m.actTimerStopExecute(&m);
    EXPECT_EQ(settings(), old);
}

// The sections read and written by the engine: a named timer's settings
// and state come back after a restart; a section Kestrine cannot take is
// said on stderr and left in the file, and the others load. A name written
// twice (in any case) is one section to the settings engine, as every
// section is: the first of its values counts.
TEST_F(NamedTimersTest, SectionsSurviveARestartAndBadOnesLoseNothing) {
    const QByteArray file = "[Timer]\r\nTimer=5000\r\n\r\n"
                            "[Timer: Tea]\r\nTimer=180000\r\nRepeat=0\r\nTitle=Tea is ready\r\n\r\n"
                            "[Timer: NoPeriod]\r\nTitle=x\r\n\r\n"
                            "[Timer: Long]\r\nTimer=2146000000\r\n\r\n"
                            "[Timer: tea]\r\nTimer=1000\r\n\r\n"
                            "[Timer:  Spaced]\r\nTimer=1000\r\n\r\n";
    writeSettings(file);
    testing::internal::CaptureStderr();
    TfrmMain& m = start();
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
    QStringList names;
    for (const auto& c : m.countdowns())
        names << c->name() + "=" + TimeText(c->Interval) + (c->Repeat ? "" : " once");
    EXPECT_EQ(names.join(",").toStdString(),
              QStringList({"=00:00:05", "Tea=00:03:00 once", "NoPeriod=00:00:30", "Long=00:00:30"})
                  .join(",")
                  .toStdString());
    EXPECT_TRUE(said.contains("the timer \"NoPeriod\" has no period")) << said.toStdString();
    EXPECT_TRUE(said.contains("[Timer: Long]")) << said.toStdString();
    EXPECT_TRUE(said.contains("[Timer:  Spaced] is left as it is")) << said.toStdString();

    // Tea runs when Kestrine ends: it runs on at the next start, and every
    // section keeps what it held.
    m.startCountdown(named("Tea"), false);
    m.actApplicationExitExecute(&m);
    const QByteArray saved = settings();
    for (const char* kept : {"[Timer: Long]\r\nTimer=2146000000\r\n",
                             "[Timer:  Spaced]\r\nTimer=1000\r\n", "Title=Tea is ready\r\n"})
        EXPECT_TRUE(saved.contains(kept)) << kept << "\n" << saved.toStdString();
    testing::internal::CaptureStderr();
    TfrmMain& again = start();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(named("Tea").Running);
    EXPECT_FALSE(named("Tea").Repeat);
    EXPECT_FALSE(again.countdownRunning());
}

// Removing a named timer takes its section away and stops its alerts from
// answering a timer that is gone.
TEST_F(NamedTimersTest, ARemovedTimerLeavesNoSectionAndNoTick) {
    writeSettings(kThree);
    TfrmMain& m = start();
    m.startCountdown(named("Tea"), false);
    m.removeCountdown(named("Tea"));
    EXPECT_EQ(m.countdownNamed("Tea"), nullptr);
    EXPECT_FALSE(m.tmrMain->isActive());
    EXPECT_FALSE(settings().contains("[Timer: Tea]")) << settings().toStdString();
    EXPECT_TRUE(settings().contains("[Timer: Pomodoro]"));
}

// The timer window shows the menu's timer as ever, and a line for each other
// running timer below it; a long name gives way to the time left.
TEST_F(NamedTimersTest, TheTimerWindowAddsALineForEachOtherRunningTimer) {
    writeSettings("[Timer]\r\nTimer=5000\r\nWindow=1\r\n\r\n[Timer: Tea]\r\nTimer=3000\r\n");
    TfrmMain& m = start();
    ASSERT_NE(frmTimer, nullptr);
    const QSize alone = frmTimer->size();
    m.actTimerStartExecute(&m);
    m.startCountdown(named("Tea"), false);
    TCountdown& longName = m.addCountdown("A timer with a name far too long to show whole");
    longName.Interval = longName.Remaining = 60000;
    m.startCountdown(longName, false);
    run(1);
    EXPECT_EQ(frmTimer->timerText(), "00:00:05");
    EXPECT_EQ(
        frmTimer->otherTimers(),
        QStringList({"Tea  00:00:03", "A timer with a name far too long to show whole  00:01:00"}));
    const auto* lines = frmTimer->findChild<QLabel*>("lblOtherTimers");
    ASSERT_NE(lines, nullptr);
    EXPECT_GT(frmTimer->height(), alone.height());
    EXPECT_EQ(frmTimer->width(), alone.width());
    const QStringList shown = lines->text().split('\n');
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].endsWith("  00:01:00")) << shown[1].toStdString();
    EXPECT_LE(lines->fontMetrics().horizontalAdvance(shown[1]), lines->contentsRect().width());
    m.stopCountdown(named("Tea"), false);
    m.stopCountdown(longName, false);
    EXPECT_TRUE(frmTimer->otherTimers().isEmpty());
    EXPECT_EQ(frmTimer->size(), alone);
}
