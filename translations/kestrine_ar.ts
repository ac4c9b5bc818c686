<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Autostart</name>
    <message>
        <source>--autostart on --force replaces it</source>
        <translation>الأمر --autostart on --force يستبدله</translation>
    </message>
    <message>
        <source>--autostart off --force removes it</source>
        <translation>الأمر --autostart off --force يزيله</translation>
    </message>
    <message>
        <source>%1 is a symbolic link (to %2): Kestrine does not write through it, and leaves it as it is; %3 (the link, never what it points to)</source>
        <translation>المسار %1 رابط رمزي (إلى %2): لا يكتب Kestrine عبره، ويتركه كما هو؛ %3 (الرابط نفسه، لا ما يشير إليه)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>%1 is a login entry Kestrine did not write (made or edited by hand), and stays as it is; %2</source>
        <translation>المسار %1 مدخل تشغيل تلقائي لم يكتبه Kestrine (أُنشئ أو حُرِّر يدويًا)، ويبقى كما هو؛ %2</translation>
    </message>
    <message>
        <source>Kestrine was not set to start at login</source>
        <translation>لم يكن Kestrine مضبوطًا ليبدأ عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>تتعذر إزالة %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will no longer start at login (removed %1)</source>
        <translation>لن يبدأ Kestrine بعد الآن عند تسجيل الدخول (أُزيل %1)</translation>
    </message>
    <message>
        <source>cannot tell where the program lies</source>
        <translation>تتعذر معرفة مكان البرنامج</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character, which a login entry cannot name</source>
        <translation>مسار البرنامج يحوي محرف تحكم لا يستطيع مدخل التشغيل التلقائي ذكره</translation>
    </message>
    <message>
        <source>the program carries no desktop entry to start from</source>
        <translation>لا يحمل البرنامج مدخل سطح مكتب يُبنى عليه مدخل التشغيل التلقائي</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>يتعذر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>Kestrine will start at login: %1</source>
        <translation>سيبدأ Kestrine عند تسجيل الدخول: %1</translation>
    </message>
    <message>
        <source>no home folder: set HOME or XDG_CONFIG_HOME</source>
        <translation>لا يوجد مجلد منزل: اضبط HOME أو XDG_CONFIG_HOME</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>start the countdown</source>
        <translation>ابدأ العد التنازلي</translation>
    </message>
    <message>
        <source>stop the countdown</source>
        <translation>أوقف العد التنازلي</translation>
    </message>
    <message>
        <source>load the full period again</source>
        <translation>أعد العد التنازلي إلى مدته الكاملة</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>مدة</translation>
    </message>
    <message>
        <source>make PERIOD the period and start the countdown, as OK in
&quot;Edit Timer&quot; does; PERIOD is h:mm:ss or m:ss (1:30:00,
25:00), or numbers with h, m and s in that order (1h30m,
&quot;1h 30m&quot;, 90m, 45s); at most 595:59:59; @HH:MM ends
when the clock next shows HH:MM, and runs once</source>
        <translation>اضبط العد التنازلي على المدة المعطاة وابدأه، كما يفعل زر
«حسنًا» في «ضبط المؤقت»؛ والمدة بصيغة h:mm:ss أو m:ss
(مثل 1:30:00، 25:00)، أو أرقام مع h و m و s بهذا الترتيب
(مثل 1h30m، &quot;1h 30m&quot;، 90m، 45s)؛ وأقصاها 595:59:59؛
والصيغة @HH:MM تنتهي حين تُظهر الساعة HH:MM في المرة
القادمة، وتعمل مرة واحدة</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>اسم</translation>
    </message>
    <message>
        <source>with --set, --start, --stop, --reset or --status:
act on the named timer NAME, not the menu&apos;s; --set
makes it when there is none of that name</source>
        <translation>مع --set أو --start أو --stop أو --reset أو --status:
نفّذ الأمر على المؤقت ذي الاسم المعطى، لا على مؤقت
القائمة؛ ويُنشئه --set إن لم يوجد مؤقت بهذا الاسم</translation>
    </message>
    <message>
        <source>with --set: the timer stops after it ran out once</source>
        <translation>مع --set: يتوقف المؤقت بعد انتهائه مرة واحدة</translation>
    </message>
    <message>
        <source>with --set: the timer starts again when it ran out</source>
        <translation>مع --set: يبدأ المؤقت من جديد كلما انتهى</translation>
    </message>
    <message>
        <source>print one line per timer: name, running or stopped,
time left, period, once or repeat (tabs between)</source>
        <translation>اطبع سطرًا لكل مؤقت: الاسم، و running أو stopped،
والوقت المتبقي، والمدة، و once أو repeat (تفصل بينها
علامات جدولة)</translation>
    </message>
    <message>
        <source>take the named timer NAME away</source>
        <translation>أزل المؤقت ذا الاسم المعطى</translation>
    </message>
    <message>
        <source>show or hide the timer window</source>
        <translation>أظهر نافذة المؤقت أو أخفها</translation>
    </message>
    <message>
        <source>show or hide the clock window</source>
        <translation>أظهر نافذة الساعة أو أخفها</translation>
    </message>
    <message>
        <source>open the settings</source>
        <translation>افتح الإعدادات</translation>
    </message>
    <message>
        <source>open the about box</source>
        <translation>افتح نافذة «عن Kestrine»</translation>
    </message>
    <message>
        <source>print the countdown&apos;s state: running or stopped, the time
left and the period (&quot;running 00:12:34 of 00:25:00&quot;)</source>
        <translation>اطبع حالة العد التنازلي: running أو stopped، والوقت
المتبقي والمدة (&quot;running 00:12:34 of 00:25:00&quot;)</translation>
    </message>
    <message>
        <source>with --status: print it as JSON</source>
        <translation>مع --status: اطبعها بصيغة JSON</translation>
    </message>
    <message>
        <source>end Kestrine as Exit does, saving its state</source>
        <translation>أنهِ Kestrine كما يفعل «خروج»، مع حفظ حالته</translation>
    </message>
    <message>
        <source>snooze the alarm that rang last, as its Snooze
button does</source>
        <translation>ضع آخر منبه رنّ في غفوة، كما يفعل زر «غفوة»</translation>
    </message>
    <message>
        <source>start Kestrine at login (on) or no longer (off);
touches no running Kestrine</source>
        <translation>شغّل Kestrine عند تسجيل الدخول (on) أو كفّ عن ذلك (off)؛
ولا يؤثر ذلك في أي نسخة Kestrine تعمل</translation>
    </message>
    <message>
        <source>with --autostart: replace or remove a login entry
Kestrine did not write, or a link in its place</source>
        <translation>مع --autostart: استبدل أو أزل مدخل تشغيل تلقائي لم
يكتبه Kestrine، أو رابطًا في مكانه</translation>
    </message>
    <message>
        <source>print this help</source>
        <translation>اطبع هذه المساعدة</translation>
    </message>
    <message>
        <source>print Kestrine&apos;s version</source>
        <translation>اطبع إصدار Kestrine</translation>
    </message>
    <message>
        <source>write h:mm:ss, m:ss, or numbers with h, m and s in that order (1:30:00, 25:00, 1h30m, 1h 30m, 90m, 45s)</source>
        <translation>اكتب h:mm:ss أو m:ss، أو أرقامًا مع h و m و s بهذا الترتيب (1:30:00، 25:00، 1h30m، 1h 30m، 90m، 45s)</translation>
    </message>
    <message>
        <source>bad period &quot;%1&quot;: %2</source>
        <translation>مدة غير صالحة «%1»: %2</translation>
    </message>
    <message>
        <source>give minutes and seconds after a &quot;:&quot; two digits each; %1</source>
        <translation>اكتب الدقائق والثواني بعد «:» برقمين لكل منها؛ %1</translation>
    </message>
    <message>
        <source>hours run from 0 to %1; the longest period is %2</source>
        <translation>الساعات من 0 إلى %1؛ وأطول مدة هي %2</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59</source>
        <translation>الدقائق من 0 إلى 59</translation>
    </message>
    <message>
        <source>minutes run from 0 to 59; write longer periods as h:mm:ss or with units (90m)</source>
        <translation>الدقائق من 0 إلى 59؛ اكتب المدد الأطول بصيغة h:mm:ss أو بالوحدات (90m)</translation>
    </message>
    <message>
        <source>seconds run from 0 to 59</source>
        <translation>الثواني من 0 إلى 59</translation>
    </message>
    <message>
        <source>the longest period is %1</source>
        <translation>أطول مدة هي %1</translation>
    </message>
    <message>
        <source>write each unit right after its number, as in 1h 30m</source>
        <translation>اكتب كل وحدة بعد رقمها مباشرة، كما في 1h 30m</translation>
    </message>
    <message>
        <source>give a unit: %1s, %1m or %1h</source>
        <translation>حدد وحدة: %1s أو %1m أو %1h</translation>
    </message>
    <message>
        <source>give the number a unit: s, m or h</source>
        <translation>حدد وحدة للرقم: s أو m أو h</translation>
    </message>
    <message>
        <source>give each number its unit right after it, h, m or s, as in 1h30m</source>
        <translation>ضع بعد كل رقم وحدته مباشرة، h أو m أو s، كما في 1h30m</translation>
    </message>
    <message>
        <source>give hours, minutes and seconds at most once each, in that order, as in 1h 30m 15s</source>
        <translation>اكتب الساعات والدقائق والثواني مرة واحدة على الأكثر لكل منها، بهذا الترتيب، كما في 1h 30m 15s</translation>
    </message>
    <message>
        <source>a period cannot be negative</source>
        <translation>لا يمكن أن تكون المدة سالبة</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>خيار مجهول «%1»</translation>
    </message>
    <message>
        <source>one command at a time, not %1 and %2</source>
        <translation>أمر واحد في كل مرة، لا %1 و %2 معًا</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>وسيط غير متوقع «%1»</translation>
    </message>
    <message>
        <source>--json goes with --status</source>
        <translation>يُستخدم --json مع --status</translation>
    </message>
    <message>
        <source>--force goes with --autostart</source>
        <translation>يُستخدم --force مع --autostart</translation>
    </message>
    <message>
        <source>--timer goes with --set, --start, --stop, --reset or --status</source>
        <translation>يُستخدم --timer مع --set أو --start أو --stop أو --reset أو --status</translation>
    </message>
    <message>
        <source>bad timer name &quot;%1&quot;: give 1 to %2 characters, no &quot;]&quot; and no spaces at either end</source>
        <translation>اسم مؤقت غير صالح «%1»: استخدم من 1 إلى %2 محرفًا، بلا «]» وبلا مسافات في أوله أو آخره</translation>
    </message>
    <message>
        <source>--once and --repeat go with --set</source>
        <translation>يُستخدم --once و --repeat مع --set</translation>
    </message>
    <message>
        <source>--once or --repeat, not both</source>
        <translation>إما --once أو --repeat، لا كلاهما</translation>
    </message>
    <message>
        <source>bad time of day &quot;%1&quot;: write @HH:MM, hours 0 to 23 and minutes 0 to 59 (@7:30, @19:05)</source>
        <translation>وقت غير صالح «%1»: اكتب @HH:MM، الساعات من 0 إلى 23 والدقائق من 0 إلى 59 (@7:30، @19:05)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no named timer&apos;s name</source>
        <translation>«%1» لا يصلح اسمًا لمؤقت مسمى</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;</source>
        <translation>يأخذ --autostart القيمة on أو off، لا «%1»</translation>
    </message>
    <message>
        <source>Usage: kestrine [COMMAND]</source>
        <translation>الاستخدام: kestrine [أمر]</translation>
    </message>
    <message>
        <source>Without a command Kestrine starts in the tray; when it runs already, a
second start does nothing. A command goes to the Kestrine that runs (over
the session bus); when none runs, Kestrine starts and then carries it out,
except --status, --quit and --snooze, which say that none runs.</source>
        <translation>بلا أمر يبدأ Kestrine في صينية النظام؛ وإن كان يعمل من قبل فلا يفعل التشغيل
الثاني شيئًا. يذهب الأمر إلى نسخة Kestrine العاملة (عبر ناقل الجلسة)؛ وإن لم
تكن هناك نسخة تعمل، يبدأ Kestrine ثم ينفّذ الأمر، عدا --status و --quit
و --snooze التي تخبر بأنه لا توجد نسخة تعمل.</translation>
    </message>
    <message>
        <source>Scripts reach the same commands, the countdown&apos;s state, the chime&apos;s and
the alarm&apos;s settings and the signals Expired, Chimed and AlarmRang on the
session bus: name and interface org.velmor.Kestrine, object
/org/velmor/Kestrine (busctl --user introspect org.velmor.Kestrine
/org/velmor/Kestrine).</source>
        <translation>تصل السكربتات عبر ناقل الجلسة إلى الأوامر نفسها، وإلى حالة العد التنازلي،
وإعدادات دقات الساعة والمنبه، والإشارات Expired و Chimed و AlarmRang: الاسم
والواجهة org.velmor.Kestrine، والكائن /org/velmor/Kestrine
(busctl --user introspect org.velmor.Kestrine /org/velmor/Kestrine).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (no session bus, Kestrine not reachable,
a command it refused); 2 bad usage; 3 no Kestrine runs (--status, --quit,
--snooze).</source>
        <translation>حالة الخروج: 0 تم؛ 1 فشل (لا ناقل جلسة، أو تعذر الوصول إلى Kestrine، أو أمر
رفضه)؛ 2 استخدام خاطئ؛ 3 لا توجد نسخة Kestrine تعمل
(مع --status أو --quit أو --snooze).</translation>
    </message>
    <message>
        <source>Try &apos;kestrine --help&apos;.</source>
        <translation>جرّب «kestrine --help».</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>العملية %1</translation>
    </message>
    <message>
        <source>process %1, %2</source>
        <translation>العملية %1، %2</translation>
    </message>
    <message>
        <source>Kestrine is not running</source>
        <translation>لا يعمل Kestrine</translation>
    </message>
    <message>
        <source>not a command for the running Kestrine</source>
        <translation>ليس أمرًا تعرفه نسخة Kestrine العاملة</translation>
    </message>
    <message>
        <source>no session bus, so the running Kestrine cannot be reached (%1)</source>
        <translation>لا يوجد ناقل جلسة، لذا يتعذر الوصول إلى نسخة Kestrine العاملة (%1)</translation>
    </message>
    <message>
        <source>its lock names no process</source>
        <translation>قفله لا يذكر أي عملية</translation>
    </message>
    <message>
        <source>the name %1 on the session bus belongs to another program (%2), not to the Kestrine that runs (%3); Kestrine takes the name once that program lets go of it</source>
        <translation>الاسم %1 على ناقل الجلسة يخص برنامجًا آخر (%2)، لا نسخة Kestrine العاملة (%3)؛ وسيأخذ Kestrine الاسم حين يتخلى عنه ذلك البرنامج</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>تتعذر معرفة عمليته</translation>
    </message>
    <message>
        <source>Kestrine runs (%1) but cannot be reached: nobody holds the name %2 on the session bus</source>
        <translation>يعمل Kestrine (%1) لكن يتعذر الوصول إليه: لا أحد يحمل الاسم %2 على ناقل الجلسة</translation>
    </message>
    <message>
        <source>no answer from Kestrine</source>
        <translation>لا رد من Kestrine</translation>
    </message>
    <message>
        <source>Kestrine gave an answer this command does not know</source>
        <translation>أعطى Kestrine ردًا لا يعرفه هذا الأمر</translation>
    </message>
    <message>
        <source>Kestrine (%1) did not end within %2 s of --quit; it is still running</source>
        <translation>لم ينتهِ Kestrine (%1) خلال %2 ث بعد --quit؛ وما زال يعمل</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Countdown Timer</source>
        <extracomment>The desktop entry&apos;s GenericName: what kind of program Kestrine is.</extracomment>
        <translation>مؤقت عد تنازلي</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm in the tray</source>
        <extracomment>The desktop entry&apos;s Comment, shown as a tooltip in the menus.</extracomment>
        <translation>عد تنازلي متكرر ودقات الساعة ومنبه يومي في صينية النظام</translation>
    </message>
    <message>
        <source>timer;countdown;alarm;chime;clock;reminder;</source>
        <extracomment>The desktop entry&apos;s search words: separated and ended by &quot;;&quot;, no spaces around them. Keep an English word where people search with it.</extracomment>
        <translation>مؤقت;عد تنازلي;منبه;دقات الساعة;ساعة;تذكير;timer;alarm;</translation>
    </message>
    <message>
        <source>Repeating countdown, hourly chime and daily alarm</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>عد تنازلي متكرر ودقات الساعة ومنبه يومي</translation>
    </message>
    <message>
        <source>Kestrine sits in the system tray and keeps time for you while you work. It counts a period down second by second, shows what is left in the tray icon&apos;s tooltip and in a small floating window, and when the period has run out it tells you and starts the period again.</source>
        <translation>يقيم Kestrine في صينية النظام ويراقب الوقت عنك وأنت تعمل. يعد المدة تنازليًا ثانية بثانية، ويُظهر ما بقي منها في تلميح أيقونته وفي نافذة عائمة صغيرة، وحين تنتهي المدة يخبرك بذلك ويبدأها من جديد.</translation>
    </message>
    <message>
        <source>A repeating countdown that alerts you with a notification, a sound, an alert window or a file or web page opened</source>
        <translation>عد تنازلي متكرر ينبهك بإشعار أو صوت أو نافذة تنبيه أو بفتح ملف أو صفحة ويب</translation>
    </message>
    <message>
        <source>An hourly chime at the top of every hour</source>
        <translation>دقات الساعة عند بداية كل ساعة</translation>
    </message>
    <message>
        <source>A daily alarm at the hour and minute you choose</source>
        <translation>منبه يومي في الساعة والدقيقة اللتين تختارهما</translation>
    </message>
    <message>
        <source>Two small windows that stay above all others: a timer and a clock</source>
        <translation>نافذتان صغيرتان تبقيان فوق كل النوافذ: مؤقت وساعة</translation>
    </message>
    <message>
        <source>Kestrine works on KDE Plasma, GNOME with a tray extension, Xfce and any X11 desktop with a system tray. Its settings are kept in a plain text file.</source>
        <translation>يعمل Kestrine على KDE Plasma، وعلى GNOME مع امتداد لصينية النظام، وعلى Xfce وأي سطح مكتب X11 فيه صينية نظام. وتُحفظ إعداداته في ملف نصي بسيط.</translation>
    </message>
    <message>
        <source>The countdown in the timer window, with the tray menu open</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>العد التنازلي في نافذة المؤقت، وقائمة صينية النظام مفتوحة</translation>
    </message>
    <message>
        <source>The clock window</source>
        <extracomment>A screenshot&apos;s caption in the software centre.</extracomment>
        <translation>نافذة الساعة</translation>
    </message>
</context>
<context>
    <name>GraphicalSession</name>
    <message>
        <source>%1; Kestrine needs a graphical session</source>
        <translation>%1؛ ويحتاج Kestrine إلى جلسة رسومية</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>يتعذر الاتصال بشاشة X «%1»</translation>
    </message>
    <message>
        <source>no graphical session (DISPLAY and WAYLAND_DISPLAY are not set); Kestrine needs one</source>
        <translation>لا توجد جلسة رسومية (المتغيران DISPLAY و WAYLAND_DISPLAY غير مضبوطين)؛ ويحتاج Kestrine إلى واحدة</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>لا توجد شاشة X (المتغير DISPLAY غير مضبوط)</translation>
    </message>
    <message>
        <source>no Wayland display (WAYLAND_DISPLAY is not set)</source>
        <translation>لا توجد شاشة Wayland (المتغير WAYLAND_DISPLAY غير مضبوط)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left (Arabic): Qt lays every window out that way.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>connected to the session bus; commands reach this Kestrine</source>
        <translation>تم الاتصال بناقل الجلسة؛ تصل الأوامر إلى نسخة Kestrine هذه</translation>
    </message>
    <message>
        <source>no session bus (%1)</source>
        <translation>لا يوجد ناقل جلسة (%1)</translation>
    </message>
    <message>
        <source>cannot serve the object %1 on the session bus</source>
        <translation>يتعذر تقديم الكائن %1 على ناقل الجلسة</translation>
    </message>
    <message>
        <source>cannot ask for the name %1 on the session bus: %2</source>
        <translation>يتعذر طلب الاسم %1 على ناقل الجلسة: %2</translation>
    </message>
    <message>
        <source>another program (%1) holds the name %2 on the session bus; this Kestrine takes it once that program lets go of it</source>
        <translation>برنامج آخر (%1) يحمل الاسم %2 على ناقل الجلسة؛ وستأخذه نسخة Kestrine هذه حين يتخلى عنه ذلك البرنامج</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>العملية %1</translation>
    </message>
    <message>
        <source>its process cannot be told</source>
        <translation>تتعذر معرفة عمليته</translation>
    </message>
    <message>
        <source>the session bus went away; commands cannot reach this Kestrine until it is back</source>
        <translation>اختفى ناقل الجلسة؛ لن تصل الأوامر إلى نسخة Kestrine هذه حتى يعود</translation>
    </message>
    <message>
        <source>took the name %1 on the session bus; commands reach this Kestrine now</source>
        <translation>أُخذ الاسم %1 على ناقل الجلسة؛ تصل الأوامر الآن إلى نسخة Kestrine هذه</translation>
    </message>
    <message>
        <source>lost the name %1 on the session bus</source>
        <translation>فُقد الاسم %1 على ناقل الجلسة</translation>
    </message>
    <message>
        <source>Kestrine is ending</source>
        <translation>يجري إنهاء Kestrine</translation>
    </message>
    <message>
        <source>Kestrine has not finished starting (a message of its own may be waiting to be closed); try again once it is up</source>
        <translation>لم ينتهِ Kestrine من البدء بعد (ربما تنتظر رسالة منه أن تُغلق)؛ حاول مجددًا حين يعمل</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available now</source>
        <translation>«%1» غير متاح الآن</translation>
    </message>
    <message>
        <source>no timer named &quot;%1&quot;</source>
        <translation>لا يوجد مؤقت باسم «%1»</translation>
    </message>
    <message>
        <source>the timer could not be changed (see Kestrine&apos;s error report)</source>
        <translation>تعذر تغيير المؤقت (انظر تقرير أخطاء Kestrine)</translation>
    </message>
    <message>
        <source>a period runs from 0 to %1 seconds</source>
        <translation>المدة من 0 إلى %1 ثانية</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«%1» لا يصلح اسمًا لمؤقت</translation>
    </message>
    <message>
        <source>the menu&apos;s timer cannot be taken away</source>
        <translation>لا يمكن إزالة مؤقت القائمة</translation>
    </message>
    <message>
        <source>not a command for Kestrine</source>
        <translation>ليس أمرًا يعرفه Kestrine</translation>
    </message>
    <message>
        <source>the new period could not be set (see Kestrine&apos;s error report)</source>
        <translation>تعذر ضبط المدة الجديدة (انظر تقرير أخطاء Kestrine)</translation>
    </message>
    <message>
        <source>no alarm to snooze: none has rung, or it was closed</source>
        <translation>لا يوجد منبه لوضعه في غفوة: لم يرنّ أي منبه، أو أُغلق</translation>
    </message>
    <message>
        <source>the alarm could not be snoozed (see Kestrine&apos;s error report)</source>
        <translation>تعذر وضع المنبه في غفوة (انظر تقرير أخطاء Kestrine)</translation>
    </message>
    <message>
        <source>%1 has no method %2</source>
        <translation>لا توجد في %1 الطريقة %2</translation>
    </message>
    <message>
        <source>%1 takes (%2), not (%3)</source>
        <translation>تأخذ الطريقة %1 الوسائط (%2)، لا (%3)</translation>
    </message>
    <message>
        <source>repeat is &quot;once&quot;, &quot;repeat&quot; or &quot;&quot;, not &quot;%1&quot;</source>
        <translation>قيمة repeat هي &quot;once&quot; أو &quot;repeat&quot; أو &quot;&quot;، لا &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no interface %1 here</source>
        <translation>لا توجد هنا الواجهة %1</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>لا توجد في %1 الخاصية %2</translation>
    </message>
    <message>
        <source>%1 is read only</source>
        <translation>الخاصية %1 للقراءة فقط</translation>
    </message>
    <message>
        <source>%1 takes a value of type %2, not %3</source>
        <translation>تأخذ الخاصية %1 قيمة من النوع %2، لا %3</translation>
    </message>
    <message>
        <source>%1 runs from 0 to %2, not %3</source>
        <translation>قيمة %1 من 0 إلى %2، لا %3</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>لم تتغير الخاصية %1: %2</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS asks for an autolaunch, which Kestrine never does</source>
        <translation>المتغير DBUS_SESSION_BUS_ADDRESS يطلب تشغيلًا تلقائيًا (autolaunch)، وهو ما لا يفعله Kestrine أبدًا</translation>
    </message>
    <message>
        <source>DBUS_SESSION_BUS_ADDRESS is not set</source>
        <translation>المتغير DBUS_SESSION_BUS_ADDRESS غير مضبوط</translation>
    </message>
    <message>
        <source>%1 and neither is XDG_RUNTIME_DIR</source>
        <translation>%1، ولا المتغير XDG_RUNTIME_DIR كذلك</translation>
    </message>
    <message>
        <source>%1 and there is no bus socket %2</source>
        <translation>%1، ولا يوجد مقبس الناقل %2</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>يتعذر الاتصال بـ %1</translation>
    </message>
</context>
<context>
    <name>ShownDefault</name>
    <message>
        <source>Kestrine - Alarm!</source>
        <translation>مؤقت Kestrine: انتهى الوقت!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <translation>هذه رسالة مؤقت من Kestrine!</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>حان موعد المنبه!</translation>
    </message>
    <message>
        <source>Kestrine Timer!</source>
        <translation>مؤقت Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine timer alarm message!</source>
        <translation>هذه رسالة مؤقت من Kestrine!</translation>
    </message>
    <message>
        <source>This is a Kestrine alarm message!</source>
        <comment>the daily alarm&apos;s message</comment>
        <translation>هذه رسالة منبه من Kestrine!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>إنه رابط رمزي</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ليس مجلدًا</translation>
    </message>
    <message>
        <source>it belongs to user %1, not to user %2</source>
        <translation>يخص المستخدم %1، لا المستخدم %2</translation>
    </message>
    <message>
        <source>other users can reach it (mode %1)</source>
        <translation>يستطيع مستخدمون آخرون الوصول إليه (الوضع %1)</translation>
    </message>
    <message>
        <source>cannot create %1 for the instance lock: %2</source>
        <translation>يتعذر إنشاء %1 لقفل النسخة: %2</translation>
    </message>
    <message>
        <source>cannot use %1 for the instance lock: %2</source>
        <translation>يتعذر استخدام %1 لقفل النسخة: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: %2</source>
        <translation>يتعذر استخدام قفل النسخة %1: %2</translation>
    </message>
    <message>
        <source>cannot use the instance lock %1: it is not a file</source>
        <translation>يتعذر استخدام قفل النسخة %1: ليس ملفًا</translation>
    </message>
    <message>
        <source>cannot read the instance lock %1: %2</source>
        <translation>تتعذر قراءة قفل النسخة %1: %2</translation>
    </message>
    <message>
        <source>cannot create the instance lock %1: %2</source>
        <translation>يتعذر إنشاء قفل النسخة %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطأ مجهول</translation>
    </message>
    <message>
        <source>cannot take the instance lock %1: it holds no lock that can be read, and it cannot be removed</source>
        <translation>يتعذر أخذ قفل النسخة %1: لا يحوي قفلًا يمكن قراءته، ولا يمكن إزالته</translation>
    </message>
</context>
<context>
    <name>TAlarmScheduleRows</name>
    <message>
        <source> min</source>
        <translation> د</translation>
    </message>
    <message>
        <source>Snooze brings the alarm back this many minutes later</source>
        <translation>تعيد الغفوة المنبه بعد هذا العدد من الدقائق</translation>
    </message>
    <message>
        <source>Snooze : </source>
        <translation>الغفوة: </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>الأيام</translation>
    </message>
    <message>
        <source>Days : </source>
        <translation>الأيام: </translation>
    </message>
    <message>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>An alarm missed while the computer slept rings on waking when it is at most this late</source>
        <translation>المنبه الذي فات أثناء نوم الحاسوب يرنّ عند استيقاظه إن لم يتأخر أكثر من هذا</translation>
    </message>
    <message>
        <source>After Sleep : </source>
        <translation>بعد النوم: </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>خطأ مجهول</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>يتعذر فتح «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>تتعذر قراءة «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot resolve &quot;%1&quot;: %2</source>
        <translation>يتعذر تتبع المسار «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>يتعذر إنشاء «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>تتعذر الكتابة في «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>يتعذر حفظ «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot; with &quot;%2&quot;: %3</source>
        <translation>يتعذر قفل «%1» بالملف «%2»: %3</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>إنه FIFO (أنبوب مسمى)، لا ملف عادي</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file</source>
        <translation>إنه جهاز محارف، لا ملف عادي</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>إنه جهاز كتل، لا ملف عادي</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>إنه مقبس، لا ملف عادي</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a regular file</source>
        <translation>إنه رابط رمزي، لا ملف عادي</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>إنه ملف خاص، لا ملف عادي</translation>
    </message>
    <message>
        <source>it is larger than %1, too large for a settings file</source>
        <translation>حجمه أكبر من %1، وهذا كبير جدًا على ملف إعدادات</translation>
    </message>
    <message>
        <source>another program holds its lock file &quot;%1&quot; and did not release it within %2</source>
        <translation>برنامج آخر يمسك ملف قفله «%1» ولم يحرره خلال %2</translation>
    </message>
</context>
<context>
    <name>TFileNameEdit</name>
    <message>
        <source>Leave blank for none</source>
        <translation>اتركه فارغًا إن لم ترد ملفًا</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>تصفّح…</translation>
    </message>
</context>
<context>
    <name>TFloatingWindow</name>
    <message>
        <source>the clock window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>موضع نافذة الساعة (%1، %2) خارج كل الشاشات؛ لذا تظهر في منتصف الشاشة الرئيسية بدلًا منه</translation>
    </message>
    <message>
        <source>the timer window&apos;s place (%1, %2) is off every screen; it is shown at the middle of the primary screen instead</source>
        <translation>موضع نافذة المؤقت (%1، %2) خارج كل الشاشات؛ لذا تظهر في منتصف الشاشة الرئيسية بدلًا منه</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Kestrine</source>
        <translation>عن Kestrine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;حسنًا</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestrine developers</source>
        <translation>حقوق النشر © 2026 مطورو Kestrine</translation>
    </message>
    <message>
        <source>Description of Kestrine</source>
        <translation>وصف Kestrine</translation>
    </message>
    <message>
        <source>Kestrine is a flexible timer, alarm and hourly chime utility.

When a timer runs out, on the hour, or when the alarm is due, it can open a file of your choice, play a sound, and show a message together with a notification. It also keeps a setting for taking the time from an internet time server once a day.

This is version one, and it is already flexible. A later version is planned to run several timers at once.

Like every tool in the Velmor range, Kestrine leaves out needless extras and keeps just the functions it needs; we use it often ourselves. Its small timer window can be moved anywhere on the screen and carries buttons for the commands you use most.

Please tell us what you think, or report a problem, through the web site linked above.</source>
        <translation>يُعد Kestrine أداة مرنة تجمع المؤقت والمنبه ودقات الساعة.

حين ينتهي مؤقت، وعند بداية كل ساعة، وحين يحين موعد المنبه، يستطيع أن يفتح ملفًا تختاره، ويشغّل صوتًا، ويعرض رسالة مع إشعار. وفيه أيضًا إعداد لأخذ الوقت من خادم وقت على الإنترنت مرة في اليوم.

هذا هو الإصدار الأول، وهو مرن بالفعل. ونخطط لإصدار لاحق يشغّل عدة مؤقتات في آن واحد.

ككل أدوات مجموعة Velmor، يستغني Kestrine عن الإضافات غير الضرورية ويكتفي بالوظائف التي يحتاجها؛ ونحن أنفسنا نستخدمه كثيرًا. ويمكن نقل نافذة المؤقت الصغيرة إلى أي مكان على الشاشة، وفيها أزرار للأوامر الأكثر استخدامًا.

أخبرنا برأيك، أو أبلغ عن مشكلة، عبر موقع الويب المذكور في الأعلى.</translation>
    </message>
    <message>
        <source>Kestrine&apos;s web site</source>
        <translation>موقع Kestrine على الويب</translation>
    </message>
    <message>
        <source>Open Kestrine&apos;s web site</source>
        <translation>افتح موقع Kestrine على الويب</translation>
    </message>
</context>
<context>
    <name>TfrmClock</name>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>صفحات الإعدادات</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>دقات الساعة</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>المنبه</translation>
    </message>
    <message>
        <source>Timer Settings</source>
        <translation>إعدادات المؤقت</translation>
    </message>
    <message>
        <source>Timer Title : </source>
        <translation>عنوان المؤقت: </translation>
    </message>
    <message>
        <source>Timer Message : </source>
        <translation>رسالة المؤقت: </translation>
    </message>
    <message>
        <source>Show Message Box : </source>
        <translation>نافذة التنبيه: </translation>
    </message>
    <message>
        <source>Show message on timer?</source>
        <translation>إظهار رسالة عند انتهاء المؤقت؟</translation>
    </message>
    <message>
        <source>Show Notification : </source>
        <translation>الإشعار: </translation>
    </message>
    <message>
        <source>Show notification on timer?</source>
        <translation>إظهار إشعار عند انتهاء المؤقت؟</translation>
    </message>
    <message>
        <source>File To Launch : </source>
        <translation>الملف المراد فتحه: </translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s file to launch</source>
        <translation>امسح ملف المؤقت المراد فتحه</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Sound to Play : </source>
        <translation>الصوت: </translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>ملفات WAV (*.wav)</translation>
    </message>
    <message>
        <source>Clear the timer&apos;s sound (no sound)</source>
        <translation>امسح صوت المؤقت (بلا صوت)</translation>
    </message>
    <message>
        <source>Default sound for the timer</source>
        <translation>الصوت الافتراضي للمؤقت</translation>
    </message>
    <message>
        <source>D</source>
        <translation>ف</translation>
    </message>
    <message>
        <source>Play the timer&apos;s sound</source>
        <translation>شغّل صوت المؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>شغّل</translation>
    </message>
    <message>
        <source>Chime Settings</source>
        <translation>إعدادات دقات الساعة</translation>
    </message>
    <message>
        <source>Chime : </source>
        <translation>دقات الساعة: </translation>
    </message>
    <message>
        <source>Sound hourly chime?</source>
        <translation>تفعيل دقات الساعة؟</translation>
    </message>
    <message>
        <source>Show notification on chime?</source>
        <translation>إظهار إشعار مع دقات الساعة؟</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s sound (no sound)</source>
        <translation>امسح صوت دقات الساعة (بلا صوت)</translation>
    </message>
    <message>
        <source>Default sound for the chime</source>
        <translation>الصوت الافتراضي لدقات الساعة</translation>
    </message>
    <message>
        <source>Play the chime&apos;s sound</source>
        <translation>شغّل صوت دقات الساعة</translation>
    </message>
    <message>
        <source>Clear the chime&apos;s file to launch</source>
        <translation>امسح ملف دقات الساعة المراد فتحه</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>إعدادات المنبه</translation>
    </message>
    <message>
        <source>Alarm : </source>
        <translation>المنبه: </translation>
    </message>
    <message>
        <source>Enable Alarm ? </source>
        <translation>تفعيل المنبه؟ </translation>
    </message>
    <message>
        <source>Alarm Title : </source>
        <translation>عنوان المنبه: </translation>
    </message>
    <message>
        <source>Alarm Message : </source>
        <translation>رسالة المنبه: </translation>
    </message>
    <message>
        <source>Hour : </source>
        <translation>الساعة: </translation>
    </message>
    <message>
        <source>Minute : </source>
        <translation>الدقيقة: </translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s sound (no sound)</source>
        <translation>امسح صوت المنبه (بلا صوت)</translation>
    </message>
    <message>
        <source>Default sound for the alarm</source>
        <translation>الصوت الافتراضي للمنبه</translation>
    </message>
    <message>
        <source>Play the alarm&apos;s sound</source>
        <translation>شغّل صوت المنبه</translation>
    </message>
    <message>
        <source>Clear the alarm&apos;s file to launch</source>
        <translation>امسح ملف المنبه المراد فتحه</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Notifications : </source>
        <translation>الإشعارات: </translation>
    </message>
    <message>
        <source>Enable general notifications?</source>
        <translation>تفعيل الإشعارات العامة؟</translation>
    </message>
    <message>
        <source>Set Time with NNTP : </source>
        <translation>ضبط الوقت عبر NNTP: </translation>
    </message>
    <message>
        <source>Use NTTP Host to set local time?</source>
        <translation>ضبط الوقت المحلي من خادم NNTP؟</translation>
    </message>
    <message>
        <source>NNTP Host : </source>
        <translation>خادم NNTP: </translation>
    </message>
    <message>
        <source>Not a regular file: not a sound Kestrine can play.</source>
        <translation>ليس ملفًا عاديًا: لا يستطيع Kestrine تشغيله.</translation>
    </message>
    <message>
        <source>Only a file plays here, not a web address.</source>
        <translation>يُشغَّل هنا ملف فقط، لا عنوان ويب.</translation>
    </message>
    <message>
        <source>No such file: no sound will play.</source>
        <translation>لا يوجد ملف كهذا: لن يُشغَّل أي صوت.</translation>
    </message>
    <message>
        <source>This file cannot be read: no sound will play.</source>
        <translation>تتعذر قراءة هذا الملف: لن يُشغَّل أي صوت.</translation>
    </message>
    <message>
        <source>Not a WAV file: no sound will play.</source>
        <translation>ليس ملف WAV: لن يُشغَّل أي صوت.</translation>
    </message>
    <message>
        <source>This WAV file does not play here: save it as plain PCM.</source>
        <translation>لا يُشغَّل ملف WAV هذا هنا: احفظه بصيغة PCM عادية.</translation>
    </message>
    <message>
        <source>Not a regular file: the timer will open nothing.</source>
        <translation>ليس ملفًا عاديًا: لن يفتح المؤقت شيئًا.</translation>
    </message>
    <message>
        <source>The timer opens only files, not web addresses.</source>
        <translation>يفتح المؤقت الملفات فقط، لا عناوين الويب.</translation>
    </message>
    <message>
        <source>No such file: the timer will open nothing.</source>
        <translation>لا يوجد ملف كهذا: لن يفتح المؤقت شيئًا.</translation>
    </message>
    <message>
        <source>Not a regular file: nothing will open.</source>
        <translation>ليس ملفًا عاديًا: لن يُفتح شيء.</translation>
    </message>
    <message>
        <source>No such file: nothing will open.</source>
        <translation>لا يوجد ملف كهذا: لن يُفتح شيء.</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s file to launch…</source>
        <translation>اختر ملف المؤقت المراد فتحه…</translation>
    </message>
    <message>
        <source>Browse for the timer&apos;s sound…</source>
        <translation>اختر صوت المؤقت…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s sound…</source>
        <translation>اختر صوت دقات الساعة…</translation>
    </message>
    <message>
        <source>Browse for the chime&apos;s file to launch…</source>
        <translation>اختر ملف دقات الساعة المراد فتحه…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s sound…</source>
        <translation>اختر صوت المنبه…</translation>
    </message>
    <message>
        <source>Browse for the alarm&apos;s file to launch…</source>
        <translation>اختر ملف المنبه المراد فتحه…</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>شدة الصوت: </translation>
    </message>
    <message>
        <source>Volume of the timer&apos;s sound</source>
        <translation>شدة صوت المؤقت</translation>
    </message>
    <message>
        <source>The sound plays again after a second&apos;s pause until the alert window is closed or its notification dismissed, for at most 5 minutes.</source>
        <translation>يُعاد تشغيل الصوت بعد توقف ثانية حتى تُغلق نافذة التنبيه أو يُغلق إشعارها، لمدة 5 دقائق على الأكثر.</translation>
    </message>
    <message>
        <source>Repeat Sound : </source>
        <translation>تكرار الصوت: </translation>
    </message>
    <message>
        <source>Ring until the alert is closed</source>
        <translation>الرنين حتى إغلاق التنبيه</translation>
    </message>
    <message>
        <source>Volume of the chime&apos;s sound</source>
        <translation>شدة صوت دقات الساعة</translation>
    </message>
    <message>
        <source>Do Not Disturb : </source>
        <translation>عدم الإزعاج: </translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>التزام الصمت</translation>
    </message>
    <message>
        <source>While the desktop is in Do Not Disturb, the chime plays no sound, opens no file and shows no notification.</source>
        <translation>ما دام سطح المكتب في وضع عدم الإزعاج، لا تشغّل دقات الساعة صوتًا ولا تفتح ملفًا ولا تُظهر إشعارًا.</translation>
    </message>
    <message>
        <source>Volume of the alarm&apos;s sound</source>
        <translation>شدة صوت المنبه</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>المؤقتات</translation>
    </message>
    <message>
        <source>Timers : </source>
        <translation>المؤقتات: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>أ&amp;ضف</translation>
    </message>
    <message>
        <source>Add a named timer</source>
        <translation>أضف مؤقتًا باسم</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>أعد ال&amp;تسمية</translation>
    </message>
    <message>
        <source>Rename the named timer chosen</source>
        <translation>أعد تسمية المؤقت المحدد</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>أ&amp;زل</translation>
    </message>
    <message>
        <source>Take the named timer chosen away</source>
        <translation>أزل المؤقت المحدد</translation>
    </message>
    <message>
        <source> h</source>
        <translation> سا</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source> min</source>
        <translation> د</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>Period : </source>
        <translation>المدة: </translation>
    </message>
    <message>
        <source>Start again when it has run out</source>
        <translation>البدء من جديد عند الانتهاء</translation>
    </message>
    <message>
        <source>Off: the timer runs once, then stops and shows its whole period again</source>
        <translation>إن لم يُحدَّد: يعمل المؤقت مرة واحدة، ثم يتوقف ويعرض مدته كاملة من جديد</translation>
    </message>
    <message>
        <source>Repeat : </source>
        <translation>التكرار: </translation>
    </message>
    <message>
        <source>Show the time left</source>
        <translation>إظهار الوقت المتبقي</translation>
    </message>
    <message>
        <source>The tray icon shows how much of the soonest timer&apos;s period is left</source>
        <translation>تُظهر الأيقونة في صينية النظام كم بقي من مدة المؤقت الأقرب انتهاءً</translation>
    </message>
    <message>
        <source>Tray Icon : </source>
        <translation>الأيقونة: </translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>مؤقت %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name: give it 1 to %2 characters, no &quot;]&quot;, not the name of another timer</source>
        <translation>«%1» لا يصلح اسمًا لمؤقت: استخدم من 1 إلى %2 محرفًا، بلا «]»، ولا تكرر اسم مؤقت آخر</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; has run out.</source>
        <translation>انتهى المؤقت «%1».</translation>
    </message>
    <message>
        <source>Timer (the menu&apos;s)</source>
        <translation>المؤقت (مؤقت القائمة)</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimer</name>
    <message>
        <source>Edit Timer</source>
        <translation>ضبط المؤقت</translation>
    </message>
    <message>
        <source>H/M/S : </source>
        <translation>سا/د/ث: </translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>الثواني</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <source>Kestrine Alarm</source>
        <translation>تنبيه Kestrine</translation>
    </message>
    <message>
        <source>Kestrine - Alarm</source>
        <translation>تنبيه من Kestrine</translation>
    </message>
    <message>
        <source>Text Here : </source>
        <translation>النص هنا: </translation>
    </message>
    <message numerus="yes">
        <source>%n alert(s) open</source>
        <translation>
            <numerusform>التنبيهات المفتوحة: %n</numerusform>
            <numerusform>التنبيهات المفتوحة: %n</numerusform>
            <numerusform>التنبيهات المفتوحة: %n</numerusform>
            <numerusform>التنبيهات المفتوحة: %n</numerusform>
            <numerusform>التنبيهات المفتوحة: %n</numerusform>
            <numerusform>التنبيهات المفتوحة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>alerts</comment>
        <translation>
            <numerusform>%1، والمزيد: %n</numerusform>
            <numerusform>%1، والمزيد: %n</numerusform>
            <numerusform>%1، والمزيد: %n</numerusform>
            <numerusform>%1، والمزيد: %n</numerusform>
            <numerusform>%1، والمزيد: %n</numerusform>
            <numerusform>%1، والمزيد: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>أ&amp;غلق</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>أغلق ال&amp;كل</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1 is not a regular file: not a sound Kestrine can play</source>
        <translation>المسار %1 ليس ملفًا عاديًا: لا يستطيع Kestrine تشغيله</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>اضبط المؤقت</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>ا&amp;بدأ</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>أ&amp;وقف</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>About Kestrine</source>
        <translation>عن Kestrine</translation>
    </message>
    <message>
        <source>Timer Reset</source>
        <translation>صفّر المؤقت</translation>
    </message>
    <message>
        <source>Show/Hide Timer Window</source>
        <translation>أظهر/أخفِ نافذة المؤقت</translation>
    </message>
    <message>
        <source>Toggle Clock</source>
        <translation>أظهر/أخفِ الساعة</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>المؤقتات</translation>
    </message>
    <message>
        <source>Click for Editor, R.Click for menu</source>
        <translation>انقر لضبط المؤقت، وانقر يمينًا للقائمة</translation>
    </message>
    <message>
        <source>Kestrine ends: the alarm snoozed until %1 will not come</source>
        <translation>ينتهي Kestrine: المنبه الذي في غفوة حتى %1 لن يرنّ</translation>
    </message>
    <message>
        <source>no system tray; the timer window is shown instead. %1</source>
        <translation>لا توجد صينية نظام؛ تظهر نافذة المؤقت بدلًا منها. %1</translation>
    </message>
    <message>
        <source>There is no system tray here, so Kestrine shows its timer window: right-click it for the menu. %1</source>
        <translation>لا توجد صينية نظام هنا، لذا يعرض Kestrine نافذة المؤقت: انقر عليها يمينًا لفتح القائمة. %1</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>%1  %2 left</source>
        <translation>%1  بقي %2</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1 (snoozed)</source>
        <translation>%1 (بعد الغفوة)</translation>
    </message>
    <message>
        <source>Due at %1</source>
        <translation>كان موعده %1</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>غ&amp;فوة</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>غفوة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>المنبه في غفوة حتى %1</translation>
    </message>
    <message>
        <source>Exit: the alarm snoozed until %1 will not come</source>
        <translation>خروج: المنبه الذي في غفوة حتى %1 لن يرنّ</translation>
    </message>
    <message>
        <source>Chime</source>
        <translation>دقات الساعة</translation>
    </message>
    <message>
        <source>Chime on the hour: %1</source>
        <translation>دقات الساعة: %1</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>أوقف المؤقت</translation>
    </message>
    <message>
        <source>Stop &amp;timer</source>
        <translation>أوقف ال&amp;مؤقت</translation>
    </message>
    <message>
        <source>Timer Started!</source>
        <translation>بدأ المؤقت!</translation>
    </message>
    <message>
        <source>%1 started</source>
        <translation>بدأ %1</translation>
    </message>
    <message>
        <source>Timer Stopped!</source>
        <translation>توقف المؤقت!</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>توقف %1</translation>
    </message>
    <message>
        <source>Timer Reset!</source>
        <translation>تم تصفير المؤقت!</translation>
    </message>
    <message>
        <source>%1 reset</source>
        <translation>تم تصفير %1</translation>
    </message>
    <message>
        <source>%1 - Remaining.</source>
        <translation>المتبقي: %1</translation>
    </message>
    <message>
        <source>Alarm due now!</source>
        <translation>انتهى الوقت!</translation>
    </message>
    <message>
        <source>%1: %2 - Remaining.</source>
        <translation>%1: المتبقي %2</translation>
    </message>
    <message>
        <source>R.Click for menu</source>
        <translation>انقر يمينًا للقائمة</translation>
    </message>
    <message>
        <source>L.Click to set timer</source>
        <translation>انقر يسارًا لضبط المؤقت</translation>
    </message>
    <message>
        <source>%1: the countdown period Timer=%2 is not one from 0 to %3 (in milliseconds); the countdown runs %4 until a period is set, and the file keeps its value</source>
        <translation>في %1: مدة العد التنازلي Timer=%2 ليست بين 0 و %3 (بالمللي ثانية)؛ يعمل العد التنازلي بمدة %4 إلى أن تُضبط مدة، ويحتفظ الملف بقيمته</translation>
    </message>
    <message>
        <source>%1: the section [%2] is left as it is: %3</source>
        <translation>في %1: يُترك القسم [%2] كما هو: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a timer&apos;s name</source>
        <translation>«%1» لا يصلح اسمًا لمؤقت</translation>
    </message>
    <message>
        <source>a timer of that name comes before it</source>
        <translation>يسبقه مؤقت بهذا الاسم</translation>
    </message>
    <message>
        <source>%1: the timer &quot;%2&quot; has no period (Timer=); it runs %3 until a period is set</source>
        <translation>في %1: المؤقت «%2» بلا مدة (Timer=)؛ يعمل بمدة %3 إلى أن تُضبط مدة</translation>
    </message>
</context>
<context>
    <name>TfrmTimer</name>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>Click and hold to drag form</source>
        <translation>انقر مع الاستمرار لسحب النافذة</translation>
    </message>
    <message>
        <source>Other timers</source>
        <translation>مؤقتات أخرى</translation>
    </message>
</context>
<context>
    <name>TrayAdvice</name>
    <message>
        <source>For the icon in GNOME&apos;s top bar, install and turn on the AppIndicator extension (Debian package gnome-shell-extension-appindicator).</source>
        <translation>لإظهار الأيقونة في شريط GNOME العلوي، ثبّت امتداد AppIndicator وفعّله (حزمة ديبيان gnome-shell-extension-appindicator).</translation>
    </message>
    <message>
        <source>For the icon, add the System Tray widget to a panel.</source>
        <translation>لإظهار الأيقونة، أضف الودجة «صينية النظام» إلى لوحة.</translation>
    </message>
    <message>
        <source>For the icon, add the Status Tray plugin to a panel.</source>
        <translation>لإظهار الأيقونة، أضف الملحق «Status Tray» إلى لوحة.</translation>
    </message>
    <message>
        <source>For the icon, add a system tray (notification area) to a panel.</source>
        <translation>لإظهار الأيقونة، أضف صينية نظام (منطقة الإشعارات) إلى لوحة.</translation>
    </message>
    <message>
        <source>For the icon, add a tray to your bar (in waybar, the &quot;tray&quot; module).</source>
        <translation>لإظهار الأيقونة، أضف صينية نظام إلى شريطك (في waybar، الوحدة «tray»).</translation>
    </message>
    <message>
        <source>For the icon, add a system tray to your panel or bar.</source>
        <translation>لإظهار الأيقونة، أضف صينية نظام إلى لوحتك أو شريطك.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; commands cannot reach this Kestrine</source>
        <translation>%1؛ لا تصل الأوامر إلى نسخة Kestrine هذه</translation>
    </message>
    <message>
        <source>another Kestrine ended while this one started; try again</source>
        <translation>انتهت نسخة أخرى من Kestrine أثناء بدء هذه؛ حاول مجددًا</translation>
    </message>
</context>
<context>
    <name>platform::QtTrayIcon</name>
    <message>
        <source>waiting for a system tray; the icon appears as soon as one starts.</source>
        <translation>بانتظار صينية نظام؛ تظهر الأيقونة حالما تبدأ إحداها.</translation>
    </message>
</context>
</TS>
