#!/usr/bin/env bash
# Two timers at once on a real X server with a tray: the menu's countdown
# repeats every 5 s while "Tea", made from the command line, runs 3 s once.
# Tea's alert comes once, the menu's countdown's come on time, --timers says
# so, and both timers are there again after a restart.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
launch=$E2E_TMP/first.txt
echo "first" >"$launch"
e2e_write_settings "[Timer]
Timer=5000
Enabled=1
Launch=$launch
ShowNotifier=0
ShowMessage=0"

kestrine() {
    KOUT=$(timeout $((30 * E2E_SLOW)) "$KESTRINE" "$@" 2>"$E2E_DIR/command.err")
    KSTATUS=$?
    e2e_log "kestrine $* -> $KSTATUS${KOUT:+, out: ${KOUT//$'\t'/ }}"
    ((KSTATUS == 0)) || e2e_fail "kestrine $* ended with $KSTATUS: $(cat "$E2E_DIR/command.err")"
}
tea_alerts() { xdotool search --all --onlyvisible --pid "$E2E_KPID" --name '^Tea$' 2>/dev/null | wc -l; }
first_launches() { grep -c "$launch" "$E2E_OPENED" 2>/dev/null || true; }

e2e_step "Tea runs once beside the menu's countdown"
e2e_start_kestrine
e2e_wait_for 10 "Kestrine on the bus" "$KESTRINE" --status
kestrine --timer Tea --set 3s --once --start
began=$SECONDS
e2e_wait_for 8 "Tea's alert" e2e_window Tea
e2e_wait_for 12 "two of the menu's countdown's firings" eval '(($(first_launches) >= 2))'
sleep $((2 * E2E_SLOW))
elapsed=$((SECONDS - began))
(($(tea_alerts) == 1)) || e2e_fail "$(tea_alerts) alert windows for Tea, expected one"
launches=$(first_launches)
# Every 5 s from the start, give or take the start-up and a second.
((launches >= elapsed / 5 && launches <= elapsed / 5 + 2)) ||
    e2e_fail "the menu's countdown fired $launches times in ${elapsed}s"
e2e_screenshot two-timers >/dev/null

e2e_step "--timers says so"
kestrine --timers
[[ $KOUT == *$'Tea\tstopped\t00:00:03\t00:00:03\tonce'* ]] || e2e_fail "--timers: $KOUT"
[[ $KOUT == *$'Timer\trunning\t'*$'\t00:00:05\trepeat'* ]] || e2e_fail "--timers: $KOUT"

e2e_step "both survive a restart"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
grep -q '^\[Timer: Tea\]' "$E2E_SETTINGS" || e2e_fail "no [Timer: Tea] section: $(cat "$E2E_SETTINGS")"
e2e_start_kestrine
e2e_wait_for 10 "Kestrine on the bus" "$KESTRINE" --status
kestrine --timers
[[ $KOUT == *$'Tea\tstopped\t00:00:03\t00:00:03\tonce'* ]] || e2e_fail "after the restart: $KOUT"
[[ $KOUT == *$'Timer\trunning\t'* ]] || e2e_fail "after the restart: $KOUT"
kestrine --remove-timer Tea
kestrine --timers
[[ $KOUT != *Tea* ]] || e2e_fail "Tea is still there: $KOUT"
