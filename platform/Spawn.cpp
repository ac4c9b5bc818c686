#include "platform/Spawn.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// Collects one started process once it has ended, so it does not stay a
// zombie: through a pidfd where the kernel has them, else by asking every
// second.
class Reaper : public QObject {
public:
    Reaper(pid_t pid, QObject* parent) : QObject(parent), FPid(pid) {
        FPidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (FPidFd >= 0) {
            auto* notifier = new QSocketNotifier(FPidFd, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, &Reaper::poll);
        } else {
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, &Reaper::poll);
            timer->start(1000);
        }
    }
    ~Reaper() override {
        if (FPidFd >= 0)
            ::close(FPidFd);
    }

private:
    void poll() {
        pid_t got;
        do
            got = ::waitpid(FPid, nullptr, WNOHANG);
        while (got < 0 && errno == EINTR);
        if (got == 0)
            return; // still running
        // Ended and collected, or no longer ours to collect (ECHILD).
        for (QObject* child : children())
            if (auto* notifier = qobject_cast<QSocketNotifier*>(child))
                notifier->setEnabled(false);
        deleteLater();
    }

    pid_t FPid;
    int FPidFd = -1;
};

} // namespace

bool spawnDetached(const QString& program, const QStringList& arguments) {
    std::vector<QByteArray> args;
    args.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        args.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0)
        return false;
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);   // Qt's threads block some
    posix_spawnattr_setsigdefault(&attr, &all); // SIGPIPE and others ignored here
    posix_spawnattr_setflags(&attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (failed != 0)
        return false;
    // Deletes itself once the process is collected, or goes with the application.
    new Reaper(pid, QCoreApplication::instance());
    return true;
}

std::optional<QByteArray> runForOutput(const QString& program, const QStringList& arguments,
                                       int timeoutMs) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(path, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return std::nullopt;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace platform
