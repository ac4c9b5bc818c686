#!/usr/bin/env bash
# Kestrine's notifications on a server that honours expiries, as MATE's,
# LXQt's and dunst's do. The countdown's notification offers Stop timer and
# Close: it is sent without expiry, period after period one takes the place
# of the last, closing an alert window withdraws it and --stop withdraws it
# for good. The alarm's, with Snooze and Close, is still there ten seconds
# on. Exit (here SIGTERM) takes away every notification Kestrine shows.
# Meanwhile the countdown's sound is a named pipe, ringing until answered:
# it is never opened, Kestrine keeps answering, and says once on stderr why
# no sound plays.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_fakebus --watcher --notifications=plain

faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -r $faketime_lib ]] || e2e_fail "libfaketime is missing (package faketime)"
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0
clock_file=$E2E_TMP/faketime.rc
offset=$(($(date -d '2026-12-16 06:59:46' +%s) - $(date +%s)))
printf "%+d\n" "$offset" >"$clock_file"

pipe=$E2E_TMP/tea.wav
mkfifo "$pipe"
e2e_write_settings "[Timer]
Timer=2000
Enabled=1
Title=Tea
Message=Steep
Sound=$pipe
RepeatSound=1
ShowMessage=1
ShowNotifier=1
[Alarm]
Enabled=1
Hour=7
Minute=0
Title=Wake up
Message=Coffee
[General]
Notifiers=0"

# The Notify calls for a summary: "timeout<TAB>id" a line.
notified() { awk -F'\t' -v s="$1" '$1 == "notify" && $3 == s {print $6 "\t" $8}' "$E2E_BUSLOG"; }
count_notified() { notified "$1" | wc -l; }
at_least_notified() { (($(count_notified "$1") >= $2)); }
showing() { e2e_notifications_showing | awk -F'\t' -v s="$1" '$2 == s' | wc -l; }
shows() { (($(showing "$1") == $2)); }
closed_count() { grep -c $'^closed\t' "$E2E_BUSLOG"; }
more_closed_than() { (($(closed_count) > $1)); }
tea_alerts() { xdotool search --onlyvisible --name '^Tea$' 2>/dev/null; }

e2e_step "period after period, one countdown notification, without expiry"
LD_PRELOAD=$faketime_lib FAKETIME_TIMESTAMP_FILE=$clock_file FAKETIME_NO_CACHE=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 e2e_start_kestrine
e2e_wait_for 20 "three periods' notifications" at_least_notified Tea 3
notified Tea | awk -F'\t' '$1 != 0 {bad = 1} END {exit bad}' ||
    e2e_fail "the countdown's notification was sent with an expiry: $(notified Tea)"
(($(notified Tea | cut -f2 | sort -u | wc -l) == 1)) ||
    e2e_fail "the periods made notifications of their own: $(notified Tea)"
shows Tea 1 || e2e_fail "$(showing Tea) countdown notifications show"

e2e_step "a named pipe as the ringing sound keeps nothing waiting"
timeout 5 "$KESTRINE" --status >"$E2E_DIR/status.out" 2>&1 ||
    e2e_fail "--status got no answer: $(cat "$E2E_DIR/status.out")"
grep -q '^running' "$E2E_DIR/status.out" || e2e_fail "--status said $(cat "$E2E_DIR/status.out")"
(($(grep -c 'not a sound Kestrine can play' "$E2E_KERR") == 1)) ||
    e2e_fail "stderr does not say once why no sound plays: $(cat "$E2E_KERR")"

e2e_step "closing an alert window withdraws the notification"
window=$(tea_alerts | tail -n1)
[[ -n $window ]] || e2e_fail "no alert window"
eval "$(xdotool getwindowgeometry --shell "$window")"
before=$(closed_count)
# Close is the rightmost button at the window's foot.
xdotool mousemove --window "$window" $((WIDTH - 45)) $((HEIGHT - 22)) click 1
e2e_wait_for 5 "the notification to be closed" more_closed_than "$before"
e2e_screenshot window-closed >/dev/null

e2e_step "--stop withdraws it for good"
"$KESTRINE" --stop || e2e_fail "--stop ended with status $?"
e2e_wait_for 5 "no countdown notification" shows Tea 0
sleep 3
shows Tea 0 || e2e_fail "a countdown notification came back after --stop"

e2e_step "the alarm's notification is still there ten seconds on"
e2e_wait_for 20 "the alarm's notification" shows "Wake up" 1
notified "Wake up" | awk -F'\t' '$1 != 0 {bad = 1} END {exit bad}' ||
    e2e_fail "the alarm's notification was sent with an expiry: $(notified "Wake up")"
sleep 10
shows "Wake up" 1 || e2e_fail "the alarm's notification went by itself"
e2e_screenshot alarm >/dev/null

e2e_step "SIGTERM takes every notification away"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
[[ -z $(e2e_notifications_showing) ]] ||
    e2e_fail "notifications left showing: $(e2e_notifications_showing)"
e2e_log "passed"
