#pragma once
// A desktop for tests: a clock the test sets, and a recorder that lists every
// output in the order it happened, e.g.
//   balloon warning "T" "M" 2000
//   sound /x.wav 100%
//   sound stop
//   launch /y
//   alert "T" "M"
//   tray start
//   error <text>

#include "platform/Desktop.h"
#include "platform/SingleInstance.h"
#include "platform/SleepWatcher.h"
#include "platform/WallClockWatch.h"
#include "support/FakeClock.h"

#include <QDateTime>
#include <QHash>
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
    void closeBalloons(const QString& tag) override { FLog << "close balloons " + tag; }
    void closeAllBalloons() override { FLog << "close all balloons"; }
    // Whether balloons are windows of Kestrine's own (an XEmbed tray).
    bool balloonWindows = true;
    bool balloonsAreWindows() const override { return balloonWindows; }
    // Whether a tray shows the icon.
    bool trayPresent = true;
    bool present() const override { return trayPresent; }
    void setHint(const QString& hint) override { FHint = hint; }
    QString hint() const override { return FHint; }
    void setPicture(platform::TrayPicture picture, const QIcon& icon) override;
    // Not logged: counted, for the progress over the running picture.
    void redrawPicture(const QIcon& icon) override {
        FIcon = icon;
        ++redraws;
    }
    int redraws = 0;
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
    // The buttons the last balloon's notification offered, and the user
    // choosing one of them (false when it offered no such button).
    QList<platform::AlertButton> lastActions;
    std::function<void(const QString&)> lastAnswer;
    bool chooseAction(const QString& key) const;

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
    // What the alarm's and the countdown's alerts offer, open or not, in
    // the order they were shown (the log's "alert" lines do not show it).
    struct ShownAlert {
        QString title;
        platform::AlertChoices choices;
        bool open = true;
    };
    QList<ShownAlert> alerts;
    // The user chooses a button (or, with an empty key, closes) the newest
    // open alert of tag: it closes and the choice is told. False when no
    // such alert is open.
    bool answerAlert(const QString& tag, const QString& key);
    // How many alerts of tag are open.
    int openAlerts(const QString& tag) const;
    // Tells when the machine sleeps.
    platform::SleepWatcher sleep;

    QDateTime now() const override { return clock.read(); }
    int64_t monotonicMs() const override { return clock.monotonicMs(); }
    // A tray of the test's own in place of trayIcon, where given.
    platform::TrayIcon* otherTray = nullptr;
    platform::TrayIcon& tray() override { return otherTray ? *otherTray : trayIcon; }
    void playSound(const QString& file, int volume) override {
        log << QString("sound %1 %2%").arg(file).arg(volume);
    }
    void stopSound() override { log << "sound stop"; }
    // How long each sound plays; a file not listed plays soundLength.
    QHash<QString, int64_t> soundLengths;
    int64_t soundLength = 2500;
    int64_t soundLengthMs(const QString& file) const override {
        return soundLengths.value(file, soundLength);
    }
    // The desktop's Do Not Disturb, and how often it was asked.
    bool dnd = false;
    mutable int dndAsked = 0;
    bool doNotDisturb() const override {
        ++dndAsked;
        return dnd;
    }
    void openWithShell(const QString& target) override { log << "launch " + target; }
    void showAlert(const QString& title, const QString& message) override;
    void showAlert(const QString& title, const QString& message,
                   const platform::AlertChoices& choices) override;
    void closeAlerts(const QString& tag) override;
    platform::SleepWatcher* sleepWatcher() override { return &sleep; }
    // Tells that the wall clock was set or its zone changed.
    platform::WallClockWatch wallClock;
    platform::WallClockWatch* wallClockWatch() override { return &wallClock; }
    bool fileExists(const QString& path) const override { return files.contains(path); }
    // Paths where something is that is not a regular file (a pipe, a folder).
    QSet<QString> notFiles;
    bool existsButNotAFile(const QString& path) const override { return notFiles.contains(path); }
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
