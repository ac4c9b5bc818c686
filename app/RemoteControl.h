#pragma once
// Kestrine on the session bus: the interface org.velmor.Kestrine on the
// object /org/velmor/Kestrine, under the name org.velmor.Kestrine (the
// application id), through which the command line (or any script, with
// busctl or gdbus) reaches the running Kestrine.
//
//   Start(), Stop(), Reset()            the countdown's actions
//   SetTimer(u seconds)                 as OK in "Edit Timer": the new period,
//                                       and the countdown starts
//   ToggleTimerWindow(), ToggleClock()  the floating windows' actions
//   ShowSettings(), ShowAbout()         open the dialogs
//   Quit()                              Exit, with its save
//   Snooze()                            snoozes the alarm that rang last, as
//                                       its Snooze button does; Unavailable
//                                       when none rang or it was closed
//   Activate()                          what a second plain start asks: with no
//                                       tray the timer window shows and comes to
//                                       the front; with one, nothing
//   Status() -> (s state, i remaining_ms, i period_ms)
//   properties, read only:  RemainingMs (i), PeriodMs (i), Running (b)
//   properties, read/write: ChimeEnabled (b), AlarmEnabled (b),
//                           AlarmHour (i, 0-23), AlarmMinute (i, 0-59),
//                           saved as OK in the settings dialog saves them
//   StartNamed(s name), StopNamed(s), ResetNamed(s)
//                                       a timer by name ("" or "Timer": the
//                                       menu's); Unavailable for no such timer
//   SetNamed(s name, u seconds, s repeat)
//                                       a timer's period, and it starts; made
//                                       when there is none of that name;
//                                       repeat "once", "repeat" or "" (as it is)
//   StatusNamed(s name) -> (s state, i remaining_ms, i period_ms)
//   RemoveTimer(s name)                 takes a named timer away
//   Timers() -> a(sbiib)                each timer: name, running, time left
//                                       and period in ms, repeats
//   signals Expired(), Chimed(i hour), AlarmRang(), and TimerExpired(s name)
//   for a named timer
//   and org.freedesktop.DBus.Properties.PropertiesChanged as properties
//   change (RemainingMs when it jumps, not as it runs down each second).
//
// Every method runs the action of the menu item or dialog it names, under
// the controller's guard, so a command does exactly what the menu does.
// Methods that open a modal dialog or end the program answer first and act
// right after, so a caller is never kept waiting while a dialog is open.
//
// The object "/" answers the same methods and properties, for the scripts
// written when Kestrine served its interface there; signals go out on
// /org/velmor/Kestrine alone, so that nobody hears one twice.
//
// The interface is served (a virtual object, not Qt's exported slots) so
// that a property write can be refused with a reason, which Qt's own
// property handling cannot do.

#include "app/CommandLine.h"
#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <optional>

class QAction;
class TfrmMain;

namespace remote {

// Where Kestrine is found on the session bus.
QString serviceName(); // the application id
inline constexpr char kObjectPath[] = "/org/velmor/Kestrine";
// Where Kestrine served its interface before: methods and properties only.
inline constexpr char kOldObjectPath[] = "/";
inline constexpr char kInterface[] = "org.velmor.Kestrine";

// Errors a method may answer with.
inline constexpr char kErrorUnavailable[] = "org.velmor.Kestrine.Error.Unavailable";
inline constexpr char kErrorFailed[] = "org.velmor.Kestrine.Error.Failed";
inline constexpr char kErrorInvalidArgs[] = "org.freedesktop.DBus.Error.InvalidArgs";

// One timer as Timers() lists it: a(sbiib).
struct TimerEntry {
    QString name;
    bool running = false;
    int remainingMs = 0;
    int periodMs = 0;
    bool repeat = true;
};

} // namespace remote

Q_DECLARE_METATYPE(remote::TimerEntry)
class QDBusArgument;
QDBusArgument& operator<<(QDBusArgument& argument, const remote::TimerEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, remote::TimerEntry& entry);

class RemoteControl : public QDBusVirtualObject {
    Q_OBJECT

public:
    // A new connection to the session bus, under a name of its own, at each
    // call; the interface closes it when it is done with it.
    using Connector = std::function<platform::BusConnection()>;

    explicit RemoteControl(TfrmMain& form, QObject* parent = nullptr);
    ~RemoteControl() override;

    // Serves the interface from now on on the bus the connector reaches,
    // and keeps serving it: it queues for the name behind any program that
    // holds it and takes it when that one lets go; when the bus goes away
    // (or there is none yet) it connects anew, first after a second, then
    // at longer intervals. Returns why commands cannot reach this Kestrine
    // yet, empty when it holds its name. Call it only while this process
    // holds the single-instance lock.
    QString publish(Connector connect);
    // Whether this Kestrine owns its name on the bus now.
    bool holdsName() const { return FHoldsName; }
    // The waits before connecting anew: the first, and the longest (each
    // next wait doubles).
    void setRetryDelays(int firstMs, int longestMs);

    // Carries out a command in this Kestrine, as the bus methods do; the
    // start-up path uses it for a command given to the copy that starts.
    // Returns why it could not, nothing when done (or queued).
    struct Refusal {
        const char* name;
        QString text;
    };
    std::optional<Refusal> carryOut(cli::Command command, int32_t periodSeconds = 0);
    // The same for a command on a timer by name ("": the menu's).
    std::optional<Refusal> carryOutNamed(cli::Command command, const QString& timer,
                                         int32_t periodSeconds = 0,
                                         std::optional<bool> repeat = std::nullopt);

    // QDBusVirtualObject: one call to either object, and their description.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

signals:
    // Something the owner of the interface may want to tell (the name taken
    // after a wait, the bus lost or found again): one line.
    void notice(const QString& text);

private slots:
    void busLost();
    void nameAcquired(const QString& name);
    void nameLost(const QString& name);

private:
    QString connectNow();
    // Leaves the bus connection: unregistered, out of the name's line, and
    // the connection closed.
    void withdraw();
    void leaveBus();
    void retryLater();
    QVariant propertyValue(const QString& name) const;
    std::optional<Refusal> setProperty(const QString& name, const QVariant& value);
    void handleProperties(const QDBusMessage& message, const QDBusConnection& connection);
    std::optional<Refusal> trigger(QAction* action, bool queued);
    std::optional<Refusal> notStarted() const;
    Refusal noSuchTimer(const QString& name) const;
    void emitSignal(const char* name, const QVariantList& arguments = {});
    void announceChanges();

    TfrmMain& FForm;
    Connector FConnect;
    QDBusConnection FBus{QString()};
    bool FHoldsName = false;
    bool FWaitingForName = false;
    QTimer FRetry;
    int FFirstRetryMs = 1000;
    int FLongestRetryMs = 30000;
    int FNextRetryMs = 1000;
    // What the last PropertiesChanged said, by property.
    QVariantMap FAnnounced;
};
