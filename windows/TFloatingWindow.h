#pragma once
// What Kestrine's two floating windows share: a small borderless window that
// stays above every other window; tool buttons that run the controller's
// actions; the controller's menu on a right click; the drag with the left
// button on the window's time display; and its place, read from and written
// to the window's own settings section and the position file.
//
// Each is a top-level window of its own, not a child of the hidden
// controller, so that window managers keep it shown whichever program is
// active (KWin hides the utility windows of an inactive program's hidden
// window) and a Kestrine dialog does not block it: it can be dragged out of
// the dialog's way. It never takes the keyboard: a click on it leaves the
// focus with the program (or the dialog) the user is typing in. It stays
// off the task bar and the pager.

#include "app/Components.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <initializer_list>

class QAction;
class QLabel;
class QMenu;
class TBigIniFile;

namespace platform {
class Desktop;
}

// One window's drag: whether one is in progress, and where the left button
// went down, relative to the top-left corner of the time display.
struct TDragState {
    bool& bDragging;
    int32_t& iDragX;
    int32_t& iDragY;
};

class TFloatingWindow : public QWidget {
    Q_OBJECT
public:
    // The window's place in screen pixels, as the settings keep it. Setting
    // one coordinate moves the window at once and keeps its size.
    int windowLeft() const;
    int windowTop() const;
    void setWindowLeft(int left);
    void setWindowTop(int top);

    // Makes the window visible and brings it to the front, without taking
    // the keyboard from anyone.
    void showOnTop();
    // On Wayland the window is mapped with its role in its app_id, for the
    // compositor's rules (platform::RoleAppId).
    void setVisible(bool visible) override;

    // The window flags every floating window has: a borderless top-level
    // window of its own that stays on top and takes no keyboard focus.
    static Qt::WindowFlags floatingWindowFlags();
    // The floating windows that exist, in the order they were made.
    static QList<TFloatingWindow*> floatingWindows();

    // Top first, then left, from the window's section; a missing key puts
    // the corner at the middle of the primary screen, and so does a place
    // that would leave the whole window off every screen (said once on
    // stderr). Where no place is stored (or none that shows) and the middle
    // would cover the other floating window, the window goes just below that
    // one instead (just above it when below is off the screen).
    //
    // Called before the window is shown, so that it appears where it belongs
    // rather than jumping there, and no window manager is asked to move a
    // window it has placed (sway centres a floating window again whenever it
    // is asked to move).
    void placeFrom(TBigIniFile& ini);
    // Writes the place into the window's section in the given order.
    enum class TOrder { TopThenLeft, LeftThenTop };
    void writePlace(TBigIniFile& ini, TOrder order) const;
    // Writes the place (top, then left) into the position file beside the
    // settings file and saves it. Throws what the save throws.
    void writePositionFile() const;

    // The section of the settings file that holds this window's place.
    const char* section() const { return FSection; }

    // The face of the time display: the calculator face when the desktop
    // has it, else the stand-in seven-segment face, else a fixed-pitch one.
    static QFont digitsFont(int pixelSize);

protected:
    // A top-level window owned by AOwner (the controller, which frees it),
    // whose desktop tells the screen and the settings folder.
    // The window's place is kept in section; toggleAction names the owner's
    // action whose check mark says the window is meant to be on screen.
    TFloatingWindow(QWidget* AOwner, platform::Desktop& desktop, const char* section,
                    const char* toggleAction);
    ~TFloatingWindow() override;

    // Binds every tool button of the form that names an action (its "action"
    // property) to that action of the owner: it shows the action's picture
    // from images, and pressing it runs the action as the tray menu does.
    void bindToolButtons(const TImageList& images);
    // The owner's menu opens on a right click on each of these widgets.
    void offerMenu(std::initializer_list<QWidget*> widgets);
    // Lays the window out in the reading direction of the locale: in a
    // right-to-left one the tool buttons run from the right edge.
    void followReadingDirection(QWidget* toolBar);
    // Routes the mouse events of the time display to the window's handlers.
    void watchTimeDisplay(QLabel* label);

    // The drag, shared by both windows; each keeps its own state.
    static void dragPress(TDragState drag, Qt::MouseButton button, int X, int Y);
    void dragMove(TDragState drag, int X, int Y);

    // The window's own handlers of its time display and its close request.
    virtual void timeDisplayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                                      int Y) = 0;
    virtual void timeDisplayMouseMove(Qt::KeyboardModifiers mods, int X, int Y) = 0;
    virtual void timeDisplayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                                    int Y) = 0;
    virtual void formClose(TCloseAction& action) = 0;

    // What a close request does: the place goes to the position file, the
    // owner's toggle loses its check mark, and the window only hides. A save
    // that fails is thrown after the rest is done.
    void closeToPositionFile(TCloseAction& CloseAction);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    platform::Desktop& FDesktop;

private:
    void moveTo(int64_t left, int64_t top);
    int toDevice(int logical) const;
    int64_t toLogical(int64_t device) const;
    bool onSomeScreen() const;
    void keepClearOfTheOtherWindow();
    QAction* ownerAction(const QString& name) const;

    // The controller whose actions and menu the window offers.
    QPointer<QWidget> FOwner;
    const char* FSection;
    const char* FToggleAction;
    QLabel* FTimeDisplay = nullptr;
    bool FToldOffScreen = false;
};
