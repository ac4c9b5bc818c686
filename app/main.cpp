// Kestrine: a repeating countdown, an hourly chime and a daily alarm in the
// tray, with two small always-on-top windows.

#include "app/CommandLine.h"
#include "app/KestrineDesktop.h"
#include "app/RemoteClient.h"
#include "app/RemoteControl.h"
#include "app/TApplication.h"
#include "app/uMain.h"
#include "platform/Autostart.h"
#include "platform/GraphicalSession.h"
#include "platform/OwnEnvironment.h"
#include "platform/SessionBus.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "platform/Translations.h"
#include "platform/WallClockWatch.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDateTime>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

extern "C" void onFileSizeLimit(int) {}

// A file-size limit (ulimit -f) below the size of the settings file would
// otherwise kill Kestrine with SIGXFSZ in the middle of its exit save. With
// the signal caught, the write fails with EFBIG instead: the save reports it
// like any other failed save and keeps the old file. A handler that does
// nothing, rather than SIG_IGN, so that the programs Kestrine launches get the
// default back.
void surviveFileSizeLimit() {
    struct sigaction action {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

// Carries a command to the Kestrine that runs, if one does.
cli::ClientOutcome carryToRunning(const cli::CommandLine& request) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cli::carryToRunning(
        request,
        [] { return platform::probeLockFileInstance(QString::fromLatin1(kInstanceIdentifier)); },
        [] { return platform::connectToSessionBus(QStringLiteral("kestrine-command")); }, out, err);
}

// A plain start while Kestrine runs: the running one decides what to show
// (its timer window where there is no tray, nothing where there is one).
// Nothing is said here either way.
void tellRunningOfPlainStart() {
    const platform::BusConnection bus =
        platform::connectToSessionBus(QStringLiteral("kestrine-plain-start"));
    if (!bus.connection.isConnected())
        return;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        remote::serviceName(), QString::fromLatin1(remote::kObjectPath),
        QString::fromLatin1(remote::kInterface), QStringLiteral("Activate"));
    QDBusConnection(bus.connection).call(call, QDBus::Block, 2000);
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char** argv) {
    surviveFileSizeLimit();

    // The command line comes first: --help, --version, --autostart and every
    // command that only talks to a running Kestrine work without a display
    // (over ssh, from a script). Only a process that becomes Kestrine needs
    // the graphical session. Until then a core application speaks the
    // user's language for the command line.
    auto core = std::make_unique<QCoreApplication>(argc, argv);
    platform::installTranslations();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::CommandLine request = cli::parseCommandLine(arguments);
    if (!request.error.isEmpty()) {
        print(stderr, QStringLiteral("kestrine: %1\n%2").arg(request.error, cli::usageHint()));
        return cli::BadUsage;
    }
    switch (request.command) {
    case cli::Command::None:
        break;
    case cli::Command::Help:
        print(stdout, cli::usage());
        return cli::Done;
    case cli::Command::Version:
        print(stdout, cli::versionText());
        return cli::Done;
    case cli::Command::Autostart: {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return platform::setAutostart(request.autostartOn, QCoreApplication::applicationFilePath(),
                                      out, err, request.force);
    }
    default: {
        const cli::ClientOutcome outcome = carryToRunning(request);
        if (!outcome.startKestrine)
            return outcome.status;
        // No Kestrine runs: this process becomes it, and carries out the
        // command once it is up.
        break;
    }
    }

    // Without a display Qt would abort with a core dump.
    const QString noSession = platform::prepareGraphicalSession(argc, argv);
    if (!noSession.isEmpty()) {
        std::fprintf(stderr, "kestrine: %s\n", noSession.toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    core.reset();

    // The local time zone is read once, and again when its file changes
    // (platform::WallClockWatch), not at every reading of the clock.
    platform::holdTimeZoneFile();
    // Qt draws into shared memory and then waits for the X server, a round
    // trip at every repaint that wakes two threads: the clock window repaints
    // once a second. Kestrine's windows are small; sent over the socket they
    // cost nothing worth a wait.
    platform::setForKestrineOnly("QT_XCB_NO_MITSHM", "1");

    // Qt's own connection to the session bus (tray, accessibility) is made
    // with the bus the session names, never with one it would autolaunch.
    platform::SessionBusPin busPin;
    TApplication app(argc, argv);
    platform::installTranslations();
    busPin.settle();
    app.setWindowIcon(QIcon(QStringLiteral(":/resources/icons/kestrine.svg")));

    // A kill, Ctrl+C in a terminal, a lost terminal and the end of the desktop
    // session all take the Exit path, so nothing of the state is lost. The
    // handlers come before anything that can block (start-up may wait in an
    // error box); until start-up is over a termination is only kept.
    platform::TerminationSignals terminations;
    auto startup = std::make_unique<platform::StartupTermination>();
    QObject::connect(&terminations, &platform::TerminationSignals::terminationRequested, &app,
                     [&startup](int signalNumber) {
                         if (startup)
                             startup->request(signalNumber);
                         else
                             QCoreApplication::quit();
                     });

    // Reachable from the command line and scripts from the moment the
    // controller holds the lock, also while start-up waits in an error
    // report (commands that need a finished start-up say so). Without a
    // session bus Kestrine runs all the same, and looks for one again later.
    RemoteControl* remote = nullptr;
    const auto publish = [&remote](TfrmMain& controller) {
        remote = new RemoteControl(controller, &controller);
        QObject::connect(remote, &RemoteControl::notice, [](const QString& text) {
            std::fprintf(stderr, "kestrine: %s\n", text.toLocal8Bit().constData());
        });
        const QString unreachable = remote->publish([connections = 0]() mutable {
            return platform::connectToSessionBus(
                QStringLiteral("kestrine-interface-%1").arg(++connections));
        });
        if (!unreachable.isEmpty())
            print(stderr, QStringLiteral("kestrine: %1\n")
                              .arg(QCoreApplication::translate(
                                       "main", "%1; commands cannot reach this Kestrine")
                                       .arg(unreachable)));
    };
    platform::LockFileInstance unique;
    KestrineDesktop desktop;
    TfrmMain form(desktop, unique, publish);
    const bool terminatedWhileStarting = startup->requested();
    startup.reset();

    if (!form.isFirstInstance()) {
        // A second copy ends without a word; a guard that cannot work says why.
        const platform::InstanceCheck& check = form.instanceCheck();
        if (check.outcome == platform::InstanceCheck::AnotherRunning) {
            if (request.command == cli::Command::None) {
                tellRunningOfPlainStart();
                return EXIT_SUCCESS;
            }
            // Another copy started since the lock was asked: the command
            // goes to that one.
            const cli::ClientOutcome outcome = carryToRunning(request);
            if (outcome.startKestrine) {
                print(stderr, QStringLiteral("kestrine: %1\n")
                                  .arg(QCoreApplication::translate(
                                      "main", "another Kestrine ended while this one started; "
                                              "try again")));
                return cli::Failed;
            }
            return outcome.status;
        }
        std::fprintf(stderr, "kestrine: %s\n", check.error.toLocal8Bit().constData());
        return EXIT_FAILURE;
    }

    // Every way out but Exit (which has closed the form already) runs the
    // close path once, before the event loop ends; a save that fails then is
    // reported on stderr and the program ends all the same.
    bool closeTried = false;
    const auto closeOnTheWayOut = [&form, &closeTried] {
        if (form.closed() || closeTried)
            return;
        closeTried = true;
        form.closeProgram(false);
    };
    if (terminatedWhileStarting) {
        // The controller is whole now: the close path may run.
        closeOnTheWayOut();
        return EXIT_SUCCESS;
    }
    app.setBeforeQuit(closeOnTheWayOut);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, closeOnTheWayOut);

    form.FormShow(&form);

    if (request.command != cli::Command::None) {
        QTimer::singleShot(0, remote, [remote, &request] {
            cli::CommandLine resolved = request;
            cli::resolveTimeOfDay(resolved, QDateTime::currentDateTime());
            const bool named = !request.timer.isEmpty() || request.repeat.has_value() ||
                               request.command == cli::Command::RemoveTimer;
            const auto refusal =
                named ? remote->carryOutNamed(resolved.command, resolved.timer,
                                              resolved.periodSeconds, resolved.repeat)
                      : remote->carryOut(resolved.command, resolved.periodSeconds);
            if (refusal)
                std::fprintf(stderr, "kestrine: %s\n", refusal->text.toLocal8Bit().constData());
        });
    }
    return app.exec();
}
