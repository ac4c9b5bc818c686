// The texts of Kestrine's desktop entry and AppStream file, for the
// translators: lupdate reads them from here into each language's .ts file
// (context "DesktopEntry"), and the build writes each language's words into
// the installed kestrine.desktop (GenericName[xx], Comment[xx],
// Keywords[xx]) and metainfo file (xml:lang="xx"); see
// tools/desktop_texts.cpp. Each text is the English one in
// resources/kestrine.desktop.in or resources/kestrine.metainfo.xml.in, on
// one line. This file is read, never compiled.
//
// And one text for Qt: the direction the language is written in, which
// lays out every window of Kestrine ("LTR", or "RTL" for Arabic).

#include <QtGlobal>

static const char* const kLayoutDirection[] = {
    //: "LTR" for a language written left to right, "RTL" for one written
    //: right to left (Arabic): Qt lays every window out that way.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"),
};

static const char* const kDesktopTexts[] = {
    //: The desktop entry's GenericName: what kind of program Kestrine is.
    QT_TRANSLATE_NOOP("DesktopEntry", "Countdown Timer"),
    //: The desktop entry's Comment, shown as a tooltip in the menus.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Repeating countdown, hourly chime and daily alarm in the tray"),
    //: The desktop entry's search words: separated and ended by ";", no
    //: spaces around them. Keep an English word where people search with it.
    QT_TRANSLATE_NOOP("DesktopEntry", "timer;countdown;alarm;chime;clock;reminder;"),
    //: The software centre's one-line summary.
    QT_TRANSLATE_NOOP("DesktopEntry", "Repeating countdown, hourly chime and daily alarm"),
    QT_TRANSLATE_NOOP(
        "DesktopEntry",
        "Kestrine sits in the system tray and keeps time for you while you work. It counts a "
        "period down second by second, shows what is left in the tray icon's tooltip and in a "
        "small floating window, and when the period has run out it tells you and starts the "
        "period again."),
    QT_TRANSLATE_NOOP(
        "DesktopEntry",
        "A repeating countdown that alerts you with a notification, a sound, an alert window or "
        "a file or web page opened"),
    QT_TRANSLATE_NOOP("DesktopEntry", "An hourly chime at the top of every hour"),
    QT_TRANSLATE_NOOP("DesktopEntry", "A daily alarm at the hour and minute you choose"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Two small windows that stay above all others: a timer and a clock"),
    QT_TRANSLATE_NOOP(
        "DesktopEntry",
        "Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop "
        "with a system tray. Its settings are kept in a plain text file."),
    //: A screenshot's caption in the software centre.
    QT_TRANSLATE_NOOP("DesktopEntry", "The countdown in the timer window, with the tray menu open"),
    //: A screenshot's caption in the software centre.
    QT_TRANSLATE_NOOP("DesktopEntry", "The clock window"),
};
