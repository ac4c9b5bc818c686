#include "platform/Autostart.h"

#include "platform/RegularFile.h"

#include "platform/BuildInfo.h"
#include "settings/ShellFolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What --autostart tells the user.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Autostart)
};

constexpr const char* kEntryName = KESTRINE_APP_ID ".desktop";
// The key by which Kestrine knows the entry as its own and unchanged: the
// SHA-256 of the entry's other lines, as Kestrine wrote them. An entry made
// or edited by hand does not carry the digest of what it holds.
const QString kDigestKey = QStringLiteral("X-Kestrine-Digest=");
// A login entry is a few hundred bytes; anything far larger is no entry of ours.
constexpr qint64 kLongestEntry = 64 * 1024;

// Kestrine's own desktop entry, built into the program.
QString applicationEntry() {
    QFile file(QStringLiteral(":/desktop/") + QLatin1String(kEntryName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QByteArray digestOf(const QString& entry) {
    return QCryptographicHash::hash(entry.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// The application's entry, started from ExecProgram, marked for autostart,
// without the digest line. Empty when the entry has no Exec key to replace.
QString autostartEntryBody(const QString& execProgram) {
    const QStringList lines = applicationEntry().split(QLatin1Char('\n'));
    QStringList entry;
    bool replaced = false;
    for (const QString& line : lines) {
        if (!replaced && line.startsWith(QLatin1String("Exec="))) {
            entry << QStringLiteral("Exec=") + execProgram
                  << QStringLiteral("X-GNOME-Autostart-enabled=true");
            replaced = true;
        } else {
            entry << line;
        }
    }
    return replaced ? entry.join(QLatin1Char('\n')) : QString();
}

// The entry as written: the body with the digest of the body after the
// autostart mark.
QString autostartEntry(const QString& execProgram) {
    const QString body = autostartEntryBody(execProgram);
    if (body.isEmpty())
        return {};
    const QString mark = QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    QString entry = body;
    entry.insert(entry.indexOf(mark) + mark.size(),
                 kDigestKey + QString::fromLatin1(digestOf(body)) + QLatin1Char('\n'));
    return entry;
}

// The program an Exec value starts when it is exactly what Kestrine writes
// for one program; empty otherwise (arguments, field codes, another form).
QString programOfExec(const QString& exec) {
    QString value = exec;
    value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    value.replace(QStringLiteral("%%"), QStringLiteral("%"));
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
        value.endsWith(QLatin1Char('"'))) {
        QString unquoted;
        for (qsizetype i = 1; i + 1 < value.size(); ++i) {
            if (value[i] == QLatin1Char('\\') && i + 2 < value.size())
                ++i;
            unquoted += value[i];
        }
        value = unquoted;
    }
    // Whatever the reading above made of it, only a value that Kestrine
    // would write again as it stands names one program.
    return !value.isEmpty() && desktopExecProgram(value) == exec ? value : QString();
}

// Whether the text is an entry Kestrine wrote and nobody changed since: it
// carries the digest of its other lines, or (an entry of a Kestrine from
// before the digest) it is exactly what Kestrine writes for one program.
bool isOwnEntry(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype digestLines = std::count_if(
        lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(kDigestKey); });
    if (digestLines == 1) {
        QByteArray digest;
        lines.removeIf([&digest](const QString& l) {
            if (!l.startsWith(kDigestKey))
                return false;
            digest = l.mid(kDigestKey.size()).toLatin1();
            return true;
        });
        return digest == digestOf(lines.join(QLatin1Char('\n')));
    }
    if (digestLines > 1)
        return false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Exec="))) {
            const QString program = programOfExec(line.mid(5));
            return !program.isEmpty() && text == autostartEntryBody(desktopExecProgram(program));
        }
    }
    return false;
}

// What lies at the entry's path. NoFile: a folder, a device, or a path that
// cannot be looked at; writing or removing it then fails and says why.
enum class Found { Nothing, Link, OwnEntry, OtherEntry, NoFile };

Found examine(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? Found::Nothing : Found::NoFile;
    if (S_ISLNK(st.st_mode))
        return Found::Link;
    if (!S_ISREG(st.st_mode))
        return Found::NoFile;
    if (st.st_size > kLongestEntry)
        return Found::OtherEntry;
    // An entry that cannot be read cannot be told for Kestrine's own; one
    // swapped for a pipe since the look above is not waited on.
    const std::optional<QByteArray> entry = readRegularFile(path, kLongestEntry + 1);
    if (!entry)
        return Found::OtherEntry;
    return isOwnEntry(QString::fromUtf8(*entry)) ? Found::OwnEntry : Found::OtherEntry;
}

// Why an entry that is not Kestrine's stays, and how to replace it; one line.
QString refusal(const QString& path, Found found, bool on) {
    const QString how = on ? Texts::tr("--autostart on --force replaces it")
                           : Texts::tr("--autostart off --force removes it");
    if (found == Found::Link) {
        const QString target = QFile::symLinkTarget(path);
        return QStringLiteral("kestrine: ") +
               Texts::tr("%1 is a symbolic link (to %2): Kestrine does not write through it, and "
                         "leaves it as it is; %3 (the link, never what it points to)")
                   .arg(path, target.isEmpty() ? Texts::tr("nothing") : target, how) +
               QLatin1Char('\n');
    }
    return QStringLiteral("kestrine: ") +
           Texts::tr("%1 is a login entry Kestrine did not write (made or edited by hand), and "
                     "stays as it is; %2")
               .arg(path, how) +
           QLatin1Char('\n');
}

// Puts Bytes at Path in one step, through a new file in the same folder
// renamed over it: a crash or a full disk never leaves half an entry, and a
// symbolic link at Path is replaced itself, never written through.
bool replaceFile(const QString& path, const QByteArray& bytes, QString& why) {
    const QFileInfo info(path);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                      QStringLiteral(".%1.%2").arg(::getpid()).arg(attempt));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    int error = 0;
    for (qsizetype written = 0; written < bytes.size() && error == 0;) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n > 0)
            written += n;
        else if (n == 0)
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        why = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    return true;
}

int removeEntry(const QString& path, bool force, QTextStream& out, QTextStream& err) {
    const Found found = examine(path);
    if (found == Found::Nothing) {
        out << Texts::tr("Kestrine was not set to start at login") << '\n';
        return 0;
    }
    if (!force && (found == Found::Link || found == Found::OtherEntry)) {
        err << refusal(path, found, false);
        return 1;
    }
    // A link goes itself: what it points to stays.
    if (::unlink(QFile::encodeName(path).constData()) != 0) {
        err << "kestrine: "
            << Texts::tr("cannot remove %1: %2")
                   .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
            << '\n';
        return 1;
    }
    out << Texts::tr("Kestrine will no longer start at login (removed %1)").arg(path) << '\n';
    return 0;
}

int writeEntry(const QString& path, const QString& programPath, bool force, QTextStream& out,
               QTextStream& err) {
    if (programPath.isEmpty()) {
        err << "kestrine: " << Texts::tr("cannot tell where the program lies") << '\n';
        return 1;
    }
    const QString program = QFileInfo(programPath).absoluteFilePath();
    const QString execProgram = desktopExecProgram(program);
    if (execProgram.isEmpty()) {
        err << "kestrine: "
            << Texts::tr("the program's path holds a control character, which a login entry "
                         "cannot name")
            << '\n';
        return 1;
    }
    const QString content = autostartEntry(execProgram);
    if (content.isEmpty()) {
        err << "kestrine: " << Texts::tr("the program carries no desktop entry to start from")
            << '\n';
        return 1;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        err << "kestrine: " << Texts::tr("cannot make the folder %1").arg(folder) << '\n';
        return 1;
    }
    const Found found = examine(path);
    if (!force && (found == Found::Link || found == Found::OtherEntry)) {
        err << refusal(path, found, true);
        return 1;
    }
    QString why;
    if (!replaceFile(path, content.toUtf8(), why)) {
        err << "kestrine: " << Texts::tr("cannot write %1: %2").arg(path, why) << '\n';
        return 1;
    }
    out << Texts::tr("Kestrine will start at login: %1").arg(path) << '\n';
    return 0;
}

} // namespace

QString autostartEntryPath() {
    const std::string folder = GetShellFolder("AppData");
    // No home folder and no XDG_CONFIG_HOME: there is no per-user place.
    if (folder == "/")
        return {};
    return QFile::decodeName(QByteArray::fromStdString(folder)) + QStringLiteral("autostart/") +
           QLatin1String(kEntryName);
}

QString desktopExecProgram(const QString& programPath) {
    // The characters that make an Exec argument need quotes, and those that
    // need a backslash inside the quotes.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    static const QString escapedInQuotes = QStringLiteral("\"`$\\");
    bool quote = false;
    for (const QChar c : programPath) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
        quote = quote || reserved.contains(c);
    }
    QString argument;
    if (quote) {
        argument += QLatin1Char('"');
        for (const QChar c : programPath) {
            if (escapedInQuotes.contains(c))
                argument += QLatin1Char('\\');
            argument += c;
        }
        argument += QLatin1Char('"');
    } else {
        argument = programPath;
    }
    // A literal "%" is "%%", or it would read as a field code; then the value
    // is a string, whose own escaping doubles every backslash once more.
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    argument.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return argument;
}

int setAutostart(bool on, const QString& programPath, QTextStream& out, QTextStream& err,
                 bool force) {
    const QString path = autostartEntryPath();
    if (path.isEmpty()) {
        err << "kestrine: " << Texts::tr("no home folder: set HOME or XDG_CONFIG_HOME") << '\n';
        return 1;
    }
    const int status =
        on ? writeEntry(path, programPath, force, out, err) : removeEntry(path, force, out, err);
    out.flush();
    err.flush();
    return status;
}

} // namespace platform
