#!/usr/bin/env bash
# Countdown accuracy: ten periods of five seconds on a real event loop, on
# Xvfb, with the real alert outputs (alert window, launch through a
# recording xdg-open). Built in Release.
#
#   bench/countdown/run.sh [BUILD_DIR] [PERIOD_MS] [FIRINGS]
#
# Target: every firing within 50 ms of start + n x period (plus the time the
# earlier firings' outputs took, which the countdown does not count), and no
# drift that grows with n.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
"$repo/scripts/ensure-deps.sh" build run test
build=${1:-$repo/build-bench}
period=${2:-5000}
firings=${3:-10}

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRINE_TESTS=OFF \
    >/dev/null
cmake --build "$build" -j2 --target countdown_accuracy >/dev/null

export E2E_ARTIFACTS=$build/bench-countdown
E2E_NAME=countdown
source "$repo/tests/e2e/lib.sh"
set +e
e2e_init
e2e_start_x
e2e_start_bus
"$build/bench/countdown/countdown_accuracy" "$period" "$firings"
status=$?
e2e_log "the launch stub was called $(wc -l <"$E2E_OPENED") times"
exit $status
