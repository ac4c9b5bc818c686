#include "timekeeping/WallClockPlan.h"

#include "settings/uSettingsFile.h"

#include <QTime>

#include <algorithm>

namespace wallclock {

namespace {

// now with its milliseconds dropped.
QDateTime startOfSecond(const QDateTime& now) {
    return now.addMSecs(-now.time().msec());
}

} // namespace

QDateTime nextTopOfHour(const QDateTime& now, int hourDone) {
    // The top of the hour now is in, found by the instant rather than by
    // setting the time: in the hour autumn repeats, 01:00 names two instants.
    const QTime t = now.time();
    QDateTime top = now.addMSecs(-(qint64(t.minute()) * 60000 + t.second() * 1000 + t.msec()));
    // Still its second 0: it is due now, unless its hour was done.
    if (top == startOfSecond(now) && t.hour() != hourDone)
        return top;
    while (top <= now)
        top = top.addSecs(3600);
    return top;
}

QDateTime nextSecond(const QDateTime& now) {
    return startOfSecond(now).addSecs(1);
}

QDateTime nextAlarm(const QDateTime& now, int hour, int minute, uint8_t days, const QDate& rungOn) {
    const QTime at(hour, minute);
    if (!at.isValid())
        return {};
    const QDateTime from = startOfSecond(now);
    for (int ahead = 0; ahead <= 7; ++ahead) {
        const QDate day = now.date().addDays(ahead);
        if (!cfg::HasWeekDay(days, day.dayOfWeek()) || day == rungOn)
            continue;
        QDateTime due = now;
        due.setDate(day);
        due.setTime(at);
        // A time that spring skips does not come that day.
        if (!due.isValid() || due.time() != at || due < from)
            continue;
        return due;
    }
    return {};
}

int64_t waitFor(const QDateTime& now, const QDateTime& moment) {
    const int64_t ms = now.msecsTo(moment);
    return ms <= 0 ? 0 : std::min(ms + kLandAfterMs, kLongestWaitMs);
}

} // namespace wallclock
