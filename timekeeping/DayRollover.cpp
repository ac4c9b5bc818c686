// The day rollover: once a minute, a new day of the month is recorded in
// memory and under General/LastDay.

#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/TimerOffWhileWorking.h"

#include <QScopeGuard>

void TfrmMain::tmrGeneralTimer(QObject* /*Sender*/) {
    // Once a minute the other schedulers plan again: a wall clock moved
    // without a word (no signal of the kernel's, no time-zone file changed)
    // is noticed within a minute.
    const auto replan = qScopeGuard([this] { planWallClock(); });
    // Only the day of the month counts: the 14th of a later month is no news.
    if (FDesktop.now().date().day() == FLastDay)
        return;

    const TTimerOffWhileWorking off(*tmrGeneral);
    const int32_t recorded = FLastDay;
    FLastDay = FDesktop.now().date().day();
    try {
        TSettingsFile ini(Options.ConfigFile);
        ini.WriteInteger(cfg::sGeneral, cfg::kLastDay, FLastDay);
        ini.UpdateFile();
    } catch (...) {
        // Not on disk: the next tick tries again.
        FLastDay = recorded;
        throw;
    }
}

void TfrmMain::planWallClock() {
    planChime();
    planAlarm();
    // The clock window shows the time anew at once: the clock may have moved.
    tmrClockTimer(this);
}
