#pragma once
// A sound that keeps ringing: the countdown's or the alarm's sound, played
// again after it has ended and a short gap, until the event's alert window is
// closed, for at most kLongestMs from its first play. One ringing per event:
// a new one takes the place of the last. It never overlaps itself, since the
// next play waits for the end of the last.
//
// Only the timing: the caller plays what is due and wakes up when
// nextDueMs() says. Times are milliseconds on a clock that only moves
// forward. No display is needed.

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class TRepeatingSound {
public:
    // The events whose sound may keep ringing (the chime never does).
    enum class TEvent { Countdown, Alarm };
    // How long a ringing lasts at most, from its first play.
    static constexpr int64_t kLongestMs = 5 * 60 * 1000;
    // The silence between the end of a play and the next.
    static constexpr int64_t kGapMs = 1000;

    struct TPlay {
        TEvent event;
        QString file;
        int volume;
        // Which ringing it belongs to.
        uint64_t serial;
    };

    // The sound of event, lengthMs long, started at nowMs: it rings again
    // after its end. Returns the ringing's serial (never 0).
    uint64_t start(TEvent event, const QString& file, int volume, int64_t lengthMs, int64_t nowMs);
    // Ends event's ringing; with a serial, only when that ringing is still
    // the one going. True when a ringing ended.
    bool stop(TEvent event, uint64_t serial = 0);
    bool ringing(TEvent event) const { return FRings[index(event)].has_value(); }
    // The serial of event's ringing; 0 when none goes.
    uint64_t serial(TEvent event) const;

    // The plays due at nowMs, each counted as started then; ringings past
    // their time end here.
    QList<TPlay> due(int64_t nowMs);
    // When the next play is due; none when nothing rings.
    std::optional<int64_t> nextDueMs() const;

private:
    struct TRing {
        QString file;
        int volume;
        int64_t lengthMs;
        int64_t endsAtMs;
        int64_t nextMs;
        uint64_t serial;
    };
    static size_t index(TEvent event) { return event == TEvent::Countdown ? 0 : 1; }

    std::array<std::optional<TRing>, 2> FRings;
    uint64_t FLastSerial = 0;
};
