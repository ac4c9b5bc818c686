#!/usr/bin/env bash
# Ending Kestrine from outside: a kill -9 leaves no lock behind that blocks
# the next start, and SIGTERM takes the Exit path, which saves what Exit
# saves: an open timer window stays open for the next start.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer

e2e_step "a killed Kestrine does not block the next start"
e2e_start_kestrine
e2e_wait_for 15 "the icon to dock" e2e_docked "$E2E_KPID"
kill -KILL "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 10
[[ ! -e $E2E_SETTINGS ]] || e2e_fail "a killed first start left a settings file"
e2e_start_kestrine
e2e_wait_for 15 "the icon of the restarted copy to dock" e2e_docked "$E2E_KPID"
sleep 1
e2e_running "$E2E_KPID" || e2e_fail "the restarted copy took itself for a second copy and ended"

e2e_step "SIGTERM saves as Exit does"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "SIGTERM ended Kestrine with status $E2E_STATUS"
e2e_expect_bytes "$E2E_SETTINGS" "$E2E_FIRST_EXIT_BYTES"

# Starts Kestrine with its timer window open at 200,100.
start_with_timer_window() {
    e2e_write_settings '[Timer]
Window=1
Top=100
Left=200'
    e2e_start_kestrine
    e2e_wait_for 15 "the timer window" xdotool search --onlyvisible --name '^Timer$'
    sleep 0.5
}

e2e_step "SIGTERM with the timer window open keeps it open for the next start"
start_with_timer_window
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "SIGTERM ended Kestrine with status $E2E_STATUS"
e2e_expect_bytes "$E2E_SETTINGS" '[Timer]\r\nWindow=1\r\nTop=100\r\nLeft=200\r\nTimer=30000\r\nEnabled=0\r\n\r\n[Clock]\r\nWindow=0\r\n\r\n[Chime]\r\nNotifier=0\r\n\r\n'
# Only a close request from the window system writes the second file.
[[ ! -e $E2E_CONFIG_DIR/Kestrine.cfg ]] || e2e_fail "SIGTERM closed the timer window as the window system would"

e2e_step "SIGTERM ends Kestrine even when the save fails, and says why"
start_with_timer_window
# The settings file turns into a folder: it can be neither read nor replaced.
rm -f "$E2E_SETTINGS"
mkdir "$E2E_SETTINGS"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "SIGTERM with a failing save ended with status $E2E_STATUS"
grep -q 'Is a directory' "$E2E_KERR" || e2e_fail "the failed save was not reported on stderr"
[[ ! -e $E2E_CONFIG_DIR/Kestrine.cfg ]] || e2e_fail "the failed save closed the timer window as the window system would"
rmdir "$E2E_SETTINGS"
