// Starting the desktop's opener: arguments arrive as they were given, the
// process runs in a session of its own without Kestrine's blocked or ignored
// signals, and it is collected once it ends.

#include "QStringPrinter.h"
#include "platform/OwnEnvironment.h"
#include "platform/Spawn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <unistd.h>

namespace {

void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the file exists, at most ten seconds.
bool waitForFile(const QString& path) {
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path) && waited.elapsed() < 10000)
        spin(10);
    return QFile::exists(path);
}

// Children of this process that have ended and not been collected.
int zombieChildren() {
    int zombies = 0;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...; comm may hold spaces, so read after ')'.
        const QString text = QString::fromUtf8(stat.readAll());
        const QStringList rest =
            text.mid(text.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
        if (rest.size() > 1 && rest[0] == QLatin1String("Z") && rest[1] == self)
            ++zombies;
    }
    return zombies;
}

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class SpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FScript = FDir.filePath(QStringLiteral("opener"));
        FOut = FDir.filePath(QStringLiteral("out"));
        QFile script(FScript);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Each argument on a line, then whether it leads its own session and
        // its blocked and ignored signals; written whole, then renamed. The
        // signal masks are read by the shell itself, first: a child reading
        // /proc/$$/status would see the mask the shell holds while it waits
        // for that child, with every signal blocked.
        script.write("#!/bin/sh\n"
                     "masks=\n"
                     "while IFS= read -r line; do case \"$line\" in\n"
                     "  SigBlk:*|SigIgn:*) masks=\"$masks$line\n\" ;; esac; done </proc/$$/status\n"
                     "out=\"$0.tmp\"\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >\"$out\"\n"
                     "set -- $(cat /proc/$$/stat | sed 's/.*) //')\n"
                     "[ \"$4\" = $$ ] && echo own-session >>\"$out\"\n"
                     "printf '%s' \"$masks\" >>\"$out\"\n"
                     "echo $$ >\"$(dirname \"$0\")/pid\"\n"
                     "mv \"$out\" \"$(dirname \"$0\")/out\"\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QTemporaryDir FDir;
    QString FScript, FOut;
};

TEST_F(SpawnTest, ArgumentsArriveWholeInAFreshSessionAndTheProcessIsCollected) {
    // Kestrine ignores and blocks signals of its own; none reach the opener.
    const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
    sigset_t block, old;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &block, &old);

    const QStringList arguments = {QStringLiteral("file:///tmp/a%20b.txt"),
                                   QStringLiteral("two words; $(touch x) `id` 'q' \"d\""),
                                   QStringLiteral("Grüße")};
    const bool started = platform::spawnDetached(FScript, arguments);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    std::signal(SIGPIPE, oldPipe);
    ASSERT_TRUE(started);
    ASSERT_TRUE(waitForFile(FOut));

    const QStringList lines = readText(FOut).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6) << readText(FOut).toStdString();
    EXPECT_EQ(lines.mid(0, 3), arguments);
    EXPECT_EQ(lines[3], QStringLiteral("own-session"));
    EXPECT_EQ(lines[4], QStringLiteral("SigBlk:\t0000000000000000"));
    // Of the ignored ones, the C library's spawn leaves only its own two
    // internal signals (32 and 33) ignored, as it does for every program.
    ASSERT_TRUE(lines[5].startsWith(QStringLiteral("SigIgn:\t")));
    EXPECT_EQ(lines[5].mid(8).toULongLong(nullptr, 16) & 0x7fffffffULL, 0U)
        << lines[5].toStdString();
    EXPECT_FALSE(QFile::exists(FDir.filePath(QStringLiteral("x"))));

    // Ended and collected: the process is gone (a zombie would keep its
    // entry in /proc) once the event loop has run, and no zombie is left.
    const QString proc = QStringLiteral("/proc/") + readText(FDir.filePath("pid")).trimmed();
    ASSERT_NE(proc, QStringLiteral("/proc/"));
    QElapsedTimer waited;
    waited.start();
    while (QFile::exists(proc) && waited.elapsed() < 10000)
        spin(20);
    EXPECT_FALSE(QFile::exists(proc));
    EXPECT_EQ(zombieChildren(), 0);
}

TEST_F(SpawnTest, AProgramThatCannotStartIsFalse) {
    EXPECT_FALSE(platform::spawnDetached(FDir.filePath(QStringLiteral("missing")), {}));
    QFile script(FScript);
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(platform::spawnDetached(FScript, {}));
    EXPECT_EQ(zombieChildren(), 0);
}

} // namespace

namespace {
// The most memory this process has held at once, in kilobytes.
qint64 peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}
} // namespace

// A helper's output is read with bounds: what it says once it has ended
// well, at most maxBytes of it (a helper that floods its output costs no
// more memory), nothing when it fails or outlasts its time (it is killed
// and collected).
TEST_F(SpawnTest, AHelpersOutputIsReadWithinBounds) {
    const struct {
        const char* name;
        QStringList command;
        int timeoutMs;
        std::optional<QByteArray> out;
    } cases[] = {
        {"an answer", {"printf", "false\\n"}, 5000, QByteArray("false\n")},
        {"a flood of 100 MB",
         {"head", "-c", "100000000", "/dev/zero"},
         20000,
         QByteArray(4096, '\0')},
        {"a failure", {"sh", "-c", "echo true; exit 3"}, 5000, std::nullopt},
        {"no end in time", {"sleep", "30"}, 300, std::nullopt},
        {"a flood without end", {"yes"}, 300, std::nullopt},
        {"no such program", {"kestrine-no-such-helper"}, 5000, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 peakBefore = peakKb();
        const std::optional<QByteArray> out =
            platform::runForOutput(c.command.first(), c.command.mid(1), c.timeoutMs, 4096);
        EXPECT_EQ(out, c.out);
        EXPECT_LT(peakKb() - peakBefore, 16 * 1024) << "kB more at the peak";
        EXPECT_EQ(zombieChildren(), 0);
    }
}

// What Kestrine sets for itself (the zone file, Qt's drawing without shared
// memory) only where the user has not, and never hands on to the programs
// it starts.
TEST(OwnEnvironment, KestrinesOwnSettingsStayItsOwn) {
    qputenv("KESTRINE_TEST_USERS", "mine");
    qunsetenv("KESTRINE_TEST_OWN");
    EXPECT_FALSE(platform::setForKestrineOnly("KESTRINE_TEST_USERS", "kestrine's"));
    EXPECT_EQ(qgetenv("KESTRINE_TEST_USERS"), "mine");
    EXPECT_TRUE(platform::setForKestrineOnly("KESTRINE_TEST_OWN", "1"));
    EXPECT_EQ(qgetenv("KESTRINE_TEST_OWN"), "1");
    EXPECT_TRUE(platform::setByKestrine("KESTRINE_TEST_OWN"));
    QStringList inherited;
    for (char* e : platform::inheritedEnvironment())
        if (e)
            inherited << QString::fromLocal8Bit(e);
    EXPECT_TRUE(inherited.contains("KESTRINE_TEST_USERS=mine"));
    EXPECT_FALSE(inherited.filter(QRegularExpression("^KESTRINE_TEST_OWN=")).size() > 0);
    EXPECT_EQ(inherited.size() + 1, qsizetype(QProcess::systemEnvironment().size()));
    qunsetenv("KESTRINE_TEST_USERS");
}
