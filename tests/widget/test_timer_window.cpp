// The floating timer window: showing and hiding through the action, where it
// lands, what a close request from the window system does, the drag, the
// start-up and exit steps, and its buttons and digits.

#include "WidgetFixture.h"

#include "support/ModalCanceller.h"

#include "settings/uSettingsFile.h"
#include "windows/uTimer.h"

#include "ui_uTimer.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {

// Left comes first, as x, so a file with Top=100 and Left=200 is compared as QPoint(200, 100).
QPoint corner() {
    return {frmTimer->windowLeft(), frmTimer->windowTop()};
}

// True when the file holds key a's line before key b's.
bool linesInOrder(const std::string& path, const char* a, const char* b) {
    // A file that can't be opened, or that lacks either key, gives false, so a missing key fails
    // the test just as a wrong order does.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    // The leading newline and trailing equals sign make the whole key match, so "Top" can't be
    // found inside a longer key. Sections are ignored: the first such line anywhere in the file
    // counts.
    const qsizetype i = text.indexOf(QByteArray("\n") + a + "=");
    const qsizetype j = text.indexOf(QByteArray("\n") + b + "=");
    return i >= 0 && j >= 0 && i < j;
}

} // namespace

// Each test calls start() and then drives the window through the controller's action or through
// the window itself. The window is reached through the global frmTimer, which is null until
// something opens it, so tests toggle before they use it.
class TimerWindowTest : public FormsTest {
protected:
    void TearDown() override {
        // The drag flag belongs to no window object, so it would carry over into the next test if
        // it were left set.
        uTimer::bDragging = false;
        FormsTest::TearDown();
        // Checked only after the base class has torn down, since the window is expected to go with
        // its controller.
        EXPECT_EQ(frmTimer, nullptr) << "the timer window outlived its controller";
    }
    void toggle() { form->actApplicationTimerWindowToggle->trigger(); }
    bool checked() const { return form->actApplicationTimerWindowToggle->isChecked(); }
};

TEST_F(TimerWindowTest, HideThenShowComesBackThroughTheSettingsFile) {
    start();
    // With no settings saved, the first toggle opens the window and the second, below, hides it.
    toggle();
    frmTimer->move(100, 200);
    toggle();
    ASSERT_NE(frmTimer, nullptr) << "hiding must keep the window";
    EXPECT_FALSE(frmTimer->isVisible());
    EXPECT_FALSE(checked());
    // The default of -1 differs from the expected value, so a key that was never written fails
    // here.
    EXPECT_EQ(readInt(settingsFile(), "Timer", "Left", -1), 100);
    EXPECT_EQ(readInt(settingsFile(), "Timer", "Top", -1), 200);
    EXPECT_FALSE(hasKey(settingsFile(), "Timer", "Window")) << "the action never writes Window";
    EXPECT_TRUE(linesInOrder(settingsFile(), "Top", "Left"));

    TfrmTimer* same = frmTimer;
    // Moves the hidden window away from the saved place, so that (100, 200) can only come back
    // from the settings file and not from the widget's own memory.
    frmTimer->move(5, 5);
    toggle();
    EXPECT_EQ(frmTimer, same);
    EXPECT_TRUE(frmTimer->isVisible());
    EXPECT_EQ(corner(), QPoint(100, 200));
}

TEST_F(TimerWindowTest, CloseRequestWritesOnlyThePositionFileAndHides) {
    // These values differ from the move to (700, 800) below, so each later check shows which file
    // was written.
    writeSettings("[Timer]\r\nTop=300\r\nLeft=400\r\n");
    start();
    toggle();
    frmTimer->move(700, 800);
    TfrmTimer* same = frmTimer;
    // QWidget::close() returns false when the widget's close event is ignored.
    EXPECT_FALSE(frmTimer->close()) << "the close must be refused: the window only hides";
    ASSERT_EQ(frmTimer, same);
    EXPECT_FALSE(frmTimer->isVisible());
    EXPECT_FALSE(checked());
    EXPECT_EQ(readInt(positionPath(), "Timer", "Top", -1), 800);
    EXPECT_EQ(readInt(positionPath(), "Timer", "Left", -1), 700);
    EXPECT_TRUE(linesInOrder(positionPath(), "Top", "Left"));
    EXPECT_EQ(readInt(settingsFile(), "Timer", "Top", -1), 300);
    EXPECT_EQ(readInt(settingsFile(), "Timer", "Left", -1), 400);

    // The next show places it from the settings file, not where it was closed.
    toggle();
    EXPECT_TRUE(frmTimer->isVisible());
    EXPECT_EQ(corner(), QPoint(400, 300));
    EXPECT_TRUE(desk.entries("error").isEmpty()) << desk.log.join("\n").toStdString();
}

TEST_F(TimerWindowTest, CloseRequestThatCannotSaveIsReportedAndStillHides) {
    start();
    toggle();
    // A folder where the position file should be: it can be neither read nor written.
    ASSERT_TRUE(QDir().mkpath(settingsFolder() + "/Kestrine.cfg"));
    frmTimer->close();
    EXPECT_FALSE(frmTimer->isVisible());
    EXPECT_FALSE(checked());
    EXPECT_EQ(desk.entries("error").size(), 1) << desk.log.join("\n").toStdString();
}

TEST_F(TimerWindowTest, HideThatCannotSaveIsReportedAndStillHides) {
    start();
    toggle();
    // The folder is made only after the window is shown, so that just the save done on hiding runs
    // into it.
    ASSERT_TRUE(QDir().mkpath(settingsFolder() + "/Velmor.cfg"));
    toggle();
    ASSERT_NE(frmTimer, nullptr);
    EXPECT_FALSE(frmTimer->isVisible());
    EXPECT_FALSE(checked());
    EXPECT_EQ(desk.entries("error").size(), 1) << desk.log.join("\n").toStdString();
}

TEST_F(TimerWindowTest, RightClickOpensTheTrayMenu) {
    start();
    toggle();
    for (QWidget* w : {static_cast<QWidget*>(frmTimer->ui->lblTimer),
                       static_cast<QWidget*>(frmTimer->ui->ToolBar1)}) {
        // The menu must start each pass closed, or the check after the event would pass because of
        // the previous widget's menu.
        ASSERT_FALSE(form->popMain->isVisible());
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(w, &e);
        EXPECT_TRUE(form->popMain->isVisible()) << w->objectName().toStdString();
        form->popMain->hide();
    }
}

TEST_F(TimerWindowTest, ToolButtonsRunTheControllersActionsInOrder) {
    start();
    toggle();
    struct Case {
        QToolButton* button;
        QAction* action;
        // Expected x of the button within its parent, which pins both the order and the gaps: 1,
        // 22 and 43 are 21 apart, while 64 to 80 is 16.
        int left;
    };
    const Ui::TfrmTimer& ui = *frmTimer->ui;
    const Case cases[] = {
        {ui.ToolButton1, form->actTimerStart, 1},
        {ui.ToolButton3, form->actTimerStop, 22},
        {ui.ToolButton5, form->actTimerReset, 43},
        {ui.ToolButton9, form->actEditSetTimer, 64},
        {ui.ToolButton7, form->actApplicationSettings, 80},
        {ui.ToolButton10, form->actHelpAbout, 104},
    };
    // The Set Timer button opens a modal dialog; cancel it once it is up.
    const testing_support::ModalCanceller cancelDialogs;
    for (const Case& c : cases) {
        int triggered = 0;
        // The lambda holds a reference to this pass's local counter, so it is disconnected before
        // that variable goes out of scope.
        const auto counter =
            QObject::connect(c.action, &QAction::triggered, [&triggered] { ++triggered; });
        c.button->click();
        QObject::disconnect(counter);
        EXPECT_EQ(triggered, 1) << c.button->objectName().toStdString();
        EXPECT_EQ(c.button->x(), c.left) << c.button->objectName().toStdString();
        EXPECT_EQ(c.button->iconSize(), QSize(16, 16));
        EXPECT_FALSE(c.button->icon().isNull());
    }
    // Start through the window's button really started the countdown.
    EXPECT_EQ(desk.entries("tray").value(0), "tray start");
}

TEST_F(TimerWindowTest, DigitsFitTheWindowForEveryHourCount) {
    start();
    toggle();
    QLabel* label = frmTimer->ui->lblTimer;
    EXPECT_EQ(label->toolTip(), "Click and hold to drag form");
    // The texts grow and then return to the first one, so the font has to fit again after it has
    // been shrunk for a longer text.
    for (const QString text : {"00:00:00", "25:01:01", "100:00:00", "595:59:59", "00:00:00"}) {
        frmTimer->setTimerText(text);
        EXPECT_EQ(frmTimer->timerText(), text);
        const QFont font = label->font();
        EXPECT_LE(font.pixelSize(), 37);
        EXPECT_GT(font.pixelSize(), 10) << text.toStdString();
        // Measured with the font the label really has, against the width left inside its margins.
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), label->contentsRect().width())
            << text.toStdString() << " at " << font.pixelSize() << " px";
    }
    // A short text gets the full height back.
    frmTimer->setTimerText("0");
    EXPECT_EQ(label->font().pixelSize(), 37);
}

TEST_F(TimerWindowTest, StartUpRestoresTheWindowWhenItWasOpen) {
    struct Case {
        QByteArray file;
        bool exists;
        // Compared only when a window is expected, so the cases without one leave it empty.
        QPoint corner;
    };
    const Case cases[] = {
        {"[Timer]\r\nWindow=1\r\nTop=100\r\nLeft=200\r\n", true, {200, 100}},
        {"[Timer]\r\nWindow=1\r\n", true, {960, 540}},
        {"[Timer]\r\nWindow=0\r\nTop=100\r\nLeft=200\r\n", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // The file has to be in place before start(), which decides from Window whether to open
        // the timer window. Window=1 without a position still opens it, at (960, 540).
        writeSettings(c.file);
        start();
        EXPECT_EQ(frmTimer != nullptr, c.exists) << c.file.toStdString();
        EXPECT_EQ(checked(), c.exists);
        if (frmTimer) {
            EXPECT_TRUE(frmTimer->isVisible());
            EXPECT_EQ(corner(), c.corner);
            // The controller's display step has written the period into it.
            EXPECT_EQ(frmTimer->timerText(), "00:00:30");
        }
    }
}

TEST_F(TimerWindowTest, ExitWritesThePositionOfAWindowEvenWhenHidden) {
    writeSettings("[Timer]\r\nWindow=1\r\n");
    start();
    frmTimer->move(640, 320);
    // This only hides the window. The object stays alive with its position, which the exit step
    // then saves.
    frmTimer->close();
    TCloseAction action = caNone;
    // Called directly, so the exit step runs without a close event for the main form.
    form->FormClose(form.get(), action);
    EXPECT_EQ(frmTimer, nullptr);
    EXPECT_EQ(readInt(settingsFile(), "Timer", "Left", -1), 640);
    EXPECT_EQ(readInt(settingsFile(), "Timer", "Top", -1), 320);
    // The exit step writes Left before Top, the reverse of the order used when the action hides
    // the window.
    EXPECT_TRUE(linesInOrder(settingsFile(), "Left", "Top"));
    TBigIniFile ini(settingsFile());
    // The file began with Window=1 and the default here is true, so false proves that the exit
    // step wrote the key for a hidden window.
    EXPECT_FALSE(ini.ReadBool("Timer", "Window", true));
}
