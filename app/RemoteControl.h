#pragma once
// Kestrine on the session bus: the interface org.velmor.Kestrine on the
// object "/" under the application id, through which the command line (or
// any script, with busctl or gdbus) reaches the running Kestrine. Every
// method runs the action of the menu item or dialog it names, under the
// controller's guard, so a command does exactly what the menu does.
//
//   Start(), Stop(), Reset()           the countdown's actions
//   SetTimer(u seconds)                as OK in "Edit Timer": the new period,
//                                      and the countdown starts
//   ToggleTimerWindow(), ToggleClock() the floating windows' actions
//   ShowSettings(), ShowAbout()        open the dialogs
//   Quit()                             Exit, with its save
//   Status() -> (s state, i remaining_ms, i period_ms)
//   properties RemainingMs (i), PeriodMs (i), Running (b), announced with
//   org.freedesktop.DBus.Properties.PropertiesChanged as they change
//
// Methods that open a modal dialog or end the program answer first and act
// right after, so a caller is never kept waiting while a dialog is open.

#include "app/CommandLine.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <optional>

class QAction;
class TfrmMain;

namespace remote {

// Where Kestrine is found on the session bus.
QString serviceName(); // the application id
inline constexpr char kObjectPath[] = "/";
inline constexpr char kInterface[] = "org.velmor.Kestrine";

// Errors a method may answer with.
inline constexpr char kErrorUnavailable[] = "org.velmor.Kestrine.Error.Unavailable";
inline constexpr char kErrorFailed[] = "org.velmor.Kestrine.Error.Failed";
inline constexpr char kErrorInvalidArgs[] = "org.freedesktop.DBus.Error.InvalidArgs";

} // namespace remote

class RemoteControl : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.velmor.Kestrine")
    Q_PROPERTY(int RemainingMs READ remainingMs)
    Q_PROPERTY(int PeriodMs READ periodMs)
    Q_PROPERTY(bool Running READ running)

public:
    explicit RemoteControl(TfrmMain& form, QObject* parent = nullptr);
    ~RemoteControl() override;

    // Serves the interface on the bus: the object first, then the name, so
    // whoever sees the name can call. Returns why it cannot, empty when
    // served. Call it only while this process holds the single-instance lock.
    QString publish(const QDBusConnection& bus);

    // Carries out a command in this Kestrine, as the bus methods do; the
    // start-up path uses it for a command given to the copy that starts.
    // Returns why it could not, empty when done (or queued).
    struct Refusal {
        const char* name;
        QString text;
    };
    std::optional<Refusal> carryOut(cli::Command command, int32_t periodSeconds = 0);

    int remainingMs() const;
    int periodMs() const;
    bool running() const;

public slots:
    Q_SCRIPTABLE void Start();
    Q_SCRIPTABLE void Stop();
    Q_SCRIPTABLE void Reset();
    Q_SCRIPTABLE void SetTimer(uint seconds);
    Q_SCRIPTABLE void ToggleTimerWindow();
    Q_SCRIPTABLE void ToggleClock();
    Q_SCRIPTABLE void ShowSettings();
    Q_SCRIPTABLE void ShowAbout();
    Q_SCRIPTABLE void Quit();
    Q_SCRIPTABLE QString Status(int& remaining_ms, int& period_ms);

private:
    void call(cli::Command command, int32_t periodSeconds = 0);
    std::optional<Refusal> trigger(QAction* action, bool queued);
    void announceChanges();

    TfrmMain& FForm;
    QDBusConnection FBus;
    bool FPublished = false;
    // What the last PropertiesChanged said.
    int FLastRemaining = 0;
    int FLastPeriod = 0;
    bool FLastRunning = false;
};
