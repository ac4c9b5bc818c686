#pragma once
// What every Qt test binary pins before its application object exists: the
// time zone, the locale and the offscreen platform.

#include <QLocale>

#include <cstdlib>
#include <ctime>

namespace testing_support {

inline void pinTestEnvironment() {
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("LC_ALL", "C.UTF-8", 1);
    // Qt takes the interface language from LANGUAGE before LC_ALL.
    unsetenv("LANGUAGE");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// Once the application object exists: the locale Qt formats with.
inline void pinTestLocale() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace testing_support
