// The about box: where it opens from, that each opening is a fresh box, and
// its link.

#include "WidgetFixture.h"

#include "about/uAbout.h"
#include "windows/uClock.h"
#include "windows/uTimer.h"

#include "ui_uAbout.h"
#include "ui_uClock.h"
#include "ui_uTimer.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <functional>

// Opens the about box through its real entry points and works it while it is modal. A helper
// queues a callback, then calls the code that opens the box; the box's own event loop runs the
// callback, which inspects the box and presses OK so that the opening call can return. The tests
// hand that helper a way in and, where they need one, a function that drives the open box. They
// cover the five ways in, the state of a second box after a first was disturbed, the fixed look,
// and the link by mouse and keyboard.
class AboutBoxTest : public FormsTest {
protected:
    // Runs way; once the about box is up, lets drive work it, then presses
    // OK. Returns whether the box opened; it must be gone afterwards.
    bool aboutBox(const std::function<void()>& way,
                  const std::function<void(TfrmAbout&)>& drive = {}) {
        // Turns null by itself when the box is deleted, so the check after the call needs no
        // access to freed memory.
        QPointer<TfrmAbout> box;
        bool opened = false;
        // Has to be queued before way runs: a modal box blocks inside way, and its nested event
        // loop is what fires this timer.
        QTimer::singleShot(0, [&] {
            box = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
            if (!box) {
                // Some other dialog came up instead. Rejecting it ends its loop, so the test fails
                // on a false result rather than hanging.
                if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    other->reject();
                return;
            }
            // Kept apart from the pointer, which is null both for a box that has been freed and
            // for one that never opened.
            opened = true;
            if (drive)
                drive(*box);
            box->ui->BitBtn1->click();
        });
        way();
        EXPECT_TRUE(box.isNull()) << "the about box outlived its use";
        return opened;
    }
    void openFromMenu() { form->actHelpAbout->trigger(); }
};

TEST_F(AboutBoxTest, OpensFromTheMenuTheShortcutAndBothFloatingWindows) {
    start();
    // Both floating windows have to exist before the table runs, since four of its five ways go
    // through these two pointers.
    form->actApplicationTimerWindowToggleExecute(form.get());
    form->actApplicationToggleClockExecute(form.get());
    ASSERT_NE(frmTimer, nullptr);
    ASSERT_NE(frmClock, nullptr);
    const struct {
        const char* name;
        std::function<void()> way;
    } ways[] = {
        {"menu",
         [this] {
             openFromMenu();
         }},
        {"Ctrl+F1 on the timer window",
         [] {
             // Qt matches a window's shortcut against the active window, so the timer window is
             // made active before the key is sent.
             QApplication::setActiveWindow(frmTimer);
             QTest::keyClick(frmTimer, Qt::Key_F1, Qt::ControlModifier);
         }},
        {"Ctrl+F1 on the clock window",
         [] {
             QApplication::setActiveWindow(frmClock);
             QTest::keyClick(frmClock, Qt::Key_F1, Qt::ControlModifier);
         }},
        {"timer window's button",
         [] {
             frmTimer->ui->ToolButton10->click();
         }},
        {"clock window's button",
         [] {
             frmClock->ui->ToolButton10->click();
         }},
    };
    for (const auto& w : ways)
        EXPECT_TRUE(aboutBox(w.way)) << w.name;
}

TEST_F(AboutBoxTest, EachOpeningIsAFreshBox) {
    start();
    QPointer<TfrmAbout> first;
    ASSERT_TRUE(aboutBox([this] { openFromMenu(); },
                         [&](TfrmAbout& box) {
                             first = &box;
                             // Leaves marks that a reused box would still carry: the text scrolled
                             // to its end and the focus away from OK.
                             box.ui->Memo1->verticalScrollBar()->setValue(
                                 box.ui->Memo1->verticalScrollBar()->maximum());
                             box.ui->Memo1->setFocus();
                         }));
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(aboutBox([this] { openFromMenu(); },
                         [](TfrmAbout& box) {
                             // A box kept from the first opening would show the scrolled position
                             // here and the memo holding the focus.
                             EXPECT_EQ(box.ui->Memo1->verticalScrollBar()->value(), 0);
                             EXPECT_EQ(box.focusWidget(), box.ui->BitBtn1);
                         }));
}

TEST_F(AboutBoxTest, TheBoxItself) {
    start();
    aboutBox([this] { openFromMenu(); },
             [](TfrmAbout& box) {
                 const Ui::TfrmAbout& ui = *box.ui;
                 EXPECT_EQ(box.windowTitle(), "About Kestrine");
                 EXPECT_EQ(box.size(), QSize(453, 387));
                 EXPECT_EQ(box.parentWidget(), frmMain);
                 EXPECT_FALSE(box.windowFlags() & Qt::WindowMinMaxButtonsHint);
                 EXPECT_FALSE(box.windowIcon().isNull());
                 EXPECT_EQ(ui.StaticText1->text(), "About Kestrine");
                 EXPECT_EQ(ui.Label2->text(), TfrmAbout::homepage());
                 EXPECT_TRUE(ui.Memo1->isReadOnly());
                 EXPECT_TRUE(ui.BitBtn1->isDefault());
                 // Nothing on the box reads markup, and nothing is cut off.
                 for (QLabel* label : box.findChildren<QLabel*>()) {
                     EXPECT_EQ(label->textFormat(), Qt::PlainText)
                         << label->objectName().toStdString();
                     // The label's inner width must hold its whole text laid out on one line.
                     EXPECT_GE(label->contentsRect().width(),
                               label->fontMetrics().horizontalAdvance(label->text()))
                         << label->objectName().toStdString();
                 }
                 // Five paragraphs, one empty line between each.
                 EXPECT_EQ(ui.Memo1->toPlainText().split("\n\n").size(), 5);
             });
}

TEST_F(AboutBoxTest, TheLinkOpensTheWebSiteAndTheBoxStaysOpen) {
    start();
    aboutBox([this] { openFromMenu(); },
             [this](TfrmAbout& box) {
                 QLabel* link = box.ui->Label2;
                 const QPointF at(link->rect().center());
                 for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                     // The buttons argument is the state after the event: left held for the press,
                     // nothing held for the release.
                     QMouseEvent e(type, at, link->mapToGlobal(at), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier);
                     QCoreApplication::sendEvent(link, &e);
                 }
                 // Comparing the whole list also proves that press and release together launch the
                 // page once, not twice.
                 EXPECT_EQ(desk.entries("launch"), QStringList{"launch " + TfrmAbout::homepage()});
                 EXPECT_TRUE(box.isVisible());
                 // From the keyboard: Space on the focused link.
                 link->setFocus();
                 QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
                 QCoreApplication::sendEvent(link, &space);
                 // The count runs on from the click: one launch by mouse plus one by Space makes
                 // two.
                 EXPECT_EQ(desk.entries("launch").size(), 2);
                 EXPECT_TRUE(box.isVisible());
             });
}
