#include "app/RemoteClient.h"

#include "app/RemoteControl.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace cli {

namespace {

// What the command line tells the user (never what --status prints).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int kStepMs = 50;
// How long another program's hold on the name is given to end.
constexpr int kStrangerMs = 1000;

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

QString methodOf(Command command);

// The bus method that carries each command: the named timers' own where the
// command names a timer (or says --once or --repeat).
QString methodOf(const CommandLine& request) {
    const bool named = !request.timer.isEmpty() || request.repeat.has_value();
    switch (request.command) {
    case Command::Start:
        return named ? QStringLiteral("StartNamed") : QStringLiteral("Start");
    case Command::Stop:
        return named ? QStringLiteral("StopNamed") : QStringLiteral("Stop");
    case Command::Reset:
        return named ? QStringLiteral("ResetNamed") : QStringLiteral("Reset");
    case Command::Set:
        return named ? QStringLiteral("SetNamed") : QStringLiteral("SetTimer");
    case Command::Status:
        return named ? QStringLiteral("StatusNamed") : QStringLiteral("Status");
    case Command::Timers:
        return QStringLiteral("Timers");
    case Command::RemoveTimer:
        return QStringLiteral("RemoveTimer");
    default:
        break;
    }
    return methodOf(request.command);
}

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
    case Command::Snooze:
        return QStringLiteral("Snooze");
    case Command::Timers:
        return QStringLiteral("Timers");
    case Command::RemoveTimer:
        return QStringLiteral("RemoveTimer");
    case Command::None:
    case Command::Autostart:
    case Command::Help:
    case Command::Version:
        break;
    }
    return {};
}

} // namespace

namespace {

// "process 1234, name" for a message.
QString processText(qint64 pid) {
    const QString program = platform::programOf(pid);
    return program.isEmpty() ? Texts::tr("process %1").arg(pid)
                             : Texts::tr("process %1, %2").arg(pid).arg(program);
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
        // A Kestrine that starts now has no alarm to snooze, and no timer
        // runs in it.
        if (request.command == Command::Quit || request.command == Command::Snooze ||
            request.command == Command::Timers) {
            err << "kestrine: " << Texts::tr("Kestrine is not running") << '\n';
            err.flush();
            return ClientOutcome{false, NotRunning};
        }
        return ClientOutcome{true, Done};
    };
    const QString method = methodOf(request);
    if (method.isEmpty())
        return fail(Texts::tr("not a command for the running Kestrine"));

    platform::InstanceCheck check = probe();
    if (check.outcome == platform::InstanceCheck::Failed)
        return fail(check.error);
    if (check.outcome == platform::InstanceCheck::First)
        return noneRuns();

    const platform::BusConnection session = bus();
    if (!session.connection.isConnected())
        return fail(Texts::tr("no session bus, so the running Kestrine cannot be reached (%1)")
                        .arg(session.problem));
    QDBusConnection connection = session.connection;
    QDBusConnectionInterface* const busDaemon = connection.interface();

    // The name is Kestrine's only when the process that owns it is the one
    // that holds the instance lock. A Kestrine that has just started takes
    // its name once it is up; one that ends meanwhile frees its lock; one
    // queued behind another owner takes the name when that one lets go.
    const QString name = remote::serviceName();
    QString kestrine; // the owner's unique name, once it is Kestrine
    qint64 stranger = 0;
    // A Kestrine that is ending lets go of its name within moments of its
    // lock; another program that holds it does not.
    QElapsedTimer strangerSeen;
    bool ended = false;
    waitUntil(
        [&] {
            const QDBusReply<QString> owner = busDaemon->serviceOwner(name);
            if (owner.isValid() && !owner.value().isEmpty()) {
                const QDBusReply<uint> pid = busDaemon->servicePid(owner.value());
                if (pid.isValid() && check.pid > 0 && qint64(pid.value()) == check.pid) {
                    kestrine = owner.value();
                    return true;
                }
                stranger = pid.isValid() ? qint64(pid.value()) : -1;
                if (!strangerSeen.isValid())
                    strangerSeen.start();
                else if (strangerSeen.elapsed() >= kStrangerMs)
                    return true;
            }
            const qint64 holder = check.pid;
            check = probe();
            ended = check.outcome != platform::InstanceCheck::AnotherRunning;
            if (!ended && check.pid != holder) {
                // Another Kestrine holds the lock now: look afresh.
                stranger = 0;
                strangerSeen.invalidate();
            }
            return ended;
        },
        waits.forNameMs);
    if (ended) {
        if (check.outcome == platform::InstanceCheck::Failed)
            return fail(check.error);
        return noneRuns();
    }
    const QString holder =
        check.pid > 0 ? processText(check.pid) : Texts::tr("its lock names no process");
    if (kestrine.isEmpty() && stranger != 0)
        return fail(
            Texts::tr("the name %1 on the session bus belongs to another program (%2), "
                      "not to the Kestrine that runs (%3); Kestrine takes the name once "
                      "that program lets go of it")
                .arg(name,
                     stranger > 0 ? processText(stranger) : Texts::tr("its process cannot be told"),
                     holder));
    if (kestrine.isEmpty())
        return fail(Texts::tr("Kestrine runs (%1) but cannot be reached: nobody holds the name "
                              "%2 on the session bus")
                        .arg(holder, name));

    // To the owner's own connection: the name cannot change hands between
    // the check and the call.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kestrine, QString::fromLatin1(remote::kObjectPath),
                                       QString::fromLatin1(remote::kInterface), method);
    // A --set @HH:MM ends at that time as of now.
    CommandLine resolved = request;
    resolveTimeOfDay(resolved, QDateTime::currentDateTime());
    if (method.endsWith(QLatin1String("Named")) || request.command == Command::RemoveTimer)
        call << request.timer;
    if (request.command == Command::Set)
        call << static_cast<uint>(resolved.periodSeconds);
    if (method == QLatin1String("SetNamed"))
        call << (!request.repeat   ? QString()
                 : *request.repeat ? QStringLiteral("repeat")
                                   : QStringLiteral("once"));
    // Events keep running while the answer is awaited.
    const QDBusMessage reply = connection.call(call, QDBus::BlockWithGui);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return fail(reply.errorMessage().isEmpty() ? Texts::tr("no answer from Kestrine")
                                                   : reply.errorMessage());

    if (request.command == Command::Status) {
        const QList<QVariant> values = reply.arguments();
        const QString state = values.value(0).toString();
        if (values.size() != 3 ||
            (state != QLatin1String("running") && state != QLatin1String("stopped")))
            return fail(Texts::tr("Kestrine gave an answer this command does not know"));
        out << statusText(state == QLatin1String("running"), values[1].toInt(), values[2].toInt(),
                          request.json);
        out.flush();
        return {};
    }
    if (request.command == Command::Timers) {
        // a(sbiib): name, running, time left and period in ms, repeats.
        const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString name;
            bool running = false, repeat = false;
            int remaining = 0, period = 0;
            list.beginStructure();
            list >> name >> running >> remaining >> period >> repeat;
            list.endStructure();
            out << timerLine(name, running, remaining, period, repeat);
        }
        list.endArray();
        out.flush();
        return {};
    }
    if (request.command == Command::Quit) {
        // Done once it has saved and ended: its lock is free then.
        const qint64 quitting = check.pid;
        const bool endedNow = waitUntil(
            [&] {
                const platform::InstanceCheck now = probe();
                return now.outcome != platform::InstanceCheck::AnotherRunning ||
                       now.pid != quitting;
            },
            waits.forExitMs);
        if (!endedNow)
            return fail(Texts::tr("Kestrine (%1) did not end within %2 s of --quit; it is still "
                                  "running")
                            .arg(processText(quitting))
                            .arg((waits.forExitMs + 999) / 1000));
    }
    return {};
}

} // namespace cli
