// Kestrine's notification client and its balloons against a notification
// server of the test's own on the private bus: what a Notify carries, which
// notification a new balloon replaces, how a burst is paced, the service
// coming and going, and what the server tells back.

#include "platform/Balloons.h"
#include "platform/BuildInfo.h"
#include "platform/Notifications.h"
#include "platform/QtTrayIcon.h"

#include "bus/PrivateBus.h"
#include "support/ControllerFixture.h"

#include "app/RemoteControl.h"
#include "windows/uTimer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::Balloon;
using platform::BalloonPost;
using platform::NotificationClient;

using testing_support::runUntil;

namespace {

struct Received {
    QString app;
    uint replaces = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
};

// A notification server as the desktops run one. It honours expiries on a
// clock of the test's (advance): a notification with a time of its own goes
// when that has passed, one with -1 after the server's own five seconds, one
// with 0 never. It records what it was told, and what shows.
class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList capabilities{"body", "body-markup", "actions"};
    QList<Received> received;
    int capabilityQuestions = 0;
    uint lastId = 0;
    // The ids CloseNotification was called with, and the ids showing.
    QList<uint> closeCalls;
    QSet<uint> showing;

    // Moves the server's clock on: what has run out of time goes.
    void advance(int64_t ms) {
        QList<uint> expired;
        {
            const QMutexLocker lock(&mutex);
            FNowMs += ms;
            for (auto it = FExpires.begin(); it != FExpires.end();)
                if (it.value() <= FNowMs) {
                    expired << it.key();
                    showing.remove(it.key());
                    it = FExpires.erase(it);
                } else {
                    ++it;
                }
        }
        for (const uint id : expired)
            emit NotificationClosed(id, 1);
    }
    // What a server in a thread of its own has been told, taken safely.
    struct Seen {
        QList<Received> received;
        QList<uint> closeCalls;
        QSet<uint> showing;
    };
    Seen seen() {
        const QMutexLocker lock(&mutex);
        return {received, closeCalls, showing};
    }

public slots:
    QStringList GetCapabilities() {
        const QMutexLocker lock(&mutex);
        ++capabilityQuestions;
        return capabilities;
    }
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        const QMutexLocker lock(&mutex);
        received << Received{app, replaces, icon, summary, body, actions, hints, timeout};
        // One it does not show (any more) is not replaced: a new one comes.
        const uint id = replaces != 0 && showing.contains(replaces) ? replaces : ++lastId;
        showing.insert(id);
        if (timeout == 0)
            FExpires.remove(id);
        else
            FExpires.insert(id, FNowMs + (timeout < 0 ? 5000 : timeout));
        return id;
    }
    void CloseNotification(uint id) {
        bool was = false;
        {
            const QMutexLocker lock(&mutex);
            closeCalls << id;
            FExpires.remove(id);
            was = showing.remove(id);
        }
        if (was)
            emit NotificationClosed(id, 3);
    }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& key);

private:
    QMutex mutex;
    int64_t FNowMs = 0;
    QHash<uint, int64_t> FExpires;
};

// One that says whether it holds notifications back (Do Not Disturb).
class InhibitingServer : public FakeServer {
    Q_OBJECT
    Q_PROPERTY(bool Inhibited READ inhibited)
public:
    bool inhibitedNow = true;
    bool inhibited() const { return inhibitedNow; }
};

} // namespace

class NotificationsTest : public ::testing::Test {
protected:
    QDBusConnection serverBus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-notification-server");
    std::unique_ptr<FakeServer> server;
    NotificationClient client{[] {
        return QDBusConnection::sessionBus();
    }};
    int64_t nowMs = 1000;
    QList<Balloon> drawn;
    BalloonPost post{&client, [this](const Balloon& b) { return drawn << b, true; },
                     [this] {
                         return nowMs;
                     }};

    void TearDown() override { stopServer(); }

    void startServer(std::unique_ptr<FakeServer> s = std::make_unique<FakeServer>()) {
        server = std::move(s);
        ASSERT_TRUE(serverBus.registerObject(NotificationClient::kPath, server.get(),
                                             QDBusConnection::ExportAllSlots |
                                                 QDBusConnection::ExportAllSignals |
                                                 QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(serverBus.registerService(NotificationClient::kService));
    }
    void stopServer() {
        if (!server)
            return;
        serverBus.unregisterService(NotificationClient::kService);
        serverBus.unregisterObject(NotificationClient::kPath);
        server.reset();
    }
    void balloon(const QString& title, const QString& text,
                 platform::TBalloonFlags flags = platform::bfWarning, int timeout = 2000) {
        post.post(Balloon{title, text, flags, timeout});
    }
    // Moves the clock on and lets what is due go out.
    void later(int64_t ms) {
        nowMs += ms;
        post.deliverDue();
    }
    // The server has had n notifications, and the client its answers.
    bool receivedCount(int n) const {
        return server && server->received.size() >= n && post.idle();
    }
};

TEST_F(NotificationsTest, ABalloonCarriesItsTextIconTimeoutAndTheDesktopEntry) {
    startServer();
    ASSERT_TRUE(client.available());
    EXPECT_TRUE(post.toService());
    balloon("Tea <now>", "Steep & <b>wait</b>");
    ASSERT_TRUE(runUntil([this] { return receivedCount(1); }));
    const Received& r = server->received[0];
    EXPECT_EQ(r.app, "Kestrine");
    EXPECT_EQ(r.replaces, 0u);
    EXPECT_EQ(r.icon, "dialog-warning");
    EXPECT_EQ(r.summary, "Tea <now>") << "the summary is plain text by the protocol";
    EXPECT_EQ(r.body, "Steep &amp; &lt;b&gt;wait&lt;/b&gt;") << "escaped for a markup server";
    EXPECT_EQ(r.timeout, 2000);
    EXPECT_TRUE(r.actions.isEmpty());
    EXPECT_EQ(r.hints.value("desktop-entry").toString(), KESTRINE_APP_ID);
    EXPECT_EQ(r.hints.value("urgency").typeId(), QMetaType::UChar) << "urgency is a byte";
    EXPECT_EQ(r.hints.value("urgency").toInt(), 1);
    EXPECT_FALSE(r.hints.contains("suppress-sound"));
    EXPECT_TRUE(drawn.isEmpty()) << "a service shows it: Kestrine draws nothing";

    // A server that reads no markup gets the text as it is; the next balloon
    // is an information one.
    later(5000);
    stopServer();
    ASSERT_TRUE(runUntil([this] { return !client.available(); }));
    auto plain = std::make_unique<FakeServer>();
    plain->capabilities = {"body"};
    startServer(std::move(plain));
    ASSERT_TRUE(runUntil([this] { return client.available(); }));
    balloon("Kestrine", "Timer <Started>!", platform::bfInfo, 1500);
    ASSERT_TRUE(runUntil([this] { return receivedCount(1); }));
    EXPECT_EQ(server->received[0].body, "Timer <Started>!");
    EXPECT_EQ(server->received[0].icon, "dialog-information");
    EXPECT_EQ(server->received[0].timeout, 1500);
    EXPECT_EQ(server->received[0].replaces, 0u) << "a new server knows no earlier id";
    EXPECT_EQ(server->capabilityQuestions, 1);
}

TEST_F(NotificationsTest, ABalloonReplacesTheOneStillShowingAndNoOther) {
    startServer();
    balloon("A", "1");
    ASSERT_TRUE(runUntil([this] { return receivedCount(1); }));
    const uint first = server->lastId;

    later(BalloonPost::kGapMs); // still within its 2 s
    balloon("B", "2");
    ASSERT_TRUE(runUntil([this] { return receivedCount(2); }));
    EXPECT_EQ(server->received[1].replaces, first);

    // The server took it off the screen: the next one is new.
    later(BalloonPost::kGapMs);
    bool closed = false;
    QObject::connect(&client, &NotificationClient::closed, [&closed] { closed = true; });
    emit server->NotificationClosed(first, 2);
    ASSERT_TRUE(runUntil([&closed] { return closed; }));
    balloon("C", "3");
    ASSERT_TRUE(runUntil([this] { return receivedCount(3); }));
    EXPECT_EQ(server->received[2].replaces, 0u);
    const uint third = server->lastId;

    // Its time has passed (a server that keeps it in a list says nothing).
    later(2000);
    balloon("D", "4");
    ASSERT_TRUE(runUntil([this] { return receivedCount(4); }));
    EXPECT_EQ(server->received[3].replaces, 0u);
    EXPECT_NE(server->lastId, third);
    EXPECT_EQ(server->capabilityQuestions, 1) << "asked once per server";
}

// A burst of balloons (a script sending Start thousands of times) costs one
// notification per gap: the newest text, replacing the one showing.
TEST_F(NotificationsTest, ABurstGoesOutAsFewBalloonsWithTheNewestText) {
    startServer();
    for (int i = 1; i <= 5000; ++i)
        balloon("Kestrine", QString("Timer Started! %1").arg(i), platform::bfInfo, 1500);
    ASSERT_TRUE(runUntil([this] { return server->received.size() >= 1; }));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(server->received.size(), 1) << "nothing more before the gap has passed";
    EXPECT_EQ(server->received[0].body, "Timer Started! 1");

    later(BalloonPost::kGapMs);
    ASSERT_TRUE(runUntil([this] { return receivedCount(2); }));
    EXPECT_EQ(server->received[1].body, "Timer Started! 5000");
    EXPECT_EQ(server->received[1].replaces, 1u) << "in place of the first, still showing";
    later(10 * BalloonPost::kGapMs);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(server->received.size(), 2);
}

// Without a service a balloon is Kestrine's to draw, and the service that
// appears later takes the next one.
TEST_F(NotificationsTest, WithoutAServiceTheBalloonIsDrawnAndTheServiceIsFollowed) {
    EXPECT_FALSE(client.available());
    EXPECT_FALSE(post.toService());
    balloon("T", "M");
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0], (Balloon{"T", "M", platform::bfWarning, 2000}));

    int changes = 0;
    QObject::connect(&client, &NotificationClient::availableChanged, [&changes] { ++changes; });
    startServer();
    ASSERT_TRUE(runUntil([this] { return client.available(); }));
    later(BalloonPost::kGapMs);
    balloon("T2", "M2");
    ASSERT_TRUE(runUntil([this] { return receivedCount(1); }));
    EXPECT_EQ(drawn.size(), 1);
    stopServer();
    ASSERT_TRUE(runUntil([this] { return !client.available(); }));
    EXPECT_EQ(changes, 2);
    later(BalloonPost::kGapMs);
    balloon("T3", "M3");
    EXPECT_EQ(drawn.size(), 2);
}

// What the user does with one of Kestrine's notifications comes back; what
// the server says about other programs' notifications does not.
TEST_F(NotificationsTest, ActionsAndClosingOfOurNotificationsComeBack) {
    startServer();
    uint32_t id = 0;
    platform::Notification n;
    n.summary = "Alarm";
    n.urgency = platform::NotificationUrgency::Critical;
    n.suppressSound = true;
    n.actions = {{"snooze", "Snooze"}, {"default", "Close"}};
    ASSERT_TRUE(client.notify(n, &client, [&id](uint32_t sent) { id = sent; }));
    ASSERT_TRUE(runUntil([&id] { return id != 0; }));
    const Received& r = server->received.value(0);
    EXPECT_EQ(r.actions, (QStringList{"snooze", "Snooze", "default", "Close"}));
    EXPECT_EQ(r.hints.value("urgency").toInt(), 2);
    EXPECT_EQ(r.hints.value("suppress-sound"), QVariant(true));

    QStringList heard;
    QObject::connect(&client, &NotificationClient::actionInvoked,
                     [&heard](uint32_t i, const QString& key) {
                         heard << QString("action %1 %2").arg(i).arg(key);
                     });
    QObject::connect(&client, &NotificationClient::closed, [&heard](uint32_t i, uint32_t why) {
        heard << QString("closed %1 %2").arg(i).arg(why);
    });
    emit server->ActionInvoked(id + 100, "snooze"); // another program's
    emit server->ActionInvoked(id, "snooze");
    emit server->NotificationClosed(id + 100, 2);
    client.close(id);
    ASSERT_TRUE(runUntil([&heard] { return heard.size() >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(heard,
              (QStringList{QString("action %1 snooze").arg(id), QString("closed %1 3").arg(id)}));
}

// A balloon that asks something (the alarm's Snooze and Close) offers its
// buttons where the server shows actions; the key chosen reaches whoever
// asked, and a passing word that comes next goes beside it, not in its
// place. A server without actions gets no buttons.
TEST_F(NotificationsTest, ABalloonsButtonsAndTheAnswer) {
    for (const bool serverActions : {true, false}) {
        SCOPED_TRACE(serverActions ? "server with actions" : "server without");
        auto s = std::make_unique<FakeServer>();
        if (!serverActions)
            s->capabilities = {"body"};
        startServer(std::move(s));
        ASSERT_TRUE(runUntil([this] { return client.available(); }));
        QStringList heard;
        Balloon asking{"Up", "Go", platform::bfWarning, 2000};
        asking.actions = {{"snooze", "Snooze"}, {"close", "Close"}};
        asking.tag = "alarm";
        asking.answer = std::make_shared<const std::function<void(const QString&)>>(
            [&heard](const QString& key) { heard << key; });
        post.post(asking);
        ASSERT_TRUE(runUntil([this] { return receivedCount(1); }));
        const uint id = server->lastId;
        if (serverActions)
            EXPECT_EQ(server->received[0].actions,
                      (QStringList{"snooze", "Snooze", "close", "Close"}));
        else
            EXPECT_TRUE(server->received[0].actions.isEmpty());

        later(300);
        balloon("Kestrine", "Timer Started!", platform::bfInfo, 1500);
        ASSERT_TRUE(runUntil([this] { return receivedCount(2); }));
        EXPECT_EQ(server->received[1].replaces, 0u) << "the question stays on the screen";

        emit server->ActionInvoked(id, "snooze");
        ASSERT_TRUE(runUntil([&heard] { return !heard.isEmpty(); }));
        EXPECT_EQ(heard, QStringList{"snooze"});

        // Answered elsewhere, the question is taken off the screen: only
        // the notifications of its tag.
        QList<uint32_t> closed;
        const auto watch = QObject::connect(&client, &NotificationClient::closed,
                                            [&closed](uint32_t i, uint32_t) { closed << i; });
        post.withdraw("countdown");
        post.withdraw("alarm");
        ASSERT_TRUE(runUntil([&closed] { return !closed.isEmpty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(closed, QList<uint32_t>{id});
        QObject::disconnect(watch);
        later(5000);
        stopServer();
        ASSERT_TRUE(runUntil([this] { return !client.available(); }));
    }
}

// The countdown's question, period after period, beside passing words and
// the alarm's question, on a server that honours expiries: the questions
// are sent with no expiry and stay until answered, the passing words go in
// their own time; each period's question takes the place of the last, so at
// most one of the countdown's shows; the alarm's is never replaced by it,
// and no question is ever dropped for a later word.
TEST_F(NotificationsTest, QuestionsStayOnePerTagAndPassingWordsPass) {
    startServer();
    ASSERT_TRUE(runUntil([this] { return client.available(); }));
    const auto asking = [](const char* tag, const QString& title) {
        Balloon b{title, "M", platform::bfWarning, 2000};
        b.tag = tag;
        b.actions = {{"close", "Close"}};
        b.answer =
            std::make_shared<const std::function<void(const QString&)>>([](const QString&) {});
        return b;
    };
    // The server has had n notifications, and the client its answers.
    const auto sent = [this](int n) {
        return runUntil([this, n] { return server->received.size() >= n && !post.sending(); });
    };
    // Three periods of the countdown, each with a passing word after it;
    // the alarm rings in the same moment as the second, and a chime's word
    // comes right behind it.
    post.post(asking("countdown", "Tea 1"));
    ASSERT_TRUE(sent(1));
    const uint countdownId = server->lastId;
    balloon("Kestrine", "Timer Started!", platform::bfInfo, 1500);
    later(BalloonPost::kGapMs);
    ASSERT_TRUE(sent(2));
    later(3000);
    post.post(asking("countdown", "Tea 2"));
    post.post(asking("alarm", "Up"));
    balloon("Chime", "Chime on the hour: 10:00", platform::bfWarning, 2000);
    for (int n = 3; n <= 5; ++n) {
        later(BalloonPost::kGapMs);
        ASSERT_TRUE(sent(n)) << n;
    }
    server->advance(3000);
    later(3000);
    post.post(asking("countdown", "Tea 3"));
    ASSERT_TRUE(sent(6));

    QStringList got;
    for (const Received& r : server->received)
        got << QString("%1 %2 %3").arg(r.summary).arg(r.timeout).arg(r.replaces);
    EXPECT_EQ(got,
              (QStringList{"Tea 1 0 0", "Kestrine 1500 0", QString("Tea 2 0 %1").arg(countdownId),
                           "Up 0 0", "Chime 2000 0", QString("Tea 3 0 %1").arg(countdownId)}))
        << "each question in its place, in order, and no expiry on a question";
    // Ten minutes on: the words are gone, the two questions still show.
    server->advance(600000);
    ASSERT_TRUE(runUntil([this] { return server->showing.size() == 2; }));
    EXPECT_TRUE(server->showing.contains(countdownId));
}

// A question answered elsewhere goes from the screen: also when it was
// answered before the server had even said its id, and before it went out
// at all.
TEST_F(NotificationsTest, AQuestionAnsweredElsewhereGoes) {
    startServer();
    ASSERT_TRUE(runUntil([this] { return client.available(); }));
    Balloon question{"Tea", "M", platform::bfWarning, 2000};
    question.tag = "countdown";
    question.actions = {{"stop", "Stop timer"}};
    question.answer =
        std::make_shared<const std::function<void(const QString&)>>([](const QString&) {});

    // Answered while on its way to the server.
    post.post(question);
    post.withdraw("countdown");
    ASSERT_TRUE(runUntil([this] { return post.idle() && !server->closeCalls.isEmpty(); }));
    EXPECT_EQ(server->closeCalls, QList<uint>{server->lastId});
    EXPECT_TRUE(server->showing.isEmpty());

    // Answered before its turn came: never sent.
    balloon("Kestrine", "Timer Stopped!", platform::bfInfo, 1500);
    post.post(question);
    post.withdraw("countdown");
    later(BalloonPost::kGapMs);
    ASSERT_TRUE(runUntil([this] { return receivedCount(2); }));
    later(BalloonPost::kGapMs);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(server->received.size(), 2);
    EXPECT_EQ(server->received.last().summary, "Kestrine");

    // Answered after it showed; the next question is a new notification.
    later(BalloonPost::kGapMs);
    post.post(question);
    ASSERT_TRUE(runUntil([this] { return receivedCount(3); }));
    const uint shown = server->lastId;
    post.withdraw("countdown");
    ASSERT_TRUE(runUntil([this, shown] { return !server->showing.contains(shown); }));
    later(BalloonPost::kGapMs);
    post.post(question);
    ASSERT_TRUE(runUntil([this] { return receivedCount(4); }));
    EXPECT_EQ(server->received.last().replaces, 0u);
}

// When Kestrine ends, every notification of its own goes: the questions,
// the passing word and one still on its way to the server. The server runs
// in a thread of its own, as it runs in a process of its own on a desktop,
// so it answers while the ending program waits.
TEST_F(NotificationsTest, EverythingGoesWhenKestrineEnds) {
    auto threaded = std::make_unique<FakeServer>();
    FakeServer* s = threaded.get();
    QThread serverThread;
    startServer(std::move(threaded));
    s->moveToThread(&serverThread);
    serverThread.start();
    ASSERT_TRUE(runUntil([this] { return client.available(); }));
    for (const char* tag : {"countdown", "alarm"}) {
        Balloon b{tag, "M", platform::bfWarning, 2000};
        b.tag = tag;
        b.actions = {{"close", "Close"}};
        b.answer =
            std::make_shared<const std::function<void(const QString&)>>([](const QString&) {});
        later(BalloonPost::kGapMs);
        post.post(b);
        ASSERT_TRUE(runUntil([this] { return post.idle(); }));
    }
    later(BalloonPost::kGapMs);
    balloon("Chime", "Chime on the hour: 10:00");
    ASSERT_TRUE(runUntil([this] { return post.idle(); }));
    later(BalloonPost::kGapMs);
    balloon("Kestrine", "Timer Started!", platform::bfInfo, 1500);
    ASSERT_FALSE(post.idle()) << "the last one is still on its way";
    post.withdrawAll(3000);
    const FakeServer::Seen seen = s->seen();
    EXPECT_EQ(seen.received.size(), 4);
    EXPECT_TRUE(seen.showing.isEmpty()) << seen.closeCalls.size() << " closed";
    stopServer();
    serverThread.quit();
    serverThread.wait();
}

TEST_F(NotificationsTest, DoNotDisturbIsReadWhereTheServerSaysIt) {
    startServer();
    ASSERT_TRUE(client.available());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(client.inhibited(), std::nullopt) << "a server without the property says nothing";

    stopServer();
    ASSERT_TRUE(runUntil([this] { return !client.available(); }));
    auto inhibiting = std::make_unique<InhibitingServer>();
    InhibitingServer* dnd = inhibiting.get();
    startServer(std::move(inhibiting));
    ASSERT_TRUE(runUntil([this] { return client.inhibited() == true; }));

    dnd->inhibitedNow = false;
    QDBusMessage changed = QDBusMessage::createSignal(
        NotificationClient::kPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
    changed << NotificationClient::kService << QVariantMap{{"Inhibited", false}} << QStringList();
    serverBus.send(changed);
    ASSERT_TRUE(runUntil([this] { return client.inhibited() == false; }));
}

// Each event's notification, from the controller through the real tray's
// balloons to the server: the countdown and the alarm critical, the chime
// low; suppress-sound where Kestrine plays its own sound; Kestrine's desktop
// entry on each.
class EventNotificationsTest : public ControllerTest {
protected:
    // No tray: balloons go to the notification service alone.
    class NoTray : public platform::TrayLocator {
    public:
        platform::TrayKind locate() override { return platform::TrayKind::None; }
        void startWatching() override {}
        void stopWatching() override {}
    };

    QDBusConnection serverBus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "event-notification-server");
    FakeServer server;
    std::unique_ptr<platform::QtTrayIcon> tray;

    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(serverBus.registerObject(NotificationClient::kPath, &server,
                                             QDBusConnection::ExportAllSlots |
                                                 QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(serverBus.registerService(NotificationClient::kService));
    }
    void TearDown() override {
        ControllerTest::TearDown();
        tray.reset();
        desk.otherTray = nullptr;
        serverBus.unregisterService(NotificationClient::kService);
        serverBus.unregisterObject(NotificationClient::kPath);
    }
    // A controller whose tray is a real one on the private bus.
    void startWithRealTray() {
        form.reset();
        tray = std::make_unique<platform::QtTrayIcon>(
            QIcon(), std::make_unique<NoTray>(),
            std::make_unique<NotificationClient>([] { return QDBusConnection::sessionBus(); }));
        desk.otherTray = tray.get();
        start();
    }
};

// The countdown's and the alarm's notifications ask for an answer: they
// stay until it is given (no expiry); the chime's passes in two seconds.
TEST_F(EventNotificationsTest, UrgencyExpiryAndSuppressSoundFollowTheEvent) {
    const struct {
        const char* name;
        QByteArray settings;
        bool countdown;
        uchar urgency;
        bool suppressSound;
        int timeout;
    } cases[] = {
        {"countdown with its sound",
         "[Timer]\r\nTitle=Tea\r\nMessage=Steep\r\nSound=/s/t.wav\r\nShowMessage=0\r\n", true, 2,
         true, 0},
        {"countdown without a sound", "[Timer]\r\nTitle=Tea\r\nShowMessage=0\r\n", true, 2, false,
         0},
        {"alarm with its sound",
         "[Alarm]\r\nEnabled=1\r\nHour=10\r\nMinute=0\r\nMessage=Up\r\nSound=/s/a.wav\r\n", false,
         2, true, 0},
        {"chime without a sound", "[Chime]\r\nEnabled=1\r\nNotifier=1\r\n", false, 0, false, 2000},
        {"chime with its sound", "[Chime]\r\nEnabled=1\r\nNotifier=1\r\nSound=/s/c.wav\r\n", false,
         0, true, 2000},
    };
    desk.files = {"/s/t.wav", "/s/a.wav", "/s/c.wav"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[General]\r\nNotifiers=0\r\n" + c.settings);
        desk.clock.set(QDateTime(QDate(2026, 12, 16), QTime(9, 59, 59, 500)));
        startWithRealTray();
        server.received.clear();
        if (c.countdown) {
            form->FTimerRemaining = 1000;
            form->FTimerFiredSecond = -1;
            form->actTimerStartExecute(form.get());
        }
        time->advance(1500);
        form->tmrMain->stop();
        ASSERT_TRUE(runUntil([this] { return !server.received.isEmpty(); }));
        const QVariantMap& hints = server.received.constFirst().hints;
        EXPECT_EQ(hints.value("urgency").value<uchar>(), c.urgency);
        EXPECT_EQ(hints.value("suppress-sound").toBool(), c.suppressSound);
        EXPECT_EQ(hints.value("suppress-sound").isValid(), c.suppressSound);
        EXPECT_EQ(hints.value("desktop-entry").toString(), KESTRINE_APP_ID);
        EXPECT_EQ(server.received.constFirst().timeout, c.timeout);
    }
}

// A countdown left to run shows one notification however many periods end,
// and each way of answering it, here or in its alert windows, takes it off
// the screen; an answer chosen in the notification closes the countdown's
// alert windows too, as the alarm's does.
TEST_F(EventNotificationsTest, TheCountdownsNotificationGoesWhenItIsAnswered) {
    enum class Way {
        WindowClosed,
        WindowStop,
        NotificationStop,
        NotificationClose,
        MenuStop,
        Exit
    };
    const struct {
        const char* name;
        Way way;
        int alertsLeft; // -1: not asked
    } ways[] = {
        {"its alert window closed", Way::WindowClosed, 2},
        {"Stop timer in the alert window", Way::WindowStop, 0},
        {"Stop timer in the notification", Way::NotificationStop, 0},
        {"Close in the notification", Way::NotificationClose, 0},
        {"the menu's Stop", Way::MenuStop, 3},
        {"Exit", Way::Exit, -1},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        writeSettings("[General]\r\nNotifiers=0\r\n[Timer]\r\nTimer=1000\r\nTitle=Tea\r\n"
                      "Message=Steep\r\nShowMessage=1\r\n");
        startWithRealTray();
        server.received.clear();
        server.showing.clear();
        desk.alerts.clear();
        form->actTimerStartExecute(form.get());
        // Three periods end.
        for (int period = 1; period <= 3; ++period) {
            time->advance(1000);
            ASSERT_TRUE(runUntil([this] { return tray->balloons().idle(); }));
        }
        ASSERT_EQ(desk.openAlerts("countdown"), 3);
        ASSERT_FALSE(server.received.isEmpty());
        EXPECT_EQ(server.showing.size(), 1) << "one notification for the countdown";
        switch (w.way) {
        case Way::WindowClosed:
            desk.answerAlert("countdown", "");
            break;
        case Way::WindowStop:
            desk.answerAlert("countdown", "stop");
            break;
        case Way::NotificationStop:
            emit server.ActionInvoked(server.lastId, "stop");
            break;
        case Way::NotificationClose:
            emit server.ActionInvoked(server.lastId, "close");
            break;
        case Way::MenuStop:
            form->actTimerStop->trigger();
            break;
        case Way::Exit:
            form->actApplicationExitExecute(form.get());
            break;
        }
        EXPECT_TRUE(runUntil([this] { return server.showing.isEmpty(); }));
        if (w.alertsLeft >= 0) {
            EXPECT_EQ(desk.openAlerts("countdown"), w.alertsLeft);
        }
        form->tmrMain->stop();
    }
}

// A second plain start reaches the running Kestrine over the bus: without a
// tray its timer window comes, with one nothing happens.
class PlainStartTest : public ControllerTest {};

TEST_F(PlainStartTest, ActivateShowsTheTimerWindowOnlyWithoutATray) {
    start();
    RemoteControl remote(*form);
    ASSERT_EQ(remote.publish([] {
        return platform::connectToSessionBus(QStringLiteral("kestrine-plain-start-test"));
    }),
              "");
    QDBusConnection caller =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second-start");
    const auto activate = [&caller] {
        const QDBusMessage reply =
            caller.call(QDBusMessage::createMethodCall(remote::serviceName(), remote::kObjectPath,
                                                       remote::kInterface, "Activate"),
                        QDBus::BlockWithGui, 5000);
        return reply.type() == QDBusMessage::ReplyMessage;
    };
    ASSERT_TRUE(activate());
    EXPECT_EQ(frmTimer, nullptr) << "with a tray a second start stays silent";

    desk.trayIcon.trayPresent = false;
    ASSERT_TRUE(activate());
    ASSERT_NE(frmTimer, nullptr);
    EXPECT_TRUE(frmTimer->isVisible());
}

#include "test_notifications.moc"
