#pragma once
// A wall clock and a monotonic clock for tests, which move only when told.
// Every reading of the wall clock is counted. Readings can be scripted (the
// next values, in order), and the clock can be made to move on by a step
// after each reading, as a real clock does while a handler works. The
// wall-clock value carries its own time zone, so a test can run in
// Europe/Berlin across a daylight-saving change.

#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <cstdint>
#include <functional>

namespace testing_support {

class FakeClock {
public:
    explicit FakeClock(const QDateTime& start) { set(start); }

    // One reading: the next scripted value if there is one, else the clock's
    // time, which then moves on by the step per reading.
    QDateTime read() const {
        ++FReadings;
        if (!FScript.isEmpty())
            return FScript.takeFirst();
        const QDateTime reading = current();
        if (FStepPerReadingMs != 0)
            const_cast<FakeClock*>(this)->advance(FStepPerReadingMs);
        return reading;
    }

    QDateTime current() const {
        return FSpec == Qt::TimeZone ? QDateTime::fromMSecsSinceEpoch(FEpochMs, FZone)
                                     : QDateTime::fromMSecsSinceEpoch(FEpochMs, FSpec, FOffset);
    }
    // Sets the wall clock (with the zone the value carries); the monotonic
    // clock is not affected, as when a user sets the time. The kernel tells
    // that the clock was set (onSet).
    void set(const QDateTime& t) {
        setSilently(t);
        if (onSet)
            onSet();
    }
    // The same without the kernel's word: a clock moved by other means
    // (libfaketime), which only a later look at the clock finds.
    void setSilently(const QDateTime& t) {
        FEpochMs = t.toMSecsSinceEpoch();
        FSpec = t.timeSpec();
        FOffset = t.offsetFromUtc();
        FZone = FSpec == Qt::TimeZone ? t.timeZone() : QTimeZone();
    }
    std::function<void()> onSet;
    void setTime(const QTime& t) {
        QDateTime now = current();
        now.setTime(t);
        set(now);
    }
    // Moves both clocks forward.
    void advance(int64_t ms) {
        FEpochMs += ms;
        FMonotonicMs += ms;
    }
    int64_t monotonicMs() const { return FMonotonicMs; }

    int readings() const { return FReadings; }
    void resetReadings() { FReadings = 0; }
    // The next readings answer these values, in order, whatever the time.
    void script(const QList<QDateTime>& readings) { FScript = readings; }
    // After each unscripted reading both clocks move on by ms.
    void stepPerReading(int64_t ms) { FStepPerReadingMs = ms; }

private:
    // The wall clock: an instant, and the zone its readings carry.
    int64_t FEpochMs = 0;
    Qt::TimeSpec FSpec = Qt::LocalTime;
    int FOffset = 0;
    QTimeZone FZone;
    int64_t FMonotonicMs = 1'000'000;
    mutable int FReadings = 0;
    mutable QList<QDateTime> FScript;
    int64_t FStepPerReadingMs = 0;
};

} // namespace testing_support
