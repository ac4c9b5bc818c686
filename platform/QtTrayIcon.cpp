/*
 * Puts Kestrine's icon in whatever tray the desktop has, and waits for one where there is none.
 * The locator looks for a StatusNotifier host on the session bus and then for an XEmbed tray on
 * X11; while neither is there it listens to both, with a slow poll besides, and emits trayAppeared
 * once. The icon object is made only when a tray is found, so hint, picture, menu and visibility
 * are stored as they are set and applied then. Balloons are handed to a BalloonPost, which calls
 * back into drawBalloon() for one drawn beside the icon.
 */
#include "platform/QtTrayIcon.h"

#include "platform/Balloons.h"
#include "platform/Notifications.h"
#include "platform/ShownText.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace platform {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

// How long a question to another process on the session bus may block.
constexpr int kBusTimeoutMs = 1000;
// How often the X11 tray selection is looked at while no tray is there, in
// case a tray starts without saying so (a tray that keeps to the XEmbed
// protocol tells at once, see listenForManager).
constexpr int kPollMs = 60000;

// Null when Qt does not run on X11, as under Wayland. The callers take that as having no XEmbed
// tray.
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

// Reads the screen number after the display number: ":0.1" gives 1, and ":0" gives 0. The dot is
// looked for only after the last colon, so the one in "my.host:0" is not taken for it. Anything
// unreadable or negative gives 0.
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

// A watcher alone only keeps the register of icons; a host is what shows them. So a running
// watcher that reports no host counts as no tray. Asking the bus first avoids calling a service
// that is not there, and a missing or failed reply also means no.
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

// Hears the MANAGER message on Qt's own X connection.
class DesktopTrayLocator::ManagerFilter : public QAbstractNativeEventFilter {
public:
    ManagerFilter(uint32_t managerAtom, uint32_t trayAtom, std::function<void()> heard)
        : FManager(managerAtom), FTray(trayAtom), FHeard(std::move(heard)) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as this message is: a client message,
        // type 33, then arrives as 161, and the mask brings it back to 33.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // Other selection managers announce themselves with MANAGER too, so the second data word
        // must name the tray's selection. The call is put off until the filter has returned,
        // because check() may destroy this filter through stopWatching().
        if (client->type == FManager && client->format == 32 && client->data.data32[1] == FTray)
            QTimer::singleShot(0, qApp, FHeard);
        // The event is only looked at; Qt still has to handle it.
        return false;
    }

private:
    uint32_t FManager;
    uint32_t FTray;
    std::function<void()> FHeard;
};

namespace {
// The 0 asks the server to create an atom that does not exist yet, so there is one to listen for
// before any tray has started. The call waits for the X server's reply, which xcb leaves to the
// caller to free.
uint32_t internAtom(xcb_connection_t* connection, const QByteArray& name) {
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    if (!atom)
        return 0;
    const uint32_t value = atom->atom;
    std::free(atom);
    return value;
}
} // namespace

// Kept after the first success. A failure leaves it 0, so the next call asks again.
uint32_t DesktopTrayLocator::trayAtom() {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return 0;
    if (FTrayAtom == 0) {
        const int screen = screenOfDisplay(qEnvironmentVariable("DISPLAY"));
        FTrayAtom = internAtom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen));
    }
    return FTrayAtom;
}

void DesktopTrayLocator::listenForManager() {
    xcb_connection_t* connection = x11Connection();
    // trayAtom() also fills FTrayAtom, which the filter below is given.
    if (!connection || FManagerFilter || trayAtom() == 0)
        return;
    const uint32_t manager = internAtom(connection, "MANAGER");
    if (manager == 0)
        return;
    // The tray announces itself to the root window's StructureNotify
    // listeners; the mask Qt set there stays, with this added.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root), nullptr);
    if (!attributes)
        return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    std::free(attributes);
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // xcb only queues the request; unflushed, it could sit there while the tray's announcement
    // went by.
    xcb_flush(connection);
    // The put-off call may run after the locator is gone, which the QPointer catches.
    FManagerFilter = std::make_unique<ManagerFilter>(manager, FTrayAtom, [self = QPointer(this)] {
        if (self)
            self->check();
    });
    qApp->installNativeEventFilter(FManagerFilter.get());
}

// A running XEmbed tray owns the selection named after its screen, so an owner means a tray.
// FTrayAtom can be used directly because trayAtom() has just filled it.
bool DesktopTrayLocator::xembedTrayPresent() {
    xcb_connection_t* connection = x11Connection();
    if (!connection || trayAtom() == 0)
        return false;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, FTrayAtom), nullptr);
    if (!owner)
        return false;
    const bool present = owner->owner != XCB_NONE;
    std::free(owner);
    return present;
}

// With both kinds present the StatusNotifier host wins. The answer holds only for this moment, so
// callers ask again when they are told of a tray.
TrayKind DesktopTrayLocator::locate() {
    if (statusNotifierHostPresent())
        return TrayKind::StatusNotifier;
    if (xembedTrayPresent())
        return TrayKind::XEmbed;
    return TrayKind::None;
}

void DesktopTrayLocator::startWatching() {
    // FPoll doubles as the sign that watching is on, which check() relies on too; a second call
    // changes nothing.
    if (FPoll)
        return;
    // An XEmbed tray that starts tells the root window (MANAGER); a look
    // now and then finds one that did not.
    listenForManager();
    FPoll = new QTimer(this);
    FPoll->setInterval(kPollMs);
    // The timer looks only at the X11 selection, which spares the blocking bus question at every
    // tick; check() then does the full search.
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
        // A watcher can start before its host does. The check at its registration then finds no
        // tray and goes on watching, and this signal brings the next one.
        FSignalConnected =
            bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                        QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(check()));
    }
}

// Can be called at any time, watching or not: each part is taken down only if it was set up.
void DesktopTrayLocator::stopWatching() {
    if (FManagerFilter) {
        // The locator may outlive the application object, and then there is nothing to remove the
        // filter from.
        if (qApp)
            qApp->removeNativeEventFilter(FManagerFilter.get());
        FManagerFilter.reset();
    }
    // Called from the poll's and the watcher's own signals: let them return
    // before they go.
    if (FPoll) {
        FPoll->stop();
        FPoll->deleteLater();
        FPoll = nullptr;
    }
    if (FBusWatch) {
        // deleteLater() leaves the object alive until the event loop gets to it, so it is cut off
        // now to bring no more calls to check().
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

// A call put off by the filter can arrive after watching has ended, which the test of FPoll
// catches. Watching stops before the signal goes out because a listener may start it again, as
// QtTrayIcon::trayAppeared() does when the tray has gone; stopping afterwards would undo that.
void DesktopTrayLocator::check() {
    if (!FPoll || locate() == TrayKind::None)
        return;
    stopWatching();
    emit trayAppeared();
}

// ---------------------------------------------------------------------------
// QtTrayIcon

QtTrayIcon::QtTrayIcon(const QIcon& applicationIcon, QObject* parent)
    : QtTrayIcon(applicationIcon, std::make_unique<DesktopTrayLocator>(),
                 std::make_unique<NotificationClient>([] { return QDBusConnection::sessionBus(); }),
                 parent) {}

QtTrayIcon::QtTrayIcon(const QIcon& applicationIcon, std::unique_ptr<TrayLocator> locator,
                       std::unique_ptr<NotificationClient> notifications, QObject* parent)
    : FLocator(std::move(locator)), FIcon(applicationIcon),
      FNotifications(std::move(notifications)) {
    setParent(parent);
    connect(FLocator.get(), &TrayLocator::trayAppeared, this, &QtTrayIcon::trayAppeared);
    // The post gets two callbacks: one to draw a balloon here, whose result says whether it was
    // drawn, and a clock in milliseconds that does not jump when the wall clock is set.
    FBalloons = new BalloonPost(
        FNotifications.get(), [this](const Balloon& balloon) { return drawBalloon(balloon); },
        [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        },
        this);
}

QtTrayIcon::~QtTrayIcon() {
    FLocator->stopWatching();
    // The balloon window is created without being given a parent, so it is deleted here.
    delete FDrawnBalloon;
    delete FTray;
}

bool QtTrayIcon::balloonsAreWindows() const {
    return FKind == TrayKind::XEmbed && !FBalloons->toService();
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

// Shows the icon if there is one, else makes it if a tray is there, else waits. FVisible is set
// first because makeTrayIcon() reads it, now or when a tray appears later.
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

// Does not end the wait for a tray: one that appears now still gets its icon, made hidden, and the
// next show() reveals it.
void QtTrayIcon::hide() {
    FVisible = false;
    if (FTray)
        FTray->hide();
}

void QtTrayIcon::trayAppeared() {
    if (FTray)
        return;
    // Looked up again, as the signal does not say which kind of tray came.
    const TrayKind kind = FLocator->locate();
    if (kind == TrayKind::None) {
        // Gone again before we looked: keep waiting.
        FLocator->startWatching();
        return;
    }
    makeTrayIcon(kind);
}

// Both callers come here only while FTray is null, so an existing icon is not replaced. FKind is
// kept because it decides whether balloons may be drawn beside the icon.
void QtTrayIcon::makeTrayIcon(TrayKind kind) {
    FLocator->stopWatching();
    FKind = kind;
    FTray = new QSystemTrayIcon(FIcon, this);
    FTray->setToolTip(shownText(FHint));
    FTray->setContextMenu(FMenu);
    // A left click on a StatusNotifierItem is the bus call Activate, which
    // the panel waits on until it returns: the click is acted on after the
    // call has returned, never inside it (Edit Timer would keep the panel
    // waiting for as long as the dialog is open).
    connect(
        FTray, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            // Only a plain click counts; double clicks, middle clicks and the menu request also
            // arrive here and are passed over.
            if (reason == QSystemTrayIcon::Trigger)
                emit clicked();
        },
        Qt::QueuedConnection);
    FTray->setVisible(FVisible);
}

void QtTrayIcon::ShowBalloonHint() {
    // A balloon shows a few lines: no more of the texts than that.
    Balloon balloon{shownText(BalloonTitle), shownText(BalloonHint), BalloonFlags, BalloonTimeout};
    balloon.urgency = BalloonUrgency;
    balloon.suppressSound = BalloonSuppressSound;
    balloon.actions = BalloonActions;
    balloon.tag = BalloonTag;
    // Copies of the balloon share this one function, and setting BalloonAnswer again later does
    // not alter a balloon already posted.
    if (BalloonAnswer)
        balloon.answer = std::make_shared<const std::function<void(const QString&)>>(BalloonAnswer);
    FBalloons->post(balloon);
}

void QtTrayIcon::closeBalloons(const QString& tag) {
    FBalloons->withdraw(tag);
    // One window serves all drawn balloons, so it is hidden only if it holds the one with this
    // tag. An empty tag names none in particular and hides nothing here.
    if (FDrawnBalloon && !tag.isEmpty() && FDrawnBalloon->tag() == tag)
        FDrawnBalloon->hide();
}

void QtTrayIcon::closeAllBalloons() {
    // The program is ending: a second at most for the server to hear it.
    constexpr int kLastWordMs = 1000;
    FBalloons->withdrawAll(kLastWordMs);
    if (FDrawnBalloon)
        FDrawnBalloon->hide();
}

bool QtTrayIcon::drawBalloon(const Balloon& balloon) {
    // Only beside an XEmbed tray icon; a StatusNotifierItem tray shows
    // balloons only through the notification service.
    if (!FTray || FKind != TrayKind::XEmbed)
        return false;
    // Made at the first balloon and used again for the later ones, each placed by where the icon
    // is at that moment.
    if (!FDrawnBalloon)
        FDrawnBalloon = new TrayBalloon;
    FDrawnBalloon->showBalloon(balloon, FTray->geometry());
    return true;
}

} // namespace platform
