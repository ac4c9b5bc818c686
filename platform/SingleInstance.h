#pragma once
// The single-instance guard: one Kestrine per user session.

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // Registers this process under the identifier; false when another running
    // process holds it.
    virtual bool registerInstance(const QString& identifier) = 0;
};

// A lock file named after the identifier in $XDG_RUNTIME_DIR (else the
// temporary folder). The lock dies with its process, so a crashed or killed
// Kestrine never blocks the next start.
class LockFileInstance : public SingleInstance {
public:
    LockFileInstance();
    ~LockFileInstance() override;
    bool registerInstance(const QString& identifier) override;
    // Where the lock for an identifier lives.
    static QString lockPath(const QString& identifier);

private:
    std::unique_ptr<QLockFile> FLock;
};

} // namespace platform
