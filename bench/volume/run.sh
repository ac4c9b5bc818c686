#!/usr/bin/env bash
# The volume setting reaches the sound output: Kestrine's player plays one
# sound at 100 %, 50 % and 0 % into a null sink of a private PulseAudio
# server, parec records the sink's monitor, and the loudness (RMS) of each
# recording is compared. 50 % must be quieter than 100 % (well below the
# half of its amplitude a linear slider would give: the slider follows
# loudness as it is heard), and 0 % silent.
#   bench/volume/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
"$root/scripts/ensure-deps.sh" build run test bench
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target play_at kestrine_chime >/dev/null

work=$(mktemp -d)
pulse_pid=
cleanup() {
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/run HOME=$work/home PULSE_RUNTIME_PATH=$work/run/pulse
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# A server of our own with one null sink, nothing else loaded.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
    -L "module-null-sink sink_name=kestrine_bench" \
    -L "module-native-protocol-unix" >"$work/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink kestrine_bench

# Kestrine's own chime, or the file given in SOUND.
sound=${SOUND:-$build/kestrine.wav}

rms() {
    python3 - "$1" <<'PY'
import array, math, sys
data = array.array('h', open(sys.argv[1], 'rb').read())
print(f"{math.sqrt(sum(x * x for x in data) / len(data)) if data else 0:.1f}")
PY
}

declare -A level
for volume in 100 50 0; do
    parec -d kestrine_bench.monitor --format=s16le --channels=1 --rate=44100 \
        --raw >"$work/$volume.raw" &
    rec=$!
    sleep 0.3
    QT_QPA_PLATFORM=offscreen "$build/bench/volume/play_at" "$sound" "$volume"
    sleep 0.2
    kill "$rec"; wait "$rec" 2>/dev/null || true
    level[$volume]=$(rms "$work/$volume.raw")
    echo "volume ${volume} %: RMS ${level[$volume]}"
done

python3 - "${level[100]}" "${level[50]}" "${level[0]}" <<'PY'
import sys
full, half, none = map(float, sys.argv[1:])
ok = full > 0 and half < full * 0.6 and half > 0 and none == 0
print(f"50 % / 100 %: {half / full if full else 0:.3f}; 0 %: {'silent' if none == 0 else 'NOT silent'}")
sys.exit(0 if ok else 1)
PY
