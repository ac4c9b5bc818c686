/*
 * Decides which platform Qt should start on and finds out whether its display answers.
 * prepareGraphicalSession drives the work: it gathers the arguments and the environment, lets
 * chooseSession decide with a probe built on xServerListens, and writes the outcome back to the
 * environment. It must therefore run before Qt loads its platform plugin. chooseSession itself
 * reads no environment and opens no socket, since both reach it as parameters. The question about
 * window frames is put only when no problem was found.
 */
#include "platform/GraphicalSession.h"

#include "platform/WaylandRegistry.h"

#include <QCoreApplication>

#include <optional>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

namespace platform {

namespace {

// How long Kestrine waits for the compositor to list what it offers; one
// that takes longer would not serve Qt either.
constexpr int kCompositorTimeoutMs = 2000;
// How long the X server's socket may take to take a connection.
constexpr int kXSocketTimeoutMs = 2000;

// What Kestrine says when it finds no graphical session.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GraphicalSession)
};

QString needsSession(const QString& reason) {
    return Texts::tr("%1; Kestrine needs a graphical session").arg(reason);
}

QString cannotConnect(const QByteArray& display) {
    // One line, whatever the variable holds.
    return needsSession(Texts::tr("cannot connect to the X display \"%1\"")
                            .arg(QString::fromLocal8Bit(display).simplified()));
}

} // namespace

SessionChoice chooseSession(const QByteArrayList& arguments, const SessionEnvironment& env,
                            const XProbe& xReachable) {
    QByteArray requested = env.qpaPlatform.trimmed();
    QByteArray display = env.display;
    // Starts after the program's name and stops before the last argument, so an option without a
    // value is ignored. The extra ++i steps over the value, which is then not read as an option
    // itself. When an option is repeated, the last one wins.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QByteArray option = arguments[i];
        // Drops one dash, so "--platform" is treated like "-platform".
        if (option.startsWith("--"))
            option.remove(0, 1);
        if (option == "-platform")
            requested = arguments[++i].trimmed();
        else if (option == "-display")
            display = arguments[++i];
    }

    // Remembers the probe's answer, so a list that names xcb twice waits for the X server only
    // once. An empty display counts as unreachable without a probe.
    std::optional<bool> xAnswered;
    const auto xOk = [&] {
        if (display.isEmpty())
            return false;
        if (!xAnswered)
            xAnswered = xReachable(display);
        return *xAnswered;
    };
    const bool waylandSet = !env.waylandDisplay.isEmpty();
    // Doubles as a flag: it is non-empty exactly when neither display is set, and is tested that
    // way below.
    const QString noSession = display.isEmpty() && !waylandSet
                                  ? Texts::tr("no graphical session (DISPLAY and "
                                              "WAYLAND_DISPLAY are not set); Kestrine "
                                              "needs one")
                                  : QString();

    if (requested.isEmpty()) {
        if (!noSession.isEmpty())
            return {{}, noSession};
        if (xOk()) {
            // On a Wayland session "xcb" is named outright, so that Qt does not pick its Wayland
            // platform; elsewhere the empty platform leaves the variable alone.
            const bool waylandSession = waylandSet || env.sessionType == "wayland";
            return {waylandSession ? QByteArray("xcb") : QByteArray(), {}};
        }
        if (waylandSet)
            return {QByteArray("wayland"), {}, true};
        return {{}, cannotConnect(display)};
    }

    // A list of platforms separated by ";" is tried in order, each with its
    // options after a ":". When none works, an X display that was named but
    // did not answer says more than a variable that is not set.
    QString notSet;
    QString noAnswer;
    // The first usable entry ends the search, and the platform stays empty because the request
    // already stands where Qt reads it. With "wayland;xcb", no WAYLAND_DISPLAY and an X server
    // that answers, the first entry only sets notSet and the second returns without a problem.
    for (const QByteArray& entry : requested.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed();
        if (name.isEmpty())
            continue;
        if (name == "xcb") {
            if (display.isEmpty())
                notSet = needsSession(Texts::tr("no X display (DISPLAY is not set)"));
            else if (!xOk())
                noAnswer = cannotConnect(display);
            else
                return {};
        } else if (name.startsWith("wayland")) {
            // The prefix test also takes names such as "wayland-egl". Only the variable is checked
            // here; no connection to the compositor is tried.
            if (!waylandSet)
                notSet = needsSession(Texts::tr("no Wayland display (WAYLAND_DISPLAY is not set)"));
            else
                return {{}, {}, true};
        } else {
            return {};
        }
    }
    if (!noSession.isEmpty())
        return {{}, noSession};
    return {{}, noAnswer.isEmpty() ? notSet : noAnswer};
}

std::optional<XSocket> xSocketOf(const QByteArray& display) {
    QByteArray name = display.trimmed();
    if (name.startsWith('/'))
        return std::nullopt; // a path of its own (launchd): not known here
    // The last colon is the separator, because an IPv6 host holds colons of its own: "[::1]:0.1"
    // splits into "[::1]" and "0.1". The screen after the dot is then dropped and the brackets are
    // removed further down, giving host "::1" and display 0.
    const qsizetype colon = name.lastIndexOf(':');
    if (colon < 0)
        return std::nullopt;
    QByteArray host = name.left(colon);
    const QByteArray number = name.mid(colon + 1).split('.').constFirst();
    bool ok = false;
    const int n = number.toInt(&ok);
    // Display n listens on TCP port 6000 + n, so 59535 is the highest that still fits, at port
    // 65535.
    if (!ok || n < 0 || n > 59535 || number.isEmpty())
        return std::nullopt;
    bool tcp = false;
    if (host.startsWith("unix/")) {
        host = host.mid(5);
    } else if (host.startsWith("tcp/") || host.startsWith("inet/") || host.startsWith("inet6/")) {
        host = host.mid(host.indexOf('/') + 1);
        tcp = true;
    }
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    if (!tcp && (host.isEmpty() || host == "unix"))
        return XSocket{{}, n};
    // Reached with an empty host only after a TCP prefix: "tcp/:1" must not become the local Unix
    // socket, so it gets a host name.
    if (host.isEmpty() || host == "unix")
        host = "localhost";
    return XSocket{host, n};
}

std::optional<bool> xServerListens(const QByteArray& display, int timeoutMs) {
    const std::optional<XSocket> socketOf = xSocketOf(display);
    if (!socketOf)
        return std::nullopt;
    // Takes over fd and closes it once it is valid, whatever the outcome. The sockets passed in
    // are non-blocking, which is what lets poll limit the wait.
    const auto connected = [timeoutMs](int fd, const sockaddr* address, socklen_t size) {
        if (fd < 0)
            return false;
        bool ok = ::connect(fd, address, size) == 0;
        if (!ok && errno == EINPROGRESS) {
            pollfd writable{fd, POLLOUT, 0};
            int error = 0;
            socklen_t length = sizeof error;
            // A refused connection also makes the socket writable, so SO_ERROR has to confirm
            // success. When the time runs out poll returns 0, which counts as not connected.
            ok = ::poll(&writable, 1, timeoutMs) == 1 &&
                 ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        ::close(fd);
        return ok;
    };
    if (socketOf->host.isEmpty()) {
        // The local server: its abstract socket, else the one in /tmp.
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(socketOf->display);
        for (const bool abstract : {true, false}) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // An abstract name starts with a zero byte, which the zeroed address already holds, so
            // the path is copied one byte further in.
            const size_t offset = abstract ? 1 : 0;
            std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
            // In an abstract name every byte counts, so the length must be exact, without a
            // terminator; a path includes its terminating zero. For display 0 the path has 17
            // characters, and both forms come to 18 bytes after the offset of sun_path.
            const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + offset +
                                        size_t(path.size()) + (abstract ? 0 : 1));
            if (connected(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0),
                          reinterpret_cast<const sockaddr*>(&address), size))
                return true;
        }
        return false;
    }
    addrinfo hints{};
    // The address family stays unspecified, so the lookup may return both IPv4 and IPv6 addresses;
    // they are tried in turn until one connects.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray port = QByteArray::number(6000 + socketOf->display);
    if (::getaddrinfo(socketOf->host.constData(), port.constData(), &hints, &found) != 0)
        return false;
    bool reached = false;
    for (const addrinfo* a = found; a && !reached; a = a->ai_next)
        reached = connected(
            ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol),
            a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return reached;
}

QByteArrayList qtWaylandFrameSettings() {
    return {"QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_DECORATION",
            "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"};
}

bool leaveFramesToCompositor(const WaylandFrames& start, const FrameProbe& compositorDrawsFrames) {
    return start.qtOnWayland && !start.userSetQtFrames && compositorDrawsFrames();
}

QString prepareGraphicalSession(int argc, char** argv) {
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const SessionEnvironment env{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                 qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")};
    const SessionChoice choice = chooseSession(arguments, env, [](const QByteArray& display) {
        // A connection to the X server's socket tells whether it answers,
        // without a whole X connection beside the one Qt makes next. A
        // display name of another form is asked the whole way.
        if (const std::optional<bool> listens = xServerListens(display, kXSocketTimeoutMs))
            return *listens;
        // xcb_connect returns a connection object even when it fails, so the error is asked for
        // separately and the object is released either way.
        xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
        const bool reached = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return reached;
    });
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
    if (choice.problem.isEmpty()) {
        WaylandFrames frames{choice.wayland, false};
        // A variable set to an empty value counts as set too, and one of them is enough to leave
        // Qt's frames alone.
        for (const QByteArray& name : qtWaylandFrameSettings())
            frames.userSetQtFrames = frames.userSetQtFrames || qEnvironmentVariableIsSet(name);
        const bool leave = leaveFramesToCompositor(frames, [] {
            const std::optional<QByteArrayList> globals = waylandGlobals(kCompositorTimeoutMs);
            // No answer from the compositor counts as "draws no frames", which keeps Qt's own.
            return globals && globals->contains("zxdg_decoration_manager_v1");
        });
        // Programs Kestrine starts inherit it: they run on the same
        // compositor, which draws their frames too.
        if (leave)
            qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    }
    return choice.problem;
}

} // namespace platform
