#pragma once
// Kestrine's command line: the commands that drive a running Kestrine (or
// start one and then carry them out), and those that work on their own.
// Parsing is pure: it reads the arguments and nothing else.

#include <QString>
#include <QStringList>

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
    bool json = false;         // --status --json
    bool autostartOn = false;  // --autostart on
    QString error;             // one line when the command line is bad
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

// A period as --set takes it, within the Set Timer dialog's bounds:
// h:mm:ss (hours 0 to 595), m:ss (minutes 0 to 59), or one number of
// seconds, minutes or hours with s, m or h after it (90s, 25m, 2h).
Period parsePeriod(const QString& text);

// What --help prints, and what follows the one line of a bad command line.
QString usage();
QString versionText();

// The countdown's state as --status prints it, one line:
// "running 00:12:34 of 00:25:00", or with json
// {"state":"running","remaining":"00:12:34","period":"00:25:00",
//  "remaining_ms":754000,"period_ms":1500000}.
QString statusText(bool running, int32_t remainingMs, int32_t periodMs, bool json);
// The same when no Kestrine runs.
QString notRunningText(bool json);

} // namespace cli
