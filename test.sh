#!/usr/bin/env bash
# Installs what is missing, builds Kestrine with its tests and runs every test
# but the journeys on real desktop shells (ctest -L desktops; .ci/run has them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
cd build
ctest --output-on-failure -j"$(nproc)" -LE desktops "$@"
