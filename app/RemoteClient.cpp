#include "app/RemoteClient.h"

#include "app/RemoteControl.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace cli {

namespace {

constexpr int kStepMs = 50;

// Waits until done() holds, or ms have passed; events keep being handled.
bool waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(kStepMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The bus method that carries each command.
QString methodOf(Command command) {
    switch (command) {
    case Command::Start:
        return QStringLiteral("Start");
    case Command::Stop:
        return QStringLiteral("Stop");
    case Command::Reset:
        return QStringLiteral("Reset");
    case Command::Set:
        return QStringLiteral("SetTimer");
    case Command::ToggleTimer:
        return QStringLiteral("ToggleTimerWindow");
    case Command::ToggleClock:
        return QStringLiteral("ToggleClock");
    case Command::Settings:
        return QStringLiteral("ShowSettings");
    case Command::About:
        return QStringLiteral("ShowAbout");
    case Command::Status:
        return QStringLiteral("Status");
    case Command::Quit:
        return QStringLiteral("Quit");
    case Command::None:
    case Command::Autostart:
    case Command::Help:
    case Command::Version:
        break;
    }
    return {};
}

} // namespace

ClientOutcome carryToRunning(const CommandLine& request, const InstanceProbe& probe,
                             const BusFactory& bus, QTextStream& out, QTextStream& err,
                             const ClientWaits& waits) {
    const auto fail = [&err](const QString& why) {
        err << "kestrine: " << why << '\n';
        err.flush();
        return ClientOutcome{false, Failed};
    };
    const auto noneRuns = [&]() {
        if (request.command == Command::Status) {
            out << notRunningText(request.json);
            out.flush();
            return ClientOutcome{false, NotRunning};
        }
        if (request.command == Command::Quit) {
            err << "kestrine: Kestrine is not running\n";
            err.flush();
            return ClientOutcome{false, NotRunning};
        }
        return ClientOutcome{true, Done};
    };
    const QString method = methodOf(request.command);
    if (method.isEmpty())
        return fail(QStringLiteral("not a command for the running Kestrine"));

    platform::InstanceCheck check = probe();
    if (check.outcome == platform::InstanceCheck::Failed)
        return fail(check.error);
    if (check.outcome == platform::InstanceCheck::First)
        return noneRuns();

    QDBusConnection connection = bus();
    if (!connection.isConnected())
        return fail(QStringLiteral("no session bus, so the running Kestrine cannot be reached "
                                   "(%1)")
                        .arg(connection.lastError().message()));

    // A Kestrine that has just started takes its name once it is up; one
    // that ends meanwhile frees its lock.
    const QString name = remote::serviceName();
    bool ended = false;
    const bool reached = waitUntil(
        [&] {
            const QDBusReply<bool> registered = connection.interface()->isServiceRegistered(name);
            if (registered.isValid() && registered.value())
                return true;
            check = probe();
            ended = check.outcome != platform::InstanceCheck::AnotherRunning;
            return ended;
        },
        waits.forNameMs);
    if (ended) {
        if (check.outcome == platform::InstanceCheck::Failed)
            return fail(check.error);
        return noneRuns();
    }
    if (!reached)
        return fail(QStringLiteral("Kestrine runs but cannot be reached: nobody holds the name %1 "
                                   "on the session bus")
                        .arg(name));

    QDBusMessage call =
        QDBusMessage::createMethodCall(name, QString::fromLatin1(remote::kObjectPath),
                                       QString::fromLatin1(remote::kInterface), method);
    if (request.command == Command::Set)
        call << static_cast<uint>(request.periodSeconds);
    // Events keep running while the answer is awaited.
    const QDBusMessage reply = connection.call(call, QDBus::BlockWithGui);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return fail(reply.errorMessage().isEmpty() ? QStringLiteral("no answer from Kestrine")
                                                   : reply.errorMessage());

    if (request.command == Command::Status) {
        const QList<QVariant> values = reply.arguments();
        const QString state = values.value(0).toString();
        if (values.size() != 3 ||
            (state != QLatin1String("running") && state != QLatin1String("stopped")))
            return fail(QStringLiteral("Kestrine gave an answer this command does not know"));
        out << statusText(state == QLatin1String("running"), values[1].toInt(), values[2].toInt(),
                          request.json);
        out.flush();
        return {};
    }
    if (request.command == Command::Quit) {
        // Done once it has saved and ended: its lock is free then.
        const bool endedNow =
            waitUntil([&] { return probe().outcome != platform::InstanceCheck::AnotherRunning; },
                      waits.forExitMs);
        if (!endedNow)
            return fail(QStringLiteral("Kestrine has not ended: its exit did not complete (see "
                                       "its error report)"));
    }
    return {};
}

} // namespace cli
