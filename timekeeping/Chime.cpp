// The hourly chime: at second 0 of minute 0 of every hour of the local wall
// clock, the chime sound, the chime file and, when asked for, a balloon that
// names the hour.

#include "app/IniText.h"
#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/TimerOffWhileWorking.h"
#include "timekeeping/WallClockPlan.h"

void TfrmMain::tmrChimeTimer(QObject* /*Sender*/) {
    // However the look ends, the chime sleeps until the next top of the hour.
    const TTimerOffWhileWorking off(*tmrChime, [this] { planChime(); });
    // Each value from a reading of its own: a tick can straddle a second.
    const int minute = FDesktop.now().time().minute();
    const int hour = FDesktop.now().time().hour();
    // The same hour never chimes twice in a row: not when two ticks fall in
    // second 0, not when the clock is set back, not in the hour an autumn
    // clock change repeats. A second 0 that no tick saw is not made up.
    if (!FChimeEnabled || minute != 0 || FChimeLastHour == hour ||
        FDesktop.now().time().second() != 0)
        return;

    FChimeLastHour = hour;
    emit chimed(hour);
    const QString hourText = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));

    // Read afresh at every chime, so a changed sound or file counts at once.
    using namespace cfg;
    TSettingsFile ini(Options.ConfigFile);
    // Where the user asked for it, the chime keeps quiet while the desktop
    // is in Do Not Disturb: no sound, no file, no balloon. The desktop is
    // asked only then.
    if (added::ReadBool(ini, added::QuietInDoNotDisturb) && FDesktop.doNotDisturb())
        return;
    // The chime plays once: it never keeps ringing.
    const bool played = PlaySoundSetting(ini, sChime, chime::Sound).has_value();
    // Any value is handed to the desktop: a file, missing or not, or a web address.
    LaunchSetting(ini, sChime, chime::Launch, TLaunchWhen::Always);
    // A passing word: the server may let it go by quietly.
    if (FChimeNotifier)
        NotifyWarning(tr("Chime"),
                      tr("Chime on the hour: %1").arg(hourText + QStringLiteral(":00")), {},
                      platform::TBalloonUrgency::Low, played);
}

void TfrmMain::planChime() {
    if (!FChimeEnabled || FClosed) {
        tmrChime->stop();
        return;
    }
    const QDateTime now = FDesktop.now();
    tmrChime->start(int(wallclock::waitFor(now, wallclock::nextTopOfHour(now, FChimeLastHour))));
}
