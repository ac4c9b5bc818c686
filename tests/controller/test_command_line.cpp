// The command line: what it reads, the periods it takes, what --status
// prints, and what a command does when no Kestrine can be reached. Nothing
// here needs a session bus.

#include "app/CommandLine.h"
#include "app/RemoteClient.h"

#include <QTextStream>
#include <QTimeZone>
#include <gtest/gtest.h>

using cli::Command;
using platform::InstanceCheck;

namespace {

// Puts the program name first, as an argument list must have it. Skipping empty parts makes "" a
// start without arguments, and a word here cannot hold a space, so "--set 1h 30m" arrives as three
// words.
QStringList args(const QString& line) {
    return QStringList{"kestrine"} + line.split(' ', Qt::SkipEmptyParts);
}

} // namespace

// Fields a command does not use are expected at 0 and false, so a value leaking from one option
// into another shows up. Periods are in seconds: 1h 0m 15s is 3600 + 15 = 3615.
TEST(CommandLine, ReadsEachCommandAndItsValue) {
    const struct {
        const char* line;
        Command command;
        int32_t period;
        bool json;
        // False both for off and for a line without --autostart, so a reader of this field must
        // look at the command first.
        bool autostartOn;
    } cases[] = {
        {"", Command::None, 0, false, false},
        {"--start", Command::Start, 0, false, false},
        {"--stop", Command::Stop, 0, false, false},
        {"--reset", Command::Reset, 0, false, false},
        {"--set 1:30:00", Command::Set, 5400, false, false},
        {"--set=25m", Command::Set, 1500, false, false},
        // A period with spaces, unquoted.
        {"--set 1h 30m", Command::Set, 5400, false, false},
        {"--set 1h 0m 15s", Command::Set, 3615, false, false},
        {"--toggle-timer", Command::ToggleTimer, 0, false, false},
        {"--toggle-clock", Command::ToggleClock, 0, false, false},
        {"--settings", Command::Settings, 0, false, false},
        {"--about", Command::About, 0, false, false},
        {"--status", Command::Status, 0, false, false},
        {"--json --status", Command::Status, 0, true, false},
        {"--quit", Command::Quit, 0, false, false},
        {"--snooze", Command::Snooze, 0, false, false},
        {"--autostart on", Command::Autostart, 0, false, true},
        {"--autostart off", Command::Autostart, 0, false, false},
        {"--autostart on --force", Command::Autostart, 0, false, true},
        {"--force --autostart off", Command::Autostart, 0, false, false},
        {"--help", Command::Help, 0, false, false},
        {"-h", Command::Help, 0, false, false},
        {"--version", Command::Version, 0, false, false},
        // One dash reads as two, as Qt's own options do.
        {"-start", Command::Start, 0, false, false},
        // Qt's options stay Qt's: the session manager restarts with -session.
        {"-session 1a2b3c --start", Command::Start, 0, false, false},
        {"-platform offscreen -display :0 --style=fusion -reverse", Command::None, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const cli::CommandLine line = cli::parseCommandLine(args(c.line));
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.command, c.command);
        EXPECT_EQ(line.periodSeconds, c.period);
        EXPECT_EQ(line.json, c.json);
        EXPECT_EQ(line.autostartOn, c.autostartOn);
        // Worked out from the row's own text: force must be set wherever --force stands, before or
        // after --autostart, and be clear in the other rows.
        EXPECT_EQ(line.force, QString(c.line).contains("--force"));
    }
}

// A refusal comes back as a message without a line break, and no command. In --set 25m now the
// stray word counts as part of the period, because an unquoted period may span several words; so
// the complaint is about the period and not about an unexpected argument.
TEST(CommandLine, RefusesABadCommandLineInOneLine) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--start now", "unexpected argument \"now\""},
        {"--set 25m now", "bad period \"25m now\""},
        {"--start --stop", "one command at a time, not --start and --stop"},
        {"--status --quit", "one command at a time"},
        {"--set 25m --set 5m", "one command at a time"},
        {"--json", "--json goes with --status"},
        {"--start --json", "--json goes with --status"},
        {"--set", "missing value after '--set'"},
        {"--set 99:99", "bad period \"99:99\""},
        {"--set -5", "bad period \"-5\": a period cannot be negative"},
        {"--autostart", "missing value after '--autostart'"},
        {"--autostart yes", "--autostart takes on or off, not \"yes\""},
        {"--force", "--force goes with --autostart"},
        {"--start --force", "--force goes with --autostart"},
        {"--start=1", "unexpected value after '--start'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const cli::CommandLine line = cli::parseCommandLine(args(c.line));
        // Compared as a prefix, so a row can stop before the explanation: the one for 99:99 pins
        // the quoted period and leaves the reason to the test of parsePeriod().
        EXPECT_TRUE(line.error.startsWith(c.error)) << line.error.toStdString();
        EXPECT_FALSE(line.error.contains('\n'));
        // Holds even where a good command was read before the fault, as in --start now, so a
        // caller going by the command alone finds nothing to carry out.
        EXPECT_EQ(line.command, Command::None);
    }
}

// Both notations share one upper bound, 595:59:59, which is 595 * 3600 + 59 * 60 + 59 = 2145599
// seconds; as milliseconds that still fits an int32_t. The clock form holds minutes to 0 to 59, so
// 1:60:00 is refused, while amounts add up, so 1h 90m is 3600 + 5400 = 9000. Numbers too big for
// an integer must end in a refusal, not wrap around, and leading zeros must not count towards the
// size.
TEST(CommandLine, TakesPeriodsWithinTheSetTimerDialogsBounds) {
    const struct {
        const char* text;
        // Zero is an accepted period (0:00:00, 0s), so a refusal needs a value of its own.
        int32_t seconds; // -1: refused
        const char* error;
    } cases[] = {
        // A clock: h:mm:ss or m:ss.
        {"1:30:00", 5400, ""},
        {"25:00", 1500, ""},
        {"0:05", 5, ""},
        {"0:00:00", 0, ""},
        {"595:59:59", 2145599, ""},
        {"0000595:59:59", 2145599, ""},
        {"596:00:00", -1, "hours run from 0 to 595; the longest period is 595:59:59"},
        {"99999999999999999999:00:00", -1, "hours run from 0 to 595"},
        {"1:60:00", -1, "minutes run from 0 to 59"},
        {"99:99", -1, "minutes run from 0 to 59"},
        {"90:00", -1, "write longer periods as h:mm:ss or with units (90m)"},
        {"1:00:60", -1, "seconds run from 0 to 59"},
        {"25:5", -1, "two digits each"},
        {"1:5:00", -1, "two digits each"},
        {"1:2:3:4", -1, "write h:mm:ss"},
        // Amounts: numbers with h, m and s, largest first, with or without
        // spaces; they add up.
        {"45s", 45, ""},
        {"90m", 5400, ""},
        {"2h", 7200, ""},
        {"0s", 0, ""},
        {"1h30m", 5400, ""},
        {"1h 30m", 5400, ""},
        {"1h\t30m", 5400, ""},
        {"1h30m15s", 5415, ""},
        {"1h 15s", 3615, ""},
        {"25m 30s", 1530, ""},
        {"1h 90m", 9000, ""},
        {" 25m ", 1500, ""},
        {"595h", 2142000, ""},
        {"595h 59m 59s", 2145599, ""},
        {"2145599s", 2145599, ""},
        {"0000000000000045s", 45, ""},
        {"596h", -1, "the longest period is 595:59:59"},
        {"595h 60m", -1, "the longest period is 595:59:59"},
        {"2145600s", -1, "the longest period is 595:59:59"},
        {"99999999999999999999h", -1, "the longest period is 595:59:59"},
        {"9223372036854775807s 1s", -1, "at most once each"},
        {"30m 1h", -1, "at most once each, in that order, as in 1h 30m 15s"},
        {"1h 1h", -1, "at most once each, in that order"},
        {"1h30", -1, "give each number its unit right after it, h, m or s, as in 1h30m"},
        {"1 h", -1, "write each unit right after its number, as in 1h 30m"},
        {"90", -1, "give a unit: 90s, 90m or 90h"},
        {"0000000090", -1, "give the number a unit: s, m or h"},
        {"25 m", -1, "write each unit right after its number"},
        {"1h 30 m", -1, "write each unit right after its number"},
        {"-5", -1, "cannot be negative"},
        {"-5m", -1, "cannot be negative"},
        {"1.5h", -1,
         "write h:mm:ss, m:ss, or numbers with h, m and s in that order "
         "(1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)"},
        {"25M", -1, "write h:mm:ss"},
        {"h", -1, "write h:mm:ss"},
        {"", -1, "write h:mm:ss"},
        {"1h,30m", -1, "write h:mm:ss"},
        {"\u0661\u0662m", -1, "write h:mm:ss"}, // digits of another script
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Called directly and not through args(), because splitting at spaces would lose the outer
        // blanks of " 25m ". fromUtf8() turns the last row into real digits of another script,
        // which QChar::isDigit() accepts but a period must not.
        const cli::Period period = cli::parsePeriod(QString::fromUtf8(c.text));
        EXPECT_EQ(period.ok, c.seconds >= 0) << period.error.toStdString();
        if (c.seconds >= 0) {
            EXPECT_EQ(period.seconds, c.seconds);
        } else {
            // The refusal quotes its input through echoed(), so the expectation does too and stays
            // right if the shortening or escaping rules change.
            EXPECT_TRUE(period.error.startsWith(
                QString("bad period \"%1\": ").arg(cli::echoed(QString::fromUtf8(c.text)))))
                << period.error.toStdString();
            // Looked for anywhere in the message, since the column holds just a part of the
            // reason. For 9223372036854775807s 1s that is the complaint about the repeated unit,
            // although adding the two would also overflow 64 bits.
            EXPECT_TRUE(period.error.contains(c.error)) << period.error.toStdString();
        }
    }
}

// Whatever the user typed comes back in an error line at most 60
// characters long, and never breaks the line or steers the terminal.
TEST(CommandLine, EchoesInputShortAndOnOneLine) {
    const QString huge(200000, QChar('9'));
    const struct {
        // A QString and not a const char*, because one row holds a lone surrogate, which UTF-8
        // cannot carry.
        QString text;
        QString shown;
    } cases[] = {
        {"25m", "25m"},
        {QString(60, 'x'), QString(60, 'x')},
        {QString(61, 'x'), QString(60, 'x') + QChar(0x2026)},
        {huge, QString(60, '9') + QChar(0x2026)},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {QString::fromUtf8("x\u202ey\u00adz"), "x\\u{202e}y\\xadz"},
        // A character beyond the first plane counts once and stays whole.
        {QString::fromUtf8("\U0001F600") + QString(60, 'x'),
         QString::fromUtf8("\U0001F600") + QString(59, 'x') + QChar(0x2026)},
        {QString(QChar(0xD800)) + "x", "\\u{d800}x"}, // half a pair
        {QString::fromUtf8("Fäße 25 m"), QString::fromUtf8("Fäße 25 m")},
    };
    for (const auto& c : cases) {
        // Traces the escaped form: the raw text can hold control characters, such as ESC, that
        // would act on the terminal showing a failure.
        SCOPED_TRACE(c.shown.toStdString());
        // The limit counts characters, not UTF-16 units. 61 x's are cut to 60 and an ellipsis; the
        // emoji takes two units but counts once, so with 60 x's behind it there are 61 characters
        // and 59 x's stay.
        EXPECT_EQ(cli::echoed(c.text), c.shown);
    }

    // Every line that repeats input: the period, an unknown option, a
    // stray argument, a bad autostart value.
    for (const QString& line :
         {"--set " + huge, "--set " + huge + "h", "--" + huge, "--start " + huge,
          "--autostart " + huge, QString("--set 1h\n--quit")}) {
        // Words end at spaces alone, so the last line arrives as --set and one value that holds
        // 1h, a line break and --quit. It has to be refused as a value and echoed escaped, not
        // read as a second option.
        const cli::CommandLine parsed =
            cli::parseCommandLine(QStringList{"kestrine"} + line.split(' '));
        EXPECT_FALSE(parsed.error.isEmpty());
        // Leaves room for the echoed characters and the wording around them, but not for 200000
        // digits. The failure output is cut as well, or a broken limit would print them in full.
        EXPECT_LT(parsed.error.size(), 300) << parsed.error.left(300).toStdString();
        EXPECT_FALSE(parsed.error.contains('\n')) << parsed.error.toStdString();
    }
}

// Looks for the options by text and not by layout, so the help can be rearranged. Where an option
// takes a value, the value's name is part of the search, as in --set PERIOD.
TEST(CommandLine, HelpNamesEveryCommand) {
    const QString help = cli::usage();
    for (const char* option :
         {"--start", "--stop", "--reset", "--set PERIOD", "--toggle-timer", "--toggle-clock",
          "--settings", "--about", "--status", "--json", "--quit", "--autostart on|off", "--force",
          "--help", "--version", "1h30m", "/org/velmor/Kestrine"})
        EXPECT_TRUE(help.contains(option)) << option;
    EXPECT_EQ(cli::usageHint(), "Try 'kestrine --help'.\n");
}

// The arguments are the running flag, the remaining time and the period in milliseconds, and
// whether to write JSON. The output is compared whole, so key order, spacing and the line end are
// part of what must hold.
TEST(CommandLine, StatusAsTextAndAsJson) {
    // 754000 ms is 754 seconds, 12 * 60 + 34, and 1500000 ms is 1500 seconds, or 25 minutes.
    EXPECT_EQ(cli::statusText(true, 754000, 1500000, false), "running 00:12:34 of 00:25:00\n");
    EXPECT_EQ(cli::statusText(false, 0, 0, false), "stopped 00:00:00 of 00:00:00\n");
    EXPECT_EQ(cli::statusText(true, 754000, 1500000, true),
              "{\"state\":\"running\",\"remaining\":\"00:12:34\",\"period\":\"00:25:00\","
              "\"remaining_ms\":754000,\"period_ms\":1500000}\n");
    // A hand-edited settings file can hold a negative period.
    EXPECT_EQ(cli::statusText(false, -5000, -5000, true),
              "{\"state\":\"stopped\",\"remaining\":\"-00:00:05\",\"period\":\"-00:00:05\","
              "\"remaining_ms\":-5000,\"period_ms\":-5000}\n");
    EXPECT_EQ(cli::notRunningText(false), "Kestrine is not running\n");
    // Keeps the state key of the normal JSON answer, so a reader can look at one key in both
    // situations; the times are left out.
    EXPECT_EQ(cli::notRunningText(true), "{\"state\":\"not running\"}\n");
}

// What a command does when the lock says no Kestrine runs, or cannot say, or
// when the one that runs cannot be reached: the bus is asked for only when
// one runs.
TEST(CommandLine, WithoutAReachableKestrine) {
    // A row supplies the lock's answer and pins whether to start Kestrine, the exit status and
    // both output streams. With no instance running, --status and --quit say so and end, while
    // --start, --set and --settings write nothing and ask the caller to start one.
    const struct {
        const char* line;
        InstanceCheck check;
        bool startKestrine;
        int status;
        // For --status the not running line is the answer asked for and belongs here; for --quit
        // and --snooze the same news is an error and goes to the other stream, behind the program
        // name.
        const char* out;
        const char* err;
    } cases[] = {
        {"--status",
         {InstanceCheck::First, {}},
         false,
         cli::NotRunning,
         "Kestrine is not running\n",
         ""},
        {"--status --json",
         {InstanceCheck::First, {}},
         false,
         cli::NotRunning,
         "{\"state\":\"not running\"}\n",
         ""},
        {"--quit",
         {InstanceCheck::First, {}},
         false,
         cli::NotRunning,
         "",
         "kestrine: Kestrine is not running\n"},
        // A Kestrine started now would have no alarm to snooze.
        {"--snooze",
         {InstanceCheck::First, {}},
         false,
         cli::NotRunning,
         "",
         "kestrine: Kestrine is not running\n"},
        {"--start", {InstanceCheck::First, {}}, true, cli::Done, "", ""},
        {"--set 25m", {InstanceCheck::First, {}}, true, cli::Done, "", ""},
        {"--settings", {InstanceCheck::First, {}}, true, cli::Done, "", ""},
        {"--status",
         {InstanceCheck::Failed, "cannot use /x for the instance lock"},
         false,
         cli::Failed,
         "",
         "kestrine: cannot use /x for the instance lock\n"},
        {"--start",
         {InstanceCheck::AnotherRunning, {}, 4242},
         false,
         cli::Failed,
         "",
         "kestrine: no session bus, so the running Kestrine cannot be reached (Failed to "
         "connect to socket /nonexistent/kestrine-bus"},
        {"--status",
         {InstanceCheck::AnotherRunning, {}, 4242},
         false,
         cli::Failed,
         "",
         "kestrine: no session bus, so the running Kestrine cannot be reached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const cli::CommandLine request = cli::parseCommandLine(args(c.line));
        ASSERT_EQ(request.error, "");
        int busAsked = 0;
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        // The lock check and the bus connection are passed in as functions, so the test can answer
        // for the lock and count connection attempts. Connecting before the lock has answered
        // would make --status fail without a session bus even when nothing runs.
        const cli::ClientOutcome outcome = cli::carryToRunning(
            request, [&c] { return c.check; },
            [&busAsked] {
                ++busAsked;
                // No socket exists at this path, so connecting fails with the error text that the
                // --start row expects in brackets after the message.
                return platform::connectToBusAt(
                    QStringLiteral("unix:path=/nonexistent/kestrine-bus"),
                    QStringLiteral("kestrine-test-no-bus"));
            },
            outStream, errStream);
        EXPECT_EQ(outcome.startKestrine, c.startKestrine);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(out, c.out);
        // An empty column means nothing may be written. Otherwise a prefix is enough, since the
        // tail of a failed connection is the system's own wording.
        EXPECT_TRUE(*c.err ? err.startsWith(c.err) : err.isEmpty()) << err.toStdString();
        // Covers Failed as well as First: when the lock cannot tell, the bus is not tried either.
        EXPECT_EQ(busAsked, c.check.outcome == InstanceCheck::AnotherRunning ? 1 : 0);
        // --help tells every command that ends with status 3 so.
        if (c.status == cli::NotRunning) {
            const QString help = cli::usage();
            // simplified() turns line breaks and indentation into single spaces, so the search for
            // " 3 " does not depend on how the help wraps its lines.
            const QString exitStatus = help.mid(help.indexOf("Exit status")).simplified();
            const QString command = QString::fromLatin1(c.line).section(' ', 0, 0);
            EXPECT_TRUE(exitStatus.section(" 3 ", 1).contains(command)) << exitStatus.toStdString();
        }
    }
}

// The named timers on the command line: --timer picks the timer a command
// acts on ("Timer" is the menu's own), --once and --repeat go with --set,
// --set @HH:MM is a one-off countdown to a time of day, and --set with
// --start says the same thing twice.
TEST(CommandLine, NamedTimersOnceRepeatAndTimesOfDay) {
    // --set with --start is accepted in either order and comes out as a single Set, while --stop
    // with --set stays two commands and is refused.
    const struct {
        const char* line;
        Command command;
        // Empty stands for the menu's own timer, which --timer timer also yields: the name is
        // matched without regard to case.
        const char* timer;
        int32_t period;
        int repeat; // -1: not given, 0: once, 1: repeat
        // For @HH:MM the time of day is kept here and the period stays 0, so code that uses the
        // period has to look at this first.
        const char* endsAt;
        const char* error;
    } cases[] = {
        {"--timer Tea --set 3:00", Command::Set, "Tea", 180, -1, "", ""},
        {"--timer Tea --set 3s --once --start", Command::Set, "Tea", 3, 0, "", ""},
        {"--start --timer=Tea --set 3s", Command::Set, "Tea", 3, -1, "", ""},
        {"--set 25m --repeat", Command::Set, "", 1500, 1, "", ""},
        {"--timer timer --stop", Command::Stop, "", 0, -1, "", ""},
        {"--timer Pomodoro --status", Command::Status, "Pomodoro", 0, -1, "", ""},
        {"--timer Tea --reset", Command::Reset, "Tea", 0, -1, "", ""},
        {"--timers", Command::Timers, "", 0, -1, "", ""},
        {"--remove-timer Tea", Command::RemoveTimer, "Tea", 0, -1, "", ""},
        // A countdown to a time of day runs once unless told to repeat.
        {"--set @7:30", Command::Set, "", 0, 0, "07:30", ""},
        {"--timer Lunch --set @12:05 --repeat", Command::Set, "Lunch", 0, 1, "12:05", ""},
        {"--set @24:00", Command::None, "", 0, -1, "", "bad time of day \"@24:00\""},
        {"--set @7:5", Command::None, "", 0, -1, "", "bad time of day \"@7:5\""},
        {"--set 3m --once --repeat", Command::None, "", 0, -1, "", "--once or --repeat, not both"},
        {"--start --once", Command::None, "", 0, -1, "", "--once and --repeat go with --set"},
        {"--timer Tea", Command::None, "", 0, -1, "", "--timer goes with --set"},
        {"--timer Tea --timers", Command::None, "", 0, -1, "", "--timer goes with --set"},
        {"--timer _Tea --start", Command::None, "", 0, -1, "", "bad timer name \" Tea\""},
        {"--timer a]b --start", Command::None, "", 0, -1, "", "bad timer name \"a]b\""},
        {"--remove-timer Timer", Command::None, "", 0, -1, "", "\"Timer\" is no named timer's"},
        {"--stop --set 3m", Command::None, "", 0, -1, "", "one command at a time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // "_" stands for a space inside an argument.
        QStringList arguments = args(c.line);
        // Done after the splitting, or the space would cut the argument in two: _Tea has to reach
        // the parser with its leading blank to be refused as a name.
        for (QString& word : arguments)
            word.replace(QLatin1Char('_'), QLatin1Char(' '));
        const cli::CommandLine line = cli::parseCommandLine(arguments);
        EXPECT_TRUE(*c.error ? line.error.startsWith(c.error) : line.error.isEmpty())
            << line.error.toStdString();
        EXPECT_EQ(line.command, c.command);
        if (*c.error)
            continue;
        EXPECT_EQ(line.timer, c.timer);
        EXPECT_EQ(line.periodSeconds, c.period);
        // Flattens the optional into one number. Absent and false differ: --set 3:00 leaves the
        // choice open, while --set @7:30 comes out as once without --once being given.
        EXPECT_EQ(line.repeat.has_value() ? int(*line.repeat) : -1, c.repeat);
        EXPECT_EQ(line.endsAt.isValid() ? line.endsAt.toString("hh:mm") : QString(), c.endsAt);
    }
}

// A time of day is the next time the wall clock shows it: later today, or
// tomorrow when it has come (or is now); across a midnight and both clock
// changes of the year the period is the true time until then.
TEST(CommandLine, ATimeOfDayIsTheNextTimeTheClockShowsIt) {
    // A named zone, so that the clock changes in the rows happen whatever zone the machine is set
    // to. A system may lack the zone data, in which case the rows would mean nothing and the test
    // stops.
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    const struct {
        QDateTime now;
        QTime at;
        int32_t seconds;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 17), QTime(7, 0), berlin), QTime(7, 30), 1800},
        {QDateTime(QDate(2026, 12, 17), QTime(7, 30, 20), berlin), QTime(7, 30), 86400 - 20},
        {QDateTime(QDate(2026, 12, 17), QTime(7, 30), berlin), QTime(7, 30), 86400},
        {QDateTime(QDate(2026, 12, 17), QTime(23, 59, 30), berlin), QTime(0, 0), 30},
        // The spring night is an hour short, the autumn one an hour long.
        {QDateTime(QDate(2026, 3, 28), QTime(22, 0), berlin), QTime(7, 0), 8 * 3600},
        {QDateTime(QDate(2026, 10, 24), QTime(22, 0), berlin), QTime(7, 0), 10 * 3600},
        // 02:30 is not shown on the spring day: the next 02:30 is a day on.
        {QDateTime(QDate(2026, 3, 29), QTime(1, 0), berlin), QTime(2, 30), 24 * 3600 + 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString() + " to " +
                     c.at.toString().toStdString());
        // From 22:00 to 07:00 the clock face moves 9 hours; the skipped hour in March leaves 8,
        // the repeated one in October makes 10. Asked at 01:00 on the spring day, 02:30 is the
        // next day's: 25 and a half hours on the clock less the skipped one, 88200 seconds.
        // Subtracting clock times alone would be an hour out in these three rows. A time equal to
        // now gives a full day, not 0.
        EXPECT_EQ(cli::secondsUntil(c.at, c.now), c.seconds);
    }
}
