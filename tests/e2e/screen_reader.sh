#!/usr/bin/env bash
# What a screen reader learns of Kestrine over AT-SPI: every control that
# takes the keyboard, and every button, has a name in the settings dialog
# (every page), "Edit Timer", the about box and the floating windows; the settings
# tree names its column; an alert has the alert role and is announced when
# it appears, without taking the keyboard.
source "$(dirname "$0")/lib.sh"

walk() { /usr/bin/python3 "$(dirname "$0")/a11y_walk.py" "$@"; }

# Escape in the dialog titled $1, and it is gone.
dismiss() {
    xdotool windowfocus --sync "$(e2e_window "$1")"
    xdotool key Escape
    e2e_wait_for 10 "the $1 dialog to close" e2e_window_gone "$1"
}

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_a11y_bus
e2e_start_trayer
e2e_write_settings '[Timer]
Window=1
Top=80
Left=80
Title=Tea is ready
Message=Take the tea bag out.
ShowNotifier=0
[Clock]
Window=1
Top=80
Left=400'

e2e_start_kestrine
e2e_wait_for 15 "the tray icon" e2e_docked "$E2E_KPID"

e2e_step "the floating windows"
e2e_wait_for 15 "the timer window" e2e_window Timer
e2e_wait_for 15 "the clock window" e2e_window Clock
walk window Timer 5 >"$E2E_DIR/timer.txt" || e2e_fail "$(cat "$E2E_DIR/timer.txt")"
walk window Clock 2 >"$E2E_DIR/clock.txt" || e2e_fail "$(cat "$E2E_DIR/clock.txt")"

e2e_step "the settings dialog"
"$KESTRINE" --settings || e2e_fail "--settings ended with status $?"
e2e_wait_for 10 "the Settings dialog" e2e_window Settings
# The tree, the twenty settings' fields and the buttons beside them, OK and
# Cancel: far more than 20 controls.
walk window Settings 20 >"$E2E_DIR/settings.txt" || e2e_fail "$(cat "$E2E_DIR/settings.txt")"
dismiss Settings

e2e_step "Edit Timer"
e2e_click_tray "$E2E_KPID" 1
e2e_wait_for 10 "the Edit Timer dialog" e2e_window "Edit Timer"
walk window "Edit Timer" 5 >"$E2E_DIR/set-timer.txt" || e2e_fail "$(cat "$E2E_DIR/set-timer.txt")"
dismiss "Edit Timer"

e2e_step "the about box"
"$KESTRINE" --about || e2e_fail "--about ended with status $?"
e2e_wait_for 10 "the about box" e2e_window "About Kestrine"
walk window "About Kestrine" 3 >"$E2E_DIR/about.txt" || e2e_fail "$(cat "$E2E_DIR/about.txt")"
dismiss "About Kestrine"

e2e_step "an alert is announced as an alert"
listener=$E2E_DIR/alert.txt
walk alert "Tea is ready" 30 >"$listener" 2>&1 &
watcher=$!
E2E_PIDS+=("$watcher")
e2e_wait_for 15 "the listener" grep -q '^ready$' "$listener"
"$KESTRINE" --set 1s || e2e_fail "--set ended with status $?"
e2e_wait_exit "$watcher" 40
((E2E_STATUS == 0)) || e2e_fail "$(cat "$listener")"
"$KESTRINE" --stop
walk window "Tea is ready" 1 >"$E2E_DIR/alert-window.txt" || e2e_fail "$(cat "$E2E_DIR/alert-window.txt")"

e2e_step "Exit"
"$KESTRINE" --quit || e2e_fail "--quit ended with status $?"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
