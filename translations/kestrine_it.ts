<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>--autostart on --force sostituisce il file</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>--autostart off --force rimuove il file</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 è un collegamento simbolico (a %2): Kestrine non scrive attraverso di esso e lo lascia com&apos;è; %3 (il collegamento, mai ciò a cui punta)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nulla</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 è una voce di avvio automatico non scritta da Kestrine (creata o modificata a mano) e resta com&apos;è; %2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine non era impostato per avviarsi all&apos;accesso</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine non si avvierà più all&apos;accesso (rimosso %1)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>impossibile stabilire dove si trova il programma</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>il percorso del programma contiene un carattere di controllo, che una voce di avvio automatico non può contenere</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>il programma non include un file .desktop da cui avviarlo</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine si avvierà all&apos;accesso: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>nessuna cartella home: imposta HOME o XDG_CONFIG_HOME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>avvia il conto alla rovescia</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>ferma il conto alla rovescia</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>riporta il conto alla rovescia all&apos;intera durata</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>DURATA</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>imposta la durata a DURATA e avvia il conto alla
rovescia, come fa OK in «Modifica timer»; DURATA è
h:mm:ss o m:ss (1:30:00, 25:00), oppure numeri con
h, m e s in quest&apos;ordine (1h30m, &quot;1h 30m&quot;, 90m, 45s);
al massimo 595:59:59; @HH:MM termina la prossima volta
che l&apos;orologio segna HH:MM, e non si ripete</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>con --set, --start, --stop, --reset o --status:
agisce sul timer con nome NOME, non su quello del
menu; --set lo crea se non ne esiste uno con quel nome</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>con --set: il timer si ferma alla prima scadenza</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>con --set: il timer riparte a ogni scadenza</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>mostra una riga per timer: nome, running o stopped,
tempo rimanente, durata, once o repeat (separati da
tabulazioni)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>rimuove il timer con nome NOME</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>mostra o nasconde la finestra del timer</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>mostra o nasconde la finestra dell&apos;orologio</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>apre le impostazioni</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>apre la finestra «Informazioni su Kestrine»</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>mostra lo stato del conto alla rovescia, in inglese per
gli script: running o stopped, il tempo rimanente e la
durata (&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>con --status: lo mostra in formato JSON</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>chiude Kestrine come fa «Esci», salvandone lo stato</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>pospone l&apos;ultima sveglia che ha suonato, come fa
il suo pulsante «Posponi»</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>attiva (on) o disattiva (off) l&apos;avvio di Kestrine
all&apos;accesso; non agisce su un Kestrine già in esecuzione</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>con --autostart: sostituisce o rimuove una voce di
avvio automatico non scritta da Kestrine, o un
collegamento al suo posto</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>mostra la versione di Kestrine</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>scrivi h:mm:ss, m:ss o numeri con h, m e s in quest&apos;ordine (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>durata non valida «%1»: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>dopo «:» scrivi minuti e secondi con due cifre ciascuno; %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>le ore vanno da 0 a %1; la durata massima è %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>i minuti vanno da 0 a 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>i minuti vanno da 0 a 59; scrivi le durate più lunghe come h:mm:ss o con le unità (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>i secondi vanno da 0 a 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>la durata massima è %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>scrivi ogni unità subito dopo il suo numero, come in 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>indica un&apos;unità: %1s, %1m o %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>indica l&apos;unità del numero: s, m o h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>metti l&apos;unità subito dopo ogni numero, h, m o s, come in 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>indica ore, minuti e secondi al massimo una volta ciascuno, in quest&apos;ordine, come in 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>una durata non può essere negativa</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>un comando alla volta, non %1 e %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json va usato con --status</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force va usato con --autostart</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer va usato con --set, --start, --stop, --reset o --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>nome del timer non valido «%1»: usa da 1 a %2 caratteri, senza «]» e senza spazi all&apos;inizio o alla fine</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once e --repeat vanno usati con --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once o --repeat, non entrambi</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>ora del giorno non valida «%1»: scrivi @HH:MM, ore da 0 a 23 e minuti da 0 a 59 (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>nessun timer con nome si chiama «%1»</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart accetta on o off, non «%1»</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>Uso: kestrine [COMANDO]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>Senza un comando, Kestrine si avvia nell&apos;area di notifica; se è già in
esecuzione, un secondo avvio non fa nulla. Un comando va al Kestrine in
esecuzione (tramite il bus di sessione); se non ce n&apos;è uno, Kestrine si
avvia e poi lo esegue, tranne --status, --quit e --snooze, che segnalano
che nessun Kestrine è in esecuzione.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>Gli script raggiungono sul bus di sessione gli stessi comandi, lo stato del
conto alla rovescia, le impostazioni del segnale orario e della sveglia e i
segnali Expired, Chimed e AlarmRang: nome e interfaccia org.velmor.Kestrine,
oggetto /org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>Stato di uscita: 0 eseguito; 1 non riuscito (nessun bus di sessione,
Kestrine non raggiungibile, un comando rifiutato); 2 uso errato; 3 nessun
Kestrine in esecuzione (--status, --quit, --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>Prova &apos;kestrine --help&apos;.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>processo %1, %2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>Kestrine non è in esecuzione</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>non è un comando per il Kestrine in esecuzione</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>nessun bus di sessione, quindi il Kestrine in esecuzione non è raggiungibile (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>il suo blocco non indica alcun processo</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>il nome %1 sul bus di sessione appartiene a un altro programma (%2), non al Kestrine in esecuzione (%3); Kestrine otterrà il nome quando quel programma lo rilascerà</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>processo sconosciuto</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine è in esecuzione (%1) ma non è raggiungibile: nessuno detiene il nome %2 sul bus di sessione</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>nessuna risposta da Kestrine</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine ha dato una risposta che questo comando non riconosce</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine (%1) non è terminato entro %2 s da --quit; è ancora in esecuzione</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>Timer con conto alla rovescia</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>Conto alla rovescia a ripetizione, segnale orario e sveglia giornaliera nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>timer;conto alla rovescia;countdown;sveglia;allarme;segnale orario;orologio;promemoria;alarm;clock;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Conto alla rovescia a ripetizione, segnale orario e sveglia giornaliera</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine sta nell&apos;area di notifica e tiene il conto del tempo per te mentre lavori. Fa il conto alla rovescia di una durata, secondo per secondo, mostra il tempo rimanente nel suggerimento dell&apos;icona e in una piccola finestra mobile e, allo scadere, ti avvisa e fa ripartire il conto.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>Un conto alla rovescia a ripetizione che ti avvisa con una notifica, un suono, una finestra di avviso o aprendo un file o una pagina web</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>Un segnale orario allo scoccare di ogni ora</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>Una sveglia giornaliera all&apos;ora e al minuto che scegli</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>Due piccole finestre che restano sopra tutte le altre: un timer e un orologio</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine funziona su KDE Plasma, GNOME con un&apos;estensione per l&apos;area di notifica, Xfce e qualsiasi desktop X11 dotato di area di notifica. Le impostazioni sono salvate in un semplice file di testo.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Il conto alla rovescia nella finestra del timer, con il menu dell&apos;area di notifica aperto</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>La finestra dell&apos;orologio</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1; Kestrine richiede una sessione grafica</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>impossibile connettersi al display X «%1»</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>nessuna sessione grafica (DISPLAY e WAYLAND_DISPLAY non sono impostate); Kestrine ne richiede una</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>nessun display X (DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>nessun display Wayland (WAYLAND_DISPLAY non è impostata)</translation>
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
        <translation>connesso al bus di sessione; i comandi raggiungono questo Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>nessun bus di sessione (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>impossibile pubblicare l&apos;oggetto %1 sul bus di sessione</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>impossibile richiedere il nome %1 sul bus di sessione: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>un altro programma (%1) detiene il nome %2 sul bus di sessione; questo Kestrine lo otterrà quando quel programma lo rilascerà</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>processo sconosciuto</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>il bus di sessione non c&apos;è più; i comandi non raggiungeranno questo Kestrine finché non torna</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>ottenuto il nome %1 sul bus di sessione; ora i comandi raggiungono questo Kestrine</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>perso il nome %1 sul bus di sessione</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine sta terminando</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine non ha finito di avviarsi (forse un suo messaggio attende di essere chiuso); riprova quando sarà pronto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>«%1» non è disponibile ora</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>nessun timer di nome «%1»</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>impossibile modificare il timer (vedi il messaggio di errore di Kestrine)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>una durata va da 0 a %1 secondi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«%1» non può essere il nome di un timer</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>il timer del menu non può essere rimosso</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>non è un comando per Kestrine</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>impossibile impostare la nuova durata (vedi il messaggio di errore di Kestrine)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>nessuna sveglia da posporre: non ne è suonata nessuna, oppure è stata chiusa</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>impossibile posporre la sveglia (vedi il messaggio di errore di Kestrine)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 non ha il metodo %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 accetta (%2), non (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat è &quot;once&quot;, &quot;repeat&quot; o &quot;&quot;, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>nessuna interfaccia %1 qui</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 non ha la proprietà %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 accetta un valore di tipo %2, non %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 va da 0 a %2, non %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 non è stato modificato: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS richiede un autolaunch, che Kestrine non esegue mai</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS non è impostata</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1, e non lo è nemmeno XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1, e non esiste il socket del bus %2</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>impossibile connettersi a %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine - Tempo scaduto!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>Questo è un avviso del timer di Kestrine!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>Sveglia!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Timer di Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>Questo è un avviso del timer di Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>Questo è un avviso della sveglia di Kestrine!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>appartiene all&apos;utente %1, non all&apos;utente %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>altri utenti possono accedervi (permessi %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>impossibile creare %1 per il blocco dell&apos;istanza: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>impossibile usare %1 per il blocco dell&apos;istanza: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>impossibile usare il blocco dell&apos;istanza %1: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>impossibile usare il blocco dell&apos;istanza %1: non è un file</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>impossibile leggere il blocco dell&apos;istanza %1: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>impossibile creare il blocco dell&apos;istanza %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>impossibile acquisire il blocco dell&apos;istanza %1: non contiene un blocco leggibile e non può essere rimosso</translation>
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
        <translation>Se posposta, la sveglia suona di nuovo dopo questo numero di minuti</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>Posponi di: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>Giorni: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>Una sveglia persa mentre il computer era in sospensione suona al risveglio, se il ritardo non supera questo valore</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>Dopo sospensione: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>Impossibile risolvere «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossibile creare «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>Impossibile bloccare «%1» con «%2»: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>è una FIFO (pipe con nome), non un file regolare</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>è un dispositivo a caratteri, non un file regolare</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>è un dispositivo a blocchi, non un file regolare</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>è un socket, non un file regolare</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>è un collegamento simbolico, non un file regolare</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>è un file speciale, non un file regolare</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>è più grande di %1, troppo per un file di impostazioni</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>un altro programma detiene il suo file di blocco «%1» e non l&apos;ha rilasciato entro %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>Lascia vuoto se non serve</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>la posizione della finestra dell&apos;orologio (%1, %2) è fuori da ogni schermo; viene invece mostrata al centro dello schermo principale</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>la posizione della finestra del timer (%1, %2) è fuori da ogni schermo; viene invece mostrata al centro dello schermo principale</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Informazioni su Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 gli sviluppatori di Kestrine</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Descrizione di Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine è uno strumento flessibile per timer, sveglia e segnale orario.

Quando un timer scade, allo scoccare dell&apos;ora o quando suona la sveglia, può aprire un file a tua scelta, riprodurre un suono e mostrare un messaggio insieme a una notifica. Prevede anche un&apos;impostazione per sincronizzare l&apos;ora con un server orario su Internet una volta al giorno.

Questa è la prima versione, ed è già flessibile. È prevista una versione futura in grado di far funzionare più timer insieme.

Come ogni strumento della gamma Velmor, Kestrine fa a meno degli extra superflui e mantiene solo le funzioni essenziali; lo usiamo spesso anche noi. La sua piccola finestra del timer si può spostare ovunque sullo schermo e ha i pulsanti per i comandi che usi di più.

Facci sapere cosa ne pensi, o segnala un problema, tramite il sito web indicato sopra.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Sito web di Kestrine</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Apri il sito web di Kestrine</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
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
        <translation>Segnale orario</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Impostazioni del timer</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>Titolo timer: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>Messaggio timer: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>Finestra di avviso: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>Mostrare un avviso alla scadenza?</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>Notifica: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>Notificare la scadenza?</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>File da aprire: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>Svuota il file da aprire per il timer</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>Suono: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>File WAV (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>Svuota il suono del timer (nessun suono)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>Suono predefinito per il timer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>Riproduci il suono del timer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>Impostazioni del segnale orario</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>Segnale orario: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>Attivare il segnale orario?</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>Notificare il segnale orario?</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>Svuota il suono del segnale orario (nessun suono)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>Suono predefinito per il segnale orario</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>Riproduci il suono del segnale orario</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>Svuota il file da aprire per il segnale orario</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Impostazioni della sveglia</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>Sveglia: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>Attivare la sveglia? </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>Titolo sveglia: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>Messaggio sveglia: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>Minuto: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>Svuota il suono della sveglia (nessun suono)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>Suono predefinito per la sveglia</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>Riproduci il suono della sveglia</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>Svuota il file da aprire per la sveglia</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Notifiche: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>Attivare le notifiche generali?</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>Ora tramite NNTP: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>Impostare l&apos;ora locale dal server NNTP?</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>Server NNTP: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>Non è un file regolare: Kestrine non può riprodurlo.</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>Qui si possono riprodurre solo file, non indirizzi web.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>File inesistente: non suonerà nulla.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>Impossibile leggere il file: non suonerà nulla.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>Non è un file WAV: non suonerà nulla.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>Questo file WAV non può essere riprodotto qui: salvalo in formato PCM semplice.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>Non è un file regolare: il timer non aprirà nulla.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>Il timer apre solo file, non indirizzi web.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>File inesistente: il timer non aprirà nulla.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>Non è un file regolare: non verrà aperto nulla.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>File inesistente: non verrà aperto nulla.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>Scegli il file da aprire per il timer…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>Scegli il suono del timer…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>Scegli il suono del segnale orario…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>Scegli il file da aprire per il segnale orario…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>Scegli il suono della sveglia…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>Scegli il file da aprire per la sveglia…</translation>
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
        <translation>Volume del suono del timer</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>Il suono si ripete dopo un secondo di pausa finché non si chiude la finestra di avviso o la sua notifica, per al massimo 5 minuti.</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>Ripeti suono: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>Suona finché l&apos;avviso non viene chiuso</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>Volume del suono del segnale orario</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>Non disturbare: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Resta in silenzio</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>Mentre il desktop è in modalità Non disturbare, il segnale orario non riproduce suoni, non apre file e non mostra notifiche.</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>Volume del suono della sveglia</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>Timer: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>Aggiungi un timer con nome</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Ri&amp;nomina</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>Rinomina il timer con nome selezionato</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>Rimuovi il timer con nome selezionato</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>Durata: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>Ricomincia alla scadenza</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>Disattivato: il timer conta una volta sola, poi si ferma e mostra di nuovo l&apos;intera durata</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>Ripeti: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>Mostra il tempo rimanente</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>L&apos;icona nell&apos;area di notifica mostra quanto resta della durata del timer più vicino alla scadenza</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>Icona: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>«%1» non può essere il nome di un timer: usa da 1 a %2 caratteri, senza «]», diverso dal nome di un altro timer</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>Il timer «%1» è scaduto.</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>Timer (del menu)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>Modifica timer</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>Ore/Min/Sec: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>Avviso di Kestrine</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine - Avviso</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>Testo: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>%n avviso aperto</numerusform>
            <numerusform>%n avvisi aperti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>Chiudi t&amp;utti</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 non è un file regolare: Kestrine non può riprodurlo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Imposta timer</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>Informazioni su Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>Ripristina timer</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>Mostra/nascondi finestra timer</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>Mostra/nascondi orologio</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>Clic: imposta timer, clic destro: menu</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine termina: la sveglia posposta alle %1 non suonerà</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>nessuna area di notifica; viene invece mostrata la finestra del timer. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>Qui non c&apos;è un&apos;area di notifica, quindi Kestrine mostra la finestra del timer: fai clic destro su di essa per aprire il menu. %1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  %2 rimanenti</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (posposta)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Prevista per le %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Posponi</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Sveglia posposta alle %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>Esci: la sveglia posposta alle %1 non suonerà</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Segnale orario</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>Segnale orario: %1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Ferma il timer</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>Ferma il &amp;timer</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>Timer avviato!</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>Timer «%1» avviato</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>Timer fermato!</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>Timer «%1» fermato</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>Timer ripristinato!</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>Timer «%1» ripristinato</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>Mancano %1.</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: mancano %2.</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>Clic destro: menu</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>Clic sinistro: imposta timer</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1: la durata del conto alla rovescia Timer=%2 non è compresa tra 0 e %3 (in millisecondi); il conto alla rovescia usa %4 finché non viene impostata una durata, e il file mantiene il suo valore</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1: la sezione [%2] resta com&apos;è: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«%1» non può essere il nome di un timer</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>la precede un timer con lo stesso nome</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1: il timer «%2» non ha una durata (Timer=); dura %3 finché non se ne imposta una</translation>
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
        <translation>Tieni premuto per trascinare la finestra</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>Altri timer</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>Per avere l&apos;icona nella barra superiore di GNOME, installa e attiva l&apos;estensione AppIndicator (pacchetto Debian gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>Per avere l&apos;icona, aggiungi a un pannello il widget «Vassoio di sistema».</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>Per avere l&apos;icona, aggiungi a un pannello il «Componente aggiuntivo del vassoio delle notifiche».</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>Per avere l&apos;icona, aggiungi a un pannello un&apos;area di notifica (vassoio di sistema).</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>Per avere l&apos;icona, aggiungi un&apos;area di notifica alla tua barra (in waybar, il modulo «tray»).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>Per avere l&apos;icona, aggiungi un&apos;area di notifica al tuo pannello o alla tua barra.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1; i comandi non possono raggiungere questo Kestrine</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>un altro Kestrine è terminato mentre questo si avviava; riprova</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>in attesa di un&apos;area di notifica; l&apos;icona apparirà non appena ne verrà avviata una.</translation>
    </message>
</context>
</TS>
