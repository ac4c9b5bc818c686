<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>--autostart on --force заменит её</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>--autostart off --force удалит её</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 — символическая ссылка (цель: %2): Kestrine не пишет через неё и оставляет её как есть; %3 (саму ссылку, а не то, на что она указывает)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 — запись автозапуска, созданная не Kestrine (её создали или изменили вручную); она остаётся как есть; %2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine не был настроен на запуск при входе в систему</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine больше не будет запускаться при входе в систему (удалён %1)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>не удалось определить, где находится программа</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>путь к программе содержит управляющий символ, который нельзя указать в записи автозапуска</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>у программы нет файла .desktop, на основе которого можно создать запись автозапуска</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удалось создать папку %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine будет запускаться при входе в систему: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>нет домашней папки: задайте HOME или XDG_CONFIG_HOME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>запустить обратный отсчёт</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>остановить обратный отсчёт</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>сбросить отсчёт до полного интервала</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>ИНТЕРВАЛ</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>задать ИНТЕРВАЛ и запустить обратный отсчёт, как это
делает OK в окне «Изменить таймер»; ИНТЕРВАЛ — это
h:mm:ss или m:ss (1:30:00, 25:00) либо числа с h, m и s
в этом порядке (1h30m, &quot;1h 30m&quot;, 90m, 45s); не больше
595:59:59; с @HH:MM отсчёт закончится, когда часы в
следующий раз покажут HH:MM, и не повторится</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>с --set, --start, --stop, --reset или --status:
применить к именованному таймеру ИМЯ, а не к таймеру
из меню; --set создаёт его, если такого ещё нет</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>с --set: таймер сработает один раз и остановится</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>с --set: по истечении таймер запускается снова</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>вывести по строке на каждый таймер (по-английски, для
сценариев): имя, running или stopped, оставшееся время,
интервал, once или repeat (через табуляцию)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>удалить именованный таймер ИМЯ</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>показать или скрыть окно таймера</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>показать или скрыть окно часов</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>открыть настройки</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>открыть окно «О программе»</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>вывести состояние обратного отсчёта (по-английски, для
сценариев): running или stopped, оставшееся время и
интервал (&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>с --status: вывести в формате JSON</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>завершить Kestrine, как пункт «Выход», сохранив состояние</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>отложить последний сработавший будильник, как
кнопка «Отложить»</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>запускать Kestrine при входе в систему (on) или больше
не запускать (off); запущенный Kestrine не затрагивается</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>с --autostart: заменить или удалить запись автозапуска,
созданную не Kestrine, или ссылку на её месте</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>вывести эту справку</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>вывести версию Kestrine</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>укажите h:mm:ss, m:ss или числа с h, m и s в этом порядке (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>неверный интервал «%1»: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>минуты и секунды после «:» пишутся двумя цифрами; %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>часы — от 0 до %1; наибольший интервал — %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>минуты — от 0 до 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>минуты — от 0 до 59; более длинные интервалы пишите как h:mm:ss или с единицами (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>секунды — от 0 до 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>наибольший интервал — %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>пишите каждую единицу сразу после её числа, как в 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>укажите единицу: %1s, %1m или %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>укажите единицу для числа: s, m или h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>ставьте сразу после каждого числа его единицу, h, m или s, как в 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>указывайте часы, минуты и секунды не более одного раза и в этом порядке, как в 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>интервал не может быть отрицательным</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>можно указать только одну команду, а не %1 и %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json используется только с --status</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force используется только с --autostart</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer используется только с --set, --start, --stop, --reset или --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>неверное имя таймера «%1»: нужно от 1 до %2 символов, без «]» и без пробелов в начале и в конце</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once и --repeat используются только с --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once или --repeat, но не оба сразу</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>неверное время суток «%1»: укажите @HH:MM, часы от 0 до 23 и минуты от 0 до 59 (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>«%1» не может быть именем таймера</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart принимает on или off, а не «%1»</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>Использование: kestrine [КОМАНДА]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>Без команды Kestrine запускается в системном лотке; если он уже запущен,
повторный запуск ничего не делает. Команда передаётся запущенному Kestrine
(через сеансовую шину); если он не запущен, Kestrine запускается и затем
выполняет её, кроме --status, --quit и --snooze, которые сообщают, что
Kestrine не запущен.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>Сценариям доступны те же команды, состояние обратного отсчёта, настройки
боя часов и будильника, а также сигналы Expired, Chimed и AlarmRang на
сеансовой шине: имя и интерфейс org.velmor.Kestrine, объект
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>Код возврата: 0 — выполнено; 1 — ошибка (нет сеансовой шины, Kestrine
недоступен, команда отклонена); 2 — неверный вызов; 3 — Kestrine не
запущен (--status, --quit, --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>Попробуйте «kestrine --help».</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>процесс %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>процесс %1, %2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>Kestrine не запущен</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>эта команда не для запущенного Kestrine</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>нет сеансовой шины, поэтому запущенный Kestrine недоступен (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>в его блокировке не указан процесс</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>имя %1 на сеансовой шине принадлежит другой программе (%2), а не запущенному Kestrine (%3); Kestrine займёт это имя, как только та программа его освободит</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>её процесс определить не удалось</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine запущен (%1), но недоступен: имя %2 на сеансовой шине никому не принадлежит</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>нет ответа от Kestrine</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine вернул ответ, непонятный этой команде</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine (%1) не завершился за %2 с после --quit; он всё ещё работает</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>Таймер обратного отсчёта</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>Повторяющийся обратный отсчёт, бой часов и ежедневный будильник в системном лотке</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>таймер;обратный отсчёт;отсчёт;будильник;бой часов;часы;напоминание;timer;alarm;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Повторяющийся обратный отсчёт, бой часов и ежедневный будильник</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine находится в системном лотке и следит за временем, пока вы работаете. Он отсчитывает интервал секунда за секундой, показывает оставшееся время во всплывающей подсказке значка в системном лотке и в маленьком плавающем окне, а когда интервал истекает, сообщает вам об этом и начинает отсчёт заново.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>Повторяющийся обратный отсчёт, который оповещает вас уведомлением, звуком, окном оповещения или открытием файла либо веб-страницы</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>Бой часов в начале каждого часа</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>Ежедневный будильник на выбранные вами час и минуту</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>Два маленьких окна поверх всех остальных: таймер и часы</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine работает в KDE Plasma, в GNOME с расширением для системного лотка, в Xfce и в любой среде X11 с системным лотком. Его настройки хранятся в обычном текстовом файле.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Обратный отсчёт в окне таймера при открытом меню значка в системном лотке</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>Окно часов</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1; для работы Kestrine нужен графический сеанс</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>не удалось подключиться к дисплею X «%1»</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>нет графического сеанса (DISPLAY и WAYLAND_DISPLAY не заданы), а без него Kestrine не работает</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>нет дисплея X (DISPLAY не задан)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>нет дисплея Wayland (WAYLAND_DISPLAY не задан)</translation>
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
        <translation>подключение к сеансовой шине установлено; команды доходят до этого экземпляра Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>нет сеансовой шины (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>не удалось зарегистрировать объект %1 на сеансовой шине</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>не удалось запросить имя %1 на сеансовой шине: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>имя %2 на сеансовой шине занято другой программой (%1); этот экземпляр Kestrine займёт его, как только та программа его освободит</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>процесс %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>её процесс определить не удалось</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>сеансовая шина пропала; команды не дойдут до этого экземпляра Kestrine, пока она не вернётся</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>имя %1 на сеансовой шине получено; теперь команды доходят до этого экземпляра Kestrine</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>имя %1 на сеансовой шине потеряно</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine завершает работу</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine ещё не закончил запуск (возможно, одно из его сообщений ждёт закрытия); попробуйте снова, когда он запустится</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>действие «%1» сейчас недоступно</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>нет таймера с именем «%1»</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>не удалось изменить таймер (см. сообщение Kestrine об ошибке)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>интервал — от 0 до %1 секунд</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«%1» не может быть именем таймера</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>таймер из меню удалить нельзя</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>это не команда для Kestrine</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>не удалось задать новый интервал (см. сообщение Kestrine об ошибке)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>нет будильника, который можно отложить: он не срабатывал или уже закрыт</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>не удалось отложить будильник (см. сообщение Kestrine об ошибке)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>у %1 нет метода %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 принимает (%2), а не (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat принимает «once», «repeat» или «», а не «%1»</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>здесь нет интерфейса %1</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>у %1 нет свойства %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>свойство %1 доступно только для чтения</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 принимает значение типа %2, а не %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 — от 0 до %2, а не %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>значение %1 не изменено: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS требует автозапуска шины (autolaunch), а Kestrine его никогда не выполняет</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS не задан</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1, и XDG_RUNTIME_DIR тоже не задан</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1, и нет сокета шины %2</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>не удалось подключиться к %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine — время вышло!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>Это оповещение таймера Kestrine!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>Будильник!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Таймер Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>Это оповещение таймера Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>Это оповещение будильника Kestrine!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>папка принадлежит пользователю %1, а не пользователю %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>у других пользователей есть доступ к папке (режим %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>не удалось создать %1 для блокировки экземпляра: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>нельзя использовать %1 для блокировки экземпляра: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>нельзя использовать блокировку экземпляра %1: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>нельзя использовать блокировку экземпляра %1: это не файл</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>не удалось прочитать блокировку экземпляра %1: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>не удалось создать блокировку экземпляра %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>не удалось занять блокировку экземпляра %1: в ней нет данных блокировки, которые можно прочитать, и её нельзя удалить</translation>
    </message>
</context>
<context>
    <name>TAlarmScheduleRows</name>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Snooze brings the alarm back this many minutes later</source>
        <translation>Через столько минут отложенный будильник сработает снова</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>Отложить на: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>Дни: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>Будильник, пропущенный во время сна компьютера, сработает при пробуждении, если опоздание не превышает этого значения</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>После сна: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>Не удалось разрешить путь «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не удалось создать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>Не удалось заблокировать «%1» с помощью «%2»: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>это FIFO (именованный канал), а не обычный файл</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>это символьное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>это блочное устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>это символическая ссылка, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>это специальный файл, а не обычный</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>его размер больше %1 — слишком много для файла настроек</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>другая программа удерживает его файл блокировки «%1» и не освободила его за %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>Оставьте пустым, если не нужно</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>положение окна часов (%1, %2) за пределами всех экранов; вместо этого окно показано в центре основного экрана</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>положение окна таймера (%1, %2) за пределами всех экранов; вместо этого окно показано в центре основного экрана</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>О программе Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 Разработчики Kestrine</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Описание Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine — гибкая утилита: таймер, будильник и бой часов.

Когда истекает время таймера, наступает новый час или срабатывает будильник, Kestrine может открыть выбранный вами файл, воспроизвести звук и показать сообщение вместе с уведомлением. Кроме того, в нём есть настройка, чтобы раз в день получать точное время с сервера времени в интернете.

Это первая версия, но она уже вполне гибкая. В одной из следующих версий планируется одновременная работа нескольких таймеров.

Как и все инструменты линейки Velmor, Kestrine обходится без ненужных излишеств и содержит только то, что действительно нужно; мы и сами часто им пользуемся. Его маленькое окно таймера можно переместить в любое место экрана, и на нём есть кнопки для самых частых команд.

Поделитесь, пожалуйста, своим мнением или сообщите о проблеме через сайт, ссылка на который указана выше.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Сайт Kestrine</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Открыть сайт Kestrine</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Страницы настроек</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Бой часов</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>Настройки таймера</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>Заголовок: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>Сообщение: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>Окно оповещения: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>Показывать сообщение по таймеру?</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>Уведомление: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>Показывать уведомление по таймеру?</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>Открыть файл: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>Очистить файл, открываемый таймером</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>Звук: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Файлы WAV (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>Очистить звук таймера (без звука)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>Стандартный звук таймера</translation>
    </message>
    <message>
        <source>D</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>Прослушать звук таймера</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>Настройки боя часов</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>Бой часов: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>Включить бой часов?</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>Показывать уведомление при бое часов?</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>Очистить звук боя часов (без звука)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>Стандартный звук боя часов</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>Прослушать звук боя часов</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>Очистить файл, открываемый боем часов</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>Настройки будильника</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>Будильник: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>Включить будильник? </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>Заголовок: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>Сообщение: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>Час: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>Минута: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>Очистить звук будильника (без звука)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>Стандартный звук будильника</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>Прослушать звук будильника</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>Очистить файл, открываемый будильником</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>Уведомления: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>Включить общие уведомления?</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>Время по NNTP: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>Устанавливать местное время по серверу NNTP?</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>Сервер NNTP: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>Это не обычный файл: Kestrine не сможет его воспроизвести.</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>Здесь воспроизводится только файл, а не веб-адрес.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>Файл не найден: звука не будет.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>Файл не удаётся прочитать: звука не будет.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>Это не файл WAV: звука не будет.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>Этот файл WAV здесь не воспроизводится: сохраните его в простом формате PCM.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>Это не обычный файл: таймер ничего не откроет.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>Таймер открывает только файлы, а не веб-адреса.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>Файл не найден: таймер ничего не откроет.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>Это не обычный файл: ничего не откроется.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>Файл не найден: ничего не откроется.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>Выбрать файл, открываемый таймером…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>Выбрать звук таймера…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>Выбрать звук боя часов…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>Выбрать файл, открываемый боем часов…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>Выбрать звук будильника…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>Выбрать файл, открываемый будильником…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Громкость: </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>Громкость звука таймера</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>Звук повторяется с паузой в секунду, пока не закрыто окно оповещения или его уведомление, но не дольше 5 минут.</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>Повтор звука: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>Звонить, пока оповещение не закрыто</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>Громкость боя часов</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>Не беспокоить: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Соблюдать тишину</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>Пока на рабочем столе включён режим «Не беспокоить», бой часов не звучит, не открывает файл и не показывает уведомление.</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>Громкость будильника</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>Таймеры: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>Добавить именованный таймер</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>Переименовать выбранный именованный таймер</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>Удалить выбранный именованный таймер</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>Интервал: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>Запускать снова по истечении</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>Если выключено, таймер сработает один раз, затем остановится и снова покажет полный интервал</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>Повтор: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>Показывать оставшееся время</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>Значок в системном лотке показывает, какая часть интервала осталась у таймера, который сработает раньше всех</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>Значок в лотке: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>Таймер %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>«%1» не может быть именем таймера: нужно от 1 до %2 символов, без «]», и имя не должно совпадать с именем другого таймера</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>Время таймера «%1» истекло.</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>Таймер (из меню)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>Изменить таймер</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>Ч/М/С: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>Оповещение Kestrine</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine — оповещение</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>Текст: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>%n открытое оповещение</numerusform>
            <numerusform>%n открытых оповещения</numerusform>
            <numerusform>%n открытых оповещений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>Закрыть &amp;все</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 — не обычный файл: Kestrine не может его воспроизвести</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Задать таймер</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>&amp;Запустить</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>О программе Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>Сбросить таймер</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>Окно таймера</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>Окно часов</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Таймеры</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>Щелчок — задать таймер, правый щелчок — меню</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine завершает работу: будильник, отложенный до %1, не сработает</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>нет системного лотка; вместо значка показано окно таймера. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>Системного лотка здесь нет, поэтому Kestrine показывает окно таймера: меню открывается правым щелчком по нему. %1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  осталось %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (повторно)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>Должен был сработать в %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>От&amp;ложить</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Будильник отложен до %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>Выход: будильник, отложенный до %1, не сработает</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>Бой часов</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>Ровно %1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Остановить таймер</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>Остановить &amp;таймер</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>Таймер запущен!</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>Таймер «%1» запущен</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>Таймер остановлен!</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>Таймер «%1» остановлен</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>Таймер сброшен!</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>Таймер «%1» сброшен</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>Осталось %1.</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>Время вышло!</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: осталось %2.</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>Правый щелчок — меню</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>Левый щелчок — задать таймер</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1: интервал обратного отсчёта Timer=%2 не входит в пределы от 0 до %3 (в миллисекундах); обратный отсчёт идёт с интервалом %4, пока не будет задан новый интервал, а файл сохраняет своё значение</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1: раздел [%2] оставлен как есть: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«%1» не может быть именем таймера</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>перед ним уже есть таймер с таким именем</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1: у таймера «%2» нет интервала (Timer=); он отсчитывает %3, пока интервал не будет задан</translation>
    </message>
</context>
<context>
    <name>TfrmTimer</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Click and hold to drag form</source>
        <translation>Нажмите и удерживайте, чтобы перетащить окно</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>Другие таймеры</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>Чтобы значок появился на верхней панели GNOME, установите и включите расширение AppIndicator (пакет Debian gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>Чтобы значок появился, добавьте на панель виджет «Системный лоток».</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>Чтобы значок появился, добавьте на панель элемент «Лоток Состояния».</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>Чтобы значок появился, добавьте на панель системный лоток (область уведомлений).</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>Чтобы значок появился, добавьте на свою панель системный лоток (в waybar — модуль «tray»).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>Чтобы значок появился, добавьте системный лоток на свою панель.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1; команды не дойдут до этого экземпляра Kestrine</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>другой экземпляр Kestrine завершился, пока запускался этот; попробуйте ещё раз</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>ожидание системного лотка; значок появится, как только лоток запустится.</translation>
    </message>
</context>
</TS>
