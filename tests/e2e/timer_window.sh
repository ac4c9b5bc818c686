#!/usr/bin/env bash
# The timer window opens where the settings put it, moves when its time
# display is dragged, and its new place is saved at exit and used at the next
# start.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
e2e_write_settings '[Timer]
Window=1
Top=100
Left=200'

e2e_step "the window opens at the stored place"
e2e_start_kestrine
e2e_wait_for 15 "the timer window" e2e_window Timer
w=$(e2e_window Timer)
sleep 0.5
[[ $(e2e_position "$w") == 200,100 ]] || e2e_fail "timer window at $(e2e_position "$w"), not 200,100"
e2e_screenshot opened >/dev/null

e2e_step "dragging the time display moves the window"
# Press in the middle of the time display (below the 16-pixel tool bar),
# move in small steps as a hand does, and let go.
xdotool mousemove --window "$w" 76 45 mousedown 1
for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove_relative -- 5 3
    sleep 0.05
done
xdotool mouseup 1
moved_to() { [[ $(e2e_position "$w") == "$1" ]]; }
e2e_wait_for 5 "the window to follow the mouse to 250,130 (it is at $(e2e_position "$w"))" \
    moved_to 250,130
e2e_screenshot dragged >/dev/null

e2e_step "a move with no button held does not drag"
xdotool mousemove_relative -- 20 20
sleep 0.5
[[ $(e2e_position "$w") == 250,130 ]] || e2e_fail "the window moved without a button: $(e2e_position "$w")"

e2e_step "Exit from the menu saves the new place"
e2e_click_tray "$E2E_KPID" 3
e2e_wait_for 10 "the menu to open" e2e_popup_window "$E2E_KPID"
xdotool key Up Return
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
grep -q $'^Top=130\r$' "$E2E_SETTINGS" || e2e_fail "Timer/Top not saved as 130: $(cat -A "$E2E_SETTINGS")"
grep -q $'^Left=250\r$' "$E2E_SETTINGS" || e2e_fail "Timer/Left not saved as 250"
grep -q $'^Window=1\r$' "$E2E_SETTINGS" || e2e_fail "Timer/Window not kept"
[[ ! -e $E2E_CONFIG_DIR/Kestrine.cfg ]] || e2e_fail "Kestrine.cfg written without a close request"

e2e_step "the next start opens the window at the new place"
e2e_start_kestrine
e2e_wait_for 15 "the timer window after the restart" e2e_window Timer
w=$(e2e_window Timer)
sleep 0.5
[[ $(e2e_position "$w") == 250,130 ]] || e2e_fail "restored at $(e2e_position "$w"), not 250,130"
