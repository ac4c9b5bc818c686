/*
 * Moves a countdown on by one shared tick: countDown first takes a second off Remaining, then
 * afterCount decides whether the period has run out. FiredSecond carries the wall-clock second of
 * the last firing between ticks, so one second does not fire twice in a row. The name alone
 * decides the settings section and the tag.
 */
#include "timekeeping/TCountdown.h"

#include "settings/uSettingsFile.h"

#include <limits>

std::string TCountdown::section() const {
    return isFirst() ? std::string(cfg::sTimer)
                     : std::string(cfg::kNamedTimerPrefix) + FName.toStdString();
}

QString TCountdown::tag() const {
    return isFirst() ? QStringLiteral("countdown") : QStringLiteral("countdown:") + FName;
}

bool TCountdown::countDown() {
    if (FSkipNext) {
        FSkipNext = false;
        return false;
    }
    // A hand-edited period can sit at the bottom of the range: never wrap.
    const int64_t next = int64_t(Remaining) - 1000;
    Remaining = next < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                           : int32_t(next);
    return true;
}

TCountdown::TTick TCountdown::afterCount(const std::function<int()>& wallSecond) {
    if (Remaining > 0) {
        FiredSecond = -1;
        return TTick::Counted;
    }
    // Waiting leaves Remaining at or below zero; with the mark cleared, the next tick fires even
    // if the clock still reads the same second.
    if (FiredSecond == wallSecond()) {
        // Fired already in this wall-clock second: one more tick.
        FiredSecond = -1;
        return TTick::Waits;
    }
    Remaining = Interval;
    FiredSecond = wallSecond();
    return TTick::Fires;
}

bool isTimerName(const QString& name) {
    if (name.isEmpty() || name.size() > kLongestTimerName || name.trimmed() != name ||
        name.compare(QLatin1String(cfg::sTimer), Qt::CaseInsensitive) == 0)
        return false;
    // Line and paragraph separators have Unicode categories of their own, which the control and
    // format tests miss.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QLatin1Char(']') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}
