#!/usr/bin/env bash
# The bus flood: the real Release binary on Xvfb with trayer (an XEmbed tray,
# where Kestrine draws balloons itself), balloons on, a countdown running,
# and a burst of CALLS Start calls (default 20000) over BURST_SECONDS seconds
# (default 10) on the session bus, each of which shows "Timer Started!".
#
#   bench/flood/run.sh [BUILD_DIR]        (default build dir: build-bench)
#
# KESTRINE=/path/to/kestrine measures another build of the program (an older
# one, for a before-and-after) with this tree's burst client.
#
# Two bursts, then a third with SIGTERM five seconds into it. For each burst:
# how long until every call was answered, how fast Status was answered during
# it, the longest gap between the countdown's announced ticks (its clocks
# ticking), the CPU time used and the resident memory right after; then the
# memory after a quiet half minute, and how long the SIGTERM took to end the
# program with its exit save.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
"$repo/scripts/ensure-deps.sh" build run test
build=${1:-$repo/build-bench}
CALLS=${CALLS:-20000}
BURST_SECONDS=${BURST_SECONDS:-10}

if [[ -z ${FLOOD_NO_BUILD:-} ]]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRINE_TESTS=OFF \
        >/dev/null
    cmake --build "$build" -j2 --target kestrine bench_flood >/dev/null
fi
export KESTRINE=${KESTRINE:-$build/kestrine}
flood=$build/bench/flood/bench_flood
export E2E_ARTIFACTS=$build/bench-flood
E2E_NAME=flood${FLOOD_TAG:+-$FLOOD_TAG}
source "$repo/tests/e2e/lib.sh"
set +e
e2e_init
e2e_start_x

# A session bus with the limits of the desktop's own (session.conf), which
# lets a client wait for many answers at once.
e2e_start_bus '<limit name="max_incoming_bytes">1000000000</limit>
  <limit name="max_outgoing_bytes">1000000000</limit>
  <limit name="max_message_size">1000000000</limit>
  <limit name="max_match_rules_per_connection">50000</limit>
  <limit name="max_replies_per_connection">50000</limit>'
e2e_start_trayer

# A long period: the countdown runs and ticks, and never fires during the run.
e2e_write_settings "[Timer]
Timer=3600000
Enabled=1
ShowNotifier=1
[General]
Notifiers=1"
e2e_start_kestrine
kpid=$E2E_KPID
e2e_wait_for 15 "the icon to dock" e2e_docked "$kpid"
sleep 3

ticks=$(getconf CLK_TCK)
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$kpid/status"; }
cpu_s() { awk -v hz="$ticks" '{printf "%.2f", ($14 + $15) / hz}' "/proc/$kpid/stat"; }
figure() { awk -v k="$1" '$1 == k {print $2}' "$2"; }

rss_start=$(rss_kb)
rows=()
for burst in 1 2; do
    cpu_before=$(cpu_s)
    out=$E2E_DIR/burst-$burst.txt
    "$flood" "$CALLS" "$BURST_SECONDS" >"$out" 2>"$E2E_DIR/burst-$burst.err" ||
        e2e_log "burst $burst: some calls failed"
    cpu=$(awk -v a="$cpu_before" -v b="$(cpu_s)" 'BEGIN {printf "%.2f", b - a}')
    rows+=("| $burst | $(figure calls_answered "$out")/$(figure calls_sent "$out") | $(figure last_answer_ms "$out") | $(figure status_mean_ms "$out") | $(figure status_max_ms "$out") | $(figure status_failed "$out")/$(figure status_asked "$out") | $(figure countdown_tick_gap_max_ms "$out") | $cpu | $(rss_kb) |")
    e2e_log "burst $burst: $(tr '\n' ' ' <"$out")cpu_s $cpu rss_kb $(rss_kb)"
done
sleep 30
rss_settled=$(rss_kb)
e2e_log "RSS before the bursts $rss_start kB; 30 s after them $rss_settled kB"

# A third burst, and SIGTERM five seconds into it.
"$flood" "$CALLS" "$BURST_SECONDS" >"$E2E_DIR/burst-3.txt" 2>"$E2E_DIR/burst-3.err" &
E2E_PIDS+=($!)
sleep 5
term_start=$(date +%s%N)
kill -TERM "$kpid"
term_wait=${TERM_WAIT:-150}
while e2e_running "$kpid" && (($(date +%s%N) - term_start < term_wait * 1000000000)); do
    sleep 0.05
done
if e2e_running "$kpid"; then
    ended="had not ended after $term_wait s"
else
    wait "$kpid"
    ended="ended after $((($(date +%s%N) - term_start) / 1000000)) ms with status $?"
fi
# The exit save writes keys the file did not have (the chime's Notifier).
saved=no
grep -q $'^\\[Chime\\]\r$' "$E2E_SETTINGS" 2>/dev/null && saved=yes

echo
echo "Program: $KESTRINE; $CALLS Start calls over $BURST_SECONDS s per burst"
echo
echo "| Burst | Answered | Last answer (ms after start) | Status mean (ms) | Status max (ms) | Status failed | Longest tick gap (ms) | CPU (s) | RSS after (kB) |"
echo "|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "RSS before the bursts $rss_start kB; 30 s after them $rss_settled kB"
echo "SIGTERM 5 s into a third burst: $ended; exit save written: $saved"
