/*
 * Serves Kestrine's commands, timers and settings on the session bus and turns incoming calls into
 * actions of the main form. Three tables describe the methods, properties and signals;
 * introspection is built from them, and calls are looked up in the first two. A call is checked
 * for interface, member and signature, in that order, before its arguments are read; it then goes
 * to carryOut for the menu's timer and the menus or to carryOutNamed for a timer given by name.
 * The bus side is a cycle of connectNow, withdraw and retryLater around one private connection,
 * with flags that tell holding the name from waiting for it. Going the other way, the form's own
 * signals lead to emitSignal and announceChanges, which send nothing while there is no connection.
 */
#include "app/RemoteControl.h"

#include <QDBusArgument>
#include <QDBusMetaType>

#include "app/Components.h"
#include "app/uMain.h"
#include "platform/BuildInfo.h"

#include <QAction>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMetaType>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace remote {

QString serviceName() {
    return QStringLiteral(KESTRINE_APP_ID);
}

} // namespace remote

namespace {

// The interface, one row a member: what Introspect describes and what
// handleMessage answers. Arguments are written "type name", separated by
// ";".
struct TMethodRow {
    // Matched against the called member exactly, case included.
    const char* name;
    // The types alone, joined in order, are the signature a caller must send: "s name;u seconds;s
    // repeat" asks for "sus".
    const char* in;
    // Used for introspection only. The replies are put together in handleMessage and have to be
    // kept in step with this by hand.
    const char* out;
    // Start and StartNamed share one command; the flag below decides which of carryOut and
    // carryOutNamed gets it. None stands for a plain second start without a command.
    cli::Command command;
    // Its first argument names the timer ("" or "Timer": the menu's).
    bool named = false;
};
// A new row is described and accepted at once, but it also needs a branch in handleMessage,
// carryOut or carryOutNamed; without one the call is refused as not a command for Kestrine.
constexpr TMethodRow kMethods[] = {
    {"Start", "", "", cli::Command::Start},
    {"Stop", "", "", cli::Command::Stop},
    {"Reset", "", "", cli::Command::Reset},
    {"SetTimer", "u seconds", "", cli::Command::Set},
    {"ToggleTimerWindow", "", "", cli::Command::ToggleTimer},
    {"ToggleClock", "", "", cli::Command::ToggleClock},
    {"ShowSettings", "", "", cli::Command::Settings},
    {"ShowAbout", "", "", cli::Command::About},
    {"Quit", "", "", cli::Command::Quit},
    {"Snooze", "", "", cli::Command::Snooze},
    {"Activate", "", "", cli::Command::None},
    {"Status", "", "s state;i remaining_ms;i period_ms", cli::Command::Status},
    {"StartNamed", "s name", "", cli::Command::Start, true},
    {"StopNamed", "s name", "", cli::Command::Stop, true},
    {"ResetNamed", "s name", "", cli::Command::Reset, true},
    {"SetNamed", "s name;u seconds;s repeat", "", cli::Command::Set, true},
    {"StatusNamed", "s name", "s state;i remaining_ms;i period_ms", cli::Command::Status, true},
    {"RemoveTimer", "s name", "", cli::Command::RemoveTimer, true},
    {"Timers", "", "a(sbiib) timers", cli::Command::Timers},
};

// One row a property, shared by Get, Set, GetAll, introspection and the change announcements.
struct TPropertyRow {
    const char* name;
    // Set compares this with typeOf's result, so a value of another type is refused rather than
    // converted.
    const char* type; // "i" or "b"
    bool writable;
};
// A new row needs a branch in propertyValue, or it reads as an invalid value; a writable one needs
// its case in setProperty as well.
constexpr TPropertyRow kProperties[] = {
    {"RemainingMs", "i", false}, {"PeriodMs", "i", false},    {"Running", "b", false},
    {"ChimeEnabled", "b", true}, {"AlarmEnabled", "b", true}, {"AlarmHour", "i", true},
    {"AlarmMinute", "i", true},
};

// These rows only feed introspection. emitSignal does not look here, so a signal's name and
// argument types must be kept the same in both places.
struct TSignalRow {
    const char* name;
    const char* arguments;
};
constexpr TSignalRow kSignals[] = {
    {"Expired", ""},
    {"Chimed", "i hour"},
    {"AlarmRang", ""},
    {"TimerExpired", "s name"},
};

const char kPropertiesInterface[] = "org.freedesktop.DBus.Properties";
// The bus's standard error names, which client libraries can recognise. Refusals that are about
// Kestrine itself use the names from the remote namespace instead.
const char kErrorUnknownMethod[] = "org.freedesktop.DBus.Error.UnknownMethod";
const char kErrorUnknownInterface[] = "org.freedesktop.DBus.Error.UnknownInterface";
const char kErrorUnknownProperty[] = "org.freedesktop.DBus.Error.UnknownProperty";
const char kErrorReadOnly[] = "org.freedesktop.DBus.Error.PropertyReadOnly";

// Takes the table by reference so that its length is known. The pointer leads into a table that
// lives as long as the program; null means that no row has the name.
template <typename Row, size_t N> const Row* rowNamed(const Row (&rows)[N], const QString& name) {
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [&name](const Row& r) { return name == QLatin1String(r.name); });
    return row == std::end(rows) ? nullptr : row;
}

// The argument list of a row as XML, and its signature.
QString argumentsXml(const char* arguments, const char* direction) {
    QString xml;
    for (const QString& argument :
         QString::fromLatin1(arguments).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString type = argument.section(QLatin1Char(' '), 0, 0);
        const QString name = argument.section(QLatin1Char(' '), 1, 1);
        xml += QStringLiteral("      <arg name=\"%1\" type=\"%2\"%3/>\n")
                   .arg(name, type,
                        direction ? QStringLiteral(" direction=\"%1\"").arg(direction) : QString());
    }
    return xml;
}

// Keeps the part of each argument before the space, so "s name;u seconds" becomes "su" and an
// empty list becomes an empty signature. A type must therefore hold no space itself.
QString signatureOf(const char* arguments) {
    QString signature;
    for (const QString& argument :
         QString::fromLatin1(arguments).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        signature += argument.section(QLatin1Char(' '), 0, 0);
    return signature;
}

// The D-Bus type a value arrived as.
QString typeOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return QStringLiteral("b");
    case QMetaType::Int:
        return QStringLiteral("i");
    case QMetaType::UInt:
        return QStringLiteral("u");
    case QMetaType::QString:
        return QStringLiteral("s");
    default:
        return QString::fromLatin1(value.typeName());
    }
}

} // namespace

// The order and types of the fields are the wire format: string, bool, int, int, bool, the
// "(sbiib)" that the Timers row promises. The reading operator below must take them in the same
// order.
QDBusArgument& operator<<(QDBusArgument& argument, const remote::TimerEntry& entry) {
    argument.beginStructure();
    argument << entry.name << entry.running << entry.remainingMs << entry.periodMs << entry.repeat;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, remote::TimerEntry& entry) {
    argument.beginStructure();
    argument >> entry.name >> entry.running >> entry.remainingMs >> entry.periodMs >> entry.repeat;
    argument.endStructure();
    return argument;
}

// Wires the form's signals to the bus but connects to nothing yet; that waits for publish. The
// form is held by reference and has to outlive this object.
RemoteControl::RemoteControl(TfrmMain& form, QObject* parent)
    : QDBusVirtualObject(parent), FForm(form) {
    // Qt must know how to write a TimerEntry before the Timers answer can open an array of them.
    qDBusRegisterMetaType<remote::TimerEntry>();
    FRetry.setSingleShot(true);
    connect(&FRetry, &QTimer::timeout, this, [this] {
        const QString why = connectNow();
        // A retry that finds no bus says nothing, since connectNow has already set the next one.
        // Once a bus is reached the outcome is told, and that can still be a problem text, such as
        // a name held by another program.
        if (FBus.isConnected())
            emit notice(why.isEmpty() ? tr("connected to the session bus; "
                                           "commands reach this Kestrine")
                                      : why);
    });
    connect(&FForm, &TfrmMain::countdownChanged, this, &RemoteControl::announceChanges);
    connect(&FForm, &TfrmMain::scheduleSettingsChanged, this, &RemoteControl::announceChanges);
    connect(&FForm, &TfrmMain::expired, this, [this] { emitSignal("Expired"); });
    connect(&FForm, &TfrmMain::chimed, this, [this](int hour) { emitSignal("Chimed", {hour}); });
    connect(&FForm, &TfrmMain::alarmRang, this, [this] { emitSignal("AlarmRang"); });
    connect(&FForm, &TfrmMain::timerExpired, this,
            [this](const QString& name) { emitSignal("TimerExpired", {name}); });
}

// Takes the object off the bus while it still exists, so that no call is passed to a destroyed
// one.
RemoteControl::~RemoteControl() {
    withdraw();
}

// Sets the waits between attempts to reach the bus. With 1000 and 5000 they are 1000, 2000, 4000
// and from then on 5000 ms. A retry that is already running keeps its old delay.
void RemoteControl::setRetryDelays(int firstMs, int longestMs) {
    FFirstRetryMs = FNextRetryMs = firstMs;
    FLongestRetryMs = longestMs;
}

// Keeps the connector, because each later retry calls it again for a new connection. The result is
// empty when the name was obtained at once, otherwise a text for the user.
QString RemoteControl::publish(Connector connect) {
    FConnect = std::move(connect);
    FNextRetryMs = FFirstRetryMs;
    return connectNow();
}

// Starts from nothing each time: the old connection and a pending retry go first, so there is
// never more than one of either. A text in return does not mean that there is no connection: while
// in line for the name the objects are already served.
QString RemoteControl::connectNow() {
    withdraw();
    const platform::BusConnection bus = FConnect ? FConnect() : platform::BusConnection{};
    if (!bus.connection.isConnected()) {
        retryLater();
        return tr("no session bus (%1)").arg(bus.problem);
    }
    FBus = bus.connection;
    // The bus was reached, so a later loss begins again with the shortest wait.
    FNextRetryMs = FFirstRetryMs;
    // The objects are in place before the name is asked for, so whoever finds the name also finds
    // something that answers. If the second path fails, withdraw takes back the first as well.
    for (const char* path : {remote::kObjectPath, remote::kOldObjectPath})
        if (!FBus.registerVirtualObject(QString::fromLatin1(path), this)) {
            withdraw();
            return tr("cannot serve the object %1 on the session bus")
                .arg(QString::fromLatin1(path));
        }
    // Told before the name is asked for, so that no word of it is missed.
    const QString daemon = QStringLiteral("org.freedesktop.DBus");
    // The bus library itself raises this signal inside the process when the connection breaks. It
    // comes from no service, hence the empty sender. These three connections are made by slot
    // name, so the slots must keep their signatures, and leaveBus must undo the same three.
    FBus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                 QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), this,
                 SLOT(busLost()));
    FBus.connect(daemon, QStringLiteral("/org/freedesktop/DBus"), daemon,
                 QStringLiteral("NameAcquired"), this, SLOT(nameAcquired(QString)));
    FBus.connect(daemon, QStringLiteral("/org/freedesktop/DBus"), daemon,
                 QStringLiteral("NameLost"), this, SLOT(nameLost(QString)));
    // The values as they are now become the base line, so that announceChanges reports only what
    // differs from this moment on.
    FAnnounced.clear();
    for (const TPropertyRow& row : kProperties)
        FAnnounced.insert(QString::fromLatin1(row.name), propertyValue(row.name));

    // In line behind whoever holds the name: never a name taken from
    // another program, and never a Kestrine left without it for good.
    const QString name = remote::serviceName();
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> asked =
        FBus.interface()->registerService(name, QDBusConnectionInterface::QueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!asked.isValid())
        return tr("cannot ask for the name %1 on the session bus: %2")
            .arg(name, asked.error().message());
    // Setting the flag here also makes nameAcquired ignore the daemon's own signal for the same
    // event, so no notice follows for a name that was free from the start.
    if (asked.value() == QDBusConnectionInterface::ServiceRegistered) {
        FHoldsName = true;
        return {};
    }
    // Any other valid answer is taken as a place in the line. The flag lets nameAcquired tell the
    // user when the turn comes.
    FWaitingForName = true;
    // The owner may let go of the name between the two questions. A failed lookup only changes the
    // wording of the message.
    const QDBusReply<uint> holder =
        FBus.interface()->servicePid(FBus.interface()->serviceOwner(name).value());
    return tr("another program (%1) holds the name %2 on the session bus; this "
              "Kestrine takes it once that program lets go of it")
        .arg(holder.isValid() ? tr("process %1").arg(holder.value())
                              : tr("its process cannot be told"),
             name);
}

// Ends everything that ties this object to the bus and can be called with nothing connected. It
// also stops the retry timer, so a caller that wants another attempt must call retryLater
// afterwards.
void RemoteControl::withdraw() {
    FRetry.stop();
    // Cleared before the name is given up, so that a NameLost caused by our own leaving is not
    // reported as a loss.
    FHoldsName = FWaitingForName = false;
    if (FBus.isConnected())
        leaveBus();
    // The connection was this interface's own.
    const QString name = FBus.name();
    // Qt closes a connection only when its last handle is gone, so the member lets go before the
    // disconnect by name. The name has to be read first, as the empty connection no longer has it.
    FBus = QDBusConnection(QString());
    if (!name.isEmpty())
        QDBusConnection::disconnectFromBus(name);
}

// Needs a live connection, which withdraw checks. The slots are cut first so that giving up the
// name raises no notice, and the name goes before the objects so that no caller finds the name
// with nothing behind it.
void RemoteControl::leaveBus() {
    const QString daemon = QStringLiteral("org.freedesktop.DBus");
    FBus.disconnect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                    QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                    this, SLOT(busLost()));
    FBus.disconnect(daemon, QStringLiteral("/org/freedesktop/DBus"), daemon,
                    QStringLiteral("NameAcquired"), this, SLOT(nameAcquired(QString)));
    FBus.disconnect(daemon, QStringLiteral("/org/freedesktop/DBus"), daemon,
                    QStringLiteral("NameLost"), this, SLOT(nameLost(QString)));
    // Out of the line too, when still in it.
    FBus.interface()->unregisterService(remote::serviceName());
    for (const char* path : {remote::kObjectPath, remote::kOldObjectPath})
        FBus.unregisterObject(QString::fromLatin1(path));
}

// Starts the timer with the current delay and only then doubles it up to the longest one, so the
// first wait is the first delay itself. Without a connector there is nothing to try again.
void RemoteControl::retryLater() {
    if (!FConnect)
        return;
    FRetry.start(FNextRetryMs);
    FNextRetryMs = std::min(FNextRetryMs * 2, FLongestRetryMs);
}

// The order matters: withdraw stops the retry timer, so calling retryLater before it would cancel
// the new attempt.
void RemoteControl::busLost() {
    withdraw();
    emit notice(tr("the session bus went away; commands cannot reach this Kestrine "
                   "until it is back"));
    retryLater();
}

// The daemon also sends this signal for the connection's unique name, such as ":1.42", so other
// names are passed over. A notice appears only after a wait in line.
void RemoteControl::nameAcquired(const QString& name) {
    if (name != remote::serviceName() || FHoldsName)
        return;
    FHoldsName = true;
    if (FWaitingForName)
        emit notice(tr("took the name %1 on the session bus; commands reach this "
                       "Kestrine now")
                        .arg(name));
    FWaitingForName = false;
}

void RemoteControl::nameLost(const QString& name) {
    if (name != remote::serviceName() || !FHoldsName)
        return;
    FHoldsName = false;
    emit notice(tr("lost the name %1 on the session bus").arg(name));
}

// Empty when commands may be carried out. Commands and property changes ask this first; Status,
// Timers and property reads do not, so those are answered during the start too.
std::optional<RemoteControl::Refusal> RemoteControl::notStarted() const {
    if (FForm.closed())
        return Refusal{remote::kErrorUnavailable, tr("Kestrine is ending")};
    if (!FForm.startupFinished())
        return Refusal{remote::kErrorUnavailable,
                       tr("Kestrine has not finished starting (a message of its own "
                          "may be waiting to be closed); try again once it is up")};
    return std::nullopt;
}

// Goes through the menu's own action, so a command is refused whenever the menu entry is disabled.
// A queued command is answered as accepted before it has run; an unqueued one has run by the time
// the answer goes out.
std::optional<RemoteControl::Refusal> RemoteControl::trigger(QAction* action, bool queued) {
    if (!action->isEnabled())
        return Refusal{remote::kErrorUnavailable,
                       tr("\"%1\" is not available now").arg(action->iconText())};
    if (!queued) {
        action->trigger();
        return std::nullopt;
    }
    // After the answer has gone out: a modal dialog would keep the caller
    // waiting until it closes, and Exit ends the connection.
    QMetaObject::invokeMethod(
        this,
        [this, action] {
            // Other events may have come between the call and this moment, so the form and the
            // action are checked again. If either has changed, the command is dropped without a
            // word, the caller having had its answer.
            if (!FForm.closed() && action->isEnabled())
                action->trigger();
        },
        Qt::QueuedConnection);
    return std::nullopt;
}

RemoteControl::Refusal RemoteControl::noSuchTimer(const QString& name) const {
    return Refusal{remote::kErrorUnavailable, tr("no timer named \"%1\"").arg(cli::echoed(name))};
}

// Works on the countdown directly rather than through the menu's actions. An empty timer name
// means the menu's timer.
std::optional<RemoteControl::Refusal> RemoteControl::carryOutNamed(cli::Command command,
                                                                   const QString& timer,
                                                                   int32_t periodSeconds,
                                                                   std::optional<bool> repeat) {
    if (const auto refusal = notStarted())
        return refusal;
    using cli::Command;
    TCountdown* c = FForm.countdownNamed(timer);
    // Only Set may go on without a timer, since it can make one. The other cases below dereference
    // the pointer and rely on this check.
    if (!c && command != Command::Set)
        return noSuchTimer(timer);
    const auto failed = [this] {
        return Refusal{remote::kErrorFailed,
                       tr("the timer could not be changed (see Kestrine's error report)")};
    };
    switch (command) {
    case Command::Start:
        return FForm.guarded([&] { FForm.startCountdown(*c, true); }) ? std::nullopt
                                                                      : std::optional(failed());
    case Command::Stop:
        return FForm.guarded([&] { FForm.stopCountdown(*c, true); }) ? std::nullopt
                                                                     : std::optional(failed());
    case Command::Reset:
        return FForm.guarded([&] { FForm.resetCountdown(*c, true); }) ? std::nullopt
                                                                      : std::optional(failed());
    // Both the range and a new name are checked before anything is made, so a refused call leaves
    // no new timer behind. The range check also comes before the seconds are multiplied by 1000.
    case Command::Set: {
        if (periodSeconds < 0 || periodSeconds > cli::longestPeriodSeconds())
            return Refusal{
                remote::kErrorInvalidArgs,
                tr("a period runs from 0 to %1 seconds").arg(cli::longestPeriodSeconds())};
        // Only a timer about to be made has its name checked; an existing one was found by it.
        if (!c && !isTimerName(timer))
            return Refusal{remote::kErrorInvalidArgs,
                           tr("\"%1\" cannot be a timer's name").arg(cli::echoed(timer))};
        // A timer of that name is made where there is none yet.
        if (!FForm.guarded([&] {
                // Finding or making the timer, setting it and saving it share one guard, so a
                // failure in any of the three gives the caller the same error.
                TCountdown& target = c ? *c : FForm.addCountdown(timer);
                FForm.setCountdownPeriod(target, periodSeconds * 1000, repeat);
                FForm.saveCountdown(target);
            }))
            return failed();
        return std::nullopt;
    }
    case Command::RemoveTimer:
        // The menu's timer is found by "" as well as by "Timer", which handleMessage turns into
        // "", so it is recognised here by the object and not by its name.
        if (c->isFirst())
            return Refusal{remote::kErrorInvalidArgs, tr("the menu's timer cannot be taken away")};
        return FForm.guarded([&] { FForm.removeCountdown(*c); }) ? std::nullopt
                                                                 : std::optional(failed());
    default:
        break;
    }
    return Refusal{remote::kErrorInvalidArgs, tr("not a command for Kestrine")};
}

std::optional<RemoteControl::Refusal> RemoteControl::carryOut(cli::Command command,
                                                              int32_t periodSeconds) {
    if (const auto refusal = notStarted())
        return refusal;
    using cli::Command;
    switch (command) {
    case Command::Start:
        return trigger(FForm.actTimerStart, false);
    case Command::Stop:
        return trigger(FForm.actTimerStop, false);
    case Command::Reset:
        return trigger(FForm.actTimerReset, false);
    case Command::ToggleTimer:
        return trigger(FForm.actApplicationTimerWindowToggle, false);
    case Command::ToggleClock:
        return trigger(FForm.actApplicationToggleClock, false);
    case Command::Settings:
        // Queued, like About and Quit below, because the dialog or the end of the program would
        // otherwise come before the answer.
        return trigger(FForm.actApplicationSettings, true);
    case Command::About:
        return trigger(FForm.actHelpAbout, true);
    case Command::Quit:
        return trigger(FForm.actApplicationExit, true);
    case Command::Set: {
        if (periodSeconds < 0 || periodSeconds > cli::longestPeriodSeconds())
            return Refusal{
                remote::kErrorInvalidArgs,
                tr("a period runs from 0 to %1 seconds").arg(cli::longestPeriodSeconds())};
        // The period is set where "Edit Timer" sets it: not while that
        // action cannot be used.
        if (!FForm.actEditSetTimer->isEnabled())
            return Refusal{
                remote::kErrorUnavailable,
                tr("\"%1\" is not available now").arg(FForm.actEditSetTimer->iconText())};
        // Splits the seconds for the form: 5025 gives 5025 / 3600 = 1 hour, 83 % 60 = 23 minutes
        // and 5025 % 60 = 45 seconds.
        const int hours = periodSeconds / 3600;
        const int minutes = periodSeconds / 60 % 60;
        const int seconds = periodSeconds % 60;
        if (!FForm.guarded([&] { FForm.setTimerPeriod(hours, minutes, seconds); }))
            return Refusal{remote::kErrorFailed,
                           tr("the new period could not be set (see Kestrine's "
                              "error report)")};
        return std::nullopt;
    }
    case Command::None:
        // Kestrine started again without a command: without a tray its
        // timer window is the way in.
        FForm.guarded([this] { FForm.plainStartAgain(); });
        return std::nullopt;
    case Command::Snooze:
        if (!FForm.alarmSnoozable())
            return Refusal{remote::kErrorUnavailable,
                           tr("no alarm to snooze: none has rung, or it was closed")};
        if (!FForm.guarded([this] { FForm.snoozeAlarm(); }))
            return Refusal{remote::kErrorFailed,
                           tr("the alarm could not be snoozed (see Kestrine's error report)")};
        return std::nullopt;
    // handleMessage answers Timers and Status itself, RemoveTimer goes to carryOutNamed, and the
    // last three have no row in the method table. Naming them instead of using a default lets the
    // compiler point out a command that is added later.
    case Command::Timers:
    case Command::RemoveTimer:
    case Command::Status:
    case Command::Autostart:
    case Command::Help:
    case Command::Version:
        break;
    }
    return Refusal{remote::kErrorInvalidArgs, tr("not a command for Kestrine")};
}

// True means that a reply was sent, be it a result or an error. False leaves the message to Qt,
// which then answers for the interfaces not handled here.
bool RemoteControl::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    const QString interface = message.interface();
    if (interface == QLatin1String(kPropertiesInterface)) {
        handleProperties(message, connection);
        return true;
    }
    // D-Bus lets a caller leave out the interface. Such a call is looked up among Kestrine's own
    // methods, so a property call has to name its interface.
    if (!interface.isEmpty() && interface != QLatin1String(remote::kInterface))
        return false; // Introspectable and Peer: Qt's and the bus library's own

    const auto answer = [&](const std::optional<Refusal>& refusal, const QVariantList& out = {}) {
        connection.send(
            refusal ? message.createErrorReply(QString::fromLatin1(refusal->name), refusal->text)
                    : message.createReply(out));
    };
    const TMethodRow* method = rowNamed(kMethods, message.member());
    if (!method) {
        answer(Refusal{kErrorUnknownMethod,
                       tr("%1 has no method %2")
                           .arg(QLatin1String(remote::kInterface), cli::echoed(message.member()))});
        return true;
    }
    // The whole signature must match, so the reads by position below can count on both the number
    // and the types of the arguments. SetNamed called with "sis" is refused here because its
    // seconds must be unsigned.
    if (message.signature() != signatureOf(method->in)) {
        answer(Refusal{remote::kErrorInvalidArgs,
                       tr("%1 takes (%2), not (%3)")
                           .arg(QLatin1String(method->name), signatureOf(method->in),
                                cli::echoed(message.signature()))});
        return true;
    }
    const QList<QVariant> arguments = message.arguments();
    // The timer a named method acts on; "Timer" is the menu's own.
    QString timer = method->named ? arguments.value(0).toString() : QString();
    // Any spelling of the word, such as "timer" or "TIMER", becomes the empty name that the form's
    // lookup is given for the menu's timer.
    if (timer.compare(QLatin1String("Timer"), Qt::CaseInsensitive) == 0)
        timer.clear();
    // The plain Status method comes through here too: its timer name is empty, so it reports on
    // the menu's timer.
    if (method->command == cli::Command::Status) {
        const TCountdown* c = FForm.countdownNamed(timer);
        if (!c) {
            answer(noSuchTimer(timer));
            return true;
        }
        answer(std::nullopt, {c->Running ? QStringLiteral("running") : QStringLiteral("stopped"),
                              c->Remaining, c->Interval});
        return true;
    }
    if (method->command == cli::Command::Timers) {
        // The array is opened with its element type, so its signature is right even when there are
        // no entries. The first timer is listed as "Timer", a name that the named methods accept
        // back.
        QDBusArgument timers;
        timers.beginArray(QMetaType::fromType<remote::TimerEntry>());
        for (const std::unique_ptr<TCountdown>& c : FForm.countdowns())
            timers << remote::TimerEntry{c->isFirst() ? QStringLiteral("Timer") : c->name(),
                                         c->Running, c->Remaining, c->Interval, c->Repeat};
        timers.endArray();
        answer(std::nullopt, {QVariant::fromValue(timers)});
        return true;
    }
    int32_t period = 0;
    std::optional<bool> repeat;
    if (method->command == cli::Command::Set) {
        // Beyond the bounds: refused without a cast that could wrap.
        const uint seconds = arguments.value(method->named ? 1 : 0).toUInt();
        // The -1 fails the range check in carryOut and carryOutNamed, so the refusal and its text
        // come from there.
        period = seconds > static_cast<uint>(cli::longestPeriodSeconds())
                     ? -1
                     : static_cast<int32_t>(seconds);
        if (method->named) {
            // An empty mode leaves the repeat option without a value, and it is passed on that
            // way; only the two exact words set it.
            const QString mode = arguments.value(2).toString();
            if (mode == QLatin1String("once"))
                repeat = false;
            else if (mode == QLatin1String("repeat"))
                repeat = true;
            else if (!mode.isEmpty()) {
                answer(Refusal{remote::kErrorInvalidArgs,
                               tr("repeat is \"once\", \"repeat\" or \"\", not \"%1\"")
                                   .arg(cli::echoed(mode))});
                return true;
            }
        }
    }
    answer(method->named ? carryOutNamed(method->command, timer, period, repeat)
                         : carryOut(method->command, period));
    return true;
}

// Answers Get, Set and GetAll of the standard properties interface. Each path sends exactly one
// reply, and the checks run from the member and its signature to the interface, the property and
// at last the value.
void RemoteControl::handleProperties(const QDBusMessage& message,
                                     const QDBusConnection& connection) {
    const QList<QVariant> arguments = message.arguments();
    const QString member = message.member();
    const auto refuse = [&](const char* error, const QString& text) {
        connection.send(message.createErrorReply(QString::fromLatin1(error), text));
    };
    // Doubles as the list of known members: an empty result means that the member is not one of
    // the three.
    const QString expected = member == QLatin1String("Get")      ? QStringLiteral("ss")
                             : member == QLatin1String("Set")    ? QStringLiteral("ssv")
                             : member == QLatin1String("GetAll") ? QStringLiteral("s")
                                                                 : QString();
    if (expected.isEmpty())
        return refuse(kErrorUnknownMethod,
                      tr("%1 has no method %2")
                          .arg(QLatin1String(kPropertiesInterface), cli::echoed(member)));
    if (message.signature() != expected)
        return refuse(
            remote::kErrorInvalidArgs,
            tr("%1 takes (%2), not (%3)").arg(member, expected, cli::echoed(message.signature())));
    const QString interface = arguments.value(0).toString();
    if (!interface.isEmpty() && interface != QLatin1String(remote::kInterface))
        return refuse(kErrorUnknownInterface,
                      tr("no interface %1 here").arg(cli::echoed(interface)));

    // Answered before the second argument is read, because GetAll carries only the interface name.
    if (member == QLatin1String("GetAll")) {
        QVariantMap all;
        for (const TPropertyRow& row : kProperties)
            all.insert(QString::fromLatin1(row.name), propertyValue(row.name));
        connection.send(message.createReply(QVariantList{all}));
        return;
    }
    const QString name = arguments.value(1).toString();
    const TPropertyRow* property = rowNamed(kProperties, name);
    if (!property)
        return refuse(
            kErrorUnknownProperty,
            tr("%1 has no property %2").arg(QLatin1String(remote::kInterface), cli::echoed(name)));
    // The standard asks for a variant here, so the value is wrapped; unwrapped it would go out as
    // a bare "i" or "b". GetAll needs no wrapping, since a map of QVariant is already sent with
    // variant values.
    if (member == QLatin1String("Get")) {
        connection.send(message.createReply(
            QVariantList{QVariant::fromValue(QDBusVariant(propertyValue(property->name)))}));
        return;
    }
    if (!property->writable)
        return refuse(kErrorReadOnly, tr("%1 is read only").arg(name));
    const QVariant value = qvariant_cast<QDBusVariant>(arguments.value(2)).variant();
    // No conversion takes place: an unsigned 7 for AlarmHour arrives as "u" and is refused,
    // although the number itself would fit.
    if (typeOf(value) != QLatin1String(property->type))
        return refuse(remote::kErrorInvalidArgs,
                      tr("%1 takes a value of type %2, not %3")
                          .arg(name, QLatin1String(property->type), cli::echoed(typeOf(value))));
    if (const auto refusal = setProperty(name, value))
        return refuse(refusal->name, refusal->text);
    // The reply only confirms the change. Listeners hear of it from announceChanges, which is tied
    // to the form's signal for changed settings.
    connection.send(message.createReply());
}

// Reads the form's current state on each call and keeps no copy. The type of each result must
// agree with the property's row, and an unknown name gives an invalid value.
QVariant RemoteControl::propertyValue(const QString& name) const {
    if (name == QLatin1String("RemainingMs"))
        return FForm.FTimerRemaining;
    if (name == QLatin1String("PeriodMs"))
        return FForm.FTimerInterval;
    if (name == QLatin1String("Running"))
        return FForm.countdownRunning();
    if (name == QLatin1String("ChimeEnabled"))
        return FForm.FChimeEnabled;
    if (name == QLatin1String("AlarmEnabled"))
        return FForm.FAlarmEnabled;
    if (name == QLatin1String("AlarmHour"))
        return FForm.FAlarmHour;
    if (name == QLatin1String("AlarmMinute"))
        return FForm.FAlarmMinute;
    return {};
}

// Expects a writable property and a value of the right type, both checked by handleProperties. Any
// name that is not one of the two switches or AlarmHour is treated as the minute, so a new
// writable property needs its own branch.
std::optional<RemoteControl::Refusal> RemoteControl::setProperty(const QString& name,
                                                                 const QVariant& value) {
    if (const auto refusal = notStarted())
        return refusal;
    using Setting = TfrmMain::TScheduleSetting;
    Setting setting = Setting::ChimeEnabled;
    int32_t stored = 0;
    if (name == QLatin1String("ChimeEnabled") || name == QLatin1String("AlarmEnabled")) {
        setting =
            name == QLatin1String("ChimeEnabled") ? Setting::ChimeEnabled : Setting::AlarmEnabled;
        stored = value.toBool() ? 1 : 0;
    } else {
        // The settings dialog's bounds; a script is told rather than clamped.
        const bool hour = name == QLatin1String("AlarmHour");
        // AlarmHour takes 23 but not 24, and AlarmMinute takes 59 but not 60.
        const int largest = hour ? 23 : 59;
        stored = value.toInt();
        if (stored < 0 || stored > largest)
            return Refusal{remote::kErrorInvalidArgs,
                           tr("%1 runs from 0 to %2, not %3").arg(name).arg(largest).arg(stored)};
        setting = hour ? Setting::AlarmHour : Setting::AlarmMinute;
    }
    // An exception must not travel back into Qt's message handling, so it becomes an error reply
    // that carries its description.
    try {
        FForm.storeScheduleSetting(setting, stored);
    } catch (...) {
        return Refusal{
            remote::kErrorFailed,
            tr("%1 was not changed: %2").arg(name, describeError(std::current_exception()))};
    }
    return std::nullopt;
}

// The path is not looked at, so the current and the old object path describe themselves alike. The
// text covers Kestrine's own interface only.
QString RemoteControl::introspect(const QString& /*path*/) const {
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(remote::kInterface);
    for (const TMethodRow& method : kMethods) {
        const QString arguments = argumentsXml(method.in, "in") + argumentsXml(method.out, "out");
        xml += arguments.isEmpty() ? QStringLiteral("    <method name=\"%1\"/>\n").arg(method.name)
                                   : QStringLiteral("    <method name=\"%1\">\n%2    </method>\n")
                                         .arg(QLatin1String(method.name), arguments);
    }
    for (const TSignalRow& signal : kSignals) {
        const QString arguments = argumentsXml(signal.arguments, nullptr);
        xml += arguments.isEmpty() ? QStringLiteral("    <signal name=\"%1\"/>\n").arg(signal.name)
                                   : QStringLiteral("    <signal name=\"%1\">\n%2    </signal>\n")
                                         .arg(QLatin1String(signal.name), arguments);
    }
    for (const TPropertyRow& property : kProperties)
        xml += QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"%3\"/>\n")
                   .arg(QLatin1String(property.name), QLatin1String(property.type),
                        property.writable ? QStringLiteral("readwrite") : QStringLiteral("read"));
    return xml + QStringLiteral("  </interface>\n");
}

// Signals leave from the current object path only, although calls are answered on the old one as
// well. The arguments must have the types listed for the signal, since nothing compares them.
void RemoteControl::emitSignal(const char* name, const QVariantList& arguments) {
    if (!FBus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(remote::kObjectPath),
                                                     QString::fromLatin1(remote::kInterface),
                                                     QString::fromLatin1(name));
    signal.setArguments(arguments);
    FBus.send(signal);
}

// Compares the properties with what listeners were last told and sends the differences in one
// signal. It runs on each countdown or settings change, so most of its work is to keep quiet when
// there is nothing to say.
void RemoteControl::announceChanges() {
    if (!FBus.isConnected())
        return;
    QVariantMap changed;
    for (const TPropertyRow& row : kProperties) {
        const QString name = QString::fromLatin1(row.name);
        const QVariant now = propertyValue(name);
        if (FAnnounced.value(name) != now)
            changed.insert(name, now);
    }
    // The time left running down is not announced: a signal each second
    // would wake the machine for a listener that can ask (Status, Get) when
    // it wants. It is announced as the countdown starts, stops or gets a new
    // period, and whenever it changes while the countdown is stopped.
    const QString remaining = QStringLiteral("RemainingMs");
    // While running, a step from 60000 to 59000 ms alone is taken out again and nothing is sent.
    // If AlarmHour changed as well, the signal carries only that.
    if (propertyValue(QStringLiteral("Running")).toBool() &&
        !changed.contains(QStringLiteral("Running")) &&
        !changed.contains(QStringLiteral("PeriodMs")))
        changed.remove(remaining);
    if (changed.isEmpty())
        return;
    // Only what is sent is recorded. A time left that was held back still differs from the record,
    // so it goes out together with Running when the countdown stops.
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        FAnnounced.insert(it.key(), it.value());
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(remote::kObjectPath),
                                                     QString::fromLatin1(kPropertiesInterface),
                                                     QStringLiteral("PropertiesChanged"));
    // The three arguments of the standard signal: the interface, the new values, and the names of
    // properties whose values are not given. The last list is empty because the values are
    // included.
    signal << QString::fromLatin1(remote::kInterface) << changed << QStringList();
    FBus.send(signal);
}
