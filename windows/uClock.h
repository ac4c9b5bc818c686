#pragma once
// TfrmClock: the small borderless clock window that floats above every other
// window. Under two tool buttons (settings, about) it shows the weekday and
// date in one line and the time of day in calculator digits. Pressing the
// left button on the time and dragging moves the window.

#include "windows/TFloatingWindow.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Ui {
class TfrmClock;
}

class TfrmClock : public TFloatingWindow {
    Q_OBJECT
public:
    // A top-level tool window owned by AOwner (the controller), whose actions
    // its buttons run, drawn from images, and whose menu opens on a right
    // click on the tool bar and the time.
    TfrmClock(QWidget* AOwner, platform::Desktop& desktop, const TImageList& images);
    ~TfrmClock() override;

    // The window system asked to close the window: its place goes to the
    // position file, the toggle's check mark is cleared, and it only hides.
    void FormClose(QObject* Sender, TCloseAction& CloseAction);

    // Mouse events of lblClock; X and Y are relative to the label.
    void lblClockMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                           int X, int Y);
    void lblClockMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    // Every release, of any button, writes the place into the position file.
    void lblClockMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    // The end of a drag-and-drop on the time: nothing to do.
    void lblClockEndDrag(QObject* Sender, QObject* Target, int X, int Y);

    // The date line and the time; a label is only touched when its text changes.
    void setClockTexts(const QString& stamp, const QString& time);
    QString stampText() const;
    QString timeText() const;

    std::unique_ptr<Ui::TfrmClock> ui;

protected:
    void timeDisplayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                              int Y) override;
    void timeDisplayMouseMove(Qt::KeyboardModifiers mods, int X, int Y) override;
    void timeDisplayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                            int Y) override;
    void formClose(TCloseAction& action) override;

private:
    // The date line takes stampHeight under the tool bar; the time gets the rest.
    void layoutLabels(int stampHeight);
    // Shrinks the date line's font until its text fits the width.
    void fitStamp();
};

// The clock window, or nullptr while it has not been created.
extern TfrmClock* frmClock;

// The clock window's drag: a drag is in progress, and where the left button
// went down, relative to the label's top-left corner.
namespace uClock {
extern bool bDragging;
extern int32_t iDragX;
extern int32_t iDragY;
} // namespace uClock
