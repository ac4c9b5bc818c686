#pragma once
// TfrmTimer: the small borderless timer window that floats above every other
// window. A row of tool buttons runs the controller's timer commands; below
// it the remaining time is shown in calculator digits. Pressing the left
// button on the time and dragging moves the window.

#include "app/uMain.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class TfrmTimer;
}

class QToolButton;

class TfrmTimer : public QWidget {
    Q_OBJECT
public:
    // A top-level tool window owned by AOwner, whose actions its buttons run
    // and whose menu opens on a right click.
    explicit TfrmTimer(TfrmMain* AOwner);
    ~TfrmTimer() override;

    // The window system asked to close the window: its place goes to the
    // position file, the toggle's check mark is cleared, and it only hides.
    void FormClose(QObject* Sender, TCloseAction& CloseAction);

    // Mouse events of lblTimer; X and Y are relative to the label.
    void lblTimerMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                           int X, int Y);
    void lblTimerMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void lblTimerMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);

    // The countdown's time text. The digits shrink when a long text (100
    // hours and more) would not fit the window's width.
    void setTimerText(const QString& text);
    QString timerText() const;

    // The window's top-left corner in screen pixels, as stored in the
    // settings. Setting one moves the window at once and keeps its size.
    int windowLeft() const;
    int windowTop() const;
    void setWindowLeft(int left);
    void setWindowTop(int top);

    std::unique_ptr<Ui::TfrmTimer> ui;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindButton(QToolButton* button, QAction* action, TfrmMain* owner);
    void popupMainMenu();
    void fitTimerFont();
};

// The timer window, or nullptr while it has not been created.
extern TfrmTimer* frmTimer;

// Drag state: a drag is in progress, and where the left button went down,
// relative to the label's top-left corner.
extern bool bDragging;
extern int32_t iDragX;
extern int32_t iDragY;
