#pragma once
// The real desktop: Qt's clock, tray, sound, shell and screens. The alert
// window and the error report are Kestrine's own forms: the program binds
// them (app/KestrineDesktop).

#include "platform/Desktop.h"

#include <memory>

namespace platform {

class QtTrayIcon;
class LogindSleepWatcher;
class SoundPlayer;
class KernelWallClockWatch;

class QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    QDateTime now() const override;
    int64_t monotonicMs() const override;
    TrayIcon& tray() override;
    void playSound(const QString& file, int volume) override;
    void stopSound() override;
    int64_t soundLengthMs(const QString& file) const override;
    bool doNotDisturb() const override;
    void openWithShell(const QString& target) override;
    bool fileExists(const QString& path) const override;
    bool existsButNotAFile(const QString& path) const override;
    QSize primaryScreenSize() const override;
    QList<QRect> screenGeometries() const override;
    qreal screenScale() const override;
    QString shellFolder(const QString& name) const override;
    QString defaultSoundPath() const override;
    // logind's word on sleep, listened to from the first call on.
    SleepWatcher* sleepWatcher() override;
    // The kernel's word on the wall clock and the zone, from the first call on.
    WallClockWatch* wallClockWatch() override;

    // How a launch target is opened: a value with a URL scheme as that URL,
    // anything else as a local path made absolute.
    static QUrl launchUrl(const QString& target);

private:
    std::unique_ptr<QtTrayIcon> FTray;
    // Loaded with the first sound (see SoundPlayer).
    std::unique_ptr<SoundPlayer> FSound;
    bool FSoundUnavailable = false;
    std::unique_ptr<LogindSleepWatcher> FSleep;
    std::unique_ptr<KernelWallClockWatch> FWallClock;
};

} // namespace platform
