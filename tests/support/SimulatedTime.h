#pragma once
// Runs a controller's five timers on simulated time. The timers' own events
// are held back, so nothing fires on the real clock; advance() moves the fake
// clocks forward and, at the moment each started timer is due, runs its
// handler through the controller's own dispatch (as its timeout would).
//
// A timer is due one interval after it was last seen started: after the
// driver ran it (its handler may have switched it off and on again), or when
// the driver first finds it running. A timer that is stopped is never due.

#include "app/uMain.h"
#include "support/FakeDesktop.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

namespace testing_support {

class SimulatedTime : public QObject {
public:
    SimulatedTime(TfrmMain& form, FakeDesktop& desk);
    ~SimulatedTime() override;

    // Moves the clocks forward by ms, running every handler that falls due
    // on the way, in the order they fall due (ties in the controller's order
    // of its timers: main, chime, alarm, general, clock, sound repeat).
    void advance(int64_t ms);
    // Advances until the wall clock reads at least t.
    void runUntil(const QDateTime& t);
    // Called after each handler the driver runs, with the timer it ran.
    std::function<void(QTimer*)> afterEach;
    // How many handlers the driver ran, per timer.
    int runs(QTimer* timer) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notice();

    TfrmMain& FForm;
    FakeDesktop& FDesk;
    // The five timers in the controller's order, each one's due time (none
    // when it is stopped) and how often it ran.
    static constexpr int kTimers = 6;
    static constexpr int64_t kNotDue = std::numeric_limits<int64_t>::max();
    std::array<QTimer*, kTimers> FTimers{};
    std::array<QPointer<QTimer>, kTimers> FWatched;
    std::array<int64_t, kTimers> FDue{};
    std::array<int, kTimers> FRuns{};
    // Each timer's id and interval when its due time was taken: a timer
    // started anew by another handler is due one interval from then.
    std::array<std::pair<int, int>, kTimers> FIds{};
    bool restarted(int i) const;
};

} // namespace testing_support
