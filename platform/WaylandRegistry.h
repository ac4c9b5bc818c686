#pragma once
// What a Wayland compositor offers its clients: the names of its globals
// (the interfaces it speaks, "xdg_wm_base", "zxdg_decoration_manager_v1",
// ...), asked for before Qt starts. Kestrine decides from them how to set up
// Qt's Wayland platform, which reads its settings once, at its start.
//
// The question takes two requests and the compositor's answer, in the
// protocol's own wire format over the compositor's socket, on a connection
// of its own that is closed again before Qt makes its own.

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

namespace platform {

// What the compositor's answer held so far.
struct RegistryScan {
    // The interface of each global announced, in order.
    QByteArrayList interfaces;
    // The compositor has answered the sync that follows the question: every
    // global it has is in interfaces.
    bool complete = false;
    // The bytes are not the answer to the question (a malformed message, or
    // the compositor reported an error): nothing can be told from them.
    bool broken = false;
};

// Reads the events a compositor sent in answer to Kestrine's two requests
// (wl_display.get_registry with the registry as object 2, then
// wl_display.sync with the callback as object 3), in the byte order of this
// machine. A message cut off at the end of bytes is left for later.
RegistryScan scanRegistryEvents(const QByteArray& bytes);

// The interfaces of the compositor's globals, from the compositor that
// WAYLAND_DISPLAY names (a path, or a name in XDG_RUNTIME_DIR). None when
// there is no compositor to ask, it does not answer within timeoutMs, or
// the display was handed over as an open socket (WAYLAND_SOCKET: it is
// Qt's to use, once).
std::optional<QByteArrayList> waylandGlobals(int timeoutMs);

} // namespace platform
