#!/usr/bin/env bash
# Installs what is missing, builds Kestrine with its tests and runs every test
# but the journeys on real desktop shells (ctest -L desktops) and the Debian
# package's checks (ctest -L package): .ci/run installs what those need and
# runs them.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh build run test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTRINE_TESTS=ON -DKESTRINE_BENCH=ON >/dev/null
cmake --build build
cd build
ctest --output-on-failure -j"$(nproc)" -LE '^(desktops|package)$' "$@"
