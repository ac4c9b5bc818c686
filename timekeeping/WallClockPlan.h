#pragma once
// When the wall-clock schedulers next have something to do. Each sleeps
// until then rather than looking at the clock several times a second: a
// laptop that runs Kestrine all day wakes only when something is due.
//
// The moments are instants of the wall clock in the zone `now` carries, so
// the daylight-saving changes come out right: the hour that spring skips has
// no top, the hour autumn repeats has two. Planning only decides when a
// scheduler looks again; what it does then (the same-second rules, the hour
// that never chimes twice) stays the scheduler's own.

#include <QDate>
#include <QDateTime>

#include <cstdint>

namespace wallclock {

// A scheduler wakes this much after its moment, so that its reading of the
// wall clock is surely at or past it.
inline constexpr int64_t kLandAfterMs = 3;
// The longest a planned wait lasts: the alarm a week ahead is planned in
// steps of a day (the wall clock is looked at far more often anyway).
inline constexpr int64_t kLongestWaitMs = 24 * 3600 * 1000;

// The next top of an hour (minute 0, second 0): the one whose second now is
// in, unless hourDone says its hour was chimed already, else the next.
QDateTime nextTopOfHour(const QDateTime& now, int hourDone = -1);

// The next start of a second after now.
QDateTime nextSecond(const QDateTime& now);

// The alarm's next moment, hour:minute:00, not before the second now is
// in, on a day that is one of days (cfg::TWeekDays) and not rungOn; null
// when there is none within a week (no day set, a time that does not exist).
QDateTime nextAlarm(const QDateTime& now, int hour, int minute, uint8_t days, const QDate& rungOn);

// How long to wait from now until moment is surely past, in milliseconds,
// at most kLongestWaitMs; 0 for a moment that has come.
int64_t waitFor(const QDateTime& now, const QDateTime& moment);

} // namespace wallclock
