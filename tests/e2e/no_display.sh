#!/usr/bin/env bash
# Started outside a graphical session, Kestrine says so in one line and ends
# with status 1, where Qt would abort with a core dump. The offscreen
# platform needs no display and keeps working. The commands that need no
# Kestrine of their own (--help, --version, --status, --quit, --autostart)
# work without a display too. Needs no X server.
set -uo pipefail

fail() {
    echo "no_display: FAILED: $*" >&2
    exit 1
}
[[ -x ${KESTRINE:-} ]] || fail "KESTRINE does not name the program"
slow=${E2E_SLOW:-1}
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrine-nodisplay.XXXXXX")
cleanup() {
    [[ -n ${pid:-} ]] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" && mkdir -m 0700 "$work/runtime"
cd "$work" || fail "no work folder"

# A display number no X server uses.
n=4000
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do
    n=$((n + 1))
done

# run VAR=VALUE... &: Kestrine with no display variables but these, and a
# private home and runtime folder. Run it in the background: it takes the
# place of the subshell, so that $! is Kestrine itself.
run() {
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
        "$@" "$KESTRINE"
}

cases=(
    "no display variables|"
    "an empty DISPLAY|DISPLAY="
    "a display nobody answers on|DISPLAY=:$n"
    "xcb asked for without DISPLAY|QT_QPA_PLATFORM=xcb"
    "wayland asked for without WAYLAND_DISPLAY|QT_QPA_PLATFORM=wayland DISPLAY=:$n"
)
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    read -ra vars <<<"${entry#*|}"
    run "${vars[@]}" >"$work/out" 2>"$work/err" &
    pid=$!
    deadline=$((SECONDS + 20 * slow))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$name: still running after $((20 * slow))s"
    wait "$pid"
    status=$?
    pid=
    ((status == 1)) || fail "$name: status $status, expected 1; stderr: $(cat "$work/err")"
    [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$name: expected one line on stderr, got: $(cat "$work/err")"
    grep -q '^kestrine: .*graphical session' "$work/err" || fail "$name: unexpected message: $(cat "$work/err")"
    [[ ! -s $work/out ]] || fail "$name: wrote to stdout: $(cat "$work/out")"
    compgen -G "$work/core*" >/dev/null && fail "$name: left a core file"
    [[ ! -e $work/home/.config ]] || fail "$name: touched the settings folder"
    echo "no_display: $name: $(cat "$work/err")"
done

# The commands that need no Kestrine of their own work without a display;
# one that would start Kestrine says why it cannot. command STATUS OUT ERR
# ARGS...: OUT and ERR are patterns the output must hold, "-" for none.
holds() {
    if [[ $1 == - ]]; then
        [[ ! -s $2 ]]
    else
        grep -q -- "$1" "$2"
    fi
}
command() {
    local expected=$1 stdout=$2 stderr=$3
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
        timeout $((20 * slow)) "$KESTRINE" "$@" >"$work/out" 2>"$work/err"
    local status=$?
    ((status == expected)) || fail "$*: status $status, expected $expected; stderr: $(cat "$work/err")"
    holds "$stdout" "$work/out" || fail "$*: stdout: $(cat "$work/out")"
    holds "$stderr" "$work/err" || fail "$*: stderr: $(cat "$work/err")"
    echo "no_display: kestrine $*: status $status"
}
command 0 '^Usage: kestrine' - --help
command 0 '^Kestrine [0-9]' - --version
command 3 '^Kestrine is not running$' - --status
command 3 - '^kestrine: Kestrine is not running$' --quit
command 1 - 'graphical session' --start
command 2 - '^kestrine: bad period' --set 99:99
command 0 '^Kestrine will start at login' - --autostart on
[[ -f $work/home/.config/autostart/org.velmor.Kestrine.desktop ]] || fail "--autostart on wrote no entry"
command 0 '.' - --autostart off
[[ ! -e $work/home/.config/autostart/org.velmor.Kestrine.desktop ]] || fail "--autostart off left the entry"
[[ ! -e $work/home/.config/Velmor ]] || fail "a command touched the settings folder"

# The offscreen platform starts without any display. A SIGTERM as soon as
# it holds its lock, while it may still be starting, ends it through the
# close path, which writes the settings.
run QT_QPA_PLATFORM=offscreen >"$work/out" 2>"$work/err" &
pid=$!
deadline=$((SECONDS + 20 * slow))
until [[ -e $work/runtime/kestrine-102030.lock ]]; do
    kill -0 "$pid" 2>/dev/null || fail "offscreen: ended at start; stderr: $(cat "$work/err")"
    ((SECONDS < deadline)) || fail "offscreen: did not take its lock"
    sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
status=$?
pid=
((status == 0)) || fail "offscreen: SIGTERM ended it with status $status; stderr: $(cat "$work/err")"
[[ -f $work/home/.config/Velmor/Velmor.cfg ]] || fail "offscreen: the close path wrote no settings"
echo "no_display: passed"
