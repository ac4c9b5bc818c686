#include "windows/uClockText.h"

#include <array>

namespace {

// The long day names, Sunday first, in the form a name takes standing on its
// own (Finnish "keskiviikko", not "keskiviikkona", "on Wednesday").
std::array<QString, 7> longDayNames(const QLocale& locale) {
    std::array<QString, 7> names;
    names[0] = locale.standaloneDayName(Qt::Sunday, QLocale::LongFormat);
    for (int day = Qt::Monday; day <= Qt::Saturday; ++day)
        names[static_cast<size_t>(day)] = locale.standaloneDayName(day, QLocale::LongFormat);
    return names;
}

} // namespace

QString ClockStampText(const QDateTime& now, const QLocale& locale) {
    const QDate date = now.date();
    // Qt counts Monday = 1 ... Sunday = 7; the names are indexed Sunday = 1.
    const int weekday = date.dayOfWeek() % 7 + 1;
    return longDayNames(locale)[static_cast<size_t>(weekday - 1)] + QStringLiteral(", ") +
           locale.toString(date, QLocale::ShortFormat);
}

QString TimeFormatWithoutZone(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop every unquoted run of "t" (the zone) with the blanks before it;
    // quoted text is kept as it is.
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (!quoted && c == QLatin1Char('t')) {
            while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
                ++i;
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            // A zone in brackets ("H:mm:ss (t)", Spanish) takes its brackets
            // with it.
            if (!out.isEmpty() &&
                (out.back() == QLatin1Char('(') || out.back() == QLatin1Char('['))) {
                const QChar closing =
                    out.back() == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char(']');
                qsizetype next = i + 1;
                while (next < format.size() && format[next].isSpace())
                    ++next;
                if (next < format.size() && format[next] == closing) {
                    out.chop(1);
                    while (!out.isEmpty() && out.back().isSpace())
                        out.chop(1);
                    i = next;
                }
            }
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

QString ClockTimeText(const QDateTime& now, const QLocale& locale) {
    return locale.toString(now.time(), TimeFormatWithoutZone(locale));
}
