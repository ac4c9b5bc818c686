#pragma once
// Whether the window system Qt is about to load can be reached. Qt aborts the
// whole process (and leaves a core dump) when its platform plugin finds no
// display; Kestrine looks first and ends with a plain message instead.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// What decides the window system: the environment and the command line.
struct SessionEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
};

struct SessionChoice {
    // The platform to ask Qt for (QT_QPA_PLATFORM); empty: leave it as it is.
    QByteArray platform;
    // Empty when a display can be reached; else why not, in one line.
    QString problem;
    // Qt will run on its Wayland platform (Kestrine is a Wayland program).
    bool wayland = false;
};

// Whether an X server answers on this display name.
using XProbe = std::function<bool(const QByteArray& display)>;

// Where the X server of a display name listens: a host and a display number
// (the server's socket is 6000 + number on TCP), an empty host for the local
// server's Unix socket. None for a name of another form.
struct XSocket {
    QByteArray host;
    int display = 0;
    bool operator==(const XSocket&) const = default;
};
std::optional<XSocket> xSocketOf(const QByteArray& display);
// Whether the X server of display takes a connection on its socket within
// timeoutMs (no X connection is made); none for a display name of another
// form.
std::optional<bool> xServerListens(const QByteArray& display, int timeoutMs);

// Decides how Kestrine reaches its display. Unless told otherwise it runs on
// X11, through XWayland on a Wayland session: the floating windows need
// global positions and stay-on-top, which Wayland does not give clients.
// Without a reachable X server a Wayland display is tried instead. Platforms
// other than xcb and wayland (offscreen, vnc, ...) are left to Qt.
// "-platform" and "-display" in the arguments win over the environment, as
// they do in Qt.
SessionChoice chooseSession(const QByteArrayList& arguments, const SessionEnvironment& env,
                            const XProbe& xReachable);

// Qt's Wayland platform (Qt 6.4) asks its OpenGL buffer integration,
// whether it may draw window frames itself, at the first window it shows:
// that loads EGL and the machine's Mesa driver (llvmpipe with LLVM where
// there is no GPU), some 50 MB that a program painting on the CPU alone,
// as Kestrine does, never uses otherwise. Where the compositor draws the
// frames of windows itself (it offers xdg-decoration, as sway and KWin
// do), Qt has none to draw, and turning its own frames off
// (QT_WAYLAND_DISABLE_WINDOWDECORATION=1) keeps that stack unloaded.
// Where the compositor draws none (GNOME, Weston), the alerts and dialogs
// need Qt's frames for their title bars and close boxes, and Qt is left as
// it is; so too wherever the user has set any of Qt's settings for frames
// or buffers.
struct WaylandFrames {
    bool qtOnWayland = false;     // SessionChoice::wayland
    bool userSetQtFrames = false; // the environment holds one of qtWaylandFrameSettings()
};
// Qt's settings of Wayland frames and buffers that Kestrine leaves to the user.
QByteArrayList qtWaylandFrameSettings();
// Whether the compositor draws the frames of its windows itself.
using FrameProbe = std::function<bool()>;
// Whether to turn Qt's own frames off. The compositor is asked only when
// nothing else decides.
bool leaveFramesToCompositor(const WaylandFrames& start, const FrameProbe& compositorDrawsFrames);

// chooseSession for this process: reads the environment, probes the X
// server with a real connection and sets QT_QPA_PLATFORM as chosen; on
// Wayland, asks the compositor whether it draws frames and turns Qt's own
// off where leaveFramesToCompositor says so. Returns the problem, empty when
// Qt may start.
QString prepareGraphicalSession(int argc, char** argv);

} // namespace platform
