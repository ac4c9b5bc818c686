// Commands through the real bus interface: the command line's client talks
// over its own connection, through the bus daemon, to a controller on a fake
// desktop that serves the interface on another connection.

#include "support/ControllerFixture.h"
#include "support/ModalCanceller.h"

#include "app/RemoteClient.h"
#include "app/RemoteControl.h"
#include "bus/PrivateBus.h"
#include "desktop/QStringPrinter.h"
#include "settings/uDLGSettings.h"
#include "windows/uClock.h"
#include "windows/uTimer.h"

#include "ui_uDLGSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <memory>

using platform::InstanceCheck;

using testing_support::runUntil;

namespace {

// Records the PropertiesChanged signals a connection receives.
class ChangeRecorder : public QObject {
    Q_OBJECT
public:
    QList<QVariantMap> changes;
public slots:
    void changed(const QString& interface, const QVariantMap& values, const QStringList&) {
        if (interface == QLatin1String(remote::kInterface))
            changes << values;
    }
};

// Records Kestrine's own signals as "Name arguments...".
class SignalRecorder : public QObject {
    Q_OBJECT
public:
    QStringList heard;
    void listen(QDBusConnection& bus, const QString& path) {
        for (const char* name : {"Expired", "TimerExpired", "Chimed", "AlarmRang"})
            EXPECT_TRUE(bus.connect(QString(), path, remote::kInterface, name, this,
                                    SLOT(received(QDBusMessage))));
        // Without a sender to look up, connect() sends its match rules
        // without waiting for the bus to take them, and a signal sent
        // meanwhile is not delivered. The bus handles a connection's
        // messages in order: once it answers a call made after them, the
        // rules are in place.
        const QDBusMessage ping = bus.call(QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.Peer", "Ping"));
        EXPECT_EQ(ping.type(), QDBusMessage::ReplyMessage) << ping.errorMessage().toStdString();
    }
public slots:
    void received(const QDBusMessage& message) {
        QStringList words{message.member()};
        for (const QVariant& argument : message.arguments())
            words << argument.toString();
        heard << words.join(' ');
    }
};

// Another program of the same user that holds a name on the bus: this test
// program started again as a helper (see bus_test_main.cpp).
class NameHolder {
public:
    explicit NameHolder(const QString& name) {
        FProcess.start(QCoreApplication::applicationFilePath(), {"--hold-name", name});
        FHeld = FProcess.waitForStarted(10000) && FProcess.waitForReadyRead(10000) &&
                FProcess.readLine().trimmed() == "held";
    }
    ~NameHolder() { release(); }
    bool held() const { return FHeld; }
    qint64 pid() const { return FProcess.processId(); }
    void release() {
        FProcess.closeWriteChannel();
        if (!FProcess.waitForFinished(5000))
            FProcess.kill();
        FProcess.waitForFinished(5000);
    }

private:
    QProcess FProcess;
    bool FHeld = false;
};

struct Outcome {
    int status = -1;
    bool startKestrine = false;
    QString out;
    QString err;
};

// A desktop whose error report runs something while it is shown, as a
// message box runs the event loop until it is closed.
class ReportingDesktop : public testing_support::FakeDesktop {
public:
    std::function<void()> whileReported;
    void reportError(const QString& text) override {
        FakeDesktop::reportError(text);
        if (whileReported)
            whileReported();
    }
};

} // namespace

class RemoteControlTest : public ControllerTest {
protected:
    std::unique_ptr<RemoteControl> remote;
    QStringList notices;
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                           QStringLiteral("kestrine-test-client"));
    const qint64 ownPid = QCoreApplication::applicationPid();
    // The single-instance lock as the client sees it: held by this process.
    std::function<InstanceCheck()> probe = [this] {
        if (form && !form->closed())
            return InstanceCheck{InstanceCheck::AnotherRunning, {}, ownPid};
        return InstanceCheck{InstanceCheck::First, {}};
    };
    // The actions of the controller, by object name, in the order they ran.
    QStringList triggered;

    // Each interface on a connection of its own, as Kestrine makes one.
    static platform::BusConnection serverConnection() {
        static int made = 0;
        return platform::connectToSessionBus(QString("kestrine-test-server-%1").arg(++made));
    }
    QString publish(TfrmMain& controller) {
        remote = std::make_unique<RemoteControl>(controller);
        QObject::connect(remote.get(), &RemoteControl::notice,
                         [this](const QString& text) { notices << text; });
        return remote->publish(&RemoteControlTest::serverConnection);
    }
    void serve() {
        remote.reset();
        start();
        for (QAction* action : form->actMain)
            QObject::connect(action, &QAction::triggered, form.get(),
                             [this, action] { triggered << action->objectName(); });
        ASSERT_EQ(publish(*form), "");
    }
    void TearDown() override {
        remote.reset();
        ControllerTest::TearDown();
    }

    Outcome run(const QString& line, cli::ClientWaits waits = {2000, 5000},
                cli::BusFactory bus = {}) {
        const cli::CommandLine request =
            cli::parseCommandLine(QStringList{"kestrine"} + line.split(' '));
        EXPECT_EQ(request.error, "");
        if (!bus)
            bus = [this] {
                return platform::BusConnection{client, {}};
            };
        Outcome result;
        QTextStream out(&result.out), err(&result.err);
        const cli::ClientOutcome outcome =
            cli::carryToRunning(request, probe, bus, out, err, waits);
        result.status = outcome.status;
        result.startKestrine = outcome.startKestrine;
        return result;
    }

    QDBusMessage callRaw(const QString& method, const QVariantList& arguments = {},
                         const QString& interface = remote::kInterface,
                         const QString& path = remote::kObjectPath) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(remote::serviceName(), path, interface, method);
        call.setArguments(arguments);
        return client.call(call, QDBus::BlockWithGui);
    }
    QDBusMessage setProperty(const QString& name, const QVariant& value) {
        return callRaw(
            "Set", {QString(remote::kInterface), name, QVariant::fromValue(QDBusVariant(value))},
            "org.freedesktop.DBus.Properties");
    }
    QVariant property(const QString& name, const QString& path = remote::kObjectPath) {
        const QDBusMessage reply = callRaw("Get", {QString(remote::kInterface), name},
                                           "org.freedesktop.DBus.Properties", path);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QString processText(qint64 pid) const { return QString("process %1, bus_tests").arg(pid); }
};

TEST_F(RemoteControlTest, EachCommandRunsItsAction) {
    const struct {
        const char* line;
        const char* action;
    } cases[] = {
        {"--start", "actTimerStart"},
        {"--stop", "actTimerStop"},
        {"--reset", "actTimerReset"},
        {"--toggle-timer", "actApplicationTimerWindowToggle"},
        {"--toggle-clock", "actApplicationToggleClock"},
        {"--settings", "actApplicationSettings"},
        {"--about", "actHelpAbout"},
        {"--quit", "actApplicationExit"},
    };
    // The settings dialog and the about box are modal: cancel each once it is up.
    const testing_support::ModalCanceller cancelDialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        serve();
        triggered.clear();
        const Outcome r = run(c.line);
        EXPECT_EQ(r.status, cli::Done) << r.err.toStdString();
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "");
        // Dialogs and Exit run once the answer has gone out.
        runUntil([this] { return !triggered.isEmpty(); });
        EXPECT_EQ(triggered, QStringList{c.action});
    }
}

TEST_F(RemoteControlTest, CommandsDoWhatTheirMenuItemsDo) {
    serve();
    ASSERT_EQ(run("--start").status, cli::Done);
    EXPECT_TRUE(form->countdownRunning());
    EXPECT_EQ(desk.log, QStringList({"tray start", "balloon info \"Kestrine\" \"Timer Started!\" "
                                                   "1500"}));
    desk.log.clear();
    ASSERT_EQ(run("--stop").status, cli::Done);
    EXPECT_FALSE(form->countdownRunning());
    EXPECT_EQ(desk.entries("tray"), QStringList{"tray stop"});

    ASSERT_EQ(run("--toggle-timer").status, cli::Done);
    ASSERT_NE(frmTimer, nullptr);
    EXPECT_TRUE(frmTimer->isVisible());
    EXPECT_TRUE(form->actApplicationTimerWindowToggle->isChecked());
    ASSERT_EQ(run("--toggle-timer").status, cli::Done);
    EXPECT_FALSE(frmTimer->isVisible());
    EXPECT_FALSE(form->actApplicationTimerWindowToggle->isChecked());
    ASSERT_EQ(run("--toggle-clock").status, cli::Done);
    ASSERT_NE(frmClock, nullptr);
    EXPECT_TRUE(frmClock->isVisible());
}

// --set does what OK in "Edit Timer" does: the new period, loaded as the
// remaining time, and the countdown started, with the same balloon.
TEST_F(RemoteControlTest, SetMakesTheNewPeriodAndStarts) {
    serve();
    form->FTimerRemaining = 12000;
    desk.log.clear();
    const Outcome r = run("--set 1h 30m");
    ASSERT_EQ(r.status, cli::Done) << r.err.toStdString();
    EXPECT_EQ(form->FTimerInterval, 5400000);
    EXPECT_EQ(form->FTimerRemaining, 5400000);
    EXPECT_TRUE(form->countdownRunning());
    EXPECT_EQ(desk.log, QStringList({"tray start", "balloon info \"Kestrine\" \"Timer Started!\" "
                                                   "1500"}));
    // The new period is what the next start-up reads.
    form->closeProgram(false);
    EXPECT_TRUE(settings().contains("Timer=5400000\r\n")) << settings().toStdString();
}

TEST_F(RemoteControlTest, StatusAsTextAndJson) {
    serve();
    Outcome r = run("--status");
    EXPECT_EQ(r.status, cli::Done);
    EXPECT_EQ(r.out, "stopped 00:00:30 of 00:00:30\n");

    form->FTimerInterval = 1500000;
    form->FTimerRemaining = 754000;
    form->actTimerStartExecute(form.get());
    r = run("--status");
    EXPECT_EQ(r.out, "running 00:12:34 of 00:25:00\n");
    r = run("--status --json");
    EXPECT_EQ(r.status, cli::Done);
    EXPECT_EQ(r.out, "{\"state\":\"running\",\"remaining\":\"00:12:34\",\"period\":\"00:25:00\","
                     "\"remaining_ms\":754000,\"period_ms\":1500000}\n");
}

// Exit with its save: the command line returns once Kestrine has saved and
// ended, and then finds none running.
TEST_F(RemoteControlTest, QuitSavesAndEnds) {
    serve();
    form->FTimerInterval = form->FTimerRemaining = 45000;
    form->actTimerStartExecute(form.get());
    const Outcome r = run("--quit");
    EXPECT_EQ(r.status, cli::Done) << r.err.toStdString();
    EXPECT_TRUE(form->closed());
    EXPECT_TRUE(settings().contains("Timer=45000\r\nEnabled=1\r\n")) << settings().toStdString();
    EXPECT_EQ(run("--quit").status, cli::NotRunning);
    EXPECT_EQ(run("--status").out, "Kestrine is not running\n");
}

// An exit whose save fails leaves Kestrine running, as Exit in the menu
// does; the command line says that it did not end, and nothing it cannot
// know.
TEST_F(RemoteControlTest, QuitWhoseSaveFailsSaysSo) {
    serve();
    ASSERT_TRUE(QDir().mkpath(settingsPath())); // a folder where the file goes
    const Outcome r = run("--quit", {2000, 500});
    EXPECT_EQ(r.status, cli::Failed);
    EXPECT_EQ(r.err, QString("kestrine: Kestrine (%1) did not end within 1 s of --quit; it is "
                             "still running\n")
                         .arg(processText(ownPid)));
    EXPECT_FALSE(form->closed());
    EXPECT_EQ(desk.entries("error").size(), 1);
}

// Snooze() and --snooze snooze the alarm that rang last; with none to
// snooze they are refused as unavailable.
TEST_F(RemoteControlTest, SnoozeSnoozesTheAlarmThatRang) {
    serve();
    const QDBusMessage none = callRaw("Snooze");
    EXPECT_EQ(none.errorName(), remote::kErrorUnavailable);
    const Outcome refused = run("--snooze");
    EXPECT_EQ(refused.status, cli::Failed);
    EXPECT_TRUE(refused.err.contains("no alarm to snooze")) << refused.err.toStdString();
    EXPECT_FALSE(form->snoozedUntil().isValid());

    desk.clock.setTime(QTime(11, 0, 0));
    form->FAlarmEnabled = true;
    form->FAlarmHour = 11;
    form->FAlarmMinute = 0;
    form->tmrAlarmTimer(form->tmrAlarm);
    const Outcome r = run("--snooze");
    EXPECT_EQ(r.status, cli::Done) << r.err.toStdString();
    EXPECT_EQ(form->snoozedUntil(), desk.clock.current().addSecs(300));
    const QDBusMessage again = callRaw("Snooze");
    EXPECT_EQ(again.type(), QDBusMessage::ReplyMessage) << again.errorMessage().toStdString();
}

TEST_F(RemoteControlTest, RefusedCommandsChangeNothing) {
    serve();
    // An action that cannot be used now is not run, and the caller hears why.
    form->actTimerStart->setEnabled(false);
    Outcome r = run("--start");
    EXPECT_EQ(r.status, cli::Failed);
    EXPECT_EQ(r.err, "kestrine: \"Start\" is not available now\n");
    EXPECT_TRUE(triggered.isEmpty());
    EXPECT_FALSE(form->countdownRunning());

    // Calls a script might send: a period beyond the dialog's bounds, the
    // wrong arguments, a method that does not exist.
    const struct {
        const char* method;
        QVariantList arguments;
        const char* error;
        const char* text;
    } calls[] = {
        {"SetTimer",
         {QVariant::fromValue(2145600u)},
         remote::kErrorInvalidArgs,
         "a period runs from 0 to 2145599 seconds"},
        {"SetTimer",
         {QVariant::fromValue(4294967295u)},
         remote::kErrorInvalidArgs,
         "a period runs from 0 to 2145599 seconds"},
        {"SetTimer",
         {QVariant::fromValue(QString("25m"))},
         remote::kErrorInvalidArgs,
         "SetTimer takes (u), not (s)"},
        {"SetTimer", {}, remote::kErrorInvalidArgs, "SetTimer takes (u), not ()"},
        {"Start", {1}, remote::kErrorInvalidArgs, "Start takes (), not (i)"},
        {"Explode",
         {},
         "org.freedesktop.DBus.Error.UnknownMethod",
         "org.velmor.Kestrine has no method Explode"},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.text);
        const QDBusMessage reply = callRaw(c.method, c.arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), c.error);
        EXPECT_EQ(reply.errorMessage(), c.text);
    }
    EXPECT_EQ(form->FTimerInterval, 30000);
    const QDBusMessage longest = callRaw("SetTimer", {QVariant::fromValue(2145599u)});
    EXPECT_EQ(longest.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(form->FTimerInterval, 2145599000);
    EXPECT_TRUE(desk.entries("error").isEmpty());
}

// What a script sees with busctl or gdbus: the interface, its methods with
// named arguments, its signals and properties, and a change of the remaining
// time at each tick. The old object "/" still answers calls.
TEST_F(RemoteControlTest, ScriptsCanIntrospectReadAndWatch) {
    serve();
    const QDBusMessage introspection =
        callRaw("Introspect", {}, "org.freedesktop.DBus.Introspectable");
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspection.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains("<interface name=\"org.velmor.Kestrine\">")) << xml.toStdString();
    for (const char* method : {"Start", "Stop", "Reset", "ToggleTimerWindow", "ToggleClock",
                               "ShowSettings", "ShowAbout", "Quit"})
        EXPECT_TRUE(xml.contains(QString("<method name=\"%1\"/>").arg(method))) << method;
    for (const char* part :
         {"<method name=\"SetTimer\">\n      <arg name=\"seconds\" type=\"u\" direction=\"in\"/>\n",
          "<method name=\"Status\">\n      <arg name=\"state\" type=\"s\" direction=\"out\"/>\n"
          "      <arg name=\"remaining_ms\" type=\"i\" direction=\"out\"/>\n"
          "      <arg name=\"period_ms\" type=\"i\" direction=\"out\"/>\n",
          "<signal name=\"Expired\"/>",
          "<signal name=\"Chimed\">\n      <arg name=\"hour\" type=\"i\"/>",
          "<signal name=\"AlarmRang\"/>",
          "<property name=\"RemainingMs\" type=\"i\" access=\"read\"/>",
          "<property name=\"PeriodMs\" type=\"i\" access=\"read\"/>",
          "<property name=\"Running\" type=\"b\" access=\"read\"/>",
          "<property name=\"ChimeEnabled\" type=\"b\" access=\"readwrite\"/>",
          "<property name=\"AlarmEnabled\" type=\"b\" access=\"readwrite\"/>",
          "<property name=\"AlarmHour\" type=\"i\" access=\"readwrite\"/>",
          "<property name=\"AlarmMinute\" type=\"i\" access=\"readwrite\"/>",
          "<interface name=\"org.freedesktop.DBus.Properties\">"})
        EXPECT_TRUE(xml.contains(part)) << part;

    const QVariantList stopped{"stopped", 30000, 30000};
    EXPECT_EQ(callRaw("Status").arguments(), stopped);
    EXPECT_EQ(callRaw("Status", {}, remote::kInterface, "/").arguments(), stopped);
    const QDBusMessage all =
        callRaw("GetAll", {QString(remote::kInterface)}, "org.freedesktop.DBus.Properties");
    EXPECT_EQ(qdbus_cast<QVariantMap>(all.arguments().value(0)),
              QVariantMap({{"RemainingMs", 30000},
                           {"PeriodMs", 30000},
                           {"Running", false},
                           {"ChimeEnabled", false},
                           {"AlarmEnabled", false},
                           {"AlarmHour", 12},
                           {"AlarmMinute", 0}}));

    ChangeRecorder recorder;
    ASSERT_TRUE(client.connect(remote::serviceName(), remote::kObjectPath,
                               "org.freedesktop.DBus.Properties", "PropertiesChanged", &recorder,
                               SLOT(changed(QString, QVariantMap, QStringList))));
    ChangeRecorder onOldObject;
    ASSERT_TRUE(client.connect(remote::serviceName(), "/", "org.freedesktop.DBus.Properties",
                               "PropertiesChanged", &onOldObject,
                               SLOT(changed(QString, QVariantMap, QStringList))));
    form->actTimerStartExecute(form.get());
    tick();
    tick();
    ASSERT_TRUE(runUntil([&] { return recorder.changes.size() >= 1; }));
    EXPECT_EQ(recorder.changes[0], QVariantMap({{"Running", true}}));
    // Running down it is asked for, not announced each second.
    EXPECT_EQ(property("RemainingMs").toInt(), 28000);
    EXPECT_EQ(property("RemainingMs", "/").toInt(), 28000);
    // A stop announces the time left then; stopped, a reset is announced.
    form->actTimerStopExecute(form.get());
    form->actTimerResetExecute(form.get());
    ASSERT_TRUE(runUntil([&] { return recorder.changes.size() >= 3; }));
    EXPECT_EQ(recorder.changes[1], QVariantMap({{"RemainingMs", 28000}, {"Running", false}}));
    EXPECT_EQ(recorder.changes[2], QVariantMap({{"RemainingMs", 30000}}));
    EXPECT_EQ(recorder.changes.size(), 3);
    EXPECT_TRUE(onOldObject.changes.isEmpty());
}

// The countdown's expiry, the chime and the alarm, each heard once when it
// begins, on Kestrine's object only.
TEST_F(RemoteControlTest, ScriptsHearTheExpiryTheChimeAndTheAlarm) {
    serve();
    SignalRecorder recorder, onOldObject;
    recorder.listen(client, remote::kObjectPath);
    onOldObject.listen(client, "/");

    form->FTimerInterval = form->FTimerRemaining = 2000;
    form->actTimerStartExecute(form.get());
    tick();
    tick(); // runs out
    tick();
    desk.clock.setTime(QTime(11, 0, 0));
    form->FChimeEnabled = true;
    form->tmrChimeTimer(form->tmrChime);
    form->tmrChimeTimer(form->tmrChime); // the same second: no second chime
    form->FAlarmEnabled = true;
    form->FAlarmHour = 11;
    form->FAlarmMinute = 0;
    form->tmrAlarmTimer(form->tmrAlarm);
    ASSERT_TRUE(runUntil([&] { return recorder.heard.size() >= 3; }))
        << recorder.heard.join(", ").toStdString();
    // Whatever else is on its way comes now.
    callRaw("Status");
    EXPECT_EQ(recorder.heard, QStringList({"Expired", "Chimed 11", "AlarmRang"}));
    EXPECT_TRUE(onOldObject.heard.isEmpty()) << onOldObject.heard.join(", ").toStdString();
}

// The chime's and the alarm's settings, read and written by scripts: each
// write is saved as OK in the settings dialog saves it (the key, the day
// recorded afresh, the alarm's fired marker cleared) and announced; a value
// the dialog could not hold, a value of the wrong type, a property that is
// read only and a save that fails are refused with a reason and change
// nothing.
TEST_F(RemoteControlTest, ScriptsSwitchTheChimeAndTheAlarm) {
    serve();
    ChangeRecorder recorder;
    ASSERT_TRUE(client.connect(remote::serviceName(), remote::kObjectPath,
                               "org.freedesktop.DBus.Properties", "PropertiesChanged", &recorder,
                               SLOT(changed(QString, QVariantMap, QStringList))));

    const struct {
        const char* property;
        QVariant value;
        const char* error;
        const char* text;
    } refused[] = {
        {"AlarmHour", 24, remote::kErrorInvalidArgs, "AlarmHour runs from 0 to 23, not 24"},
        {"AlarmMinute", -1, remote::kErrorInvalidArgs, "AlarmMinute runs from 0 to 59, not -1"},
        {"AlarmHour", QString("7"), remote::kErrorInvalidArgs,
         "AlarmHour takes a value of type i, not s"},
        {"ChimeEnabled", 1, remote::kErrorInvalidArgs,
         "ChimeEnabled takes a value of type b, not i"},
        {"RemainingMs", 5, "org.freedesktop.DBus.Error.PropertyReadOnly",
         "RemainingMs is read only"},
        {"Loudness", 5, "org.freedesktop.DBus.Error.UnknownProperty",
         "org.velmor.Kestrine has no property Loudness"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        const QDBusMessage reply = setProperty(c.property, c.value);
        EXPECT_EQ(reply.errorName(), c.error);
        EXPECT_EQ(reply.errorMessage(), c.text);
    }
    EXPECT_FALSE(settingsExist());

    form->FAlarmFiredSecond = 0;
    for (const auto& [name, value] : {std::pair<const char*, QVariant>{"ChimeEnabled", true},
                                      {"AlarmEnabled", true},
                                      {"AlarmHour", 7},
                                      {"AlarmMinute", 45}}) {
        const QDBusMessage reply = setProperty(name, value);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(property(name), value) << name;
    }
    EXPECT_TRUE(form->FChimeEnabled);
    EXPECT_TRUE(form->FAlarmEnabled);
    EXPECT_EQ(form->FAlarmHour, 7);
    EXPECT_EQ(form->FAlarmMinute, 45);
    EXPECT_EQ(form->FAlarmFiredSecond, -1);
    EXPECT_EQ(form->FLastDay, 16);
    // The first save made the file, with a new user's values of the keys
    // added over time.
    EXPECT_EQ(settings(), "[Chime]\r\nEnabled=1\r\nQuietInDoNotDisturb=1\r\n\r\n"
                          "[General]\r\nLastDay=16\r\nTrayProgress=1\r\n\r\n"
                          "[Alarm]\r\nSleepGraceMinutes=60\r\nEnabled=1\r\nHour=7\r\nMinute=45\r\n"
                          "\r\n");
    ASSERT_TRUE(runUntil([&] { return recorder.changes.size() >= 4; }));
    EXPECT_EQ(recorder.changes, QList<QVariantMap>({{{"ChimeEnabled", true}},
                                                    {{"AlarmEnabled", true}},
                                                    {{"AlarmHour", 7}},
                                                    {{"AlarmMinute", 45}}}));

    // OK in the settings dialog is announced the same way.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TfrmDLGSettings*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->ui->chkChime->setChecked(false);
        dlg->accept();
    });
    form->actApplicationSettingsExecute(form.get());
    ASSERT_TRUE(runUntil([&] { return recorder.changes.size() >= 5; }));
    EXPECT_EQ(recorder.changes.last(), QVariantMap({{"ChimeEnabled", false}}));

    // A save that fails: the caller hears why; no message box for a script.
    const QByteArray before = settings();
    ASSERT_TRUE(QFile::remove(settingsPath()));
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    const QDBusMessage failed = setProperty("AlarmHour", 9);
    EXPECT_EQ(failed.errorName(), remote::kErrorFailed);
    EXPECT_TRUE(failed.errorMessage().startsWith("AlarmHour was not changed: "))
        << failed.errorMessage().toStdString();
    EXPECT_EQ(form->FAlarmHour, 7);
    EXPECT_EQ(property("AlarmHour").toInt(), 7);
    EXPECT_TRUE(desk.entries("error").isEmpty());
    callRaw("Status");
    EXPECT_EQ(recorder.changes.size(), 5);
}

// While start-up waits in its error report (a settings file that cannot be
// read), the interface answers at once: the state, and for everything that
// needs a finished start-up, a refusal that says so.
TEST_F(RemoteControlTest, AnswersWhileStartUpWaitsInItsErrorReport) {
    ReportingDesktop box;
    box.appData = desk.appData;
    ASSERT_TRUE(QDir().mkpath(settingsPath())); // a folder where the file goes
    probe = [this] {
        return InstanceCheck{InstanceCheck::AnotherRunning, {}, ownPid};
    };
    const QString unavailable =
        "kestrine: Kestrine has not finished starting (a message of its own may be waiting to "
        "be closed); try again once it is up\n";
    // No time to wait for the name: it must be there.
    const cli::ClientWaits noWait{0, 0};
    int reports = 0;
    box.whileReported = [&] {
        ++reports;
        Outcome r = run("--status", noWait);
        EXPECT_EQ(r.status, cli::Done) << r.err.toStdString();
        EXPECT_EQ(r.out, "stopped 00:00:30 of 00:00:30\n");
        for (const char* line : {"--start", "--set 5m", "--settings", "--quit"}) {
            SCOPED_TRACE(line);
            r = run(line, noWait);
            EXPECT_EQ(r.status, cli::Failed);
            EXPECT_EQ(r.err, unavailable);
        }
        const QDBusMessage write = setProperty("ChimeEnabled", true);
        EXPECT_EQ(write.errorName(), remote::kErrorUnavailable);
    };
    {
        TfrmMain controller(box, unique, [this](TfrmMain& f) { EXPECT_EQ(publish(f), ""); });
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(controller.countdownRunning());
        EXPECT_FALSE(controller.FChimeEnabled);
        // Once it is up, commands are carried out.
        EXPECT_EQ(run("--start", noWait).status, cli::Done);
        EXPECT_TRUE(controller.countdownRunning());
        remote.reset();
    }
}

// Another program of the user holds the name first: Kestrine waits in line
// for it, the command line refuses to talk to that program and says so, and
// Kestrine takes the name as soon as the program lets go of it.
TEST_F(RemoteControlTest, TakesItsNameWhenAnotherProgramLetsGo) {
    NameHolder other(remote::serviceName());
    ASSERT_TRUE(other.held());
    start();
    EXPECT_EQ(publish(*form),
              QString("another program (process %1) holds the name org.velmor.Kestrine on the "
                      "session bus; this Kestrine takes it once that program lets go of it")
                  .arg(other.pid()));
    EXPECT_FALSE(remote->holdsName());

    for (const char* line : {"--status", "--stop", "--quit"}) {
        SCOPED_TRACE(line);
        const Outcome r = run(line, {300, 300});
        EXPECT_EQ(r.status, cli::Failed);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, QString("kestrine: the name org.velmor.Kestrine on the session bus "
                                 "belongs to another program (%1), not to the Kestrine that "
                                 "runs (%2); Kestrine takes the name once that program lets go "
                                 "of it\n")
                             .arg(processText(other.pid()), processText(ownPid)));
    }
    EXPECT_FALSE(form->closed());

    other.release();
    ASSERT_TRUE(runUntil([&] { return remote->holdsName(); }));
    EXPECT_EQ(notices, QStringList{"took the name org.velmor.Kestrine on the session bus; "
                                   "commands reach this Kestrine now"});
    const Outcome r = run("--status");
    EXPECT_EQ(r.status, cli::Done) << r.err.toStdString();
    EXPECT_EQ(r.out, "stopped 00:00:30 of 00:00:30\n");
}

// The bus goes away and comes back at the same place (a restarted session
// bus): Kestrine connects anew, takes its name again and answers.
TEST_F(RemoteControlTest, ServesAgainWhenTheBusComesBack) {
    QTemporaryDir busDir;
    ASSERT_TRUE(busDir.isValid());
    const QString address = "unix:path=" + busDir.filePath("bus");
    testing_support::PrivateBus bus;
    ASSERT_TRUE(bus.start(address, busDir.filePath("bus.conf"))) << bus.error().toStdString();

    start();
    int connections = 0;
    remote = std::make_unique<RemoteControl>(*form);
    remote->setRetryDelays(20, 200);
    QObject::connect(remote.get(), &RemoteControl::notice,
                     [this](const QString& text) { notices << text; });
    ASSERT_EQ(remote->publish([&] {
        return platform::connectToBusAt(address, QString("kestrine-restart-%1").arg(++connections));
    }),
              "");
    int clients = 0;
    const auto clientOnThatBus = [&address, &clients] {
        return platform::connectToBusAt(address,
                                        QString("kestrine-restart-client-%1").arg(++clients));
    };
    EXPECT_EQ(run("--status", {2000, 5000}, clientOnThatBus).status, cli::Done);

    bus.stop();
    ASSERT_TRUE(runUntil([&] { return !remote->holdsName(); }));
    testing_support::PrivateBus again;
    QFile::remove(busDir.filePath("bus")); // a socket left behind
    ASSERT_TRUE(again.start(address, busDir.filePath("bus.conf"))) << again.error().toStdString();
    ASSERT_TRUE(runUntil([&] { return remote->holdsName(); })) << notices.join('\n').toStdString();
    const Outcome r = run("--status", {2000, 5000}, clientOnThatBus);
    EXPECT_EQ(r.status, cli::Done) << r.err.toStdString();
    EXPECT_EQ(r.out, "stopped 00:00:30 of 00:00:30\n");
    EXPECT_EQ(notices.value(0), "the session bus went away; commands cannot reach this Kestrine "
                                "until it is back");
    EXPECT_EQ(notices.last(), "connected to the session bus; commands reach this Kestrine");
    remote.reset();
}

// The lock says a Kestrine runs, but its name is not (yet) on the bus.
TEST_F(RemoteControlTest, ARunningKestrineThatCannotBeReached) {
    probe = [this] {
        return InstanceCheck{InstanceCheck::AnotherRunning, {}, ownPid};
    };
    Outcome r = run("--start", {300, 300});
    EXPECT_EQ(r.status, cli::Failed);
    EXPECT_EQ(r.err, QString("kestrine: Kestrine runs (%1) but cannot be reached: nobody holds "
                             "the name org.velmor.Kestrine on the session bus\n")
                         .arg(processText(ownPid)));

    // It ends while the command waits for it: as if none ran.
    int asked = 0;
    probe = [&asked, this] {
        return ++asked == 1 ? InstanceCheck{InstanceCheck::AnotherRunning, {}, ownPid}
                            : InstanceCheck{InstanceCheck::First, {}};
    };
    r = run("--status");
    EXPECT_EQ(r.status, cli::NotRunning);
    EXPECT_EQ(r.out, "Kestrine is not running\n");
    asked = 0;
    r = run("--start");
    EXPECT_TRUE(r.startKestrine);
}

#include "test_remote_control.moc"

// Named timers from the command line, over the bus: --set with --timer
// makes the timer, --timers lists every timer, the expiry of a named timer
// is TimerExpired(name) while Expired stays the menu's countdown's, and
// --remove-timer takes it away; the menu's timer cannot be taken away.
TEST_F(RemoteControlTest, NamedTimersFromTheCommandLine) {
    serve();
    SignalRecorder recorder;
    recorder.listen(client, remote::kObjectPath);
    Outcome r = run("--timer Tea --set 2s --once");
    ASSERT_EQ(r.status, cli::Done) << r.err.toStdString();
    TCountdown* tea = form->countdownNamed("Tea");
    ASSERT_NE(tea, nullptr);
    EXPECT_TRUE(tea->Running);
    EXPECT_FALSE(tea->Repeat);
    EXPECT_FALSE(form->countdownRunning());
    EXPECT_TRUE(settings().contains("[Timer: Tea]\r\nTimer=2000\r\nRepeat=0\r\nEnabled=1\r\n"))
        << settings().toStdString();

    r = run("--timers");
    ASSERT_EQ(r.status, cli::Done) << r.err.toStdString();
    EXPECT_EQ(r.out, "Timer\tstopped\t00:00:30\t00:00:30\trepeat\n"
                     "Tea\trunning\t00:00:02\t00:00:02\tonce\n");
    r = run("--timer Tea --status");
    EXPECT_EQ(r.out, "running 00:00:02 of 00:00:02\n");

    tick();
    tick(); // Tea runs out, once
    ASSERT_TRUE(runUntil([&] { return !recorder.heard.isEmpty(); }));
    callRaw("Status");
    EXPECT_EQ(recorder.heard, QStringList({"TimerExpired Tea"}));
    EXPECT_FALSE(tea->Running);

    r = run("--timer Nobody --start");
    EXPECT_EQ(r.status, cli::Failed);
    EXPECT_TRUE(r.err.contains("no timer named \"Nobody\"")) << r.err.toStdString();
    ASSERT_EQ(run("--remove-timer Tea").status, cli::Done);
    EXPECT_EQ(form->countdownNamed("Tea"), nullptr);
    EXPECT_FALSE(settings().contains("[Timer: Tea]")) << settings().toStdString();
    const QDBusMessage refused = callRaw("RemoveTimer", {QString("Timer")});
    EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(form->countdowns().size(), 1u);
}
