#!/usr/bin/env bash
# Kestrine on a real desktop shell, started headless (desktops.sh). WORLD is
# xfce, kwin, gnome-appindicator or sway (a tray), or gnome (stock GNOME,
# no tray). The journey, as a user meets it:
#  - Kestrine's tray icon is there: its StatusNotifierItem is registered with
#    the shell's watcher. Without a tray, Kestrine shows its timer window and
#    says in one notification that there is no tray;
#  - both floating windows are mapped and stay above an ordinary window that
#    was raised after them;
#  - "Start" in the tray menu, used as the shell's panel uses it, starts a
#    5 s countdown: it fires on time, its alert window is mapped within a
#    second, the window that had the keyboard keeps it, and the warning
#    reaches the desktop's notification server as a Notify call;
#  - "Stop" in the tray menu stops the countdown, also while a 1 s countdown
#    fires every second;
#  - without a tray, a second start brings the timer window back;
#  - on Xfce, the daily alarm rings while About, Settings or Edit Timer is
#    open: its window comes within a second or so, above the dialog, which
#    keeps the keyboard, and its balloon reaches the notification server.
# The tray menu is used as each shell's panel uses it: on Xfce a real click
# on the panel's icon and a key in the menu the panel draws; on the other
# StatusNotifierItem hosts the com.canonical.dbusmenu calls that host makes
# (fakebus --menu-click --as=...); without a tray, the menu of the timer
# window. Under sway, the world's configuration holds the lines the README
# gives for sway.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktops.sh"
world=${1:?xfce, kwin, gnome, gnome-appindicator or sway}

e2e_init
[[ $world == sway ]] && e2e_sway_rules_from_readme
e2e_world "$world"

tray=1
[[ $world == gnome ]] && tray=0
period=5
slow=$E2E_SLOW

# --------------------------------------------------------------------------
# What the journey watches

# Every Notify call on the session bus, as the desktop's notification server
# receives it.
monitor_log=$E2E_DIR/notify-monitor.log
e2e_world_run notify-monitor dbus-monitor --session \
    "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"
e2e_wait_for 10 "dbus-monitor" grep -q NameAcquired "$monitor_log"

# The Notify calls made to the desktop's notification server (by its
# well-known name: a server may pass a call on), one a line:
# "summary<TAB>body", a line feed inside a text written as \n.
notify_calls() {
    awk '
        function flush() { if (inside && n >= 4) print s[3] "\t" s[4]; n = 0; inside = 0; open = 0 }
        open { v = v "\\n" $0; if (v ~ /"$/) { sub(/"$/, "", v); s[++n] = v; open = 0 }; next }
        /^(method call|signal|method return|error)/ { flush() }
        /^method call.*destination=org\.freedesktop\.Notifications .*member=Notify$/ { inside = 1; next }
        inside && /^ *string "/ {
            v = $0; sub(/^ *string "/, "", v)
            if (v ~ /"$/) { sub(/"$/, "", v); s[++n] = v } else open = 1
        }
        END { flush() }' "$monitor_log"
}
notified() { notify_calls | grep -qxF "$1"; }

# What the desktop's notification server says it has taken off the screen:
# "id<TAB>reason<TAB>summary" a line, the summary that of the Notify call
# whose answer gave the id.
closed_log=$E2E_DIR/closed-monitor.log
e2e_world_run closed-monitor dbus-monitor --session \
    "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
    "type='method_return'" \
    "type='signal',interface='org.freedesktop.Notifications',member='NotificationClosed'"
e2e_wait_for 10 "the second dbus-monitor" grep -q NameAcquired "$closed_log"
closed_notifications() {
    awk '
        /^method call/ && /member=Notify$/ {
            match($0, /serial=[0-9]+/); serial = substr($0, RSTART + 7, RLENGTH - 7)
            call = 1; n = 0; next }
        call && /^ *string "/ { if (++n == 3) { v = $0; sub(/^ *string "/, "", v); sub(/"$/, "", v)
                                               summary[serial] = v; call = 0 }; next }
        /^method return/ { call = 0; ret = 0
            if (match($0, /reply_serial=[0-9]+/)) ret = substr($0, RSTART + 13, RLENGTH - 13)
            next }
        ret && /^ *uint32 / { id[$2] = summary[ret]; ret = 0; next }
        /^signal/ && /member=NotificationClosed$/ { sig = 1; k = 0; call = 0; ret = 0; next }
        sig && /^ *uint32 / { f[++k] = $2; if (k == 2) { print f[1] "\t" f[2] "\t" id[f[1]]; sig = 0 }; next }
        /^(method call|signal|error)/ { call = 0; ret = 0; sig = 0 }' "$closed_log"
}
notification_closed() { closed_notifications | awk -F'\t' -v s="$1" '$3 == s {f = 1} END {exit !f}'; }

# The countdown's firings: it opens this file each time, and the stand-in
# xdg-open notes when.
launch=$E2E_TMP/fired.txt
echo fired >"$launch"
firings() { grep -c "$launch" "$E2E_OPENED"; }
firing_times() { grep "$launch" "$E2E_OPENED" | awk '{print $1}'; }
more_firings_than() { (($(firings) > $1)); }

kestrine_state() {
    gdbus call --session --dest org.velmor.Kestrine --object-path /org/velmor/Kestrine \
        --method org.velmor.Kestrine.Status 2>/dev/null | sed -n "s/^('\([a-z]*\)'.*/\1/p"
}
kestrine_is() { [[ $(kestrine_state) == "$1" ]]; }
kestrine_call() {
    gdbus call --session --dest org.velmor.Kestrine --object-path /org/velmor/Kestrine \
        --method "org.velmor.Kestrine.$1" "${@:2}" >/dev/null ||
        e2e_fail "Kestrine did not take the call $1"
}

# --------------------------------------------------------------------------
# The tray

# Kestrine's StatusNotifierItem as the watcher lists it: its bus name.
sni_item() {
    local items name
    items=$(gdbus call --session --dest org.kde.StatusNotifierWatcher \
        --object-path /StatusNotifierWatcher --method org.freedesktop.DBus.Properties.Get \
        org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>/dev/null) || return 1
    # Items are "busname/path", "busname@path" or a bare bus name.
    for name in $(grep -o "'[^']*'" <<<"$items" | tr -d "'" | sed 's|[/@].*||'); do
        [[ $(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null) == \
            "(uint32 $E2E_KPID,)" ]] && echo "$name" && return 0
    done
    return 1
}

# The menu entry with this label (its mnemonic mark left out): "id<TAB>key",
# the key being its mnemonic.
menu_entry() {
    "$E2E_FAKEBUS" --menu="$(sni_item)" | awk -F'\t' -v l="$1" '{
        label = $3; key = ""
        if (match(label, /_./)) key = tolower(substr(label, RSTART + 1, 1))
        gsub(/_/, "", label)
        if (label == l) { print $2 "\t" key; exit }
    }'
}

# Xfce: the status tray plugin's window in the panel, which holds the icon.
xfce_tray_window() {
    local w X Y WIDTH HEIGHT SCREEN WINDOW
    for w in $(xdotool search --onlyvisible --classname '^wrapper-2.0$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        ((Y < 40 && WIDTH < 100 && HEIGHT < 40)) && echo "$w" && return 0
    done
    return 1
}

# True once the menu window WINDOW is no longer shown.
menu_closed() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# menu_choose LABEL: opens Kestrine's menu the way this desktop does and
# chooses the entry.
menu_choose() {
    local label=$1 entry id key
    case $world in
    gnome)
        # No tray: the menu of the timer window, drawn by Kestrine; its
        # entries "S&tart" and "&Stop" are picked by their mnemonics.
        local timer menu
        timer=$(e2e_window Timer) || e2e_fail "no timer window to open the menu on"
        xdotool mousemove --window "$timer" 76 45 click 3
        e2e_wait_for 5 "the timer window's menu" e2e_popup_window "$E2E_KPID"
        menu=$(e2e_popup_window "$E2E_KPID")
        case $label in Start) key=t ;; Stop) key=s ;; *) e2e_fail "no key for $label" ;; esac
        sleep 0.3
        xdotool key "$key"
        e2e_wait_for 5 "the menu to close" menu_closed "$menu"
        ;;
    xfce)
        # A real right click on the icon in the panel; the panel draws the menu.
        entry=$(menu_entry "$label")
        [[ -n $entry ]] || e2e_fail "no menu entry \"$label\""
        key=${entry#*$'\t'}
        local icon pid menu
        icon=$(xfce_tray_window) || e2e_fail "no status tray in the panel"
        pid=$(xdotool getwindowpid "$icon")
        xdotool mousemove --window "$icon" 13 13 click 3
        e2e_wait_for 5 "the panel's menu" e2e_popup_window "$pid"
        menu=$(e2e_popup_window "$pid")
        sleep 0.3
        xdotool key "$key"
        e2e_wait_for 5 "the panel's menu to close" menu_closed "$menu"
        ;;
    *)
        local as
        case $world in kwin) as=plasma ;; gnome-appindicator) as=gnome ;; sway) as=gtk ;; esac
        entry=$(menu_entry "$label")
        [[ -n $entry ]] || e2e_fail "no menu entry \"$label\""
        id=${entry%%$'\t'*}
        timeout 10 "$E2E_FAKEBUS" --menu-click="$(sni_item)" --id="$id" --as="$as" ||
            e2e_fail "the tray host's calls for \"$label\" failed or did not return"
        ;;
    esac
    e2e_log "chose \"$label\" in the menu"
}

# --------------------------------------------------------------------------
# Windows

on_sway() { [[ $world == sway ]]; }

# The ordinary window: the focus probe's.
probe_window() { xdotool search --onlyvisible --name '^Focus probe$' 2>/dev/null | head -n1; }

# The window that has the keyboard: its title.
focused_title() {
    if on_sway; then
        swaymsg -t get_tree | jq -r '.. | objects | select(.focused? == true) | .name'
    else
        local w
        w=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
        [[ -n $w && $w != 0x0 ]] && xdotool getwindowname "$((w))"
    fi
}
probe_has_keyboard() { [[ $(focused_title) == "Focus probe" ]]; }

# Gives the probe the keyboard as a user does: a click into it (under sway,
# whose pointer Xwayland's test input cannot move, the focus command).
focus_probe() {
    if on_sway; then
        swaymsg '[title="^Focus probe$"] focus' >/dev/null
    else
        xdotool mousemove --window "$(probe_window)" 150 20 click 1
    fi
    e2e_wait_for 5 "the probe to have the keyboard" probe_has_keyboard
    e2e_wait_for 5 "the probe to see the keyboard come" probe_focus_is in
    probe_mark=$(wc -l <"$probe_log")
}
probe_log=$E2E_DIR/focusprobe.log
probe_focus_is() { [[ $(grep $'^focus\t' "$probe_log" | tail -n1) == focus$'\t'$1 ]]; }
# True when the probe has lost the keyboard since focus_probe.
probe_lost_keyboard() { tail -n +$((probe_mark + 1)) "$probe_log" | grep -q $'^focus\tout$'; }

# The window manager's stacking order, bottom to top, one window id a line.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n'; }

# True once the window manager has raised the probe: nothing above it but
# windows that ask to stay above and panels.
probe_raised() {
    local probe w seen=0
    probe=$(printf '0x%x' "$(probe_window)")
    for w in $(stacking); do
        if ((seen)); then
            xprop -id "$w" _NET_WM_STATE _NET_WM_WINDOW_TYPE |
                grep -qE '_NET_WM_STATE_ABOVE|_NET_WM_WINDOW_TYPE_DOCK' || return 1
        fi
        [[ ${w,,} == "$probe" ]] && seen=1
    done
    ((seen))
}

# above_probe TITLE: Kestrine's window TITLE is mapped and stays above the
# probe: later in the window manager's stacking order and asked to stay on
# top (under sway, floating over the probe's tiled window).
above_probe() {
    local title=$1 w probe
    w=$(e2e_window "$title") || e2e_fail "the $title window is not mapped"
    if on_sway; then
        local where
        where=$(swaymsg -t get_tree | jq -r --arg t "$title" '
            .. | objects | select(has("floating_nodes")) |
            (if any(.floating_nodes[]?; .name == $t and .visible) then "floating" else empty end),
            (if any(.nodes[]?; .name == $t) then "tiled" else empty end)' | head -n1)
        [[ $where == floating ]] || e2e_fail "the $title window is ${where:-nowhere} in sway, not floating"
        return 0
    fi
    probe=$(probe_window)
    xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        e2e_fail "the $title window does not ask to stay above: $(xprop -id "$w" _NET_WM_STATE)"
    local order pos_w pos_p
    order=$(stacking)
    pos_w=$(grep -nix "$(printf '0x%x' "$w")" <<<"$order" | cut -d: -f1)
    pos_p=$(grep -nix "$(printf '0x%x' "$probe")" <<<"$order" | cut -d: -f1)
    [[ -n $pos_w ]] || e2e_fail "the window manager does not list the $title window: $order"
    [[ -n $pos_p ]] || e2e_fail "the window manager does not list the probe: $order"
    ((pos_w > pos_p)) || e2e_fail "the $title window is below the probe: $(tr '\n' ' ' <<<"$order")"
}

# shot NAME: a picture of the screen as $E2E_DIR/NAME.png (under sway, of
# its output: Xwayland has no root window to take).
shot() {
    if on_sway; then
        timeout 10 grim "$E2E_DIR/$1.png" 2>/dev/null
    else
        e2e_screenshot "$1" >/dev/null
    fi
}

alert_window() { xdotool search --onlyvisible --name '^E2E Desk Alert$' 2>/dev/null | head -n1; }

# --------------------------------------------------------------------------
# The journey

if ((tray)); then
    windows=1
else
    windows=0 # Kestrine brings the timer window itself when there is no tray.
fi
e2e_write_settings "[Timer]
Timer=$((period * 1000))
Enabled=0
Window=$windows
Top=200
Left=300
Launch=$launch
Title=E2E Desk Alert
Message=Time is up
ShowMessage=1
ShowNotifier=1

[Clock]
Window=$windows
Top=200
Left=700"

e2e_world_start_kestrine
e2e_wait_for 15 "Kestrine on the session bus" e2e_bus_has org.velmor.Kestrine

if ((tray)); then
    e2e_step "the tray icon is there"
    e2e_wait_for 15 "Kestrine's StatusNotifierItem registered with the watcher" sni_item
    e2e_log "tray item $(sni_item)"
else
    e2e_step "without a tray, the timer window comes and a notification says why"
    e2e_wait_for 20 "the timer window in place of the tray" e2e_window Timer
    tray_notice() { notify_calls | grep -i tray; }
    e2e_wait_for 10 "a notification that there is no tray" tray_notice
    sleep 2
    (($(tray_notice | wc -l) == 1)) || e2e_fail "not one notice of the missing tray: $(tray_notice)"
fi
shot started

e2e_step "both floating windows stay above an ordinary window"
((tray)) || kestrine_call ToggleClock
e2e_wait_for 10 "the timer window" e2e_window Timer
e2e_wait_for 10 "the clock window" e2e_window Clock
e2e_world_run focusprobe "${E2E_AS[@]}" "$E2E_FOCUSPROBE"
e2e_wait_for 15 "the focus probe" probe_window
focus_probe
on_sway || e2e_wait_for 5 "the probe to be raised" probe_raised
above_probe Timer
above_probe Clock
shot windows

e2e_step "Start in the menu: the alert comes on time and leaves the keyboard alone"
fired_before=$(firings)
menu_choose Start
started=$EPOCHREALTIME
# The user goes back to work (the menu of the timer window took the keyboard).
focus_probe
e2e_wait_for $((period + 10)) "the countdown to fire" more_firings_than "$fired_before"
fired=$(firing_times | tail -n1)
alerted=""
deadline=$((SECONDS + 15 * slow))
while ((SECONDS < deadline)); do
    [[ -n $(alert_window) ]] && alerted=$EPOCHREALTIME && break
    sleep 0.05
done
[[ -n $alerted ]] || e2e_fail "no alert window within $((15 * slow)) s of the firing"
shot alert
e2e_log "started $started, fired $fired, alert mapped $alerted"
awk -v s="$started" -v f="$fired" -v p="$period" -v k="$slow" \
    'BEGIN { exit !(f - s >= p - 1 && f - s <= p + 1.5 * k) }' ||
    e2e_fail "a $period s countdown fired $(awk -v s="$started" -v f="$fired" 'BEGIN{printf "%.1f", f - s}') s after Start"
awk -v f="$fired" -v a="$alerted" -v k="$slow" 'BEGIN { exit !(a - f <= 1.5 * k) }' ||
    e2e_fail "the alert window came $(awk -v f="$fired" -v a="$alerted" 'BEGIN{printf "%.1f", a - f}') s after the countdown fired"
probe_has_keyboard || e2e_fail "the alert took the keyboard: \"$(focused_title)\" has it"
probe_lost_keyboard && e2e_fail "the probe lost the keyboard for a while"
if ! on_sway; then
    xdotool type --delay 30 'ab c'
    e2e_wait_for 5 "the typed text in the probe" grep -q $'^text\tab c$' "$probe_log"
fi

e2e_step "the warning reaches the desktop's notification server"
e2e_wait_for 5 "Notify with the alert's title and message" notified $'E2E Desk Alert\tTime is up'

e2e_step "closing the alert window takes its notification off the desktop's server"
notification_closed "E2E Desk Alert" && e2e_fail "the countdown's notification was closed before"
if on_sway; then
    # Xwayland's test input cannot move sway's pointer: the close request a
    # click on the window's close box sends.
    swaymsg '[title="^E2E Desk Alert$"] kill' >/dev/null
else
    window=$(alert_window)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Close is the rightmost button at the window's foot.
    xdotool mousemove --window "$window" $((WIDTH - 45)) $((HEIGHT - 22)) click 1
fi
e2e_wait_for 5 "the server to close the countdown's notification" notification_closed "E2E Desk Alert"
e2e_log "closed by the server: $(closed_notifications | tr '\t\n' ' ;')"
focus_probe

e2e_step "Stop in the menu stops the countdown"
menu_choose Stop
e2e_wait_for 5 "the countdown to stop" kestrine_is stopped
stopped_at=$(firings)
sleep $((period + 1))
(($(firings) == stopped_at)) || e2e_fail "the countdown fired after Stop"

e2e_step "Stop in the menu works while a 1 s countdown fires every second"
kestrine_call SetTimer 1
e2e_wait_for 10 "the 1 s countdown to fire twice" more_firings_than $((stopped_at + 1))
menu_choose Stop
e2e_wait_for 5 "the countdown to stop" kestrine_is stopped
stopped_at=$(firings)
sleep 2.5
(($(firings) == stopped_at)) || e2e_fail "the countdown fired after Stop"
shot stopped

if ((!tray)); then
    e2e_step "without a tray, a second start brings the timer window back"
    kestrine_call ToggleTimerWindow
    e2e_wait_for 5 "the timer window to go" e2e_window_gone Timer
    first=$E2E_KPID
    e2e_start_kestrine "${E2E_AS[@]}"
    second=$E2E_KPID
    e2e_wait_exit "$second" 15
    ((E2E_STATUS == 0)) || e2e_fail "the second start ended with status $E2E_STATUS"
    E2E_KPID=$first
    e2e_wait_for 10 "the timer window after a second start" e2e_window Timer
fi

if [[ $world == xfce ]]; then
    # The daily alarm while a dialog of Kestrine's is open: its window and its
    # balloon come at its minute, above the dialog, and the dialog keeps the
    # keyboard. Kestrine is started afresh each time with its clock set
    # (libfaketime) a few seconds before the alarm.
    faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
    [[ -r $faketime_lib ]] || e2e_fail "libfaketime is missing (package faketime)"
    [[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0
    alarm_launch=$E2E_TMP/alarm.txt
    echo alarm >"$alarm_launch"
    alarm_firings() { grep -c "$alarm_launch" "$E2E_OPENED"; }
    more_alarm_firings_than() { (($(alarm_firings) > $1)); }
    alarm_window() { e2e_window 'E2E Desk Alarm'; }
    alarm_balloons() { notify_calls | grep -cxF $'E2E Desk Alarm\tStand up'; }
    more_alarm_balloons_than() { (($(alarm_balloons) > $1)); }
    has_keyboard() { [[ $(focused_title) == "$1" ]]; }
    # The window manager's stacking position of a window, bottom up.
    stacked_at() { stacking | grep -nix "$(printf '0x%x' "$1")" | cut -d: -f1; }

    for dialog in "About Kestrine" Settings "Edit Timer"; do
        e2e_step "the alarm comes on time while \"$dialog\" is open"
        kestrine_call Quit
        e2e_wait_exit "$E2E_KPID" 15
        e2e_write_settings "[Timer]
Enabled=0
Window=0
[Clock]
Window=0
[Alarm]
Enabled=1
Hour=10
Minute=0
Title=E2E Desk Alarm
Message=Stand up
Launch=$alarm_launch"
        fired_before=$(alarm_firings)
        balloons_before=$(alarm_balloons)
        lead=$((12 * slow))
        # The stand-in xdg-open, started by Kestrine, notes the real time.
        e2e_start_kestrine env LD_PRELOAD="$faketime_lib" FAKETIME_DONT_FAKE_MONOTONIC=1 \
            FAKETIME_SKIP_CMDS=date FAKETIME="@2026-12-20 09:59:$((60 - lead))"
        e2e_wait_for 10 "Kestrine's StatusNotifierItem registered with the watcher" sni_item
        case $dialog in
        "About Kestrine") kestrine_call ShowAbout ;;
        Settings) kestrine_call ShowSettings ;;
        "Edit Timer")
            # A left click on the icon in the panel, as a user opens it.
            # The panel draws the icon a moment after the item registered.
            e2e_wait_for 10 "the status tray in the panel" xfce_tray_window
            icon=$(xfce_tray_window)
            xdotool mousemove --window "$icon" 13 13 click 1
            ;;
        esac
        e2e_wait_for 5 "the \"$dialog\" dialog" e2e_window "$dialog"
        dialog_window=$(e2e_window "$dialog")
        # The user is in the dialog: it has the keyboard.
        if ! has_keyboard "$dialog"; then
            xdotool mousemove --window "$dialog_window" 5 5 click 1
            e2e_wait_for 5 "the \"$dialog\" dialog to have the keyboard" has_keyboard "$dialog"
        fi
        more_alarm_firings_than "$fired_before" && e2e_fail "the alarm rang before the dialog was open"
        e2e_wait_for $((lead + 10)) "the alarm to ring" more_alarm_firings_than "$fired_before"
        fired=$(grep "$alarm_launch" "$E2E_OPENED" | tail -n1 | awk '{print $1}')
        e2e_wait_for 10 "the alarm's window" alarm_window
        alerted=$EPOCHREALTIME
        e2e_log "alarm rang $fired, its window seen $alerted"
        awk -v f="$fired" -v a="$alerted" -v k="$slow" 'BEGIN { exit !(a - f <= 1.5 * k) }' ||
            e2e_fail "the alarm's window came $(awk -v f="$fired" -v a="$alerted" \
                'BEGIN{printf "%.1f", a - f}') s after the alarm rang"
        e2e_wait_for 5 "the alarm's balloon at the notification server" \
            more_alarm_balloons_than "$balloons_before"
        shot "alarm-over-${dialog// /-}"
        e2e_window "$dialog" >/dev/null || e2e_fail "the \"$dialog\" dialog went away"
        has_keyboard "$dialog" || e2e_fail "the alarm took the keyboard: \"$(focused_title)\" has it"
        (($(stacked_at "$(alarm_window)") > $(stacked_at "$dialog_window"))) ||
            e2e_fail "the alarm's window is below the \"$dialog\" dialog: $(stacking | tr '\n' ' ')"
    done
fi
