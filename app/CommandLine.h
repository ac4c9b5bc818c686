#pragma once
// Kestrine's command line: the commands that drive a running Kestrine (or
// start one and then carry them out), and those that work on their own.
// Parsing is pure: it reads the arguments and nothing else.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

#include <cstdint>

namespace cli {

enum class Command {
    None, // start Kestrine (a second start does nothing)
    Start,
    Stop,
    Reset,
    Set,
    ToggleTimer,
    ToggleClock,
    Settings,
    About,
    Status,
    Quit,
    Snooze,
    Timers,      // --timers: one line per timer
    RemoveTimer, // --remove-timer NAME
    Autostart,
    Help,
    Version,
};

// The exit statuses of the command line.
enum ExitStatus {
    Done = 0,
    Failed = 1,     // no session bus, no answer, a failed command or autostart entry
    BadUsage = 2,   // a bad command or period: nothing was done
    NotRunning = 3, // --status and --quit when no Kestrine runs
};

struct CommandLine {
    Command command = Command::None;
    int32_t periodSeconds = 0; // --set
    // --timer NAME (and --remove-timer NAME): the timer a command acts on;
    // empty for the first one, the menu's.
    QString timer;
    // --set: --once or --repeat; none leaves the timer as it is (a timer
    // --set makes repeats).
    std::optional<bool> repeat;
    // --set @HH:MM: the period ends when the wall clock next shows this
    // time (resolved by resolveTimeOfDay when the command is carried out).
    QTime endsAt;
    bool json = false;        // --status --json
    bool autostartOn = false; // --autostart on
    bool force = false;       // --autostart ... --force
    QString error;            // one line when the command line is bad
};

// Reads the program's arguments (the first is the program itself). Options
// that Qt takes for itself (-platform NAME, -display NAME, -session ID, ...)
// are left to Qt and never count as a command.
CommandLine parseCommandLine(const QStringList& arguments);

// The longest period the Set Timer dialog takes, in seconds (595:59:59).
int32_t longestPeriodSeconds();

struct Period {
    bool ok = false;
    int32_t seconds = 0;
    QString error; // why the text is no period, one line
};

// A period as --set takes it, within the Set Timer dialog's bounds (at most
// 595:59:59). Either a clock, h:mm:ss (hours 0 to 595) or m:ss (minutes 0
// to 59), with two digits after each ":"; or amounts, each a number with
// its unit right after it, h, m or s, hours before minutes before seconds,
// each unit at most once, with or without spaces between them: 2h, 90m,
// 45s, 1h30m, 1h 30m, 1h 0m 15s. The amounts add up, so 90m is 1:30:00.
Period parsePeriod(const QString& text);

// Input as an error line repeats it: at most 60 characters (then "…"), and
// nothing that would break the line or steer the terminal (line ends,
// control and formatting characters are written as \n, \t, \x1b, \u{202e}).
QString echoed(QStringView text);

// The columns text takes on a terminal: two for an East Asian wide
// character, none for a combining mark, one for any other.
int displayWidth(QStringView text);

// The seconds from now until the wall clock next shows at (a time that has
// come today is tomorrow's; a moment away gives 0 is never: at least 1 s).
int32_t secondsUntil(const QTime& at, const QDateTime& now);
// A --set @HH:MM made into its period, as of now.
void resolveTimeOfDay(CommandLine& line, const QDateTime& now);

// One line of --timers: name, running or stopped, the time left, the
// period, once or repeat, separated by tabs.
QString timerLine(const QString& name, bool running, int32_t remainingMs, int32_t periodMs,
                  bool repeat);

// What --help prints.
QString usage();
// What follows the one line of a bad command line.
QString usageHint();
QString versionText();

// The countdown's state as --status prints it, one line:
// "running 00:12:34 of 00:25:00", or with json
// {"state":"running","remaining":"00:12:34","period":"00:25:00",
//  "remaining_ms":754000,"period_ms":1500000}.
QString statusText(bool running, int32_t remainingMs, int32_t periodMs, bool json);
// The same when no Kestrine runs.
QString notRunningText(bool json);

} // namespace cli
