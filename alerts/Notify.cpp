// Balloons at the tray icon, the alert window, sounds and launching.

#include "app/IniText.h"
#include "app/uMain.h"
#include "platform/ShownText.h"
#include "settings/uSettingsFile.h"

#include <QPointer>

#include <algorithm>
#include <cstdio>

namespace {

QString flagName(platform::TBalloonFlags flags) {
    return flags == platform::bfInfo      ? QStringLiteral("info")
           : flags == platform::bfWarning ? QStringLiteral("warning")
                                          : QStringLiteral("other");
}

} // namespace

// Sets the four balloon settings and shows the balloon. Where no notification
// service is there and Kestrine draws the balloon itself, it waits while the
// user is in a menu Kestrine draws (never for a dialog). The values are taken
// now, whenever it shows.
void TfrmMain::showBalloon(platform::TBalloonFlags flags, int32_t timeout, const QString& Title,
                           const QString& Text, const platform::AlertChoices& asking,
                           platform::TBalloonUrgency urgency, bool suppressSound) {
    // A balloon shows a few lines: no more of a text than a window shows.
    const QString title = platform::shownText(Title);
    const QString text = platform::shownText(Text);
    platform::TrayIcon& tray = sysTray;
    const auto showIt = [&tray, flags, timeout, title, text, asking, urgency, suppressSound] {
        tray.BalloonFlags = flags;
        tray.BalloonTimeout = timeout;
        tray.BalloonTitle = title;
        tray.BalloonHint = text;
        tray.BalloonActions = asking.buttons;
        tray.BalloonAnswer = asking.answered;
        tray.BalloonTag = asking.tag;
        tray.BalloonUrgency = urgency;
        tray.BalloonSuppressSound = suppressSound;
        tray.ShowBalloonHint();
    };
    if (!tray.balloonsAreWindows()) {
        showIt();
        return;
    }
    FInterruptions.show(InterruptionGate::TKind::Replacing,
                        QStringLiteral("balloon %1 \"%2\"").arg(flagName(flags), title), showIt);
}

void TfrmMain::NotifyInfo(const QString& Msg) {
    showBalloon(platform::bfInfo, 1500, QStringLiteral("Kestrine"), Msg);
}

void TfrmMain::NotifyWarning(const QString& Title, const QString& Msg) {
    showBalloon(platform::bfWarning, 2000, Title, Msg);
}

void TfrmMain::NotifyWarning(const QString& Title, const QString& Msg,
                             const platform::AlertChoices& asking,
                             platform::TBalloonUrgency urgency, bool suppressSound) {
    showBalloon(platform::bfWarning, 2000, Title, Msg, asking, urgency, suppressSound);
}

void TfrmMain::openAlert(const QString& Title, const QString& Message,
                         const platform::AlertChoices& choices) {
    // No window shows more than this of a text: what is held is no bigger.
    const QString title = platform::shownText(Title);
    const QString message = platform::shownText(Message);
    FInterruptions.show(InterruptionGate::TKind::Window,
                        QStringLiteral("alert \"%1\" \"%2\"").arg(title, message),
                        [this, title, message, choices] {
                            if (choices.buttons.isEmpty() && !choices.answered)
                                FDesktop.showAlert(title, message);
                            else
                                FDesktop.showAlert(title, message, choices);
                        });
}

void TfrmMain::PlaySoundFile(const QString& FileName, int volume) {
    if (!FDesktop.fileExists(FileName)) {
        sayIfNotASound(FileName);
        return;
    }
    FDesktop.playSound(FileName, volume);
    FSoundRinging = 0;
}

void TfrmMain::LaunchFile(const QString& Path) {
    FDesktop.openWithShell(Path);
}

void TfrmMain::sayIfNotASound(const QString& FileName) {
    // A missing file is silence, as always; a pipe, a device or a folder is
    // never opened (it could keep Kestrine waiting), and says so, once.
    if (!FDesktop.existsButNotAFile(FileName) || FSaidNotASound.contains(FileName))
        return;
    if (FSaidNotASound.size() < 64)
        FSaidNotASound.insert(FileName);
    std::fprintf(
        stderr, "kestrine: %s\n",
        qPrintable(tr("%1 is not a regular file: not a sound Kestrine can play").arg(FileName)));
    std::fflush(stderr);
}

bool TfrmMain::SoundSettingPlays(TBigIniFile& ini, const char* section, const char* def) {
    const QString sound = ReadText(ini, section, cfg::kSound, def);
    return !sound.isEmpty() && FDesktop.fileExists(sound);
}

std::optional<TfrmMain::TSoundPlayed>
TfrmMain::PlaySoundSetting(TBigIniFile& ini, const char* section, const char* def) {
    if (!SoundSettingPlays(ini, section, def)) {
        sayIfNotASound(ReadText(ini, section, cfg::kSound, def));
        return std::nullopt;
    }
    const TSoundPlayed played{ReadText(ini, section, cfg::kSound, def),
                              ReadVolume(ini, section, cfg::sound::Volume)};
    PlaySoundFile(played.file, played.volume);
    return played;
}

std::function<void(const QString&)>
TfrmMain::ringUntilAnswered(TBigIniFile& ini, const char* section, TRepeatingSound::TEvent event,
                            const std::optional<TSoundPlayed>& played,
                            std::function<void(const QString&)> answer) {
    if (!played || !ini.ReadBool(section, cfg::kRepeatSound, cfg::sound::RepeatSound))
        return answer;
    const std::function<void()> ringing = keepRinging(event, *played);
    if (!ringing)
        return answer;
    return [answer = std::move(answer), ringing](const QString& key) {
        ringing();
        answer(key);
    };
}

std::function<void()> TfrmMain::keepRinging(TRepeatingSound::TEvent event,
                                            const TSoundPlayed& played) {
    // A file the player cannot play is silence: nothing to repeat.
    const int64_t length = FDesktop.soundLengthMs(played.file);
    if (length < 0)
        return {};
    const uint64_t serial =
        FRepeatingSound.start(event, played.file, played.volume, length, FDesktop.monotonicMs());
    FSoundRinging = serial;
    armSoundRepeat();
    return [self = QPointer<TfrmMain>(this), event, serial] {
        if (self)
            self->stopRinging(event, serial);
    };
}

void TfrmMain::stopRepeatingSound(TRepeatingSound::TEvent event) {
    stopRinging(event, 0);
}

void TfrmMain::stopRinging(TRepeatingSound::TEvent event, uint64_t serial) {
    const uint64_t ending = FRepeatingSound.serial(event);
    if (!FRepeatingSound.stop(event, serial))
        return;
    // Its last play may still sound: cut off, unless another sound came since.
    if (FSoundRinging == ending) {
        FDesktop.stopSound();
        FSoundRinging = 0;
    }
    armSoundRepeat();
}

void TfrmMain::armSoundRepeat() {
    const std::optional<int64_t> next = FRepeatingSound.nextDueMs();
    if (!next) {
        tmrSoundRepeat->stop();
        return;
    }
    const int64_t wait = std::max<int64_t>(*next - FDesktop.monotonicMs(), 0);
    tmrSoundRepeat->start(static_cast<int>(std::min<int64_t>(wait, TRepeatingSound::kLongestMs)));
}

void TfrmMain::tmrSoundRepeatTimer(QObject* /*Sender*/) {
    for (const TRepeatingSound::TPlay& play : FRepeatingSound.due(FDesktop.monotonicMs())) {
        // The file may have gone meanwhile: then it stays silent.
        PlaySoundFile(play.file, play.volume);
        FSoundRinging = play.serial;
    }
    armSoundRepeat();
}

void TfrmMain::LaunchSetting(TBigIniFile& ini, const char* section, const char* def,
                             TLaunchWhen when) {
    const QString launch = ReadText(ini, section, cfg::kLaunch, def);
    if (launch.isEmpty())
        return;
    if (when == TLaunchWhen::FileExists && !FDesktop.fileExists(launch))
        return;
    LaunchFile(launch);
}
