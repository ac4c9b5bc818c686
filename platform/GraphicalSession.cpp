#include "platform/GraphicalSession.h"

#include "platform/WaylandRegistry.h"

#include <QCoreApplication>

#include <optional>

#include <xcb/xcb.h>

namespace platform {

namespace {

// How long Kestrine waits for the compositor to list what it offers; one
// that takes longer would not serve Qt either.
constexpr int kCompositorTimeoutMs = 2000;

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
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QByteArray option = arguments[i];
        if (option.startsWith("--"))
            option.remove(0, 1);
        if (option == "-platform")
            requested = arguments[++i].trimmed();
        else if (option == "-display")
            display = arguments[++i];
    }

    std::optional<bool> xAnswered;
    const auto xOk = [&] {
        if (display.isEmpty())
            return false;
        if (!xAnswered)
            xAnswered = xReachable(display);
        return *xAnswered;
    };
    const bool waylandSet = !env.waylandDisplay.isEmpty();
    const QString noSession = display.isEmpty() && !waylandSet
                                  ? Texts::tr("no graphical session (DISPLAY and "
                                              "WAYLAND_DISPLAY are not set); Kestrine "
                                              "needs one")
                                  : QString();

    if (requested.isEmpty()) {
        if (!noSession.isEmpty())
            return {{}, noSession};
        if (xOk()) {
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
        xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
        const bool reached = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return reached;
    });
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
    if (choice.problem.isEmpty()) {
        WaylandFrames frames{choice.wayland, false};
        for (const QByteArray& name : qtWaylandFrameSettings())
            frames.userSetQtFrames = frames.userSetQtFrames || qEnvironmentVariableIsSet(name);
        const bool leave = leaveFramesToCompositor(frames, [] {
            const std::optional<QByteArrayList> globals = waylandGlobals(kCompositorTimeoutMs);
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
