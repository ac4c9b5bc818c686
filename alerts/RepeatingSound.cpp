/*
 * Keeps one timed ringing per event and tells the caller what to play and when to wake. start()
 * fills the event's slot, due() hands out plays and moves each ringing on or ends it, and
 * nextDueMs() gives the earliest wake-up, to be asked for again whenever a slot has changed.
 */
#include "alerts/RepeatingSound.h"

#include <algorithm>

uint64_t TRepeatingSound::start(TEvent event, const QString& file, int volume, int64_t lengthMs,
                                int64_t nowMs) {
    const int64_t length = std::max<int64_t>(lengthMs, 0);
    // A 2000 ms sound started at 10000 is due again at 13000 and ends at 310000.
    FRings[index(event)] =
        TRing{file, volume, length, nowMs + kLongestMs, nowMs + length + kGapMs, ++FLastSerial};
    return FLastSerial;
}

bool TRepeatingSound::stop(TEvent event, uint64_t serial) {
    std::optional<TRing>& ring = FRings[index(event)];
    // Serial 0 matches whichever ringing goes; an outdated serial leaves its successor alone.
    if (!ring || (serial != 0 && ring->serial != serial))
        return false;
    ring.reset();
    return true;
}

uint64_t TRepeatingSound::serial(TEvent event) const {
    const std::optional<TRing>& ring = FRings[index(event)];
    return ring ? ring->serial : 0;
}

QList<TRepeatingSound::TPlay> TRepeatingSound::due(int64_t nowMs) {
    QList<TPlay> plays;
    for (size_t i = 0; i < FRings.size(); ++i) {
        std::optional<TRing>& ring = FRings[i];
        if (!ring)
            continue;
        // A play that would begin past the ringing's time is not begun.
        if (nowMs >= ring->endsAtMs) {
            ring.reset();
            continue;
        }
        if (ring->nextMs > nowMs)
            continue;
        plays << TPlay{i == 0 ? TEvent::Countdown : TEvent::Alarm, ring->file, ring->volume,
                       ring->serial};
        // From now, not from when it was due: a late wake-up never brings
        // two plays close together.
        ring->nextMs = nowMs + ring->lengthMs + kGapMs;
    }
    return plays;
}

// A ringing's end counts as a wake-up too, so that due() runs then and clears the slot.
std::optional<int64_t> TRepeatingSound::nextDueMs() const {
    std::optional<int64_t> next;
    for (const std::optional<TRing>& ring : FRings)
        if (ring)
            next = next ? std::min(*next, std::min(ring->nextMs, ring->endsAtMs))
                        : std::min(ring->nextMs, ring->endsAtMs);
    return next;
}
