#pragma once
// Whether the window system Qt is about to load can be reached. Qt aborts the
// whole process (and leaves a core dump) when its platform plugin finds no
// display; Kestrine looks first and ends with a plain message instead.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <functional>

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
};

// Whether an X server answers on this display name.
using XProbe = std::function<bool(const QByteArray& display)>;

// Decides how Kestrine reaches its display. Unless told otherwise it runs on
// X11, through XWayland on a Wayland session: the floating windows need
// global positions and stay-on-top, which Wayland does not give clients.
// Without a reachable X server a Wayland display is tried instead. Platforms
// other than xcb and wayland (offscreen, vnc, ...) are left to Qt.
// "-platform" and "-display" in the arguments win over the environment, as
// they do in Qt.
SessionChoice chooseSession(const QByteArrayList& arguments, const SessionEnvironment& env,
                            const XProbe& xReachable);

// chooseSession for this process: reads the environment, probes the X
// server with a real connection and sets QT_QPA_PLATFORM as chosen. Returns
// the problem, empty when Qt may start.
QString prepareGraphicalSession(int argc, char** argv);

} // namespace platform
