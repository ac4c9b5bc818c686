#pragma once
// The single-instance guard: one Kestrine per user session.

#include <QString>

#include <memory>
#include <sys/types.h>

class QLockFile;

namespace platform {

// What registering under an identifier found.
struct InstanceCheck {
    enum Outcome {
        First,          // this process holds the identifier now
        AnotherRunning, // another running process of this user holds it
        Failed,         // the guard cannot work here; error says why
    };
    Outcome outcome = Failed;
    QString error; // one line, for Failed only
    // AnotherRunning: the process that holds it, as its lock records it (0
    // when the lock does not say).
    qint64 pid = 0;
};

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // Registers this process under the identifier.
    virtual InstanceCheck registerInstance(const QString& identifier) = 0;
};

// A folder for per-user locks, or why there is none.
struct LockFolder {
    QString path; // empty when no folder can be used
    QString error;
};

// The folder for the locks of the given user: runtimeDir when it is an
// absolute path to a real folder of that user which nobody else may write
// into; else <tempDir>/kestrine-<user>, made with mode 0700 when missing. A
// fallback folder is used only when it is a real folder (not a link) of that
// user that nobody else can reach; else the answer is an error, because any
// other user could plant or hold a lock there.
LockFolder chooseLockFolder(const QString& runtimeDir, const QString& tempDir, uid_t user);

// The lock file for an identifier in this user's lock folder, or why there is
// none (the error of chooseLockFolder).
LockFolder lockFilePath(const QString& identifier);

// Who holds the identifier's lock, asked without registering: First when
// nobody does (no lock file, or one left by a process that is gone),
// AnotherRunning when a running process does, Failed when the guard cannot
// work here. It takes, changes and removes nothing, so asking can never turn
// away a copy that is starting at the same moment. It judges a lock as
// LockFileInstance does: by the process id, program name and boot written in
// it; a file that stays empty for a second holds nothing.
InstanceCheck probeLockFileInstance(const QString& identifier);

// The file name of the program a running process of this user runs; empty
// when it cannot be read.
QString programOf(qint64 pid);

// A lock file named after the identifier in this user's lock folder (see
// chooseLockFolder; $XDG_RUNTIME_DIR, else the temporary folder). The lock
// dies with its process, so a crashed or killed Kestrine never blocks the
// next start.
class LockFileInstance : public SingleInstance {
public:
    LockFileInstance();
    ~LockFileInstance() override;
    InstanceCheck registerInstance(const QString& identifier) override;
    // The lock file the last registration used (empty before, or when no
    // lock folder could be used).
    QString path() const { return FPath; }

private:
    std::unique_ptr<QLockFile> FLock;
    QString FPath;
};

} // namespace platform
