// A burst of bus calls into a running Kestrine, as a runaway script would
// send them: CALLS calls of Start spread evenly over SECONDS seconds, sent
// without waiting for their answers. Meanwhile it asks Status every 250 ms
// and times each answer, and listens to the countdown's RemainingMs, which
// Kestrine announces once a second while the countdown runs: the gaps
// between those show whether its clocks kept ticking.
//
//   bench_flood CALLS SECONDS
//
// Prints one line "key value" per figure. The object path and the interface
// are Kestrine's own (app/RemoteControl.h); the bus is the session bus.

#include "app/RemoteControl.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// Runs entirely on the Qt event loop: run() starts three timers and returns, and the timers, the
// bus replies and the property signal then all land here on one thread, so the plain counters need
// no lock. Every time is read from FClock, in milliseconds since the burst began. The done timer
// ends the program through finish().
class Flood : public QObject {
    Q_OBJECT
public:
    Flood(int calls, int seconds) : FCalls(calls), FSeconds(seconds) {}

    // Waits (up to 30 s) for Kestrine to take its name.
    static bool waitForKestrine() {
        // Polls with a blocking sleep, which holds up nothing because main() calls this before the
        // event loop starts. A failed query gives false as its value and simply counts as "not
        // there yet".
        QElapsedTimer waited;
        waited.start();
        QDBusConnection bus = QDBusConnection::sessionBus();
        while (waited.elapsed() < 30000) {
            if (bus.interface()->isServiceRegistered(remote::serviceName()).value())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    void run() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // SLOT names the slot as text that is looked up when the program runs, so changing the
        // parameter types of changed() would still compile but end the subscription. It also needs
        // Q_OBJECT and the moc include at the end.
        bus.connect(remote::serviceName(), remote::kObjectPath, "org.freedesktop.DBus.Properties",
                    "PropertiesChanged", this, SLOT(changed(QString, QVariantMap, QStringList)));
        FClock.start();
        // A tick a millisecond sends what is due by then.
        auto* sender = new QTimer(this);
        sender->setTimerType(Qt::PreciseTimer);
        connect(sender, &QTimer::timeout, this, [this, sender] {
            // The due count follows from the elapsed time, not from the number of ticks, so a late
            // tick catches up in the loop below. With 1000 calls over 10 seconds, 2500 ms gives
            // 1000 * 2500 / 10000 = 250 calls due. The multiplication comes first because the
            // division drops fractions, and the minimum stops the count at FCalls.
            const qint64 due =
                std::min<qint64>(FCalls, FCalls * FClock.elapsed() / (FSeconds * 1000));
            while (FSent < due)
                sendStart();
            if (FSent >= FCalls) {
                sender->stop();
                // Marks the end of sending, not of answering; changed() and askStatus() read it,
                // and it stays -1 until then.
                FBurstEndMs = FClock.elapsed();
            }
        });
        sender->start(1);
        auto* status = new QTimer(this);
        connect(status, &QTimer::timeout, this, &Flood::askStatus);
        status->start(250);
        auto* done = new QTimer(this);
        connect(done, &QTimer::timeout, this, [this] {
            // A failed call counts as settled too, otherwise one error would keep the program
            // waiting until the time limit.
            const bool answered = FAnswered + FFailed >= FCalls;
            const bool quiet = FStatusOut == 0;
            if ((FSent >= FCalls && answered && quiet) || FClock.elapsed() > kGiveUpMs)
                finish();
        });
        done->start(100);
    }

private slots:
    void changed(const QString& interface, const QVariantMap& values, const QStringList&) {
        if (interface != QLatin1String(remote::kInterface) || !values.contains("RemainingMs"))
            return;
        const qint64 now = FClock.elapsed();
        // The first tick only sets the starting point, since there is no earlier one to measure
        // from. Ticks later than 2000 ms after the burst still count in FTicks but no longer widen
        // the largest gap.
        if (FLastTickMs >= 0 && (FBurstEndMs < 0 || now <= FBurstEndMs + 2000))
            FTickGapMax = std::max(FTickGapMax, now - FLastTickMs);
        FLastTickMs = now;
        ++FTicks;
    }

private:
    // Ten minutes, five times the 120 seconds that each call may wait for its answer.
    static constexpr qint64 kGiveUpMs = 600000;

    QDBusMessage call(const char* method) const {
        return QDBusMessage::createMethodCall(remote::serviceName(), remote::kObjectPath,
                                              remote::kInterface, method);
    }

    void sendStart() {
        // Counted when sent, not when answered: the sending loop in run() ends on this count.
        ++FSent;
        // The long timeout lets a slow answer under load count as answered. Each watcher deletes
        // itself once finished; any still waiting belong to this object and go with it.
        auto* w = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(call("Start"), 120000), this);
        connect(w, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* p) {
            p->isError() ? ++FFailed : ++FAnswered;
            FLastAnswerMs = FClock.elapsed();
            p->deleteLater();
        });
    }

    void askStatus() {
        // When the burst is sent and settled, no new query goes out, so FStatusOut can fall to
        // zero and the done timer can finish. At least one query is made in any case.
        if (FSent >= FCalls && FAnswered + FFailed >= FCalls && FStatusAsked > 0 &&
            FBurstEndMs >= 0)
            return;
        ++FStatusAsked;
        ++FStatusOut;
        // Captured by value in the reply handler, because several queries can be under way at once
        // and each needs its own start time.
        const qint64 asked = FClock.elapsed();
        auto* w = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(call("Status"), 120000), this);
        connect(w, &QDBusPendingCallWatcher::finished, this,
                [this, asked](QDBusPendingCallWatcher* p) {
                    // Lowered for errors as well, since finish() waits for this to reach zero.
                    // Failed queries add no time to the figures.
                    --FStatusOut;
                    if (p->isError())
                        ++FStatusFailed;
                    else
                        FStatusMs.push_back(FClock.elapsed() - asked);
                    p->deleteLater();
                });
    }

    void finish() {
        std::vector<qint64> s = FStatusMs;
        std::sort(s.begin(), s.end());
        const double mean =
            s.empty() ? 0 : double(std::accumulate(s.begin(), s.end(), qint64(0))) / s.size();
        std::printf("calls_sent %d\n", FSent);
        std::printf("calls_answered %d\n", FAnswered);
        std::printf("calls_failed %d\n", FFailed);
        std::printf("burst_ms %lld\n", static_cast<long long>(FBurstEndMs));
        std::printf("last_answer_ms %lld\n", static_cast<long long>(FLastAnswerMs));
        std::printf("status_asked %d\n", FStatusAsked);
        std::printf("status_failed %d\n", FStatusFailed);
        std::printf("status_mean_ms %.1f\n", mean);
        // The index stays inside the sorted list for any size above zero: 40 answers give 40 * 95
        // / 100 = 38, the 39th smallest, and a single answer gives index 0.
        std::printf("status_p95_ms %lld\n",
                    static_cast<long long>(s.empty() ? 0 : s[s.size() * 95 / 100]));
        std::printf("status_max_ms %lld\n", static_cast<long long>(s.empty() ? 0 : s.back()));
        std::printf("countdown_ticks %d\n", FTicks);
        std::printf("countdown_tick_gap_max_ms %lld\n", static_cast<long long>(FTickGapMax));
        std::fflush(stdout);
        // The exit code tells a calling script whether any call or status query failed.
        QCoreApplication::exit(FFailed > 0 || FStatusFailed > 0 ? 1 : 0);
    }

    const int FCalls;
    const int FSeconds;
    QElapsedTimer FClock;
    int FSent = 0;
    int FAnswered = 0;
    int FFailed = 0;
    qint64 FBurstEndMs = -1;
    qint64 FLastAnswerMs = 0;
    int FStatusAsked = 0;
    int FStatusOut = 0;
    int FStatusFailed = 0;
    std::vector<qint64> FStatusMs;
    int FTicks = 0;
    qint64 FLastTickMs = -1;
    qint64 FTickGapMax = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_flood CALLS SECONDS\n");
        return 2;
    }
    // Text that is not a number becomes 0 and is raised to 1, which also keeps the divisor in
    // run() above zero.
    Flood flood(std::max(1, std::atoi(argv[1])), std::max(1, std::atoi(argv[2])));
    // Checked before waiting, because waitForKestrine() uses the bus interface, which needs a live
    // connection.
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "bench_flood: no session bus\n");
        return 1;
    }
    if (!Flood::waitForKestrine()) {
        std::fprintf(stderr, "bench_flood: Kestrine did not take its name on the bus\n");
        return 1;
    }
    flood.run();
    return app.exec();
}

#include "flood.moc"
