<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>para substituir, use --autostart on --force</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>para remover, use --autostart off --force</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 é um link simbólico (para %2): o Kestrine não grava através dele e o deixa como está; %3 (o link, nunca o destino dele)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>lugar nenhum</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 é uma entrada de início automático que o Kestrine não criou (feita ou editada à mão) e fica como está; %2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>O Kestrine não estava configurado para iniciar com a sessão</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>não foi possível remover %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>O Kestrine não iniciará mais com a sessão (%1 removido)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>não foi possível determinar onde está o programa</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>o caminho do programa contém um caractere de controle, que uma entrada de início automático não consegue representar</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>o programa não traz um arquivo .desktop que sirva de base para a entrada de início automático</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>O Kestrine iniciará com a sessão: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>sem pasta pessoal: defina HOME ou XDG_CONFIG_HOME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>inicia a contagem regressiva</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>para a contagem regressiva</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>redefine a contagem regressiva para a duração completa</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>DURAÇÃO</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>define DURAÇÃO como a duração e inicia a contagem
regressiva, como faz o OK de “Editar temporizador”;
DURAÇÃO é h:mm:ss ou m:ss (1:30:00, 25:00) ou números
com h, m e s nessa ordem (1h30m, &quot;1h 30m&quot;, 90m, 45s);
no máximo 595:59:59; @HH:MM termina quando o relógio
mostrar HH:MM pela próxima vez, e não se repete</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>com --set, --start, --stop, --reset ou --status: atua
no temporizador com nome NOME, não no do menu; --set
o cria se não houver nenhum com esse nome</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>com --set: o temporizador para após terminar uma vez</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>com --set: o temporizador recomeça quando termina</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>mostra uma linha por temporizador: nome, running ou
stopped, tempo restante, duração, once ou repeat
(separados por tabulações)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>remove o temporizador com nome NOME</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>mostra ou oculta a janela do temporizador</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>mostra ou oculta a janela do relógio</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>abre as configurações</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>abre a janela “Sobre o Kestrine”</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>mostra o estado da contagem regressiva: running ou
stopped, o tempo restante e a duração
(&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>com --status: mostra o estado em JSON</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>encerra o Kestrine como “Sair”, salvando o estado</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>adia o último alarme que tocou, como o botão
“Adiar” do alarme</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>faz o Kestrine iniciar com a sessão (on) ou deixar de
iniciar (off); não afeta um Kestrine já em execução</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>com --autostart: substitui ou remove uma entrada de
início automático que o Kestrine não criou, ou um
link no lugar dela</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>mostra a versão do Kestrine</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>escreva h:mm:ss, m:ss ou números com h, m e s nessa ordem (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>duração inválida “%1”: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>após “:”, escreva minutos e segundos com dois dígitos cada; %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>as horas vão de 0 a %1; a duração máxima é %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>os minutos vão de 0 a 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>os minutos vão de 0 a 59; escreva durações maiores como h:mm:ss ou com unidades (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>os segundos vão de 0 a 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>a duração máxima é %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>escreva cada unidade logo após o número, como em 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>indique uma unidade: %1s, %1m ou %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>indique a unidade do número: s, m ou h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>escreva a unidade logo após cada número, h, m ou s, como em 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>indique horas, minutos e segundos no máximo uma vez cada, nessa ordem, como em 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>a duração não pode ser negativa</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>um comando por vez, não %1 e %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json só pode ser usado com --status</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force só pode ser usado com --autostart</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer só pode ser usado com --set, --start, --stop, --reset ou --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>nome de temporizador inválido “%1”: use de 1 a %2 caracteres, sem “]” e sem espaços no início ou no fim</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once e --repeat só podem ser usados com --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once ou --repeat, não os dois</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>horário inválido “%1”: escreva @HH:MM, horas de 0 a 23 e minutos de 0 a 59 (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>não há temporizador com o nome “%1”</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart aceita on ou off, não “%1”</translation>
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
        <translation>Sem comando, o Kestrine inicia na bandeja do sistema; se já estiver em
execução, iniciá-lo de novo não faz nada. Um comando vai para o Kestrine em
execução (pelo barramento de sessão); se nenhum estiver em execução, o
Kestrine inicia e então executa o comando, exceto --status, --quit e
--snooze, que informam que nenhum está em execução.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>Scripts têm acesso aos mesmos comandos, ao estado da contagem regressiva,
às configurações do sinal horário e do alarme e aos sinais Expired, Chimed
e AlarmRang no barramento de sessão: nome e interface org.velmor.Kestrine,
objeto /org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>Status de saída: 0 concluído; 1 falha (sem barramento de sessão, Kestrine
inacessível, comando recusado); 2 uso incorreto; 3 nenhum Kestrine em
execução (--status, --quit, --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>Tente &quot;kestrine --help&quot; para mais informações.</translation>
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
        <translation>o Kestrine não está em execução</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>não é um comando para o Kestrine em execução</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>sem barramento de sessão, não é possível alcançar o Kestrine em execução (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>a trava dele não indica nenhum processo</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>o nome %1 no barramento de sessão pertence a outro programa (%2), não ao Kestrine em execução (%3); o Kestrine assume o nome assim que aquele programa o liberar</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>processo desconhecido</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>o Kestrine está em execução (%1), mas não pode ser alcançado: ninguém detém o nome %2 no barramento de sessão</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>sem resposta do Kestrine</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>o Kestrine deu uma resposta que este comando não reconhece</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>o Kestrine (%1) não foi encerrado em %2 s após --quit; ele continua em execução</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>Temporizador de contagem regressiva</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>Contagem regressiva com repetição, sinal horário e alarme diário na bandeja do sistema</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>temporizador;timer;contagem regressiva;countdown;alarme;despertador;sinal horário;relógio;lembrete;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Contagem regressiva com repetição, sinal horário e alarme diário</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>O Kestrine fica na bandeja do sistema e marca o tempo enquanto você trabalha. Ele faz a contagem regressiva de uma duração segundo a segundo, mostra quanto falta na dica do ícone da bandeja e em uma pequena janela flutuante e, quando a duração termina, avisa você e começa a contagem de novo.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>Uma contagem regressiva com repetição que avisa você com uma notificação, um som, uma janela de alerta ou abrindo um arquivo ou uma página da web</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>Um sinal horário no início de cada hora</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>Um alarme diário na hora e no minuto que você escolher</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>Duas pequenas janelas que ficam acima de todas as outras: um temporizador e um relógio</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>O Kestrine funciona no KDE Plasma, no GNOME com uma extensão de bandeja, no Xfce e em qualquer ambiente X11 com bandeja do sistema. As configurações dele ficam em um arquivo de texto simples.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>A contagem regressiva na janela do temporizador, com o menu da bandeja aberto</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>A janela do relógio</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1; o Kestrine precisa de uma sessão gráfica</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>não foi possível conectar à tela X “%1”</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>sem sessão gráfica (DISPLAY e WAYLAND_DISPLAY não estão definidas); o Kestrine precisa de uma</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>sem tela X (DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>sem tela Wayland (WAYLAND_DISPLAY não está definida)</translation>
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
        <translation>conectado ao barramento de sessão; os comandos chegam a este Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>sem barramento de sessão (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>não foi possível oferecer o objeto %1 no barramento de sessão</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>não foi possível solicitar o nome %1 no barramento de sessão: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>outro programa (%1) detém o nome %2 no barramento de sessão; este Kestrine o assume assim que aquele programa o liberar</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>processo desconhecido</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>o barramento de sessão desapareceu; os comandos não chegam a este Kestrine até que ele volte</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>nome %1 assumido no barramento de sessão; agora os comandos chegam a este Kestrine</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>nome %1 perdido no barramento de sessão</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>o Kestrine está sendo encerrado</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>o Kestrine ainda não terminou de iniciar (uma mensagem dele pode estar esperando ser fechada); tente novamente quando ele estiver pronto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>“%1” não está disponível agora</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>não há temporizador com o nome “%1”</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>não foi possível alterar o temporizador (veja a mensagem de erro do Kestrine)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>a duração vai de 0 a %1 segundos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>“%1” não pode ser nome de temporizador</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>o temporizador do menu não pode ser removido</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>não é um comando para o Kestrine</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>não foi possível definir a nova duração (veja a mensagem de erro do Kestrine)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>nenhum alarme para adiar: nenhum tocou, ou ele foi fechado</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>não foi possível adiar o alarme (veja a mensagem de erro do Kestrine)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 não tem o método %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 recebe (%2), não (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat é &quot;once&quot;, &quot;repeat&quot; ou &quot;&quot;, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>não há interface %1 aqui</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 não tem a propriedade %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 é somente leitura</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 recebe um valor do tipo %2, não %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 vai de 0 a %2, não %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 não foi alterado: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS pede um autolaunch, o que o Kestrine nunca faz</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS não está definida</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1, e XDG_RUNTIME_DIR também não está definida</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1, e não existe o soquete de barramento %2</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>não foi possível conectar a %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine - Tempo esgotado!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>Esta é uma mensagem do temporizador do Kestrine!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>Alarme!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Temporizador do Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>Esta é uma mensagem do temporizador do Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>Esta é uma mensagem de alarme do Kestrine!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>pertence ao usuário %1, não ao usuário %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>outros usuários podem acessá-la (modo %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>não foi possível criar %1 para a trava de instância: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>não foi possível usar %1 para a trava de instância: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>não foi possível usar a trava de instância %1: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>não foi possível usar a trava de instância %1: não é um arquivo</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>não foi possível ler a trava de instância %1: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>não foi possível criar a trava de instância %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>não foi possível obter a trava de instância %1: o arquivo não contém uma trava legível e não pode ser removido</translation>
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
        <translation>Ao adiar, o alarme volta a tocar após este número de minutos</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>Adiar por: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>Dias: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>Um alarme perdido durante a suspensão do computador toca ao sair dela, se o atraso for de no máximo este tempo</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>Após suspensão: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>Não foi possível resolver “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>Não foi possível travar “%1” com “%2”: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>é um FIFO (pipe nomeado), não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>é um dispositivo de caractere, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>é um dispositivo de bloco, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>é um soquete, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>é um link simbólico, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>é um arquivo especial, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>é maior que %1, grande demais para um arquivo de configurações</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>outro programa detém o arquivo de trava “%1” e não o liberou em %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>Deixe vazio para não usar</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>a posição da janela do relógio (%1, %2) está fora de todas as telas; ela será mostrada no centro da tela principal</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>a posição da janela do temporizador (%1, %2) está fora de todas as telas; ela será mostrada no centro da tela principal</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Sobre o Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 Os desenvolvedores do Kestrine</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Descrição do Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>O Kestrine é um utilitário versátil de temporizador, alarme e sinal horário.

Quando um temporizador termina, a cada hora cheia ou na hora do alarme, ele pode abrir um arquivo de sua escolha, tocar um som e mostrar uma mensagem junto com uma notificação. Ele também tem uma configuração para acertar a hora por um servidor de horário da internet uma vez por dia.

Esta é a versão um, e ela já é versátil. Uma versão futura deverá rodar vários temporizadores ao mesmo tempo.

Como toda ferramenta da linha Velmor, o Kestrine dispensa extras desnecessários e mantém só as funções de que precisa; nós mesmos o usamos com frequência. A pequena janela do temporizador pode ser movida para qualquer lugar da tela e traz botões para os comandos que você mais usa.

Diga-nos o que acha ou relate um problema pelo site indicado acima.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Site do Kestrine</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Abrir o site do Kestrine</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configurações</translation>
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
        <translation>Sinal horário</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Configurações do temporizador</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>Mensagem: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>Janela de alerta: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>Mostrar alerta ao terminar?</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>Notificação: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>Notificar ao terminar?</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>Arquivo a abrir: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>Limpar o arquivo a abrir do temporizador</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>Som a tocar: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Arquivos WAV (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>Limpar o som do temporizador (sem som)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>Som padrão do temporizador</translation>
    </message>
    <message>
        <source>D</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>Tocar o som do temporizador</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>Configurações do sinal horário</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>Sinal horário: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>Tocar o sinal horário?</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>Notificar no sinal horário?</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>Limpar o som do sinal horário (sem som)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>Som padrão do sinal horário</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>Tocar o som do sinal horário</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>Limpar o arquivo a abrir do sinal horário</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Configurações do alarme</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>Alarme: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>Ativar o alarme? </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>Título: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>Mensagem: </translation>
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
        <translation>Limpar o som do alarme (sem som)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>Som padrão do alarme</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>Tocar o som do alarme</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>Limpar o arquivo a abrir do alarme</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Notificações: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>Ativar notificações gerais?</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>Hora via NNTP: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>Acertar a hora local pelo servidor NNTP?</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>Servidor NNTP: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>Não é um arquivo comum: o Kestrine não consegue tocá-lo.</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>Aqui só é possível tocar um arquivo, não um endereço da web.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>O arquivo não existe: nenhum som será tocado.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>Não é possível ler este arquivo: nenhum som será tocado.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>Não é um arquivo WAV: nenhum som será tocado.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>Este arquivo WAV não pode ser tocado aqui: salve-o como PCM simples.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>Não é um arquivo comum: o temporizador não abrirá nada.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>O temporizador só abre arquivos, não endereços da web.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>O arquivo não existe: o temporizador não abrirá nada.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>Não é um arquivo comum: nada será aberto.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>O arquivo não existe: nada será aberto.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>Procurar o arquivo a abrir do temporizador…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>Procurar o som do temporizador…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>Procurar o som do sinal horário…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>Procurar o arquivo a abrir do sinal horário…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>Procurar o som do alarme…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>Procurar o arquivo a abrir do alarme…</translation>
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
        <translation>Volume do som do temporizador</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>O som toca de novo após um segundo de pausa até que a janela de alerta seja fechada ou a notificação dela dispensada, por no máximo 5 minutos.</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>Repetir som: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>Tocar até o alerta ser fechado</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>Volume do som do sinal horário</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>Não perturbe: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>Enquanto o ambiente de trabalho estiver no modo Não perturbe, o sinal horário não toca som, não abre arquivo e não mostra notificação.</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>Volume do som do alarme</translation>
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
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>Adicionar um temporizador com nome</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nomear</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>Renomear o temporizador selecionado</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Remo&amp;ver</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>Remover o temporizador selecionado</translation>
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
        <translation>Duração: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>Recomeçar quando terminar</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>Desmarcado: o temporizador roda uma vez, depois para e volta a mostrar a duração completa</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>Repetir: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>Mostrar o tempo restante</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>O ícone da bandeja mostra quanto falta da duração do temporizador que termina primeiro</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>Ícone da bandeja: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Temporizador %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>“%1” não pode ser nome de temporizador: use de 1 a %2 caracteres, sem “]” e diferente do nome de outro temporizador</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>O temporizador “%1” terminou.</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>Temporizador (o do menu)</translation>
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
        <translation>Alerta do Kestrine</translation>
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
            <numerusform>%n alerta aberto</numerusform>
            <numerusform>%n alertas abertos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>Fechar &amp;todos</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 não é um arquivo comum: o Kestrine não consegue tocá-lo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Definir temporizador</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>Sobre o Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>Mostrar janela do temporizador</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>Mostrar relógio</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>Clique: editar temporizador; clique direito: menu</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>O Kestrine está sendo encerrado: o alarme adiado para %1 não vai tocar</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>sem bandeja do sistema; em vez dela, a janela do temporizador é mostrada. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>Não há bandeja do sistema aqui, então o Kestrine mostra a janela do temporizador: clique nela com o botão direito para abrir o menu. %1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  faltam %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (adiado)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Marcado para %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Adiar</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Alarme adiado para %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>Sair: o alarme adiado para %1 não vai tocar</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Sinal horário</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>Hora cheia: %1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Parar temporizador</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>Parar &amp;temporizador</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>Temporizador iniciado!</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>%1: iniciado</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>Temporizador parado!</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>%1: parado</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>Temporizador redefinido!</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>%1: redefinido</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>Faltam %1.</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>Tempo esgotado!</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: faltam %2.</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>Clique direito: menu</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>Clique esquerdo: definir temporizador</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1: a duração da contagem regressiva Timer=%2 não está entre 0 e %3 (em milissegundos); a contagem regressiva usa %4 até que uma duração seja definida, e o arquivo mantém o valor</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1: a seção [%2] fica como está: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>“%1” não pode ser o nome de um temporizador</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>antes dela há um temporizador com esse nome</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1: o temporizador “%2” não tem duração (Timer=); ele dura %3 até que uma duração seja definida</translation>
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
        <translation>Clique e segure para arrastar a janela</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>Outros temporizadores</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>Para ver o ícone na barra superior do GNOME, instale e ative a extensão AppIndicator (pacote Debian gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>Para ver o ícone, adicione o widget “Bandeja do sistema” a um painel.</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>Para ver o ícone, adicione o item “Plug-in da bandeja de status” a um painel.</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>Para ver o ícone, adicione uma bandeja do sistema (área de notificação) a um painel.</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>Para ver o ícone, adicione uma bandeja do sistema à sua barra (no waybar, o módulo “tray”).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>Para ver o ícone, adicione uma bandeja do sistema ao seu painel ou à sua barra.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1; os comandos não chegam a este Kestrine</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>outro Kestrine foi encerrado enquanto este iniciava; tente novamente</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>aguardando uma bandeja do sistema; o ícone aparece assim que uma for iniciada.</translation>
    </message>
</context>
</TS>
