// Balloons at the tray icon, the alert window, sounds and launching.

#include "app/IniText.h"
#include "app/uMain.h"
#include "platform/ShownText.h"
#include "settings/uSettingsFile.h"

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
                           const QString& Text, const platform::AlertChoices& asking) {
    // A balloon shows a few lines: no more of a text than a window shows.
    const QString title = platform::shownText(Title);
    const QString text = platform::shownText(Text);
    platform::TrayIcon& tray = sysTray;
    const auto showIt = [&tray, flags, timeout, title, text, asking] {
        tray.BalloonFlags = flags;
        tray.BalloonTimeout = timeout;
        tray.BalloonTitle = title;
        tray.BalloonHint = text;
        tray.BalloonActions = asking.buttons;
        tray.BalloonAnswer = asking.answered;
        tray.BalloonTag = asking.tag;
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
                             const platform::AlertChoices& asking) {
    showBalloon(platform::bfWarning, 2000, Title, Msg, asking);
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

void TfrmMain::PlaySoundFile(const QString& FileName) {
    if (FDesktop.fileExists(FileName))
        FDesktop.playSound(FileName);
}

void TfrmMain::LaunchFile(const QString& Path) {
    FDesktop.openWithShell(Path);
}

void TfrmMain::PlaySoundSetting(TBigIniFile& ini, const char* section, const char* def) {
    const QString sound = ReadText(ini, section, cfg::kSound, def);
    if (!sound.isEmpty() && FDesktop.fileExists(sound))
        PlaySoundFile(sound);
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
