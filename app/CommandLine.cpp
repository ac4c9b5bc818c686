#include "app/CommandLine.h"

#include "platform/BuildInfo.h"
#include "timekeeping/uDLGTimer.h"
#include "timekeeping/uTimeText.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <array>

namespace cli {

namespace {

struct TOptionRow {
    Command command; // None: not a command of its own (--json)
    const char* name;
    const char* value; // the value's name, or nullptr for a switch
    const char* help;  // lines separated by '\n'
};

// Every option, in the order --help lists them.
constexpr std::array<TOptionRow, 15> kOptions{{
    {Command::Start, "start", nullptr, "start the countdown"},
    {Command::Stop, "stop", nullptr, "stop the countdown"},
    {Command::Reset, "reset", nullptr, "load the full period again"},
    {Command::Set, "set", "PERIOD",
     "make PERIOD the period and start the countdown, as OK in\n"
     "\"Edit Timer\" does; PERIOD is h:mm:ss, m:ss, or a number\n"
     "with s, m or h: 1:30:00, 25:00, 90s, 25m, 2h (at most\n"
     "595:59:59)"},
    {Command::ToggleTimer, "toggle-timer", nullptr, "show or hide the timer window"},
    {Command::ToggleClock, "toggle-clock", nullptr, "show or hide the clock window"},
    {Command::Settings, "settings", nullptr, "open the settings"},
    {Command::About, "about", nullptr, "open the about box"},
    {Command::Status, "status", nullptr,
     "print the countdown's state: running or stopped, the time\n"
     "left and the period (\"running 00:12:34 of 00:25:00\")"},
    {Command::None, "json", nullptr, "with --status: print it as JSON"},
    {Command::Quit, "quit", nullptr, "end Kestrine as Exit does, saving its state"},
    {Command::Autostart, "autostart", "on|off",
     "start Kestrine at login (on) or no longer (off);\n"
     "touches no running Kestrine"},
    {Command::Help, "help", nullptr, "print this help"},
    {Command::Help, "h", nullptr, nullptr},
    {Command::Version, "version", nullptr, "print Kestrine's version"},
}};

// Options of Qt's own (QGuiApplication, QApplication, the X11 platform) that
// Kestrine hands on to Qt: the session manager restarts programs with
// "-session ID", and "-platform NAME" picks the window system.
const QStringList kToolkitOptionsWithValue = {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("title"),
    QStringLiteral("name"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("session"),
};
const QStringList kToolkitSwitches = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};
const QStringList kToolkitOptionsWithEquals = {
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};

QStringList withoutToolkitOptions(const QStringList& arguments) {
    QStringList kept{arguments.value(0)};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        if (!argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals > 0 && kToolkitOptionsWithEquals.contains(name.left(equals)))
            continue;
        if (kToolkitSwitches.contains(name))
            continue;
        if (kToolkitOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

CommandLine bad(const QString& error) {
    CommandLine line;
    line.error = error;
    return line;
}

QString optionText(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

const QString kPeriodForms = QStringLiteral(
    "write h:mm:ss, m:ss, or a number with s, m or h (1:30:00, 25:00, 90s, 25m, 2h)");

Period badPeriod(const QString& text, const QString& why) {
    return {false, 0, QStringLiteral("bad period \"%1\": %2").arg(text, why)};
}

QString longestPeriodText() {
    return TimeText(longestPeriodSeconds() * 1000);
}

} // namespace

int32_t longestPeriodSeconds() {
    return TfrmDLGTimer::MaxHours * 3600 + 59 * 60 + 59;
}

Period parsePeriod(const QString& given) {
    const QString text = given.trimmed();
    static const QRegularExpression clock(QStringLiteral("^(?:([0-9]+):)?([0-9]+):([0-9]+)$"));
    static const QRegularExpression amount(QStringLiteral("^([0-9]+)([smh])$"));

    if (const QRegularExpressionMatch m = clock.match(text); m.hasMatch()) {
        const bool withHours = m.hasCaptured(1);
        const QString hoursText = m.captured(1);
        const QString minutesText = m.captured(2);
        const QString secondsText = m.captured(3);
        if (secondsText.size() != 2 || (withHours && minutesText.size() != 2))
            return badPeriod(given, QStringLiteral("give minutes and seconds after a \":\" "
                                                   "two digits each; ") +
                                        kPeriodForms);
        // At most a few digits each: a longer number is out of range anyway.
        const int hours = hoursText.size() > 6 ? INT32_MAX : hoursText.toInt();
        const int minutes = minutesText.size() > 6 ? INT32_MAX : minutesText.toInt();
        const int seconds = secondsText.toInt();
        if (hours > TfrmDLGTimer::MaxHours)
            return badPeriod(given, QStringLiteral("hours run from 0 to %1; the longest period "
                                                   "is %2")
                                        .arg(TfrmDLGTimer::MaxHours)
                                        .arg(longestPeriodText()));
        if (minutes > 59)
            return badPeriod(given, withHours ? QStringLiteral("minutes run from 0 to 59")
                                              : QStringLiteral("minutes run from 0 to 59; write "
                                                               "longer periods as h:mm:ss"));
        if (seconds > 59)
            return badPeriod(given, QStringLiteral("seconds run from 0 to 59"));
        return {true, hours * 3600 + minutes * 60 + seconds, {}};
    }

    if (const QRegularExpressionMatch m = amount.match(text); m.hasMatch()) {
        const QString digits = m.captured(1);
        const int unit = m.captured(2) == QLatin1String("h")   ? 3600
                         : m.captured(2) == QLatin1String("m") ? 60
                                                               : 1;
        const qint64 count = digits.size() > 9 ? INT64_MAX / 3600 : digits.toLongLong();
        if (count * unit > longestPeriodSeconds())
            return badPeriod(given,
                             QStringLiteral("the longest period is %1").arg(longestPeriodText()));
        return {true, static_cast<int32_t>(count * unit), {}};
    }

    static const QRegularExpression bareNumber(QStringLiteral("^[0-9]+$"));
    if (bareNumber.match(text).hasMatch())
        return badPeriod(given, QStringLiteral("give a unit: %1s, %1m or %1h").arg(text));
    if (text.startsWith(QLatin1Char('-')))
        return badPeriod(given, QStringLiteral("a period cannot be negative"));
    return badPeriod(given, kPeriodForms);
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-start" reads as "--start", as Qt's own options do.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOptionRow& row : kOptions) {
        QCommandLineOption option(QString::fromLatin1(row.name));
        if (row.value)
            option.setValueName(QString::fromLatin1(row.value));
        parser.addOption(option);
    }
    const QStringList own = withoutToolkitOptions(arguments);
    if (!parser.parse(own)) {
        if (!parser.unknownOptionNames().isEmpty())
            return bad(QStringLiteral("unknown option \"%1\"")
                           .arg(optionText(parser.unknownOptionNames().constFirst())));
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return bad(error);
    }
    if (!parser.positionalArguments().isEmpty())
        return bad(QStringLiteral("unexpected argument \"%1\"")
                       .arg(parser.positionalArguments().constFirst()));

    CommandLine line;
    QString given; // the command as it was written
    for (const QString& name : parser.optionNames()) {
        const auto row = std::find_if(kOptions.begin(), kOptions.end(), [&name](const auto& s) {
            return name == QLatin1String(s.name);
        });
        if (row == kOptions.end() || row->command == Command::None)
            continue;
        if (!given.isEmpty())
            return bad(QStringLiteral("one command at a time, not %1 and %2")
                           .arg(given, optionText(name)));
        given = optionText(name);
        line.command = row->command;
    }
    line.json = parser.isSet(QStringLiteral("json"));
    if (line.json && line.command != Command::Status)
        return bad(QStringLiteral("--json goes with --status"));

    if (line.command == Command::Set) {
        const Period period = parsePeriod(parser.value(QStringLiteral("set")));
        if (!period.ok)
            return bad(period.error);
        line.periodSeconds = period.seconds;
    } else if (line.command == Command::Autostart) {
        const QString value = parser.value(QStringLiteral("autostart"));
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            return bad(QStringLiteral("--autostart takes on or off, not \"%1\"").arg(value));
        line.autostartOn = value == QLatin1String("on");
    }
    return line;
}

QString usage() {
    QString text = QStringLiteral(
        "Usage: kestrine [COMMAND]\n"
        "\n"
        "Without a command Kestrine starts in the tray; when it runs already, a\n"
        "second start does nothing. A command goes to the Kestrine that runs (over\n"
        "the session bus); when none runs, Kestrine starts and then carries it out,\n"
        "except --status and --quit, which say that none runs.\n"
        "\n");
    constexpr int kColumn = 22;
    for (const TOptionRow& row : kOptions) {
        if (!row.help)
            continue;
        QString left = QStringLiteral("  --") + QLatin1String(row.name);
        if (row.value)
            left += QLatin1Char(' ') + QLatin1String(row.value);
        const QStringList lines = QString::fromLatin1(row.help).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString head = i == 0 ? left : QString();
            if (head.size() >= kColumn)
                text += head + QLatin1Char('\n') + QString(kColumn, QLatin1Char(' '));
            else
                text += head.leftJustified(kColumn, QLatin1Char(' '));
            text += lines[i] + QLatin1Char('\n');
        }
    }
    text +=
        QStringLiteral("\n"
                       "Exit status: 0 done; 1 failed (no session bus, no answer); 2 bad usage;\n"
                       "3 no Kestrine runs (--status, --quit).\n");
    return text;
}

QString versionText() {
    return QStringLiteral("Kestrine " KESTRINE_VERSION "\n");
}

QString statusText(bool running, int32_t remainingMs, int32_t periodMs, bool json) {
    const QString state = running ? QStringLiteral("running") : QStringLiteral("stopped");
    if (!json)
        return QStringLiteral("%1 %2 of %3\n")
            .arg(state, TimeText(remainingMs), TimeText(periodMs));
    // Every value is a fixed word, a time text or a number: nothing to escape.
    return QStringLiteral("{\"state\":\"%1\",\"remaining\":\"%2\",\"period\":\"%3\","
                          "\"remaining_ms\":%4,\"period_ms\":%5}\n")
        .arg(state, TimeText(remainingMs), TimeText(periodMs))
        .arg(remainingMs)
        .arg(periodMs);
}

QString notRunningText(bool json) {
    return json ? QStringLiteral("{\"state\":\"not running\"}\n")
                : QStringLiteral("Kestrine is not running\n");
}

} // namespace cli
