#!/usr/bin/env bash
# The soak: the real binary on Xvfb with trayer (an XEmbed tray) and a
# 1-second countdown, sampled every SAMPLE seconds for MINUTES minutes.
#
#   bench/soak/run.sh MODE [BUILD_DIR]      (default build dir: build-bench)
#
# MODE says which outputs each firing makes:
#   open      balloon and alert window; the alerts are left open
#   closed    balloon and alert window; each alert is closed as it comes
#             (Escape, typed into it the way a user would)
#   balloons  the balloon only (no alert window)
#
# Each sample is one line: seconds since start, VmRSS (kB), open files,
# CPU time used (s), open alert windows, firings so far (launches of a
# recording file). The table and the slopes are printed at the end.
# MINUTES (default 30) and SAMPLE (default 30) can be set in the
# environment; PERIOD (ms, default 1000) sets the countdown's period;
# TITLE_BYTES makes Timer/Title that long (a stored text of megabytes);
# WRAP (e.g. "heaptrack -o /tmp/x" or "valgrind --tool=massif") runs
# Kestrine under a tool.
set -euo pipefail
mode=${1:?open, closed or balloons}
repo=$(cd "$(dirname "$0")/../.." && pwd)
"$repo/scripts/ensure-deps.sh" build run test
build=${2:-$repo/build-bench}
MINUTES=${MINUTES:-30}
SAMPLE=${SAMPLE:-30}

if [[ -z ${SOAK_NO_BUILD:-} ]]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRINE_TESTS=OFF \
        >/dev/null
    cmake --build "$build" -j2 --target kestrine >/dev/null
fi

export KESTRINE=$build/kestrine
export E2E_ARTIFACTS=$build/bench-soak
E2E_NAME=soak-$mode${SOAK_TAG:+-$SOAK_TAG}
source "$repo/tests/e2e/lib.sh"
set +e
e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer

launch=$E2E_TMP/fired.txt
echo fired >"$launch"
show_message=1
[[ $mode == balloons ]] && show_message=0
e2e_write_settings "[Timer]
Timer=${PERIOD:-1000}
Enabled=1
Launch=$launch
Title=Soak
Message=A one-second countdown
ShowMessage=$show_message
ShowNotifier=1"
if [[ -n ${TITLE_BYTES:-} ]]; then
    # The alert's title still starts with "Soak"; the file has one section.
    {
        grep -v '^Title=' "$E2E_SETTINGS"
        printf 'Title=Soak '
        head -c "$TITLE_BYTES" /dev/zero | tr '\0' x
        printf '\r\n'
    } >"$E2E_SETTINGS.new"
    mv "$E2E_SETTINGS.new" "$E2E_SETTINGS"
fi

if [[ -n ${WRAP:-} ]]; then
    # shellcheck disable=SC2086
    $WRAP "$KESTRINE" >"$E2E_DIR/kestrine.out" 2>"$E2E_DIR/kestrine.err" &
    E2E_PIDS+=($!)
    wrapper=$!
    # A tool that runs the program in its own process (valgrind) is sampled
    # itself; one that starts it as a child (heaptrack) through the child.
    sleep 2
    kpid=$(pgrep -P "$wrapper" -x kestrine | head -n1)
    [[ -n $kpid ]] || kpid=$wrapper
else
    e2e_start_kestrine
    kpid=$E2E_KPID
fi
e2e_wait_for 90 "the first firing" grep -q "$launch" "$E2E_OPENED"

ticks=$(getconf CLK_TCK)
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$kpid/status"; }
files() { find "/proc/$kpid/fd" -mindepth 1 2>/dev/null | wc -l; }
cpu_s() { awk -v hz="$ticks" '{printf "%.2f", ($14 + $15) / hz}' "/proc/$kpid/stat"; }
alerts() { xdotool search --onlyvisible --name '^Soak' 2>/dev/null | wc -l; }
firings() { grep -c "$launch" "$E2E_OPENED"; }

# Closes each alert as it comes: Escape typed into it.
closer() {
    while :; do
        for w in $(xdotool search --onlyvisible --name '^Soak' 2>/dev/null); do
            xdotool windowfocus --sync "$w" key --clearmodifiers Escape 2>/dev/null
        done
        sleep 0.5
    done
}
if [[ $mode == closed ]]; then
    closer &
    E2E_PIDS+=($!)
fi

samples=$E2E_DIR/samples.txt
: >"$samples"
start=$SECONDS
end=$((start + MINUTES * 60))
while ((SECONDS <= end)); do
    e2e_running "$kpid" || e2e_fail "Kestrine ended"
    printf '%d %s %s %s %s %s\n' $((SECONDS - start)) "$(rss_kb)" "$(files)" "$(cpu_s)" \
        "$(alerts)" "$(firings)" | tee -a "$samples" >&2
    ((SECONDS + SAMPLE <= end)) || break
    sleep "$SAMPLE"
done

# The table, then the slopes per hour from a least-squares line through the
# samples after the first five minutes (start-up and caches settle there).
echo
echo "| Time (s) | RSS (kB) | Open files | CPU (s) | Alerts open | Firings |"
echo "|---|---|---|---|---|---|"
awk '{printf "| %d | %d | %d | %.2f | %d | %d |\n", $1, $2, $3, $4, $5, $6}' "$samples"
awk -v mode="$mode" '
    { t[NR] = $1; r[NR] = $2; c[NR] = $4; n = NR }
    END {
        k = 0; sx = sy = sxx = sxy = 0
        for (i = 1; i <= n; i++) if (t[i] >= 300 || n < 12) {
            k++; sx += t[i]; sy += r[i]; sxx += t[i] * t[i]; sxy += t[i] * r[i]
        }
        slope = (k > 1 && k * sxx - sx * sx != 0) ? (k * sxy - sx * sy) / (k * sxx - sx * sx) : 0
        cpu = (t[n] > t[1]) ? 100 * (c[n] - c[1]) / (t[n] - t[1]) : 0
        printf "\n%s: RSS %d -> %d kB (max %d), slope %.0f kB/h after 5 min; CPU %.2f %% of a core\n",
            mode, r[1], r[n], max(r, n), slope * 3600, cpu
    }
    function max(a, m,   i, v) { v = a[1]; for (i = 2; i <= m; i++) if (a[i] > v) v = a[i]; return v }
' "$samples"
