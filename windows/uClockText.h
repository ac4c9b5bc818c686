#pragma once
// The clock window's two texts, from one reading of the clock and a locale:
// the date line ("Wednesday, 12/16/26") and the time with seconds and without
// a time-zone name ("10:00:30 AM").

#include <QDateTime>
#include <QLocale>
#include <QString>

// The locale's long stand-alone name of the date's weekday, ", ", then the
// date in the locale's short format. The weekday counts from Sunday = 1 to Saturday = 7.
QString ClockStampText(const QDateTime& now, const QLocale& locale);

// The time of day in the locale's long time format, without its time zone.
QString ClockTimeText(const QDateTime& now, const QLocale& locale);

// The locale's long time format with every time-zone field taken out.
QString TimeFormatWithoutZone(const QLocale& locale);
