#pragma once
// A desktop for tests: a clock the test sets, and a recorder that lists every
// output in the order it happened, e.g.
//   balloon warning "T" "M" 2000
//   sound /x.wav
//   launch /y
//   alert "T" "M"
//   tray start
//   error <text>

#include "platform/Desktop.h"
#include "platform/SingleInstance.h"
#include "support/FakeClock.h"

#include <QDateTime>
#include <QSet>
#include <QSize>
#include <QStringList>

#include <functional>

namespace testing_support {

class FakeTray : public platform::TrayIcon {
    Q_OBJECT
public:
    explicit FakeTray(QStringList& log) : FLog(log) {}
    void ShowBalloonHint() override;
    // Whether balloons are windows of Kestrine's own (an XEmbed tray).
    bool balloonWindows = true;
    bool balloonsAreWindows() const override { return balloonWindows; }
    // Whether a tray shows the icon.
    bool trayPresent = true;
    bool present() const override { return trayPresent; }
    void setHint(const QString& hint) override { FHint = hint; }
    QString hint() const override { return FHint; }
    void setPicture(platform::TrayPicture picture, const QIcon& icon) override;
    platform::TrayPicture picture() const override { return FPicture; }
    void setPopupMenu(QMenu* menu) override { FMenu = menu; }
    QMenu* popupMenu() const { return FMenu; }
    void show() override { FVisible = true; }
    void hide() override { FVisible = false; }
    bool visible() const { return FVisible; }
    // Back to the state of a new tray, as a new desktop would have it.
    void reset() {
        FHint.clear();
        FPicture = platform::TrayPicture::Application;
        FIcon = QIcon();
        FMenu = nullptr;
        FVisible = false;
        balloonWindows = true;
        trayPresent = true;
    }
    // The tray's icon as the controller last set it.
    QIcon icon() const { return FIcon; }

private:
    QStringList& FLog;
    QString FHint;
    platform::TrayPicture FPicture = platform::TrayPicture::Application;
    QIcon FIcon;
    QMenu* FMenu = nullptr;
    bool FVisible = false;
};

class FakeDesktop : public platform::Desktop {
public:
    FakeDesktop();

    // The outputs, in order.
    QStringList log;
    // The clocks: tests set them and move them.
    FakeClock clock;
    // Files that exist (besides those on the real disk under realFilesRoot).
    QSet<QString> files;
    // The primary screen in device pixels, any further screens, and the
    // device pixels per logical pixel.
    QSize screen{1920, 1080};
    QList<QRect> otherScreens;
    qreal scale = 1;
    // What shellFolder("AppData") answers, with a trailing "/".
    QString appData;
    FakeTray trayIcon{log};
    // What defaultSoundPath() answers.
    QString soundPath = QStringLiteral("/opt/kestrine/bin/kestrine.wav");
    // Called inside showAlert, e.g. to run a command while an output runs.
    std::function<void()> onAlert;

    QDateTime now() const override { return clock.read(); }
    int64_t monotonicMs() const override { return clock.monotonicMs(); }
    platform::TrayIcon& tray() override { return trayIcon; }
    void playSound(const QString& file) override { log << "sound " + file; }
    void openWithShell(const QString& target) override { log << "launch " + target; }
    void showAlert(const QString& title, const QString& message) override;
    bool fileExists(const QString& path) const override { return files.contains(path); }
    QSize primaryScreenSize() const override { return screen; }
    QList<QRect> screenGeometries() const override {
        return QList<QRect>{QRect(QPoint(0, 0), screen)} + otherScreens;
    }
    qreal screenScale() const override { return scale; }
    QString shellFolder(const QString& name) const override;
    QString defaultSoundPath() const override { return soundPath; }
    void reportError(const QString& text) override { log << "error " + text; }

    // The entries of the log that start with prefix.
    QStringList entries(const QString& prefix) const;
};

// Answers the single-instance check as told.
class FakeInstance : public platform::SingleInstance {
public:
    bool othersRunning = false;
    QString failure; // non-empty: the guard fails with this text
    QString identifier;
    platform::InstanceCheck registerInstance(const QString& id) override {
        identifier = id;
        if (!failure.isEmpty())
            return {platform::InstanceCheck::Failed, failure};
        return {othersRunning ? platform::InstanceCheck::AnotherRunning
                              : platform::InstanceCheck::First,
                {}};
    }
};

} // namespace testing_support
