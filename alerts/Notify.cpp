// Balloons at the tray icon, sounds and launching.

#include "app/uMain.h"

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
