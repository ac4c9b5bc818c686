// Where the single-instance lock lives, and what the guard makes of the
// folders and files it finds there. The cases hold as root too: a folder
// "of another user" is one of ours checked against a different user id.

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::InstanceCheck;
using platform::LockFolder;

namespace {

// The chmod is needed because mkdir's mode is cut down by the umask: with umask 022, asking mkdir
// for 0733 would give 0711. Gives false when the path exists or its parent is missing.
bool makeFolder(const QString& path, mode_t mode) {
    const QByteArray native = QFile::encodeName(path);
    return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), mode) == 0;
}

// Opening for writing makes the file, and empties it if it was there; the destructor closes it, so
// nothing stays open when the guard looks.
bool makeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The target comes first, as in symlink(2). It is not looked up, so a link to nowhere can be made
// as well.
bool makeLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

// Where the choice ends up: the runtime folder as named, the per-user folder below the temporary
// one, or neither, with an error text and an empty path.
enum class Expect { Runtime, Fallback, Error };

// One row of the table. The setup runs once root/tmp exists and before the choice is made; what it
// returns is handed over as the runtime folder.
struct FolderCase {
    const char* name;
    // Prepares the world under root (the runtime folder candidate is
    // root/run, the temporary folder root/tmp, the fallback
    // root/tmp/kestrine-<user>) and returns the runtime folder to name.
    std::function<QString(const QString& root, const QString& fallback)> setup;
    bool anotherUser; // check against a user id that owns none of it
    Expect expect;
    const char* error; // part of the error text
};

// A runtime folder that will not do is passed over for the fallback, while a fallback that will
// not do is an error, since nothing is left to turn to. That is why similar defects appear twice
// here with different expectations.
const FolderCase kFolderCases[] = {
    {"runtime folder unset", [](const QString&, const QString&) { return QString(); }, false,
     Expect::Fallback, ""},
    {"runtime folder of this user",
     [](const QString& root, const QString&) {
         makeFolder(root + "/run", 0700);
         // The slash at the end must be gone from the answer, which is compared with root/run.
         return root + "/run/";
     },
     false, Expect::Runtime, ""},
    {"relative runtime folder", [](const QString&, const QString&) { return QString("run"); },
     false, Expect::Fallback, ""},
    {"runtime folder others can write into",
     [](const QString& root, const QString&) {
         // 0733 gives group and others write and search permission. The owner is right, so the
         // mode alone rules the folder out.
         makeFolder(root + "/run", 0733);
         return root + "/run";
     },
     false, Expect::Fallback, ""},
    {"runtime folder behind a link",
     [](const QString& root, const QString&) {
         makeFolder(root + "/run", 0700);
         // The folder behind the link is a good one, so the link alone rules it out. With the
         // slash at its end, lstat would follow the link and report the folder, so the slash has
         // to come off before the check.
         makeLink(root + "/run", root + "/runlink");
         return root + "/runlink/";
     },
     false, Expect::Fallback, ""},
    {"runtime folder that is a file",
     [](const QString& root, const QString&) {
         makeFile(root + "/run");
         return root + "/run";
     },
     false, Expect::Fallback, ""},
    {"runtime folder that does not exist",
     [](const QString& root, const QString&) { return root + "/run"; }, false, Expect::Fallback,
     ""},
    // The fallback is made by this process, so it too belongs to someone else.
    {"runtime folder of another user",
     [](const QString& root, const QString&) {
         makeFolder(root + "/run", 0700);
         return root + "/run";
     },
     true, Expect::Error, "belongs to user"},
    {"fallback folder made before by this user",
     [](const QString&, const QString& fallback) {
         // The folder of an earlier run is in the way of mkdir, but with this owner and mode 0700
         // it is taken as it stands.
         makeFolder(fallback, 0700);
         return QString();
     },
     false, Expect::Fallback, ""},
    {"fallback folder planted by another user",
     [](const QString&, const QString& fallback) {
         // The same folder as in the case before; just the user id it is checked against differs,
         // so the refusal comes from the owner.
         makeFolder(fallback, 0700);
         return QString();
     },
     true, Expect::Error, "belongs to user"},
    {"fallback folder others can reach",
     [](const QString&, const QString& fallback) {
         // Others could list this folder but not write into it, and that is already too much. The
         // mode is reported, not quietly changed to 0700.
         makeFolder(fallback, 0755);
         return QString();
     },
     false, Expect::Error, "mode 0755"},
    {"fallback is a link to a good folder",
     [](const QString& root, const QString& fallback) {
         // Mode and owner of the folder behind the link are right, so a check that followed the
         // link would accept it.
         makeFolder(root + "/elsewhere", 0700);
         makeLink(root + "/elsewhere", fallback);
         return QString();
     },
     false, Expect::Error, "symbolic link"},
    {"fallback is a plain file",
     [](const QString&, const QString& fallback) {
         makeFile(fallback);
         return QString();
     },
     false, Expect::Error, "not a folder"},
    {"no temporary folder to make the fallback in",
     [](const QString& root, const QString&) {
         // The test body has made root/tmp by now. Without it the fallback has no parent, and the
         // system's own text for that failure must reach the error.
         QDir(root + "/tmp").removeRecursively();
         return QString();
     },
     false, Expect::Error, "No such file or directory"},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FolderCase.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

// qgetenv gives a null array for a variable that is not set and an empty one for a variable set to
// nothing. Testing isNull keeps the two apart, so an unset variable does not come back as an empty
// one.
void restoreEnv(const char* name, const QByteArray& saved) {
    if (saved.isNull())
        qunsetenv(name);
    else
        qputenv(name, saved);
}

// googletest takes only letters, digits and underscores in the name of a parameterised test:
// "fallback is a plain file" becomes "fallback_is_a_plain_file". Names must still differ after
// that. The cast keeps a negative char away from isalnum, where it would be undefined behaviour.
std::string caseName(const char* name) {
    std::string result;
    for (const char* p = name; *p; ++p)
        result += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return result;
}

} // namespace

class LockFolderTable : public ::testing::TestWithParam<FolderCase> {};

TEST_P(LockFolderTable, UsesOnlyAFolderNobodyElseCanReach) {
    const FolderCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const QString temp = root + "/tmp";
    ASSERT_TRUE(QDir().mkpath(temp));
    // Run as user 1000, a case of another user checks against 1001 and looks for kestrine-1001,
    // while all that the test makes belongs to 1000. Run as root it is 0 and 1, so no second
    // account and no chown is needed.
    const uid_t user = ::geteuid() + (c.anotherUser ? 1 : 0);
    const QString fallback = temp + QString("/kestrine-%1").arg(user);
    // The order matters: the setup may remove or fill the temporary folder made above, and the
    // choice below must see the result.
    const QString runtime = c.setup(root, fallback);

    const LockFolder folder = platform::chooseLockFolder(runtime, temp, user);
    switch (c.expect) {
    case Expect::Runtime:
        EXPECT_EQ(folder.path, root + "/run");
        EXPECT_TRUE(folder.error.isEmpty());
        break;
    case Expect::Fallback: {
        EXPECT_EQ(folder.path, fallback);
        EXPECT_TRUE(folder.error.isEmpty());
        struct stat st {};
        // lstat, not stat: a link in the fallback's place would otherwise pass for the folder
        // behind it.
        ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // The exact mode, whether the folder was made just now or found; no bit for group or
        // others may be left.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(st.st_uid, ::geteuid());
        break;
    }
    case Expect::Error:
        EXPECT_TRUE(folder.path.isEmpty());
        // The text has to name the fallback, even where the runtime folder was turned down first,
        // so that the user knows which path to look at.
        EXPECT_TRUE(folder.error.contains(fallback)) << folder.error.toStdString();
        EXPECT_TRUE(folder.error.contains(c.error)) << folder.error.toStdString();
        EXPECT_FALSE(folder.error.contains('\n'));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(SingleInstance, LockFolderTable, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return caseName(info.param.name); });

// The lock file itself, in a good runtime folder, and the guard's answer
// when no folder can be used.
TEST(SingleInstance, WhatTheGuardMakesOfWhatItFinds) {
    struct Case {
        const char* name;
        // Prepares the runtime folder (or the temporary one) around path,
        // the lock file the guard will use.
        std::function<void(const QString& runtime, const QString& path)> setup;
        // First means the guard took the lock, AnotherRunning that someone holds it, and Failed
        // that the question could not be settled, with the reason in the error.
        InstanceCheck::Outcome outcome;
        const char* error;
    };
    const Case cases[] = {
        {"a folder where the lock file belongs",
         [](const QString&, const QString& path) { makeFolder(path, 0700); }, InstanceCheck::Failed,
         "it is not a file"},
        {"a dangling link as the lock file",
         [](const QString& runtime, const QString& path) { makeLink(runtime + "/nowhere", path); },
         InstanceCheck::Failed, "it is not a file"},
        // Left by a start cut short between creating the file and writing
        // it; nobody else can write into the folder, so nobody holds it.
        {"an empty lock file", [](const QString&, const QString& path) { makeFile(path); },
         InstanceCheck::First, ""},
        {"no usable runtime folder and a planted fallback",
         [](const QString& runtime, const QString&) {
             // Undoes what the loop has just set, so that the temporary folder is the one place
             // left. TMPDIR moves that into the case's own folder, where the link can be planted
             // under the fallback's name without touching the real one.
             qunsetenv("XDG_RUNTIME_DIR");
             qputenv("TMPDIR", QFile::encodeName(runtime));
             makeLink("/", runtime + QString("/kestrine-%1").arg(::geteuid()));
         },
         InstanceCheck::Failed, "symbolic link"},
    };
    // The environment belongs to the whole process, so it is kept here and put back after each
    // case for the tests that follow.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir runtime;
        ASSERT_TRUE(runtime.isValid());
        // Set before the setup runs, because one case takes it away again.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // The guard builds the file name from the identifier: "guard-test" gives
        // kestrine-guard-test.lock. The two must be changed together.
        const QString path = runtime.path() + "/kestrine-guard-test.lock";
        c.setup(runtime.path(), path);

        // Declared after the temporary folder and so destroyed before it: the lock is let go while
        // its folder still exists.
        platform::LockFileInstance guard;
        const InstanceCheck check = guard.registerInstance("guard-test");
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_TRUE(check.error.contains(c.error)) << check.error.toStdString();
        if (c.outcome == InstanceCheck::First) {
            // The lock taken over is a working one.
            platform::LockFileInstance second;
            EXPECT_EQ(second.registerInstance("guard-test").outcome, InstanceCheck::AnotherRunning);
        }
        restoreEnv("XDG_RUNTIME_DIR", savedRuntime);
        restoreEnv("TMPDIR", savedTemp);
    }
}

// Asking who holds the lock takes nothing and changes nothing: a copy
// starting at that moment must never find the lock held by the one asking.
TEST(SingleInstance, ProbeSaysWhoHoldsTheLockWithoutTakingIt) {
    // A process id that was in use and is free now.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as in
    // use.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);

    const QByteArray self = QByteArray::number(::getpid());
    const QByteArray program =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    // The five lines QLockFile writes: process id, program name, host name, machine id and boot
    // id. The host is the same in all cases, so the lock of another machine is told by its machine
    // id.
    const auto lockText = [&](const QByteArray& pid, const QByteArray& name,
                              const QByteArray& machineId, const QByteArray& bootId) {
        return pid + '\n' + name + '\n' + host + '\n' + machineId + '\n' + bootId + '\n';
    };

    struct Case {
        const char* name;
        std::function<void(const QString& path)> setup;
        InstanceCheck::Outcome outcome;
        const char* error;
    };
    // Makes a setup that writes the given text. The text is captured by value, since the array
    // passed in is gone by the time the loop runs the setup. A failed ASSERT in there leaves the
    // lambda, not the test.
    const auto writeLock = [](const QByteArray& text) {
        return [text](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
    };
    // The stale locks each differ from the valid one in a single line, which shows what that line
    // decides. The ended process appears twice: with this machine's id its lock is free, with
    // another's it counts as held, because a process id says nothing about a process elsewhere.
    const Case cases[] = {
        {"no lock file", [](const QString&) {}, InstanceCheck::First, ""},
        {"a lock of this running program", writeLock(lockText(self, program, machine, boot)),
         InstanceCheck::AnotherRunning, ""},
        {"a lock left by a process that has ended",
         writeLock(lockText(QByteArray::number(ended), program, machine, boot)),
         InstanceCheck::First, ""},
        {"a process id taken over by another program",
         writeLock(lockText(self, "not-" + program, machine, boot)), InstanceCheck::First, ""},
        {"a lock from before the last boot",
         writeLock(lockText(self, program, machine, "not-" + boot)), InstanceCheck::First, ""},
        {"a lock of another machine",
         writeLock(lockText(QByteArray::number(ended), program, "not-" + machine, boot)),
         InstanceCheck::AnotherRunning, ""},
        {"an empty lock file", [](const QString& path) { makeFile(path); }, InstanceCheck::First,
         ""},
        {"a folder where the lock file belongs",
         [](const QString& path) { makeFolder(path, 0700); }, InstanceCheck::Failed,
         "it is not a file"},
    };
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir runtime;
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString path = runtime.path() + "/kestrine-probe-test.lock";
        c.setup(path);
        // Taken after the setup and before the probe, to compare with afterwards. A stale lock
        // must still be there too, although the probe answers First.
        const bool existed = QFileInfo::exists(path);
        QFile before(path);
        const QByteArray content = before.open(QIODevice::ReadOnly) ? before.readAll() : "";

        const InstanceCheck check = platform::probeLockFileInstance("probe-test");
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_TRUE(check.error.contains(c.error)) << check.error.toStdString();
        // Nothing made, taken or removed.
        EXPECT_EQ(QFileInfo::exists(path), existed);
        QFile after(path);
        // Leaves out the cases with no file or with a folder in its place; there is no content to
        // compare.
        if (QFileInfo(path).isFile() && after.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(after.readAll(), content);
        }
        restoreEnv("XDG_RUNTIME_DIR", savedRuntime);
    }
}

// The probe and the guard agree: a lock held by a running guard is held, and
// once it is let go, nobody holds it.
TEST(SingleInstance, ProbeSeesTheGuardsLock) {
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    {
        platform::LockFileInstance guard;
        ASSERT_EQ(guard.registerInstance("probe-test").outcome, InstanceCheck::First);
        // Asked from the process that holds the lock: the probe must not take its own process for
        // a free one.
        EXPECT_EQ(platform::probeLockFileInstance("probe-test").outcome,
                  InstanceCheck::AnotherRunning);
        // The guard still holds it.
        platform::LockFileInstance second;
        // Had the probe removed or taken over the file, this guard would get the lock.
        EXPECT_EQ(second.registerInstance("probe-test").outcome, InstanceCheck::AnotherRunning);
    }
    // The guard went out of scope with the block above, and its destructor let the lock go.
    EXPECT_EQ(platform::probeLockFileInstance("probe-test").outcome, InstanceCheck::First);
    restoreEnv("XDG_RUNTIME_DIR", savedRuntime);
}
