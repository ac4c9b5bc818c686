#!/usr/bin/env bash
# Under a file-size limit (ulimit -f) smaller than the settings file, the
# save at exit cannot be written. Kestrine must not be killed in the middle
# of it: it ends normally, says why the save failed, keeps the old file and
# leaves no temporary file behind.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer

# A settings file of about 40 KB, against a limit of 16 KB.
e2e_write_settings "[Timer]
Timer=45000
[Notes]
Text=$(head -c 40000 /dev/zero | tr '\0' 'x')"
cp -p "$E2E_SETTINGS" "$E2E_TMP/settings.before"

e2e_step "Kestrine starts under a file-size limit below the settings file's size"
e2e_start_kestrine prlimit --fsize=16384 --
e2e_wait_for 15 "the icon to dock" e2e_docked "$E2E_KPID"
[[ $(awk '/^Max file size/ {print $4}' "/proc/$E2E_KPID/limits") == 16384 ]] ||
    e2e_fail "the file-size limit did not reach Kestrine"

e2e_step "SIGTERM: the save fails, Kestrine ends normally and says why"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "Kestrine ended with status $E2E_STATUS"
grep -q 'Velmor.cfg.*File too large' "$E2E_KERR" || e2e_fail "the failed save was not reported on stderr"
cmp -s "$E2E_SETTINGS" "$E2E_TMP/settings.before" || e2e_fail "the settings file changed"
# The lock beside the file that serialises saves stays by design.
leftovers=$(find "$E2E_CONFIG_DIR" -mindepth 1 ! -name Velmor.cfg ! -name Velmor.cfg.lock)
[[ -z $leftovers ]] || e2e_fail "the failed save left files behind: $leftovers"
