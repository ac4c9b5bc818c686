#pragma once
// What a window asks the window manager for when it is mapped, beyond what
// Qt's window flags say: to stay off the task bar and the pager, to be kept
// above ordinary windows, to be treated as a utility window. On X11 these
// are the window's _NET_WM_STATE and _NET_WM_WINDOW_TYPE atoms; Wayland has
// none of them (there, only the app_id tells a window's kind: RoleAppId),
// and on the offscreen platform nothing is asked.

#include <QString>

#include <initializer_list>

class QWidget;

namespace platform {

enum class WindowState { SkipTaskbar, SkipPager, Above };

// Adds the states to a top-level window that is about to be mapped: call it
// from the window's show event, which comes before the window is mapped
// (a window manager forgets the states of a window it unmapped). The
// states the window asked for before, and those Qt adds, are kept.
void requestWindowStates(QWidget& window, std::initializer_list<WindowState> states);

// Makes a top-level window about to be mapped a utility window (a small
// window that serves a program, like a palette): window managers neither
// list it among the programs to switch to nor hide it while its program is
// inactive, and tiling ones float it. Qt's own window type for the window
// stays as the fallback after it. Call it from the show event.
void requestUtilityWindowType(QWidget& window);

// On Wayland a compositor's rules can tell windows apart by their app_id
// and their title only, and the titles are translated or the user's own. A
// window with a role (setWindowRole: "timer", "clock", "alert") is mapped
// there with its role after the application's id ("org.velmor.Kestrine.timer"),
// so that rules can match each kind (see the README); the other windows keep
// the application's id, which names its desktop entry. Qt takes a window's
// app_id from the application's desktop file name when it maps the window:
// for the life of this object, that name is the window's own. Wrap the
// call that shows the window (its setVisible) in one.
class RoleAppId {
public:
    explicit RoleAppId(const QWidget& window);
    ~RoleAppId();
    RoleAppId(const RoleAppId&) = delete;
    RoleAppId& operator=(const RoleAppId&) = delete;

private:
    QString FApplicationId;
    bool FChanged = false;
};

// The app_id a window with role is mapped with on the Qt platform named
// platformName, for an application whose desktop file name is
// applicationId; empty where it keeps the application's (not Wayland, or no
// role).
QString roleAppId(const QString& platformName, const QString& applicationId, const QString& role);

} // namespace platform
