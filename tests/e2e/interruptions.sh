#!/usr/bin/env bash
# Kestrine interrupts without getting in the way, on a real X server with an
# XEmbed tray and a one-second countdown:
#  - a window that has the keyboard keeps it while alert windows come;
#  - the tray menu, opened while the countdown fires every second, stays open
#    while it is in use, and "Stop" in it stops the countdown; the alerts that
#    came meanwhile appear once it closes;
#  - while "Edit Timer" is open, the tray answers: a left click opens no
#    second dialog, and the right-click menu works; alerts do not wait for the
#    dialog and leave it the keyboard;
#  - a menu left open and untouched holds the alerts back a few seconds only.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer

launch=$E2E_TMP/fired.txt
echo fired >"$launch"
e2e_write_settings "[Timer]
Timer=1000
Enabled=1
Launch=$launch
Title=E2E Alert
Message=Time is up
ShowMessage=1
ShowNotifier=1"

firings() { grep -c "$launch" "$E2E_OPENED"; }
alerts() { xdotool search --onlyvisible --name '^E2E Alert$' 2>/dev/null | wc -l; }
dialogs() { xdotool search --onlyvisible --name '^Edit Timer$' 2>/dev/null | wc -l; }
more_firings_than() { (($(firings) > $1)); }
more_alerts_than() { (($(alerts) > $1)); }

e2e_step "a window that has the keyboard keeps it while alerts come"
probe_out=$E2E_DIR/probe.out
"$E2E_FOCUSPROBE" >"$probe_out" 2>"$E2E_DIR/probe.err" &
E2E_PIDS+=($!)
e2e_wait_for 15 "the focus probe" xdotool search --onlyvisible --name '^Focus probe$'
probe=$(xdotool search --onlyvisible --name '^Focus probe$' | head -n1)
xdotool windowfocus --sync "$probe"
e2e_wait_for 5 "the probe to have the keyboard" grep -q $'^focus\tin$' "$probe_out"
e2e_start_kestrine
e2e_wait_for 15 "the first alert" more_alerts_than 0
e2e_wait_for 10 "a third alert" more_alerts_than 2
focused=$(xdotool getwindowfocus)
((focused == probe)) || e2e_fail "the keyboard went to window $focused, not the probe $probe"
grep -q $'^focus\tout$' "$probe_out" && e2e_fail "the probe lost the keyboard to an alert"
# Space and Enter typed now must reach the probe, not close an alert.
open_before=$(alerts)
xdotool type --delay 30 'ab c'
xdotool key Return
e2e_wait_for 5 "the typed text in the probe" grep -q $'^text\tab c$' "$probe_out"
(($(alerts) >= open_before)) || e2e_fail "typing closed an alert ($open_before, now $(alerts))"
e2e_screenshot alerts >/dev/null

e2e_step "the tray menu stays open while the countdown fires, and Stop stops it"
e2e_click_tray "$E2E_KPID" 3
e2e_wait_for 5 "the tray menu" e2e_popup_window "$E2E_KPID"
menu=$(e2e_popup_window "$E2E_KPID")
open_before=$(alerts)
fired_before=$(firings)
# The user's pointer moves over the menu meanwhile.
for y in 12 18 24 30 24 18 12 18; do
    xdotool mousemove --window "$menu" 30 "$y"
    sleep 0.5
done
e2e_screenshot menu-open >/dev/null
e2e_popup_window "$E2E_KPID" >/dev/null || e2e_fail "the tray menu closed while the countdown fired"
[[ $(e2e_popup_window "$E2E_KPID") == "$menu" ]] || e2e_fail "another popup replaced the menu"
(($(firings) >= fired_before + 3)) ||
    e2e_fail "the countdown slowed while the menu was open: $fired_before, then $(firings) in 4 s"
(($(alerts) == open_before)) || e2e_fail "alerts opened over the menu ($open_before, now $(alerts))"
xdotool key s # "&Stop"
e2e_wait_for 5 "the menu to close" bash -c "! xwininfo -id $menu 2>/dev/null | grep -q IsViewable"
e2e_wait_for 5 "the alerts that waited" more_alerts_than "$open_before"
stopped_at=$(firings)
sleep 2.5
(($(firings) == stopped_at)) || e2e_fail "the countdown still fires after Stop"
e2e_screenshot after-menu >/dev/null

e2e_step "the tray answers while Edit Timer is open"
e2e_click_tray "$E2E_KPID" 1
e2e_wait_for 5 "the Edit Timer dialog" bash -c "(( \$(xdotool search --onlyvisible --name '^Edit Timer\$' | wc -l) == 1 ))"
e2e_click_tray "$E2E_KPID" 1
sleep 0.5
(($(dialogs) == 1)) || e2e_fail "a second left click opened $(dialogs) dialogs"
e2e_click_tray "$E2E_KPID" 3
e2e_wait_for 5 "the tray menu over the dialog" e2e_popup_window "$E2E_KPID"
xdotool key t # "S&tart"
e2e_wait_for 5 "the countdown to run again" more_firings_than "$stopped_at"
(($(dialogs) == 1)) || e2e_fail "the dialog went away"
e2e_screenshot dialog-and-menu >/dev/null

e2e_step "alerts come while Edit Timer is open and leave it the keyboard"
dialog=$(xdotool search --onlyvisible --name '^Edit Timer$' | head -n1)
xdotool windowfocus --sync "$dialog"
open_before=$(alerts)
e2e_wait_for 5 "an alert over the dialog" more_alerts_than "$open_before"
e2e_wait_for 5 "another alert over the dialog" more_alerts_than "$((open_before + 1))"
focused=$(xdotool getwindowfocus)
((focused == dialog)) || e2e_fail "the keyboard went to window $focused, not the dialog $dialog"
xdotool key Escape
e2e_wait_for 5 "the dialog to close" bash -c "(( \$(xdotool search --onlyvisible --name '^Edit Timer\$' | wc -l) == 0 ))"

e2e_step "a menu left untouched holds the alerts a few seconds only"
e2e_click_tray "$E2E_KPID" 3
e2e_wait_for 5 "the tray menu" e2e_popup_window "$E2E_KPID"
opened=$SECONDS
open_before=$(alerts)
e2e_wait_for 9 "the alerts held by the untouched menu" more_alerts_than "$open_before"
e2e_log "the first alert came $((SECONDS - opened))s after the menu opened"
