#include "platform/Spawn.h"

#include "platform/OwnEnvironment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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
    const std::vector<char*> env = inheritedEnvironment();
    const int failed = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), env.data());
    posix_spawnattr_destroy(&attr);
    if (failed != 0)
        return false;
    // Deletes itself once the process is collected, or goes with the application.
    new Reaper(pid, QCoreApplication::instance());
    return true;
}

std::optional<QByteArray> runForOutput(const QString& program, const QStringList& arguments,
                                       int timeoutMs, qint64 maxBytes) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    std::vector<QByteArray> args;
    args.push_back(QFile::encodeName(path));
    for (const QString& argument : arguments)
        args.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const std::vector<char*> env = inheritedEnvironment();
    const int failed = posix_spawn(&pid, argv[0], &files, &attr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    ::close(out[1]);
    if (failed != 0) {
        ::close(out[0]);
        return std::nullopt;
    }

    // The output is read as it comes, at most maxBytes of it kept: a helper
    // that writes without end costs a pipe's worth of memory, not all it
    // writes. It is read to its end, or until the time is up.
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray kept;
    bool ended = false;
    char buffer[4096];
    while (!ended) {
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            break;
        pollfd ready{out[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(std::min<qint64>(left, 1000)));
        if (polled < 0 && errno != EINTR)
            break;
        if (polled <= 0)
            continue;
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0) {
            ended = true;
            break;
        }
        if (kept.size() < maxBytes)
            kept.append(buffer, qsizetype(std::min<qint64>(got, maxBytes - kept.size())));
    }
    ::close(out[0]);

    // Collected in any case: killed when it ran out of time.
    int status = 0;
    pid_t got = 0;
    while (ended) {
        got = ::waitpid(pid, &status, WNOHANG);
        if (got != 0 || deadline.hasExpired())
            break;
        ::usleep(1000);
    }
    if (got == 0 || !ended) {
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return std::nullopt;
    }
    if (got < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return kept;
}

} // namespace platform
