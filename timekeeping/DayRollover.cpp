// The day rollover: once a minute, a new day of the month is recorded in
// memory and under General/LastDay.

#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/TimerOffWhileWorking.h"

void TfrmMain::tmrGeneralTimer(QObject* /*Sender*/) {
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
