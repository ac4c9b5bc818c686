// What both floating windows share, run against each: where the first show
// puts them, stored places applied as they stand, and the drag with the left
// button on the time display.

#include "WidgetFixture.h"

#include "windows/uClock.h"
#include "windows/uClockText.h"
#include "windows/uTimer.h"

#include "ui_uClock.h"
#include "ui_uTimer.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <sstream>

#include <vector>

namespace {

struct WindowKind {
    const char* name;
    const char* section;
    QSize size;
    QAction* TfrmMain::*toggle;
    TFloatingWindow* (*window)();
    QLabel* (*timeDisplay)();
    bool* dragging;
};

const WindowKind kWindows[] = {
    {"timer",
     "Timer",
     {152, 74},
     &TfrmMain::actApplicationTimerWindowToggle,
     [] { return static_cast<TFloatingWindow*>(frmTimer); },
     []() -> QLabel* { return frmTimer->ui->lblTimer; },
     &uTimer::bDragging},
    {"clock",
     "Clock",
     {189, 74},
     &TfrmMain::actApplicationToggleClock,
     [] { return static_cast<TFloatingWindow*>(frmClock); },
     []() -> QLabel* { return frmClock->ui->lblClock; },
     &uClock::bDragging},
};

void PrintTo(const WindowKind& w, std::ostream* os) {
    *os << w.name;
}

} // namespace

class FloatingWindowTest : public FormsTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    const WindowKind& kind() const { return GetParam(); }
    void TearDown() override {
        *kind().dragging = false;
        FormsTest::TearDown();
        EXPECT_EQ(frmTimer, nullptr);
        EXPECT_EQ(frmClock, nullptr);
    }
    void toggle() { (form.get()->*kind().toggle)->trigger(); }
    bool checked() const { return (form.get()->*kind().toggle)->isChecked(); }
    TFloatingWindow* window() const { return kind().window(); }
    QPoint corner() const { return {window()->windowLeft(), window()->windowTop()}; }
    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* label = kind().timeDisplay();
        QMouseEvent e(type, QPointF(at), QPointF(label->mapToGlobal(at)), button, held, mods);
        QCoreApplication::sendEvent(label, &e);
    }
};

INSTANTIATE_TEST_SUITE_P(Both, FloatingWindowTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FloatingWindowTest, FirstShowPutsTheCornerAtTheMiddleOfThePrimaryScreen) {
    struct Case {
        QSize screen;
        QPoint corner;
    };
    const Case cases[] = {
        {{1920, 1080}, {960, 540}},
        {{1366, 768}, {683, 384}},
        {{1365, 767}, {682, 383}},
    };
    for (const Case& c : cases) {
        desk.screen = c.screen;
        // Showing the clock saves that it is shown: each case starts afresh.
        QFile::remove(settingsPath());
        start();
        ASSERT_EQ(window(), nullptr);
        toggle();
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_TRUE(checked());
        EXPECT_EQ(corner(), c.corner) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(window()->size(), kind().size);
        // Its time from the moment it shows: the countdown's 30 s of a first
        // start, the clock's time of day.
        EXPECT_EQ(kind().timeDisplay()->text(), std::string(kind().name) == "timer"
                                                    ? QString("00:00:30")
                                                    : ClockTimeText(desk.now(), QLocale()));
    }
}

TEST_P(FloatingWindowTest, StoredPositionsAreAppliedAsTheyStandUnlessOffEveryScreen) {
    struct Case {
        const char* top;
        const char* left;
        QPoint corner;
        bool told; // a line on stderr
    };
    const Case cases[] = {
        {"100", "200", {200, 100}, false},
        {"abc", "7", {7, 540}, false},
        // Partly off the screen: applied as stored.
        {"1070", "1900", {1900, 1070}, false},
        {"-50", "-100", {-100, -50}, false},
        // On the second screen, right of the first.
        {"100", "2500", {2500, 100}, false},
        // Wholly off every screen: where a first start puts it.
        {"-50", "5000", {960, 540}, true},
        {"2147483647", "-2147483648", {960, 540}, true},
    };
    desk.otherScreens = {QRect(1920, 0, 1280, 1024)};
    for (const Case& c : cases) {
        writeSettings(QByteArray("[") + kind().section + "]\r\nTop=" + c.top +
                      "\r\nLeft=" + c.left + "\r\n");
        start();
        ::testing::internal::CaptureStderr();
        toggle();
        // Hidden and shown again: said once for the window.
        toggle();
        toggle();
        // Kestrine's own lines (the offscreen platform adds its own).
        std::string said;
        std::istringstream lines(::testing::internal::GetCapturedStderr());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("kestrine:", 0) == 0)
                said += line + "\n";
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(corner(), c.corner) << c.top << " " << c.left;
        if (c.told) {
            EXPECT_NE(said.find(std::string(" window's place (") + c.left), std::string::npos)
                << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

// The settings keep device pixels: on a screen scaled to 200 % the window's
// logical place is half the stored one, and what is written back is what
// was read.
TEST_P(FloatingWindowTest, PlacesAreDevicePixelsOnAScaledScreen) {
    desk.scale = 2;
    writeSettings(QByteArray("[") + kind().section + "]\r\nTop=590\r\nLeft=1060\r\n");
    start();
    toggle();
    EXPECT_EQ(window()->pos(), QPoint(530, 295));
    EXPECT_EQ(corner(), QPoint(1060, 590));
    window()->move(480, 270);
    EXPECT_EQ(corner(), QPoint(960, 540));
    // With no stored place the corner is the middle of the screen, in
    // device pixels too.
    QFile::remove(settingsPath());
    start();
    toggle();
    EXPECT_EQ(window()->pos(), QPoint(480, 270));
}

TEST_P(FloatingWindowTest, DragWithTheLeftButtonOnly) {
    using T = QEvent::Type;
    struct Step {
        T type;
        Qt::MouseButton button;
        QPoint at;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QPoint moved;
    };
    const Case cases[] = {
        {"left press then move",
         {{T::MouseButtonPress, Qt::LeftButton, {10, 20}}, {T::MouseMove, Qt::NoButton, {15, 18}}},
         {5, -2}},
        {"left press with modifiers",
         {{T::MouseButtonPress, Qt::LeftButton, {10, 20}, Qt::ShiftModifier | Qt::ControlModifier},
          {T::MouseMove, Qt::NoButton, {15, 18}}},
         {5, -2}},
        {"every move counts from the press point",
         {{T::MouseButtonPress, Qt::LeftButton, {10, 20}},
          {T::MouseMove, Qt::NoButton, {15, 18}},
          {T::MouseMove, Qt::NoButton, {12, 30}}},
         {7, 8}},
        {"off the screen without limit",
         {{T::MouseButtonPress, Qt::LeftButton, {50, 40}},
          {T::MouseMove, Qt::NoButton, {-2000, -3000}}},
         {-2050, -3040}},
        {"second press of a double click",
         {{T::MouseButtonDblClick, Qt::LeftButton, {10, 20}},
          {T::MouseMove, Qt::NoButton, {15, 18}}},
         {5, -2}},
        {"right press",
         {{T::MouseButtonPress, Qt::RightButton, {10, 20}}, {T::MouseMove, Qt::NoButton, {15, 18}}},
         {0, 0}},
        {"middle press",
         {{T::MouseButtonPress, Qt::MiddleButton, {10, 20}},
          {T::MouseMove, Qt::NoButton, {15, 18}}},
         {0, 0}},
        {"left press, left release",
         {{T::MouseButtonPress, Qt::LeftButton, {10, 20}},
          {T::MouseButtonRelease, Qt::LeftButton, {10, 20}},
          {T::MouseMove, Qt::NoButton, {15, 18}}},
         {0, 0}},
        {"left press, right release",
         {{T::MouseButtonPress, Qt::LeftButton, {10, 20}},
          {T::MouseButtonRelease, Qt::RightButton, {10, 20}},
          {T::MouseMove, Qt::NoButton, {15, 18}}},
         {0, 0}},
        {"move alone", {{T::MouseMove, Qt::NoButton, {15, 18}}}, {0, 0}},
    };
    start();
    toggle();
    ASSERT_NE(window(), nullptr);
    for (const Case& c : cases) {
        *kind().dragging = false;
        window()->move(300, 400);
        Qt::MouseButtons held;
        for (const Step& s : c.steps) {
            if (s.type == T::MouseButtonPress || s.type == T::MouseButtonDblClick)
                held |= s.button;
            if (s.type == T::MouseButtonRelease)
                held &= ~Qt::MouseButtons(s.button);
            mouse(s.type, s.button, held, s.at, s.mods);
        }
        EXPECT_EQ(corner(), QPoint(300, 400) + c.moved) << c.name;
        EXPECT_EQ(window()->size(), kind().size) << c.name;
    }
    // Nothing goes to the settings file at the end of a drag.
    EXPECT_FALSE(hasKey(settingsFile(), kind().section, "Top"));
}

TEST_P(FloatingWindowTest, TheTwoWindowsDragIndependently) {
    start();
    form->actApplicationTimerWindowToggle->trigger();
    form->actApplicationToggleClock->trigger();
    // A press on this window's time display leaves the other window's drag alone.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 20});
    EXPECT_TRUE(*kind().dragging);
    const bool* other =
        kind().dragging == &uTimer::bDragging ? &uClock::bDragging : &uTimer::bDragging;
    EXPECT_FALSE(*other);
}

// Each floating window is a borderless top-level window of its own, above
// the others and never given the keyboard: not a child of the controller nor
// transient for it (window managers hide such utility windows while the
// program is inactive), so a Kestrine dialog does not block it either.
TEST_P(FloatingWindowTest, ATopLevelWindowOfItsOwnThatTakesNoFocus) {
    start();
    toggle();
    TFloatingWindow* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_TRUE(w->isWindow());
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(w->windowType(), Qt::Window);
    for (Qt::WindowType flag :
         {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus})
        EXPECT_TRUE(w->windowFlags().testFlag(flag)) << flag;
    EXPECT_TRUE(w->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(w->windowFlags(), TFloatingWindow::floatingWindowFlags());
    EXPECT_TRUE(TFloatingWindow::floatingWindows().contains(w));
    // Window rules find it by its role, the same in every language.
    EXPECT_EQ(w->windowRole().toStdString(), kind().name);

    // A window-modal dialog of the controller's, as Kestrine runs its dialogs.
    QDialog dlg(form.get());
    dlg.setWindowModality(Qt::WindowModal);
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), &dlg);
    // The user's drag, through the window system, still reaches the window.
    w->move(300, 400);
    const QPoint at = kind().timeDisplay()->mapTo(w, QPoint(10, 20));
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseMove(w->windowHandle(), at + QPoint(5, -2));
    // The window followed the pointer: the pointer is over the same point of it.
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(w->pos(), QPoint(305, 398));
    dlg.close();
}

// Where no place is stored, the second window shown does not hide under the
// first: it goes just below it (above it where below is off the screen). A
// stored place, or a first one that does not overlap, is kept as it stands.
// Hidden through the menu, a window leaves the window system; shown again it
// is a new window there (window managers, sway most of all, apply their
// rules to new windows), with its flags, place and texts as before.
TEST_P(FloatingWindowTest, AHiddenWindowComesBackAsANewWindow) {
    start();
    toggle();
    ASSERT_NE(window()->windowHandle(), nullptr);
    window()->move(300, 400);
    toggle();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(window()->windowHandle(), nullptr);
    toggle();
    ASSERT_TRUE(window()->isVisible());
    ASSERT_NE(window()->windowHandle(), nullptr);
    EXPECT_TRUE(window()->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(window()->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(corner(), QPoint(300, 400));
    // Shown again before the hide has run its course, it stays as it is.
    toggle();
    toggle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_NE(window()->windowHandle(), nullptr);
}

class FloatingWindowPlacementTest : public FormsTest {};

TEST_F(FloatingWindowPlacementTest, TheSecondWindowGoesClearOfTheFirst) {
    struct Case {
        const char* name;
        QByteArray settings;
        QSize screen;
        QPoint timer;
        QPoint clock;
    };
    const Case cases[] = {
        {"neither stored", "", {1920, 1080}, {960, 540}, {960, 618}},
        {"the timer elsewhere",
         "[Timer]\r\nTop=100\r\nLeft=200\r\n",
         {1920, 1080},
         {200, 100},
         {960, 540}},
        {"the timer just right of the middle",
         "[Timer]\r\nTop=500\r\nLeft=1000\r\n",
         {1920, 1080},
         {1000, 500},
         {960, 578}},
        {"below is off the screen",
         "[Timer]\r\nTop=250\r\nLeft=900\r\n",
         {1920, 400},
         {900, 250},
         {960, 172}},
        {"the clock stored on top of the timer",
         "[Clock]\r\nTop=540\r\nLeft=960\r\n",
         {1920, 1080},
         {960, 540},
         {960, 540}},
        {"one key of the clock stored",
         "[Clock]\r\nLeft=960\r\n",
         {1920, 1080},
         {960, 540},
         {960, 540}},
    };
    for (const Case& c : cases) {
        desk.screen = c.screen;
        writeSettings(c.settings);
        start();
        form->actApplicationTimerWindowToggle->trigger();
        form->actApplicationToggleClock->trigger();
        ASSERT_NE(frmTimer, nullptr);
        ASSERT_NE(frmClock, nullptr);
        EXPECT_EQ(QPoint(frmTimer->windowLeft(), frmTimer->windowTop()), c.timer) << c.name;
        EXPECT_EQ(QPoint(frmClock->windowLeft(), frmClock->windowTop()), c.clock) << c.name;
    }
    // The other way round: the timer shown second goes below the clock.
    writeSettings("");
    start();
    form->actApplicationToggleClock->trigger();
    form->actApplicationTimerWindowToggle->trigger();
    EXPECT_EQ(QPoint(frmClock->windowLeft(), frmClock->windowTop()), QPoint(960, 540));
    EXPECT_EQ(QPoint(frmTimer->windowLeft(), frmTimer->windowTop()), QPoint(960, 618));
}
