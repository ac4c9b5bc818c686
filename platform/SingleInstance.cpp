#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

LockFileInstance::LockFileInstance() = default;
LockFileInstance::~LockFileInstance() = default;

QString LockFileInstance::lockPath(const QString& identifier) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("kestrine-%1.lock").arg(identifier));
}

bool LockFileInstance::registerInstance(const QString& identifier) {
    FLock = std::make_unique<QLockFile>(lockPath(identifier));
    // Never stale by age: a lock is stale only when the process that holds it
    // is gone (crashed, killed), which tryLock checks by the process id and
    // name in the file before it takes the lock over.
    FLock->setStaleLockTime(0);
    if (FLock->tryLock(0))
        return true;
    FLock.reset();
    return false;
}

} // namespace platform
