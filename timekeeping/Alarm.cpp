// The daily alarm: at second 0 of its hour and minute, every day, the alarm
// sound, the alert window, a balloon and the alarm file, each as the settings
// ask.

#include "app/IniText.h"
#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/TimerOffWhileWorking.h"

void TfrmMain::tmrAlarmTimer(QObject* /*Sender*/) {
    // Each value from a reading of its own: a tick can straddle a second.
    // The day is the one of the hour's reading.
    const QDateTime hourReading = FDesktop.now();
    const int hour = hourReading.time().hour();
    const int minute = FDesktop.now().time().minute();
    // Fires once in its minute: a second tick in the same second finds the
    // marker set and clears it. An hour or minute out of range never matches.
    // And once a day: a clock set back a few seconds after it rang, or the
    // hour an autumn clock change repeats, does not ring it again.
    if (!FAlarmEnabled || hour != FAlarmHour || minute != FAlarmMinute ||
        FDesktop.now().time().second() != 0 ||
        FAlarmFiredSecond == FDesktop.now().time().second() ||
        FAlarmLastDate == hourReading.date()) {
        FAlarmFiredSecond = -1;
        return;
    }

    const TTimerOffWhileWorking off(*tmrAlarm);
    FAlarmFiredSecond = FDesktop.now().time().second();
    FAlarmLastDate = hourReading.date();
    emit alarmRang();

    // Read afresh at every alarm. An empty title means no window, an empty
    // message no balloon; where they fill them, a missing key reads "Alarm!".
    using namespace cfg;
    TBigIniFile ini(Options.ConfigFile);
    PlaySoundSetting(ini, sAlarm, alarm::Sound);
    const QString title = ReadText(ini, sAlarm, kTitle, alarm::TitleGate);
    if (!title.isEmpty())
        openAlert(title, ReadShownText(ini, sAlarm, kMessage, alarm::MessageText));
    if (!ReadText(ini, sAlarm, kMessage, alarm::MessageGate).isEmpty())
        NotifyWarning(ReadShownText(ini, sAlarm, kTitle, alarm::TitleText),
                      ReadShownText(ini, sAlarm, kMessage, alarm::MessageText));
    // Any value is handed to the desktop: a file, missing or not, or a web address.
    LaunchSetting(ini, sAlarm, alarm::Launch, TLaunchWhen::Always);
}
