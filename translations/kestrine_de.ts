<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine war nicht für den Start bei der Anmeldung eingerichtet</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine startet nicht mehr bei der Anmeldung (%1 entfernt)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>der Ort des Programms lässt sich nicht bestimmen</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>der Pfad des Programms enthält ein Steuerzeichen, das ein Anmeldeeintrag nicht nennen kann</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>das Programm bringt keinen Desktop-Eintrag mit, aus dem ein Anmeldeeintrag werden könnte</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine startet bei der Anmeldung: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>kein persönlicher Ordner: Setzen Sie HOME oder XDG_CONFIG_HOME</translation>
    </message>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>--autostart on --force ersetzt das</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>--autostart off --force entfernt das</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 ist eine symbolische Verknüpfung (auf %2): Kestrine schreibt nicht durch sie hindurch und lässt sie, wie sie ist; %3 (die Verknüpfung, nie ihr Ziel)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 ist ein Anmeldeeintrag, den Kestrine nicht geschrieben hat (von Hand angelegt oder bearbeitet), und bleibt, wie er ist; %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>den Timer starten</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>den Timer anhalten</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>die volle Dauer neu laden</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>das Timer-Fenster zeigen oder verbergen</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>das Uhr-Fenster zeigen oder verbergen</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>die Einstellungen öffnen</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>das Info-Fenster öffnen</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>den Zustand des Timers ausgeben, auf Englisch für
Skripte: running oder stopped, die Restzeit und die
Dauer (&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>mit --status: als JSON ausgeben</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>Kestrine wie „Beenden“ beenden und den Zustand sichern</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>Kestrine bei der Anmeldung starten (on) oder nicht mehr
(off); ein laufendes Kestrine bleibt unberührt</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>diese Hilfe ausgeben</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>die Version von Kestrine ausgeben</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>schreiben Sie h:mm:ss, m:ss oder Zahlen mit h, m und s in dieser Reihenfolge (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>ungültige Dauer „%1“: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>Minuten und Sekunden nach einem „:“ haben je zwei Ziffern; %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>Stunden gehen von 0 bis %1; die längste Dauer ist %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>Minuten gehen von 0 bis 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>Minuten gehen von 0 bis 59; schreiben Sie längere Dauern als h:mm:ss oder mit Einheiten (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>Sekunden gehen von 0 bis 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>die längste Dauer ist %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>schreiben Sie jede Einheit direkt hinter ihre Zahl, wie in 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>geben Sie eine Einheit an: %1s, %1m oder %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>geben Sie der Zahl eine Einheit: s, m oder h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>geben Sie jeder Zahl ihre Einheit direkt dahinter, h, m oder s, wie in 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>geben Sie Stunden, Minuten und Sekunden je höchstens einmal an, in dieser Reihenfolge, wie in 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>eine Dauer kann nicht negativ sein</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>nur ein Befehl auf einmal, nicht %1 und %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json gehört zu --status</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart nimmt on oder off, nicht „%1“</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>Aufruf: kestrine [BEFEHL]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>Ohne Befehl startet Kestrine im Systemabschnitt der Kontrollleiste; läuft es
schon, bewirkt ein zweiter Start nichts. Ein Befehl geht an das laufende
Kestrine (über den Sitzungsbus); läuft keines, startet Kestrine und führt
ihn dann aus, außer --status, --quit und --snooze, die melden, dass keines
läuft.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>Skripte erreichen dieselben Befehle, den Zustand des Timers, die
Einstellungen von Stundenschlag und Wecker und die Signale Expired, Chimed
und AlarmRang über den Sitzungsbus: Name und Schnittstelle
org.velmor.Kestrine, Objekt /org/velmor/Kestrine (busctl --user introspect
org.velmor.Kestrine /org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>Rückgabewert: 0 erledigt; 1 fehlgeschlagen (kein Sitzungsbus, Kestrine nicht
erreichbar, ein abgelehnter Befehl); 2 falscher Aufruf; 3 kein Kestrine läuft
(--status, --quit, --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>Mit „kestrine --help“ erhalten Sie weitere Informationen.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>Prozess %1, %2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>Kestrine läuft nicht</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>kein Befehl für das laufende Kestrine</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>kein Sitzungsbus, daher ist das laufende Kestrine nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>seine Sperrdatei nennt keinen Prozess</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>der Name %1 auf dem Sitzungsbus gehört einem anderen Programm (%2), nicht dem laufenden Kestrine (%3); Kestrine übernimmt den Namen, sobald jenes Programm ihn freigibt</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>sein Prozess lässt sich nicht ermitteln</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine läuft (%1), ist aber nicht erreichbar: Niemand hält den Namen %2 auf dem Sitzungsbus</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>keine Antwort von Kestrine</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine gab eine Antwort, die dieser Befehl nicht kennt</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine (%1) hat sich nicht innerhalb von %2 s nach --quit beendet; es läuft noch</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>mit --autostart: einen Anmeldeeintrag, den
Kestrine nicht geschrieben hat, oder eine
Verknüpfung an seiner Stelle ersetzen oder
entfernen</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force gehört zu --autostart</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>den zuletzt geläuteten Wecker schlummern lassen, wie
sein Knopf „Schlummern“</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>DAUER als Dauer setzen und den Countdown starten, wie OK
in „Timer einstellen“; DAUER ist h:mm:ss oder m:ss
(1:30:00, 25:00) oder Zahlen mit h, m und s in dieser
Folge (1h30m, &quot;1h 30m&quot;, 90m, 45s); höchstens 595:59:59;
@HH:MM endet, wenn die Uhr das nächste Mal HH:MM zeigt,
und läuft einmal</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>mit --set, --start, --stop, --reset oder --status:
den benannten Timer NAME statt dem des Menüs
bedienen; --set legt ihn an, wenn es keinen gibt</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>mit --set: der Timer hält an, wenn er einmal
abgelaufen ist</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>mit --set: der Timer beginnt nach dem Ablauf
von vorn</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>eine Zeile je Timer ausgeben: Name, läuft oder
angehalten, Restzeit, Dauer, einmal oder wiederholt
(durch Tabulatoren getrennt)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>den benannten Timer NAME entfernen</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer gehört zu --set, --start, --stop, --reset oder --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>ungültiger Timername „%1“: 1 bis %2 Zeichen, kein „]“ und keine Leerzeichen am Anfang oder Ende</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once und --repeat gehören zu --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once oder --repeat, nicht beides</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>ungültige Uhrzeit „%1“: @HH:MM schreiben, Stunden 0 bis 23 und Minuten 0 bis 59 (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>„%1“ ist kein Name eines benannten Timers</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>Countdown-Timer</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>Wiederkehrender Countdown, Stundenschlag und Wecker im Systemabschnitt</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>Timer;Countdown;Wecker;Stundenschlag;Uhr;Erinnerung;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Wiederkehrender Countdown, Stundenschlag und Wecker</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine sitzt im Systemabschnitt der Kontrollleiste und behält die Zeit für Sie im Blick, während Sie arbeiten. Es zählt eine Dauer Sekunde um Sekunde herunter, zeigt die Restzeit im Tooltip des Symbols und in einem kleinen schwebenden Fenster, meldet sich, wenn die Dauer abgelaufen ist, und beginnt sie von vorn.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>Ein wiederkehrender Countdown, der mit einer Benachrichtigung, einem Klang, einem Meldungsfenster oder einer geöffneten Datei oder Webseite erinnert</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>Ein Stundenschlag zu jeder vollen Stunde</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>Ein täglicher Wecker zur gewählten Stunde und Minute</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>Zwei kleine Fenster, die über allen anderen bleiben: ein Timer und eine Uhr</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine läuft unter KDE Plasma, GNOME mit einer Erweiterung für den Systemabschnitt, Xfce und jedem X11-Desktop mit Systemabschnitt. Seine Einstellungen liegen in einer einfachen Textdatei.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Der Countdown im Timer-Fenster, mit geöffnetem Menü</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Das Uhrfenster</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1; Kestrine braucht eine grafische Sitzung</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>keine Verbindung zur X-Anzeige „%1“</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>keine grafische Sitzung (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); Kestrine braucht eine</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>keine X-Anzeige (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>keine Wayland-Anzeige (WAYLAND_DISPLAY ist nicht gesetzt)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left (Arabic): Qt lays every window out that way.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>connected to the session bus; commands reach this Kestrine</source>
        <translation>mit dem Sitzungsbus verbunden; Befehle erreichen dieses Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>kein Sitzungsbus (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>das Objekt %1 kann auf dem Sitzungsbus nicht angeboten werden</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>der Name %1 kann auf dem Sitzungsbus nicht angefordert werden: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>ein anderes Programm (%1) hält den Namen %2 auf dem Sitzungsbus; dieses Kestrine übernimmt ihn, sobald jenes Programm ihn freigibt</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>sein Prozess lässt sich nicht ermitteln</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>der Sitzungsbus ist fort; Befehle erreichen dieses Kestrine erst wieder, wenn er zurück ist</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>den Namen %1 auf dem Sitzungsbus übernommen; Befehle erreichen jetzt dieses Kestrine</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>den Namen %1 auf dem Sitzungsbus verloren</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine wird beendet</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine ist noch nicht fertig gestartet (vielleicht wartet eine seiner Meldungen darauf, geschlossen zu werden); versuchen Sie es erneut, sobald es läuft</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>„%1“ ist gerade nicht verfügbar</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>eine Dauer geht von 0 bis %1 Sekunden</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>die neue Dauer konnte nicht gesetzt werden (siehe die Fehlermeldung von Kestrine)</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>kein Befehl für Kestrine</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 hat keine Methode %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 nimmt (%2), nicht (%3)</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>hier gibt es keine Schnittstelle %1</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 hat keine Eigenschaft %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 ist nur lesbar</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 nimmt einen Wert vom Typ %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 geht von 0 bis %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 wurde nicht geändert: %2</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>kein Wecker zum Schlummern: keiner hat geläutet, oder er wurde geschlossen</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>der Wecker konnte nicht schlummern (siehe Kestrines Fehlermeldung)</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>kein Timer namens „%1“</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>der Timer ließ sich nicht ändern (siehe Kestrines Fehlerbericht)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>„%1“ kann nicht Name eines Timers sein</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>der Timer des Menüs lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat ist „once“, „repeat“ oder „“, nicht „%1“</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS verlangt einen Autolaunch, den Kestrine nie ausführt</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1, und XDG_RUNTIME_DIR ist auch nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1, und es gibt keinen Bus-Socket %2</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>keine Verbindung zu %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine – Zeit abgelaufen!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>Dies ist eine Timer-Meldung von Kestrine!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>Wecker!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Kestrine-Timer!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>Dies ist eine Timer-Meldung von Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>Dies ist eine Wecker-Meldung von Kestrine!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>das ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>das ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>der Ordner gehört Benutzer %1, nicht Benutzer %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>andere Benutzer können darauf zugreifen (Modus %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>%1 für die Instanzsperre kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>%1 ist für die Instanzsperre nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>die Instanzsperre %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>die Instanzsperre %1 ist nicht verwendbar: Das ist keine Datei</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>die Instanzsperre %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>die Instanzsperre %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>die Instanzsperre %1 kann nicht übernommen werden: Die Datei enthält keine lesbare Sperre und lässt sich nicht entfernen</translation>
    </message>
</context>
<context>
    <name>TAlarmScheduleRows</name>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Snooze brings the alarm back this many minutes later</source>
        <translation>Schlummern bringt den Wecker so viele Minuten später wieder</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>Schlummern: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>Tage: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>Ein Wecker, den der Rechner verschlafen hat, läutet beim Aufwachen, wenn er höchstens so lange überfällig ist</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>Nach Ruhezustand: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht aufgelöst werden: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>„%1“ kann nicht mit „%2“ gesperrt werden: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>das ist ein FIFO (benannte Pipe), keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>das ist ein zeichenorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>das ist ein blockorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>das ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>das ist eine symbolische Verknüpfung, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>das ist eine Spezialdatei, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>die Datei ist größer als %1, zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>ein anderes Programm hält die Sperrdatei „%1“ und hat sie nicht innerhalb von %2 freigegeben</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>Leer lassen für keine Datei</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>das Uhr-Fenster liegt bei (%1, %2) außerhalb aller Bildschirme; es erscheint stattdessen in der Mitte des Hauptbildschirms</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>das Timer-Fenster liegt bei (%1, %2) außerhalb aller Bildschirme; es erscheint stattdessen in der Mitte des Hauptbildschirms</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Über Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 Die Kestrine-Entwickler</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Beschreibung von Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine ist ein vielseitiges Werkzeug für Timer, Wecker und Stundenschlag.

Wenn ein Timer abläuft, zur vollen Stunde oder wenn der Wecker klingelt, kann es eine Datei Ihrer Wahl öffnen, einen Klang abspielen und eine Meldung samt Benachrichtigung zeigen. Außerdem kennt es eine Einstellung, um die Uhrzeit einmal am Tag von einem Zeitserver im Internet zu holen.

Dies ist Version eins, und sie ist schon vielseitig. Eine spätere Version soll mehrere Timer zugleich laufen lassen.

Wie jedes Werkzeug der Velmor-Reihe verzichtet Kestrine auf unnötiges Beiwerk und bietet nur, was es braucht; wir nutzen es selbst oft. Sein kleines Timer-Fenster lässt sich überall auf dem Bildschirm hinschieben und trägt Knöpfe für die Befehle, die Sie am häufigsten brauchen.

Sagen Sie uns Ihre Meinung oder melden Sie ein Problem über die oben verlinkte Website.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Website von Kestrine</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Website von Kestrine öffnen</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Stundenschlag</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Timer-Einstellungen</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>Timer-Titel: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>Timer-Text: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>Meldungsfenster: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>Meldung zeigen, wenn der Timer abläuft?</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>Benachrichtigung: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>Benachrichtigen, wenn der Timer abläuft?</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>Zu öffnende Datei: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>Zu öffnende Datei des Timers leeren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>Klang: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>Klang des Timers leeren (kein Klang)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>Standardklang für den Timer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>Klang des Timers abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>Stundenschlag-Einstellungen</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>Stundenschlag: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>Stundenschlag ertönen lassen?</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>Beim Stundenschlag benachrichtigen?</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>Klang des Stundenschlags leeren (kein Klang)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>Standardklang für den Stundenschlag</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>Klang des Stundenschlags abspielen</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>Zu öffnende Datei des Stundenschlags leeren</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Wecker-Einstellungen</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>Wecker: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>Wecker einschalten?</translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>Wecker-Titel: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>Wecker-Text: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>Stunde: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>Minute: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>Klang des Weckers leeren (kein Klang)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>Standardklang für den Wecker</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>Klang des Weckers abspielen</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>Zu öffnende Datei des Weckers leeren</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Benachrichtigungen: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>Allgemeine Benachrichtigungen einschalten?</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>Uhrzeit per NNTP stellen: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>Ortszeit über den NNTP-Server stellen?</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>NNTP-Server: </translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>Hier spielt nur eine Datei, keine Webadresse.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>Datei nicht gefunden: Es wird kein Klang abgespielt.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>Die Datei ist nicht lesbar: Es wird kein Klang abgespielt.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>Keine WAV-Datei: Es wird kein Klang abgespielt.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>Diese WAV-Datei spielt hier nicht: Speichern Sie sie als einfaches PCM.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>Der Timer öffnet nur Dateien, keine Webadressen.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>Datei nicht gefunden: Der Timer öffnet nichts.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>Datei nicht gefunden: Es wird nichts geöffnet.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>Zu öffnende Datei des Timers auswählen…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>Klang des Timers auswählen…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>Klang des Stundenschlags auswählen…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>Zu öffnende Datei des Stundenschlags auswählen…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>Klang des Weckers auswählen…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>Zu öffnende Datei des Weckers auswählen…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Lautstärke: </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>Lautstärke des Timer-Klangs</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>Wiederholen: </translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>Lautstärke des Stundenschlags</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>Bitte nicht stören: </translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>Lautstärke des Weckers</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>Der Klang spielt nach einer Sekunde Pause erneut, bis das Meldungsfenster geschlossen oder seine Benachrichtigung weggeklickt wird, höchstens 5 Minuten lang.</translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>Läuten, bis die Meldung geschlossen wird</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Still bleiben</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>Solange der Desktop auf „Bitte nicht stören“ steht, spielt der Stundenschlag keinen Klang, öffnet keine Datei und zeigt keine Benachrichtigung.</translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>Keine gewöhnliche Datei: Kein Klang, den Kestrine abspielen kann.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>Keine gewöhnliche Datei: Der Timer öffnet nichts.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>Keine gewöhnliche Datei: Es wird nichts geöffnet.</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>Timer : </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>Einen benannten Timer hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>Den gewählten benannten Timer umbenennen</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>Den gewählten benannten Timer entfernen</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>Dauer : </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>Nach Ablauf von vorn beginnen</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>Aus: der Timer läuft einmal, hält dann an und zeigt wieder seine ganze Dauer</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>Wiederholen : </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>Restzeit zeigen</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>Das Symbol zeigt, wie viel von der Dauer des zuerst ablaufenden Timers bleibt</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>Symbol : </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>„%1“ kann nicht Name eines Timers sein: 1 bis %2 Zeichen, kein „]“, nicht der Name eines anderen Timers</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>Der Timer „%1“ ist abgelaufen.</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>Timer (der des Menüs)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>Timer bearbeiten</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>Std./Min./Sek.: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>Kestrine-Meldung</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine – Meldung</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>Text: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>%n Meldung offen</numerusform>
            <numerusform>%n Meldungen offen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>&amp;Alle schließen</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Timer stellen</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>Über Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>Timer-Fenster zeigen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>Uhr zeigen/verbergen</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>Klick: Timer stellen, Rechtsklick: Menü</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Stundenschlag</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>Stundenschlag zur vollen Stunde: %1</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>Noch %1.</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>Zeit abgelaufen!</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>Rechtsklick: Menü</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>Linksklick: Timer stellen</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>Timer gestartet!</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>Timer angehalten!</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>Timer zurückgesetzt!</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1: die Dauer des Timers Timer=%2 liegt nicht zwischen 0 und %3 (in Millisekunden); der Timer läuft %4, bis eine Dauer eingestellt wird, und die Datei behält ihren Wert</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>kein Systemabschnitt der Kontrollleiste; stattdessen wird das Timer-Fenster gezeigt. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>Hier gibt es keinen Systemabschnitt der Kontrollleiste, daher zeigt Kestrine sein Timer-Fenster: Ein Rechtsklick darauf öffnet das Menü. %1</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine endet: der bis %1 schlummernde Wecker kommt nicht mehr</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (geschlummert)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Fällig um %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>Sch&amp;lummern</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Wecker schlummert bis %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>Beenden: der bis %1 schlummernde Wecker kommt nicht mehr</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Timer anhalten</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>Timer an&amp;halten</translation>
    </message>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 ist keine gewöhnliche Datei: kein Klang, den Kestrine abspielen kann</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  noch %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>%1 gestartet</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>%1 angehalten</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>%1 zurückgesetzt</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: noch %2.</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1: der Abschnitt [%2] bleibt, wie er ist: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>„%1“ kann nicht Name eines Timers sein</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>ein Timer dieses Namens steht davor</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1: der Timer „%2“ hat keine Dauer (Timer=); er läuft %3, bis eine Dauer gesetzt wird</translation>
    </message>
</context>
<context>
    <name>TfrmTimer</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Click and hold to drag form</source>
        <translation>Gedrückt halten, um das Fenster zu ziehen</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>Weitere Timer</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>Für das Symbol in der oberen Leiste von GNOME installieren und aktivieren Sie die Erweiterung AppIndicator (Debian-Paket gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>Für das Symbol fügen Sie einer Kontrollleiste das Miniprogramm „Systemabschnitt“ hinzu.</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>Für das Symbol fügen Sie einer Leiste das Plugin „Status Tray“ hinzu.</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>Für das Symbol fügen Sie einer Leiste einen Systemabschnitt (Benachrichtigungsfeld) hinzu.</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>Für das Symbol fügen Sie Ihrer Leiste einen Systemabschnitt hinzu (in waybar das Modul „tray“).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>Für das Symbol fügen Sie Ihrer Kontrollleiste oder Leiste einen Systemabschnitt hinzu.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1; Befehle erreichen dieses Kestrine nicht</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>ein anderes Kestrine wurde beendet, während dieses startete; versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>warte auf einen Systemabschnitt der Kontrollleiste; das Symbol erscheint, sobald einer startet.</translation>
    </message>
</context>
</TS>
