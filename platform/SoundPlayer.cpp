/*
 * Looks for the sound module beside the program first and then in the install folder, loads it and
 * calls its entry point, so the caller gets an owned player or a null pointer.
 */
#include "platform/SoundPlayer.h"

#include "platform/BuildInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

namespace {
const QString kModuleName = QStringLiteral("libkestrine_sound.so");
} // namespace

QString soundModulePath(const QString& programPath) {
    const QString folder = QFileInfo(programPath).absolutePath();
    const QString besideProgram = folder + QLatin1Char('/') + kModuleName;
    if (QFileInfo(besideProgram).isFile())
        return besideProgram;
    // Returned without checking that the file exists; a missing module shows up as a failed load
    // in loadSoundPlayer.
    return QDir::cleanPath(folder + QStringLiteral("/" KESTRINE_MODULES_FROM_BINARY "/") +
                           kModuleName);
}

std::unique_ptr<SoundPlayer> loadSoundPlayer(const QString& programPath, QString* why) {
    // Kept loaded for the life of the program: the player's code lives there.
    QLibrary module(soundModulePath(programPath));
    if (!module.load()) {
        if (why)
            *why = module.errorString();
        return nullptr;
    }
    const auto make = reinterpret_cast<MakeSoundPlayer>(module.resolve(kMakeSoundPlayer));
    if (!make) {
        if (why)
            *why = module.errorString();
        return nullptr;
    }
    // QLibrary's destructor does not unload, so the player's code outlives this local object.
    return std::unique_ptr<SoundPlayer>(make());
}

} // namespace platform
