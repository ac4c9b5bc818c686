#!/usr/bin/env bash
# A desktop with a notification service and no tray, as stock GNOME is:
#  - balloons reach the notification service, each taking the place of the
#    one still showing, with Kestrine's desktop entry;
#  - some seconds after start the timer window appears, one notification says
#    there is no tray and how to get one, and the window's right click opens
#    the whole menu;
#  - a second plain start brings the hidden timer window back, and ends;
#  - once a tray has come, a second plain start is silent again.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_fakebus --notifications=plain
export XDG_CURRENT_DESKTOP=GNOME

e2e_write_settings "[Timer]
Timer=1000
Enabled=1
Title=No tray
Message=Tick
ShowMessage=0
ShowNotifier=1"

# The Notify calls with this summary: "replaces<TAB>id" a line.
notified() { awk -F'\t' -v s="$1" '$1 == "notify" && $3 == s {print $7 "\t" $8}' "$E2E_BUSLOG"; }
notified_at_least() { (($(notified "$1" | wc -l) >= $2)); }
timer_window_shown() { e2e_window Timer >/dev/null; }
timer_window_hidden() { ! timer_window_shown; }

e2e_step "balloons go to the notification service without a tray"
e2e_start_kestrine
first=$E2E_KPID
started=$SECONDS
e2e_wait_for 10 "three countdown notifications" notified_at_least "No tray" 3
# It offers Stop timer and Close: it stays until answered (no expiry).
grep -q $'^notify\tKestrine\tNo tray\tTick\tdialog-warning\t0\t' "$E2E_BUSLOG" ||
    e2e_fail "the notification lacks the balloon's text, icon or timeout: $(grep notify "$E2E_BUSLOG" | head -n3)"
awk -F'\t' '$1 == "notify" && $9 != "org.velmor.Kestrine" {exit 1}' "$E2E_BUSLOG" ||
    e2e_fail "a notification without Kestrine's desktop entry"
# One notification, replaced at each firing while it shows (fired every 1 s).
ids=$(notified "No tray" | cut -f2 | sort -u | wc -l)
((ids == 1)) || e2e_fail "$ids notifications instead of one replaced: $(notified "No tray" | tr '\n' ' ')"
notified "No tray" | tail -n +2 | awk -F'\t' '$1 == 0 {exit 1}' ||
    e2e_fail "a later balloon did not replace the one showing"

e2e_step "without a tray the timer window comes, with a word on how to get a tray"
e2e_wait_for 15 "the timer window" timer_window_shown
e2e_log "the timer window came $((SECONDS - started))s after start"
advice() { e2e_notifications | grep -q $'^Kestrine\tThere is no system tray.*AppIndicator'; }
e2e_wait_for 5 "the notification about the tray" advice
(($(e2e_notifications | grep -c 'There is no system tray') == 1)) || e2e_fail "said more than once"
e2e_screenshot timer-window >/dev/null

e2e_step "the timer window's right click opens the whole menu"
w=$(e2e_window Timer)
xdotool mousemove --window "$w" 60 45 click 3
e2e_wait_for 5 "the menu" e2e_popup_window "$first"
menu=$(e2e_popup_window "$first")
eval "$(xdotool getwindowgeometry --shell "$menu")"
((HEIGHT > 200)) || e2e_fail "the menu is ${HEIGHT} pixels high: not the whole menu"
e2e_screenshot timer-window-menu >/dev/null
xdotool key Escape
e2e_wait_for 5 "the menu to close" bash -c "! xwininfo -id $menu 2>/dev/null | grep -q IsViewable"

e2e_step "a second plain start shows the hidden timer window and ends"
"$KESTRINE" --toggle-timer || e2e_fail "--toggle-timer failed"
e2e_wait_for 5 "the timer window to hide" timer_window_hidden
e2e_start_kestrine
e2e_wait_exit "$E2E_KPID" 10
((E2E_STATUS == 0)) || e2e_fail "the second start ended with status $E2E_STATUS"
E2E_KPID=$first
e2e_wait_for 5 "the timer window back" timer_window_shown

e2e_step "with a tray, a second plain start is silent"
e2e_start_trayer
e2e_wait_for 10 "the icon in the late tray" e2e_docked "$first"
"$KESTRINE" --toggle-timer || e2e_fail "--toggle-timer failed"
e2e_wait_for 5 "the timer window to hide" timer_window_hidden
e2e_start_kestrine
e2e_wait_exit "$E2E_KPID" 10
((E2E_STATUS == 0)) || e2e_fail "the second start ended with status $E2E_STATUS"
E2E_KPID=$first
sleep 1
timer_window_hidden || e2e_fail "a second start with a tray showed the timer window"
e2e_running "$first" || e2e_fail "the first Kestrine ended"
