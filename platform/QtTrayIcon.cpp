#include "platform/QtTrayIcon.h"

#include "platform/ShownText.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// How long a question to another process on the session bus may block.
constexpr int kBusTimeoutMs = 1000;
// How often the X11 tray selection is looked at while no tray is there.
constexpr int kPollMs = 1000;

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// DesktopTrayLocator

DesktopTrayLocator::DesktopTrayLocator(QObject* parent) : TrayLocator(parent) {}

DesktopTrayLocator::~DesktopTrayLocator() {
    stopWatching();
}

int DesktopTrayLocator::screenOfDisplay(const QString& display) {
    const int colon = display.lastIndexOf(':');
    if (colon < 0)
        return 0;
    const int dot = display.indexOf('.', colon);
    if (dot < 0)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok && screen >= 0 ? screen : 0;
}

bool DesktopTrayLocator::statusNotifierHostPresent() const {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (!bus.interface()->isServiceRegistered(kWatcherService).value())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, kBusTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool DesktopTrayLocator::xembedTrayPresent() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    if (FTrayAtom == 0) {
        const int screen = screenOfDisplay(qEnvironmentVariable("DISPLAY"));
        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
        if (!atom)
            return false;
        FTrayAtom = atom->atom;
        std::free(atom);
    }
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, FTrayAtom), nullptr);
    if (!owner)
        return false;
    const bool present = owner->owner != XCB_NONE;
    std::free(owner);
    return present;
}

TrayKind DesktopTrayLocator::locate() {
    if (statusNotifierHostPresent())
        return TrayKind::StatusNotifier;
    if (xembedTrayPresent())
        return TrayKind::XEmbed;
    return TrayKind::None;
}

void DesktopTrayLocator::startWatching() {
    if (FPoll)
        return;
    // X11 says nothing when the tray selection gets an owner unless we listen
    // on the root window; a look once a second is one cheap round trip.
    FPoll = new QTimer(this);
    FPoll->setInterval(kPollMs);
    connect(FPoll, &QTimer::timeout, this, [this] {
        if (xembedTrayPresent())
            check();
    });
    FPoll->start();

    // The bus tells when a StatusNotifierWatcher starts or its host
    // registers; nothing there needs polling.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        FBusWatch = new QDBusServiceWatcher(kWatcherService, bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
        connect(FBusWatch, &QDBusServiceWatcher::serviceRegistered, this,
                &DesktopTrayLocator::check);
        FSignalConnected =
            bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                        QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(check()));
    }
}

void DesktopTrayLocator::stopWatching() {
    // Called from the poll's and the watcher's own signals: let them return
    // before they go.
    if (FPoll) {
        FPoll->stop();
        FPoll->deleteLater();
        FPoll = nullptr;
    }
    if (FBusWatch) {
        FBusWatch->disconnect(this);
        FBusWatch->deleteLater();
        FBusWatch = nullptr;
    }
    if (FSignalConnected) {
        QDBusConnection::sessionBus().disconnect(kWatcherService, kWatcherPath, kWatcherService,
                                                 QStringLiteral("StatusNotifierHostRegistered"),
                                                 this, SLOT(check()));
        FSignalConnected = false;
    }
}

void DesktopTrayLocator::check() {
    if (!FPoll || locate() == TrayKind::None)
        return;
    stopWatching();
    emit trayAppeared();
}

// ---------------------------------------------------------------------------
// QtTrayIcon

QtTrayIcon::QtTrayIcon(const QIcon& applicationIcon, QObject* parent)
    : QtTrayIcon(applicationIcon, std::make_unique<DesktopTrayLocator>(), parent) {}

QtTrayIcon::QtTrayIcon(const QIcon& applicationIcon, std::unique_ptr<TrayLocator> locator,
                       QObject* parent)
    : FLocator(std::move(locator)), FIcon(applicationIcon) {
    setParent(parent);
    connect(FLocator.get(), &TrayLocator::trayAppeared, this, &QtTrayIcon::trayAppeared);
}

QtTrayIcon::~QtTrayIcon() {
    FLocator->stopWatching();
    delete FTray;
}

QSystemTrayIcon::MessageIcon QtTrayIcon::messageIcon(TBalloonFlags flags) {
    switch (flags) {
    case bfInfo:
        return QSystemTrayIcon::Information;
    case bfWarning:
        return QSystemTrayIcon::Warning;
    case bfError:
        return QSystemTrayIcon::Critical;
    case bfNone:
        break;
    }
    return QSystemTrayIcon::NoIcon;
}

QString QtTrayIcon::notificationBody(const QString& text, const QStringList& serverCapabilities) {
    return serverCapabilities.contains(QStringLiteral("body-markup")) ? text.toHtmlEscaped() : text;
}

void QtTrayIcon::setHint(const QString& hint) {
    FHint = hint;
    if (FTray)
        FTray->setToolTip(shownText(hint));
}

void QtTrayIcon::setPicture(TrayPicture picture, const QIcon& icon) {
    FPicture = picture;
    FIcon = icon;
    if (FTray)
        FTray->setIcon(icon);
}

void QtTrayIcon::setPopupMenu(QMenu* menu) {
    FMenu = menu;
    if (FTray)
        FTray->setContextMenu(menu);
}

void QtTrayIcon::show() {
    FVisible = true;
    if (FTray) {
        FTray->show();
        return;
    }
    const TrayKind kind = FLocator->locate();
    if (kind != TrayKind::None) {
        makeTrayIcon(kind);
        return;
    }
    if (!FWaitingSaid) {
        FWaitingSaid = true;
        std::fprintf(stderr, "Kestrine: %s\n",
                     qPrintable(tr("waiting for a system tray; the icon appears as soon as one "
                                   "starts.")));
    }
    FLocator->startWatching();
}

void QtTrayIcon::hide() {
    FVisible = false;
    if (FTray)
        FTray->hide();
}

void QtTrayIcon::trayAppeared() {
    if (FTray)
        return;
    const TrayKind kind = FLocator->locate();
    if (kind == TrayKind::None) {
        // Gone again before we looked: keep waiting.
        FLocator->startWatching();
        return;
    }
    makeTrayIcon(kind);
}

void QtTrayIcon::makeTrayIcon(TrayKind kind) {
    FLocator->stopWatching();
    FKind = kind;
    FTray = new QSystemTrayIcon(FIcon, this);
    FTray->setToolTip(shownText(FHint));
    FTray->setContextMenu(FMenu);
    connect(FTray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    emit clicked();
            });
    if (kind == TrayKind::StatusNotifier)
        askNotificationServer();
    FTray->setVisible(FVisible);
}

// Over D-Bus, Qt hands balloons to the desktop's notification server as they
// are; a server that reads markup would take "<b>" in a message for bold and
// "&" for the start of an entity. Its capabilities are asked once, and
// balloons wait for the answer.
void QtTrayIcon::askNotificationServer() {
    if (FServerAsked)
        return;
    FServerAsked = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        FServerCapabilities = QStringList();
        return;
    }
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath,
                                       kNotificationsService, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, kBusTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                QDBusPendingReply<QStringList> reply = *call;
                // No server, or one that does not answer: nothing will show the
                // balloon anyway, and plain text is the protocol's default.
                FServerCapabilities = reply.isValid() ? reply.value() : QStringList();
                call->deleteLater();
                const QList<Balloon> held = std::exchange(FHeldBalloons, {});
                for (const Balloon& balloon : held)
                    showBalloon(balloon);
            });
}

// In an XEmbed tray Qt draws each balloon itself, as a new window with a
// palette of its own, and the style caches what it paints for it (the
// pictures, the close button) in the application's pixmap cache under keys
// made from that palette: no later balloon finds them again, and at one
// balloon a second the cache grew by about 10 MB an hour until it was full.
// So the cache is emptied now and then when a balloon comes. Not at every
// balloon: the cache forgets the keys of what was emptied only on a timer of
// its own half a minute after the next insertion, and an emptying before
// then would stop that timer and leave the keys behind.
void QtTrayIcon::forgetEarlierBalloons() {
    constexpr qint64 kEveryMs = 60000;
    if (FBalloonCacheAge.isValid() && FBalloonCacheAge.elapsed() < kEveryMs)
        return;
    QPixmapCache::clear();
    FBalloonCacheAge.start();
}

void QtTrayIcon::ShowBalloonHint() {
    const Balloon balloon{BalloonTitle, BalloonHint, BalloonFlags, BalloonTimeout};
    if (FKind == TrayKind::StatusNotifier && !FServerCapabilities) {
        FHeldBalloons << balloon;
        return;
    }
    showBalloon(balloon);
}

void QtTrayIcon::showBalloon(const Balloon& balloon) {
    // Without a tray there is nowhere to show a balloon; like a balloon the
    // desktop does not show, it is dropped without a word.
    if (!FTray)
        return;
    // A balloon shows a few lines: no more of the texts than that.
    QString text = shownText(balloon.text);
    if (FKind == TrayKind::StatusNotifier)
        text = notificationBody(text, FServerCapabilities.value_or(QStringList()));
    if (FKind == TrayKind::XEmbed)
        forgetEarlierBalloons();
    FTray->showMessage(shownText(balloon.title), text, messageIcon(balloon.flags), balloon.timeout);
    if (FKind != TrayKind::XEmbed)
        return;
    // In an XEmbed tray Qt draws the balloon itself. Its labels take the texts
    // as plain text in Qt 6.4; make sure of it, so a message is never read as
    // rich text whatever Qt does.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qstrcmp(window->metaObject()->className(), "QBalloonTip") != 0)
            continue;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText)
                label->setTextFormat(Qt::PlainText);
    }
}

} // namespace platform
