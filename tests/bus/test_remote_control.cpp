// Commands through the real bus interface: the command line's client talks
// over its own connection, through the bus daemon, to a controller on a fake
// desktop that serves the interface on another connection.

#include "support/ControllerFixture.h"
#include "support/ModalCanceller.h"

#include "app/RemoteClient.h"
#include "app/RemoteControl.h"
#include "desktop/QStringPrinter.h"
#include "windows/uClock.h"
#include "windows/uTimer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <memory>

using platform::InstanceCheck;

namespace {

// Lets queued work and bus traffic run until done() holds (at most 5 s).
bool runUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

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

struct Outcome {
    int status = -1;
    bool startKestrine = false;
    QString out;
    QString err;
};

} // namespace

class RemoteControlTest : public ControllerTest {
protected:
    std::unique_ptr<RemoteControl> remote;
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                           QStringLiteral("kestrine-test-client"));
    // The single-instance lock as the client sees it.
    std::function<InstanceCheck()> probe = [this] {
        return InstanceCheck{
            form && !form->closed() ? InstanceCheck::AnotherRunning : InstanceCheck::First, {}};
    };
    // The actions of the controller, by object name, in the order they ran.
    QStringList triggered;

    void serve() {
        start();
        for (QAction* action : form->actMain)
            QObject::connect(action, &QAction::triggered, form.get(),
                             [this, action] { triggered << action->objectName(); });
        remote = std::make_unique<RemoteControl>(*form);
        ASSERT_EQ(remote->publish(QDBusConnection::sessionBus()), "");
    }
    void TearDown() override {
        remote.reset();
        ControllerTest::TearDown();
    }

    Outcome run(const QString& line, cli::ClientWaits waits = {2000, 5000}) {
        const cli::CommandLine request =
            cli::parseCommandLine(QStringList{"kestrine"} + line.split(' '));
        EXPECT_EQ(request.error, "");
        Outcome result;
        QTextStream out(&result.out), err(&result.err);
        const cli::ClientOutcome outcome = cli::carryToRunning(
            request, probe, [this] { return client; }, out, err, waits);
        result.status = outcome.status;
        result.startKestrine = outcome.startKestrine;
        return result;
    }

    QDBusMessage callRaw(const QString& method, const QVariantList& arguments = {},
                         const QString& interface = remote::kInterface) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(remote::serviceName(), "/", interface, method);
        call.setArguments(arguments);
        return client.call(call, QDBus::BlockWithGui);
    }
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
        remote.reset();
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
    const Outcome r = run("--set 1:30:00");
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
// does; the command line says it did not end.
TEST_F(RemoteControlTest, QuitWhoseSaveFailsSaysSo) {
    serve();
    ASSERT_TRUE(QDir().mkpath(settingsPath())); // a folder where the file goes
    const Outcome r = run("--quit", {2000, 500});
    EXPECT_EQ(r.status, cli::Failed);
    EXPECT_TRUE(r.err.startsWith("kestrine: Kestrine has not ended")) << r.err.toStdString();
    EXPECT_FALSE(form->closed());
    EXPECT_EQ(desk.entries("error").size(), 1);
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

    // A period beyond the dialog's bounds, as a script might send it.
    for (uint seconds : {2145600u, 4294967295u}) {
        const QDBusMessage reply = callRaw("SetTimer", {QVariant::fromValue(seconds)});
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), remote::kErrorInvalidArgs);
    }
    const QDBusMessage longest = callRaw("SetTimer", {QVariant::fromValue(2145599u)});
    EXPECT_EQ(longest.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(form->FTimerInterval, 2145599000);
    EXPECT_TRUE(desk.entries("error").isEmpty());
}

// What a script sees with busctl or gdbus: the interface, its methods and
// properties, and a change of the remaining time at each tick.
TEST_F(RemoteControlTest, ScriptsCanIntrospectReadAndWatch) {
    serve();
    const QDBusMessage introspection =
        callRaw("Introspect", {}, "org.freedesktop.DBus.Introspectable");
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspection.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains("<interface name=\"org.velmor.Kestrine\">")) << xml.toStdString();
    for (const char* method : {"Start", "Stop", "Reset", "SetTimer", "ToggleTimerWindow",
                               "ToggleClock", "ShowSettings", "ShowAbout", "Quit", "Status"})
        EXPECT_TRUE(xml.contains(QString("<method name=\"%1\"").arg(method))) << method;
    for (const char* property : {"RemainingMs", "PeriodMs", "Running"})
        EXPECT_TRUE(xml.contains(QString("<property name=\"%1\"").arg(property))) << property;

    const QDBusMessage status = callRaw("Status");
    EXPECT_EQ(status.arguments(), QVariantList({"stopped", 30000, 30000}));

    ChangeRecorder recorder;
    ASSERT_TRUE(client.connect(remote::serviceName(), "/", "org.freedesktop.DBus.Properties",
                               "PropertiesChanged", &recorder,
                               SLOT(changed(QString, QVariantMap, QStringList))));
    form->actTimerStartExecute(form.get());
    tick();
    ASSERT_TRUE(runUntil([&] { return recorder.changes.size() >= 2; }));
    EXPECT_EQ(recorder.changes[0], QVariantMap({{"Running", true}}));
    EXPECT_EQ(recorder.changes[1], QVariantMap({{"RemainingMs", 29000}}));

    const QDBusMessage remaining =
        callRaw("Get", {QString(remote::kInterface), QString("RemainingMs")},
                "org.freedesktop.DBus.Properties");
    ASSERT_EQ(remaining.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(remaining.arguments().value(0).value<QDBusVariant>().variant().toInt(), 29000);
}

// The lock says a Kestrine runs, but its name is not (yet) on the bus.
TEST_F(RemoteControlTest, ARunningKestrineThatCannotBeReached) {
    probe = [] {
        return InstanceCheck{InstanceCheck::AnotherRunning, {}};
    };
    Outcome r = run("--start", {300, 300});
    EXPECT_EQ(r.status, cli::Failed);
    EXPECT_EQ(r.err, "kestrine: Kestrine runs but cannot be reached: nobody holds the name "
                     "org.velmor.Kestrine on the session bus\n");

    // It ends while the command waits for it: as if none ran.
    int asked = 0;
    probe = [&asked] {
        return InstanceCheck{++asked == 1 ? InstanceCheck::AnotherRunning : InstanceCheck::First,
                             {}};
    };
    r = run("--status");
    EXPECT_EQ(r.status, cli::NotRunning);
    EXPECT_EQ(r.out, "Kestrine is not running\n");
    asked = 0;
    r = run("--start");
    EXPECT_TRUE(r.startKestrine);
}

// A name held by someone else leaves Kestrine unreachable, and it says why.
TEST_F(RemoteControlTest, NameTakenByAnotherProgram) {
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "kestrine-test-squatter");
    ASSERT_TRUE(other.registerService(remote::serviceName()));
    start();
    RemoteControl control(*form);
    const QString why = control.publish(QDBusConnection::sessionBus());
    EXPECT_TRUE(why.startsWith("cannot take the name org.velmor.Kestrine on the session bus"))
        << why.toStdString();
    other.unregisterService(remote::serviceName());
    QDBusConnection::disconnectFromBus("kestrine-test-squatter");
}

#include "test_remote_control.moc"
