#!/usr/bin/env bash
# Installs what is missing, builds Kestrine and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh build run
# A first build leaves the tests and the benchmarks out: their libraries come
# with ./test.sh, which turns them on. A build folder that has them keeps them.
options=()
[[ -f build/CMakeCache.txt ]] || options=(-DKESTRINE_TESTS=OFF -DKESTRINE_BENCH=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build --target kestrine
exec build/kestrine "$@"
