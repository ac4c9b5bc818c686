#pragma once
// Kestrine's own client of the desktop's notification service, the
// org.freedesktop.Notifications interface on the session bus (GNOME Shell,
// KDE Plasma, xfce4-notifyd, mako, dunst and the rest serve it).
//
// It follows the service as it comes and goes on the bus (a service the bus
// starts on demand counts as there), asks once per server what it can do and
// sends the body the way that server reads it, tells which notifications the
// server has closed or whose action the user chose, and reads whether the
// server is inhibited (Do Not Disturb) where the server says so.
//
// Nothing is asked of the bus before the first use: a process that never
// notifies never connects.

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace platform {

// How urgent a notification is; servers show a critical one until it is
// dismissed, and may let a low one pass silently.
enum class NotificationUrgency : uint8_t { Low = 0, Normal = 1, Critical = 2 };

// A button the server may offer with a notification.
struct NotificationAction {
    QString key;
    QString label;
};

struct Notification {
    QString summary;
    // Plain text: escaped for a server that reads markup.
    QString body;
    // A theme icon name or a file:// URL; empty for none.
    QString icon;
    NotificationUrgency urgency = NotificationUrgency::Normal;
    // How long the server is asked to show it: -1 the server's own choice,
    // 0 until dismissed.
    int32_t timeoutMs = -1;
    // The id of a notification of ours still showing, which this one takes
    // the place of; 0 for a new one.
    uint32_t replaces = 0;
    // Kestrine plays a sound of its own: the server is asked to play none.
    bool suppressSound = false;
    QList<NotificationAction> actions;
};

class NotificationClient : public QObject {
    Q_OBJECT
public:
    static const QString kService;
    static const QString kPath;

    using BusFactory = std::function<QDBusConnection()>;
    // The bus is asked for at the first use, not before.
    explicit NotificationClient(BusFactory bus, QObject* parent = nullptr);
    ~NotificationClient() override;

    // A notification service is on the bus, running or started on demand.
    bool available() const;
    // What the server said it can do; unknown until it has answered.
    std::optional<QStringList> capabilities() const { return FCapabilities; }
    // Whether the server holds notifications back (Do Not Disturb); unknown
    // where it does not say.
    std::optional<bool> inhibited() const { return FInhibited; }
    // The same, asked of the server now where it has not said yet (the
    // first question of a process that has not notified): blocks for at
    // most timeoutMs. From then on the client follows the server's changes.
    std::optional<bool> inhibitedNow(int timeoutMs = 500);

    // Sends a notification. Once the server has answered, sent is called
    // with its id, or with 0 when it failed; not at all when context is gone
    // by then. Returns false, calling nothing, when no service is there.
    bool notify(const Notification& notification, QObject* context,
                std::function<void(uint32_t id)> sent);
    // Takes one of our notifications off the screen.
    void close(uint32_t id);
    // Takes every notification of ours off the screen, those on their way
    // to the server too, before the program ends: blocks until the server
    // has been told, for at most timeoutMs. What waits to be sent is not.
    void closeAll(int timeoutMs);

    // The body to send a server with these capabilities: servers that read
    // markup get the text escaped, so it shows as it was written.
    static QString bodyFor(const QString& text, const QStringList& serverCapabilities);
    // The Notify call's arguments, as they go on the bus.
    static QList<QVariant> notifyArguments(const Notification& notification,
                                           const QStringList& serverCapabilities);

signals:
    // The service came or went.
    void availableChanged(bool available);
    // The server said it is inhibited or not any more.
    void inhibitedChanged();
    // The user chose an action of one of our notifications.
    void actionInvoked(uint32_t id, const QString& key);
    // One of our notifications is gone: 1 expired, 2 dismissed, 3 closed by
    // a call, 4 other.
    void closed(uint32_t id, uint32_t reason);

private slots:
    void onNotificationClosed(uint id, uint reason);
    void onActionInvoked(uint id, const QString& key);
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList& invalidated);

private:
    struct Waiting {
        Notification notification;
        QPointer<QObject> context;
        std::function<void(uint32_t)> sent;
    };

    // Connects and looks for the service, once.
    void start() const;
    void ownerChanged(const QString& newOwner);
    void askCapabilities();
    void askInhibited();
    // Takes the server's answer to the question for Inhibited.
    void takeInhibited(const QVariant& value);
    void send(const Waiting& waiting);
    void remember(uint32_t id);

    BusFactory FBusFactory;
    mutable bool FStarted = false;
    mutable QDBusConnection FBus{QString()};
    // The server's unique name on the bus; empty while none runs.
    mutable QString FOwner;
    mutable bool FRunning = false;
    mutable bool FActivatable = false;
    QDBusServiceWatcher* FWatcher = nullptr;
    std::optional<QStringList> FCapabilities;
    bool FCapabilitiesAsked = false;
    std::optional<bool> FInhibited;
    // Notifications held until the server has said how it reads them.
    QList<Waiting> FWaiting;
    // Notify calls the server has not answered yet.
    QList<QDBusPendingCall> FSending;
    // Ids of our notifications the server has not closed yet (the signals
    // reach every client; only ours are passed on). Bounded.
    QSet<uint32_t> FOurs;
    QList<uint32_t> FOursOrder;
    // Bumped whenever the service changes hands, so answers from the
    // previous server are recognised.
    uint64_t FGeneration = 0;
};

} // namespace platform
