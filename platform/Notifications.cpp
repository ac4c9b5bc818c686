/*
 * Sends desktop notifications over the session bus and follows what becomes of them. The first use
 * runs start(), which connects, looks for a server and subscribes to its signals. notify() holds a
 * notification until the server's capabilities are known, then send() makes the call, and the id
 * in the reply is remembered so that later signals can be matched to it. A change of server goes
 * through ownerChanged(), which drops what the last one said and raises FGeneration, so that its
 * late answers are recognised. Replies arrive through the event loop, except in inhibitedNow() and
 * closeAll(), which block up to a time limit.
 */
#include "platform/Notifications.h"

#include "platform/BuildInfo.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <utility>

namespace platform {

const QString NotificationClient::kService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationClient::kPath = QStringLiteral("/org/freedesktop/Notifications");

namespace {

const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// How long a question to the bus daemon may block (it answers at once).
constexpr int kDaemonTimeoutMs = 1000;
// How long the server may take to answer a call before it counts as failed.
constexpr int kServerTimeoutMs = 5000;
// How many ids of our notifications are followed at most.
constexpr int kMaxFollowed = 64;

} // namespace

NotificationClient::NotificationClient(BusFactory bus, QObject* parent)
    : QObject(parent), FBusFactory(std::move(bus)) {}

NotificationClient::~NotificationClient() {
    // With no start, or no live connection, there are no subscriptions on the bus to take back.
    if (!FStarted || !FBus.isConnected())
        return;
    FBus.disconnect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                    SLOT(onNotificationClosed(uint, uint)));
    FBus.disconnect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
    FBus.disconnect(kService, kPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"),
                    this, SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
}

// Const because available() is, though it sets up the whole client: the state it fills is mutable,
// and the rest is reached through self.
void NotificationClient::start() const {
    if (FStarted)
        return;
    // Set before anything can fail, so a bus that is not there is tried once and available()
    // answers false from then on.
    FStarted = true;
    auto* self = const_cast<NotificationClient*>(this);
    if (FBusFactory)
        FBus = FBusFactory();
    if (!FBus.isConnected() || !FBus.interface())
        return;

    // The bus daemon itself answers these two, at once.
    QDBusMessage getOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    // Asking the daemon who owns the name does not start the server, as a call to the server
    // itself could. With no owner the daemon replies with an error, and FOwner stays empty.
    getOwner << kService;
    const QDBusMessage owner = FBus.call(getOwner, QDBus::Block, kDaemonTimeoutMs);
    if (owner.type() == QDBusMessage::ReplyMessage && !owner.arguments().isEmpty())
        FOwner = owner.arguments().constFirst().toString();
    FRunning = !FOwner.isEmpty();
    const QDBusReply<QStringList> activatable = FBus.interface()->activatableServiceNames();
    // Read only here, so ownerChanged() relies on this answer for as long as the client lives.
    FActivatable = activatable.isValid() && activatable.value().contains(kService);

    self->FWatcher =
        new QDBusServiceWatcher(kService, FBus, QDBusServiceWatcher::WatchForOwnerChange, self);
    connect(FWatcher, &QDBusServiceWatcher::serviceOwnerChanged, self,
            [self](const QString&, const QString&, const QString& newOwner) {
                self->ownerChanged(newOwner);
            });
    FBus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), self,
                 SLOT(onNotificationClosed(uint, uint)));
    FBus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), self,
                 SLOT(onActionInvoked(uint, QString)));
    FBus.connect(kService, kPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"), self,
                 SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    // Asked only of a running server: a call to one that is merely activatable would make the bus
    // start it just for this question.
    if (FRunning)
        self->askInhibited();
}

bool NotificationClient::available() const {
    start();
    return FRunning || FActivatable;
}

void NotificationClient::ownerChanged(const QString& newOwner) {
    // The news of the owner found at the start may come after it.
    if (newOwner == FOwner)
        return;
    FOwner = newOwner;
    // Taken before FRunning changes, to compare with at the end. When an activatable server exits,
    // FRunning turns false but FActivatable keeps available() true, so no availableChanged is
    // sent.
    const bool was = available();
    // Another server, or none: what the last one said does not hold.
    ++FGeneration;
    FRunning = !newOwner.isEmpty();
    FCapabilities.reset();
    FCapabilitiesAsked = false;
    // Forgetting a known answer is a change too, so listeners are told of it, but only once all
    // the state below has been brought up to date.
    const bool hadInhibited = FInhibited.has_value();
    FInhibited.reset();
    // Ids are given out by the server: the same number from the next one would mean another
    // notification.
    FOurs.clear();
    FOursOrder.clear();
    if (FRunning) {
        askInhibited();
        // What waited for the last server's answer goes to the new one.
        if (!FWaiting.isEmpty())
            askCapabilities();
    } else if (!FActivatable) {
        // With nothing running and nothing to start, no answer will come to release these. An
        // activatable service keeps them for its next start.
        FWaiting.clear();
    }
    if (hadInhibited)
        emit inhibitedChanged();
    if (available() != was)
        emit availableChanged(available());
}

// Asks once per server, however many notifications are waiting. When the question itself makes the
// bus start the server, ownerChanged() follows with a new generation: the question is put again,
// because FWaiting is not empty, and the first answer is ignored.
void NotificationClient::askCapabilities() {
    if (FCapabilitiesAsked)
        return;
    FCapabilitiesAsked = true;
    const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                            QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(ask, kServerTimeoutMs), this);
    const uint64_t generation = FGeneration;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                // An answer to a question put before the change of server. FWaiting is left alone,
                // as ownerChanged() has already dealt with it.
                if (generation != FGeneration)
                    return;
                QDBusPendingReply<QStringList> reply = *call;
                // A server that does not answer gets plain text, the
                // protocol's default.
                FCapabilities = reply.isValid() ? reply.value() : QStringList();
                // FCapabilities is set by now, so send() can build the arguments, and new calls to
                // notify() no longer queue. The list is emptied first and sent in the order it was
                // filled.
                const QList<Waiting> waiting = std::exchange(FWaiting, {});
                for (const Waiting& w : waiting)
                    send(w);
            });
}

void NotificationClient::askInhibited() {
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kPropertiesInterface,
                                                      QStringLiteral("Get"));
    get << kService << QStringLiteral("Inhibited");
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(get, kServerTimeoutMs), this);
    const uint64_t generation = FGeneration;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                if (generation != FGeneration)
                    return;
                QDBusPendingReply<QDBusVariant> reply = *call;
                // Most servers have no such property: then nothing is known.
                if (reply.isValid())
                    takeInhibited(reply.value().variant());
            });
}

// Takes only a real bool, so another type leaves what is known as it was. Because an unchanged
// value emits nothing, two answers to the same question cause one signal at most.
void NotificationClient::takeInhibited(const QVariant& value) {
    if (value.typeId() != QMetaType::Bool)
        return;
    const std::optional<bool> now = value.toBool();
    if (now == FInhibited)
        return;
    FInhibited = now;
    emit inhibitedChanged();
}

std::optional<bool> NotificationClient::inhibitedNow(int timeoutMs) {
    // Read before start(), which sets FStarted. A second call therefore returns at once, even when
    // the server has no such property and FInhibited is still unknown.
    const bool wasStarted = FStarted;
    start();
    // Once started, the client keeps its answer up to date; only the very
    // first question waits for the server.
    if (FInhibited || wasStarted || !FRunning)
        return FInhibited;
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kPropertiesInterface,
                                                      QStringLiteral("Get"));
    get << kService << QStringLiteral("Inhibited");
    // start() has already put this question without waiting. That reply needs the event loop, so
    // it is asked again here and waited for; the earlier one, when it comes with the same value,
    // changes nothing. An error or a timeout leaves the answer unknown.
    const QDBusMessage reply = FBus.call(get, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        takeInhibited(reply.arguments().constFirst().value<QDBusVariant>().variant());
    return FInhibited;
}

void NotificationClient::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                             const QStringList& invalidated) {
    if (interface != kService)
        return;
    // The signal may carry the new value or only say that the old one is out of date. In the
    // second case the value is asked for again, and the old one stands until the reply comes.
    if (const auto it = changed.constFind(QStringLiteral("Inhibited"));
        it != changed.constEnd() && it->typeId() == QMetaType::Bool) {
        if (FInhibited != it->toBool()) {
            FInhibited = it->toBool();
            emit inhibitedChanged();
        }
    } else if (invalidated.contains(QStringLiteral("Inhibited"))) {
        askInhibited();
    }
}

// For a server with body-markup, "a < b & c" goes out as "a &lt; b &amp; c"; any other gets the
// text unchanged, since it would show the escapes themselves.
QString NotificationClient::bodyFor(const QString& text, const QStringList& serverCapabilities) {
    return serverCapabilities.contains(QStringLiteral("body-markup")) ? text.toHtmlEscaped() : text;
}

QList<QVariant> NotificationClient::notifyArguments(const Notification& n,
                                                    const QStringList& serverCapabilities) {
    // Buttons only for a server that says it shows them: the others would
    // show the keys as text, or nothing.
    QStringList actions;
    // The protocol takes one flat list in which each key is followed by its label, so two actions
    // make four strings.
    if (serverCapabilities.contains(QStringLiteral("actions")))
        for (const NotificationAction& a : n.actions)
            actions << a.key << a.label;
    QVariantMap hints;
    // The casts here and below fix the types on the bus: the protocol wants a byte for the
    // urgency, an unsigned 32-bit id and a signed 32-bit timeout, and a server may refuse a call
    // whose signature differs.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(n.urgency)));
    // The desktop finds Kestrine's name and icon through its desktop entry.
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(KESTRINE_APP_ID));
    if (n.suppressSound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    return {QCoreApplication::applicationName(),
            QVariant::fromValue(uint(n.replaces)),
            n.icon,
            n.summary,
            bodyFor(n.body, serverCapabilities),
            actions,
            hints,
            QVariant::fromValue(int(n.timeoutMs))};
}

bool NotificationClient::notify(const Notification& notification, QObject* context,
                                std::function<void(uint32_t id)> sent) {
    // Also starts the client on first use, so everything below can count on a connected bus.
    if (!available())
        return false;
    Waiting waiting{notification, context, std::move(sent)};
    if (!FCapabilities) {
        FWaiting << std::move(waiting);
        askCapabilities();
        return true;
    }
    send(waiting);
    return true;
}

void NotificationClient::send(const Waiting& waiting) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    call.setArguments(notifyArguments(waiting.notification, FCapabilities.value_or(QStringList())));
    const QDBusPendingCall sending = FBus.asyncCall(call, kServerTimeoutMs);
    // Kept besides the watcher so that closeAll() can wait for the reply without an event loop.
    FSending << sending;
    auto* watcher = new QDBusPendingCallWatcher(sending, this);
    const uint64_t generation = FGeneration;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, waiting, generation](QDBusPendingCallWatcher* pending) {
                pending->deleteLater();
                // Drops every finished call, not just this one, as the calls are not told apart
                // here.
                FSending.removeIf([](const QDBusPendingCall& c) { return c.isFinished(); });
                QDBusPendingReply<uint> reply = *pending;
                // An id from a server that has since been replaced counts as a failure, for it
                // means nothing to the present one.
                const uint32_t id =
                    reply.isValid() && generation == FGeneration ? reply.value() : 0;
                if (id != 0)
                    remember(id);
                // The QPointer is null once the context is destroyed. A context passed as null
                // looks the same here, so sent is not called for it either.
                if (waiting.context && waiting.sent)
                    waiting.sent(id);
            });
}

// A replacement usually comes back with the id it replaced, which then keeps its place in the
// order. Otherwise the newest goes last, and the 65th pushes out the oldest: signals for that one
// are no longer passed on, and closeAll() does not close it.
void NotificationClient::remember(uint32_t id) {
    if (FOurs.contains(id))
        return;
    FOurs.insert(id);
    FOursOrder << id;
    while (FOursOrder.size() > kMaxFollowed)
        FOurs.remove(FOursOrder.takeFirst());
}

// The id stays in FOurs until the server's NotificationClosed signal removes it, so closed() is
// emitted for this case as for the others.
void NotificationClient::close(uint32_t id) {
    if (id == 0 || !FStarted || !FBus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                       QStringLiteral("CloseNotification"));
    call << uint(id);
    FBus.asyncCall(call, kServerTimeoutMs);
}

void NotificationClient::closeAll(int timeoutMs) {
    FWaiting.clear();
    if (!FStarted || !FBus.isConnected()) {
        FSending.clear();
        return;
    }
    // The bus's own thread takes the server's answers: the event loop need
    // not run (it has ended, or is about to) while they are waited for.
    const QDeadlineTimer deadline(timeoutMs);
    // Each wait draws on the one deadline. With 1000 ms in all, 700 spent on outstanding Notify
    // calls leave 300 for the closing ones. Once it has passed, the remaining calls are still sent
    // but not waited for.
    const auto waitFor = [&deadline](const QDBusPendingCall& call) {
        while (!call.isFinished() && !deadline.hasExpired())
            QThread::msleep(2);
    };
    QList<uint32_t> ids = FOursOrder;
    // A notification on its way would show after Kestrine has gone, asking
    // for an answer nobody can give: its id is waited for, and it goes too.
    for (const QDBusPendingCall& call : std::as_const(FSending)) {
        waitFor(call);
        const QDBusPendingReply<uint> reply = call;
        // value() would itself wait for a missing reply, past the deadline, so only a finished
        // call is read. The id may already be in the list when the call replaced a notification.
        if (reply.isFinished() && reply.isValid() && reply.value() != 0 &&
            !ids.contains(reply.value()))
            ids << reply.value();
    }
    FSending.clear();
    QList<QDBusPendingCall> closing;
    for (const uint32_t id : std::as_const(ids)) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                           QStringLiteral("CloseNotification"));
        call << uint(id);
        closing << FBus.asyncCall(call, kServerTimeoutMs);
    }
    // Answered: the server has heard every one before the program ends.
    for (const QDBusPendingCall& call : std::as_const(closing))
        waitFor(call);
    // The signals these closings bring find no id here, so closed() is not emitted for them.
    FOurs.clear();
    FOursOrder.clear();
}

void NotificationClient::onNotificationClosed(uint id, uint reason) {
    // remove() is false for an id that is not followed, such as another program's. The set and the
    // order list must lose the id together, or the limit in remember() would count ids that are
    // gone.
    if (!FOurs.remove(id))
        return;
    FOursOrder.removeOne(id);
    emit closed(id, reason);
}

void NotificationClient::onActionInvoked(uint id, const QString& key) {
    if (FOurs.contains(id))
        emit actionInvoked(id, key);
}

} // namespace platform
