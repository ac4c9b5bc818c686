// Starting Kestrine at login: the entry written into a private
// XDG_CONFIG_HOME, read back as a desktop launcher reads it.

#include "QStringPrinter.h"
#include "platform/Autostart.h"
#include "platform/BuildInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Reads an Exec value back as a launcher does: first the escapes of a string
// value, then "%%", then the quoting of arguments. Nothing when malformed.
std::optional<QStringList> execArguments(const QString& value) {
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\')) {
            unescaped += value[i];
            continue;
        }
        // Steps onto the character after the backslash, so the loop's own increment then passes
        // the pair. A value ending in a lone backslash is malformed.
        if (++i == value.size())
            return std::nullopt;
        switch (value[i].unicode()) {
        case 's':
            unescaped += QLatin1Char(' ');
            break;
        case 'n':
            unescaped += QLatin1Char('\n');
            break;
        case 't':
            unescaped += QLatin1Char('\t');
            break;
        case 'r':
            unescaped += QLatin1Char('\r');
            break;
        case '\\':
            unescaped += QLatin1Char('\\');
            break;
        default:
            return std::nullopt;
        }
    }
    QString line;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        if (unescaped[i] != QLatin1Char('%')) {
            // The bound is tested before the next character is read, so a percent sign at the very
            // end falls through to the refusal. "100%%" becomes "100%", while "%u" is refused.
            line += unescaped[i];
        } else if (i + 1 < unescaped.size() && unescaped[i + 1] == QLatin1Char('%')) {
            line += QLatin1Char('%');
            ++i;
        } else {
            return std::nullopt; // a field code: not a literal path
        }
    }
    // These may not stand bare in an argument. The space is missing because it separates
    // arguments, and the double quote is caught by an earlier branch, where it opens a quoted
    // stretch.
    const QString reserved = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
    // Inside quotes a backslash may stand before these four characters alone; before any other the
    // value is malformed.
    const QString escapable = QStringLiteral("\"`$\\");
    QStringList arguments;
    QString current;
    // inArgument is kept apart from current so that a quoted empty string still counts as an
    // argument: "" leaves current empty but inArgument true.
    bool inArgument = false, inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else if (c == QLatin1Char('\\')) {
                if (i + 1 == line.size() || !escapable.contains(line[i + 1]))
                    return std::nullopt;
                current += line[++i];
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ')) {
            // With several spaces in a row, those after the first find inArgument false and add
            // nothing.
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            // current is not cleared here, so a quoted stretch joins the bare text before it: a"b
            // c" is the one argument ab c.
            inQuotes = inArgument = true;
        } else if (reserved.contains(c)) {
            return std::nullopt;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inQuotes)
        return std::nullopt;
    // No space follows the last argument, so it is added here. An empty value reaches this point
    // with nothing to add and gives an empty list, which differs from the malformed result.
    if (inArgument)
        arguments << current;
    return arguments;
}

// A file that cannot be opened gives an empty list, while an empty file gives one empty line;
// callers rely on this to notice a missing file. A final newline leaves an empty last element.
// Resource paths starting with ":/" work too.
QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The first matching line wins, whatever group it stands in. The "=" is part of the match, so
// "Exec" does not find a longer key that begins with it. A missing key and an empty value both
// give an empty string.
QString valueOf(const QStringList& lines, const QString& key) {
    for (const QString& line : lines)
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return {};
}

struct Outcome {
    int status;
    QString out;
    QString err;
};

// setAutostart runs inside the test process, so the fixture points that process's XDG_CONFIG_HOME
// at a temporary folder and puts the old state back afterwards. Without this a test would write to
// the login entries of whoever runs it.
class Autostart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FHome.isValid());
        // Whether the variable was set is kept beside its value because qgetenv gives an empty
        // array both for an unset and for an empty variable, and TearDown has to restore the right
        // one of the two.
        FHadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        FConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
    }
    void TearDown() override {
        if (FHadConfigHome)
            qputenv("XDG_CONFIG_HOME", FConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // A subfolder that SetUp does not create, so setAutostart has to make the folders itself.
    // Tests can also delete it whole between cases without losing files that lie beside it in
    // FHome.
    QString configHome() const { return FHome.filePath(QStringLiteral("config")); }
    QString entryPath() const {
        return configHome() + QStringLiteral("/autostart/" KESTRINE_APP_ID ".desktop");
    }

    // Force is off unless a test asks for it. Both streams write into local strings, so they are
    // flushed before the strings go into the result.
    static Outcome run(bool on, const QString& program, bool force = false) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int status = platform::setAutostart(on, program, outStream, errStream, force);
        outStream.flush();
        errStream.flush();
        return {status, out, err};
    }

    // The program the written entry starts, as a launcher reads it.
    QString startedProgram() const {
        // A missing entry or a missing Exec line reads as an empty value and so ends as "<0
        // arguments>". The failure texts in angle brackets stand in for a path, so a failed
        // comparison shows what went wrong.
        const auto arguments = execArguments(valueOf(readLines(entryPath()), "Exec"));
        if (!arguments)
            return QStringLiteral("<malformed Exec>");
        return arguments->size() == 1 ? arguments->front()
                                      : QStringLiteral("<%1 arguments>").arg(arguments->size());
    }

    QTemporaryDir FHome;

private:
    bool FHadConfigHome = false;
    QByteArray FConfigHome;
};

TEST_F(Autostart, OnWritesOffRemoves) {
    const QString first = FHome.filePath(QStringLiteral("bin/kestrine"));
    const QString moved = FHome.filePath(QStringLiteral("elsewhere/kestrine"));
    const QString started = QStringLiteral("Kestrine will start at login: %1\n").arg(entryPath());
    struct Step {
        bool on;
        QString program;
        QString out;
        QString startedProgram; // empty: no entry afterwards
    };
    // The steps build on one another: each starts from what the one before left on disk, so their
    // order matters. The last one finds no entry, and switching off is still a success with status
    // 0.
    const Step steps[] = {
        {true, first, started, first},
        // On again rewrites the entry, here for a program that has moved.
        {true, moved, started, moved},
        {false, moved,
         QStringLiteral("Kestrine will no longer start at login (removed %1)\n").arg(entryPath()),
         QString()},
        {false, moved, QStringLiteral("Kestrine was not set to start at login\n"), QString()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE((step.on ? "on " : "off ") + step.program.toStdString());
        const Outcome outcome = run(step.on, step.program);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, step.out);
        EXPECT_EQ(outcome.err, QString());
        if (step.startedProgram.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(entryPath()));
        } else {
            EXPECT_EQ(startedProgram(), step.startedProgram);
        }
    }
}

TEST_F(Autostart, EntryIsTheApplicationsOwnMarkedForLogin) {
    ASSERT_EQ(run(true, QStringLiteral("/opt/kestrine/kestrine")).status, 0);
    QStringList written = readLines(entryPath());
    QStringList application = readLines(QStringLiteral(":/desktop/" KESTRINE_APP_ID ".desktop"));
    // An empty list means the resource could not be opened; the comparison below would then have
    // nothing to compare with.
    ASSERT_FALSE(application.isEmpty());
    EXPECT_EQ(written.front(), QStringLiteral("[Desktop Entry]"));
    EXPECT_EQ(valueOf(written, "X-GNOME-Autostart-enabled"), QStringLiteral("true"));
    EXPECT_EQ(valueOf(written, "Exec"), QStringLiteral("/opt/kestrine/kestrine"));
    // Everything else is the application's entry as it stands, and the
    // digest by which Kestrine knows its own entry.
    EXPECT_EQ(valueOf(written, "X-Kestrine-Digest").size(), 64);
    // The lines that "on" sets are taken out of both lists, and the rest must agree line by line,
    // order and blank lines included. The application's entry loses its Exec line alone, so the
    // other two keys must not occur in it.
    written.removeIf([](const QString& line) {
        return line.startsWith(QLatin1String("Exec=")) ||
               line.startsWith(QLatin1String("X-GNOME-Autostart-enabled=")) ||
               line.startsWith(QLatin1String("X-Kestrine-Digest="));
    });
    application.removeIf(
        [](const QString& line) { return line.startsWith(QLatin1String("Exec=")); });
    EXPECT_EQ(written, application);
}

struct ExecCase {
    const char* name;
    QString program;
    QString exec; // the Exec value written; empty: only read back
};

// Google Test finds this by the argument's type and shows the case's name instead of the bytes of
// the struct.
void PrintTo(const ExecCase& c, std::ostream* os) {
    *os << c.name;
}

// Autostart already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AutostartExec : public Autostart, public ::testing::WithParamInterface<ExecCase> {};

// Whatever the program's path holds, the launcher starts exactly that program,
// and the entry passes the desktop's validator.
TEST_P(AutostartExec, StartsExactlyTheProgram) {
    const ExecCase& c = GetParam();
    const Outcome outcome = run(true, c.program);
    ASSERT_EQ(outcome.status, 0) << outcome.err.toStdString();
    // Cases without an expected text are checked by reading the value back alone.
    if (!c.exec.isEmpty()) {
        EXPECT_EQ(valueOf(readLines(entryPath()), "Exec"), c.exec);
    }
    EXPECT_EQ(startedProgram(), c.program);

    QProcess validator;
    // Both channels are read as one, so a mere warning on either makes the output non-empty and
    // fails the test, even with exit code 0.
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {entryPath()});
    // False both when the command cannot be started and when it has not ended within 60 seconds,
    // so the validator must be installed for this test to pass.
    ASSERT_TRUE(validator.waitForFinished(60000)) << "desktop-file-validate did not run";
    EXPECT_EQ(validator.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(validator.readAll()), QString());
}

// In ShellCharacters the "%u" belongs to the folder's name: it has to be written as "%%u", or
// execArguments takes it for a field code and refuses the value. The names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, AutostartExec,
    ::testing::Values(
        ExecCase{"Plain", QStringLiteral("/usr/bin/kestrine"), QStringLiteral("/usr/bin/kestrine")},
        ExecCase{"Space", QStringLiteral("/opt/My Apps/kestrine"),
                 QStringLiteral("\"/opt/My Apps/kestrine\"")},
        ExecCase{"Percent", QStringLiteral("/opt/100%/kestrine"),
                 QStringLiteral("/opt/100%%/kestrine")},
        // Four backslashes: one escaping layer for the argument, one for the value.
        ExecCase{"Backslash", QStringLiteral("/opt/a\\b/kestrine"),
                 QStringLiteral("\"/opt/a\\\\\\\\b/kestrine\"")},
        ExecCase{"ShellCharacters",
                 QStringLiteral("/opt/$HOME `id` \"q\" it's;&|<>*?#()~ %u/kestrine"), QString()},
        ExecCase{"NonAscii", QStringLiteral("/opt/Zeitmesser-äöü/kestrine"),
                 QStringLiteral("/opt/Zeitmesser-äöü/kestrine")}),
    [](const auto& info) { return std::string(info.param.name); });

// The path is resolved against the working folder of the test process, whatever that is, so the
// expected value is computed rather than written out.
TEST_F(Autostart, RelativeProgramPathIsMadeAbsolute) {
    ASSERT_EQ(run(true, QStringLiteral("kestrine")).status, 0);
    EXPECT_EQ(startedProgram(), QDir::current().absoluteFilePath(QStringLiteral("kestrine")));
}

// Follows a symbolic link, so for a link this is the target's content. A file that cannot be
// opened and an empty file look the same here.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns nothing because the ASSERT macros need a void function. A failed one leaves just this
// helper, and the calling test runs on, though marked as failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What lies in the entry's place decides: Kestrine's own entry, unchanged
// since it wrote it, is replaced or removed; a symbolic link, an entry made
// or edited by hand, stay unless forced, and a link is never written
// through. Forced, the link or the entry itself goes.
TEST_F(Autostart, ReplacesOrRemovesOnlyItsOwnEntryUnlessForced) {
    const QString program = QStringLiteral("/opt/kestrine/kestrine");
    const QString notes = FHome.filePath(QStringLiteral("notes.txt"));
    const QByteArray notesText = "my notes\n";
    const QByteArray handMade = "[Desktop Entry]\nType=Application\nName=Kestrine\n"
                                "Exec=kestrine --start\n";
    // Kestrine's own entry, as written by "on", then changed by Edit.
    const auto own = [this, program](const std::function<void(QByteArray&)>& edit) {
        return [this, program, edit] {
            ASSERT_EQ(run(true, program).status, 0);
            QByteArray entry = contentOf(entryPath());
            edit(entry);
            writeFile(entryPath(), entry);
        };
    };
    // The target need not exist: the last case links to a missing file. The folder is made first
    // because the loop below deletes the whole configuration folder before preparing a case.
    const auto link = [this](const QString& target) {
        return [this, target] {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(entryPath()).absolutePath()));
            ASSERT_TRUE(QFile::link(target, entryPath()));
        };
    };
    enum After { OwnEntry, AsBefore, Nothing };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool on;
        bool force;
        int status;
        After after;
        std::string errPart; // in the one line of a refusal
    };
    // The cases do not depend on one another. The edit that drops the digest line removes 18 + 64
    // + 1 = 83 bytes: the key with its "=", the digest, and the newline.
    const Case cases[] = {
        {"own entry: on", own([](QByteArray&) {}), true, false, 0, OwnEntry, ""},
        {"own entry: off", own([](QByteArray&) {}), false, false, 0, Nothing, ""},
        {"own entry of an earlier Kestrine, without the digest: on",
         own([](QByteArray& e) { e.remove(e.indexOf("X-Kestrine-Digest="), 18 + 64 + 1); }), true,
         false, 0, OwnEntry, ""},
        {"own entry edited by hand: on", own([](QByteArray& e) {
             // The digest line stays as written while the Exec line changes, which makes the entry
             // count as edited. The text searched for must match the written line exactly, or
             // nothing is replaced and the entry remains Kestrine's own.
             e.replace("Exec=/opt/kestrine/kestrine", "Exec=kestrine --start");
         }),
         true, false, 1, AsBefore, "is a login entry Kestrine did not write"},
        {"own entry switched off by hand: off",
         own([](QByteArray& e) { e.append("Hidden=true\n"); }), false, false, 1, AsBefore,
         "--autostart off --force removes it"},
        {"hand-made entry: on", [&] { writeFile(entryPath(), handMade); }, true, false, 1, AsBefore,
         "--autostart on --force replaces it"},
        {"hand-made entry: on, forced", [&] { writeFile(entryPath(), handMade); }, true, true, 0,
         OwnEntry, ""},
        {"hand-made entry: off, forced", [&] { writeFile(entryPath(), handMade); }, false, true, 0,
         Nothing, ""},
        {"link to a user's file: on", link(notes), true, false, 1, AsBefore,
         "is a symbolic link (to " + notes.toStdString() + ")"},
        {"link to a user's file: off", link(notes), false, false, 1, AsBefore,
         "is a symbolic link"},
        {"link to a user's file: on, forced", link(notes), true, true, 0, OwnEntry, ""},
        {"link to a user's file: off, forced", link(notes), false, true, 0, Nothing, ""},
        {"link to nothing: on", link(FHome.filePath(QStringLiteral("gone"))), true, false, 1,
         AsBefore, "is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the entry or link the previous case left. The notes file lies outside this
        // folder, so it is written afresh for each case.
        ASSERT_TRUE(QDir(configHome()).removeRecursively());
        writeFile(notes, notesText);
        c.prepare();
        const QFileInfo before(entryPath());
        // Content and link target are stored as plain values before the run, to compare with
        // afterwards. For an ordinary file the target is an empty string.
        const QByteArray beforeContent = contentOf(entryPath());
        const QString beforeTarget = before.symLinkTarget();

        const Outcome outcome = run(c.on, program, c.force);
        EXPECT_EQ(outcome.status, c.status) << outcome.err.toStdString();
        if (c.status == 0) {
            EXPECT_EQ(outcome.err, QString());
        } else {
            EXPECT_EQ(outcome.out, QString());
            // One newline means one line of message, which must name the entry's path directly
            // after the program's name.
            EXPECT_EQ(outcome.err.count(QLatin1Char('\n')), 1);
            EXPECT_TRUE(outcome.err.startsWith("kestrine: " + entryPath() + " "))
                << outcome.err.toStdString();
            EXPECT_TRUE(outcome.err.contains(QString::fromStdString(c.errPart)))
                << outcome.err.toStdString();
        }

        const QFileInfo after(entryPath());
        switch (c.after) {
        case OwnEntry:
            // isFile follows links and would be true for a link to a file, so the link is ruled
            // out separately.
            EXPECT_FALSE(after.isSymLink());
            EXPECT_TRUE(after.isFile());
            EXPECT_EQ(startedProgram(), program);
            // And it is known for Kestrine's own: off takes it away unforced.
            EXPECT_EQ(run(false, program).status, 0);
            EXPECT_FALSE(QFileInfo(entryPath()).exists());
            break;
        case AsBefore:
            EXPECT_EQ(after.isSymLink(), before.isSymLink());
            EXPECT_EQ(after.symLinkTarget(), beforeTarget);
            EXPECT_EQ(contentOf(entryPath()), beforeContent);
            break;
        case Nothing:
            // exists follows links and is false for a link to nothing, so a leftover link has to
            // be asked for as well.
            EXPECT_FALSE(after.exists() || after.isSymLink());
            break;
        }
        // What a link pointed to is never touched.
        EXPECT_EQ(contentOf(notes), notesText);
        // Hidden files are listed too. The entry itself is still there in the AsBefore cases, so
        // its own name must not contain ".org" either.
        EXPECT_TRUE(QDir(QFileInfo(entryPath()).absolutePath())
                        .entryList(QDir::Hidden | QDir::Files)
                        .filter(QStringLiteral(".org"))
                        .isEmpty())
            << "a temporary file was left behind";
    }
}

// Failures: one line on the error stream, a non-zero status, nothing said on
// the output stream, and nothing else changed.
TEST_F(Autostart, FailuresSayWhatFailedInOneLine) {
    struct Case {
        const char* name;
        bool on;
        QString program;
        QString blocker; // a path made beforehand: ".../" for a folder, else a file
        QString errStart;
    };
    const QString program = QStringLiteral("/usr/bin/kestrine");
    const QString folder = configHome() + QStringLiteral("/autostart");
    const Case cases[] = {
        {"file where the folder should be", true, program, folder,
         QStringLiteral("kestrine: cannot make the folder ")},
        {"folder where the entry should be", true, program, entryPath() + QLatin1Char('/'),
         QStringLiteral("kestrine: cannot write ")},
        {"folder where the entry should be", false, program, entryPath() + QLatin1Char('/'),
         QStringLiteral("kestrine: cannot remove ")},
        {"control character in the program's path", true, QStringLiteral("/opt/a\nb/kestrine"),
         QString(), QStringLiteral("kestrine: the program's path holds a control character")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.on ? " (on)" : " (off)"));
        ASSERT_TRUE(QDir(configHome()).removeRecursively());
        // An empty blocker matches neither branch, so nothing is made for the control character
        // case. The blocking file is created empty and closed at the end of its block, before the
        // run.
        if (c.blocker.endsWith(QLatin1Char('/'))) {
            ASSERT_TRUE(QDir().mkpath(c.blocker));
        } else if (!c.blocker.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(c.blocker).absolutePath()));
            QFile file(c.blocker);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const Outcome outcome = run(c.on, c.program);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, QString());
        EXPECT_TRUE(outcome.err.startsWith(c.errStart)) << outcome.err.toStdString();
        // Together with the check for a final newline this means exactly one complete line.
        EXPECT_EQ(outcome.err.count(QLatin1Char('\n')), 1);
        EXPECT_TRUE(outcome.err.endsWith(QLatin1Char('\n')));
        // Asks for a file rather than for existence, because in two of the cases the blocking
        // folder still stands in the entry's place.
        EXPECT_FALSE(QFileInfo(entryPath()).isFile());
    }
}

} // namespace
