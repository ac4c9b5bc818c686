#pragma once
// The user's session bus, found where the session puts it and nowhere else.
//
// Asked for "the session bus" without an address, the bus library starts a
// bus daemon of its own on an X display (an autolaunch): it outlives the
// program, and no other program of the session sees it, so a command line
// would seem to work against a bus nobody else is on. Kestrine never lets it
// happen: the address comes from DBUS_SESSION_BUS_ADDRESS (without its
// autolaunch entries) or from the standard socket $XDG_RUNTIME_DIR/bus, and
// without either there is no bus.

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

#include <sys/types.h>

namespace platform {

struct SessionBusAddress {
    QString address; // a D-Bus address; empty when there is no bus
    QString missing; // why there is none, one line
};

// Where the session bus is, given the value of DBUS_SESSION_BUS_ADDRESS
// (null when unset), the runtime folder and the user: the entries of the
// variable that are not autolaunch entries, else the socket
// <runtimeDir>/bus when it is a socket of that user.
SessionBusAddress findSessionBus(const QByteArray& addressVariable, const QString& runtimeDir,
                                 uid_t user);
// The same for this process.
SessionBusAddress sessionBusAddress();

struct BusConnection {
    QDBusConnection connection{QString()};
    QString problem; // why it is not connected, one line; empty when it is
};

// A new connection, under a name of its own, to the bus at address.
BusConnection connectToBusAt(const QString& address, const QString& name);
// A new connection to the session bus, or none (and why) when there is no
// session bus: nothing is ever started for it.
BusConnection connectToSessionBus(const QString& name);

// Qt makes its own connection to the session bus (tray icons over D-Bus,
// accessibility, menus) from DBUS_SESSION_BUS_ADDRESS the first time it is
// asked for, which may be while the application object is made; without
// the variable it would autolaunch. A pin puts the address found above (or
// one that reaches nothing) in the variable from before the application
// object exists until Qt's connection is made, then gives the variable back
// as it was, so the programs Kestrine starts see the session as it is.
class SessionBusPin {
public:
    SessionBusPin();  // before the application object
    ~SessionBusPin(); // gives the variable back, if settle() did not
    SessionBusPin(const SessionBusPin&) = delete;
    SessionBusPin& operator=(const SessionBusPin&) = delete;
    // Once the application object exists: makes Qt's connection now, then
    // gives the variable back.
    void settle();

private:
    void restore();
    bool FWasSet = false;
    QByteArray FWas;
    bool FRestored = false;
};

} // namespace platform
