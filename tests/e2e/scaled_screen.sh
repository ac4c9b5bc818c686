#!/usr/bin/env bash
# On a screen scaled to 200 %, window places stay what the screen shows: the
# timer window opens at its stored place in screen pixels, a drag is saved
# in screen pixels and comes back there; a clock window stored off every
# screen opens at the middle of the screen, and Kestrine says so once.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
export QT_SCALE_FACTOR=2
e2e_write_settings '[Timer]
Window=1
Top=100
Left=200
[Clock]
Window=1
Top=5000
Left=-4000'

e2e_step "the timer window opens at its stored place in screen pixels"
e2e_start_kestrine
e2e_wait_for 15 "the timer window" e2e_window Timer
t=$(e2e_window Timer)
sleep 0.5
[[ $(e2e_position "$t") == 200,100 ]] || e2e_fail "timer window at $(e2e_position "$t"), not 200,100"

e2e_step "a clock stored off every screen opens at the middle of the screen"
e2e_wait_for 15 "the clock window" e2e_window Clock
c=$(e2e_window Clock)
[[ $(e2e_position "$c") == 960,540 ]] || e2e_fail "clock window at $(e2e_position "$c"), not 960,540"
told=$(grep -c "clock window's place (-4000, 5000) is off every screen" "$E2E_KERR")
((told == 1)) || e2e_fail "expected one line about the clock's place on stderr: $(cat "$E2E_KERR")"
e2e_screenshot scaled >/dev/null

e2e_step "a drag is saved in screen pixels"
xdotool mousemove --window "$t" 152 90 mousedown 1
for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove_relative -- 5 3
    sleep 0.05
done
xdotool mouseup 1
moved_to() { [[ $(e2e_position "$t") == "$1" ]]; }
e2e_wait_for 5 "the window to follow the mouse to 250,130 (it is at $(e2e_position "$t"))" \
    moved_to 250,130
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
grep -q $'^Top=130\r$' "$E2E_SETTINGS" || e2e_fail "Timer/Top not saved as 130: $(cat -A "$E2E_SETTINGS")"
grep -q $'^Left=250\r$' "$E2E_SETTINGS" || e2e_fail "Timer/Left not saved as 250"

e2e_step "the next start puts it back there"
e2e_start_kestrine
e2e_wait_for 15 "the timer window after the restart" e2e_window Timer
t=$(e2e_window Timer)
sleep 0.5
[[ $(e2e_position "$t") == 250,130 ]] || e2e_fail "restored at $(e2e_position "$t"), not 250,130"
