<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>--autostart on --force to zastąpi</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>--autostart off --force to usunie</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 jest dowiązaniem symbolicznym (do %2): Kestrine nie zapisuje przez nie i zostawia je bez zmian; %3 (samo dowiązanie, nigdy jego cel)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niczego</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 jest wpisem autostartu, którego Kestrine nie zapisał (utworzonym lub zmienionym ręcznie), więc zostaje bez zmian; %2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine nie był ustawiony do uruchamiania przy logowaniu</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine nie będzie już uruchamiany przy logowaniu (usunięto %1)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>nie można ustalić położenia programu</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>ścieżka programu zawiera znak sterujący, którego wpis autostartu nie może zawierać</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>program nie ma pliku .desktop, z którego można utworzyć wpis autostartu</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>nie można utworzyć katalogu %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine będzie uruchamiany przy logowaniu: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>brak katalogu domowego: ustaw HOME lub XDG_CONFIG_HOME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>uruchom odliczanie</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>zatrzymaj odliczanie</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>przywróć pełny okres odliczania</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>OKRES</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>ustaw OKRES jako okres i uruchom odliczanie, jak OK
w oknie „Edycja minutnika”; OKRES to h:mm:ss lub m:ss
(1:30:00, 25:00) albo liczby z h, m i s w tej kolejności
(1h30m, &quot;1h 30m&quot;, 90m, 45s); najwyżej 595:59:59;
@HH:MM kończy odliczanie, gdy zegar następnym razem
pokaże HH:MM, i działa jednorazowo</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>z --set, --start, --stop, --reset lub --status:
działaj na nazwanym minutniku NAZWA, a nie na tym
z menu; --set go tworzy, jeśli jeszcze nie istnieje</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>z --set: minutnik zatrzymuje się po jednym odliczeniu</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>z --set: po odliczeniu minutnik uruchamia się ponownie</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>wypisz wiersz dla każdego minutnika: nazwa, running
lub stopped, pozostały czas, okres, once lub repeat
(rozdzielone tabulatorami; słowa po angielsku)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>usuń nazwany minutnik NAZWA</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>pokaż lub ukryj okno minutnika</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>pokaż lub ukryj okno zegara</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>otwórz ustawienia</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>otwórz okno „O programie Kestrine”</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>wypisz stan odliczania po angielsku, dla skryptów:
running lub stopped, pozostały czas i okres
(„running 00:12:34 of 00:25:00”)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>z --status: wypisz stan w formacie JSON</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>zakończ Kestrine jak „Zakończ”, zapisując jego stan</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>włącz drzemkę budzika, który dzwonił ostatnio, jak
jego przycisk „Drzemka”</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>uruchamiaj Kestrine przy logowaniu (on) lub już nie
(off); nie wpływa na działający Kestrine</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>z --autostart: zastąp lub usuń wpis autostartu, którego
Kestrine nie zapisał, albo dowiązanie w jego miejscu</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>wypisz tę pomoc</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>wypisz wersję Kestrine</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>podaj h:mm:ss, m:ss albo liczby z h, m i s w tej kolejności (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>błędny okres „%1”: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>po „:” podaj minuty i sekundy dwiema cyframi; %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>godziny mogą wynosić od 0 do %1; najdłuższy okres to %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>minuty mogą wynosić od 0 do 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>minuty mogą wynosić od 0 do 59; dłuższe okresy podaj jako h:mm:ss lub z jednostkami (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>sekundy mogą wynosić od 0 do 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>najdłuższy okres to %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>pisz każdą jednostkę tuż po jej liczbie, np. 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>podaj jednostkę: %1s, %1m lub %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>dodaj do liczby jednostkę: s, m lub h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>dodaj do każdej liczby jednostkę tuż po niej, h, m lub s, np. 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>podaj godziny, minuty i sekundy najwyżej raz każde, w tej kolejności, np. 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>okres nie może być ujemny</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>tylko jedno polecenie naraz, a nie %1 i %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json działa tylko z --status</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force działa tylko z --autostart</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer działa tylko z --set, --start, --stop, --reset lub --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>błędna nazwa minutnika „%1”: podaj od 1 do %2 znaków, bez „]” i bez spacji na początku i na końcu</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once i --repeat działają tylko z --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once albo --repeat, nie oba naraz</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>błędna godzina „%1”: podaj @HH:MM, godziny od 0 do 23 i minuty od 0 do 59 (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>„%1” nie jest poprawną nazwą minutnika</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart przyjmuje on lub off, a nie „%1”</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>Użycie: kestrine [POLECENIE]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>Bez polecenia Kestrine uruchamia się w tacce systemowej; gdy już działa,
ponowne uruchomienie nic nie robi. Polecenie trafia do działającego
Kestrine (przez magistralę sesji); gdy żaden nie działa, Kestrine
uruchamia się i wykonuje polecenie, z wyjątkiem --status, --quit
i --snooze, które informują, że Kestrine nie działa.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>Skrypty mają dostęp do tych samych poleceń, stanu odliczania, ustawień
sygnału godzinowego i budzika oraz sygnałów Expired, Chimed i AlarmRang
przez magistralę sesji: nazwa i interfejs org.velmor.Kestrine, obiekt
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>Kod wyjścia: 0 wykonano; 1 błąd (brak magistrali sesji, brak połączenia
z Kestrine, odrzucone polecenie); 2 błędne użycie; 3 Kestrine nie działa
(--status, --quit, --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>Napisz „kestrine --help” dla uzyskania informacji.</translation>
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
        <translation>Kestrine nie działa</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>to nie jest polecenie dla działającego Kestrine</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>brak magistrali sesji, więc nie można połączyć się z działającym Kestrine (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>jego blokada nie wskazuje żadnego procesu</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>nazwa %1 na magistrali sesji należy do innego programu (%2), a nie do działającego Kestrine (%3); Kestrine przejmie tę nazwę, gdy tamten program ją zwolni</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>nie można ustalić jego procesu</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine działa (%1), ale nie można się z nim połączyć: nikt nie zajmuje nazwy %2 na magistrali sesji</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>brak odpowiedzi od Kestrine</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine udzielił odpowiedzi, której to polecenie nie rozumie</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine (%1) nie zakończył działania w ciągu %2 s od --quit; nadal działa</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>Cykliczne odliczanie, sygnał godzinowy i codzienny budzik w tacce systemowej</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>minutnik;odliczanie;budzik;alarm;sygnał;zegar;przypomnienie;timer;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Cykliczne odliczanie, sygnał godzinowy i codzienny budzik</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine działa w tacce systemowej i pilnuje czasu, gdy pracujesz. Odlicza okres sekunda po sekundzie, pokazuje pozostały czas w podpowiedzi ikony w tacce i w małym pływającym okienku, a gdy okres upłynie, powiadamia cię o tym i odlicza go od nowa.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>Cykliczne odliczanie, które daje znać powiadomieniem, dźwiękiem, oknem komunikatu albo otwarciem pliku lub strony internetowej</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>Sygnał godzinowy o każdej pełnej godzinie</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>Codzienny budzik o wybranej godzinie i minucie</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>Dwa małe okna, które zawsze są na wierzchu: minutnik i zegar</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine działa w KDE Plasma, w GNOME z rozszerzeniem dodającym tackę systemową, w Xfce i w każdym środowisku X11 z tacką systemową. Ustawienia przechowuje w zwykłym pliku tekstowym.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Odliczanie w oknie minutnika, z otwartym menu tacki systemowej</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Okno zegara</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1; Kestrine wymaga sesji graficznej</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>nie można połączyć się z ekranem X „%1”</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>brak sesji graficznej (zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione); Kestrine jej wymaga</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>brak ekranu X (zmienna DISPLAY nie jest ustawiona)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>brak ekranu Waylanda (zmienna WAYLAND_DISPLAY nie jest ustawiona)</translation>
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
        <translation>połączono z magistralą sesji; polecenia docierają do tego Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>brak magistrali sesji (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>nie można udostępnić obiektu %1 na magistrali sesji</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>nie można zażądać nazwy %1 na magistrali sesji: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>inny program (%1) zajmuje nazwę %2 na magistrali sesji; ten Kestrine przejmie ją, gdy tamten program ją zwolni</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>nie można ustalić jego procesu</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>magistrala sesji zniknęła; polecenia nie dotrą do tego Kestrine, dopóki nie będzie znów dostępna</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>przejęto nazwę %1 na magistrali sesji; polecenia docierają teraz do tego Kestrine</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>utracono nazwę %1 na magistrali sesji</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine kończy działanie</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine jeszcze się nie uruchomił (może czeka na zamknięcie własnego komunikatu); spróbuj ponownie, gdy zacznie działać</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>polecenie „%1” jest teraz niedostępne</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>brak minutnika o nazwie „%1”</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>nie udało się zmienić minutnika (zobacz komunikat o błędzie w Kestrine)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>okres może wynosić od 0 do %1 s</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>„%1” nie może być nazwą minutnika</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>minutnika z menu nie można usunąć</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>to nie jest polecenie dla Kestrine</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>nie udało się ustawić nowego okresu (zobacz komunikat o błędzie w Kestrine)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>brak budzika, dla którego można włączyć drzemkę: żaden nie dzwonił albo jego komunikat został zamknięty</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>nie udało się włączyć drzemki budzika (zobacz komunikat o błędzie w Kestrine)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 nie ma metody %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 przyjmuje (%2), a nie (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat to „once”, „repeat” lub „”, a nie „%1”</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>nie ma tu interfejsu %1</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 nie ma właściwości %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 przyjmuje wartość typu %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 może wynosić od 0 do %2, a nie %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>nie zmieniono %1: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS żąda automatycznego uruchomienia magistrali (autolaunch), czego Kestrine nigdy nie robi</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>zmienna DBUS_SESSION_BUS_ADDRESS nie jest ustawiona</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1, a zmienna XDG_RUNTIME_DIR nie jest ustawiona</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1, a gniazdo magistrali %2 nie istnieje</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>nie można połączyć się z %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine – czas minął!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>To jest komunikat minutnika Kestrine!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>Budzik!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Minutnik Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>To jest komunikat minutnika Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>To jest komunikat budzika Kestrine!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>jest to dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>nie jest to katalog</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>należy do użytkownika %1, a nie do użytkownika %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>inni użytkownicy mają do niego dostęp (uprawnienia %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>nie można utworzyć %1 na blokadę instancji: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>nie można użyć %1 na blokadę instancji: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>nie można użyć blokady instancji %1: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>nie można użyć blokady instancji %1: nie jest to plik</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>nie można odczytać blokady instancji %1: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>nie można utworzyć blokady instancji %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak dostępu</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>nie można przejąć blokady instancji %1: plik nie zawiera czytelnej blokady i nie można go usunąć</translation>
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
        <translation>Drzemka sprawia, że budzik zadzwoni ponownie po tylu minutach</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>Drzemka: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>Dni: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>Budzik przegapiony podczas uśpienia komputera zadzwoni po wybudzeniu, jeśli spóźnienie nie przekracza tego czasu</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>Po uśpieniu: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>Nie można ustalić ścieżki „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisywać do „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>Nie można zablokować „%1” za pomocą „%2”: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>jest to FIFO (potok nazwany), a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>jest to urządzenie znakowe, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>jest to urządzenie blokowe, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>jest to gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>jest to dowiązanie symboliczne, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>jest to plik specjalny, a nie zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>plik jest większy niż %1, za duży jak na plik ustawień</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>inny program trzyma plik blokady „%1” i nie zwolnił go w ciągu %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>Puste pole oznacza brak pliku</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>położenie okna zegara (%1, %2) leży poza wszystkimi ekranami; zamiast tego okno pojawi się na środku ekranu głównego</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>położenie okna minutnika (%1, %2) leży poza wszystkimi ekranami; zamiast tego okno pojawi się na środku ekranu głównego</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>O programie Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 Twórcy programu Kestrine</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Opis programu Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine to wszechstronne narzędzie: minutnik, budzik i sygnał godzinowy.

Gdy minutnik skończy odliczanie, o pełnej godzinie lub gdy nadejdzie pora budzika, Kestrine może otworzyć wybrany plik, odtworzyć dźwięk i pokazać komunikat wraz z powiadomieniem. Ma też ustawienie pobierania czasu raz dziennie z internetowego serwera czasu.

To pierwsza wersja i już jest wszechstronna. W jednej z kolejnych wersji planujemy jednoczesne działanie kilku minutników.

Jak każde narzędzie z rodziny Velmor, Kestrine obywa się bez zbędnych dodatków i ma tylko potrzebne funkcje; sami często go używamy. Małe okno minutnika można przesunąć w dowolne miejsce ekranu; ma ono przyciski najczęściej używanych poleceń.

Podziel się z nami opinią lub zgłoś problem przez stronę internetową podaną powyżej.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Strona internetowa Kestrine</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Otwórz stronę internetową Kestrine</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Sygnał godzinowy</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Ustawienia minutnika</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>Tytuł komunikatu: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>Treść komunikatu: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>Okno komunikatu: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>Pokazywać okno komunikatu?</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>Powiadomienie: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>Pokazywać powiadomienie?</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>Plik do otwarcia: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>Wyczyść plik otwierany przez minutnik</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>Dźwięk: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Pliki WAV (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>Wyczyść dźwięk minutnika (bez dźwięku)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>Domyślny dźwięk minutnika</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>Odtwórz dźwięk minutnika</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>Ustawienia sygnału godzinowego</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>Sygnał godzinowy: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>Włączyć sygnał godzinowy?</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>Powiadamiać o pełnej godzinie?</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>Wyczyść dźwięk sygnału godzinowego (bez dźwięku)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>Domyślny dźwięk sygnału godzinowego</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>Odtwórz dźwięk sygnału godzinowego</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>Wyczyść plik otwierany przy sygnale godzinowym</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Ustawienia budzika</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>Budzik: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>Włączyć budzik? </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>Tytuł komunikatu: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>Treść komunikatu: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>Godzina: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>Minuta: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>Wyczyść dźwięk budzika (bez dźwięku)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>Domyślny dźwięk budzika</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>Odtwórz dźwięk budzika</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>Wyczyść plik otwierany przez budzik</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Powiadomienia: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>Włączyć ogólne powiadomienia?</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>Czas z NNTP: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>Ustawiać czas z serwera NNTP?</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>Serwer NNTP: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>To nie jest zwykły plik: Kestrine nie może go odtworzyć.</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>Można tu odtworzyć tylko plik, a nie adres internetowy.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>Nie ma takiego pliku: dźwięk nie zostanie odtworzony.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>Nie można odczytać tego pliku: dźwięk nie zostanie odtworzony.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>To nie jest plik WAV: dźwięk nie zostanie odtworzony.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>Tego pliku WAV nie można tu odtworzyć: zapisz go jako zwykły PCM.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>To nie jest zwykły plik: minutnik niczego nie otworzy.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>Minutnik otwiera tylko pliki, a nie adresy internetowe.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>Nie ma takiego pliku: minutnik niczego nie otworzy.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>To nie jest zwykły plik: nic nie zostanie otwarte.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>Nie ma takiego pliku: nic nie zostanie otwarte.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>Wybierz plik otwierany przez minutnik…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>Wybierz dźwięk minutnika…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>Wybierz dźwięk sygnału godzinowego…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>Wybierz plik otwierany przy sygnale godzinowym…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>Wybierz dźwięk budzika…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>Wybierz plik otwierany przez budzik…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Głośność: </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>Głośność dźwięku minutnika</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>Dźwięk jest powtarzany z sekundową przerwą, dopóki okno komunikatu nie zostanie zamknięte lub jego powiadomienie odrzucone, najdłużej przez 5 minut.</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>Powtarzanie dźwięku: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>Dzwoń do zamknięcia komunikatu</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>Głośność sygnału godzinowego</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>Nie przeszkadzać: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Zachowaj ciszę</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>Gdy pulpit jest w trybie „Nie przeszkadzać”, sygnał godzinowy nie odtwarza dźwięku, nie otwiera pliku i nie pokazuje powiadomienia.</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>Głośność dźwięku budzika</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minutniki</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>Minutniki: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>Dodaj nazwany minutnik</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>Zmień nazwę wybranego minutnika</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>Usuń wybrany minutnik</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>Okres: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>Uruchamiaj ponownie po odliczeniu</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>Wyłączone: minutnik odlicza raz, po czym zatrzymuje się i znów pokazuje pełny okres</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>Powtarzanie: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>Pokazuj pozostały czas</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>Ikona w tacce systemowej pokazuje, ile zostało z okresu minutnika, który skończy odliczanie najwcześniej</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>Ikona w tacce: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Minutnik %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>„%1” nie może być nazwą minutnika: nazwa musi mieć od 1 do %2 znaków, nie może zawierać „]” ani powtarzać nazwy innego minutnika</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>Minutnik „%1” skończył odliczanie.</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>Minutnik (z menu)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>Edycja minutnika</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>G/M/S: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>Komunikat Kestrine</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine – komunikat</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>Tekst: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>Komunikaty: %n</numerusform>
            <numerusform>Komunikaty: %n</numerusform>
            <numerusform>Komunikaty: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>Zamknij &amp;wszystkie</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 nie jest zwykłym plikiem: Kestrine nie może go odtworzyć</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Ustaw minutnik</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Uruchom</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>O programie Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>Zresetuj minutnik</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>Pokaż/ukryj okno minutnika</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>Pokaż/ukryj zegar</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minutniki</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>Kliknij: ustaw minutnik; prawy przycisk: menu</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine kończy działanie: budzik nie zadzwoni po drzemce o %1</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>brak tacki systemowej; zamiast niej pokazano okno minutnika. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>Brak tacki systemowej, więc Kestrine pokazuje okno minutnika: kliknij je prawym przyciskiem, aby otworzyć menu. %1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  pozostało %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (po drzemce)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Miał zadzwonić o %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Drzemka</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Drzemka budzika do %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>Zakończ: budzik nie zadzwoni po drzemce o %1</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Sygnał godzinowy</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>Pełna godzina: %1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Zatrzymaj minutnik</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>Minutnik uruchomiony!</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>Uruchomiono: %1</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>Minutnik zatrzymany!</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>Zatrzymano: %1</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>Minutnik zresetowany!</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>Zresetowano: %1</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>Pozostało %1.</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>Czas minął!</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: pozostało %2.</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>Prawy przycisk: menu</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>Lewy przycisk: ustaw minutnik</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1: okres odliczania Timer=%2 nie mieści się w zakresie od 0 do %3 (w milisekundach); do czasu ustawienia okresu odliczanie trwa %4, a plik zachowuje swoją wartość</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1: sekcja [%2] pozostaje bez zmian: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>„%1” nie może być nazwą minutnika</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>wcześniej jest już minutnik o tej nazwie</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1: minutnik „%2” nie ma okresu (Timer=); odlicza %3, dopóki okres nie zostanie ustawiony</translation>
    </message>
</context>
<context>
    <name>TfrmTimer</name>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Click and hold to drag form</source>
        <translation>Kliknij i przytrzymaj, aby przesunąć okno</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>Inne minutniki</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>Aby ikona pojawiła się na górnym pasku GNOME, zainstaluj i włącz rozszerzenie AppIndicator (pakiet Debiana gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>Aby ikona się pojawiła, dodaj do panelu element „Tacka systemowa”.</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>Aby ikona się pojawiła, dodaj do panelu aplet „Wtyczka zasobnika stanu” (Status Tray).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>Aby ikona się pojawiła, dodaj do panelu tackę systemową (obszar powiadamiania).</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>Aby ikona się pojawiła, dodaj tackę do swojego paska (w waybar moduł „tray”).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>Aby ikona się pojawiła, dodaj tackę systemową do panelu lub paska.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1; polecenia nie dotrą do tego Kestrine</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>inny Kestrine zakończył działanie, gdy ten się uruchamiał; spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>oczekiwanie na tackę systemową; ikona pojawi się, gdy tylko tacka zacznie działać.</translation>
    </message>
</context>
</TS>
