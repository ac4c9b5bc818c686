#include "platform/WindowStates.h"

#include <QGuiApplication>
#include <QLatin1StringView>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

const char* atomName(WindowState state) {
    switch (state) {
    case WindowState::SkipTaskbar:
        return "_NET_WM_STATE_SKIP_TASKBAR";
    case WindowState::SkipPager:
        return "_NET_WM_STATE_SKIP_PAGER";
    case WindowState::Above:
        return "_NET_WM_STATE_ABOVE";
    }
    return "";
}

std::vector<xcb_atom_t> atomList(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
    std::vector<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(data, data + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    return atoms;
}

// The X11 window of a top-level widget that exists, else none.
xcb_window_t nativeWindow(const QWidget& widget) {
    if (!widget.isWindow() || !widget.testAttribute(Qt::WA_WState_Created))
        return XCB_WINDOW_NONE;
    return static_cast<xcb_window_t>(widget.internalWinId());
}

} // namespace

void requestWindowStates(QWidget& window, std::initializer_list<WindowState> states) {
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t id = nativeWindow(window);
    if (!connection || id == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t property = atomNamed(connection, "_NET_WM_STATE");
    if (property == XCB_ATOM_NONE)
        return;
    // Qt merges its own states (above, modal, ...) into what the property
    // holds when it maps the window, so these stay.
    std::vector<xcb_atom_t> atoms = atomList(connection, id, property);
    for (WindowState state : states) {
        const xcb_atom_t atom = atomNamed(connection, atomName(state));
        if (atom == XCB_ATOM_NONE)
            continue;
        bool present = false;
        for (xcb_atom_t a : atoms)
            present = present || a == atom;
        if (!present)
            atoms.push_back(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

void requestUtilityWindowType(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t id = nativeWindow(window);
    if (!connection || id == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t property = atomNamed(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t utility = atomNamed(connection, "_NET_WM_WINDOW_TYPE_UTILITY");
    if (property == XCB_ATOM_NONE || utility == XCB_ATOM_NONE)
        return;
    // The first type a window manager knows is the one it uses: the utility
    // type goes first, Qt's (a borderless normal window) after it.
    std::vector<xcb_atom_t> types = atomList(connection, id, property);
    std::erase(types, utility);
    types.insert(types.begin(), utility);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(types.size()), types.data());
    xcb_flush(connection);
}

QString roleAppId(const QString& platformName, const QString& applicationId, const QString& role) {
    if (!platformName.startsWith(QLatin1StringView("wayland")) || role.isEmpty() ||
        applicationId.isEmpty())
        return {};
    QString id = applicationId;
    if (id.endsWith(QLatin1StringView(".desktop")))
        id.chop(8);
    return id + QLatin1Char('.') + role;
}

RoleAppId::RoleAppId(const QWidget& window) : FApplicationId(QGuiApplication::desktopFileName()) {
    const QString own =
        roleAppId(QGuiApplication::platformName(), FApplicationId, window.windowRole());
    if (own.isEmpty())
        return;
    QGuiApplication::setDesktopFileName(own);
    FChanged = true;
}

RoleAppId::~RoleAppId() {
    if (FChanged)
        QGuiApplication::setDesktopFileName(FApplicationId);
}

} // namespace platform
