/*
 * Looks for data files first beside the program, then in a folder reached from the program's own
 * folder through KESTRINE_DATA_FROM_BINARY. The overloads without a parameter pass on the running
 * program's path. The file system is asked on each call and nothing is cached, so a file that
 * appears later is found by the next call.
 */
#include "platform/DataFiles.h"

#include "platform/BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

} // namespace

QString defaultSoundPath(const QString& programPath) {
    const QString besideProgram = programPath + QStringLiteral(".wav");
    if (isFile(besideProgram))
        return besideProgram;
    // The macro must expand to a string literal, because it is joined to its neighbours at compile
    // time; cleanPath then folds any ".." in the result.
    const QString installed = QDir::cleanPath(QFileInfo(programPath).absolutePath() +
                                              QStringLiteral("/" KESTRINE_DATA_FROM_BINARY) +
                                              QStringLiteral("/kestrine.wav"));
    if (isFile(installed))
        return installed;
    return besideProgram;
}

QString defaultSoundPath() {
    return defaultSoundPath(QCoreApplication::applicationFilePath());
}

QString translationsFolder(const QString& programPath) {
    const QString folder = QFileInfo(programPath).absolutePath();
    const QString besideProgram = folder + QStringLiteral("/translations");
    if (QFileInfo(besideProgram).isDir())
        return besideProgram;
    // This folder is returned without a test, so a caller may get a path that does not exist.
    return QDir::cleanPath(folder + QStringLiteral("/" KESTRINE_DATA_FROM_BINARY) +
                           QStringLiteral("/translations"));
}

QString translationsFolder() {
    return translationsFolder(QCoreApplication::applicationFilePath());
}

} // namespace platform
