#pragma once
// Kestrine's tray icon on a Linux desktop, over QSystemTrayIcon.
//
// Qt picks the kind of tray once per process, at the first tray call: the
// StatusNotifierItem protocol over D-Bus when a watcher with a host is on the
// session bus, otherwise the XEmbed system tray of X11. A QSystemTrayIcon made
// before any tray exists is tied to XEmbed for good and never shows in a
// StatusNotifierItem tray that starts later. So no QSystemTrayIcon is made
// until a tray of either kind is there; until then the icon keeps its hint,
// picture, menu and visibility, and hands them to the real icon when it is made.
//
// Balloons do not need the tray: see platform/Balloons.h.

#include "platform/Balloons.h"
#include "platform/Desktop.h"

#include <QIcon>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>

#include <memory>

class QDBusServiceWatcher;
class QTimer;

namespace platform {

class NotificationClient;

// The kinds of tray an icon can live in.
enum class TrayKind { None, StatusNotifier, XEmbed };

// Says whether a tray is there, and when one appears.
class TrayLocator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The tray present now; StatusNotifier wins when both are there, as in Qt.
    virtual TrayKind locate() = 0;
    // Watches until a tray appears, then emits trayAppeared. Watching costs
    // nothing once stopped.
    virtual void startWatching() = 0;
    virtual void stopWatching() = 0;

signals:
    void trayAppeared();
};

// The desktop's trays: the StatusNotifierWatcher on the session bus, watched
// through the bus, and the X11 tray selection, polled once a second while no
// tray is there.
class DesktopTrayLocator : public TrayLocator {
    Q_OBJECT
public:
    explicit DesktopTrayLocator(QObject* parent = nullptr);
    ~DesktopTrayLocator() override;
    TrayKind locate() override;
    void startWatching() override;
    void stopWatching() override;

    // The X11 screen number of a display name such as ":0", ":1.2" or
    // "host:0.1"; 0 when the name gives none.
    static int screenOfDisplay(const QString& display);

private slots:
    // Looks again; a tray that is there now ends the watch.
    void check();

private:
    bool statusNotifierHostPresent() const;
    bool xembedTrayPresent();
    // The tray selection's atom, interned once; 0 without X11.
    uint32_t trayAtom();
    // Listens on the root window for the MANAGER message an XEmbed tray
    // sends as it starts.
    void listenForManager();
    class ManagerFilter;
    std::unique_ptr<ManagerFilter> FManagerFilter;

    QTimer* FPoll = nullptr;
    QDBusServiceWatcher* FBusWatch = nullptr;
    bool FSignalConnected = false;
    // The atom of the tray selection, once interned; 0 before.
    uint32_t FTrayAtom = 0;
};

class QtTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    // The desktop's tray and notification service, on the session bus.
    explicit QtTrayIcon(const QIcon& applicationIcon, QObject* parent = nullptr);
    // For tests: a locator and a notification service (or none) of the
    // caller's choice.
    QtTrayIcon(const QIcon& applicationIcon, std::unique_ptr<TrayLocator> locator,
               std::unique_ptr<NotificationClient> notifications, QObject* parent = nullptr);
    ~QtTrayIcon() override;

    void ShowBalloonHint() override;
    void closeBalloons(const QString& tag) override;
    void closeAllBalloons() override;
    // Kestrine draws the balloon itself only where no notification service
    // is there and the tray is an XEmbed one.
    bool balloonsAreWindows() const override;
    bool present() const override { return FTray != nullptr; }
    void setHint(const QString& hint) override;
    QString hint() const override { return FHint; }
    void setPicture(TrayPicture picture, const QIcon& icon) override;
    void redrawPicture(const QIcon& icon) override { setPicture(FPicture, icon); }
    TrayPicture picture() const override { return FPicture; }
    void setPopupMenu(QMenu* menu) override;
    void show() override;
    void hide() override;

    // The state the real icon gets.
    QIcon icon() const { return FIcon; }
    QMenu* popupMenu() const { return FMenu; }
    bool isVisible() const { return FVisible; }
    // The real icon, or null while Kestrine waits for a tray.
    QSystemTrayIcon* systemTrayIcon() const { return FTray; }
    // The kind of tray the real icon lives in; None before it is made.
    TrayKind trayKind() const { return FKind; }

    // The balloon Kestrine draws itself, once it has drawn one.
    TrayBalloon* drawnBalloon() const { return FDrawnBalloon; }
    BalloonPost& balloons() const { return *FBalloons; }
    // The desktop's notification service, or null where there is no bus.
    NotificationClient* notifications() const { return FNotifications.get(); }

private:
    void trayAppeared();
    void makeTrayIcon(TrayKind kind);
    bool drawBalloon(const Balloon& balloon);

    std::unique_ptr<TrayLocator> FLocator;
    QPointer<QSystemTrayIcon> FTray;
    TrayKind FKind = TrayKind::None;
    QString FHint;
    TrayPicture FPicture = TrayPicture::Application;
    QIcon FIcon;
    QPointer<QMenu> FMenu;
    bool FVisible = false;
    bool FWaitingSaid = false;
    std::unique_ptr<NotificationClient> FNotifications;
    BalloonPost* FBalloons = nullptr;
    QPointer<TrayBalloon> FDrawnBalloon;
};

} // namespace platform
