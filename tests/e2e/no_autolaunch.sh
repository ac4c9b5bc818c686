#!/usr/bin/env bash
# An X display and no session bus (no DBUS_SESSION_BUS_ADDRESS, nothing at
# $XDG_RUNTIME_DIR/bus): Kestrine runs in the tray without a bus, a command
# says there is none and ends with status 1, and neither starts a bus daemon
# behind the user's back (the bus library would autolaunch one that outlives
# them). Then the standard socket: a bus at $XDG_RUNTIME_DIR/bus is found
# without the variable, and when that bus restarts Kestrine takes its name on
# the new one.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_trayer

# kestrine ARGS...: runs a command; KOUT, KERR and KSTATUS hold what came of it.
kestrine() {
    local out=$E2E_DIR/command.out err=$E2E_DIR/command.err
    timeout $((30 * E2E_SLOW)) "$KESTRINE" "$@" >"$out" 2>"$err"
    KSTATUS=$?
    KOUT=$(cat "$out")
    KERR=$(cat "$err")
    e2e_log "kestrine $* -> $KSTATUS${KOUT:+, out: $KOUT}${KERR:+, err: ${KERR%%$'\n'*}}"
}

# Bus daemons and their launchers started from this journey's world: an
# autolaunched bus inherits the environment of whoever autolaunched it, so
# it carries this journey's private HOME (no other journey's) and display.
autolaunched() {
    local environ pid name vars
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        name=$(cat "/proc/$pid/comm" 2>/dev/null) || continue
        [[ $name == dbus-daemon || $name == dbus-launch ]] || continue
        vars=$({ tr '\0' '\n' <"$environ"; } 2>/dev/null) || continue
        grep -qx "HOME=$HOME" <<<"$vars" && grep -qx "DISPLAY=$DISPLAY" <<<"$vars" &&
            echo "$pid $name"
    done
}

expect_no_bus_started() {
    local found
    found=$(autolaunched)
    if [[ -n $found ]]; then
        # Started from this journey's world, behind its back: stop it.
        kill $(awk '{print $1}' <<<"$found") 2>/dev/null
        e2e_fail "a bus daemon was started on $DISPLAY: $found"
    fi
    [[ ! -e $HOME/.dbus ]] || e2e_fail "an autolaunch left $HOME/.dbus behind"
}

no_bus_line="DBUS_SESSION_BUS_ADDRESS is not set and there is no bus socket $XDG_RUNTIME_DIR/bus"

e2e_step "Kestrine starts in the tray without a session bus"
e2e_start_kestrine
first=$E2E_KPID
e2e_wait_for 15 "the icon to dock" e2e_docked "$first"
grep -qF "kestrine: no session bus ($no_bus_line); commands cannot reach this Kestrine" "$E2E_KERR" ||
    e2e_fail "Kestrine did not say it has no session bus: $(cat "$E2E_KERR")"

e2e_step "a command says there is no session bus, and starts none"
for command in --status --start --quit; do
    kestrine "$command"
    ((KSTATUS == 1)) || e2e_fail "$command: status $KSTATUS, expected 1; stderr: $KERR"
    [[ $KERR == "kestrine: no session bus, so the running Kestrine cannot be reached ($no_bus_line)" ]] ||
        e2e_fail "$command: $KERR"
done
e2e_running "$first" || e2e_fail "Kestrine ended"
expect_no_bus_started

e2e_step "ended by SIGTERM, it leaves no bus daemon behind"
kill -TERM "$first"
e2e_wait_exit "$first" 15
((E2E_STATUS == 0)) || e2e_fail "Kestrine ended with status $E2E_STATUS"
expect_no_bus_started

e2e_step "a bus at \$XDG_RUNTIME_DIR/bus is found without the variable"
cat >"$E2E_TMP/runtime-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
# The journey's own bus, started without the display so that it never
# counts as autolaunched.
start_runtime_bus() {
    rm -f "$XDG_RUNTIME_DIR/bus"
    env -u DISPLAY dbus-daemon --config-file="$E2E_TMP/runtime-bus.conf" --nofork \
        >>"$E2E_DIR/bus-daemon.log" 2>&1 &
    E2E_BUSPID=$!
    E2E_PIDS+=("$E2E_BUSPID")
    e2e_wait_for 10 "the bus socket" test -S "$XDG_RUNTIME_DIR/bus"
}
start_runtime_bus
e2e_start_kestrine
second=$E2E_KPID
e2e_wait_for 15 "the icon to dock" e2e_docked "$second"
status_answers() {
    kestrine --status
    ((KSTATUS == 0)) && [[ $KOUT == "stopped 00:00:30 of 00:00:30" ]]
}
e2e_wait_for 10 "--status to answer over the bus at \$XDG_RUNTIME_DIR/bus" status_answers

e2e_step "the bus restarts: Kestrine takes its name on the new one"
kill -TERM "$E2E_BUSPID"
wait "$E2E_BUSPID" 2>/dev/null
e2e_forget "$E2E_BUSPID"
e2e_wait_for 10 "Kestrine to notice the bus went away" \
    grep -q 'the session bus went away' "$E2E_KERR"
start_runtime_bus
e2e_wait_for 15 "--status to answer over the restarted bus" status_answers
grep -q 'connected to the session bus; commands reach this Kestrine' "$E2E_KERR" ||
    e2e_fail "Kestrine did not say it is reachable again: $(cat "$E2E_KERR")"

e2e_step "--quit ends it"
kestrine --quit
((KSTATUS == 0)) || e2e_fail "--quit: status $KSTATUS; stderr: $KERR"
e2e_wait_exit "$second" 10
expect_no_bus_started
