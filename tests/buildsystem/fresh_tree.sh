#!/usr/bin/env bash
# Configures Kestrine in a fresh folder with one CMake generator, builds the
# given targets and checks that each file they should make is there.
#   fresh_tree.sh SOURCE_DIR CXX_COMPILER GENERATOR FILES TARGET...
# FILES: the files to find, relative to the build folder, separated by commas.
set -euo pipefail
source=$1 cxx=$2 generator=$3 files=$4
shift 4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kestrine-tree.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

if ! cmake -S "$source" -B "$scratch/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE=Debug -DKESTRINE_TESTS=OFF -DKESTRINE_BENCH=OFF >"$scratch/configure.log" 2>&1; then
    cat "$scratch/configure.log" >&2
    echo "FAILED: configuring with $generator" >&2
    exit 1
fi
if ! cmake --build "$scratch/build" -j2 --target "$@" >"$scratch/build.log" 2>&1; then
    cat "$scratch/build.log" >&2
    echo "FAILED: building $* with $generator" >&2
    exit 1
fi
missing=0
IFS=, read -ra expected <<<"$files"
for f in "${expected[@]}"; do
    [[ -s $scratch/build/$f ]] || { echo "FAILED: $generator made no $f" >&2; missing=1; }
done
((missing == 0)) || exit 1
echo "ok: $generator made ${#expected[@]} files"
