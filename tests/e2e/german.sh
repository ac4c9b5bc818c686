#!/usr/bin/env bash
# Kestrine on a German desktop: the locale alone (LANG=de_DE.UTF-8) puts the
# windows, the command line's messages and Kestrine's own default texts in
# German, from the translations the build put beside the program; what
# scripts read (--status) and what the settings file holds stay as they
# were. Leaves a picture of each window in German among the artifacts.
source "$(dirname "$0")/lib.sh"

e2e_init
unset LC_ALL LANGUAGE
export LANG=de_DE.UTF-8
e2e_start_x
e2e_start_bus
e2e_start_trayer
# No Title or Message for the countdown: the alert shows the defaults.
e2e_write_settings '[Timer]
Window=1
Top=80
Left=80
ShowNotifier=0
[Clock]
Window=1
Top=80
Left=300'

e2e_step "the command line speaks German"
help=$("$KESTRINE" --help) || e2e_fail "--help ended with status $?"
[[ $help == "Aufruf: kestrine [BEFEHL]"* ]] || e2e_fail "--help says: ${help%%$'\n'*}"
"$KESTRINE" --set 1h30 >/dev/null 2>"$E2E_DIR/bad-period.err"
status=$?
((status == 2)) || e2e_fail "--set 1h30 ended with status $status"
grep -q '^kestrine: ungültige Dauer „1h30“' "$E2E_DIR/bad-period.err" ||
    e2e_fail "--set 1h30 said: $(cat "$E2E_DIR/bad-period.err")"

e2e_start_kestrine
e2e_wait_for 15 "the tray icon" e2e_docked "$E2E_KPID"

e2e_step "the floating windows, the clock's under its German title"
e2e_wait_for 15 "the timer window" e2e_window Timer
e2e_wait_for 15 "the clock window" e2e_window Uhr
sleep 1.5 # the clock's first tick
e2e_window_screenshot de-timer-window "$(e2e_window Timer)"
e2e_window_screenshot de-clock-window "$(e2e_window Uhr)"

e2e_step "what scripts read stays English"
status=$("$KESTRINE" --status) || e2e_fail "--status ended with status $?"
[[ $status == "stopped 00:00:30 of 00:00:30" ]] || e2e_fail "--status says: $status"

e2e_step "the tray menu"
e2e_click_tray "$E2E_KPID" 3
e2e_wait_for 10 "the menu to open" e2e_popup_window "$E2E_KPID"
sleep 0.5
e2e_window_screenshot de-tray-menu "$(e2e_popup_window "$E2E_KPID")"
xdotool key Escape

e2e_step "the Edit Timer dialog"
e2e_click_tray "$E2E_KPID" 1
e2e_wait_for 10 "the Edit Timer dialog" e2e_window "Timer bearbeiten"
sleep 0.5
e2e_window_screenshot de-set-timer "$(e2e_window "Timer bearbeiten")"
xdotool key Escape
e2e_wait_for 10 "the Edit Timer dialog to close" e2e_window_gone "Timer bearbeiten"

e2e_step "the settings dialog"
"$KESTRINE" --settings || e2e_fail "--settings ended with status $?"
e2e_wait_for 10 "the settings dialog" e2e_window Einstellungen
sleep 0.5
e2e_window_screenshot de-settings-dialog "$(e2e_window Einstellungen)"
xdotool key Escape
e2e_wait_for 10 "the settings dialog to close" e2e_window_gone Einstellungen

# xdotool matches titles byte by byte: ".*" stands for a letter beyond ASCII.
e2e_step "the about box"
"$KESTRINE" --about || e2e_fail "--about ended with status $?"
e2e_wait_for 10 "the about box" e2e_window ".*ber Kestrine"
sleep 0.5
e2e_window_screenshot de-about-box "$(e2e_window ".*ber Kestrine")"
xdotool key Escape
e2e_wait_for 10 "the about box to close" e2e_window_gone ".*ber Kestrine"

e2e_step "an alert with Kestrine's own German title"
"$KESTRINE" --set 2s || e2e_fail "--set 2s ended with status $?"
e2e_wait_for 10 "the alert" e2e_window "Kestrine .* Zeit abgelaufen!"
sleep 0.5
e2e_window_screenshot de-alert "$(e2e_window "Kestrine .* Zeit abgelaufen!")"

e2e_step "Exit, and the file keeps no German"
"$KESTRINE" --quit || e2e_fail "--quit ended with status $?"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
! grep -q 'Zeit abgelaufen\|Meldung' "$E2E_SETTINGS" ||
    e2e_fail "the settings file took a German text: $(cat "$E2E_SETTINGS")"
