// Kestrine's dialogs open clear of its floating windows, which stay above
// every other window and would otherwise cover them.

#include "WidgetFixture.h"

#include "settings/TFileNameEdit.h"
#include "windows/DialogPlacement.h"
#include "windows/uClock.h"
#include "windows/uTimer.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

std::string str(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

} // namespace

TEST(PlaceClearOf, TheNearestPlaceThatCoversNone) {
    const QRect area(0, 0, 1000, 1000);
    struct Case {
        const char* name;
        QRect dialog;
        QList<QRect> avoid;
        QRect area;
        QPoint place;
        bool clear;
    };
    const Case cases[] = {
        {"already clear", {100, 100, 200, 100}, {{400, 400, 100, 100}}, area, {100, 100}, true},
        {"nothing to keep clear of", {350, 350, 200, 100}, {}, area, {350, 350}, true},
        // Above the window is nearest (60 up), beside and below are 160 away.
        {"over a window", {350, 350, 200, 100}, {{400, 400, 100, 100}}, area, {350, 290}, true},
        // Within the gap of 10 counts as covering.
        {"within the gap", {350, 295, 200, 100}, {{400, 400, 100, 100}}, area, {350, 290}, true},
        // No room above inside the area: below is nearer than beside.
        {"at the top edge", {350, 60, 200, 100}, {{400, 50, 100, 100}}, area, {350, 160}, true},
        // Two windows one under the other: below them both is nearest.
        {"over two windows",
         {300, 350, 300, 300},
         {{400, 300, 150, 80}, {400, 390, 190, 80}},
         area,
         {300, 480},
         true},
        {"no room anywhere",
         {50, 50, 200, 100},
         {{0, 0, 300, 300}},
         {0, 0, 300, 300},
         {50, 50},
         false},
    };
    for (const Case& c : cases) {
        const TDialogPlace p = PlaceClearOf(c.dialog, c.avoid, c.area, 10);
        EXPECT_EQ(p.clear, c.clear) << c.name;
        EXPECT_EQ(p.topLeft, c.place) << c.name << ": " << p.topLeft.x() << "," << p.topLeft.y();
        if (p.clear) {
            const QRect placed(p.topLeft, c.dialog.size());
            EXPECT_TRUE(c.area.contains(placed)) << c.name;
            for (const QRect& r : c.avoid)
                EXPECT_FALSE(r.adjusted(-10, -10, 10, 10).intersects(placed)) << c.name;
        }
    }
}

class DialogPlacementTest : public FormsTest {
protected:
    // The frame of the modal dialog that opens runs, and whether it is
    // clear of both floating windows.
    QRect dialogOf(const std::function<void()>& open,
                   const std::function<void(QDialog&)>& inside = {}) {
        QRect frame;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            frame = dlg->frameGeometry();
            if (inside)
                inside(*dlg);
            dlg->reject();
        });
        open();
        return frame;
    }
    void expectClear(const QRect& dialog, const char* name) {
        ASSERT_FALSE(dialog.isEmpty()) << name << " did not open";
        for (const QWidget* w : {static_cast<QWidget*>(frmTimer), static_cast<QWidget*>(frmClock)})
            EXPECT_FALSE(w->frameGeometry().intersects(dialog))
                << name << " at " << str(dialog) << " covers " << str(w->frameGeometry());
        EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(dialog))
            << name << " at " << str(dialog);
    }
};

// Each dialog first opens with the floating windows hidden; then they stand
// at its right edge, where the dialog would lie under them, and it opens
// again: now clear of them.
TEST_F(DialogPlacementTest, KestrinesDialogsOpenClearOfTheFloatingWindows) {
    writeSettings("[Timer]\r\nWindow=1\r\n[Clock]\r\nWindow=1\r\n");
    start();
    ASSERT_TRUE(frmTimer && frmClock);
    const auto openFileDialog = [&] {
        QRect picker;
        dialogOf([&] { form->actApplicationSettings->trigger(); },
                 [&](QDialog& dlg) {
                     auto* fe = dlg.findChild<TFileNameEdit*>("feSound");
                     ASSERT_NE(fe, nullptr);
                     picker = dialogOf([&] { fe->browseButton()->click(); });
                 });
        return picker;
    };
    const struct {
        const char* name;
        std::function<QRect()> open;
    } cases[] = {
        {"Set Timer",
         [&] {
             return dialogOf([&] { form->actEditSetTimer->trigger(); });
         }},
        {"the about box",
         [&] {
             return dialogOf([&] { form->actHelpAbout->trigger(); });
         }},
        {"the settings",
         [&] {
             return dialogOf([&] { form->actApplicationSettings->trigger(); });
         }},
        {"the file picker", openFileDialog},
    };
    for (const auto& c : cases) {
        frmTimer->hide();
        frmClock->hide();
        const QRect free = c.open();
        ASSERT_FALSE(free.isEmpty()) << c.name << " did not open";
        frmTimer->move(free.right() - 20, free.top() + 10);
        frmClock->move(free.right() - 20, frmTimer->geometry().bottom() + 5);
        frmTimer->show();
        frmClock->show();
        const QRect placed = c.open();
        expectClear(placed, c.name);
        EXPECT_NE(placed, free) << c.name;
    }
}

// With no floating window on screen a dialog keeps the place Qt gives it.
TEST_F(DialogPlacementTest, WithoutFloatingWindowsDialogsStayWhereTheyOpen) {
    writeSettings("[Timer]\r\nWindow=1\r\n");
    start();
    form->actApplicationTimerWindowToggle->trigger(); // hidden again
    ASSERT_FALSE(frmTimer->isVisible());
    const QRect about = dialogOf([&] { form->actHelpAbout->trigger(); });
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((about.center() - screen.center()).manhattanLength(), 8) << str(about);
}
