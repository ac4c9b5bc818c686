// The clock window: its texts from the clock and the locale, the tick, the
// Toggle Clock action and what it saves, close requests, the release that
// writes the position file, start-up and exit, buttons and layout.

#include "WidgetFixture.h"

#include "support/ModalCanceller.h"

#include "settings/uSettingsFile.h"
#include "windows/uClock.h"
#include "windows/uClockText.h"

#include "ui_uClock.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>

// Checks the clock from its text functions up to its window. The first tests feed fixed times and
// locales to the functions that make the date line and the time. The window tests then start a
// controller, toggle the clock and read the result from the window, the menu action's check mark
// and two files: the settings file, and the position file written by a close request or a mouse
// release on the time. Simulated time drives the tick, and the global window pointer and drag flag
// are checked or reset when a test ends.
TEST(ClockText, WeekdayDateAndTimeFromTheLocale) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale c = QLocale::c();
    struct Case {
        QLocale locale;
        QDateTime when;
        const char* stamp;
        const char* time;
    };
    const Case cases[] = {
        // A Sunday takes the first day name, a Saturday the seventh.
        {us, QDateTime(QDate(2026, 12, 20), QTime(9, 5, 7)), "Sunday, 12/20/26", "9:05:07 AM"},
        {us, QDateTime(QDate(2026, 12, 19), QTime(23, 59, 59)), "Saturday, 12/19/26",
         "11:59:59 PM"},
        {de, QDateTime(QDate(2026, 12, 20), QTime(9, 5, 7)), "Sonntag, 20.12.26", "09:05:07"},
        {de, QDateTime(QDate(2026, 12, 19), QTime(0, 0, 0)), "Samstag, 19.12.26", "00:00:00"},
        {c, QDateTime(QDate(2026, 12, 16), QTime(13, 4, 5)), "Wednesday, 16 Dec 2026", "13:04:05"},
        // The zone a time carries never shows.
        {us, QDateTime(QDate(2026, 7, 1), QTime(12, 0, 0), QTimeZone("Europe/Berlin")),
         "Wednesday, 7/1/26", "12:00:00 PM"},
    };
    // Both functions get the same moment, so a noon given in Berlin time must still read 12:00:00
    // PM, neither converted nor labelled with its zone.
    for (const Case& x : cases) {
        EXPECT_EQ(ClockStampText(x.when, x.locale), x.stamp) << x.stamp;
        EXPECT_EQ(ClockTimeText(x.when, x.locale), x.time) << x.stamp;
    }
}

TEST(ClockText, OnlyTheZoneFieldsLeaveTheTimeFormat) {
    // Whatever the locale's long format, its zone fields go and the rest
    // stays, brackets that only held the zone included (Spanish "(t)").
    for (const char* name : {"en_US", "de_DE", "ja_JP", "C", "fr_FR", "es_ES", "it_IT", "pt_BR",
                             "nl_NL", "pl_PL", "ru_RU", "zh_CN", "ar_EG"}) {
        const QLocale l(QString::fromLatin1(name));
        const QString format = TimeFormatWithoutZone(l);
        SCOPED_TRACE(std::string(name) + ": " + l.timeFormat(QLocale::LongFormat).toStdString() +
                     " -> " + format.toStdString());
        // Looks for a t that starts the format or follows anything but an apostrophe. In "h:mm:ss
        // AP t" the last letter would match; a quoted literal beginning with t does not.
        EXPECT_FALSE(format.contains(QRegularExpression("(^|[^'])t"))) << format.toStdString();
        // Guards against cutting too much: the seconds have to survive the removal of the zone.
        EXPECT_TRUE(format.contains("ss")) << format.toStdString();
        // Taking out a zone at either end must take the space beside it too.
        EXPECT_EQ(format.trimmed(), format);
        const QString shown = l.toString(QTime(18, 43, 2), format);
        EXPECT_FALSE(shown.contains("()") || shown.contains("[]")) << shown.toStdString();
    }
}

class ClockWindowTest : public FormsTest {
protected:
    // The drag flag is a global that outlives the window, so it is cleared here even when a test
    // stopped halfway through a drag. The pointer is checked last, because the base class first
    // ends the controller and then delivers the deferred deletes.
    void TearDown() override {
        uClock::bDragging = false;
        FormsTest::TearDown();
        EXPECT_EQ(frmClock, nullptr) << "the clock window outlived its controller";
    }
    void toggle() { form->actApplicationToggleClock->trigger(); }
    bool checked() const { return form->actApplicationToggleClock->isChecked(); }
    // In x, y order, so a file with Top=100 and Left=200 gives (200, 100).
    QPoint corner() const { return {frmClock->windowLeft(), frmClock->windowTop()}; }
    // Sends a press and then a release straight to the time label, as a click without movement.
    // The label's handlers have run by the time this returns.
    void release(Qt::MouseButton button) {
        QWidget* label = frmClock->ui->lblClock;
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(5, 5), QPointF(label->mapToGlobal(QPoint(5, 5))), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &e);
        }
    }
};

// The window shows the date and the time from the moment it shows, and a
// tick as each second begins keeps them; hidden, it needs no tick, and
// shown again it is up to date at once.
TEST_F(ClockWindowTest, TheTickWritesDateAndTimeWhileShown) {
    // Starts 400 ms into a second, so the next one begins after 600 ms. Stepping 599 ms reaches
    // 7.999 and the text must hold; 5 ms more reaches 8.004 and it must have changed. A timer that
    // merely ran once a second from the moment of showing would be late.
    desk.clock.set(QDateTime(QDate(2026, 12, 20), QTime(9, 5, 7, 400)));
    start();
    toggle();
    ASSERT_NE(frmClock, nullptr);
    EXPECT_EQ(frmClock->stampText(), "Sunday, 12/20/26");
    EXPECT_EQ(frmClock->timeText(), "9:05:07 AM");
    time->advance(599);
    EXPECT_EQ(frmClock->timeText(), "9:05:07 AM") << "the second has not begun";
    time->advance(5);
    EXPECT_EQ(frmClock->timeText(), "9:05:08 AM") << "a tick as the second began";
    toggle();
    ASSERT_FALSE(frmClock->isVisible());
    // The count is taken after hiding, so the three seconds that follow must add no run to it.
    const int ticks = time->runs(form->tmrClock);
    time->advance(3000);
    EXPECT_EQ(time->runs(form->tmrClock), ticks) << "no tick while hidden";
    toggle();
    // 8.004 plus the three hidden seconds is 11.004, and the text shows it without time being
    // advanced again.
    EXPECT_EQ(frmClock->timeText(), "9:05:11 AM");
    // The date line takes the height of its text; the time gets the rest.
    QLabel* stamp = frmClock->ui->lblStamp;
    QLabel* clock = frmClock->ui->lblClock;
    EXPECT_EQ(stamp->y(), 16);
    EXPECT_EQ(stamp->height(), QFontMetrics(stamp->font()).height());
    EXPECT_EQ(clock->y(), stamp->y() + stamp->height());
    // The time label ends exactly at the window's height of 74, with no gap or overlap below the
    // date line.
    EXPECT_EQ(clock->y() + clock->height(), 74);
    EXPECT_EQ(frmClock->size(), QSize(189, 74));
}

TEST_F(ClockWindowTest, TheLongestTimeOfTheLocaleFitsTheWidth) {
    start();
    toggle();
    const TDigitsLabel* clock = frmClock->ui->lblClock;
    EXPECT_LE(clock->digitsPixelSize(), 37);
    // Goes through all 24 hours because the width changes with one or two hour digits and with the
    // locale's day-half marks.
    for (int hour = 0; hour < 24; ++hour) {
        const QString text =
            ClockTimeText(QDateTime(QDate(2026, 1, 1), QTime(hour, 59, 59)), QLocale());
        // Measured at the size the label already uses, so the digits need not shrink when the hour
        // grows wider.
        EXPECT_LE(clock->textSize(text, clock->digitsPixelSize()).width(), clock->room().width())
            << text.toStdString();
    }
}

TEST_F(ClockWindowTest, ToggleSavesAtOnce) {
    start();
    toggle();
    EXPECT_TRUE(checked());
    EXPECT_EQ(corner(), QPoint(960, 540));
    // Shown: saved at once, so an abnormal end brings the clock back.
    {
        TBigIniFile ini(settingsFile());
        // The default is the opposite of what is expected, so a missing key fails the test instead
        // of passing for a saved value.
        EXPECT_TRUE(ini.ReadBool("Clock", "Window", false));
    }
    // Moved while shown, so that hiding has a new place to save: x 30 becomes Left and y 40
    // becomes Top.
    frmClock->move(30, 40);
    toggle();
    ASSERT_NE(frmClock, nullptr);
    EXPECT_FALSE(frmClock->isVisible());
    EXPECT_FALSE(checked());
    TBigIniFile ini(settingsFile());
    EXPECT_FALSE(ini.ReadBool("Clock", "Window", true));
    EXPECT_EQ(ini.ReadInteger("Clock", "Top", -1), 40);
    EXPECT_EQ(ini.ReadInteger("Clock", "Left", -1), 30);
    const QByteArray text = settings();
    // Hiding by the action writes Top before Left; the exit writes them the other way round.
    EXPECT_LT(text.indexOf("Top="), text.indexOf("Left="));
}

TEST_F(ClockWindowTest, CloseRequestHidesAndLeavesTheClockMeantToBeShown) {
    start();
    toggle();
    frmClock->move(700, 800);
    // QWidget::close returns false when the close event was ignored.
    EXPECT_FALSE(frmClock->close()) << "the close must be refused: the window only hides";
    EXPECT_FALSE(frmClock->isVisible());
    EXPECT_FALSE(checked());
    // A close request puts the place into the position file. The settings file keeps Window on,
    // unlike after the toggle action, which turns it off.
    EXPECT_EQ(readInt(positionPath(), "Clock", "Top", -1), 800);
    EXPECT_EQ(readInt(positionPath(), "Clock", "Left", -1), 700);
    TBigIniFile ini(settingsFile());
    EXPECT_TRUE(ini.ReadBool("Clock", "Window", false));
    // The next show places it from the settings file, not where it was closed.
    toggle();
    // (700, 800) went to the position file alone, so showing the window again returns it to its
    // earlier corner.
    EXPECT_EQ(corner(), QPoint(960, 540));
    EXPECT_TRUE(checked());
}

TEST_F(ClockWindowTest, EveryReleaseOnTheTimeWritesThePositionFile) {
    start();
    toggle();
    frmClock->move(11, 22);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Removed in each round, so the values read below come from this button's release and not
        // from the one before.
        QFile::remove(QString::fromStdString(positionPath()));
        release(b);
        // Puts away the menu if the release brought it up, before the next button is tried.
        form->popMain->hide();
        EXPECT_EQ(readInt(positionPath(), "Clock", "Top", -1), 22) << b;
        EXPECT_EQ(readInt(positionPath(), "Clock", "Left", -1), 11) << b;
    }
    // The release writes the clock's place alone and adds no entry for the timer window.
    EXPECT_FALSE(hasKey(positionPath(), "Timer", "Top"));
}

TEST_F(ClockWindowTest, AReleaseThatCannotSaveStillEndsTheDrag) {
    start();
    toggle();
    // A folder standing under the position file's name makes writing that file fail.
    ASSERT_TRUE(QDir().mkpath(settingsFolder() + "/Kestrine.cfg"));
    QWidget* label = frmClock->ui->lblClock;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                      QPointF(label->mapToGlobal(QPoint(5, 5))), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    // Without a drag under way, the check after the release would prove nothing.
    ASSERT_TRUE(uClock::bDragging);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5),
                   QPointF(label->mapToGlobal(QPoint(5, 5))), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(label, &up);
    EXPECT_FALSE(uClock::bDragging) << "the window would follow a pointer with no button held";
    // The failed save is reported to the user once.
    EXPECT_EQ(desk.entries("error").size(), 1);
}

TEST_F(ClockWindowTest, StartUpRestoresAndExitWritesThePlaceAndTheCheckMark) {
    writeSettings("[Clock]\r\nWindow=1\r\nTop=100\r\nLeft=200\r\n");
    start();
    ASSERT_NE(frmClock, nullptr);
    EXPECT_TRUE(checked());
    EXPECT_TRUE(frmClock->isVisible());
    EXPECT_EQ(corner(), QPoint(200, 100));
    frmClock->move(640, 320);
    // Hides the window and clears the check mark, but the window object remains for the exit to
    // read its place from.
    frmClock->close();
    // Puts back Window=1 and drops the place, so the values found after the exit must have been
    // written by it.
    writeSettings("[Clock]\r\nWindow=1\r\n");
    TCloseAction action = caNone;
    // Called directly to run the exit steps, which also destroy the clock window.
    form->FormClose(form.get(), action);
    EXPECT_EQ(frmClock, nullptr);
    const QByteArray text = settings();
    EXPECT_LT(text.indexOf("Left=640"), text.indexOf("Top=320"));
    TBigIniFile ini(settingsFile());
    EXPECT_FALSE(ini.ReadBool("Clock", "Window", true)) << "written from the cleared check mark";

    // A saved place alone does not bring the clock back: with Window=0 no window is even created.
    writeSettings("[Clock]\r\nWindow=0\r\nTop=100\r\nLeft=200\r\n");
    start();
    EXPECT_EQ(frmClock, nullptr);
    EXPECT_FALSE(checked());
}

TEST_F(ClockWindowTest, ButtonsAndMenus) {
    start();
    toggle();
    const Ui::TfrmClock& ui = *frmClock->ui;
    const struct {
        QToolButton* button;
        QAction* action;
        int left;
    } cases[] = {{ui.ToolButton7, form->actApplicationSettings, 1},
                 {ui.ToolButton10, form->actHelpAbout, 25}};
    // Both buttons open modal dialogs; cancel each once it is up.
    const testing_support::ModalCanceller cancelDialogs;
    for (const auto& c : cases) {
        int triggered = 0;
        const auto counter =
            QObject::connect(c.action, &QAction::triggered, [&triggered] { ++triggered; });
        // Returns once the modal dialog has been cancelled, so the count is final when it is read.
        c.button->click();
        // The counter refers to a variable of this round, so the connection must end before that
        // variable does.
        QObject::disconnect(counter);
        EXPECT_EQ(triggered, 1) << c.button->objectName().toStdString();
        EXPECT_EQ(c.button->x(), c.left);
        EXPECT_FALSE(c.button->icon().isNull());
    }
    // The menu opens on the tool bar and the time, not on the date line.
    for (QWidget* w : {static_cast<QWidget*>(ui.lblClock), static_cast<QWidget*>(ui.ToolBar1),
                       static_cast<QWidget*>(ui.lblStamp)}) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(w, &e);
        // True is expected for the time and the tool bar, false for the date line.
        EXPECT_EQ(form->popMain->isVisible(), w != ui.lblStamp) << w->objectName().toStdString();
        // The date line comes last, and a menu left open by an earlier widget would look as if it
        // had opened there.
        form->popMain->hide();
    }
}
