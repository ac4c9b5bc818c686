#!/usr/bin/env bash
# Takes the README's pictures of Kestrine's windows afresh: builds Kestrine,
# runs the screenshot journey on a private Xvfb (tests/e2e/screenshots.sh),
# and the French and Arabic journeys (tests/e2e/languages.sh), and copies
# their pictures into docs/screenshots/.
#
#   docs/refresh-screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
"$repo/scripts/ensure-deps.sh" build run test
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target kestrine e2e_fakebus
(cd "$build" && ctest -R '^e2e_(screenshots|languages_fr|languages_ar)$' --output-on-failure)
shots=$build/tests/e2e/artifacts/screenshots
for name in tray-menu timer-window clock-window set-timer settings-dialog settings-alarm about-box alert; do
    cp "$shots/$name.png" "$repo/docs/screenshots/$name.png"
done
for language in fr ar; do
    for name in settings-dialog alert; do
        cp "$build/tests/e2e/artifacts/languages_$language/$language-$name.png" \
            "$repo/docs/screenshots/$language-$name.png"
    done
done
echo "docs/screenshots/ refreshed from $shots and the languages' journeys"
