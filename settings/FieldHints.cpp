#include "settings/FieldHints.h"

#include "platform/Desktop.h"
#include "platform/QtDesktop.h"
#include "platform/SoundFile.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// The hints are texts of the settings dialog.
struct Hint {
    Q_DECLARE_TR_FUNCTIONS(TfrmDLGSettings)
};

// A value the desktop would open as a web address (or another URL), not as
// a file: what the opener makes of it, when no file of that name exists.
bool isAddress(const QString& value) {
    return !platform::QtDesktop::launchUrl(value).isLocalFile();
}

QString soundHint(const QString& value, const platform::Desktop& desktop) {
    if (desktop.existsButNotAFile(value))
        return Hint::tr("Not a regular file: not a sound Kestrine can play.");
    if (!desktop.fileExists(value))
        return isAddress(value) ? Hint::tr("Only a file plays here, not a web address.")
                                : Hint::tr("No such file: no sound will play.");
    switch (platform::checkSoundFile(value)) {
    case platform::SoundCheck::Playable:
        return {};
    case platform::SoundCheck::NotAFile:
        return Hint::tr("Not a regular file: not a sound Kestrine can play.");
    case platform::SoundCheck::Unreadable:
        return Hint::tr("This file cannot be read: no sound will play.");
    case platform::SoundCheck::NotWave:
        return Hint::tr("Not a WAV file: no sound will play.");
    case platform::SoundCheck::UnplayableFormat:
        return Hint::tr("This WAV file does not play here: save it as plain PCM.");
    }
    return {};
}

} // namespace

QString FileFieldHint(TFileFieldKind kind, const QString& value, const platform::Desktop& desktop) {
    if (value.isEmpty())
        return {};
    switch (kind) {
    case TFileFieldKind::Sound:
        return soundHint(value, desktop);
    case TFileFieldKind::TimerLaunch:
        // The countdown opens its file only when a file of that name exists.
        if (desktop.fileExists(value))
            return {};
        if (desktop.existsButNotAFile(value))
            return Hint::tr("Not a regular file: the timer will open nothing.");
        return isAddress(value) ? Hint::tr("The timer opens only files, not web addresses.")
                                : Hint::tr("No such file: the timer will open nothing.");
    case TFileFieldKind::EventLaunch: {
        // The chime and the alarm hand any value to the desktop's opener:
        // a web address opens in the browser, a folder in the file manager.
        const QUrl url = platform::QtDesktop::launchUrl(value);
        if (!url.isLocalFile())
            return {};
        const QString path = url.toLocalFile();
        if (desktop.fileExists(path) || platform::isFolder(path))
            return {};
        if (desktop.existsButNotAFile(path))
            return Hint::tr("Not a regular file: nothing will open.");
        return Hint::tr("No such file: nothing will open.");
    }
    }
    return {};
}
