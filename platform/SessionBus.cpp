#include "platform/SessionBus.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What Kestrine says when it finds no session bus.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SessionBus)
};

const char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";

// An address the bus library cannot reach and does not autolaunch for: its
// transport does not exist.
const char kNoBus[] = "none:";

// A path as the value of a D-Bus address: bytes outside [-0-9A-Za-z_/.\*]
// are written as %XX.
QString addressValue(const QString& path) {
    QString value;
    for (const char byte : QFile::encodeName(path)) {
        const auto c = static_cast<unsigned char>(byte);
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '/' || c == '.' ||
                           c == '\\' || c == '*';
        if (plain)
            value += QLatin1Char(static_cast<char>(c));
        else
            value += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    return value;
}

} // namespace

SessionBusAddress findSessionBus(const QByteArray& addressVariable, const QString& runtimeDir,
                                 uid_t user) {
    // Each entry is "transport:key=value,...", separated by ';'.
    QStringList kept;
    bool autolaunchOnly = false;
    for (const QString& entry :
         QString::fromUtf8(addressVariable).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.trimmed().startsWith(QLatin1String("autolaunch:"))) {
            autolaunchOnly = true;
            continue;
        }
        kept << entry.trimmed();
    }
    if (!kept.isEmpty())
        return {kept.join(QLatin1Char(';')), {}};

    const QString why = autolaunchOnly
                            ? Texts::tr("DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, "
                                        "which Kestrine never does")
                            : Texts::tr("DBUS_SESSION_BUS_ADDRESS is not set");
    if (!runtimeDir.startsWith(QLatin1Char('/')))
        return {{}, Texts::tr("%1 and neither is XDG_RUNTIME_DIR").arg(why)};
    const QString socket = QDir(QDir::cleanPath(runtimeDir)).filePath(QStringLiteral("bus"));
    struct stat st {};
    if (::lstat(QFile::encodeName(socket).constData(), &st) != 0 || !S_ISSOCK(st.st_mode) ||
        st.st_uid != user)
        return {{}, Texts::tr("%1 and there is no bus socket %2").arg(why, socket)};
    return {QStringLiteral("unix:path=") + addressValue(socket), {}};
}

SessionBusAddress sessionBusAddress() {
    const QByteArray variable =
        qEnvironmentVariableIsSet(kAddressVariable) ? qgetenv(kAddressVariable) : QByteArray();
    return findSessionBus(variable, QFile::decodeName(qgetenv("XDG_RUNTIME_DIR")), ::geteuid());
}

BusConnection connectToBusAt(const QString& address, const QString& name) {
    BusConnection bus{QDBusConnection::connectToBus(address, name), {}};
    if (!bus.connection.isConnected()) {
        const QDBusError error = bus.connection.lastError();
        bus.problem =
            error.isValid() ? error.message() : Texts::tr("cannot connect to %1").arg(address);
        // Nothing is kept of a connection that did not come about.
        QDBusConnection::disconnectFromBus(name);
    }
    return bus;
}

BusConnection connectToSessionBus(const QString& name) {
    const SessionBusAddress found = sessionBusAddress();
    if (found.address.isEmpty())
        return {QDBusConnection(name), found.missing};
    return connectToBusAt(found.address, name);
}

SessionBusPin::SessionBusPin()
    : FWasSet(qEnvironmentVariableIsSet(kAddressVariable)), FWas(qgetenv(kAddressVariable)) {
    const SessionBusAddress found = sessionBusAddress();
    qputenv(kAddressVariable,
            found.address.isEmpty() ? QByteArray(kNoBus) : found.address.toUtf8());
}

SessionBusPin::~SessionBusPin() {
    restore();
}

void SessionBusPin::settle() {
    // Qt keeps this connection (connected or not) for the life of the
    // process and never makes another.
    QDBusConnection::sessionBus();
    restore();
}

void SessionBusPin::restore() {
    if (FRestored)
        return;
    FRestored = true;
    if (FWasSet)
        qputenv(kAddressVariable, FWas);
    else
        qunsetenv(kAddressVariable);
}

} // namespace platform
