#!/usr/bin/env bash
# The power benchmark: what Kestrine costs while it waits, beside the floor
# program (bench/shell/floor.cpp, a bare Qt tray icon linking the same Qt
# modules), both built in Release, on Xvfb with trayer (an XEmbed tray), each
# in a fresh home, in one run.
#
#   bench/power/run.sh [BUILD_DIR]      (default: build-bench)
#
# For each state it counts wake-ups (voluntary and involuntary context
# switches of all the process's threads) per second and the CPU time used,
# over SECONDS_PER_STATE (default 300 for the idle states, 60 for the others):
#   floor         the floor program
#   idle          Kestrine, countdown stopped, floating windows hidden
#   countdown     a one-hour countdown running
#   clock         the clock window shown
#   one-second    a one-second period with its alert window and balloon
#   one-second-no-window   the same without the alert window
#   three-timers  the menu's countdown and two named timers running, with
#                 the tray icon's pie of the time left
# and once per program: the start (exec to the tray icon docked, median of
# RUNS, default 7) and the resident memory two seconds after it, the X
# connections Kestrine opens at start, and how often it reads the time-zone
# file per wake-up while a countdown runs. Prints a Markdown table with the
# ratios to the floor and the targets.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$repo/build-bench}
RUNS=${RUNS:-7}
IDLE_SECONDS=${IDLE_SECONDS:-300}
BUSY_SECONDS=${BUSY_SECONDS:-60}

"$repo/scripts/ensure-deps.sh" build run test bench
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRINE_TESTS=OFF \
    -DKESTRINE_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target kestrine shell_floor shell_trayprobe >/dev/null

export KESTRINE=$build/kestrine
export E2E_ARTIFACTS=$build/bench-power
E2E_NAME=power
source "$repo/tests/e2e/lib.sh"
set +e
e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
probe=$build/bench/shell/shell_trayprobe
floor=$build/bench/shell/shell_floor
ticks=$(getconf CLK_TCK)

# Context switches of all threads, and CPU ticks, of a process.
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print n + 0}'
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
fresh_home() {
    rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"/*
    mkdir -p "$XDG_CONFIG_HOME/Velmor"
    [[ -n ${1:-} ]] && printf '%b' "$1" >"$XDG_CONFIG_HOME/Velmor/Velmor.cfg"
    return 0
}

# Start and memory: "ms kB" for one start in a fresh home.
measure_start() {
    fresh_home
    local out pid ms kb
    out=$("$probe" --timeout 30 --log "$E2E_DIR/programs.log" -- "$1" 2>>"$E2E_DIR/probe.err") ||
        e2e_fail "$1 did not dock"
    read -r pid ms <<<"$out"
    sleep 2
    kb=$(rss_kb "$pid")
    kill -KILL "$pid"
    while e2e_running "$pid"; do sleep 0.05; done
    echo "$ms $kb"
}
declare -A start_ms rss
for program in floor kestrine; do
    binary=$floor
    [[ $program == kestrine ]] && binary=$KESTRINE
    measure_start "$binary" >/dev/null # warm the file cache
    results=()
    for ((i = 0; i < RUNS; i++)); do results+=("$(measure_start "$binary")"); done
    start_ms[$program]=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
    rss[$program]=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
    e2e_log "$program: starts ${start_ms[$program]} ms, ${rss[$program]} kB"
done

# X connections Kestrine opens from exec to the icon docked: the X setup
# requests it sends (each connection sends one: "l\0\v\0", little-endian,
# protocol 11). A look at whether the server's socket answers is none.
fresh_home
: >"$E2E_DIR/strace-start.out"
strace -f -qq -e trace=connect,write,writev,sendmsg -s 8 -o "$E2E_DIR/connect.trace" \
    "$probe" --timeout 30 --log "$E2E_DIR/programs.log" -- "$KESTRINE" >"$E2E_DIR/strace-start.out" &
tracer=$!
e2e_wait_for 60 "Kestrine under strace to dock" grep -q . "$E2E_DIR/strace-start.out"
read -r spid _ <"$E2E_DIR/strace-start.out"
kill -KILL "$spid" 2>/dev/null
wait "$tracer"
# Kestrine's own (its main thread's), not the probe's.
x_connections=$(grep "^$spid " "$E2E_DIR/connect.trace" | grep -c '"l\\0\\v\\0')

# state NAME SETTINGS SECONDS [PROGRAM]: wake-ups per second and CPU % over
# SECONDS, from 65 s after the icon docked (past what a start does once: the
# look for a tray eight seconds in, and the day's first record, a minute in,
# a save with its fsync).
declare -A wakeups cpu
state() {
    local name=$1 settings=$2 seconds=$3 binary=${4:-$KESTRINE} pid s0 c0
    fresh_home "$settings"
    read -r pid _ < <("$probe" --log "$E2E_DIR/programs.log" -- "$binary")
    E2E_PIDS+=("$pid")
    sleep 65
    s0=$(switches "$pid")
    c0=$(cpu_ticks "$pid")
    sleep "$seconds"
    wakeups[$name]=$(awk -v a="$s0" -v b="$(switches "$pid")" -v s="$seconds" \
        'BEGIN {printf "%.2f", (b - a) / s}')
    cpu[$name]=$(awk -v a="$c0" -v b="$(cpu_ticks "$pid")" -v hz="$ticks" -v s="$seconds" \
        'BEGIN {printf "%.4f", 100 * (b - a) / hz / s}')
    e2e_log "$name: ${wakeups[$name]} wake-ups/s, ${cpu[$name]} % CPU over ${seconds}s"
    kill -KILL "$pid"
    while e2e_running "$pid"; do sleep 0.05; done
}
state floor "" "$IDLE_SECONDS" "$floor"
state idle "" "$IDLE_SECONDS"
state countdown '[Timer]\r\nTimer=3600000\r\nEnabled=1\r\n' "$BUSY_SECONDS"
state clock '[Clock]\r\nWindow=1\r\n' "$BUSY_SECONDS"
state one-second '[Timer]\r\nTimer=1000\r\nEnabled=1\r\nShowMessage=1\r\nShowNotifier=1\r\n' \
    "$BUSY_SECONDS"
state one-second-no-window '[Timer]\r\nTimer=1000\r\nEnabled=1\r\nShowMessage=0\r\nShowNotifier=1\r\n' \
    "$BUSY_SECONDS"
state three-timers '[Timer]\r\nTimer=3600000\r\nEnabled=1\r\n\r\n[Timer: Tea]\r\nTimer=1800000\r\nEnabled=1\r\n\r\n[Timer: Pomodoro]\r\nTimer=1500000\r\nEnabled=1\r\n\r\n[General]\r\nTrayProgress=1\r\n' \
    "$BUSY_SECONDS"

# Reads of the time-zone file per wake-up while a countdown runs.
fresh_home '[Timer]\r\nTimer=3600000\r\nEnabled=1\r\n'
read -r zpid _ < <("$probe" --log "$E2E_DIR/programs.log" -- "$KESTRINE")
E2E_PIDS+=("$zpid")
sleep 3
z0=$(switches "$zpid")
timeout 20 strace -f -qq -p "$zpid" -e trace=%file -o "$E2E_DIR/zone.trace" 2>/dev/null
z1=$(switches "$zpid")
kill -KILL "$zpid"
zone_reads=$(grep -c '/etc/localtime' "$E2E_DIR/zone.trace")
# strace's own stops count as switches: take the countdown's wake-ups instead.
zone_per_wakeup=$(awk -v r="$zone_reads" -v w="${wakeups[countdown]}" \
    'BEGIN {printf "%.2f", (w > 0) ? r / (w * 20) : 0}')

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN {print (r <= t) ? "met" : "MISSED"}'; }
echo
echo "| Measure | Floor | Kestrine | Kestrine / floor | Target | |"
echo "|---|---|---|---|---|---|"
echo "| Wake-ups/s, nothing running, windows hidden (${IDLE_SECONDS} s) | ${wakeups[floor]} | ${wakeups[idle]} | | ≤ 0.05 | $(verdict "${wakeups[idle]}" 0.05) |"
# A floor that used no clock tick at all: at most two ticks of the span.
idle_cpu_verdict=$(awk -v k="${cpu[idle]}" -v f="${cpu[floor]}" -v hz="$ticks" -v s="$IDLE_SECONDS" \
    'BEGIN {limit = (f > 0) ? 2 * f : 100 * 2 / hz / s; print (k <= limit) ? "met" : "MISSED"}')
echo "| Idle CPU, same (% of one core) | ${cpu[floor]} | ${cpu[idle]} | $(ratio "${cpu[idle]}" "${cpu[floor]}") | ≤ 2 × floor (2 clock ticks where it used none) | $idle_cpu_verdict |"
echo "| Wake-ups/s, a one-hour countdown running (${BUSY_SECONDS} s) | | ${wakeups[countdown]} | | ≤ 1.1 | $(verdict "${wakeups[countdown]}" 1.1) |"
echo "| Wake-ups/s, the clock window shown | | ${wakeups[clock]} | | ≤ 1.1 | $(verdict "${wakeups[clock]}" 1.1) |"
echo "| Wake-ups/s, a one-second period with its alerts (window and balloon) | | ${wakeups[one-second]} | | ≤ 2 | $(verdict "${wakeups[one-second]}" 2) |"
echo "| Wake-ups/s, a one-second period, balloon only (no alert window) | | ${wakeups[one-second-no-window]} | | ≤ 2 | $(verdict "${wakeups[one-second-no-window]}" 2) |"
echo "| Wake-ups/s, three timers running, with the pie of the time left | | ${wakeups[three-timers]} | | ≤ 1.1 | $(verdict "${wakeups[three-timers]}" 1.1) |"
echo "| CPU: countdown / clock / one-second (%) | | ${cpu[countdown]} / ${cpu[clock]} / ${cpu[one-second]} | | | |"
echo "| Start to tray icon docked (ms, median of $RUNS) | ${start_ms[floor]} | ${start_ms[kestrine]} | $(ratio "${start_ms[kestrine]}" "${start_ms[floor]}") | ≤ 1.2 × floor | $(verdict "$(ratio "${start_ms[kestrine]}" "${start_ms[floor]}")" 1.2) |"
echo "| Resident memory after start (kB, median of $RUNS) | ${rss[floor]} | ${rss[kestrine]} | $(ratio "${rss[kestrine]}" "${rss[floor]}") | ≤ 1.05 × floor | $(verdict "$(ratio "${rss[kestrine]}" "${rss[floor]}")" 1.05) |"
echo "| X connections opened at start | | $x_connections | | 1 | $(verdict "$x_connections" 1) |"
echo "| Time-zone file reads per wake-up, countdown running | | $zone_per_wakeup | | ≤ 1 | $(verdict "$zone_per_wakeup" 1) |"
