#!/usr/bin/env bash
# A settings file that cannot be read stops start-up at an error box. A
# SIGTERM then must not kill Kestrine on the spot: the box goes away, start-up
# finishes and the close path runs, as for a SIGTERM at any other time.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer

# The visible window of the Kestrine started last titled "Kestrine": the
# start-up error box (the controller's own window never shows).
error_box() { xdotool search --all --onlyvisible --pid "$E2E_KPID" --name '^Kestrine$'; }

# Starts Kestrine with a folder where its settings file belongs, and waits
# for the box that reports it.
start_at_error_box() {
    mkdir -p "$E2E_SETTINGS"
    e2e_start_kestrine
    e2e_wait_for 15 "the start-up error box" error_box
    sleep 0.5
}

e2e_step "SIGTERM at the error box: the box closes and the close path saves"
start_at_error_box
# Now the save can write the file the start could not read.
rmdir "$E2E_SETTINGS"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "SIGTERM at the error box ended Kestrine with status $E2E_STATUS"
e2e_expect_bytes "$E2E_SETTINGS" "$E2E_FIRST_EXIT_BYTES"

e2e_step "SIGTERM at the error box when the save fails too: said on stderr, status 0"
rm -f "$E2E_SETTINGS"
start_at_error_box
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "SIGTERM at the error box ended Kestrine with status $E2E_STATUS"
# Once for the start that could not read it, then for the close path's save.
reports=$(grep -c 'Velmor.cfg' "$E2E_KERR")
((reports >= 2)) || e2e_fail "the close path did not report its failed save (found $reports reports)"
[[ -d $E2E_SETTINGS ]] || e2e_fail "the folder in the settings file's place was touched"
rmdir "$E2E_SETTINGS"
