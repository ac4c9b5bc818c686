// A stand-in desktop on a private session bus, for Kestrine's end-to-end
// tests. It can play two services and one client:
//
//   --watcher               an org.kde.StatusNotifierWatcher whose host is
//                           always there, so Qt shows tray icons over D-Bus;
//   --notifications=markup  an org.freedesktop.Notifications server that
//   --notifications=plain   announces "body-markup", or does not; it honours
//                           expiries as MATE's, LXQt's and dunst's servers
//                           do (a time of its own, -1 five seconds, 0 never);
//   --answer=KEY            with --notifications: the user chooses the button
//                           KEY of the first notification that offers it, a
//                           second after it came (ActionInvoked, then the
//                           notification closes);
//   --menu=SERVICE          prints the top-level entries of the tray menu that
//                           SERVICE exports (com.canonical.dbusmenu) and exits;
//   --menu-click=SERVICE --id=N [--as=bare|gtk|gnome|plasma]
//                           clicks entry N of that menu, as a tray host does
//                           when the user chooses it (with the calls that
//                           host makes around the click), and exits;
//   --own=NAME              holds NAME on the bus, as another program of the
//                           user might, and answers nothing there.
//
// Everything the services receive is written to standard output, one event a
// line, fields separated by tabs; backslash, tab and line feed inside a field
// are written as \\, \t and \n:
//   ready
//   register-item   <service argument>   <sender>
//   register-host   <service argument>
//   capabilities
//   notify   <app>   <summary>   <body>   <icon>   <timeout>   <replaces id>   <id>
//            <desktop-entry hint>   <action keys, comma-separated>
//   action   <id>   <key>                                          (--answer)
//   closed   <id>   <reason: 1 expired, 2 dismissed, 3 closed by a call>
//   item   <id>   <label>   <type>   <enabled|disabled>   <toggle state>   (--menu)
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>
#include <utility>

namespace {

QString field(QString text) {
    text.replace('\\', "\\\\");
    text.replace('\t', "\\t");
    text.replace('\n', "\\n");
    return text;
}

void logEvent(const QStringList& fields) {
    QStringList out;
    for (const QString& f : fields)
        out << field(f);
    std::printf("%s\n", out.join('\t').toUtf8().constData());
    std::fflush(stdout);
}

// The object behind the watcher's adaptor: it knows who called.
class WatcherObject : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    QStringList items;
    QString caller() const { return calledFromDBus() ? message().service() : QString(); }
};

class WatcherAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    explicit WatcherAdaptor(WatcherObject* parent)
        : QDBusAbstractAdaptor(parent), FObject(parent) {}
    QStringList registeredItems() const { return FObject->items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        const QString sender = static_cast<WatcherObject*>(parent())->caller();
        // An item may name itself by its bus name or by an object path.
        const QString item = service.startsWith('/') ? sender + service : service;
        FObject->items << item;
        logEvent({"register-item", service, sender});
        emit StatusNotifierItemRegistered(item);
    }
    void RegisterStatusNotifierHost(const QString& service) {
        logEvent({"register-host", service});
        emit StatusNotifierHostRegistered();
    }

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    WatcherObject* FObject;
};

class NotificationsAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    NotificationsAdaptor(QObject* parent, bool markup, QString answer)
        : QDBusAbstractAdaptor(parent), FMarkup(markup), FAnswer(std::move(answer)) {}

public slots:
    QStringList GetCapabilities() {
        logEvent({"capabilities"});
        QStringList caps{"body", "actions"};
        if (FMarkup)
            caps << "body-markup";
        return caps;
    }
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        // A notification that replaces one keeps its id.
        const uint id = replaces != 0 ? replaces : ++FLastId;
        QStringList keys;
        for (qsizetype i = 0; i + 1 < actions.size(); i += 2)
            keys << actions[i];
        logEvent({"notify", app, summary, body, icon, QString::number(timeout),
                  QString::number(replaces), QString::number(id),
                  hints.value("desktop-entry").toString(), keys.join(',')});
        delete FExpiries.take(id);
        if (timeout != 0) {
            auto* expiry = new QTimer(this);
            expiry->setSingleShot(true);
            connect(expiry, &QTimer::timeout, this, [this, id] { close(id, 1); });
            expiry->start(timeout < 0 ? 5000 : timeout);
            FExpiries.insert(id, expiry);
        }
        if (!FAnswer.isEmpty() && !FAnswered && keys.contains(FAnswer)) {
            FAnswered = true;
            QTimer::singleShot(1000, this, [this, id] {
                logEvent({"action", QString::number(id), FAnswer});
                emit ActionInvoked(id, FAnswer);
                close(id, 2);
            });
        }
        return id;
    }
    void CloseNotification(uint id) { close(id, 3); }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = "Kestrine tests";
        version = "1";
        specVersion = "1.2";
        return "e2e-notifications";
    }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& action);

private:
    void close(uint id, uint reason) {
        delete FExpiries.take(id);
        logEvent({"closed", QString::number(id), QString::number(reason)});
        emit NotificationClosed(id, reason);
    }

    QHash<uint, QTimer*> FExpiries;
    bool FMarkup;
    QString FAnswer;
    bool FAnswered = false;
    uint FLastId = 0;
};

// One dbusmenu layout node: (ia{sv}av).
struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;
};

void readNode(const QDBusArgument& arg, MenuNode& node) {
    arg.beginStructure();
    arg >> node.id >> node.properties;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        MenuNode childNode;
        readNode(child.variant().value<QDBusArgument>(), childNode);
        node.children << childNode;
    }
    arg.endArray();
    arg.endStructure();
}

// The object path of the menu that an item exports.
QString menuPath(const QString& service) {
    QDBusMessage get = QDBusMessage::createMethodCall(service, "/StatusNotifierItem",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QString("org.kde.StatusNotifierItem") << QString("Menu");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "fakebus: no Menu property: %s\n", qPrintable(reply.errorMessage()));
        return {};
    }
    return reply.arguments()
        .value(0)
        .value<QDBusVariant>()
        .variant()
        .value<QDBusObjectPath>()
        .path();
}

// Prints the menu's top-level entries.
int printMenu(const QString& service) {
    const QString path = menuPath(service);
    if (path.isEmpty())
        return 1;
    QDBusMessage layout =
        QDBusMessage::createMethodCall(service, path, "com.canonical.dbusmenu", "GetLayout");
    layout << 0 << -1 << QStringList();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(layout, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
        std::fprintf(stderr, "fakebus: GetLayout failed: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    MenuNode root;
    readNode(reply.arguments().at(1).value<QDBusArgument>(), root);
    for (const MenuNode& item : root.children) {
        const QVariantMap& p = item.properties;
        logEvent({"item", QString::number(item.id), p.value("label").toString(),
                  p.value("type", "standard").toString(),
                  p.value("enabled", true).toBool() ? "enabled" : "disabled",
                  p.value("toggle-state", -1).toString()});
    }
    return 0;
}

// One entry of com.canonical.dbusmenu's EventGroup: (isvu).
struct MenuEvent {
    int id = 0;
    QString name;
    QDBusVariant data;
    uint timestamp = 0;
};

QDBusArgument& operator<<(QDBusArgument& arg, const MenuEvent& e) {
    arg.beginStructure();
    arg << e.id << e.name << e.data << e.timestamp;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, MenuEvent& e) {
    arg.beginStructure();
    arg >> e.id >> e.name >> e.data >> e.timestamp;
    arg.endStructure();
    return arg;
}

bool callMenu(const QString& service, const QString& path, const QString& method,
              const QVariantList& args) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, "com.canonical.dbusmenu", method);
    call.setArguments(args);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "fakebus: %s failed: %s\n", qPrintable(method),
                     qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

QVariantList menuEvent(int id, const QString& name) {
    return {id, name, QVariant::fromValue(QDBusVariant(0)), 0u};
}

// Opens the menu and clicks entry N the way a tray host does, as watched on
// the bus:
//   bare    the click alone;
//   gtk     libdbusmenu-gtk (Xfce's panel, waybar): AboutToShowGroup, then the
//           click through EventGroup; neither "opened" nor "closed" is sent;
//   gnome   GNOME's AppIndicator extension: "opened", AboutToShow, the click,
//           "closed";
//   plasma  Plasma's importer: AboutToShow, "opened", "closed" as the menu
//           hides, then the click.
int clickMenu(const QString& service, int id, const QString& host) {
    const QString path = menuPath(service);
    if (path.isEmpty())
        return 1;
    bool ok = true;
    if (host == "bare") {
        ok = callMenu(service, path, "Event", menuEvent(id, "clicked"));
    } else if (host == "gtk") {
        MenuEvent click;
        click.id = id;
        click.name = QStringLiteral("clicked");
        click.data = QDBusVariant(0);
        ok = callMenu(service, path, "AboutToShowGroup", {QVariant::fromValue(QList<int>{0})}) &&
             callMenu(service, path, "EventGroup", {QVariant::fromValue(QList<MenuEvent>{click})});
    } else if (host == "gnome") {
        ok = callMenu(service, path, "Event", menuEvent(0, "opened")) &&
             callMenu(service, path, "AboutToShow", {0}) &&
             callMenu(service, path, "Event", menuEvent(id, "clicked")) &&
             callMenu(service, path, "Event", menuEvent(0, "closed"));
    } else if (host == "plasma") {
        ok = callMenu(service, path, "AboutToShow", {0}) &&
             callMenu(service, path, "Event", menuEvent(0, "opened")) &&
             callMenu(service, path, "Event", menuEvent(0, "closed")) &&
             callMenu(service, path, "Event", menuEvent(id, "clicked"));
    } else {
        std::fprintf(stderr, "fakebus: --as=bare, gtk, gnome or plasma\n");
        return 2;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool watcher = false;
    QString notifications;
    QString answer;
    QString menuOf;
    QString clickOf;
    int clickId = -1;
    QStringList owned;
    QString host = "bare";
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == "--watcher")
            watcher = true;
        else if (arg.startsWith("--notifications="))
            notifications = arg.section('=', 1);
        else if (arg.startsWith("--answer="))
            answer = arg.section('=', 1);
        else if (arg.startsWith("--menu="))
            menuOf = arg.section('=', 1);
        else if (arg.startsWith("--menu-click="))
            clickOf = arg.section('=', 1);
        else if (arg.startsWith("--id="))
            clickId = arg.section('=', 1).toInt();
        else if (arg.startsWith("--own="))
            owned << arg.section('=', 1);
        else if (arg.startsWith("--as="))
            host = arg.section('=', 1);
        else {
            std::fprintf(stderr, "fakebus: unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fakebus: no session bus\n");
        return 1;
    }
    if (!menuOf.isEmpty())
        return printMenu(menuOf);
    if (!clickOf.isEmpty()) {
        qDBusRegisterMetaType<MenuEvent>();
        qDBusRegisterMetaType<QList<MenuEvent>>();
        return clickMenu(clickOf, clickId, host);
    }

    if (watcher) {
        auto* object = new WatcherObject;
        new WatcherAdaptor(object);
        if (!bus.registerObject("/StatusNotifierWatcher", object) ||
            !bus.registerService("org.kde.StatusNotifierWatcher")) {
            std::fprintf(stderr, "fakebus: cannot own the watcher name\n");
            return 1;
        }
    }
    if (!notifications.isEmpty()) {
        if (notifications != "markup" && notifications != "plain") {
            std::fprintf(stderr, "fakebus: --notifications=markup or =plain\n");
            return 2;
        }
        auto* object = new QObject;
        new NotificationsAdaptor(object, notifications == "markup", answer);
        if (!bus.registerObject("/org/freedesktop/Notifications", object) ||
            !bus.registerService("org.freedesktop.Notifications")) {
            std::fprintf(stderr, "fakebus: cannot own the notifications name\n");
            return 1;
        }
    }
    for (const QString& name : owned)
        if (!bus.registerService(name)) {
            std::fprintf(stderr, "fakebus: cannot own %s\n", qPrintable(name));
            return 1;
        }
    logEvent({"ready"});
    return app.exec();
}

#include "fakebus.moc"
