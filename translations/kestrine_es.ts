<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>con --autostart on --force se sustituye</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>con --autostart off --force se elimina</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 es un enlace simbólico (a %2): Kestrine no escribe a través de él y lo deja como está; %3 (el enlace, nunca su destino)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 es una entrada de inicio de sesión que Kestrine no escribió (creada o editada a mano) y se queda como está; %2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine no estaba configurado para iniciarse con la sesión</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine ya no se iniciará con la sesión (se eliminó %1)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>no se puede determinar dónde está el programa</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>la ruta del programa contiene un carácter de control, que una entrada de inicio de sesión no puede expresar</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>el programa no incluye ninguna entrada de escritorio con la que iniciarlo</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine se iniciará con la sesión: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>no hay carpeta personal: defina HOME o XDG_CONFIG_HOME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>iniciar la cuenta atrás</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>detener la cuenta atrás</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>volver a cargar la duración completa</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>DURACIÓN</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>fijar la DURACIÓN e iniciar la cuenta atrás, como hace
«Aceptar» en «Editar temporizador»; DURACIÓN es h:mm:ss
o m:ss (1:30:00, 25:00), o números con h, m y s en ese
orden (1h30m, &quot;1h 30m&quot;, 90m, 45s); como máximo
595:59:59; @HH:MM termina la próxima vez que el reloj
marque HH:MM y no se repite</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>con --set, --start, --stop, --reset o --status: actuar
sobre el temporizador llamado NOMBRE, no sobre el del
menú; --set lo crea si no hay ninguno con ese nombre</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>con --set: el temporizador se detiene al terminar</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>con --set: el temporizador vuelve a empezar al terminar</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>mostrar una línea por temporizador, con tabuladores entre
los campos: nombre, running o stopped, tiempo restante,
duración, once o repeat</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>eliminar el temporizador llamado NOMBRE</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>mostrar u ocultar la ventana del temporizador</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>mostrar u ocultar la ventana del reloj</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>abrir la configuración</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>abrir la ventana «Acerca de»</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>mostrar el estado de la cuenta atrás, en inglés para los
scripts: running o stopped, el tiempo restante y la
duración (&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>con --status: mostrarlo en JSON</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>cerrar Kestrine como hace «Salir», guardando su estado</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>posponer la última alarma que sonó, como hace su botón
«Posponer»</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>iniciar Kestrine con la sesión (on) o dejar de hacerlo
(off); no afecta a ningún Kestrine en ejecución</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>con --autostart: sustituir o eliminar una entrada de
inicio de sesión que Kestrine no escribió, o un enlace
en su lugar</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>mostrar la versión de Kestrine</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>escriba h:mm:ss, m:ss o números con h, m y s en ese orden (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>duración no válida «%1»: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>los minutos y los segundos tras «:» llevan dos cifras cada uno; %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>las horas van de 0 a %1; la duración máxima es %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>los minutos van de 0 a 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>los minutos van de 0 a 59; escriba las duraciones más largas como h:mm:ss o con unidades (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>los segundos van de 0 a 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>la duración máxima es %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>escriba cada unidad justo detrás de su número, como en 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>indique una unidad: %1s, %1m o %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>añada una unidad al número: s, m o h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>ponga a cada número su unidad justo detrás, h, m o s, como en 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>indique las horas, los minutos y los segundos una vez como máximo cada uno, en ese orden, como en 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>una duración no puede ser negativa</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>solo una orden a la vez, no %1 y %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json va con --status</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force va con --autostart</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer va con --set, --start, --stop, --reset o --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>nombre de temporizador no válido «%1»: use de 1 a %2 caracteres, sin «]» ni espacios al principio o al final</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once y --repeat van con --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once o --repeat, no ambos</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>hora no válida «%1»: escriba @HH:MM, con horas de 0 a 23 y minutos de 0 a 59 (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>«%1» no puede ser el nombre de un temporizador</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart admite on u off, no «%1»</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>Uso: kestrine [ORDEN]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>Sin ninguna orden, Kestrine se inicia en la bandeja del sistema; si ya está
en ejecución, un segundo inicio no hace nada. Una orden va al Kestrine en
ejecución (por el bus de sesión); si no hay ninguno, Kestrine se inicia y
luego la ejecuta, salvo --status, --quit y --snooze, que avisan de que no
hay ninguno en ejecución.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>En el bus de sesión, los scripts tienen acceso a las mismas órdenes, al
estado de la cuenta atrás, a la configuración de la campanada y de la alarma
y a las señales Expired, Chimed y AlarmRang: nombre e interfaz
org.velmor.Kestrine, objeto /org/velmor/Kestrine (busctl --user introspect
org.velmor.Kestrine /org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>Estado de salida: 0 éxito; 1 error (sin bus de sesión, Kestrine inaccesible,
una orden rechazada); 2 uso incorrecto; 3 Kestrine no está en ejecución
(--status, --quit, --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>Pruebe &apos;kestrine --help&apos; para más información.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>proceso %1, %2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>Kestrine no está en ejecución</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>no es una orden para el Kestrine en ejecución</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>no hay bus de sesión, así que no se puede contactar con el Kestrine en ejecución (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>su bloqueo no indica ningún proceso</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>el nombre %1 en el bus de sesión pertenece a otro programa (%2), no al Kestrine en ejecución (%3); Kestrine tomará el nombre cuando ese programa lo libere</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>no se puede determinar su proceso</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine está en ejecución (%1), pero no se puede contactar con él: nadie tiene el nombre %2 en el bus de sesión</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>Kestrine no ha respondido</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine dio una respuesta que esta orden no reconoce</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine (%1) no se cerró en los %2 s posteriores a --quit; sigue en ejecución</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>Temporizador de cuenta atrás</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>Cuenta atrás periódica, campanada horaria y alarma diaria en la bandeja del sistema</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>temporizador;cuenta atrás;cuenta regresiva;alarma;campanada;reloj;recordatorio;timer;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Cuenta atrás periódica, campanada horaria y alarma diaria</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine se aloja en la bandeja del sistema y vigila el tiempo por usted mientras trabaja. Lleva la cuenta atrás de una duración segundo a segundo, muestra el tiempo restante en la información emergente del icono de la bandeja y en una pequeña ventana flotante y, cuando la duración se agota, le avisa y vuelve a empezar.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>Una cuenta atrás periódica que le avisa con una notificación, un sonido, una ventana de alerta o abriendo un archivo o una página web</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>Una campanada horaria a cada hora en punto</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>Una alarma diaria a la hora y el minuto que elija</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>Dos pequeñas ventanas que se mantienen por encima de todas las demás: un temporizador y un reloj</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine funciona en KDE Plasma, en GNOME con una extensión de bandeja del sistema, en Xfce y en cualquier escritorio X11 con bandeja del sistema. Su configuración se guarda en un archivo de texto plano.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>La cuenta atrás en la ventana del temporizador, con el menú de la bandeja abierto</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>La ventana del reloj</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1; Kestrine necesita una sesión gráfica</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>no se puede conectar con la pantalla X «%1»</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>no hay sesión gráfica (DISPLAY y WAYLAND_DISPLAY no están definidas); Kestrine necesita una</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>no hay pantalla X (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>no hay pantalla Wayland (WAYLAND_DISPLAY no está definida)</translation>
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
        <translation>conectado al bus de sesión; las órdenes llegan a este Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>no hay bus de sesión (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>no se puede publicar el objeto %1 en el bus de sesión</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>no se puede solicitar el nombre %1 en el bus de sesión: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>otro programa (%1) tiene el nombre %2 en el bus de sesión; este Kestrine lo tomará cuando ese programa lo libere</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>no se puede determinar su proceso</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>el bus de sesión ha desaparecido; las órdenes no llegarán a este Kestrine hasta que vuelva</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>se tomó el nombre %1 en el bus de sesión; ahora las órdenes llegan a este Kestrine</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>se perdió el nombre %1 en el bus de sesión</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine se está cerrando</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine no ha terminado de iniciarse (puede que haya un mensaje suyo esperando a que se cierre); vuelva a intentarlo cuando esté listo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>«%1» no está disponible ahora</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>no hay ningún temporizador llamado «%1»</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>no se pudo cambiar el temporizador (consulte el mensaje de error de Kestrine)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>una duración va de 0 a %1 segundos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«%1» no puede ser el nombre de un temporizador</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>el temporizador del menú no se puede eliminar</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>no es una orden para Kestrine</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>no se pudo establecer la nueva duración (consulte el mensaje de error de Kestrine)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>no hay ninguna alarma que posponer: no ha sonado ninguna o se cerró</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>no se pudo posponer la alarma (consulte el mensaje de error de Kestrine)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 no tiene ningún método %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 admite (%2), no (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat es &quot;once&quot;, &quot;repeat&quot; o &quot;&quot;, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>aquí no hay ninguna interfaz %1</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 no tiene ninguna propiedad %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 admite un valor de tipo %2, no %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 va de 0 a %2, no %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 no se cambió: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS pide un autolaunch, algo que Kestrine nunca hace</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS no está definida</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1, y XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1, y no existe el socket del bus %2</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>no se puede conectar con %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine - ¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>¡Este es un mensaje del temporizador de Kestrine!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>¡Alarma!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>¡Temporizador de Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>¡Este es un mensaje del temporizador de Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>¡Este es un mensaje de alarma de Kestrine!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>pertenece al usuario %1, no al usuario %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>otros usuarios tienen acceso (modo %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>no se puede crear %1 para el bloqueo de instancia: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>no se puede usar %1 para el bloqueo de instancia: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>no se puede usar el bloqueo de instancia %1: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>no se puede usar el bloqueo de instancia %1: no es un archivo</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>no se puede leer el bloqueo de instancia %1: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>no se puede crear el bloqueo de instancia %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>no se puede obtener el bloqueo de instancia %1: no contiene un bloqueo legible y no se puede eliminar</translation>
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
        <translation>Al posponer la alarma, vuelve a sonar al cabo de estos minutos</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>Posponer: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>Días: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>Una alarma perdida con el equipo en suspensión suena al salir de ella si su retraso no supera este tiempo</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>Tras la suspensión: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>No se puede resolver «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>No se puede crear «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>No se puede guardar «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>No se puede bloquear «%1» con «%2»: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>es una FIFO (tubería con nombre), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>es un dispositivo de caracteres, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>es un dispositivo de bloques, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>es un enlace simbólico, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>es un archivo especial, no un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>ocupa más de %1, demasiado para un archivo de configuración</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>otro programa tiene su archivo de bloqueo «%1» y no lo liberó en %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>Dejar vacío para ninguno</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>la posición de la ventana del reloj (%1, %2) queda fuera de todas las pantallas; se muestra en el centro de la pantalla principal</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>la posición de la ventana del temporizador (%1, %2) queda fuera de todas las pantallas; se muestra en el centro de la pantalla principal</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Acerca de Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 los desarrolladores de Kestrine</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Descripción de Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine es una utilidad flexible de temporizador, alarma y campanada horaria.

Cuando un temporizador termina, a cada hora en punto o cuando llega la hora de la alarma, puede abrir un archivo de su elección, reproducir un sonido y mostrar un mensaje junto con una notificación. También tiene una opción para obtener la hora de un servidor de hora de Internet una vez al día.

Esta es la primera versión y ya es flexible. Está previsto que una versión posterior pueda ejecutar varios temporizadores a la vez.

Como todas las herramientas de la gama Velmor, Kestrine prescinde de extras innecesarios y se queda solo con las funciones que necesita; nosotros mismos lo usamos a menudo. Su pequeña ventana del temporizador se puede mover a cualquier parte de la pantalla y tiene botones para las órdenes que más usa.

Díganos qué le parece, o informe de un problema, a través del sitio web enlazado arriba.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Sitio web de Kestrine</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Abrir el sitio web de Kestrine</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configuración</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Campanadas</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Configuración del temporizador</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>Mensaje: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>Ventana de mensaje: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>¿Mostrar un mensaje al terminar?</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>Notificación: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>¿Notificar al terminar?</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>Archivo que abrir: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>Quitar el archivo que abre el temporizador</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>Sonido: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>Quitar el sonido del temporizador (sin sonido)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>Sonido predeterminado del temporizador</translation>
    </message>
    <message>
        <source>D</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>Reproducir el sonido del temporizador</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>Configuración de la campanada</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>Campanada: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>¿Dar una campanada cada hora?</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>¿Notificar en cada campanada?</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>Quitar el sonido de la campanada (sin sonido)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>Sonido predeterminado de la campanada</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>Reproducir el sonido de la campanada</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>Quitar el archivo que abre la campanada</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Configuración de la alarma</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>Alarma: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>¿Activar la alarma? </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>Mensaje: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>Minuto: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>Quitar el sonido de la alarma (sin sonido)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>Sonido predeterminado de la alarma</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>Reproducir el sonido de la alarma</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>Quitar el archivo que abre la alarma</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Notificaciones: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>¿Activar las notificaciones generales?</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>Ajustar hora por NNTP: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>¿Ajustar la hora local con el servidor NNTP?</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>Servidor NNTP: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>No es un archivo normal: Kestrine no puede reproducirlo.</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>Aquí solo se reproduce un archivo, no una dirección web.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>El archivo no existe: no sonará nada.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>No se puede leer este archivo: no sonará nada.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>No es un archivo WAV: no sonará nada.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>Este archivo WAV no se puede reproducir aquí: guárdelo como PCM simple.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>No es un archivo normal: el temporizador no abrirá nada.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>El temporizador solo abre archivos, no direcciones web.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>El archivo no existe: el temporizador no abrirá nada.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>No es un archivo normal: no se abrirá nada.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>El archivo no existe: no se abrirá nada.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>Elegir el archivo que abre el temporizador…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>Elegir el sonido del temporizador…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>Elegir el sonido de la campanada…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>Elegir el archivo que abre la campanada…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>Elegir el sonido de la alarma…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>Elegir el archivo que abre la alarma…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volumen: </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>Volumen del sonido del temporizador</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>El sonido se repite tras una pausa de un segundo hasta que se cierre la ventana de alerta o se descarte su notificación, durante 5 minutos como máximo.</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>Repetir sonido: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>Sonar hasta que se cierre la alerta</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>Volumen del sonido de la campanada</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>No molestar: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>Mientras el escritorio está en modo No molestar, la campanada no reproduce ningún sonido, no abre ningún archivo ni muestra ninguna notificación.</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>Volumen del sonido de la alarma</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>Temporizadores: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>Añadir un temporizador con nombre</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nombrar</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>Renombrar el temporizador seleccionado</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>Eliminar el temporizador seleccionado</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>Duración: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>Volver a empezar al terminar</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>Desactivado: el temporizador cuenta una sola vez; luego se detiene y vuelve a mostrar su duración completa</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>Repetir: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>Mostrar el tiempo restante</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>El icono de la bandeja muestra cuánto queda de la duración del temporizador que antes termine</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>Icono de bandeja: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Temporizador %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>«%1» no puede ser el nombre de un temporizador: use de 1 a %2 caracteres, sin «]» y distinto del nombre de otro temporizador</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>El temporizador «%1» ha terminado.</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>Temporizador (el del menú)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>Editar temporizador</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>H/M/S: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>Alerta de Kestrine</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine - Alerta</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>Texto: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>%n alerta abierta</numerusform>
            <numerusform>%n alertas abiertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>Cerrar &amp;todas</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 no es un archivo normal: Kestrine no puede reproducirlo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Ajustar temporizador</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>Acerca de Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>Mostrar/ocultar temporizador</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>Mostrar/ocultar reloj</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>Clic: editar temporizador; clic derecho: menú</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine se cierra: la alarma pospuesta hasta %1 no sonará</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>no hay bandeja del sistema; en su lugar se muestra la ventana del temporizador. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>Aquí no hay bandeja del sistema, así que Kestrine muestra su ventana del temporizador: haga clic derecho en ella para abrir el menú. %1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  quedan %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (pospuesta)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Hora prevista: %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Alarma pospuesta hasta %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>Salir: la alarma pospuesta hasta %1 no sonará</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Campanada</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>Campanada horaria: %1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Detener temporizador</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>Detener &amp;temporizador</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>¡Temporizador iniciado!</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>Temporizador «%1» iniciado</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>¡Temporizador detenido!</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>Temporizador «%1» detenido</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>¡Temporizador restablecido!</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>Temporizador «%1» restablecido</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>Quedan %1.</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: quedan %2.</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>Clic derecho: menú</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>Clic izquierdo: ajustar temporizador</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1: la duración de la cuenta atrás Timer=%2 no está entre 0 y %3 (en milisegundos); la cuenta atrás dura %4 hasta que se establezca una duración, y el archivo conserva su valor</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1: la sección [%2] se deja como está: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«%1» no puede ser el nombre de un temporizador</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>antes hay un temporizador con ese nombre</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1: el temporizador «%2» no tiene duración (Timer=); dura %3 hasta que se fije una duración</translation>
    </message>
</context>
<context>
    <name>TfrmTimer</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Click and hold to drag form</source>
        <translation>Mantenga pulsado para arrastrar la ventana</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>Otros temporizadores</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>Para ver el icono en la barra superior de GNOME, instale y active la extensión AppIndicator (paquete de Debian gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>Para ver el icono, añada el elemento gráfico «Bandeja del sistema» a un panel.</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>Para ver el icono, añada el complemento «Bandeja de estado» a un panel.</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>Para ver el icono, añada una bandeja del sistema (área de notificación) a un panel.</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>Para ver el icono, añada una bandeja a su barra (en waybar, el módulo &quot;tray&quot;).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>Para ver el icono, añada una bandeja del sistema a su panel o barra.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1; las órdenes no pueden llegar a este Kestrine</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>otro Kestrine se cerró mientras este se iniciaba; vuelva a intentarlo</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>esperando a una bandeja del sistema; el icono aparecerá en cuanto se inicie una.</translation>
    </message>
</context>
</TS>
