// Kestrine: a repeating countdown, an hourly chime and a daily alarm in the
// tray, with two small always-on-top windows.

#include "app/TApplication.h"
#include "app/uMain.h"
#include "app/KestrineDesktop.h"
#include "platform/GraphicalSession.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"

#include <QIcon>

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

} // namespace

int main(int argc, char** argv) {
    surviveFileSizeLimit();

    // Without a display Qt would abort with a core dump.
    const QString noSession = platform::prepareGraphicalSession(argc, argv);
    if (!noSession.isEmpty()) {
        std::fprintf(stderr, "kestrine: %s\n", noSession.toLocal8Bit().constData());
        return EXIT_FAILURE;
    }

    TApplication app(argc, argv);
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

    platform::LockFileInstance unique;
    KestrineDesktop desktop;
    TfrmMain form(desktop, unique);
    const bool terminatedWhileStarting = startup->requested();
    startup.reset();

    if (!form.isFirstInstance()) {
        // A second copy ends without a word; a guard that cannot work says why.
        const platform::InstanceCheck& check = form.instanceCheck();
        if (check.outcome == platform::InstanceCheck::AnotherRunning)
            return EXIT_SUCCESS;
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
    return app.exec();
}
