<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>用 --autostart on --force 可替换它</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>用 --autostart off --force 可删除它</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 是符号链接（指向：%2）：Kestrine 不会通过它写入，并保持其原样；%3（仅作用于链接本身，绝不涉及其指向的文件）</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 是并非由 Kestrine 写入的登录启动项（系手动创建或编辑），将保持原样；%2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine 原本就未设为登录时启动</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine 将不再在登录时启动（已删除 %1）</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>无法确定程序所在的位置</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>程序路径中含有控制字符，登录启动项无法表示这样的路径</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>程序没有附带可用于启动的桌面文件</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine 将在登录时启动：%1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>没有主文件夹：请设置 HOME 或 XDG_CONFIG_HOME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>开始倒计时</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>停止倒计时</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>重置为完整时长</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>PERIOD</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>将时长设为 PERIOD 并开始倒计时，同“编辑计时器”中的
“确定”按钮；PERIOD 写作 h:mm:ss 或 m:ss（1:30:00、
25:00），或依次带 h、m、s 的数字（1h30m、&quot;1h 30m&quot;、
90m、45s）；最长 595:59:59；@HH:MM 表示在时钟下次
显示 HH:MM 时结束，且只运行一次</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>与 --set、--start、--stop、--reset 或 --status 连用：
操作名为 NAME 的命名计时器，而非菜单中的计时器；
若没有该名称的计时器，--set 会新建一个</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>与 --set 连用：计时器到时一次后即停止</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>与 --set 连用：计时器到时后重新开始</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>每个计时器输出一行：名称、running 或 stopped、
剩余时间、时长、once 或 repeat（以制表符分隔）</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>移除名为 NAME 的命名计时器</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>显示或隐藏计时器窗口</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>显示或隐藏时钟窗口</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>打开“关于”对话框</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>输出倒计时的状态：running 或 stopped、剩余时间和
时长（&quot;running 00:12:34 of 00:25:00&quot;）</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>与 --status 连用：以 JSON 格式输出</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>同“退出”一样结束 Kestrine，并保存其状态</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>让最近响起的闹钟稍后提醒，
效果同其“稍后提醒”按钮</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>登录时启动 Kestrine（on）或不再启动（off）；
不影响正在运行的 Kestrine</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>与 --autostart 连用：替换或删除并非由 Kestrine
写入的登录启动项，或位于该处的链接</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>显示此帮助</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>显示 Kestrine 的版本</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>请写作 h:mm:ss、m:ss，或依次带 h、m、s 的数字（1:30:00、25:00、1h30m、1h 30m、90m、45s）</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>无效的时长“%1”：%2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>“:”之后的分和秒须各为两位数字；%1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>小时数须在 0 到 %1 之间；最长时长为 %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>分钟数须在 0 到 59 之间</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>分钟数须在 0 到 59 之间；更长的时长请写作 h:mm:ss 或带上单位（90m）</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>秒数须在 0 到 59 之间</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>最长时长为 %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>每个单位须紧跟在其数字之后，如 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>请加上单位：%1s、%1m 或 %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>请给数字加上单位：s、m 或 h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>请在每个数字之后紧跟其单位 h、m 或 s，如 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>时、分、秒各至多出现一次，且按此顺序，如 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>时长不能为负数</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>一次只能使用一个命令，不能同时使用 %1 和 %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json 须与 --status 连用</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force 须与 --autostart 连用</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer 须与 --set、--start、--stop、--reset 或 --status 连用</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>无效的计时器名称“%1”：须为 1 到 %2 个字符，不含“]”，首尾不能有空格</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once 和 --repeat 须与 --set 连用</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once 和 --repeat 只能选其一</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>无效的时刻“%1”：请写作 @HH:MM，小时为 0 到 23，分钟为 0 到 59（@7:30、@19:05）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>没有名为“%1”的命名计时器</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart 只接受 on 或 off，而不是“%1”</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>用法：kestrine [命令]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>不带命令时，Kestrine 在系统托盘中启动；若已在运行，再次启动不起作用。
命令会（经由会话总线）发给正在运行的 Kestrine；若没有 Kestrine 在运行，
则先启动 Kestrine 再执行命令，但 --status、--quit 和 --snooze 除外，
它们只会报告没有 Kestrine 在运行。</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>脚本可经由会话总线使用同样的命令，访问倒计时状态、报时和闹钟的设置，
并接收 Expired、Chimed 和 AlarmRang 信号：名称和接口均为
org.velmor.Kestrine，对象为 /org/velmor/Kestrine（busctl --user introspect
org.velmor.Kestrine /org/velmor/Kestrine）。</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>退出状态：0 成功；1 失败（没有会话总线、无法连接 Kestrine 或命令被拒绝）；
2 用法错误；3 没有 Kestrine 在运行（--status、--quit、--snooze）。</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>请执行 &apos;kestrine --help&apos; 获取更多信息。</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>进程 %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>进程 %1，%2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>Kestrine 未在运行</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>此命令不能发给正在运行的 Kestrine</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>没有会话总线，因此无法连接正在运行的 Kestrine（%1）</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>其锁文件中没有写明进程</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>会话总线上的名称 %1 属于另一个程序（%2），而不属于正在运行的 Kestrine（%3）；该程序释放此名称后，Kestrine 就会取得它</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>无法确定其进程</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine 正在运行（%1），但无法连接：会话总线上没有程序持有名称 %2</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>Kestrine 没有应答</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine 返回了此命令无法识别的应答</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine（%1）在 --quit 之后 %2 秒内没有退出，仍在运行</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>倒计时器</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>系统托盘中的循环倒计时、整点报时和每日闹钟</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>计时器;定时器;倒计时;闹钟;整点报时;报时;时钟;提醒;timer;countdown;alarm;clock;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>循环倒计时、整点报时和每日闹钟</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine 驻留在系统托盘中，在您工作时替您留意时间。它逐秒倒数一段时间，在托盘图标的工具提示和一个浮动小窗口中显示剩余时间；时间一到，它就会提醒您，并重新开始倒计时。</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>循环倒计时：到时后以通知、声音、提醒窗口，或打开文件、网页的方式提醒您</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>整点报时：每小时整点响起</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>每日闹钟：在您选定的时刻响起</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>两个始终置顶的小窗口：计时器和时钟</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine 可在 KDE Plasma、装有托盘扩展的 GNOME、Xfce 以及任何带系统托盘的 X11 桌面上运行。其设置保存在一个纯文本文件中。</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>计时器窗口中的倒计时，以及打开的托盘菜单</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>时钟窗口</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1；Kestrine 需要图形会话</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>无法连接到 X 显示“%1”</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>没有图形会话（DISPLAY 和 WAYLAND_DISPLAY 均未设置）；Kestrine 需要图形会话</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>没有 X 显示（DISPLAY 未设置）</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>没有 Wayland 显示（WAYLAND_DISPLAY 未设置）</translation>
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
        <translation>已连接到会话总线；命令可以送达此 Kestrine</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>没有会话总线（%1）</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>无法在会话总线上提供对象 %1</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>无法在会话总线上申请名称 %1：%2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>另一个程序（%1）持有会话总线上的名称 %2；该程序释放此名称后，此 Kestrine 就会取得它</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>进程 %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>无法确定其进程</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>会话总线已断开；在其恢复之前，命令无法送达此 Kestrine</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>已取得会话总线上的名称 %1；命令现在可以送达此 Kestrine</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>已失去会话总线上的名称 %1</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine 正在退出</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine 尚未完成启动（可能有它自己的消息窗口在等待关闭）；请待其启动完成后重试</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>“%1”当前不可用</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>没有名为“%1”的计时器</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>无法更改计时器（请查看 Kestrine 的错误报告）</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>时长须在 0 到 %1 秒之间</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>“%1”不能用作计时器名称</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>菜单中的计时器不能移除</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>不是 Kestrine 的命令</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>无法设置新的时长（请查看 Kestrine 的错误报告）</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>没有可稍后提醒的闹钟：闹钟尚未响起，或已被关闭</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>无法让闹钟稍后提醒（请查看 Kestrine 的错误报告）</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 没有方法 %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 接受的参数为 (%2)，而不是 (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat 须为 &quot;once&quot;、&quot;repeat&quot; 或 &quot;&quot;，而不是 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>此处没有接口 %1</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 没有属性 %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 是只读的</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 接受 %2 类型的值，而不是 %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 须在 0 到 %2 之间，而不是 %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 未更改：%2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS 要求以 autolaunch 自动启动总线，而 Kestrine 从不这样做</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS 未设置</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1，XDG_RUNTIME_DIR 也未设置</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1，且总线套接字 %2 不存在</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>无法连接到 %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine - 时间到！</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>这是 Kestrine 的计时器提醒消息！</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>闹钟响了！</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Kestrine 计时器！</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>这是 Kestrine 的计时器提醒消息！</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>这是 Kestrine 的闹钟消息！</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>它属于用户 %1，而不属于用户 %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>其他用户可以访问它（权限 %1）</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>无法为实例锁创建 %1：%2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>无法将 %1 用于实例锁：%2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>无法使用实例锁 %1：%2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>无法使用实例锁 %1：它不是文件</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>无法读取实例锁 %1：%2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>无法创建实例锁 %1：%2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>无法取得实例锁 %1：其中没有可读取的锁，且无法将其删除</translation>
    </message>
</context>
<context>
    <name>TAlarmScheduleRows</name>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Snooze brings the alarm back this many minutes later</source>
        <translation>按“稍后提醒”后，闹钟会在所设的分钟数之后再次响起</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>稍后提醒： </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>星期： </translation>
    </message>
    <message>
        <source>never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>计算机睡眠期间错过的闹钟，若延误不超过此时间，会在唤醒时响起</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>睡眠后： </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>无法解析“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>无法创建“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>无法用“%2”锁定“%1”：%3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>它是 FIFO（命名管道），不是普通文件</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>它是字符设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>它是块设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>它是符号链接，不是普通文件</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>它是特殊文件，不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>它大于 %1，作为设置文件太大了</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>另一个程序持有其锁文件“%1”，且未在 %2 内释放</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>留空表示不使用</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>时钟窗口的位置 (%1, %2) 不在任何屏幕内；改为显示在主屏幕中央</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>计时器窗口的位置 (%1, %2) 不在任何屏幕内；改为显示在主屏幕中央</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>关于 Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>版权所有 © 2026 Kestrine 开发者</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Kestrine 简介</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine 是一款灵活的计时器、闹钟和整点报时工具。

计时器到时、每逢整点或闹钟响起时，它可以打开您选择的文件、播放声音，并显示消息和通知。它还提供一项设置，可每天从互联网时间服务器获取一次时间。

这是第一版，已经相当灵活。后续版本计划支持同时运行多个计时器。

与 Velmor 系列的每款工具一样，Kestrine 舍弃了不必要的附加功能，只保留必需的功能；我们自己也经常使用它。它的计时器小窗口可以移动到屏幕上的任意位置，并带有最常用命令的按钮。

如有任何意见，或要报告问题，请通过上方链接的网站告诉我们。</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Kestrine 网站</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>打开 Kestrine 网站</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>设置页面</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>报时</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>计时器设置</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>计时器标题： </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>计时器消息： </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>显示消息框： </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>计时器到时显示消息？</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>显示通知： </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>计时器到时显示通知？</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>要打开的文件： </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>清除计时器要打开的文件</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>要播放的声音： </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>WAV 文件 (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>清除计时器的声音（不播放声音）</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>计时器的默认声音</translation>
    </message>
    <message>
        <source>D</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>播放计时器的声音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>报时设置</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>报时： </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>启用整点报时？</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>报时时显示通知？</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>清除报时的声音（不播放声音）</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>报时的默认声音</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>播放报时的声音</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>清除报时要打开的文件</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>闹钟设置</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>闹钟： </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>启用闹钟？ </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>闹钟标题： </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>闹钟消息： </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>小时： </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>分钟： </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>清除闹钟的声音（不播放声音）</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>闹钟的默认声音</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>播放闹钟的声音</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>清除闹钟要打开的文件</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>通知： </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>启用常规通知？</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>用 NNTP 校时： </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>使用 NNTP 主机设置本地时间？</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>NNTP 主机： </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>不是普通文件：Kestrine 无法播放。</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>此处只能播放文件，不能播放网址。</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>文件不存在：将不会播放声音。</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>无法读取此文件：将不会播放声音。</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>不是 WAV 文件：将不会播放声音。</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>此 WAV 文件在这里无法播放：请将其另存为普通 PCM 格式。</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>不是普通文件：计时器不会打开任何内容。</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>计时器只打开文件，不打开网址。</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>文件不存在：计时器不会打开任何内容。</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>不是普通文件：不会打开任何内容。</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>文件不存在：不会打开任何内容。</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>选择计时器要打开的文件…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>选择计时器的声音…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>选择报时的声音…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>选择报时要打开的文件…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>选择闹钟的声音…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>选择闹钟要打开的文件…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>音量： </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>计时器声音的音量</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>声音每停顿一秒便再次播放，直到提醒窗口被关闭或其通知被清除为止，最长 5 分钟。</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>重复声音： </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>一直响铃，直到提醒被关闭</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>报时声音的音量</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>请勿打扰： </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>保持安静</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>桌面处于“请勿打扰”状态时，报时不播放声音、不打开文件，也不显示通知。</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>闹钟声音的音量</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>计时器列表</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>计时器列表： </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>添加命名计时器</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>重命名(&amp;N)</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>重命名所选的命名计时器</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>移除(&amp;V)</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>移除所选的命名计时器</translation>
    </message>
    <message>
        <source> h</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>时长： </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>到时后重新开始</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>关闭时：计时器只运行一次，然后停止，并重新显示完整时长</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>重复： </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>显示剩余时间</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>托盘图标显示最先到时的计时器还剩多少时间</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>托盘图标： </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>计时器 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>“%1”不能用作计时器名称：须为 1 到 %2 个字符，不含“]”，且不能与其他计时器同名</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>计时器“%1”时间已到。</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>计时器（菜单中的）</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>编辑计时器</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>时/分/秒： </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>Kestrine 提醒</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine - 提醒</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>此处显示文本： </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>已打开 %n 个提醒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1，另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 不是普通文件：Kestrine 无法播放</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>设定计时器</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>开始(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>关于 Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>重置计时器</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>显示/隐藏计时器窗口</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>显示/隐藏时钟</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>计时器列表</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>左击设定计时器，右击打开菜单</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine 退出：稍后提醒的闹钟（原定 %1）将不再响起</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>没有系统托盘；改为显示计时器窗口。%1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>此处没有系统托盘，因此 Kestrine 显示其计时器窗口：右击该窗口可打开菜单。%1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  剩余 %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1（稍后提醒）</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>原定于 %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>稍后提醒(&amp;N)</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>闹钟将于 %1 再次响起</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>退出：稍后提醒的闹钟（原定 %1）将不再响起</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>整点报时</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>整点报时：%1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>停止计时器</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>停止计时器(&amp;T)</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>计时器已开始！</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>“%1”已开始</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>计时器已停止！</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>“%1”已停止</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>计时器已重置！</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>“%1”已重置</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>剩余 %1。</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>时间到！</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1：剩余 %2。</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>右击打开菜单</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>左击设定计时器</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1：倒计时时长 Timer=%2 不在 0 到 %3 之间（单位为毫秒）；在设定新的时长之前，倒计时按 %4 运行，文件中的值保持不变</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1：节 [%2] 保持原样：%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>“%1”不能作为计时器的名称</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>前面已有同名的计时器</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1：计时器“%2”没有时长（Timer=）；在设定时长之前按 %3 运行</translation>
    </message>
</context>
<context>
    <name>TfrmTimer</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Click and hold to drag form</source>
        <translation>按住即可拖动窗口</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>其他计时器</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>要在 GNOME 顶栏中显示图标，请安装并启用 AppIndicator 扩展（Debian 软件包 gnome-shell-extension-appindicator）。</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>要显示图标，请在面板上添加“系统托盘”小部件。</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>要显示图标，请在面板上添加“状态栏插件”（Status Tray）。</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>要显示图标，请在面板上添加系统托盘（通知区域）。</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>要显示图标，请在状态栏中添加托盘（在 waybar 中即“tray”模块）。</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>要显示图标，请在面板或状态栏中添加系统托盘。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1；命令无法送达此 Kestrine</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>此 Kestrine 启动时，另一个 Kestrine 恰好退出；请重试</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>正在等待系统托盘；系统托盘一启动，图标就会出现。</translation>
    </message>
</context>
</TS>
