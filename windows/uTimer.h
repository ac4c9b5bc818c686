#pragma once
// TfrmTimer: the small borderless timer window that floats above every other
// window. A row of tool buttons runs the controller's timer commands; below
// it the remaining time is shown in calculator digits. Pressing the left
// button on the time and dragging moves the window.

#include "windows/TFloatingWindow.h"

#include <QString>
#include <QStringList>

class QLabel;

#include <cstdint>
#include <memory>

namespace Ui {
class TfrmTimer;
}

class TfrmTimer : public TFloatingWindow {
    Q_OBJECT
public:
    // A top-level tool window owned by AOwner (the controller), whose actions
    // its buttons run, drawn from images, and whose menu opens on a right click.
    TfrmTimer(QWidget* AOwner, platform::Desktop& desktop, const TImageList& images);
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
    // A compact line under the digits for each other running timer ("Tea
    // 02:31"); the window grows by them, and is as designed without any.
    void setOtherTimers(const QStringList& lines);
    QStringList otherTimers() const { return FOtherTimers; }

    std::unique_ptr<Ui::TfrmTimer> ui;

protected:
    void timeDisplayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                              int Y) override;
    void timeDisplayMouseMove(Qt::KeyboardModifiers mods, int X, int Y) override;
    void timeDisplayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                            int Y) override;
    void formClose(TCloseAction& action) override;

private:
    void fitTimerFont();
    QStringList FOtherTimers;
    QLabel* FOthers = nullptr;
};

// The timer window, or nullptr while it has not been created.
extern TfrmTimer* frmTimer;

// The timer window's drag: a drag is in progress, and where the left button
// went down, relative to the label's top-left corner.
namespace uTimer {
extern bool bDragging;
extern int32_t iDragX;
extern int32_t iDragY;
} // namespace uTimer
