<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>--autostart on --force で置き換えられます</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>--autostart off --force で削除できます</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>%1 はシンボリックリンクです (リンク先: %2)。Kestrine はリンクを通して書き込まず、リンクもそのままにします。%3 (対象はリンク自体で、リンク先ではありません)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>%1 は Kestrine が書いたものではない自動起動エントリ (手動で作成または編集されたもの) なので、そのままにします。%2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>Kestrine はログイン時に起動する設定になっていませんでした</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 を削除できません: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>Kestrine はログイン時に起動しなくなりました (%1 を削除しました)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>プログラムの場所を特定できません</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>プログラムのパスに制御文字が含まれているため、自動起動エントリに記述できません</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>自動起動エントリの元になるデスクトップエントリがプログラムに付属していません</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>Kestrine はログイン時に起動します: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>ホームフォルダーがありません: HOME または XDG_CONFIG_HOME を設定してください</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>カウントダウンを開始する</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>カウントダウンを停止する</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>残り時間を設定時間に戻す</translation>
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
        <translation>設定時間を PERIOD にしてカウントダウンを開始する
(「タイマーの編集」の OK と同じ)。PERIOD は h:mm:ss か
m:ss (1:30:00, 25:00)、または h、m、s をこの順に付けた
数値 (1h30m, &quot;1h 30m&quot;, 90m, 45s)。最大 595:59:59。
@HH:MM を指定すると、次に時計が HH:MM になったときに
終了し、1 回だけ動作する</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>--set、--start、--stop、--reset、--status と併用:
メニューのタイマーではなく、名前付きタイマー NAME を
操作する。その名前のタイマーがなければ --set で作成する</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>--set と併用: 1 回終了したらタイマーを停止する</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>--set と併用: 終了したらタイマーを再び開始する</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>タイマーごとに 1 行出力: 名前、running か stopped、
残り時間、設定時間、once か repeat (タブ区切り)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>名前付きタイマー NAME を削除する</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>タイマーウィンドウの表示/非表示を切り替える</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>時計ウィンドウの表示/非表示を切り替える</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>「Kestrine について」を開く</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>カウントダウンの状態を英語で出力: running か stopped、
残り時間、設定時間 (&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>--status と併用: JSON で出力する</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>「終了」と同じく、状態を保存して Kestrine を終了する</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>最後に鳴ったアラームをスヌーズする
(アラームの「スヌーズ」ボタンと同じ)</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>ログイン時に Kestrine を起動する (on)、しない (off)。
実行中の Kestrine には影響しない</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>--autostart と併用: Kestrine が書いたものではない
自動起動エントリや、その場所のリンクを置き換え/削除する</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>このヘルプを出力する</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>Kestrine のバージョンを出力する</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>h:mm:ss、m:ss、または h、m、s をこの順に付けた数値で指定してください (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>設定時間「%1」が正しくありません: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>「:」の後の分と秒はそれぞれ 2 桁で指定してください。%1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>時間数は 0 から %1 までです。設定時間の上限は %2 です</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>分は 0 から 59 までです</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>分は 0 から 59 までです。それより長い設定時間は h:mm:ss か単位付き (90m) で指定してください</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>秒は 0 から 59 までです</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>設定時間の上限は %1 です</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>単位は数値の直後に付けてください (例: 1h 30m)</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>単位を付けてください: %1s、%1m、%1h のいずれか</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>数値に単位 (s、m、h のいずれか) を付けてください</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>各数値の直後に単位 h、m、s を付けてください (例: 1h30m)</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>時間、分、秒はそれぞれ 1 回までにして、この順で指定してください (例: 1h 30m 15s)</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>設定時間を負の値にはできません</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>コマンドは一度に 1 つだけです (%1 と %2 は同時に使えません)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>--json は --status と一緒に使います</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>--force は --autostart と一緒に使います</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>--timer は --set、--start、--stop、--reset、--status のいずれかと一緒に使います</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>タイマー名「%1」が正しくありません: 1 から %2 文字までで、「]」を含まず、前後に空白のない名前にしてください</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>--once と --repeat は --set と一緒に使います</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>--once と --repeat はどちらか一方だけ指定してください</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>時刻「%1」が正しくありません: @HH:MM の形で、時は 0 から 23、分は 0 から 59 で指定してください (@7:30, @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>「%1」は名前付きタイマーの名前として正しくありません</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>--autostart には on か off を指定してください (「%1」は指定できません)</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>使用法: kestrine [コマンド]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>コマンドなしで起動すると、Kestrine はトレイに常駐します。すでに実行中なら、
2 回目の起動では何もしません。コマンドは (セッションバス経由で) 実行中の
Kestrine に送られます。実行中のものがなければ、Kestrine を起動してから
コマンドを実行します。ただし --status、--quit、--snooze は、実行中のものが
ないことを伝えます。</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>スクリプトからは、同じコマンド、カウントダウンの状態、時報とアラームの設定、
シグナル Expired、Chimed、AlarmRang をセッションバス経由で利用できます。
名前とインターフェイスは org.velmor.Kestrine、オブジェクトは
/org/velmor/Kestrine です (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine)。</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>終了ステータス: 0 成功、1 失敗 (セッションバスがない、Kestrine に接続できない、
コマンドが拒否された)、2 使い方の誤り、3 Kestrine が実行されていない
(--status、--quit、--snooze)。</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>詳しくは &apos;kestrine --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>プロセス %1、%2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>Kestrine は実行されていません</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>実行中の Kestrine に送るコマンドではありません</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>セッションバスがないため、実行中の Kestrine に接続できません (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>ロックにプロセスが記録されていません</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>セッションバス上の名前 %1 は、実行中の Kestrine (%3) ではなく別のプログラム (%2) が保持しています。そのプログラムが名前を手放すと Kestrine が引き継ぎます</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>プロセスを特定できません</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>Kestrine は実行中 (%1) ですが接続できません: セッションバス上の名前 %2 を保持しているプロセスがありません</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>Kestrine から応答がありません</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>Kestrine から、このコマンドでは解釈できない応答が返りました</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>Kestrine (%1) は --quit から %2 秒以内に終了しませんでした。まだ実行中です</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>カウントダウンタイマー</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>トレイで使える繰り返しカウントダウン、時報、毎日のアラーム</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>タイマー;カウントダウン;アラーム;時報;チャイム;時計;リマインダー;timer;alarm;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>繰り返しカウントダウン、時報、毎日のアラーム</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>Kestrine はシステムトレイに常駐し、作業中の時間を計ります。設定時間を 1 秒ずつカウントダウンして、残り時間をトレイアイコンのツールチップと小さなフローティングウィンドウに表示し、設定時間が過ぎるとそれを知らせて、再びカウントダウンを始めます。</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>通知、サウンド、アラートウィンドウで、またはファイルや Web ページを開いて知らせる繰り返しカウントダウン</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>毎正時に鳴る時報</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>指定した時刻に毎日鳴るアラーム</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>常に最前面に表示される 2 つの小さなウィンドウ: タイマーと時計</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>Kestrine は KDE Plasma、トレイ拡張機能を入れた GNOME、Xfce のほか、システムトレイのある X11 デスクトップならどこでも動作します。設定はプレーンテキストのファイルに保存されます。</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>タイマーウィンドウのカウントダウンと、開いたトレイメニュー</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>時計ウィンドウ</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1。Kestrine にはグラフィカルセッションが必要です</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>X ディスプレイ「%1」に接続できません</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>グラフィカルセッションがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。Kestrine にはグラフィカルセッションが必要です</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>X ディスプレイがありません (DISPLAY が設定されていません)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>Wayland ディスプレイがありません (WAYLAND_DISPLAY が設定されていません)</translation>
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
        <translation>セッションバスに接続しました。この Kestrine でコマンドを受け付けます</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>セッションバスがありません (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>セッションバスでオブジェクト %1 を提供できません</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>セッションバスに名前 %1 を要求できません: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>セッションバス上の名前 %2 は別のプログラム (%1) が保持しています。そのプログラムが名前を手放すと、この Kestrine が引き継ぎます</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>プロセスを特定できません</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>セッションバスが失われました。復旧するまで、この Kestrine はコマンドを受け付けられません</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>セッションバス上の名前 %1 を取得しました。この Kestrine でコマンドを受け付けます</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>セッションバス上の名前 %1 を失いました</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>Kestrine は終了処理中です</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>Kestrine の起動がまだ完了していません (Kestrine 自身のメッセージが閉じられるのを待っている可能性があります)。起動が完了してからもう一度試してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>「%1」は現在使用できません</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>「%1」という名前のタイマーはありません</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>タイマーを変更できませんでした (Kestrine のエラー報告を参照してください)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>設定時間は 0 から %1 秒までです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>「%1」はタイマーの名前にできません</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>メニューのタイマーは削除できません</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>Kestrine のコマンドではありません</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>新しい設定時間を適用できませんでした (Kestrine のエラー報告を参照してください)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>スヌーズするアラームがありません: アラームが鳴っていないか、すでに閉じられています</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>アラームをスヌーズできませんでした (Kestrine のエラー報告を参照してください)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>%1 にメソッド %2 はありません</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>%1 の引数は (%2) です。(%3) ではありません</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>repeat は &quot;once&quot;、&quot;repeat&quot;、&quot;&quot; のいずれかです。&quot;%1&quot; は使えません</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>ここにインターフェイス %1 はありません</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 にプロパティ %2 はありません</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>%1 は読み取り専用です</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>%1 の値の型は %2 です。%3 ではありません</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>%1 の範囲は 0 から %2 までです。%3 は範囲外です</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 は変更されませんでした: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>DBUS_SESSION_BUS_ADDRESS は autolaunch を求めていますが、Kestrine は autolaunch を行いません</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>DBUS_SESSION_BUS_ADDRESS が設定されていません</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1。XDG_RUNTIME_DIR も設定されていません</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1。バスのソケット %2 もありません</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>%1 に接続できません</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>Kestrine - 時間です！</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>Kestrine のタイマーからのお知らせです！</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>アラーム！</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>Kestrine タイマー！</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>Kestrine のタイマーからのお知らせです！</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>Kestrine のアラームからのお知らせです！</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>所有者がユーザー %2 ではなくユーザー %1 です</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>ほかのユーザーがアクセスできます (モード %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>インスタンスロック用の %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>%1 をインスタンスロックに使用できません: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>インスタンスロック %1 を使用できません: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>インスタンスロック %1 を使用できません: ファイルではありません</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>インスタンスロック %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>インスタンスロック %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>インスタンスロック %1 を取得できません: 読み取れるロック情報がなく、削除もできません</translation>
    </message>
</context>
<context>
    <name>TAlarmScheduleRows</name>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Snooze brings the alarm back this many minutes later</source>
        <translation>スヌーズすると、指定した分数の後にアラームがもう一度鳴ります</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>スヌーズ: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>曜日: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>鳴らさない</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>スリープ中に過ぎたアラームは、遅れが指定した時間以内なら復帰時に鳴ります</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>スリープ後: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>「%1」のパスを解決できません: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>「%1」を保存できません: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>「%2」で「%1」をロックできません: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>FIFO (名前付きパイプ) であり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>キャラクターデバイスであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>ブロックデバイスであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>ソケットであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>シンボリックリンクであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>特殊ファイルであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>サイズが %1 を超えていて、設定ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>別のプログラムがロックファイル「%1」を保持していて、%2 以内に解放しませんでした</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>使わない場合は空欄</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>時計ウィンドウの位置 (%1, %2) がどの画面からも外れているため、代わりにプライマリ画面の中央に表示します</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>タイマーウィンドウの位置 (%1, %2) がどの画面からも外れているため、代わりにプライマリ画面の中央に表示します</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>Kestrine について</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>Copyright © 2026 Kestrine 開発者</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>Kestrine の説明</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>Kestrine は、タイマー、アラーム、時報を柔軟に使えるユーティリティです。

タイマーが終了したとき、毎正時、またはアラームの時刻になったときに、好きなファイルを開いたり、サウンドを再生したり、メッセージを通知と一緒に表示したりできます。1 日に 1 回、インターネットのタイムサーバーから時刻を取得する設定もあります。

これはバージョン 1 ですが、すでに柔軟に使えます。今後のバージョンでは、複数のタイマーを同時に動かせるようにする予定です。

Velmor のほかのツールと同じく、Kestrine は余計な機能を省き、必要な機能だけを備えています。私たち自身もよく使っています。小さなタイマーウィンドウは画面上のどこにでも移動でき、よく使うコマンドのボタンが付いています。

ご意見や問題の報告は、上のリンクの Web サイトからお寄せください。</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>Kestrine の Web サイト</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>Kestrine の Web サイトを開く</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>設定ページ</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>時報</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>タイマーの設定</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>タイマーのタイトル: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>タイマーのメッセージ: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>メッセージの表示: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>タイマー終了時にメッセージを表示</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>通知の表示: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>タイマー終了時に通知を表示</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>開くファイル: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>タイマーで開くファイルをクリア</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>再生するサウンド: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>WAV ファイル (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>タイマーのサウンドをクリア (サウンドなし)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>タイマーの既定のサウンド</translation>
    </message>
    <message>
        <source>D</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>タイマーのサウンドを再生</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>時報の設定</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>時報: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>毎正時に時報を鳴らす</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>時報の通知を表示</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>時報のサウンドをクリア (サウンドなし)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>時報の既定のサウンド</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>時報のサウンドを再生</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>時報で開くファイルをクリア</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>アラームの設定</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>アラーム: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>アラームを有効にする </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>アラームのタイトル: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>アラームのメッセージ: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>時: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>分: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>アラームのサウンドをクリア (サウンドなし)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>アラームの既定のサウンド</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>アラームのサウンドを再生</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>アラームで開くファイルをクリア</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>全般の設定</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>通知: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>全般の通知を有効にする</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>NNTP で時刻合わせ: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>NNTP ホストで時刻を合わせる</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>NNTP ホスト: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>通常のファイルではないため、Kestrine では再生できません。</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>ここで再生できるのはファイルだけで、Web アドレスは使えません。</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>ファイルがありません。サウンドは再生されません。</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>このファイルは読み込めません。サウンドは再生されません。</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>WAV ファイルではありません。サウンドは再生されません。</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>この WAV ファイルは再生できません。リニア PCM で保存し直してください。</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>通常のファイルではありません。タイマーは何も開きません。</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>タイマーが開くのはファイルだけで、Web アドレスは開きません。</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>ファイルがありません。タイマーは何も開きません。</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>通常のファイルではありません。何も開かれません。</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>ファイルがありません。何も開かれません。</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>タイマーで開くファイルを選択…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>タイマーのサウンドを選択…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>時報のサウンドを選択…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>時報で開くファイルを選択…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>アラームのサウンドを選択…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>アラームで開くファイルを選択…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>音量: </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>タイマーのサウンドの音量</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>アラートウィンドウを閉じるか通知を消すまで、1 秒の間をおいてサウンドを繰り返し再生します (最長 5 分間)。</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>サウンドの繰り返し: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>アラートを閉じるまで鳴らす</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>時報のサウンドの音量</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>おやすみモード: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>時報を控える</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>デスクトップがおやすみモードの間は、時報のサウンドを再生せず、ファイルも開かず、通知も表示しません。</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>アラームのサウンドの音量</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>タイマー一覧</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>タイマー一覧: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>名前付きタイマーを追加</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>名前の変更(&amp;N)</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>選択した名前付きタイマーの名前を変更</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>削除(&amp;V)</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>選択した名前付きタイマーを削除</translation>
    </message>
    <message>
        <source> h</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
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
        <translation>設定時間: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>終了したら再び開始</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>オフの場合、タイマーは 1 回だけ動作して停止し、設定時間の表示に戻ります</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>繰り返し: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>残り時間を表示</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>最も早く終わるタイマーの残り時間の割合をトレイアイコンに表示します</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>トレイアイコン: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>タイマー %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>「%1」はタイマーの名前にできません: 1 から %2 文字までで、「]」を含まず、ほかのタイマーと異なる名前にしてください</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>タイマー「%1」が終了しました。</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>タイマー (メニュー)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>タイマーの編集</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>時/分/秒: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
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
        <translation>Kestrine アラート</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>Kestrine - アラート</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>テキスト: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>%n 件のアラートを表示中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1 (ほか %n 件)</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>すべて閉じる(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>%1 は通常のファイルではないため、Kestrine では再生できません</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>タイマーをセット</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>開始(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>Kestrine について</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>タイマーウィンドウを表示</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>時計を表示</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>タイマー一覧</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>クリック: タイマーの編集、右クリック: メニュー</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>Kestrine を終了します。%1 までスヌーズ中のアラームは鳴りません</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>システムトレイがありません。代わりにタイマーウィンドウを表示します。%1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>システムトレイがないため、Kestrine はタイマーウィンドウを表示します。メニューはウィンドウを右クリックすると開きます。%1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  残り %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (スヌーズ後)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>予定時刻: %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>スヌーズ(&amp;N)</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>アラームを %1 までスヌーズ中</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>終了すると、%1 までスヌーズ中のアラームは鳴りません</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>時報</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>%1 をお知らせします</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>タイマーを停止</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>タイマーを停止(&amp;T)</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>タイマーを開始しました</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>%1 を開始しました</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>タイマーを停止しました</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>%1 を停止しました</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>タイマーをリセットしました</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>%1 をリセットしました</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>時間です！</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: 残り %2</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>右クリック: メニュー</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>左クリック: タイマーをセット</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>%1: カウントダウンの設定時間 Timer=%2 (ミリ秒単位) が 0 から %3 の範囲にありません。設定時間を指定するまでカウントダウンは %4 で動作し、ファイルの値はそのまま残ります</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>%1: セクション [%2] はそのまま残します: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>「%1」はタイマーの名前にできません</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>同じ名前のタイマーが先にあります</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>%1: タイマー「%2」に設定時間 (Timer=) がありません。設定時間を決めるまで %3 で動きます</translation>
    </message>
</context>
<context>
    <name>TfrmTimer</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Click and hold to drag form</source>
        <translation>押したままドラッグするとウィンドウを移動できます</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>ほかのタイマー</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>GNOME のトップバーにアイコンを表示するには、AppIndicator 拡張機能をインストールして有効にしてください (Debian パッケージ gnome-shell-extension-appindicator)。</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>アイコンを表示するには、パネルに「システムトレイ」ウィジェットを追加してください。</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>アイコンを表示するには、パネルに「ステータストレイ」プラグインを追加してください。</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>アイコンを表示するには、パネルにシステムトレイ (通知領域) を追加してください。</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>アイコンを表示するには、バーにトレイを追加してください (waybar では「tray」モジュール)。</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>アイコンを表示するには、パネルまたはバーにシステムトレイを追加してください。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1。この Kestrine はコマンドを受け付けられません</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>この Kestrine の起動中に別の Kestrine が終了しました。もう一度試してください</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>システムトレイを待っています。トレイが起動するとすぐにアイコンが表示されます。</translation>
    </message>
</context>
</TS>
