#!/usr/bin/env bash
# The alarm snoozed from its notification on the real program: a notification
# server on the private bus offers the alarm's buttons and the user chooses
# "Snooze"; the alarm's window closes at once, and the alarm comes again,
# titled as snoozed, when the wall clock reaches the minute it named (the
# clock is moved on meanwhile, through libfaketime, so the journey does not
# wait the whole minute). --snooze then snoozes it from the command line.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_fakebus --watcher --notifications=plain --answer=snooze

e2e_write_settings "[Alarm]
Enabled=1
Hour=7
Minute=0
Title=Wake up
Message=Coffee
SnoozeMinutes=1"

faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[[ -r $faketime_lib ]] || e2e_fail "libfaketime is missing (package faketime)"
# libfaketime must come before the sanitizer runtime in a sanitizer build.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0

# The fake clock is the real one plus an offset read from a file at every
# reading, so the journey can move it on while Kestrine runs. Qt's timers
# keep the real monotonic clock.
clock_file=$E2E_TMP/faketime.rc
offset=$(($(date -d '2026-12-16 06:59:57' +%s) - $(date +%s)))
printf "%+d\n" "$offset" >"$clock_file"

notified() { e2e_notifications | grep -qxF "$1"; }
# e2e_window takes a pattern: the parentheses of the title as any character.
snoozed_title='Wake up .snoozed.'
answered() { grep -q $'^action\t[0-9]*\tsnooze$' "$E2E_BUSLOG"; }

e2e_step "at 07:00 the alarm rings, its notification offering Snooze and Close"
LD_PRELOAD=$faketime_lib FAKETIME_TIMESTAMP_FILE=$clock_file FAKETIME_NO_CACHE=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 e2e_start_kestrine
e2e_wait_for 15 "the alarm's window" e2e_window "Wake up"
e2e_wait_for 10 "the alarm's notification" notified $'Wake up\tCoffee'
awk -F'\t' '$1 == "notify" && $3 == "Wake up" && $10 == "snooze,close" {found = 1}
            END {exit !found}' "$E2E_BUSLOG" ||
    e2e_fail "the notification offers no Snooze and Close: $(grep '^notify' "$E2E_BUSLOG")"
e2e_screenshot alarm >/dev/null

e2e_step "Snooze chosen in the notification closes the alarm's window"
e2e_wait_for 10 "the user's choice" answered
e2e_wait_for 10 "the alarm's window to close" e2e_window_gone "Wake up"

e2e_step "the snoozed alarm comes a minute later by the wall clock"
# Forty seconds on: the snooze is due some twenty seconds of real time later,
# and not before. The clock moves without the kernel's word (libfaketime), so
# Kestrine notices it at its next look at the clock, within a minute.
printf "%+d\n" "$((offset + 40))" >"$clock_file"
sleep 1
e2e_window "$snoozed_title" >/dev/null && e2e_fail "the snoozed alarm came early"
e2e_wait_for 70 "the snoozed alarm's window" e2e_window "$snoozed_title"
e2e_wait_for 10 "the snoozed alarm's notification" notified $'Wake up (snoozed)\tCoffee'
e2e_screenshot snoozed >/dev/null

e2e_step "--snooze snoozes it again from the command line"
"$KESTRINE" --snooze >"$E2E_DIR/snooze.out" 2>&1 || e2e_fail "--snooze failed: $(cat "$E2E_DIR/snooze.out")"
e2e_wait_for 10 "the snoozed alarm's window to close" e2e_window_gone "$snoozed_title"

e2e_log "passed"
