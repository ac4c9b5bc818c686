#!/usr/bin/env bash
# Kestrine driven from the command line over the session bus: a new period
# fires the alert when it has run out (and scripts hear it), --status shows
# the countdown, the floating windows come and go, scripts switch the chime,
# a bad command changes nothing and says so in one line, --quit saves and
# ends Kestrine; with none running, --status and --quit say so and a command
# starts Kestrine and is carried out there. While the start-up error box is
# open the commands are answered at once; while another program holds
# Kestrine's name nothing goes to that program, and Kestrine takes the name
# once it is free.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
e2e_write_settings '[Timer]
Timer=45000
ShowNotifier=0
ShowMessage=1
Title=E2E Command'

# kestrine ARGS...: runs a command; KOUT, KERR and KSTATUS hold what came of it.
# KENV, when set, is a command to run it through (env -u ...).
KENV=()
kestrine() {
    local out=$E2E_DIR/command.out err=$E2E_DIR/command.err
    timeout $((30 * E2E_SLOW)) "${KENV[@]}" "$KESTRINE" "$@" >"$out" 2>"$err"
    KSTATUS=$?
    KOUT=$(cat "$out")
    KERR=$(cat "$err")
    local line="$*"
    ((${#line} <= 100)) || line="${line:0:100}..."
    e2e_log "kestrine $line -> $KSTATUS${KOUT:+, out: $KOUT}${KERR:+, err: ${KERR%%$'\n'*}}"
}

expect_status() {
    ((KSTATUS == $1)) || e2e_fail "status $KSTATUS, expected $1; stderr: $KERR"
}

# Visible windows of the running Kestrine titled $1.
window_of_kestrine() {
    local w
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ $(xdotool getwindowpid "$w" 2>/dev/null) == "$E2E_KPID" ]] && return 0
    done
    return 1
}
no_window_of_kestrine() { ! window_of_kestrine "$1"; }

e2e_step "Kestrine starts"
e2e_start_kestrine
first=$E2E_KPID
e2e_wait_for 15 "the icon to dock" e2e_docked "$first"

e2e_step "--status shows the stopped countdown"
kestrine --status
expect_status 0
[[ $KOUT == "stopped 00:00:45 of 00:00:45" ]] || e2e_fail "status: $KOUT"

e2e_step "--set 3s fires the alert three seconds later, and scripts hear it"
dbus-monitor --session "type='signal',interface='org.velmor.Kestrine'" \
    >"$E2E_DIR/signals.log" 2>&1 &
E2E_PIDS+=($!)
# The monitor is listening once the bus has told it its name.
e2e_wait_for 10 "dbus-monitor to listen" grep -q 'member=NameAcquired' "$E2E_DIR/signals.log"
set_at=$(date +%s%N)
kestrine --set 3s
expect_status 0
e2e_wait_for 10 "the alert window" window_of_kestrine "E2E Command"
fired_ms=$((($(date +%s%N) - set_at) / 1000000))
e2e_log "the alert came ${fired_ms} ms after --set 3s"
((fired_ms >= 2500)) || e2e_fail "the alert came after ${fired_ms} ms, before the period ran out"
e2e_screenshot fired >/dev/null
e2e_wait_for 10 "the Expired signal" \
    grep -q 'path=/org/velmor/Kestrine; interface=org.velmor.Kestrine; member=Expired' \
    "$E2E_DIR/signals.log"

e2e_step "--status shows the running countdown, as text and as JSON"
kestrine --status
expect_status 0
[[ $KOUT =~ ^running\ 00:00:0[0-3]\ of\ 00:00:03$ ]] || e2e_fail "status: $KOUT"
kestrine --status --json
expect_status 0
[[ $KOUT =~ ^\{\"state\":\"running\",\"remaining\":\"00:00:0[0-3]\",\"period\":\"00:00:03\",\"remaining_ms\":[0-3]000,\"period_ms\":3000\}$ ]] ||
    e2e_fail "status as JSON: $KOUT"

e2e_step "commands to a running Kestrine need no display"
KENV=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
kestrine --status
KENV=()
expect_status 0
[[ $KOUT == running\ * ]] || e2e_fail "status without a display: $KOUT"

e2e_step "--stop, --reset and --start"
kestrine --stop
expect_status 0
kestrine --reset
expect_status 0
kestrine --status
[[ $KOUT == "stopped 00:00:03 of 00:00:03" ]] || e2e_fail "after --stop and --reset: $KOUT"
kestrine --start
expect_status 0
kestrine --status
[[ $KOUT == running\ * ]] || e2e_fail "after --start: $KOUT"
kestrine --stop

e2e_step "a period with units, unquoted"
kestrine --set 1h 30m
expect_status 0
kestrine --status
[[ $KOUT =~ ^running\ 01:(30:00|29:5[0-9])\ of\ 01:30:00$ ]] || e2e_fail "after --set 1h 30m: $KOUT"
kestrine --set 3s
kestrine --stop
kestrine --reset

e2e_step "scripts switch the chime and set the alarm, saved at once"
bus_set() {
    dbus-send --session --print-reply --dest=org.velmor.Kestrine /org/velmor/Kestrine \
        org.freedesktop.DBus.Properties.Set string:org.velmor.Kestrine "string:$1" "variant:$2"
}
bus_set ChimeEnabled boolean:true >/dev/null || e2e_fail "ChimeEnabled could not be set"
bus_set AlarmHour int32:7 >/dev/null || e2e_fail "AlarmHour could not be set"
grep -q $'^\[Chime\]\r$' "$E2E_SETTINGS" && grep -q $'^Hour=7\r$' "$E2E_SETTINGS" ||
    e2e_fail "the chime and the alarm were not saved: $(cat "$E2E_SETTINGS")"
refused=$(bus_set AlarmHour int32:24 2>&1) && e2e_fail "AlarmHour 24 was taken"
[[ $refused == *"AlarmHour runs from 0 to 23, not 24"* ]] || e2e_fail "refusal: $refused"
value=$(dbus-send --session --print-reply --dest=org.velmor.Kestrine / \
    org.freedesktop.DBus.Properties.Get string:org.velmor.Kestrine string:AlarmHour)
[[ $value == *"int32 7"* ]] || e2e_fail "the old object / does not answer: $value"

e2e_step "the floating windows come and go"
kestrine --toggle-timer
expect_status 0
e2e_wait_for 10 "the timer window" window_of_kestrine Timer
kestrine --toggle-clock
expect_status 0
e2e_wait_for 10 "the clock window" window_of_kestrine Clock
kestrine --toggle-timer
e2e_wait_for 10 "the timer window to go" no_window_of_kestrine Timer

e2e_step "the dialogs' commands are answered"
kestrine --settings
expect_status 0
kestrine --about
expect_status 0

e2e_step "a bad period changes nothing and says why in one line"
kestrine --set 99:99
expect_status 2
[[ $KERR == 'kestrine: bad period "99:99": '*$'\n'"Try 'kestrine --help'." ]] ||
    e2e_fail "message: $KERR"
[[ $(wc -l <<<"$KERR") -eq 2 ]] || e2e_fail "more than the line and the hint: $KERR"
kestrine --set "$(printf '%0100000d' 9)"
expect_status 2
[[ $(wc -l <<<"$KERR") -eq 2 && ${#KERR} -lt 300 ]] ||
    e2e_fail "a long value made a long message (${#KERR} characters)"
kestrine --status
[[ $KOUT == "stopped 00:00:03 of 00:00:03" ]] || e2e_fail "a bad period changed the countdown: $KOUT"

e2e_step "without a session bus the command says so"
KENV=(env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY)
kestrine --status
KENV=()
expect_status 1
[[ $KERR == "kestrine: no session bus, so the running Kestrine cannot be reached"* ]] ||
    e2e_fail "message: $KERR"

e2e_step "--quit saves and ends Kestrine"
kestrine --quit
expect_status 0
e2e_wait_exit "$first" 5
((E2E_STATUS == 0)) || e2e_fail "Kestrine ended with status $E2E_STATUS"
grep -q $'^Timer=3000\r$' "$E2E_SETTINGS" || e2e_fail "the period was not saved"
grep -q $'^Enabled=0\r$' "$E2E_SETTINGS" || e2e_fail "the stopped countdown was not saved"
grep -q $'^Window=1\r$' "$E2E_SETTINGS" || e2e_fail "the clock window was not saved"

e2e_step "with none running, --status and --quit say so"
kestrine --status
expect_status 3
[[ $KOUT == "Kestrine is not running" ]] || e2e_fail "status: $KOUT"
kestrine --status --json
expect_status 3
[[ $KOUT == '{"state":"not running"}' ]] || e2e_fail "status as JSON: $KOUT"
kestrine --quit
expect_status 3

e2e_step "with none running, a command starts Kestrine and is carried out there"
E2E_KRUNS=$((E2E_KRUNS + 1))
second_out=$E2E_DIR/kestrine-$E2E_KRUNS.out
"$KESTRINE" --set 2s >"$second_out" 2>"$E2E_DIR/kestrine-$E2E_KRUNS.err" &
second=$!
E2E_PIDS+=("$second")
E2E_KPID=$second
e2e_wait_for 15 "its icon to dock" e2e_docked "$second"
e2e_wait_for 10 "the alert window" window_of_kestrine "E2E Command"
kestrine --status
expect_status 0
[[ $KOUT == *" of 00:00:02" ]] || e2e_fail "status: $KOUT"
kestrine --quit
expect_status 0
e2e_wait_exit "$second" 5
((E2E_STATUS == 0)) || e2e_fail "Kestrine ended with status $E2E_STATUS"
grep -q $'^Timer=2000\r$' "$E2E_SETTINGS" || e2e_fail "the period of the start-up command was not saved"

e2e_step "while the start-up error box is open, commands are answered at once"
kestrine --quit >/dev/null 2>&1
e2e_wait_exit "$second" 10
mkdir -p "$E2E_SETTINGS.saved" && mv "$E2E_SETTINGS" "$E2E_SETTINGS.saved/"
mkdir "$E2E_SETTINGS" # a folder where the file goes: it cannot be read
e2e_start_kestrine
boxed=$E2E_KPID
error_box() { xdotool search --all --onlyvisible --pid "$boxed" --name '^Kestrine$'; }
e2e_wait_for 15 "the start-up error box" error_box
kestrine --status
expect_status 0
[[ $KOUT == "stopped 00:00:30 of 00:00:30" ]] || e2e_fail "status at the error box: $KOUT"
for command in --start --quit; do
    kestrine "$command"
    expect_status 1
    [[ $KERR == "kestrine: Kestrine has not finished starting"* ]] || e2e_fail "$command: $KERR"
done
e2e_running "$boxed" || e2e_fail "Kestrine ended at the error box"
xdotool key --window "$(error_box | head -n1)" Return
e2e_wait_for 10 "the error box to close" bash -c "! xdotool search --all --onlyvisible --pid $boxed --name '^Kestrine\$'"
rmdir "$E2E_SETTINGS" && mv "$E2E_SETTINGS.saved/Velmor.cfg" "$E2E_SETTINGS"
kestrine --start
expect_status 0
kestrine --quit
expect_status 0
e2e_wait_exit "$boxed" 10

e2e_step "another program holds Kestrine's name: nothing goes to it"
e2e_start_fakebus --own=org.velmor.Kestrine
squatter=${E2E_PIDS[-1]}
e2e_start_kestrine
queued=$E2E_KPID
e2e_wait_for 15 "its icon to dock" e2e_docked "$queued"
e2e_wait_for 10 "Kestrine to say it waits for its name" \
    grep -q "holds the name org.velmor.Kestrine on the session bus; this Kestrine takes it" "$E2E_KERR"
kestrine --status
expect_status 1
[[ -z $KOUT && $KERR == "kestrine: the name org.velmor.Kestrine on the session bus belongs to another program (process $squatter, e2e_fakebus), not to the Kestrine that runs (process $queued, kestrine);"* ]] ||
    e2e_fail "status with the name held by another program: $KOUT $KERR"

e2e_step "once that program ends, Kestrine takes its name"
kill -TERM "$squatter"
wait "$squatter" 2>/dev/null
e2e_forget "$squatter"
e2e_wait_for 10 "Kestrine to take its name" grep -q 'took the name org.velmor.Kestrine' "$E2E_KERR"
kestrine --status
expect_status 0
kestrine --quit
expect_status 0
e2e_wait_exit "$queued" 10
