#include "platform/SingleInstance.h"

#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What Kestrine says when its instance lock cannot work.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SingleInstance)
};

// Whether the runtime folder the session named is one only this user can
// write into, as the freedesktop base-directory rules require of it.
bool usableRuntimeDir(const QString& dir, uid_t user) {
    if (!dir.startsWith(QLatin1Char('/')))
        return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == user && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Why a folder is no safe home for this user's lock; empty when it is.
QString unsafeFolder(const struct stat& st, uid_t user) {
    if (S_ISLNK(st.st_mode))
        return Texts::tr("it is a symbolic link");
    if (!S_ISDIR(st.st_mode))
        return Texts::tr("it is not a folder");
    if (st.st_uid != user)
        return Texts::tr("it belongs to user %1, not to user %2").arg(st.st_uid).arg(user);
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return Texts::tr("other users can reach it (mode %1)")
            .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

InstanceCheck failed(const QString& error) {
    return {InstanceCheck::Failed, error};
}

// A copy that has just created its lock file writes what it holds into it at
// once: a file that still says nothing after this long never will.
constexpr int kPatienceSteps = 10;
constexpr int kStepMs = 100;

} // namespace

QString programOf(qint64 pid) {
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    if (length <= 0)
        return {};
    QString path = QFile::decodeName(QByteArray(target, length));
    // A program replaced by an update while it runs.
    const QLatin1String deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFileInfo(path).fileName();
}

namespace {

enum class Holder { Unreadable, Gone, Running };

// Who holds a lock, from what the lock file says: its process id, program,
// host name, machine and boot, one a line. The process id goes to pid.
Holder holderOf(const QByteArray& content, qint64& pid) {
    const QList<QByteArray> lines = content.split('\n');
    bool ok = false;
    pid = lines.constFirst().toLongLong(&ok);
    if (!ok || pid <= 0 || pid > INT_MAX || lines.size() < 3)
        return Holder::Unreadable;
    const QByteArray program = lines.value(1);
    const QByteArray host = lines.value(2);
    const QByteArray machine = lines.value(3);
    const QByteArray boot = lines.value(4);
    const bool thisMachine = machine.isEmpty()
                                 ? host.isEmpty() || host == QSysInfo::machineHostName().toUtf8()
                                 : machine == QSysInfo::machineUniqueId();
    // A lock of another machine cannot be checked: it counts as held.
    if (!thisMachine)
        return Holder::Running;
    if (!boot.isEmpty() && boot != QSysInfo::bootUniqueId())
        return Holder::Gone;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return Holder::Gone;
    // The process id of a crashed copy, taken over by another program.
    const QString running = programOf(pid);
    if (!running.isEmpty() && !program.isEmpty() && running != QString::fromUtf8(program))
        return Holder::Gone;
    return Holder::Running;
}

} // namespace

LockFolder chooseLockFolder(const QString& runtimeDir, const QString& tempDir, uid_t user) {
    // A trailing slash would make lstat follow a link.
    const QString runtime = runtimeDir.isEmpty() ? QString() : QDir::cleanPath(runtimeDir);
    if (usableRuntimeDir(runtime, user))
        return {runtime, {}};

    const QString folder =
        QDir::cleanPath(QDir(tempDir).filePath(QStringLiteral("kestrine-%1").arg(user)));
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return {
            {},
            Texts::tr("cannot create %1 for the instance lock: %2").arg(folder, errnoText(errno))};
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return {{},
                Texts::tr("cannot use %1 for the instance lock: %2").arg(folder, errnoText(errno))};
    const QString reason = unsafeFolder(st, user);
    if (!reason.isEmpty())
        return {{}, Texts::tr("cannot use %1 for the instance lock: %2").arg(folder, reason)};
    return {folder, {}};
}

LockFolder lockFilePath(const QString& identifier) {
    const LockFolder folder = chooseLockFolder(QFile::decodeName(qgetenv("XDG_RUNTIME_DIR")),
                                               QDir::tempPath(), ::geteuid());
    if (folder.path.isEmpty())
        return folder;
    return {QDir(folder.path).filePath(QStringLiteral("kestrine-%1.lock").arg(identifier)), {}};
}

InstanceCheck probeLockFileInstance(const QString& identifier) {
    const LockFolder lock = lockFilePath(identifier);
    if (lock.path.isEmpty())
        return failed(lock.error);
    const QByteArray native = QFile::encodeName(lock.path);
    for (int step = 0;; ++step) {
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0) {
            if (errno == ENOENT)
                return {InstanceCheck::First, {}};
            return failed(
                Texts::tr("cannot use the instance lock %1: %2").arg(lock.path, errnoText(errno)));
        }
        if (!S_ISREG(st.st_mode))
            return failed(
                Texts::tr("cannot use the instance lock %1: it is not a file").arg(lock.path));
        // Opened without waiting: a pipe put there since the look above
        // keeps no start waiting.
        QFile file;
        if (!openRegularFile(lock.path, file)) {
            const int error = errno;
            if (!QFile::exists(lock.path))
                continue; // gone meanwhile: look again
            return failed(
                Texts::tr("cannot read the instance lock %1: %2").arg(lock.path, errnoText(error)));
        }
        qint64 pid = 0;
        switch (holderOf(file.read(4096), pid)) {
        case Holder::Running:
            return {InstanceCheck::AnotherRunning, {}, pid};
        case Holder::Gone:
            return {InstanceCheck::First, {}};
        case Holder::Unreadable:
            break;
        }
        // Empty or garbled: a copy may be writing it right now.
        if (step >= kPatienceSteps)
            return {InstanceCheck::First, {}};
        QThread::msleep(kStepMs);
    }
}

LockFileInstance::LockFileInstance() = default;
LockFileInstance::~LockFileInstance() = default;

InstanceCheck LockFileInstance::registerInstance(const QString& identifier) {
    FLock.reset();
    FPath.clear();
    const LockFolder file = lockFilePath(identifier);
    if (file.path.isEmpty())
        return failed(file.error);
    FPath = file.path;

    auto lock = std::make_unique<QLockFile>(FPath);
    // Never stale by age: a lock is stale only when the process that holds it
    // is gone (crashed, killed), which tryLock checks by the process id and
    // name in the file before it takes the lock over.
    lock->setStaleLockTime(0);
    int silentSteps = 0;
    bool removedSilentLock = false;
    for (int attempt = 0; attempt < 4 * kPatienceSteps; ++attempt) {
        if (lock->tryLock(0)) {
            FLock = std::move(lock);
            return {InstanceCheck::First, {}};
        }
        if (lock->error() != QLockFile::LockFailedError)
            return failed(Texts::tr("cannot create the instance lock %1: %2")
                              .arg(FPath, lock->error() == QLockFile::PermissionError
                                              ? Texts::tr("permission denied")
                                              : Texts::tr("unknown error")));
        qint64 pid = 0;
        QString host, application;
        if (lock->getLockInfo(&pid, &host, &application))
            return {InstanceCheck::AnotherRunning, {}, pid};

        struct stat st {};
        if (::lstat(QFile::encodeName(FPath).constData(), &st) != 0)
            continue; // gone meanwhile: try again
        if (!S_ISREG(st.st_mode))
            return failed(
                Texts::tr("cannot use the instance lock %1: it is not a file").arg(FPath));
        if (++silentSteps <= kPatienceSteps) {
            QThread::msleep(kStepMs);
            continue;
        }
        // An empty or garbled file, left by a start cut short between
        // creating and writing it (a power cut). Nobody else can write into
        // this user's lock folder, so no running Kestrine holds it.
        if (removedSilentLock || !lock->removeStaleLockFile())
            break;
        removedSilentLock = true;
        silentSteps = 0;
    }
    return failed(Texts::tr("cannot take the instance lock %1: it holds no lock that can be read, "
                            "and it cannot be removed")
                      .arg(FPath));
}

} // namespace platform
