/*
 * Turns the program's arguments into one checked command with its values, and builds the help,
 * status and timer texts that go back to the terminal. parseCommandLine drops the options meant
 * for Qt, has QCommandLineParser read the rest against the kOptions table, then tests which
 * options may stand together; the first problem returns a result that carries just an error text.
 * Periods go through parsePeriod and come out as seconds. A time of day such as @7:30 stays a time
 * until resolveTimeOfDay is called with the current moment, which has to happen before the period
 * is used. Nothing here prints, exits or carries out a command: callers get values and strings.
 */
#include "app/CommandLine.h"

#include "platform/BuildInfo.h"
#include "timekeeping/TCountdown.h"
#include "timekeeping/uDLGTimer.h"
#include "timekeeping/uTimeText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace cli {

namespace {

// The command line's texts for the user (never what --status prints).
struct Texts {
    // The context name has to equal the one in the QT_TRANSLATE_NOOP entries of kOptions. Those
    // only mark a string for translation; usage() looks it up later through this tr().
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// One table serves for registering the options, for finding the command an option stands for and
// for printing the help. A row without help is parsed but not listed, as "h" is. The array's size
// is written out: more rows than that do not compile, and fewer would leave rows with a null name
// at the end.
struct TOptionRow {
    Command command; // None: not a command of its own (--json)
    const char* name;
    const char* value; // the value's name, or nullptr for a switch
    const char* help;  // lines separated by '\n', each at most 56 characters
};

// Every option, in the order --help lists them.
constexpr std::array<TOptionRow, 22> kOptions{{
    {Command::Start, "start", nullptr, QT_TRANSLATE_NOOP("CommandLine", "start the countdown")},
    {Command::Stop, "stop", nullptr, QT_TRANSLATE_NOOP("CommandLine", "stop the countdown")},
    {Command::Reset, "reset", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "load the full period again")},
    {Command::Set, "set", QT_TRANSLATE_NOOP("CommandLine", "PERIOD"),
     QT_TRANSLATE_NOOP("CommandLine", "make PERIOD the period and start the countdown, as OK in\n"
                                      "\"Edit Timer\" does; PERIOD is h:mm:ss or m:ss (1:30:00,\n"
                                      "25:00), or numbers with h, m and s in that order (1h30m,\n"
                                      "\"1h 30m\", 90m, 45s); at most 595:59:59; @HH:MM ends\n"
                                      "when the clock next shows HH:MM, and runs once")},
    {Command::None, "timer", QT_TRANSLATE_NOOP("CommandLine", "NAME"),
     QT_TRANSLATE_NOOP("CommandLine", "with --set, --start, --stop, --reset or --status:\n"
                                      "act on the named timer NAME, not the menu's; --set\n"
                                      "makes it when there is none of that name")},
    {Command::None, "once", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "with --set: the timer stops after it ran out once")},
    {Command::None, "repeat", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "with --set: the timer starts again when it ran out")},
    {Command::Timers, "timers", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "print one line per timer: name, running or stopped,\n"
                                      "time left, period, once or repeat (tabs between)")},
    {Command::RemoveTimer, "remove-timer", QT_TRANSLATE_NOOP("CommandLine", "NAME"),
     QT_TRANSLATE_NOOP("CommandLine", "take the named timer NAME away")},
    {Command::ToggleTimer, "toggle-timer", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "show or hide the timer window")},
    {Command::ToggleClock, "toggle-clock", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "show or hide the clock window")},
    {Command::Settings, "settings", nullptr, QT_TRANSLATE_NOOP("CommandLine", "open the settings")},
    {Command::About, "about", nullptr, QT_TRANSLATE_NOOP("CommandLine", "open the about box")},
    {Command::Status, "status", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "print the countdown's state: running or stopped, the time\n"
                                      "left and the period (\"running 00:12:34 of 00:25:00\")")},
    {Command::None, "json", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "with --status: print it as JSON")},
    {Command::Quit, "quit", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "end Kestrine as Exit does, saving its state")},
    {Command::Snooze, "snooze", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "snooze the alarm that rang last, as its Snooze\n"
                                      "button does")},
    {Command::Autostart, "autostart", "on|off",
     QT_TRANSLATE_NOOP("CommandLine", "start Kestrine at login (on) or no longer (off);\n"
                                      "touches no running Kestrine")},
    {Command::None, "force", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "with --autostart: replace or remove a login entry\n"
                                      "Kestrine did not write, or a link in its place")},
    {Command::Help, "help", nullptr, QT_TRANSLATE_NOOP("CommandLine", "print this help")},
    {Command::Help, "h", nullptr, nullptr},
    {Command::Version, "version", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "print Kestrine's version")},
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
// These take no value, so just the one argument is dropped.
const QStringList kToolkitSwitches = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};
// Only these are dropped in the form -style=fusion. Any other toolkit option written with "="
// stays in the list and is reported as unknown.
const QStringList kToolkitOptionsWithEquals = {
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};

// Runs ahead of the parser, which would refuse Qt's options as unknown. From "-platform xcb --set
// 5m" both "-platform" and "xcb" go, and "--set 5m" stays.
QStringList withoutToolkitOptions(const QStringList& arguments) {
    // The program's name is kept because the parser skips the first entry. With an empty list
    // value(0) gives an empty string instead of reading past the end.
    QStringList kept{arguments.value(0)};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" everything is positional, so the rest is copied as it is, the "--" included:
        // the parser needs it to read the rest the same way.
        if (argument == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        if (!argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        // Qt takes its options with one dash or two, so both are cut off before the name is looked
        // up.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals > 0 && kToolkitOptionsWithEquals.contains(name.left(equals)))
            continue;
        if (kToolkitSwitches.contains(name))
            continue;
        // The value is skipped along with its option. As the last argument the option has no value
        // to skip; it is then kept, and the parser reports it.
        if (kToolkitOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

// Starts from a fresh CommandLine, so nothing parsed before the error reaches the caller.
CommandLine bad(const QString& error) {
    CommandLine line;
    line.error = error;
    return line;
}

// Gives "-h" for "h" and "--help" for "help", whichever dashes were typed.
QString optionText(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString periodForms() {
    return Texts::tr("write h:mm:ss, m:ss, or numbers with h, m and s in that order "
                     "(1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)");
}

// Both texts go in with a single arg call: a "%2" within what the user typed is then left alone
// and not taken for a place to fill.
Period badPeriod(const QString& text, const QString& why) {
    return {false, 0, Texts::tr("bad period \"%1\": %2").arg(echoed(text), why)};
}

// The product has to fit 32 bits. With the 595 hours the help names it is 2145599 * 1000 =
// 2145599000, just below the limit of 2147483647; one hour more would overflow.
QString longestPeriodText() {
    return TimeText(longestPeriodSeconds() * 1000);
}

// A run of digits as a number; anything beyond the longest period comes out
// as kTooMany, whatever its length (leading zeros count for nothing).
constexpr qint64 kTooMany = qint64(1) << 40;
// Nine digits fit easily, so toLongLong cannot fail on length. Even kTooMany times 3600 is about
// 4e15, which leaves parsePeriod room to multiply and add three such amounts in 64 bits before it
// compares. One digit is always left, so "000" becomes "0".
qint64 amountOf(QStringView digits) {
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    return digits.size() > 9 ? kTooMany : digits.toLongLong();
}

} // namespace

int32_t longestPeriodSeconds() {
    return TfrmDLGTimer::MaxHours * 3600 + 59 * 60 + 59;
}

QString echoed(QStringView text) {
    constexpr int kLongest = 60;
    QString shown;
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++count) {
        // The limit counts characters of the input, not the length of their escapes, and a
        // surrogate pair counts once. A text of exactly 60 characters ends the loop before this
        // test and gets no ellipsis.
        if (count == kLongest) {
            shown += QChar(0x2026); // …
            break;
        }
        char32_t c = text[i].unicode();
        qsizetype width = 1;
        // Joins a valid pair so that an emoji is judged and copied whole. Half a pair on its own
        // keeps width 1 and is written as an escape below.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        if (c == '\n')
            shown += QLatin1String("\\n");
        else if (c == '\r')
            shown += QLatin1String("\\r");
        else if (c == '\t')
            shown += QLatin1String("\\t");
        else if (!QChar::isPrint(c) || QChar::isSurrogate(c))
            shown += c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                               : QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            shown += text.mid(i, width);
        i += width;
    }
    return shown;
}

// Tries the clock form, then amounts with units; what fits neither passes through looser patterns
// that serve only to choose a helpful error. "1:30:00", "1h30m" and "90m" all give 5400. Zero is
// accepted: "0:00" comes back ok with 0 seconds.
Period parsePeriod(const QString& given) {
    const QString text = given.trimmed();
    static const QRegularExpression clock(QStringLiteral("^(?:([0-9]+):)?([0-9]+):([0-9]+)$"));
    // Amounts, largest unit first, each at most once.
    static const QRegularExpression amounts(
        QStringLiteral("^(?:([0-9]+)h)?[ \t]*(?:([0-9]+)m)?[ \t]*(?:([0-9]+)s)?$"));
    // Numbers with or without units, in any order.
    static const QRegularExpression numbers(QStringLiteral("^(?:[ \t]*[0-9]+[hms]?)+$"));
    // Finds the last digit of a number that has no unit, such as the 0 in "1h 30". Digits are in
    // the lookahead too, or the 1 of "15s" would match.
    static const QRegularExpression unitless(QStringLiteral("[0-9](?![0-9hms])"));

    if (const QRegularExpressionMatch m = clock.match(text); m.hasMatch()) {
        // The first group is optional, so "25:00" is read as minutes and seconds, not as hours and
        // minutes.
        const bool withHours = m.hasCaptured(1);
        const QString minutesText = m.captured(2);
        const QString secondsText = m.captured(3);
        // Two digits are demanded after each colon, so "1:5" is refused rather than read as 1:05
        // or 1:50. The first number may have any length.
        if (secondsText.size() != 2 || (withHours && minutesText.size() != 2))
            return badPeriod(given, Texts::tr("give minutes and seconds after a \":\" two "
                                              "digits each; %1")
                                        .arg(periodForms()));
        const qint64 hours = withHours ? amountOf(m.capturedView(1)) : 0;
        const qint64 minutes = amountOf(minutesText);
        const qint64 seconds = amountOf(secondsText);
        // The three range checks come before the cast below, which can then not overflow 32 bits.
        if (hours > TfrmDLGTimer::MaxHours)
            return badPeriod(given, Texts::tr("hours run from 0 to %1; the longest period is %2")
                                        .arg(TfrmDLGTimer::MaxHours)
                                        .arg(longestPeriodText()));
        if (minutes > 59)
            return badPeriod(given, withHours ? Texts::tr("minutes run from 0 to 59")
                                              : Texts::tr("minutes run from 0 to 59; write "
                                                          "longer periods as h:mm:ss or with "
                                                          "units (90m)"));
        if (seconds > 59)
            return badPeriod(given, Texts::tr("seconds run from 0 to 59"));
        return {true, static_cast<int32_t>(hours * 3600 + minutes * 60 + seconds), {}};
    }

    // Every part of the pattern is optional, so it matches an empty text as well. The extra test
    // sends that on to the general error at the end.
    if (const QRegularExpressionMatch m = amounts.match(text); m.hasMatch() && !text.isEmpty()) {
        qint64 total = 0;
        const int unit[] = {3600, 60, 1};
        // A part that was left out adds nothing: "1h 15s" gives 3600 + 15 = 3615. Minutes and
        // seconds may go past 59 here, as only the total is limited.
        for (int part = 0; part < 3; ++part)
            if (m.hasCaptured(part + 1))
                total += amountOf(m.capturedView(part + 1)) * unit[part];
        if (total > longestPeriodSeconds())
            return badPeriod(given, Texts::tr("the longest period is %1").arg(longestPeriodText()));
        return {true, static_cast<int32_t>(total), {}};
    }

    // Every number with a unit, but some apart from it.
    static const QRegularExpression spaced(QStringLiteral("^(?:[ \t]*[0-9]+[ \t]*[hms])+$"));
    // Catches "1 h 30 m". It has to be tested first, since without this hint such a text would
    // fall through to the general error.
    if (!numbers.match(text).hasMatch() && spaced.match(text).hasMatch())
        return badPeriod(given, Texts::tr("write each unit right after its number, as in 1h 30m"));
    if (numbers.match(text).hasMatch()) {
        static const QRegularExpression bareNumber(QStringLiteral("^[0-9]+$"));
        // A short number is put back into the hint, so "90" is answered with "90s, 90m or 90h". A
        // longer one is quoted only once, by badPeriod.
        if (bareNumber.match(text).hasMatch())
            return badPeriod(given, text.size() <= 9
                                        ? Texts::tr("give a unit: %1s, %1m or %1h").arg(text)
                                        : Texts::tr("give the number a unit: s, m or h"));
        if (unitless.match(text).hasMatch())
            return badPeriod(given, Texts::tr("give each number its unit right after it, h, m "
                                              "or s, as in 1h30m"));
        // Here each number has its unit, so what is wrong is the order or a repetition, as in "15s
        // 1h" or "1h 2h".
        return badPeriod(given, Texts::tr("give hours, minutes and seconds at most once each, "
                                          "in that order, as in 1h 30m 15s"));
    }
    if (text.startsWith(QLatin1Char('-')))
        return badPeriod(given, Texts::tr("a period cannot be negative"));
    return badPeriod(given, periodForms());
}

// The modifiers are checked only after the command is known, because each is allowed with certain
// commands only.
CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-start" reads as "--start", as Qt's own options do.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TOptionRow& row : kOptions) {
        QCommandLineOption option(QString::fromLatin1(row.name));
        // Naming the value is what makes the parser expect one. The name is not shown from here,
        // so it needs no translation.
        if (row.value)
            option.setValueName(QString::fromLatin1(row.value));
        parser.addOption(option);
    }
    const QStringList own = withoutToolkitOptions(arguments);
    // parse() only reports failure, whereas process() would print a message and end the program.
    if (!parser.parse(own)) {
        if (!parser.unknownOptionNames().isEmpty())
            return bad(Texts::tr("unknown option \"%1\"")
                           .arg(echoed(optionText(parser.unknownOptionNames().constFirst()))));
        // What remains is Qt's own wording, for instance for a missing value. The full stop and
        // the capital are taken off so that it reads like the other errors.
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return bad(error);
    }
    CommandLine line;
    QString given; // the command as it was written
    // The parser lists an option once for each time it was given, so "--stop --stop" is refused as
    // two commands.
    for (const QString& name : parser.optionNames()) {
        const auto row = std::find_if(kOptions.begin(), kOptions.end(), [&name](const auto& s) {
            return name == QLatin1String(s.name);
        });
        // Modifiers such as --json have no command of their own; they are looked up by name with
        // isSet further down.
        if (row == kOptions.end() || row->command == Command::None)
            continue;
        // --set starts the timer anyway: a --start beside it says so twice.
        const auto setAndStart = [](Command a, Command b) {
            return (a == Command::Set && b == Command::Start) ||
                   (a == Command::Start && b == Command::Set);
        };
        // Works in either order and leaves the command as Set. With "--start --set 5m" the
        // variable given still holds "--start", which a later conflict would then name.
        if (!given.isEmpty() && setAndStart(line.command, row->command)) {
            line.command = Command::Set;
            continue;
        }
        if (!given.isEmpty())
            return bad(
                Texts::tr("one command at a time, not %1 and %2").arg(given, optionText(name)));
        given = optionText(name);
        line.command = row->command;
    }
    // A period written with spaces may come unquoted: --set 1h 30m.
    const QStringList positional = parser.positionalArguments();
    // Only --set can use loose words: in "--set 1h 30m" the parser takes "1h" as the value and
    // leaves "30m" over.
    if (!positional.isEmpty() && line.command != Command::Set)
        return bad(Texts::tr("unexpected argument \"%1\"").arg(echoed(positional.constFirst())));
    line.json = parser.isSet(QStringLiteral("json"));
    if (line.json && line.command != Command::Status)
        return bad(Texts::tr("--json goes with --status"));
    line.force = parser.isSet(QStringLiteral("force"));
    if (line.force && line.command != Command::Autostart)
        return bad(Texts::tr("--force goes with --autostart"));
    if (parser.isSet(QStringLiteral("timer"))) {
        if (line.command != Command::Set && line.command != Command::Start &&
            line.command != Command::Stop && line.command != Command::Reset &&
            line.command != Command::Status)
            return bad(Texts::tr("--timer goes with --set, --start, --stop, --reset or --status"));
        line.timer = parser.value(QStringLiteral("timer"));
        // "Timer" in any case stands for the unnamed timer, which is held as an empty name.
        // timerLine prints that same word, so a name read from its output can be given back here.
        if (line.timer.compare(QLatin1String("Timer"), Qt::CaseInsensitive) == 0)
            line.timer.clear();
        else if (!isTimerName(line.timer))
            return bad(Texts::tr("bad timer name \"%1\": give 1 to %2 characters, no \"]\" and "
                                 "no spaces at either end")
                           .arg(echoed(line.timer))
                           .arg(kLongestTimerName));
    }
    const bool once = parser.isSet(QStringLiteral("once"));
    const bool again = parser.isSet(QStringLiteral("repeat"));
    if ((once || again) && line.command != Command::Set)
        return bad(Texts::tr("--once and --repeat go with --set"));
    if (once && again)
        return bad(Texts::tr("--once or --repeat, not both"));
    // With neither option repeat is left untouched, so that the time-of-day branch below can tell
    // "not said" from a choice.
    if (once || again)
        line.repeat = again;

    if (line.command == Command::Set) {
        // Joining the value and the loose words with spaces makes the unquoted and the quoted
        // spelling the same text.
        const QStringList words = QStringList{parser.value(QStringLiteral("set"))} + positional;
        const QString text = words.join(QLatin1Char(' ')).trimmed();
        if (text.startsWith(QLatin1Char('@'))) {
            // A time of day: "@7:30", "@07:30", "@19:05".
            static const QRegularExpression clock(QStringLiteral("^@([0-9]{1,2}):([0-9]{2})$"));
            const QRegularExpressionMatch m = clock.match(text);
            // A text of the wrong shape gives a null time and "@24:00" an out-of-range one. Both
            // are invalid, so one test covers them.
            const QTime at =
                m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt()) : QTime();
            if (!at.isValid())
                return bad(Texts::tr("bad time of day \"%1\": write @HH:MM, hours 0 to 23 and "
                                     "minutes 0 to 59 (@7:30, @19:05)")
                               .arg(echoed(text)));
            // periodSeconds is not set on this path; the length depends on the current time and is
            // filled in by resolveTimeOfDay.
            line.endsAt = at;
            // A countdown to a time of day runs once, unless told.
            if (!line.repeat)
                line.repeat = false;
            return line;
        }
        const Period period = parsePeriod(words.join(QLatin1Char(' ')));
        if (!period.ok)
            return bad(period.error);
        line.periodSeconds = period.seconds;
    } else if (line.command == Command::RemoveTimer) {
        // Shares its field with --timer. The two cannot clash, since --timer beside --remove-timer
        // was already refused above.
        line.timer = parser.value(QStringLiteral("remove-timer"));
        if (!isTimerName(line.timer))
            return bad(Texts::tr("\"%1\" is no named timer's name").arg(echoed(line.timer)));
    } else if (line.command == Command::Autostart) {
        const QString value = parser.value(QStringLiteral("autostart"));
        // The comparison is exact, so "On" or "1" is an error; past this point anything but "on"
        // can only be "off".
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            return bad(Texts::tr("--autostart takes on or off, not \"%1\"").arg(echoed(value)));
        line.autostartOn = value == QLatin1String("on");
    }
    return line;
}

// Counts terminal columns rather than characters: an ideograph takes two, while an "e" followed by
// a combining accent takes one. Going through UCS-4 keeps a character beyond the first plane from
// being counted as two halves.
int displayWidth(QStringView text) {
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
            category == QChar::Other_Format)
            continue;
        // East Asian wide and full-width characters: the Hangul Jamo, the
        // CJK symbols, kana and ideographs, Hangul syllables, the
        // compatibility ideographs, the full-width forms and the ideographs
        // beyond the first plane.
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
                          (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
                          (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

QString usage() {
    QString text =
        Texts::tr("Usage: kestrine [COMMAND]") + QStringLiteral("\n\n") +
        Texts::tr("Without a command Kestrine starts in the tray; when it runs already, a\n"
                  "second start does nothing. A command goes to the Kestrine that runs (over\n"
                  "the session bus); when none runs, Kestrine starts and then carries it out,\n"
                  "except --status, --quit and --snooze, which say that none runs.") +
        QStringLiteral("\n\n");
    // Help lines of 56 characters after 22 columns end at column 78, inside a terminal of 80.
    constexpr int kColumn = 22;
    for (const TOptionRow& row : kOptions) {
        if (!row.help)
            continue;
        QString left = QStringLiteral("  --") + QLatin1String(row.name);
        if (row.value)
            left += QLatin1Char(' ') + Texts::tr(row.value);
        const QStringList lines = Texts::tr(row.help).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Aligned on the terminal's columns: a CJK character takes two.
            const QString head = i == 0 ? left : QString();
            const int width = displayWidth(head);
            // A left part that fills the column would touch its help, so the help moves to the
            // next line. "  --remove-timer NAME" is 21 wide and still fits with one space; a
            // longer translated value name may not. Continuation lines have an empty head and get
            // 22 spaces.
            if (width >= kColumn)
                text += head + QLatin1Char('\n') + QString(kColumn, QLatin1Char(' '));
            else
                text += head + QString(kColumn - width, QLatin1Char(' '));
            text += lines[i] + QLatin1Char('\n');
        }
    }
    text += QLatin1Char('\n') +
            Texts::tr("Scripts reach the same commands, the countdown's state, the chime's and\n"
                      "the alarm's settings and the signals Expired, Chimed and AlarmRang on the\n"
                      "session bus: name and interface org.velmor.Kestrine, object\n"
                      "/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine\n"
                      "/org/velmor/Kestrine).") +
            QLatin1Char('\n');
    text += QLatin1Char('\n') +
            Texts::tr("Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,\n"
                      "a command it refused); 2 bad usage; 3 no Kestrine runs (--status, "
                      "--quit,\n--snooze).") +
            QLatin1Char('\n');
    return text;
}

QString usageHint() {
    return Texts::tr("Try 'kestrine --help'.") + QLatin1Char('\n');
}

QString versionText() {
    // The pieces are joined by the compiler, so KESTRINE_VERSION has to be a string literal.
    return QStringLiteral("Kestrine " KESTRINE_VERSION "\n");
}

// The words are fixed and untranslated, so scripts can rely on them. 754000 of 1500000 ms,
// running, prints "running 00:12:34 of 00:25:00"; the JSON form adds both numbers in milliseconds.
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

// The JSON form uses the same "state" key as statusText, so a script can read that key in both
// cases.
QString notRunningText(bool json) {
    return json ? QStringLiteral("{\"state\":\"not running\"}\n")
                : QStringLiteral("Kestrine is not running\n");
}

} // namespace cli

namespace cli {

// At 19:00:00 a time of 19:05 gives 300 seconds; at 19:10:00 it means tomorrow and gives 86100
// when no clock change lies between.
int32_t secondsUntil(const QTime& at, const QDateTime& now) {
    // A time the clock skips today (a spring night's gap) is not shown
    // today: the next time it shows is tomorrow.
    const auto shownOn = [&at](QDateTime day) {
        // Setting a skipped time may give an invalid result or one moved to another hour, so both
        // validity and the time itself are checked.
        day.setTime(at);
        return day.isValid() && day.time() == at ? day : QDateTime();
    };
    QDateTime end = shownOn(now);
    // The moment itself counts as past: asked for 19:05 at exactly 19:05:00, the countdown runs
    // until tomorrow.
    if (!end.isValid() || end <= now)
        end = shownOn(now.addDays(1));
    if (!end.isValid())
        end = now.addDays(1);
    const qint64 seconds = now.secsTo(end);
    // secsTo drops fractions, so an end less than a second away would give 0; the lower bound
    // makes it 1. The upper bound keeps the result within what a period may be.
    return int32_t(std::clamp<qint64>(seconds, 1, longestPeriodSeconds()));
}

// Leaves other commands and plain periods alone, as their endsAt is not valid. Each call measures
// anew from now, so it belongs close to the moment the countdown starts.
void resolveTimeOfDay(CommandLine& line, const QDateTime& now) {
    if (line.command == Command::Set && line.endsAt.isValid())
        line.periodSeconds = secondsUntil(line.endsAt, now);
}

QString timerLine(const QString& name, bool running, int32_t remainingMs, int32_t periodMs,
                  bool repeat) {
    // The five fields keep their order and are never left empty by a missing name, so a script can
    // split the line at its tabs.
    return QStringList{name.isEmpty() ? QStringLiteral("Timer") : name,
                       running ? QStringLiteral("running") : QStringLiteral("stopped"),
                       TimeText(remainingMs), TimeText(periodMs),
                       repeat ? QStringLiteral("repeat") : QStringLiteral("once")}
               .join(QLatin1Char('\t')) +
           QLatin1Char('\n');
}

} // namespace cli
