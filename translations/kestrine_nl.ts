<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>--autostart on --force vervangt het</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>--autostart off --force verwijdert het</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 is een symbolische koppeling (naar %2): Kestrine schrijft niet via de koppeling en laat die ongewijzigd; %3 (de koppeling zelf, nooit het doel ervan)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 is een opstartitem dat Kestrine niet heeft geschreven (met de hand gemaakt of bewerkt) en blijft ongewijzigd; %2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine was niet ingesteld om bij het aanmelden te starten</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine start niet meer bij het aanmelden (%1 verwijderd)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>kan niet bepalen waar het programma staat</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>het pad van het programma bevat een stuurteken, en dat kan niet in een opstartitem staan</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>het programma heeft geen desktopbestand om een opstartitem van te maken</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine start bij het aanmelden: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>geen persoonlijke map: stel HOME of XDG_CONFIG_HOME in</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>de aftelling starten</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>de aftelling stoppen</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>de volledige duur opnieuw laden</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>DUUR</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>de duur op DUUR zetten en de aftelling starten, zoals
OK in &quot;Timer bewerken&quot; dat doet; DUUR is h:mm:ss of
m:ss (1:30:00, 25:00), of getallen met h, m en s in die
volgorde (1h30m, &quot;1h 30m&quot;, 90m, 45s); hoogstens
595:59:59; @HH:MM eindigt zodra de klok weer HH:MM
aangeeft, en loopt één keer</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>met --set, --start, --stop, --reset of --status:
de benoemde timer NAAM gebruiken, niet die van het
menu; --set maakt hem aan als die naam nog niet bestaat</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>met --set: de timer stopt nadat hij één keer is afgelopen</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>met --set: de timer start opnieuw als hij is afgelopen</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>per timer één regel tonen, in het Engels voor scripts:
naam, running of stopped, resterende tijd, duur, once
of repeat (met tabs ertussen)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>de benoemde timer NAAM verwijderen</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>het timervenster tonen of verbergen</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>het klokvenster tonen of verbergen</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>de instellingen openen</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>het venster Over Kestrine openen</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>de toestand van de aftelling tonen, in het Engels voor
scripts: running of stopped, de resterende tijd en de
duur (&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>met --status: als JSON tonen</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>Kestrine afsluiten zoals &quot;Afsluiten&quot; dat doet, en de
toestand opslaan</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>de wekker die het laatst afging laten sluimeren, zoals
de knop &quot;Sluimeren&quot; dat doet</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>Kestrine bij het aanmelden starten (on) of niet meer
(off); een draaiende Kestrine blijft ongemoeid</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>met --autostart: een opstartitem dat Kestrine niet
schreef, of een koppeling op die plaats, vervangen of
verwijderen</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>deze hulptekst tonen</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>de versie van Kestrine tonen</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>schrijf h:mm:ss, m:ss of getallen met h, m en s in die volgorde (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>ongeldige duur &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>geef minuten en seconden na een &quot;:&quot; elk twee cijfers; %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>uren lopen van 0 tot %1; de langste duur is %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>minuten lopen van 0 tot 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>minuten lopen van 0 tot 59; schrijf een langere duur als h:mm:ss of met eenheden (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>seconden lopen van 0 tot 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>de langste duur is %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>schrijf elke eenheid direct achter het getal, zoals in 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>geef een eenheid: %1s, %1m of %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>geef het getal een eenheid: s, m of h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>zet direct achter elk getal de eenheid, h, m of s, zoals in 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>geef uren, minuten en seconden elk hoogstens één keer, in die volgorde, zoals in 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>een duur kan niet negatief zijn</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>onbekende optie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>één opdracht tegelijk, niet %1 en %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>onverwacht argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json hoort bij --status</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force hoort bij --autostart</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer hoort bij --set, --start, --stop, --reset of --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>ongeldige timernaam &quot;%1&quot;: gebruik 1 tot %2 tekens, geen &quot;]&quot; en geen spaties aan het begin of eind</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once en --repeat horen bij --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once of --repeat, niet allebei</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>ongeldig tijdstip &quot;%1&quot;: schrijf @HH:MM, uren 0 tot 23 en minuten 0 tot 59 (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>&quot;%1&quot; is geen naam van een benoemde timer</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart verwacht on of off, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>Gebruik: kestrine [OPDRACHT]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>Zonder opdracht start Kestrine in het systeemvak; draait Kestrine al, dan doet
een tweede start niets. Een opdracht gaat naar de draaiende Kestrine (via de
sessiebus); draait er geen, dan start Kestrine en voert de opdracht uit,
behalve --status, --quit en --snooze: die laten weten dat er geen draait.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>Scripts bereiken via de sessiebus dezelfde opdrachten, de toestand van de
aftelling, de instellingen van uurslag en wekker en de signalen Expired,
Chimed en AlarmRang: naam en interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>Afsluitwaarde: 0 gelukt; 1 mislukt (geen sessiebus, Kestrine niet bereikbaar,
een geweigerde opdracht); 2 verkeerd gebruik; 3 er draait geen Kestrine
(--status, --quit, --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>Typ &apos;kestrine --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>proces %1, %2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>Kestrine draait niet</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>geen opdracht voor de draaiende Kestrine</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>geen sessiebus, dus de draaiende Kestrine is niet bereikbaar (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>de vergrendeling vermeldt geen proces</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>de naam %1 op de sessiebus is van een ander programma (%2), niet van de draaiende Kestrine (%3); Kestrine neemt de naam over zodra dat programma hem loslaat</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>het proces is niet te bepalen</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine draait (%1) maar is niet bereikbaar: niemand heeft de naam %2 op de sessiebus</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>geen antwoord van Kestrine</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine gaf een antwoord dat deze opdracht niet kent</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine (%1) is niet binnen %2 s na --quit afgesloten en draait nog</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>Afteltimer</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>Herhalende aftelling, uurslag en dagelijkse wekker in het systeemvak</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>timer;aftellen;aftelling;countdown;kookwekker;wekker;alarm;uurslag;klok;herinnering;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Herhalende aftelling, uurslag en dagelijkse wekker</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine staat in het systeemvak en houdt de tijd voor u bij terwijl u werkt. Het telt een duur seconde voor seconde af, toont wat er nog over is in de tooltip van het systeemvakpictogram en in een klein zwevend venster, en als de tijd om is, laat het u dat weten en begint het weer van voren af aan.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>Een herhalende aftelling die u waarschuwt met een melding, een geluid, een alarmvenster of het openen van een bestand of webpagina</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>Een uurslag op elk heel uur</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>Een dagelijkse wekker op het uur en de minuut van uw keuze</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>Twee kleine vensters die boven alle andere blijven: een timer en een klok</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine werkt op KDE Plasma, GNOME met een systeemvakuitbreiding, Xfce en elk X11-bureaublad met een systeemvak. De instellingen staan in een gewoon tekstbestand.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>De aftelling in het timervenster, met het systeemvakmenu open</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Het klokvenster</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1; Kestrine heeft een grafische sessie nodig</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>kan geen verbinding maken met het X-scherm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>geen grafische sessie (DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld); Kestrine heeft er een nodig</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>geen X-scherm (DISPLAY is niet ingesteld)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>geen Wayland-scherm (WAYLAND_DISPLAY is niet ingesteld)</translation>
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
        <translation>verbonden met de sessiebus; opdrachten bereiken deze Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>geen sessiebus (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>kan het object %1 niet aanbieden op de sessiebus</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>kan de naam %1 niet aanvragen op de sessiebus: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>een ander programma (%1) heeft de naam %2 op de sessiebus; deze Kestrine neemt hem over zodra dat programma hem loslaat</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>het proces is niet te bepalen</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>de sessiebus is weg; opdrachten bereiken deze Kestrine pas weer als de sessiebus terug is</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>naam %1 op de sessiebus overgenomen; opdrachten bereiken deze Kestrine nu</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>naam %1 op de sessiebus kwijtgeraakt</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine wordt afgesloten</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine is nog niet klaar met starten (misschien wacht er een bericht van Kestrine zelf om gesloten te worden); probeer het opnieuw zodra Kestrine draait</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>&quot;%1&quot; is nu niet beschikbaar</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>geen timer met de naam &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>de timer kon niet worden gewijzigd (zie de foutmelding van Kestrine)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>een duur loopt van 0 tot %1 seconden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>&quot;%1&quot; kan geen timernaam zijn</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>de timer van het menu kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>geen opdracht voor Kestrine</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>de nieuwe duur kon niet worden ingesteld (zie de foutmelding van Kestrine)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>geen wekker om te laten sluimeren: er is er geen afgegaan, of hij is gesloten</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>sluimeren van de wekker is mislukt (zie de foutmelding van Kestrine)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 heeft geen methode %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 verwacht (%2), niet (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat is &quot;once&quot;, &quot;repeat&quot; of &quot;&quot;, niet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>hier is geen interface %1</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 heeft geen eigenschap %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 is alleen-lezen</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 verwacht een waarde van het type %2, niet %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 loopt van 0 tot %2, niet %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 is niet gewijzigd: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS vraagt om een autolaunch, en die voert Kestrine nooit uit</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS is niet ingesteld</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1, en XDG_RUNTIME_DIR evenmin</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1, en er is geen bussocket %2</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>kan geen verbinding maken met %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine - De tijd is om!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>Dit is een timerbericht van Kestrine!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>Wekker!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Kestrine-timer!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>Dit is een timerbericht van Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>Dit is een wekkerbericht van Kestrine!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>het is een symbolische koppeling</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>het is geen map</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>het is van gebruiker %1, niet van gebruiker %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>andere gebruikers hebben er toegang toe (modus %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>kan %1 voor de instantievergrendeling niet aanmaken: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>kan %1 niet gebruiken voor de instantievergrendeling: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>kan de instantievergrendeling %1 niet gebruiken: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>kan de instantievergrendeling %1 niet gebruiken: het is geen bestand</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>kan de instantievergrendeling %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>kan de instantievergrendeling %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>kan de instantievergrendeling %1 niet overnemen: het bestand bevat geen leesbare vergrendeling en is niet te verwijderen</translation>
    </message>
</context>
<context>
    <name>TAlarmScheduleRows</name>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Snooze brings the alarm back this many minutes later</source>
        <translation>Na sluimeren gaat de wekker zoveel minuten later opnieuw af</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>Sluimertijd: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>Dagen: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>Een wekker die gemist werd terwijl de computer sliep, gaat bij het ontwaken alsnog af als hij hoogstens zoveel te laat is</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>Na slaapstand: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>Kan het echte pad van &quot;%1&quot; niet bepalen: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet opslaan: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>Kan &quot;%1&quot; niet vergrendelen met &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>het is een FIFO (benoemde pijp), geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>het is een byte-apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>het is een blokapparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>het is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>het is een symbolische koppeling, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>het is een speciaal bestand, geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>het is groter dan %1, te groot voor een instellingenbestand</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>een ander programma houdt het vergrendelingsbestand &quot;%1&quot; vast en gaf het niet binnen %2 vrij</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>Leeg laten voor geen bestand</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>de plaats van het klokvenster (%1, %2) ligt buiten elk scherm; het wordt in plaats daarvan midden op het hoofdscherm getoond</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>de plaats van het timervenster (%1, %2) ligt buiten elk scherm; het wordt in plaats daarvan midden op het hoofdscherm getoond</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Over Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 De ontwikkelaars van Kestrine</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Beschrijving van Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine is een flexibel hulpprogramma voor timer, wekker en uurslag.

Als een timer afloopt, op elk heel uur of als de wekker afgaat, kan het een bestand naar keuze openen, een geluid afspelen en een bericht tonen, samen met een melding. Er is ook een instelling om eenmaal per dag de tijd van een internettijdserver over te nemen.

Dit is versie één, en die is al flexibel. Een latere versie moet meerdere timers tegelijk kunnen laten lopen.

Zoals elk hulpmiddel uit de Velmor-reeks laat Kestrine overbodige extra&apos;s weg en beperkt het zich tot de functies die nodig zijn; we gebruiken het zelf vaak. Het kleine timervenster kan overal op het scherm worden geplaatst en heeft knoppen voor de opdrachten die u het meest gebruikt.

Laat ons weten wat u ervan vindt, of meld een probleem, via de website hierboven.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Website van Kestrine</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Website van Kestrine openen</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Instellingenpagina&apos;s</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Uurslag</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Timerinstellingen</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>Timertitel: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>Timerbericht: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>Alarmvenster: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>Alarmvenster tonen bij afloop?</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>Melding: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>Melding tonen bij afloop?</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>Te openen bestand: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>Te openen bestand van de timer wissen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>Af te spelen geluid: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>WAV-bestanden (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>Geluid van de timer wissen (geen geluid)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>Standaardgeluid voor de timer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>Geluid van de timer afspelen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>Uurslaginstellingen</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>Uurslag: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>Uurslag laten klinken?</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>Melding tonen bij de uurslag?</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>Geluid van de uurslag wissen (geen geluid)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>Standaardgeluid voor de uurslag</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>Geluid van de uurslag afspelen</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>Te openen bestand van de uurslag wissen</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Wekkerinstellingen</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>Wekker: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>Wekker inschakelen? </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>Wekkertitel: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>Wekkerbericht: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>Uur: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>Minuut: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>Geluid van de wekker wissen (geen geluid)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>Standaardgeluid voor de wekker</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>Geluid van de wekker afspelen</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>Te openen bestand van de wekker wissen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Meldingen: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>Algemene meldingen inschakelen?</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>Tijd via NNTP: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>Lokale tijd instellen via de NNTP-server?</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>NNTP-server: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>Geen gewoon bestand: geen geluid dat Kestrine kan afspelen.</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>Hier speelt alleen een bestand af, geen webadres.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>Bestand bestaat niet: er klinkt geen geluid.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>Dit bestand is niet leesbaar: er klinkt geen geluid.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>Geen WAV-bestand: er klinkt geen geluid.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>Dit WAV-bestand speelt hier niet af: sla het op als ongecomprimeerde PCM.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>Geen gewoon bestand: de timer opent niets.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>De timer opent alleen bestanden, geen webadressen.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>Bestand bestaat niet: de timer opent niets.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>Geen gewoon bestand: er wordt niets geopend.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>Bestand bestaat niet: er wordt niets geopend.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>Te openen bestand voor de timer kiezen…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>Geluid voor de timer kiezen…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>Geluid voor de uurslag kiezen…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>Te openen bestand voor de uurslag kiezen…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>Geluid voor de wekker kiezen…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>Te openen bestand voor de wekker kiezen…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volume: </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>Volume van het timergeluid</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>Het geluid klinkt na een seconde pauze steeds opnieuw, tot het alarmvenster is gesloten of de melding ervan is weggeklikt, hoogstens 5 minuten lang.</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>Geluid herhalen: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>Blijven klinken tot het alarm gesloten is</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>Volume van het uurslaggeluid</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>Niet storen: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Stil blijven</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>Zolang het bureaublad op Niet storen staat, speelt de uurslag geen geluid af, opent hij geen bestand en toont hij geen melding.</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>Volume van het wekkergeluid</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>Timers: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>Een benoemde timer toevoegen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Hernoemen</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>De gekozen benoemde timer hernoemen</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>De gekozen benoemde timer verwijderen</translation>
    </message>
    <message>
        <source> h</source>
        <translation> u</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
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
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>Duur: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>Opnieuw starten als hij afgelopen is</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>Uit: de timer loopt één keer, stopt dan en toont weer zijn volledige duur</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>Herhalen: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>Resterende tijd tonen</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>Het systeemvakpictogram toont hoeveel er nog over is van de duur van de timer die het eerst afloopt</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>Systeemvak: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>&quot;%1&quot; kan geen timernaam zijn: gebruik 1 tot %2 tekens, geen &quot;]&quot; en niet de naam van een andere timer</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>De timer &quot;%1&quot; is afgelopen.</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>Timer (die van het menu)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>Timer bewerken</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>U/M/S: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>Kestrine-alarm</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine - alarm</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>Tekst: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>%n alarm open</numerusform>
            <numerusform>%n alarmen open</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>&amp;Alles sluiten</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 is geen gewoon bestand: geen geluid dat Kestrine kan afspelen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Timer stellen</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>Over Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>Timer resetten</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>Timervenster tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>Klok tonen</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>Klik: timer stellen, rechtsklik: menu</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine wordt afgesloten: de wekker die tot %1 sluimert, gaat niet meer af</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>geen systeemvak; in plaats daarvan wordt het timervenster getoond. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>Er is hier geen systeemvak, dus toont Kestrine het timervenster: klik er met rechts op voor het menu. %1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  nog %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (na sluimeren)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Gepland om %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>S&amp;luimeren</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Wekker sluimert tot %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>Afsluiten: de wekker die tot %1 sluimert, gaat dan niet meer af</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Uurslag</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>Uurslag om %1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Timer stoppen</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>&amp;Timer stoppen</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>Timer gestart!</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>%1 gestart</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>Timer gestopt!</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>%1 gestopt</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>Timer gereset!</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>%1 gereset</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>Nog %1.</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>De tijd is om!</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: nog %2.</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>Rechtsklik: menu</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>Linksklik: timer stellen</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1: de duur van de aftelling Timer=%2 ligt niet tussen 0 en %3 (in milliseconden); de aftelling loopt %4 tot er een duur is ingesteld, en het bestand behoudt zijn waarde</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1: de sectie [%2] blijft zoals ze is: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>&quot;%1&quot; kan geen naam van een timer zijn</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>er staat al een timer met die naam voor</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1: de timer &quot;%2&quot; heeft geen duur (Timer=); hij loopt %3 tot er een duur is ingesteld</translation>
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
        <translation>Ingedrukt houden om het venster te verslepen</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>Andere timers</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>Voor het pictogram in de bovenste balk van GNOME: installeer de uitbreiding AppIndicator en schakel die in (Debian-pakket gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>Voeg voor het pictogram de widget Systeemvak toe aan een paneel.</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>Voeg voor het pictogram het element &quot;Invoegsel voor statusvak&quot; toe aan een werkbalk.</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>Voeg voor het pictogram een systeemvak (meldingengebied) toe aan een paneel.</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>Voeg voor het pictogram een systeemvak toe aan uw balk (in waybar de module &quot;tray&quot;).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>Voeg voor het pictogram een systeemvak toe aan uw paneel of balk.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1; opdrachten kunnen deze Kestrine niet bereiken</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>een andere Kestrine werd afgesloten terwijl deze startte; probeer het opnieuw</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>wachten op een systeemvak; het pictogram verschijnt zodra er een start.</translation>
    </message>
</context>
</TS>
