#pragma once
// Where Kestrine keeps its settings, and every section, key and read-site
// default of the settings file, written once for every handler to use.
// Standard C++ and POSIX only.

#include "settings/ShellFolders.h"
#include "settings/uBigIni.h"

#include <cstdint>
#include <optional>
#include <string>

// The settings folder, "…/Velmor/", built from a shell folder as given.
std::string SettingsFolderIn(const std::string& shellFolder);

namespace cfg {

inline constexpr const char* kFolder = "Velmor/";
inline constexpr const char* kConfigFileName = "Velmor.cfg";
// Window positions written by the floating windows' close handlers; never read.
inline constexpr const char* kPositionFileName = "Kestrine.cfg";

// Sections.
inline constexpr const char* sTimer = "Timer";
inline constexpr const char* sChime = "Chime";
inline constexpr const char* sAlarm = "Alarm";
inline constexpr const char* sGeneral = "General";
inline constexpr const char* sClock = "Clock";

// Keys.
inline constexpr const char* kTimer = "Timer";
inline constexpr const char* kEnabled = "Enabled";
inline constexpr const char* kWindow = "Window";
inline constexpr const char* kTop = "Top";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kMessage = "Message";
inline constexpr const char* kLaunch = "Launch";
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kShowMessage = "ShowMessage";
inline constexpr const char* kShowNotifier = "ShowNotifier";
inline constexpr const char* kNotifier = "Notifier";
inline constexpr const char* kHour = "Hour";
inline constexpr const char* kMinute = "Minute";
inline constexpr const char* kNotifiers = "Notifiers";
inline constexpr const char* kNetTime = "NetTime";
inline constexpr const char* kNetTimeHost = "NetTimeHost";
inline constexpr const char* kLastDay = "LastDay";
inline constexpr const char* kSnoozeMinutes = "SnoozeMinutes";
inline constexpr const char* kDays = "Days";
inline constexpr const char* kSleepGraceMinutes = "SleepGraceMinutes";
// Added beside the sounds: how loud each plays, whether the countdown's and
// the alarm's keep ringing until their alert is closed, and whether the
// chime keeps quiet while the desktop is in Do Not Disturb.
inline constexpr const char* kVolume = "Volume";
inline constexpr const char* kRepeatSound = "RepeatSound";
inline constexpr const char* kQuietInDoNotDisturb = "QuietInDoNotDisturb";
// Added with the named timers: whether a countdown repeats (a missing key
// repeats, as the countdown always did), the prefix of a named timer's
// section ("Timer: Tea"), and whether the tray icon shows how much of the
// soonest countdown's period is left.
inline constexpr const char* kRepeat = "Repeat";
inline constexpr const char* kNamedTimerPrefix = "Timer: ";
inline constexpr const char* kTrayProgress = "TrayProgress";

// Defaults of the start-up reads.
namespace startup {
inline constexpr int32_t TimerPeriod = 30000;
inline constexpr bool TimerEnabled = false;
inline constexpr bool TimerWindow = false;
inline constexpr bool ClockWindow = false;
inline constexpr bool AlarmEnabled = false;
inline constexpr bool ChimeEnabled = false;
inline constexpr bool Notifiers = true;
inline constexpr int32_t AlarmHour = 12;
inline constexpr int32_t AlarmMinute = 0;
inline constexpr bool ChimeNotifier = false;
inline constexpr int32_t LastDay = -1;
} // namespace startup

// A sound's volume, in percent as it sounds. A value outside the range
// reads as the default (full volume, as every sound played before there was
// a volume), and stays in the file as it is.
namespace sound {
inline constexpr int32_t MinVolume = 0;
inline constexpr int32_t MaxVolume = 100;
inline constexpr int32_t Volume = 100;
// A missing key: the sound plays once.
inline constexpr bool RepeatSound = false;
} // namespace sound

// Defaults of the reads made when the countdown expires.
namespace expiry {
inline constexpr const char* Title = "Kestrine - Alarm!";
inline constexpr const char* Message = "This is a Kestrine alarm message!";
inline constexpr bool ShowNotifier = true;
inline constexpr const char* Sound = "";
inline constexpr const char* Launch = "";
inline constexpr bool ShowMessage = true;
} // namespace expiry

// Defaults of the reads made by the hourly chime.
namespace chime {
inline constexpr const char* Sound = "";
inline constexpr const char* Launch = "";
} // namespace chime

// Defaults of the reads made by the daily alarm. An empty title means no
// dialog, an empty message no balloon; where they fill the dialog and the
// balloon the defaults are "Alarm!".
namespace alarm {
inline constexpr const char* Sound = "";
inline constexpr const char* Launch = "";
inline constexpr const char* TitleGate = "";
inline constexpr const char* TitleText = "Alarm!";
inline constexpr const char* MessageGate = "";
inline constexpr const char* MessageText = "Alarm!";
// Snoozing: the alarm comes again this many minutes later.
inline constexpr int32_t SnoozeMinutes = 5;
inline constexpr int32_t SnoozeMinutesLow = 1;
inline constexpr int32_t SnoozeMinutesHigh = 60;
// An alarm whose minute fell while the machine slept rings on waking when
// it was due at most this many minutes before (Alarm/SleepGraceMinutes,
// see added::SleepGraceMinutes).
inline constexpr int32_t SleepGraceMinutesLow = 0;
inline constexpr int32_t SleepGraceMinutesHigh = 1440;
} // namespace alarm

// Defaults the settings dialog shows for keys the file does not hold. The
// sound fields propose the program's own path with ".wav".
namespace dialog {
inline constexpr const char* TimerTitle = "Kestrine Timer!";
inline constexpr const char* TimerMessage = "This is a Kestrine timer alarm message!";
inline constexpr const char* TimerLaunch = "";
inline constexpr bool TimerShowMessage = true;
inline constexpr bool TimerShowNotifier = true;
inline constexpr bool ChimeEnabled = false;
inline constexpr const char* ChimeLaunch = "";
inline constexpr bool AlarmEnabled = false;
inline constexpr const char* AlarmTitle = "Alarm!";
inline constexpr const char* AlarmMessage = "This is a Kestrine alarm message!";
inline constexpr int32_t AlarmHour = 12;
inline constexpr int32_t AlarmMinute = 0;
inline constexpr const char* AlarmLaunch = "";
inline constexpr bool Notifiers = true;
inline constexpr bool NetTime = false;
inline constexpr const char* NetTimeHost = "";
inline constexpr int32_t LastDayAfterOk = -1;
inline constexpr int32_t AlarmSnoozeMinutes = alarm::SnoozeMinutes;
inline constexpr int32_t Volume = sound::Volume;
inline constexpr bool RepeatSound = sound::RepeatSound;
} // namespace dialog

// Keys added to the settings file over time whose best value for a new user
// is not the behaviour Kestrine had before the key existed. A file that
// lacks one goes on behaving exactly as it did (Old), in the schedulers and
// in the settings dialog alike; a user without a settings file gets New,
// and the save that makes the file writes it there (see TSettingsFile), so
// that the file and the dialog agree from then on. A key added later whose
// new default differs from the old behaviour gets a line here.
namespace added {
struct TKey {
    const char* Section;
    const char* Ident;
    const char* Old;
    const char* New;
};
// The chime keeps quiet while the desktop is in Do Not Disturb.
inline constexpr TKey QuietInDoNotDisturb{sChime, kQuietInDoNotDisturb, "0", "1"};
// The alarm missed in a sleep of up to this many minutes rings on waking.
inline constexpr TKey SleepGraceMinutes{sAlarm, kSleepGraceMinutes, "0", "60"};
// The tray icon shows how much of the soonest countdown's period is left.
inline constexpr TKey TrayProgress{sGeneral, kTrayProgress, "0", "1"};
inline constexpr TKey All[] = {QuietInDoNotDisturb, SleepGraceMinutes, TrayProgress};

// The value a missing key stands for in this file: Old where the file
// exists, New where it does not yet.
inline const char* DefaultOf(const TBigIniFile& ini, const TKey& key) {
    return ini.FileExisted() ? key.Old : key.New;
}
bool ReadBool(TBigIniFile& ini, const TKey& key);
// An integer that must lie in [low, high]; anything else reads as the default.
int32_t ReadBoundedInteger(TBigIniFile& ini, const TKey& key, int32_t low, int32_t high);
} // namespace added

// The days of the week an alarm rings on, one bit each: bit 0 Monday to
// bit 6 Sunday (Qt::DayOfWeek - 1). Stored as the English short names in
// that order, separated by commas ("Mon,Tue,Wed,Thu,Fri"), whatever the
// user's language; an empty value means no day.
using TWeekDays = uint8_t;
inline constexpr TWeekDays kEveryDay = 0x7f;
inline constexpr TWeekDays kNoDay = 0;
// The stored text of a set of days.
std::string WeekDaysText(TWeekDays days);
// The days a stored text names; nothing when it is no such list (an
// unknown name, a day twice). Names are taken in any case, with spaces
// around them.
std::optional<TWeekDays> ParseWeekDays(const std::string& text);
// Whether day (1 Monday to 7 Sunday) is one of days.
inline bool HasWeekDay(TWeekDays days, int day) {
    return day >= 1 && day <= 7 && (days >> (day - 1) & 1) != 0;
}

// Reads an integer that must lie in [low, high]: a missing key, a value
// that is no integer or one out of range gives def. The file is not
// changed.
int32_t ReadBoundedInteger(TBigIniFile& ini, const char* section, const char* key, int32_t def,
                           int32_t low, int32_t high);
// Alarm/Days: missing or unreadable gives every day.
TWeekDays ReadAlarmDays(TBigIniFile& ini);

} // namespace cfg

// The settings file as Kestrine opens it: a save that makes the file starts
// it with the new user's values of the added keys.
class TSettingsFile : public TBigIniFile {
public:
    explicit TSettingsFile(const std::string& FileName);
};
