#!/usr/bin/env bash
# The floating windows under a real window manager (kwin: KWin on X11 with
# its default settings, which hide the utility windows of an inactive
# program; xfwm4: Xfce's), while another program has the keyboard:
#  - both windows come up, the second just below the first, as utility
#    windows above the others, off the task bar and the pager, without
#    taking the keyboard or asking for attention;
#  - --toggle-clock and --toggle-timer hide them and bring them back;
#  - the settings dialog opens clear of them; while it is open the clock can
#    be dragged out of its way, and a click on the timer window leaves the
#    keyboard with the dialog;
#  - Exit saves the places.
source "$(dirname "$0")/lib.sh"

wm=${1:?usage: window_manager.sh kwin|xfwm4}
case $wm in
kwin) wm_command=(kwin_x11 --replace) ;;
xfwm4) wm_command=(xfwm4 --compositor=off) ;;
*) echo "no window manager called $wm" >&2 && exit 2 ;;
esac
command -v "${wm_command[0]}" >/dev/null || {
    echo "e2e: ${wm_command[0]} is missing (see packages.txt)" >&2
    exit 1
}

e2e_init
e2e_start_x
e2e_start_bus

# The name the running window manager gives itself; fails while none runs.
wm_name() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [[ -n $check ]] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '= "'
}
# Compositing adds nothing to what is checked here, only time.
KWIN_COMPOSE=N "${wm_command[@]}" >"$E2E_DIR/$wm.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 30 "$wm to manage the screen" wm_name
e2e_start_trayer

# atoms WINDOW PROPERTY: the atoms a window's property holds, one a line.
atoms() { xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= //p' | tr -d ' ' | tr ',' '\n'; }
has_atom() { atoms "$1" "$2" | grep -qx "$3"; }
at() { [[ $(e2e_position "$1") == "$2" ]]; }
# The rectangle a window takes on the screen, frame included: "x y w h".
outer() {
    local X Y WIDTH HEIGHT SCREEN WINDOW l=0 r=0 t=0 b=0
    eval "$(xdotool getwindowgeometry --shell "$1")"
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= //p' | tr -d ',')
    echo "$((X - ${l:-0})) $((Y - ${t:-0})) $((WIDTH + ${l:-0} + ${r:-0})) $((HEIGHT + ${t:-0} + ${b:-0}))"
}
overlap() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$(outer "$1")"
    read -r bx by bw bh <<<"$(outer "$2")"
    ((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah))
}
# Window ids of the stacking order, bottom first, in decimal.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr ',' '\n' |
        while read -r w; do [[ -n $w ]] && printf '%d\n' "$w"; done
}
above() { # above WINDOW OTHER: WINDOW is stacked above OTHER
    local order
    order=$(stacking)
    (($(grep -nx "$1" <<<"$order" | cut -d: -f1) > $(grep -nx "$2" <<<"$order" | cut -d: -f1)))
}
focus_is() { (($(xdotool getwindowfocus) == $1)); }

e2e_step "another program has the keyboard"
probe_out=$E2E_DIR/probe.out
"$E2E_FOCUSPROBE" >"$probe_out" 2>"$E2E_DIR/probe.err" &
E2E_PIDS+=($!)
e2e_wait_for 15 "the focus probe" xdotool search --onlyvisible --name '^Focus probe$'
probe=$(xdotool search --onlyvisible --name '^Focus probe$' | head -n1)
xdotool windowactivate --sync "$probe" 2>/dev/null || xdotool windowfocus --sync "$probe"
e2e_wait_for 5 "the probe to have the keyboard" grep -q $'^focus\tin$' "$probe_out"

e2e_step "both windows come up, the clock below the timer window"
e2e_write_settings '[Timer]
Window=1
[Clock]
Window=1'
e2e_start_kestrine
e2e_wait_for 15 "the timer window" e2e_window Timer
e2e_wait_for 15 "the clock window" e2e_window Clock
timer=$(e2e_window Timer)
clock=$(e2e_window Clock)
e2e_wait_for 5 "the timer window at the middle (it is at $(e2e_position "$timer"))" at "$timer" 960,540
e2e_wait_for 5 "the clock below it (it is at $(e2e_position "$clock"))" at "$clock" 960,618
for w in "$timer" "$clock"; do
    name=$(xdotool getwindowname "$w")
    [[ $(atoms "$w" _NET_WM_WINDOW_TYPE | head -n1) == _NET_WM_WINDOW_TYPE_UTILITY ]] ||
        e2e_fail "the $name window is not a utility window: $(atoms "$w" _NET_WM_WINDOW_TYPE)"
    xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'not found' ||
        e2e_fail "the $name window is transient for another: $(xprop -id "$w" WM_TRANSIENT_FOR)"
    for state in _NET_WM_STATE_ABOVE _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
        has_atom "$w" _NET_WM_STATE "$state" || e2e_fail "the $name window lacks $state"
    done
    has_atom "$w" _NET_WM_STATE _NET_WM_STATE_DEMANDS_ATTENTION &&
        e2e_fail "the $name window asks for attention"
    above "$w" "$probe" || e2e_fail "the $name window is under the probe"
done
focus_is "$probe" || e2e_fail "the keyboard went to window $(xdotool getwindowfocus)"
e2e_screenshot both-windows >/dev/null

e2e_step "--toggle-clock and --toggle-timer hide the windows and bring them back"
# Hidden, a window leaves the X server; it comes back as a new window.
for pair in "clock Clock" "timer Timer"; do
    read -r which title <<<"$pair"
    "$KESTRINE" --toggle-"$which" || e2e_fail "--toggle-$which failed"
    e2e_wait_for 5 "the $which window to go" e2e_window_gone "$title"
    "$KESTRINE" --toggle-"$which" || e2e_fail "--toggle-$which failed"
    e2e_wait_for 5 "the $which window to come back" e2e_window "$title"
    w=$(e2e_window "$title")
    has_atom "$w" _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR ||
        e2e_fail "the $which window is on the task bar after it came back"
    above "$w" "$probe" || e2e_fail "the $which window came back under the probe"
done
timer=$(e2e_window Timer)
clock=$(e2e_window Clock)
at "$timer" 960,540 || e2e_fail "the timer window came back at $(e2e_position "$timer")"
at "$clock" 960,618 || e2e_fail "the clock came back at $(e2e_position "$clock")"
focus_is "$probe" || e2e_fail "the keyboard went to window $(xdotool getwindowfocus)"
grep -q $'^focus\tout$' "$probe_out" && e2e_fail "the probe lost the keyboard"
xdotool type --delay 30 abc
e2e_wait_for 5 "the typed text in the probe" grep -q $'^text\tabc$' "$probe_out"

e2e_step "the settings open clear of the floating windows"
"$KESTRINE" --settings || e2e_fail "--settings failed"
e2e_wait_for 10 "the settings dialog" e2e_window Settings
dialog=$(e2e_window Settings)
e2e_wait_for 5 "the dialog to have the keyboard" focus_is "$dialog"
for w in "$timer" "$clock"; do
    overlap "$dialog" "$w" &&
        e2e_fail "the dialog ($(outer "$dialog")) covers $(xdotool getwindowname "$w") ($(outer "$w"))"
done
e2e_screenshot settings-clear >/dev/null

e2e_step "the clock can be dragged while the dialog is open, and keeps its hands off the keyboard"
xdotool mousemove --window "$clock" 95 50 mousedown 1
for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove_relative -- -10 5
    sleep 0.05
done
xdotool mouseup 1
e2e_wait_for 5 "the clock to follow the mouse to 860,668 (it is at $(e2e_position "$clock"))" \
    at "$clock" 860,668
# A click on the timer window's tool bar, right of its buttons.
xdotool mousemove --window "$timer" 140 8 click 1
sleep 0.5
focus_is "$dialog" || e2e_fail "the keyboard went from the dialog to window $(xdotool getwindowfocus)"
e2e_window Settings >/dev/null || e2e_fail "the dialog closed"
e2e_screenshot dragged-with-dialog >/dev/null
xdotool key Escape
e2e_wait_for 5 "the dialog to close" e2e_window_gone Settings

e2e_step "Exit saves the places"
"$KESTRINE" --quit || e2e_fail "--quit failed"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
tr -d '\r' <"$E2E_SETTINGS" | awk '/^\[Clock\]/ {c = 1; next} /^\[/ {c = 0} c' |
    grep -qx 'Left=860' || e2e_fail "the clock's place was not saved: $(cat -A "$E2E_SETTINGS")"
