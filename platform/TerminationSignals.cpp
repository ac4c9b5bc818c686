/*
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal, and dismisses modal windows once termination
 * is requested. The handler writes the signal number as one byte into a socket pair, and a
 * notifier reads it in the event loop, where ordinary code may run. StartupTermination remembers
 * the first request and dismisses the active modal window, then those shown later, through an
 * application-wide event filter.
 */
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// Read end, then write end; -1 means closed. Global because a signal handler is passed no object.
int gSignalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int signalNumber) {
    // write() may change errno under the interrupted code, which could be about to test it.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Only async-signal-safe calls here; a full pipe just drops the byte.
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
        return;
    ::fcntl(gSignalPipe[1], F_SETFL, O_NONBLOCK);
    FNotifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        if (::read(gSignalPipe[0], &byte, 1) == 1)
            emit terminationRequested(byte);
    });
    // Installed last, so the handler finds the socket pair open.
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // Default handling returns before the descriptors close, so the handler cannot write to a
    // closed or reused one.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
    delete FNotifier;
    FNotifier = nullptr;
    for (int& fd : gSignalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

StartupTermination::StartupTermination(QObject* parent) : QObject(parent) {}

StartupTermination::~StartupTermination() {
    if (FSignal != 0 && qApp)
        qApp->removeEventFilter(this);
}

void StartupTermination::request(int signalNumber) {
    // A second signal neither replaces the first nor dismisses again.
    if (FSignal != 0)
        return;
    FSignal = signalNumber;
    qApp->installEventFilter(this);
    if (QWidget* window = QApplication::activeModalWidget())
        dismiss(window);
}

void StartupTermination::dismiss(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

bool StartupTermination::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // Shown, but its own event loop has not started yet: dismiss it
        // from within that loop.
        if (window->isWindow() && window->isModal())
            QTimer::singleShot(0, window, [window] {
                // The window may have been closed by now; if it was destroyed, the timer, having
                // it as context, never fires.
                if (window->isVisible())
                    dismiss(window);
            });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
