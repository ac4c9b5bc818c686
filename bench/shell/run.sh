#!/usr/bin/env bash
# The shell benchmark: Kestrine against the floor program (a bare Qt tray
# icon with a menu, linking the same Qt modules), both built in Release, on
# Xvfb with trayer, each in a private home with no settings file.
#
#   bench/shell/run.sh [BUILD_DIR]      (default: build-bench)
#
# Measures, per program:
#   start   ms from exec to the tray icon docked in trayer (median of RUNS)
#   memory  VmRSS in kB two seconds after the icon docked (median of RUNS)
#   idle    CPU time (utime + stime) over IDLE_SECONDS of idling, as % of
#           one core; for Kestrine also with its clock window shown
# Targets: start and memory within 1.3 x the floor, idle CPU under 0.2 %,
# and under 0.5 % with the clock window shown.
# RUNS (default 7) and IDLE_SECONDS (default 60) can be set in the
# environment. Prints a Markdown table.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
"$repo/scripts/ensure-deps.sh" build run test
build=${1:-$repo/build-bench}
RUNS=${RUNS:-7}
IDLE_SECONDS=${IDLE_SECONDS:-60}

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRINE_TESTS=OFF \
    >/dev/null
cmake --build "$build" -j2 --target kestrine shell_floor shell_trayprobe >/dev/null

export KESTRINE=$build/kestrine
export E2E_ARTIFACTS=$build/bench-shell
E2E_NAME=shell
source "$repo/tests/e2e/lib.sh"
set +e
e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
probe=$build/bench/shell/shell_trayprobe
floor=$build/bench/shell/shell_floor

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# One start of a program in a fresh home: "ms kB".
measure_start() {
    rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"/*
    mkdir -p "$XDG_CONFIG_HOME"
    local out pid ms
    out=$("$probe" --timeout 30 --log "$E2E_DIR/programs.log" -- "$1" 2>>"$E2E_DIR/probe.err") ||
        e2e_fail "$1 did not dock"
    read -r pid ms <<<"$out"
    sleep 2
    local kb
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
    for ((i = 0; i < RUNS; i++)); do
        results+=("$(measure_start "$binary")")
    done
    start_ms[$program]=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
    rss[$program]=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
    e2e_log "$program: starts ${start_ms[$program]} ms, ${rss[$program]} kB (median of $RUNS)"
done

# Idle: both running side by side in fresh homes, measured over the same span.
rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"/*
mkdir -p "$XDG_CONFIG_HOME"
declare -A pid cpu
read -r pid[floor] _ < <("$probe" --log "$E2E_DIR/programs.log" -- "$floor")
read -r pid[kestrine] _ < <("$probe" --log "$E2E_DIR/programs.log" -- "$KESTRINE")
E2E_PIDS+=("${pid[floor]}" "${pid[kestrine]}")
sleep 3
declare -A before
for program in floor kestrine; do before[$program]=$(cpu_ticks "${pid[$program]}"); done
sleep "$IDLE_SECONDS"
for program in floor kestrine; do
    used=$(($(cpu_ticks "${pid[$program]}") - before[$program]))
    cpu[$program]=$(awk -v t="$used" -v hz="$ticks" -v s="$IDLE_SECONDS" \
        'BEGIN {printf "%.3f", 100 * t / hz / s}')
    e2e_log "$program: idle CPU ${cpu[$program]} % over ${IDLE_SECONDS}s"
done

# Idle with the clock window shown (it repaints what changed, about once a
# second), measured on its own after the others have gone.
kill -KILL "${pid[floor]}" "${pid[kestrine]}"
while e2e_running "${pid[kestrine]}"; do sleep 0.05; done
rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"/*
mkdir -p "$XDG_CONFIG_HOME/Velmor"
printf '[Clock]\r\nWindow=1\r\n' >"$XDG_CONFIG_HOME/Velmor/Velmor.cfg"
read -r pid[clock] _ < <("$probe" --log "$E2E_DIR/programs.log" -- "$KESTRINE")
E2E_PIDS+=("${pid[clock]}")
sleep 3
before[clock]=$(cpu_ticks "${pid[clock]}")
sleep "$IDLE_SECONDS"
used=$(($(cpu_ticks "${pid[clock]}") - before[clock]))
cpu[clock]=$(awk -v t="$used" -v hz="$ticks" -v s="$IDLE_SECONDS" \
    'BEGIN {printf "%.3f", 100 * t / hz / s}')
e2e_log "kestrine with the clock shown: idle CPU ${cpu[clock]} % over ${IDLE_SECONDS}s"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN {print (r <= t) ? "met" : "MISSED"}'; }
below() { awk -v r="$1" -v t="$2" 'BEGIN {print (r < t) ? "met" : "MISSED"}'; }
start_ratio=$(ratio "${start_ms[kestrine]}" "${start_ms[floor]}")
rss_ratio=$(ratio "${rss[kestrine]}" "${rss[floor]}")
echo
echo "| Measure | Floor | Kestrine | Kestrine / floor | Target | |"
echo "|---|---|---|---|---|---|"
echo "| Start to tray icon docked (ms, median of $RUNS) | ${start_ms[floor]} | ${start_ms[kestrine]} | $start_ratio | ≤ 1.3 × floor | $(verdict "$start_ratio" 1.3) |"
echo "| Resident memory after start (kB, median of $RUNS) | ${rss[floor]} | ${rss[kestrine]} | $rss_ratio | ≤ 1.3 × floor | $(verdict "$rss_ratio" 1.3) |"
echo "| CPU while idle (% of one core over ${IDLE_SECONDS} s) | ${cpu[floor]} | ${cpu[kestrine]} | | < 0.2 % | $(below "${cpu[kestrine]}" 0.2) |"
echo "| CPU while idle, clock window shown (% of one core over ${IDLE_SECONDS} s) | ${cpu[floor]} | ${cpu[clock]} | | < 0.5 % | $(below "${cpu[clock]}" 0.5) |"
