#!/usr/bin/env bash
# A newcomer's first hour: Settings from the tray menu with a new timer
# title, a three-second timer through Edit Timer whose alert carries that
# title, the settings file holding what the dialog showed, and the about box
# from the menu and from both floating windows' about buttons.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer

# The value of SECTION/KEY in the settings file, without the line end.
setting() {
    awk -v s="[$1]" -v k="$2" '
        { sub(/\r$/, "") }
        /^\[/ { in_s = ($0 == s); next }
        in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2); found = 1; exit }
        END { exit !found }' "$E2E_SETTINGS"
}

e2e_start_kestrine
e2e_wait_for 15 "the tray icon" e2e_docked "$E2E_KPID"

e2e_step "Settings opens from the tray menu on the Timer page"
e2e_menu_pick Up Up
e2e_wait_for 10 "the Settings dialog" e2e_window Settings
settings=$(e2e_window Settings)
sleep 0.5
e2e_window_screenshot settings-dialog "$settings"

e2e_step "a new timer title, confirmed with Enter"
# The tree has the keyboard; Tab goes to the timer title.
xdotool key Tab ctrl+a
xdotool type --delay 20 "Tea is ready"
xdotool key Return
e2e_wait_for 10 "the Settings dialog to close" e2e_window_gone Settings
e2e_wait_for 5 "the settings file" test -s "$E2E_SETTINGS"

e2e_step "the settings file holds what the dialog showed"
[[ $(setting Timer Title) == "Tea is ready" ]] || e2e_fail "Timer/Title is \"$(setting Timer Title)\""
sound="$(readlink -f "$KESTRINE").wav"
expected="Timer Message|This is a Kestrine timer alarm message!
Timer Launch|
Timer Sound|$sound
Timer ShowMessage|1
Timer ShowNotifier|1
Chime Enabled|0
Chime Sound|$sound
Chime Launch|
Chime Notifier|0
Alarm Enabled|0
Alarm Sound|$sound
Alarm Title|Alarm!
Alarm Message|This is a Kestrine alarm message!
Alarm Hour|12
Alarm Minute|0
Alarm Launch|
General Notifiers|1
General NetTime|0
General NetTimeHost|
General LastDay|$(date +%-d)"
while IFS='|' read -r key value; do
    # shellcheck disable=SC2086
    got=$(setting $key) || e2e_fail "$key is missing: $(cat -A "$E2E_SETTINGS")"
    [[ $got == "$value" ]] || e2e_fail "$key is \"$got\", not \"$value\""
done <<<"$expected"

e2e_step "a three-second timer through Edit Timer"
e2e_click_tray "$E2E_KPID" 1
e2e_wait_for 10 "the Edit Timer dialog" e2e_window "Edit Timer"
sleep 0.3
xdotool key ctrl+a 0 Tab ctrl+a 0 Tab ctrl+a 3 Return
e2e_wait_for 10 "the Edit Timer dialog to close" e2e_window_gone "Edit Timer"
start=$SECONDS

e2e_step "the alert carries the new title"
e2e_wait_for 10 "the alert titled \"Tea is ready\"" e2e_window "Tea is ready"
e2e_log "alert after $((SECONDS - start))s"
e2e_screenshot alert >/dev/null
# Stop: the sixth entry from the bottom of the menu.
e2e_menu_pick Up Up Up Up Up Up

e2e_step "About Kestrine opens from the menu and closes with Enter"
e2e_menu_pick Up Up Up
e2e_wait_for 10 "the about box" e2e_window "About Kestrine"
sleep 0.5
e2e_window_screenshot about-box "$(e2e_window "About Kestrine")"
xdotool key Return
e2e_wait_for 10 "the about box to close" e2e_window_gone "About Kestrine"

# Clicks the about button (16 x 16 at LEFT,0) of the window named NAME,
# then presses OK in the about box with the mouse.
about_from_window() {
    local w
    w=$(e2e_window "$1") || e2e_fail "no $1 window"
    xdotool mousemove --window "$w" $(($2 + 8)) 8 click 1
    e2e_wait_for 10 "the about box from the $1 window" e2e_window "About Kestrine"
    sleep 0.3
    local box X Y WIDTH HEIGHT SCREEN WINDOW
    box=$(e2e_window "About Kestrine")
    # OK lies at 189,344 (75 x 30) in the box.
    xdotool mousemove --window "$box" 226 359 click 1
    e2e_wait_for 10 "the about box to close on OK" e2e_window_gone "About Kestrine"
}

e2e_step "About Kestrine from the timer window's button"
e2e_menu_pick Down
e2e_wait_for 10 "the timer window" e2e_window Timer
about_from_window Timer 104

e2e_step "About Kestrine from the clock window's button"
e2e_menu_pick Down Down
e2e_wait_for 10 "the clock window" e2e_window Clock
about_from_window Clock 25

e2e_step "Exit keeps the title"
e2e_menu_pick Up
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
[[ $(setting Timer Title) == "Tea is ready" ]] || e2e_fail "the title did not survive exit"
