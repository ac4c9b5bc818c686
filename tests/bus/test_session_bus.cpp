// Where Kestrine looks for the session bus: the address the session names,
// or the standard socket, and never an autolaunch.

#include "platform/SessionBus.h"

#include "desktop/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Makes a listening-capable unix socket file at path.
bool makeSocket(const QString& path) {
    // Binding is what creates the socket file, and closing the descriptor does not remove it. The
    // file therefore outlives this function with nobody listening on it, which is enough for a
    // lookup that looks at the file without connecting.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // Zeroed, so the path copied in below ends in a NUL without one being written.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // A path that fills sun_path exactly is refused too, since it would leave no room for the
    // closing NUL.
    if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        ::close(fd);
        return false;
    }
    std::memcpy(address.sun_path, native.constData(), native.size());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

TEST(SessionBus, FoundWhereTheSessionPutsItAndNeverAutolaunched) {
    QTemporaryDir runtime(QDir::tempPath() + "/kb.XXXXXX"); // short: a socket path is short
    ASSERT_TRUE(runtime.isValid());
    QTemporaryDir noSocket;
    ASSERT_TRUE(makeSocket(runtime.filePath("bus")));
    const QString socketAddress = "unix:path=" + runtime.filePath("bus");
    // The blank and the percent sign force escaping in the address: a folder "k b%.abc" has to
    // come out as "k%20b%25.abc". The expected text replaces % before the blank, because the other
    // order would turn the new %20 into %2520.
    QTemporaryDir odd(QDir::tempPath() + "/k b%.XXXXXX");
    ASSERT_TRUE(makeSocket(odd.filePath("bus")));
    // An ordinary file under the very name the lookup tries, so existing is not enough: it has to
    // be a socket.
    QFile plain(noSocket.filePath("bus"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // The sockets made above belong to the effective user, so me matches their owner and me + 1
    // does not.
    const uid_t me = ::geteuid();

    const struct {
        const char* what;
        QByteArray variable; // null: unset
        // Holds a usable socket even in the first two rows, which shows that an address left in
        // the variable wins over it.
        QString runtimeDir;
        uid_t user;
        QString address;
        // Each row expects either an address or a reason, and the other one empty.
        QString missing;
    } cases[] = {
        {"the variable as it stands", "unix:path=/run/user/1000/bus", runtime.path(), me,
         "unix:path=/run/user/1000/bus", ""},
        {"its autolaunch entries left out", "autolaunch:;unix:path=/x/bus;autolaunch:scope=y",
         runtime.path(), me, "unix:path=/x/bus", ""},
        {"the socket when the variable is unset", QByteArray(), runtime.path(), me, socketAddress,
         ""},
        {"the socket when the variable is empty", "", runtime.path(), me, socketAddress, ""},
        {"the socket when the variable asks for an autolaunch only", "autolaunch:", runtime.path(),
         me, socketAddress, ""},
        {"a socket path written as an address value", QByteArray(), odd.path(), me,
         "unix:path=" + QString(QFile::encodeName(odd.filePath("bus")))
                            .replace("%", "%25")
                            .replace(" ", "%20"),
         ""},
        {"no runtime folder", QByteArray(), "", me, "",
         "DBUS_SESSION_BUS_ADDRESS is not set and neither is XDG_RUNTIME_DIR"},
        {"a relative runtime folder", QByteArray(), "run", me, "",
         "DBUS_SESSION_BUS_ADDRESS is not set and neither is XDG_RUNTIME_DIR"},
        {"no socket", QByteArray(), noSocket.path() + "/none", me, "",
         "DBUS_SESSION_BUS_ADDRESS is not set and there is no bus socket " + noSocket.path() +
             "/none/bus"},
        {"a file that is no socket", QByteArray(), noSocket.path(), me, "",
         "DBUS_SESSION_BUS_ADDRESS is not set and there is no bus socket " +
             noSocket.filePath("bus")},
        {"a socket of another user", QByteArray(), runtime.path(), me + 1, "",
         "DBUS_SESSION_BUS_ADDRESS is not set and there is no bus socket " +
             runtime.filePath("bus")},
        {"an autolaunch only and no socket", "autolaunch:", noSocket.path(), me, "",
         "DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does and "
         "there is no bus socket " +
             noSocket.filePath("bus")},
    };
    for (const auto& c : cases) {
        // Names the row in a failure; the EXPECT checks let the remaining rows run.
        SCOPED_TRACE(c.what);
        const platform::SessionBusAddress found =
            platform::findSessionBus(c.variable, c.runtimeDir, c.user);
        EXPECT_EQ(found.address, c.address);
        EXPECT_EQ(found.missing, c.missing);
    }
}

// A connection to no bus comes back unconnected, with the reason, and
// nothing is started for it.
TEST(SessionBus, NoBusMeansNoConnection) {
    const platform::BusConnection bus =
        platform::connectToBusAt("unix:path=/nonexistent/kestrine/bus", "kestrine-test-nowhere");
    EXPECT_FALSE(bus.connection.isConnected());
    // Only the path is looked for, so the rest of the wording may change.
    EXPECT_TRUE(bus.problem.contains("/nonexistent/kestrine/bus")) << bus.problem.toStdString();
}

// The pin holds the address it found in the variable only until it is let
// go, then gives the variable back as it was, set or not.
TEST(SessionBus, PinGivesTheVariableBack) {
    const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // With the variable unset and no socket in this folder, the lookup has nothing to find, so the
    // pin has to put in a placeholder.
    qputenv("XDG_RUNTIME_DIR", "/nonexistent/kestrine");
    {
        // The pin works through its lifetime: the variable changes when it is constructed and is
        // given back at the closing brace, so the checks on the restored value come after the
        // block.
        platform::SessionBusPin pin;
        // Something no autolaunch follows.
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "none:");
    }
    // Asks whether the variable is set, because qgetenv returns an empty array both for an unset
    // variable and for an empty one.
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "autolaunch:;unix:path=/x/bus");
    {
        platform::SessionBusPin pin;
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/x/bus");
    }
    // The full original text is back, including the autolaunch entry that was left out while the
    // pin lived.
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "autolaunch:;unix:path=/x/bus");
    qputenv("DBUS_SESSION_BUS_ADDRESS", before);
    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
}
