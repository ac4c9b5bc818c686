#!/usr/bin/env bash
# The wall clock on the real program: with the clock set a few seconds before
# the top of an hour (libfaketime; Qt's timers keep the real monotonic clock),
# the chime and a full-hour alarm come in the same second, each launch reaching
# the opener once; the clock window opens at its stored place, its face moves
# with the seconds, it drags and writes the position file on release; a minute
# after start the day is recorded; and the window comes back after a restart.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_fakebus --watcher --notifications=plain

notes=$E2E_TMP/alarm-notes.txt # never created: the alarm hands it on anyway
e2e_write_settings "[Chime]
Enabled=1
Notifier=1
Launch=https://example.org/chime
[Alarm]
Enabled=1
Hour=10
Minute=0
Title=Stand up
Message=Stretch
Launch=$notes
[Clock]
Window=1
Top=300
Left=400"

faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -r $faketime_lib ]] || e2e_fail "libfaketime is missing (package faketime)"
# libfaketime must come before the sanitizer runtime in a sanitizer build.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0

opened_count() { grep -cF -- "$1" "$E2E_OPENED"; }

e2e_step "start four seconds before 10:00 on the 20th"
LD_PRELOAD=$faketime_lib FAKETIME="@2026-12-20 09:59:56" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    e2e_start_kestrine
started=$SECONDS

e2e_step "the clock window opens at its stored place"
e2e_wait_for 15 "the clock window" e2e_window Clock
w=$(e2e_window Clock)
sleep 0.5
[[ $(e2e_position "$w") == 400,300 ]] || e2e_fail "clock window at $(e2e_position "$w"), not 400,300"

e2e_step "its face changes as the seconds pass"
import -display "$DISPLAY" -window "$w" "$E2E_DIR/face-1.png"
sleep 2
import -display "$DISPLAY" -window "$w" "$E2E_DIR/face-2.png"
cmp -s "$E2E_DIR/face-1.png" "$E2E_DIR/face-2.png" && e2e_fail "the clock face did not change"

e2e_step "at 10:00 the chime and the alarm come, each launch once"
e2e_wait_for 15 "the alarm window" xdotool search --onlyvisible --name '^Stand up$'
chime_launched() { (($(opened_count https://example.org/chime) >= 1)); }
alarm_launched() { (($(opened_count "file://$notes") >= 1)); }
e2e_wait_for 10 "the chime's launch" chime_launched
e2e_wait_for 10 "the alarm's launch" alarm_launched
e2e_screenshot ten-oclock >/dev/null
sleep 3 # any second launch would come now
(($(opened_count https://example.org/chime) == 1)) || e2e_fail "the chime launched more than once"
(($(opened_count "file://$notes") == 1)) || e2e_fail "the alarm launched more than once"
e2e_notifications | grep -qxF $'Chime\tChime on the hour: 10:00' ||
    e2e_fail "no chime balloon: $(e2e_notifications)"
e2e_notifications | grep -qxF $'Stand up\tStretch' || e2e_fail "no alarm balloon: $(e2e_notifications)"

e2e_step "dragging the time moves the window, and the release writes the position file"
xdotool mousemove --window "$w" 94 50 mousedown 1
for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove_relative -- -4 6
    sleep 0.05
done
xdotool mouseup 1
moved_to() { [[ $(e2e_position "$w") == "$1" ]]; }
e2e_wait_for 5 "the window to follow the mouse to 360,360 (it is at $(e2e_position "$w"))" \
    moved_to 360,360
positions=$E2E_CONFIG_DIR/Kestrine.cfg
e2e_wait_for 5 "the position file" grep -q $'^Left=360\r$' "$positions"
grep -q $'^\[Clock\]\r$' "$positions" || e2e_fail "no Clock section in $positions"

e2e_step "a minute after start the day of the month is recorded"
wait_until=$((started + 63))
while ((SECONDS < wait_until)); do sleep 1; done
e2e_wait_for 10 "General/LastDay=20" grep -q $'^LastDay=20\r$' "$E2E_SETTINGS"

e2e_step "exit saves the place; the next start shows the clock there"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
e2e_start_kestrine
e2e_wait_for 15 "the clock window after the restart" e2e_window Clock
w=$(e2e_window Clock)
sleep 0.5
[[ $(e2e_position "$w") == 360,360 ]] || e2e_fail "restored at $(e2e_position "$w"), not 360,360"
