#!/usr/bin/env bash
# Builds the INI engine fuzzer with clang in build-fuzz/ and runs it.
#   fuzz/run.sh [seconds]     (default 60)
# New inputs go to fuzz/corpus-run/ (not committed); the seeds in
# fuzz/corpus/ are read only. A crash is saved as fuzz/crash-<hash>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/ensure-deps.sh build fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTRINE_FUZZ=ON -DKESTRINE_TESTS=OFF -DKESTRINE_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_bigini -j2
mkdir -p fuzz/corpus-run
exec build-fuzz/fuzz/fuzz_bigini -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix=fuzz/ fuzz/corpus-run fuzz/corpus
