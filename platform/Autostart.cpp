#include "platform/Autostart.h"

#include "platform/BuildInfo.h"
#include "settings/ShellFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace platform {

namespace {

// What --autostart tells the user.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Autostart)
};

constexpr const char* kEntryName = KESTRINE_APP_ID ".desktop";

// Kestrine's own desktop entry, built into the program.
QString applicationEntry() {
    QFile file(QStringLiteral(":/desktop/") + QLatin1String(kEntryName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The application's entry, started from ExecProgram, marked for autostart.
// Empty when the entry has no Exec key to replace.
QString autostartEntry(const QString& execProgram) {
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

int removeEntry(const QString& path, QTextStream& out, QTextStream& err) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        out << Texts::tr("Kestrine was not set to start at login") << '\n';
        return 0;
    }
    QFile file(path);
    if (!file.remove()) {
        err << "kestrine: " << Texts::tr("cannot remove %1: %2").arg(path, file.errorString())
            << '\n';
        return 1;
    }
    out << Texts::tr("Kestrine will no longer start at login (removed %1)").arg(path) << '\n';
    return 0;
}

int writeEntry(const QString& path, const QString& programPath, QTextStream& out,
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
    // In one step: a full disk or a crash never leaves half an entry.
    QSaveFile file(path);
    const QByteArray bytes = content.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << "kestrine: " << Texts::tr("cannot write %1: %2").arg(path, file.errorString())
            << '\n';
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

int setAutostart(bool on, const QString& programPath, QTextStream& out, QTextStream& err) {
    const QString path = autostartEntryPath();
    if (path.isEmpty()) {
        err << "kestrine: " << Texts::tr("no home folder: set HOME or XDG_CONFIG_HOME") << '\n';
        return 1;
    }
    const int status = on ? writeEntry(path, programPath, out, err) : removeEntry(path, out, err);
    out.flush();
    err.flush();
    return status;
}

} // namespace platform
