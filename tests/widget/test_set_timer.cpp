// The Set Timer dialog driven for real: it opens modally from the controller,
// the test fills it from inside its event loop and presses a button.

#include "WidgetFixture.h"

#include "alerts/uMessage.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/uDLGTimer.h"
#include "windows/uTimer.h"

#include "ui_uDLGTimer.h"
#include "ui_uMessage.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// What the three spin boxes hold. The fields reach down to 0 only, so the -1 defaults mean that no
// dialog has been read yet.
struct Fields {
    int h = -1, m = -1, s = -1;
    bool operator==(const Fields&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints "1,2,3"
// instead of raw bytes.
void PrintTo(const Fields& f, std::ostream* os) {
    *os << f.h << "," << f.m << "," << f.s;
}

} // namespace

class SetTimerTest : public FormsTest {
protected:
    // The values from when the dialog opened, before drive touched them. They stay after setTimer
    // returns, for the test to check.
    Fields shown;
    // Turns null by itself when the dialog is destroyed, which lets a test check that the dialog
    // does not outlive its handler.
    QPointer<TfrmDLGTimer> seen;

    // Runs the controller's handler; once the dialog is up, notes what it
    // shows and lets drive act on it. A dialog that is left open is cancelled.
    void setTimer(const std::function<void(TfrmDLGTimer&)>& drive,
                  const std::function<void()>& handler = {}) {
        // Queued before the handler runs, because the handler does not return until the dialog
        // closes: the timer fires inside the dialog's own event loop. drive is captured by copy,
        // so the queued call does not depend on the caller's object.
        QTimer::singleShot(0, [this, drive] {
            auto* dlg = qobject_cast<TfrmDLGTimer*>(QApplication::activeModalWidget());
            if (!dlg) {
                ADD_FAILURE() << "no modal Edit Timer dialog";
                // Some other dialog may have come up instead. Its event loop would keep the
                // handler from returning, so the visible ones are rejected and the test fails
                // rather than hangs.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* other = qobject_cast<QDialog*>(w); other && other->isVisible())
                        other->reject();
                return;
            }
            seen = dlg;
            shown = {dlg->ui->seTimerHour->value(), dlg->ui->seTimerMinute->value(),
                     dlg->ui->seTimerSecond->value()};
            drive(*dlg);
            // Still open when drive pressed no button, or when a failed ASSERT left drive early.
            // Without this the handler would never return.
            if (dlg->isVisible())
                dlg->reject();
        });
        if (handler)
            handler();
        else
            form->actEditSetTimerExecute(form.get());
    }
    static void press(TfrmDLGTimer& dlg, QDialogButtonBox::StandardButton which) {
        dlg.ui->ButtonPanel1->button(which)->click();
    }
    // setValue skips the keyboard path and clamps to the field's range. Tests of typed text use
    // typeInto instead.
    static void enter(TfrmDLGTimer& dlg, int h, int m, int s) {
        dlg.ui->seTimerHour->setValue(h);
        dlg.ui->seTimerMinute->setValue(m);
        dlg.ui->seTimerSecond->setValue(s);
    }
    // Selects the old text first, so that the typed text replaces it rather than being added to
    // it.
    static void typeInto(QSpinBox* field, const QString& text) {
        field->selectAll();
        typeText(field, text);
    }
};

TEST_F(SetTimerTest, FieldsSplitTheRemainingTimeNotThePeriod) {
    struct Case {
        int32_t remaining;
        Fields expected;
    };
    // Hours, minutes and whole seconds, with the rest dropped: 3723000 ms is 1 h, 2 min, 3 s, and
    // 999 ms shows as zero. Each field is clamped on its own: INT32_MAX ms is 596:31:23, of which
    // only the hour is cut to 595.
    const Case cases[] = {
        {12000, {0, 0, 12}},
        {3723000, {1, 2, 3}},
        {999, {0, 0, 0}},
        {360000000, {100, 0, 0}},
        // Hand-edited periods beyond what the dialog takes come in at its bounds.
        {-5000, {0, 0, 0}},
        {INT32_MAX, {595, 31, 23}},
    };
    start();
    for (const Case& c : cases) {
        // A period of 0:00:30 matches none of the expected rows, so a dialog that split the period
        // instead of the remaining time would fail each case.
        form->FTimerInterval = 30000;
        form->FTimerRemaining = c.remaining;
        setTimer([](TfrmDLGTimer&) {});
        EXPECT_EQ(shown, c.expected) << "remaining " << c.remaining;
        EXPECT_EQ(form->FTimerInterval, 30000) << "closing without OK changed the period";
        EXPECT_EQ(form->FTimerRemaining, c.remaining);
    }
}

TEST_F(SetTimerTest, OkWithoutChangesMakesTheRemainingTimeThePeriodAndStarts) {
    start();
    form->FTimerInterval = 30000;
    form->FTimerRemaining = 12000;
    ASSERT_FALSE(form->tmrMain->isActive());
    setTimer([](TfrmDLGTimer& dlg) { press(dlg, QDialogButtonBox::Ok); });
    EXPECT_EQ(shown, (Fields{0, 0, 12}));
    EXPECT_EQ(form->FTimerInterval, 12000);
    EXPECT_EQ(form->FTimerRemaining, 12000);
    EXPECT_TRUE(form->tmrMain->isActive());
    EXPECT_EQ(desk.trayIcon.picture(), platform::TrayPicture::Start);
    // The handler has returned by now, so the dialog must already be destroyed, not merely hidden.
    EXPECT_TRUE(seen.isNull()) << "the dialog outlived its use";
}

TEST_F(SetTimerTest, OkTakesTheEnteredTime) {
    struct Case {
        Fields entered;
        int32_t period;
    };
    // The last row is the largest entry: 595 h 59 min 59 s is 2145599000 ms, just under INT32_MAX
    // (2147483647). One hour more would overflow. Zero is accepted as well and still starts the
    // countdown.
    const Case cases[] = {
        {{0, 0, 0}, 0},
        {{1, 2, 3}, 3723000},
        {{100, 0, 0}, 360000000},
        {{595, 59, 59}, 2145599000},
    };
    start();
    for (const Case& c : cases) {
        form->FTimerRemaining = 30000;
        setTimer([&](TfrmDLGTimer& dlg) {
            enter(dlg, c.entered.h, c.entered.m, c.entered.s);
            press(dlg, QDialogButtonBox::Ok);
        });
        EXPECT_EQ(form->FTimerInterval, c.period);
        EXPECT_EQ(form->FTimerRemaining, c.period);
        EXPECT_TRUE(form->tmrMain->isActive());
    }
}

TEST_F(SetTimerTest, HundredHoursShowInTheTimerWindow) {
    start();
    // The window is opened before the dialog, so its text has to follow the new time. Hours
    // neither wrap at 24 nor stop at two digits.
    form->actApplicationTimerWindowToggleExecute(form.get());
    ASSERT_NE(frmTimer, nullptr);
    setTimer([](TfrmDLGTimer& dlg) {
        enter(dlg, 100, 0, 0);
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(form->FTimerInterval, 360000000);
    EXPECT_EQ(frmTimer->timerText(), "100:00:00");
}

TEST_F(SetTimerTest, CancelAndTheCloseBoxChangeNothing) {
    const std::function<void(TfrmDLGTimer&)> ways[] = {
        [](TfrmDLGTimer& dlg) {
            enter(dlg, 2, 0, 0);
            press(dlg, QDialogButtonBox::Cancel);
        },
        [](TfrmDLGTimer& dlg) {
            enter(dlg, 2, 0, 0);
            dlg.close();
        },
    };
    for (const auto& way : ways) {
        // A fresh start for each way of closing, so that the second does not inherit anything from
        // the first.
        start();
        form->FTimerRemaining = 12000;
        // Drops what the start itself logged. Any tray entry found below then comes from the
        // dialog.
        desk.log.clear();
        setTimer(way);
        EXPECT_EQ(form->FTimerInterval, 30000);
        EXPECT_EQ(form->FTimerRemaining, 12000);
        EXPECT_FALSE(form->tmrMain->isActive());
        EXPECT_EQ(desk.trayIcon.picture(), platform::TrayPicture::Application);
        EXPECT_TRUE(desk.entries("tray").isEmpty()) << desk.log.join("\n").toStdString();
    }
}

TEST_F(SetTimerTest, CancelLeavesARunningCountdownRunning) {
    start();
    form->actTimerStartExecute(form.get());
    // Remaining time and period differ here, so a Cancel that restarted the countdown from its
    // period would show.
    form->FTimerRemaining = 7000;
    setTimer([](TfrmDLGTimer& dlg) { press(dlg, QDialogButtonBox::Cancel); });
    EXPECT_TRUE(form->tmrMain->isActive());
    EXPECT_EQ(form->FTimerRemaining, 7000);
    EXPECT_EQ(form->FTimerInterval, 30000);
}

// Typed text outside a field's bounds is taken, then read as the nearest
// bound; the hour field is bounded so that every period fits 32 bits, and a
// negative period cannot be entered.
TEST_F(SetTimerTest, TypedValuesAreBroughtToTheNearestBound) {
    struct Case {
        const char* field;
        QString typed;
        int read;
    };
    const Case cases[] = {
        {"seTimerMinute", "75", 59},
        {"seTimerSecond", "60", 59},
        {"seTimerSecond", "7", 7},
        {"seTimerHour", "596", 595},
        {"seTimerHour", "100000", 595},
        {"seTimerHour", "-3", 0},
        {"seTimerMinute", "-1", 0},
        {"seTimerHour", "12", 12},
        {"seTimerHour", "99999999999999999999999", 595},
    };
    start();
    for (const Case& c : cases) {
        // An ASSERT inside the lambda leaves only the lambda. If the field is not found, read
        // stays -1 and the check below fails too.
        int read = -1;
        setTimer([&](TfrmDLGTimer& dlg) {
            auto* field = dlg.findChild<QSpinBox*>(c.field);
            ASSERT_NE(field, nullptr);
            typeInto(field, c.typed);
            read = field->value();
        });
        EXPECT_EQ(read, c.read) << c.field << " typed " << c.typed.toStdString();
    }
}

TEST_F(SetTimerTest, SeventyFiveTypedIntoTheMinutesThenOk) {
    start();
    setTimer([](TfrmDLGTimer& dlg) {
        // Clears the seconds the dialog opened with, so the period comes from the minutes alone:
        // 75 becomes 59, not 1 h 15 min.
        enter(dlg, 0, 0, 0);
        typeInto(dlg.ui->seTimerMinute, "75");
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(form->FTimerInterval, 59 * 60000);
}

TEST_F(SetTimerTest, StepsStopAtTheBounds) {
    start();
    Fields after;
    // Steps neither wrap nor carry: a minute past 59 leaves the hour alone, and a second below 0
    // does not borrow from the minutes.
    setTimer([&](TfrmDLGTimer& dlg) {
        enter(dlg, 595, 59, 0);
        dlg.ui->seTimerHour->stepBy(1);
        dlg.ui->seTimerMinute->stepBy(1);
        dlg.ui->seTimerSecond->stepBy(-1);
        after = {dlg.ui->seTimerHour->value(), dlg.ui->seTimerMinute->value(),
                 dlg.ui->seTimerSecond->value()};
    });
    EXPECT_EQ(after, (Fields{595, 59, 0}));
}

TEST_F(SetTimerTest, TheDialogItself) {
    start();
    setTimer([](TfrmDLGTimer& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Edit Timer");
        EXPECT_EQ(dlg.size(), QSize(471, 68));
        EXPECT_TRUE(dlg.isModal());
        EXPECT_EQ(dlg.parentWidget(), frmMain);
        EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinMaxButtonsHint);
        EXPECT_EQ(dlg.ui->StaticText10->text(), "H/M/S : ");
        EXPECT_TRUE(dlg.ui->ButtonPanel1->button(QDialogButtonBox::Ok)->isDefault());
        // Tab order: hours, minutes, seconds, then the buttons.
        QWidget* ok = dlg.ui->ButtonPanel1->button(QDialogButtonBox::Ok);
        QWidget* cancel = dlg.ui->ButtonPanel1->button(QDialogButtonBox::Cancel);
        const QList<QWidget*> fields{dlg.ui->seTimerHour, dlg.ui->seTimerMinute,
                                     dlg.ui->seTimerSecond, ok, cancel};
        QList<QWidget*> order;
        QWidget* w = dlg.ui->seTimerHour;
        // The focus chain is a ring that also holds other widgets, so only the listed ones are
        // collected, each once. The guard ends the walk if one of them is not in the chain.
        for (int guard = 0; guard < 100 && order.size() < fields.size(); ++guard) {
            if (fields.contains(w) && !order.contains(w))
                order << w;
            w = w->nextInFocusChain();
        }
        ASSERT_EQ(order.size(), 5);
        // Only the three fields are compared in order. QDialogButtonBox arranges OK and Cancel by
        // platform, so their order is left open.
        EXPECT_EQ(order.mid(0, 3), fields.mid(0, 3));
    });
}

TEST_F(SetTimerTest, TrayClickOpensTheDialog) {
    start();
    form->FTimerRemaining = 3723000;
    // Goes through the signal instead of calling the handler. The checks below need emit to return
    // only after the dialog has closed.
    setTimer([](TfrmDLGTimer& dlg) { press(dlg, QDialogButtonBox::Ok); },
             [this] { emit desk.trayIcon.clicked(); });
    EXPECT_EQ(shown, (Fields{1, 2, 3}));
    EXPECT_EQ(form->FTimerInterval, 3723000);
    EXPECT_TRUE(form->tmrMain->isActive());
}

namespace {

// Counts the times a window is told a modal dialog blocks it.
class BlockedWatch : public QObject {
public:
    // Qt sends the event when the blocked state changes, so the watch has to be in place before
    // the dialog opens.
    explicit BlockedWatch(QWidget* w) : FWidget(w) { w->installEventFilter(this); }
    ~BlockedWatch() override {
        // The widget may be destroyed before its watch, as an alert can be at the end of a test.
        // The QPointer is null then.
        if (FWidget)
            FWidget->removeEventFilter(this);
    }
    // The present state, not a count: true from WindowBlocked until WindowUnblocked.
    bool blocked = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (e->type() == QEvent::WindowUnblocked)
            blocked = false;
        // Only looks on: the event still reaches the widget.
        return false;
    }

private:
    QPointer<QWidget> FWidget;
};

// Hidden dialogs are left out, so one that is closed but not yet deleted does not count.
QList<TfrmDLGTimer*> openSetTimerDialogs() {
    QList<TfrmDLGTimer*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfrmDLGTimer*>(w); d && d->isVisible())
            out << d;
    return out;
}

} // namespace

// A second "Set Timer" (the tray's left click, the menu, a tool button) while
// the dialog is open brings that one to the front; the tray menu's other
// commands work as they always do.
TEST_F(SetTimerTest, OneDialogAtATimeAndTheTrayKeepsWorking) {
    start();
    form->FTimerRemaining = 12000;
    ShowAlert("Earlier", "alert");
    TfrmDLGWarning* earlier = OpenAlerts().value(0);
    ASSERT_NE(earlier, nullptr);
    setTimer([&](TfrmDLGTimer& dlg) {
        EXPECT_EQ(form->openDialog(), &dlg);
        // The user clicks the alert: it takes the keyboard from the dialog.
        QTest::mouseClick(earlier->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        // Without the alert in front first, the check after the tray click would pass even if the
        // click did nothing.
        ASSERT_EQ(QApplication::activeWindow(), earlier);

        emit desk.trayIcon.clicked();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &dlg) << "the tray click brings the dialog forward";
        form->actEditSetTimer->trigger();
        // The same pointer and nothing else: the earlier dialog is reused, and the trigger returns
        // at once rather than waiting in a second event loop.
        EXPECT_EQ(openSetTimerDialogs(), QList<TfrmDLGTimer*>{&dlg});
        EXPECT_EQ(QApplication::activeModalWidget(), &dlg);

        form->actTimerStart->trigger();
        EXPECT_TRUE(form->countdownRunning());
        form->actTimerStop->trigger();
        EXPECT_FALSE(form->countdownRunning());
        // The countdown was stopped just above, so the running state checked at the end comes from
        // OK.
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(form->FTimerInterval, 12000);
    EXPECT_TRUE(form->countdownRunning());
    EXPECT_EQ(form->openDialog(), nullptr);
    DestroyOpenAlerts();
}

// While the dialog is open, the floating windows and the alerts, those
// already open and those that come meanwhile, still take input (a floating
// window can be dragged out of the dialog's way): nothing waits for the
// dialog, and the sound and the countdown go on.
TEST_F(SetTimerTest, AlertsComeDuringTheDialogAndOtherWindowsStayUsable) {
    // The test neither starts the countdown nor shows the timer window itself: both have to come
    // from these settings at the start.
    writeSettings("[Timer]\r\nTimer=2000\r\nEnabled=1\r\nWindow=1\r\nTitle=Tea\r\nMessage=Steep\r\n"
                  "Sound=/s/ding.wav\r\n");
    desk.files = {"/s/ding.wav"};
    start();
    ASSERT_NE(frmTimer, nullptr);
    ShowAlert("Earlier", "alert");
    TfrmDLGWarning* earlier = OpenAlerts().value(0);
    ASSERT_NE(earlier, nullptr);
    BlockedWatch timerWindow(frmTimer);
    BlockedWatch alertWindow(earlier);
    desk.log.clear();
    setTimer([&](TfrmDLGTimer&) {
        // Runs the whole 2000 ms period while the dialog's event loop is active, so the countdown
        // ends with the dialog still open.
        time->advance(2000);
        EXPECT_EQ(desk.entries("sound").size(), 1);
        EXPECT_EQ(desk.log.count("alert \"Tea\" \"Steep\""), 1);
        EXPECT_TRUE(desk.entries("waiting").isEmpty());
        EXPECT_FALSE(timerWindow.blocked);
        EXPECT_FALSE(alertWindow.blocked);
        // A new alert window, opened now, takes the mouse too.
        ShowAlert("During", "the dialog");
        // The "Tea" alert appears only in the desk's log. The two windows are "Earlier" and
        // "During", in the order they were opened, so value(1) is the new one.
        ASSERT_EQ(OpenAlerts().size(), 2);
        QTest::mouseClick(OpenAlerts().value(1)->ui->ButtonPanel1->button(QDialogButtonBox::Close),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(OpenAlerts().size(), 1) << "the new alert could not be closed";
    });
    // Still one after the dialog has closed: no alert was held back until then. "Earlier" and
    // "During", shown directly, are not in this count.
    EXPECT_EQ(desk.entries("alert").size(), 1);
    EXPECT_FALSE(timerWindow.blocked);
    DestroyOpenAlerts();
}
