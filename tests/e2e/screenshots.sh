#!/usr/bin/env bash
# Pictures of every window a user meets, for the README: the tray menu, both
# floating windows, the Edit Timer, Settings and About dialogs, and an alert.
# Each is taken on its own on Xvfb (no window manager, so no frames). As a
# journey it checks that each window opens; docs/refresh-screenshots.sh
# copies the pictures into docs/screenshots/.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
e2e_write_settings '[Timer]
Timer=1500000
Window=1
Top=80
Left=80
Title=Tea is ready
Message=Take the tea bag out, and enjoy.
ShowNotifier=0
[Clock]
Window=1
Top=80
Left=300'

e2e_start_kestrine
e2e_wait_for 15 "the tray icon" e2e_docked "$E2E_KPID"

e2e_step "the floating windows"
e2e_wait_for 15 "the timer window" e2e_window Timer
e2e_wait_for 15 "the clock window" e2e_window Clock
sleep 1.5 # the clock's first tick
e2e_window_screenshot timer-window "$(e2e_window Timer)"
e2e_window_screenshot clock-window "$(e2e_window Clock)"

e2e_step "the tray menu"
e2e_click_tray "$E2E_KPID" 3
e2e_wait_for 10 "the menu to open" e2e_popup_window "$E2E_KPID"
sleep 0.5
e2e_window_screenshot tray-menu "$(e2e_popup_window "$E2E_KPID")"
xdotool key Escape

e2e_step "the Edit Timer dialog"
e2e_click_tray "$E2E_KPID" 1
e2e_wait_for 10 "the Edit Timer dialog" e2e_window "Edit Timer"
sleep 0.5
e2e_window_screenshot set-timer "$(e2e_window "Edit Timer")"
xdotool key Escape
e2e_wait_for 10 "the Edit Timer dialog to close" e2e_window_gone "Edit Timer"

e2e_step "the Settings dialog"
e2e_menu_pick Up Up
e2e_wait_for 10 "the Settings dialog" e2e_window Settings
sleep 0.5
e2e_window_screenshot settings-dialog "$(e2e_window Settings)"
# The Alarm page: the last entry of the tree, a click on its name.
xdotool mousemove --window "$(e2e_window Settings)" 75 91 click 1
sleep 0.5
e2e_window_screenshot settings-alarm "$(e2e_window Settings)"
xdotool key Escape
e2e_wait_for 10 "the Settings dialog to close" e2e_window_gone Settings

e2e_step "the about box"
e2e_menu_pick Up Up Up
e2e_wait_for 10 "the about box" e2e_window "About Kestrine"
sleep 0.5
e2e_window_screenshot about-box "$(e2e_window "About Kestrine")"
xdotool key Escape
e2e_wait_for 10 "the about box to close" e2e_window_gone "About Kestrine"

e2e_step "an alert, from a three-second timer"
e2e_click_tray "$E2E_KPID" 1
e2e_wait_for 10 "the Edit Timer dialog" e2e_window "Edit Timer"
sleep 0.3
xdotool key ctrl+a 0 Tab ctrl+a 0 Tab ctrl+a 3 Return
e2e_wait_for 10 "the Edit Timer dialog to close" e2e_window_gone "Edit Timer"
e2e_wait_for 10 "the alert" e2e_window "Tea is ready"
sleep 0.5
e2e_window_screenshot alert "$(e2e_window "Tea is ready")"

e2e_step "Exit"
e2e_menu_pick Up
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
