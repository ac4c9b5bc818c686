#!/usr/bin/env bash
# Installs what is missing, builds Kestrine and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kestrine
exec build/kestrine "$@"
