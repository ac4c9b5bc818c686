<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>--autostart on --force remplace ce fichier</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>--autostart off --force supprime ce fichier</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 est un lien symbolique (vers %2)&#xa0;: Kestrine n&apos;écrit pas dans sa cible et le laisse tel quel&#xa0;; %3 (le lien lui-même, jamais sa cible)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 est une entrée de démarrage automatique que Kestrine n&apos;a pas écrite (créée ou modifiée à la main) et reste telle quelle&#xa0;; %2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine n&apos;était pas configuré pour démarrer à la connexion</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine ne démarrera plus à la connexion (%1 supprimé)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>impossible de déterminer l&apos;emplacement du programme</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>le chemin du programme contient un caractère de contrôle, qu&apos;une entrée de démarrage automatique ne peut pas indiquer</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>le programme n&apos;embarque aucune entrée .desktop d&apos;où tirer l&apos;entrée de démarrage automatique</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine démarrera à la connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>aucun dossier personnel&#xa0;: définissez HOME ou XDG_CONFIG_HOME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>démarrer le compte à rebours</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>arrêter le compte à rebours</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>réinitialiser le compte à rebours à sa durée complète</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>régler la durée sur DURÉE et démarrer le compte à
rebours, comme OK dans «&#xa0;Régler le minuteur&#xa0;»&#xa0;; DURÉE
s&apos;écrit h:mm:ss ou m:ss (1:30:00, 25:00), ou en nombres
avec h, m et s dans cet ordre (1h30m, &quot;1h 30m&quot;, 90m,
45s)&#xa0;; 595:59:59 au plus&#xa0;; @HH:MM finit la prochaine
fois que l&apos;horloge affiche HH:MM, sans répétition</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>avec --set, --start, --stop, --reset ou --status&#xa0;:
agir sur le minuteur nommé NOM et non sur celui du
menu&#xa0;; --set le crée s&apos;il n&apos;existe pas encore</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>avec --set&#xa0;: le minuteur s&apos;arrête à la fin de sa durée</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>avec --set&#xa0;: le minuteur repart à la fin de sa durée</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>afficher une ligne par minuteur&#xa0;: nom, running ou
stopped, temps restant, durée, once ou repeat
(séparés par des tabulations)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>supprimer le minuteur nommé NOM</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>afficher ou masquer la fenêtre du minuteur</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>afficher ou masquer la fenêtre de l&apos;horloge</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>ouvrir les paramètres</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>ouvrir la fenêtre «&#xa0;À propos&#xa0;»</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>afficher l&apos;état du compte à rebours, en anglais pour les
scripts&#xa0;: running ou stopped, le temps restant et la
durée (&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>avec --status&#xa0;: l&apos;afficher en JSON</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>fermer Kestrine comme «&#xa0;Quitter&#xa0;», en enregistrant
son état</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>reporter la dernière alarme qui a sonné, comme son
bouton «&#xa0;Reporter&#xa0;»</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>démarrer Kestrine à la connexion (on) ou ne plus le
faire (off)&#xa0;; sans effet sur un Kestrine déjà lancé</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>avec --autostart&#xa0;: remplacer ou supprimer une entrée de
démarrage automatique que Kestrine n&apos;a pas écrite, ou
un lien à sa place</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>afficher la version de Kestrine</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>écrivez h:mm:ss, m:ss, ou des nombres avec h, m et s dans cet ordre (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>durée incorrecte «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>après un «&#xa0;:&#xa0;», donnez deux chiffres aux minutes et aux secondes&#xa0;; %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>les heures vont de 0 à %1&#xa0;; la durée maximale est %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>les minutes vont de 0 à 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>les minutes vont de 0 à 59&#xa0;; écrivez les durées plus longues en h:mm:ss ou avec des unités (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>les secondes vont de 0 à 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>la durée maximale est %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>écrivez chaque unité juste après son nombre, comme dans 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>indiquez une unité&#xa0;: %1s, %1m ou %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>donnez une unité au nombre&#xa0;: s, m ou h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>faites suivre chaque nombre de son unité, h, m ou s, comme dans 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>donnez les heures, les minutes et les secondes une fois au plus chacune, dans cet ordre, comme dans 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>une durée ne peut pas être négative</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>une seule commande à la fois, pas %1 et %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json s&apos;emploie avec --status</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force s&apos;emploie avec --autostart</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer s&apos;emploie avec --set, --start, --stop, --reset ou --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>nom de minuteur incorrect «&#xa0;%1&#xa0;»&#xa0;: donnez de 1 à %2 caractères, sans «&#xa0;]&#xa0;» ni espace au début ou à la fin</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once et --repeat s&apos;emploient avec --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once ou --repeat, pas les deux</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>heure incorrecte «&#xa0;%1&#xa0;»&#xa0;: écrivez @HH:MM, heures de 0 à 23 et minutes de 0 à 59 (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>aucun minuteur nommé ne s&apos;appelle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart accepte on ou off, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>Utilisation&#xa0;: kestrine [COMMANDE]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>Sans commande, Kestrine démarre dans la zone de notification&#xa0;; s&apos;il est déjà
lancé, un second démarrage ne fait rien. Une commande est transmise au
Kestrine lancé (par le bus de session)&#xa0;; s&apos;il n&apos;y en a aucun, Kestrine
démarre puis l&apos;exécute, sauf --status, --quit et --snooze, qui signalent
qu&apos;aucun Kestrine n&apos;est lancé.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>Les scripts ont accès aux mêmes commandes, à l&apos;état du compte à rebours, aux
paramètres du signal horaire et de l&apos;alarme et aux signaux Expired, Chimed
et AlarmRang sur le bus de session&#xa0;: nom et interface org.velmor.Kestrine,
objet /org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>Code de retour&#xa0;: 0 réussite&#xa0;; 1 échec (pas de bus de session, Kestrine
injoignable, commande refusée)&#xa0;; 2 mauvaise utilisation&#xa0;; 3 aucun Kestrine
n&apos;est lancé (--status, --quit, --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>Saisissez «&#xa0;kestrine --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>processus %1, %2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>Kestrine n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>ce n&apos;est pas une commande pour le Kestrine lancé</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>pas de bus de session&#xa0;: impossible de joindre le Kestrine lancé (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>son verrou n&apos;indique aucun processus</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>le nom %1 sur le bus de session appartient à un autre programme (%2), pas au Kestrine lancé (%3)&#xa0;; Kestrine prendra ce nom dès que ce programme le libérera</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>impossible de déterminer son processus</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine est lancé (%1) mais injoignable&#xa0;: personne ne détient le nom %2 sur le bus de session</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>pas de réponse de Kestrine</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine a donné une réponse que cette commande ne connaît pas</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine (%1) ne s&apos;est pas fermé dans les %2 s suivant --quit&#xa0;; il est toujours lancé</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>Compte à rebours en boucle, signal horaire et alarme quotidienne dans la zone de notification</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>minuteur;compte à rebours;alarme;signal horaire;horloge;rappel;réveil;timer;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Compte à rebours en boucle, signal horaire et alarme quotidienne</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine se loge dans la zone de notification et garde un œil sur le temps qui passe pendant que vous travaillez. Il décompte une durée seconde par seconde, affiche le temps restant dans l&apos;infobulle de son icône et dans une petite fenêtre flottante, puis, quand la durée est écoulée, vous prévient et recommence.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>Un compte à rebours en boucle qui vous alerte par une notification, un son, une fenêtre d&apos;alerte ou l&apos;ouverture d&apos;un fichier ou d&apos;une page web</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>Un signal horaire à chaque heure pile</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>Une alarme quotidienne à l&apos;heure et à la minute de votre choix</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>Deux petites fenêtres qui restent au-dessus des autres&#xa0;: un minuteur et une horloge</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine fonctionne sous KDE Plasma, sous GNOME avec une extension de zone de notification, sous Xfce et sur tout bureau X11 doté d&apos;une zone de notification. Ses paramètres sont conservés dans un simple fichier texte.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Le compte à rebours dans la fenêtre du minuteur, avec le menu de la zone de notification ouvert</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>La fenêtre de l&apos;horloge</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1&#xa0;; Kestrine a besoin d&apos;une session graphique</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>impossible de se connecter à l&apos;affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>aucune session graphique (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)&#xa0;; Kestrine en a besoin</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>aucun affichage X (DISPLAY n&apos;est pas définie)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>aucun affichage Wayland (WAYLAND_DISPLAY n&apos;est pas définie)</translation>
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
        <translation>connecté au bus de session&#xa0;; les commandes atteignent ce Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>pas de bus de session (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>impossible de publier l&apos;objet %1 sur le bus de session</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>impossible de demander le nom %1 sur le bus de session&#xa0;: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>un autre programme (%1) détient le nom %2 sur le bus de session&#xa0;; ce Kestrine le prendra dès que ce programme le libérera</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>impossible de déterminer son processus</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>le bus de session a disparu&#xa0;; les commandes ne peuvent plus atteindre ce Kestrine tant que le bus n&apos;est pas revenu</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>nom %1 obtenu sur le bus de session&#xa0;; les commandes atteignent désormais ce Kestrine</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>nom %1 perdu sur le bus de session</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine est en train de se fermer</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine n&apos;a pas fini de démarrer (un de ses messages attend peut-être d&apos;être fermé)&#xa0;; réessayez une fois qu&apos;il sera prêt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas disponible pour le moment</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>aucun minuteur nommé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>le minuteur n&apos;a pas pu être modifié (voir le rapport d&apos;erreur de Kestrine)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>une durée va de 0 à %1 secondes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être un nom de minuteur</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>le minuteur du menu ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>ce n&apos;est pas une commande pour Kestrine</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>la nouvelle durée n&apos;a pas pu être réglée (voir le rapport d&apos;erreur de Kestrine)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>aucune alarme à reporter&#xa0;: aucune n&apos;a sonné, ou elle a été fermée</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>l&apos;alarme n&apos;a pas pu être reportée (voir le rapport d&apos;erreur de Kestrine)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 n&apos;a pas de méthode %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 attend (%2), pas (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat vaut &quot;once&quot;, &quot;repeat&quot; ou &quot;&quot;, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>pas d&apos;interface %1 ici</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 n&apos;a pas de propriété %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 attend une valeur de type %2, pas %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 va de 0 à %2, pas %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 n&apos;a pas été modifié&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS demande un lancement automatique (autolaunch), ce que Kestrine ne fait jamais</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS n&apos;est pas définie</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1, et XDG_RUNTIME_DIR non plus</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1, et il n&apos;y a pas de socket de bus %2</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>impossible de se connecter à %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine – Temps écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>Ceci est un message d&apos;alerte de Kestrine&#xa0;!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>Alarme&#xa0;!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Minuteur Kestrine&#xa0;!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>Ceci est un message d&apos;alerte du minuteur Kestrine&#xa0;!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>Ceci est un message d&apos;alarme de Kestrine&#xa0;!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>il appartient à l&apos;utilisateur %1, pas à l&apos;utilisateur %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>d&apos;autres utilisateurs peuvent y accéder (mode %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>impossible de créer %1 pour le verrou d&apos;instance&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>impossible d&apos;utiliser %1 pour le verrou d&apos;instance&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>impossible d&apos;utiliser le verrou d&apos;instance %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>impossible d&apos;utiliser le verrou d&apos;instance %1&#xa0;: ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>impossible de lire le verrou d&apos;instance %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>impossible de créer le verrou d&apos;instance %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission non accordée</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>impossible de prendre le verrou d&apos;instance %1&#xa0;: il ne contient aucun verrou lisible et ne peut pas être supprimé</translation>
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
        <translation>«&#xa0;Reporter&#xa0;» fait revenir l&apos;alarme ce nombre de minutes plus tard</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>Report&#xa0;: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>Jours&#xa0;: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>Une alarme manquée pendant la mise en veille sonne à la sortie de veille si son retard ne dépasse pas cette durée</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>Après veille&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>Impossible de résoudre «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>Impossible de verrouiller «&#xa0;%1&#xa0;» avec «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>c&apos;est une FIFO (tube nommé), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>c&apos;est un périphérique caractère, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>c&apos;est un périphérique bloc, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>c&apos;est un lien symbolique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>c&apos;est un fichier spécial, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>il dépasse %1, ce qui est trop grand pour un fichier de paramètres</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>un autre programme détient son fichier de verrouillage «&#xa0;%1&#xa0;» et ne l&apos;a pas libéré dans un délai de %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>Aucun fichier si vide</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>la position de la fenêtre de l&apos;horloge (%1, %2) est hors de tous les écrans&#xa0;; elle est affichée au centre de l&apos;écran principal</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>la position de la fenêtre du minuteur (%1, %2) est hors de tous les écrans&#xa0;; elle est affichée au centre de l&apos;écran principal</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>À propos de Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 Les développeurs de Kestrine</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Description de Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine est un utilitaire polyvalent qui réunit minuteur, alarme et signal horaire.

Quand un minuteur arrive à son terme, à chaque heure pile ou quand l&apos;alarme sonne, il peut ouvrir le fichier de votre choix, jouer un son et afficher un message accompagné d&apos;une notification. Il propose aussi un réglage pour récupérer l&apos;heure une fois par jour auprès d&apos;un serveur de temps sur Internet.

Voici la première version, et elle est déjà polyvalente. Une version ultérieure est prévue pour faire tourner plusieurs minuteurs à la fois.

Comme tous les outils de la gamme Velmor, Kestrine se passe de fioritures et s&apos;en tient aux fonctions utiles&#xa0;; nous l&apos;utilisons souvent nous-mêmes. Sa petite fenêtre de minuteur se place n&apos;importe où sur l&apos;écran et offre des boutons pour les commandes que vous utilisez le plus.

Dites-nous ce que vous en pensez, ou signalez un problème, sur le site web indiqué ci-dessus.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Site web de Kestrine</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Ouvrir le site web de Kestrine</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages des paramètres</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Signal horaire</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Paramètres du minuteur</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>Titre&#xa0;: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>Message&#xa0;: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>Fenêtre d&apos;alerte&#xa0;: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>Afficher à l&apos;échéance&#xa0;?</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>Notification&#xa0;: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>Afficher à l&apos;échéance&#xa0;?</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>Fichier à ouvrir&#xa0;: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>Effacer le fichier à ouvrir du minuteur</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>Son&#xa0;: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>Effacer le son du minuteur (aucun son)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>Son par défaut du minuteur</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>Écouter le son du minuteur</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>Paramètres du signal horaire</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>Signal horaire&#xa0;: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>Activer le signal horaire&#xa0;?</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>Afficher à chaque signal&#xa0;?</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>Effacer le son du signal horaire (aucun son)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>Son par défaut du signal horaire</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>Écouter le son du signal horaire</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>Effacer le fichier à ouvrir du signal horaire</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Paramètres de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>Alarme&#xa0;: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>Activer l&apos;alarme&#xa0;? </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>Titre&#xa0;: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>Message&#xa0;: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>Heure&#xa0;: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>Minute&#xa0;: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>Effacer le son de l&apos;alarme (aucun son)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>Son par défaut de l&apos;alarme</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>Écouter le son de l&apos;alarme</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>Effacer le fichier à ouvrir de l&apos;alarme</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Notifications&#xa0;: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>Activer les notifications générales&#xa0;?</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>Heure par NNTP&#xa0;: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>Régler l&apos;heure locale avec le serveur NNTP&#xa0;?</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>Serveur NNTP&#xa0;: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>Fichier non ordinaire&#xa0;: Kestrine ne peut pas le jouer.</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>Seul un fichier peut être joué ici, pas une adresse web.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>Fichier introuvable&#xa0;: aucun son ne sera joué.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>Ce fichier est illisible&#xa0;: aucun son ne sera joué.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>Pas un fichier WAV&#xa0;: aucun son ne sera joué.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>Ce fichier WAV ne peut pas être joué ici&#xa0;: enregistrez-le en PCM simple.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>Fichier non ordinaire&#xa0;: le minuteur n&apos;ouvrira rien.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>Le minuteur n&apos;ouvre que des fichiers, pas des adresses web.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>Fichier introuvable&#xa0;: le minuteur n&apos;ouvrira rien.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>Fichier non ordinaire&#xa0;: rien ne s&apos;ouvrira.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>Fichier introuvable&#xa0;: rien ne s&apos;ouvrira.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>Choisir le fichier à ouvrir du minuteur…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>Choisir le son du minuteur…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>Choisir le son du signal horaire…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>Choisir le fichier à ouvrir du signal horaire…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>Choisir le son de l&apos;alarme…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>Choisir le fichier à ouvrir de l&apos;alarme…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volume&#xa0;: </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>Volume du son du minuteur</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>Le son est rejoué après une pause d&apos;une seconde jusqu&apos;à la fermeture de la fenêtre d&apos;alerte ou de sa notification, pendant 5 minutes au plus.</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>Répéter le son&#xa0;: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>Sonner jusqu&apos;à la fermeture de l&apos;alerte</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>Volume du signal horaire</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>Ne pas déranger&#xa0;: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Rester muet</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>Quand le bureau est en mode «&#xa0;Ne pas déranger&#xa0;», le signal horaire ne joue aucun son, n&apos;ouvre aucun fichier et n&apos;affiche aucune notification.</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>Volume du son de l&apos;alarme</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>Minuteurs&#xa0;: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>Ajouter un minuteur nommé</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>Renommer le minuteur sélectionné</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>Supprimer le minuteur sélectionné</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>Durée&#xa0;: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>Redémarrer à la fin de la durée</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>Décoché&#xa0;: le minuteur tourne une fois, puis s&apos;arrête et affiche de nouveau sa durée complète</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>Répéter&#xa0;: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>Afficher le temps restant</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>L&apos;icône de la zone de notification montre ce qu&apos;il reste de la durée du minuteur qui finit le plus tôt</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>Icône&#xa0;: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Minuteur %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être un nom de minuteur&#xa0;: donnez-lui de 1 à %2 caractères, sans «&#xa0;]&#xa0;», et pas le nom d&apos;un autre minuteur</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>Le temps du minuteur «&#xa0;%1&#xa0;» est écoulé.</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>Minuteur (celui du menu)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>Régler le minuteur</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>H/M/S&#xa0;: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>Alerte Kestrine</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine – Alerte</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>Texte&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>%n alerte ouverte</numerusform>
            <numerusform>%n alertes ouvertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>&amp;Tout fermer</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 n&apos;est pas un fichier ordinaire&#xa0;: Kestrine ne peut pas le jouer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Régler le minuteur</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>À propos de Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>Afficher le minuteur</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>Afficher l&apos;horloge</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>Clic&#xa0;: régler le minuteur&#xa0;; clic droit&#xa0;: menu</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine se ferme&#xa0;: l&apos;alarme reportée à %1 ne sonnera pas</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>pas de zone de notification&#xa0;; la fenêtre du minuteur est affichée à la place. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>Il n&apos;y a pas de zone de notification ici&#xa0;: Kestrine affiche donc sa fenêtre de minuteur. Faites un clic droit dessus pour ouvrir le menu. %1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  reste %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (reportée)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Prévue à %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Reporter</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Alarme reportée à %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>Quitter&#xa0;: l&apos;alarme reportée à %1 ne sonnera pas</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Signal horaire</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>Signal horaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Arrêter le minuteur</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>Arrêter le &amp;minuteur</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>Minuteur démarré&#xa0;!</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>Minuteur «&#xa0;%1&#xa0;» démarré</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>Minuteur arrêté&#xa0;!</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>Minuteur «&#xa0;%1&#xa0;» arrêté</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>Minuteur réinitialisé&#xa0;!</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>Minuteur «&#xa0;%1&#xa0;» réinitialisé</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>Reste %1.</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>Temps écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1&#xa0;: reste %2.</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>Clic droit&#xa0;: menu</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>Clic gauche&#xa0;: régler le minuteur</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1&#xa0;: la durée du compte à rebours Timer=%2 n&apos;est pas comprise entre 0 et %3 (en millisecondes)&#xa0;; le compte à rebours dure %4 jusqu&apos;à ce qu&apos;une durée soit réglée, et le fichier garde sa valeur</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1&#xa0;: la section [%2] est laissée telle quelle&#xa0;: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être le nom d&apos;un minuteur</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>un minuteur de ce nom la précède</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1&#xa0;: le minuteur «&#xa0;%2&#xa0;» n&apos;a pas de durée (Timer=)&#xa0;; il dure %3 jusqu&apos;à ce qu&apos;une durée soit réglée</translation>
    </message>
</context>
<context>
    <name>TfrmTimer</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Click and hold to drag form</source>
        <translation>Cliquez et faites glisser pour déplacer la fenêtre</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>Autres minuteurs</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>Pour afficher l&apos;icône dans la barre supérieure de GNOME, installez et activez l&apos;extension AppIndicator (paquet Debian gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>Pour afficher l&apos;icône, ajoutez le composant graphique «&#xa0;Boîte à miniatures&#xa0;» à un tableau de bord.</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>Pour afficher l&apos;icône, ajoutez le «&#xa0;Greffon de barre d&apos;état&#xa0;» (Status Tray) à un tableau de bord.</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>Pour afficher l&apos;icône, ajoutez une zone de notification à un tableau de bord.</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>Pour afficher l&apos;icône, ajoutez une zone de notification à votre barre (dans waybar, le module «&#xa0;tray&#xa0;»).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>Pour afficher l&apos;icône, ajoutez une zone de notification à votre tableau de bord ou à votre barre.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1&#xa0;; les commandes ne peuvent pas atteindre ce Kestrine</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>un autre Kestrine s&apos;est fermé pendant le démarrage de celui-ci&#xa0;; réessayez</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>en attente d&apos;une zone de notification&#xa0;; l&apos;icône apparaîtra dès qu&apos;il y en aura une.</translation>
    </message>
</context>
</TS>
