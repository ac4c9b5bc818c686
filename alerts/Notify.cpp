// Balloons at the tray icon, sounds and launching.

#include "app/IniText.h"
#include "app/uMain.h"
#include "settings/uSettingsFile.h"

void TfrmMain::NotifyInfo(const QString& Msg) {
    sysTray.BalloonFlags = platform::bfInfo;
    sysTray.BalloonTimeout = 1500;
    sysTray.BalloonTitle = QStringLiteral("Kestrine");
    sysTray.BalloonHint = Msg;
    sysTray.ShowBalloonHint();
}

void TfrmMain::NotifyWarning(const QString& Title, const QString& Msg) {
    sysTray.BalloonFlags = platform::bfWarning;
    sysTray.BalloonTimeout = 2000;
    sysTray.BalloonTitle = Title;
    sysTray.BalloonHint = Msg;
    sysTray.ShowBalloonHint();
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
