# Helpers for Kestrine's end-to-end journeys: the real program on a private X
# server (Xvfb), with a private session bus, a tray of either kind and a
# private home. Source this file from a journey script; it starts nothing by
# itself. Everything started through these helpers is stopped when the
# journey's shell exits, whether it passed or failed.
#
# Environment the journeys get from ctest (tests/e2e/CMakeLists.txt):
#   KESTRINE       the program under test
#   E2E_FAKEBUS    the stand-in StatusNotifierWatcher / notification server
#   E2E_ARTIFACTS  where each journey leaves its logs and screenshots
#
# Every wait is bounded; E2E_SLOW (a factor, default 1) stretches them for
# slow builds such as the sanitizer one.

set -uo pipefail

E2E_NAME=${E2E_NAME:-$(basename "${BASH_SOURCE[1]:-journey}" .sh)}
E2E_SLOW=${E2E_SLOW:-1}
E2E_PIDS=()      # background processes to stop, in start order
E2E_KPID=""      # the Kestrine started last
E2E_STEP=""      # what the journey is doing, for failure messages

# --------------------------------------------------------------------------
# Reporting

e2e_log() { printf '[%s %s] %s\n' "$E2E_NAME" "$(date +%H:%M:%S.%3N)" "$*" >&2; }

e2e_step() {
    E2E_STEP=$*
    e2e_log "step: $*"
}

# Fails the journey: says why, shows what the programs said, keeps a
# screenshot, and exits (the exit trap cleans up).
e2e_fail() {
    e2e_log "FAILED${E2E_STEP:+ in \"$E2E_STEP\"}: $*"
    e2e_screenshot failure >/dev/null 2>&1 || true
    local f
    for f in "$E2E_DIR"/kestrine*.err "$E2E_DIR"/bus.log "$E2E_DIR"/opened.log; do
        [[ -s $f ]] || continue
        echo "----- ${f#"$E2E_DIR"/} (last 40 lines) -----" >&2
        tail -n 40 "$f" >&2
    done
    exit 1
}

# Saves a picture of the whole screen as $E2E_DIR/NAME.png.
e2e_screenshot() {
    [[ -n ${DISPLAY:-} ]] || return 1
    timeout 10 import -display "$DISPLAY" -window root "$E2E_DIR/$1.png" && echo "$E2E_DIR/$1.png"
}

# --------------------------------------------------------------------------
# Waiting

# e2e_wait_for SECONDS DESCRIPTION COMMAND...: runs COMMAND every 0.1 s until
# it succeeds; fails the journey after SECONDS (times E2E_SLOW).
e2e_wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds * E2E_SLOW))
    while ! "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || e2e_fail "waited ${seconds}s for $what"
        sleep 0.1
    done
}

# True while the process runs (a zombie has ended).
e2e_running() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n $state && $state != Z && $state != X ]]
}

# e2e_wait_exit PID SECONDS: waits for a child process to end and sets
# E2E_STATUS to its exit status; fails the journey when it does not end.
e2e_wait_exit() {
    local pid=$1 seconds=$2
    local deadline=$((SECONDS + seconds * E2E_SLOW))
    while e2e_running "$pid"; do
        ((SECONDS < deadline)) || e2e_fail "process $pid still running after ${seconds}s"
        sleep 0.1
    done
    wait "$pid"
    E2E_STATUS=$?
    e2e_forget "$pid"
}

e2e_forget() {
    local keep=() p
    for p in "${E2E_PIDS[@]}"; do
        [[ $p == "$1" ]] || keep+=("$p")
    done
    E2E_PIDS=("${keep[@]}")
}

# --------------------------------------------------------------------------
# Setting up and cleaning up

# Stops everything this journey started, newest first: a polite TERM, then
# KILL for whatever is still there after two seconds.
e2e_cleanup() {
    local status=$? i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill -TERM "${E2E_PIDS[i]}" 2>/dev/null
    done
    for ((i = 0; i < 20; i++)); do
        local alive=0
        for pid in "${E2E_PIDS[@]}"; do
            e2e_running "$pid" && alive=1
        done
        ((alive)) || break
        sleep 0.1
    done
    for pid in "${E2E_PIDS[@]}"; do
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    # Keep what Kestrine wrote for a look afterwards.
    [[ -d ${E2E_CONFIG_DIR:-} ]] && cp -r "$E2E_CONFIG_DIR" "$E2E_DIR/settings" 2>/dev/null
    [[ -n ${E2E_TMP:-} && -d $E2E_TMP ]] && rm -rf "$E2E_TMP"
    if ((status == 0)); then
        e2e_log "passed (${SECONDS}s); artifacts in $E2E_DIR"
    else
        e2e_log "artifacts in $E2E_DIR"
    fi
    exit "$status"
}

# Prepares a private world for the journey: home, settings and runtime
# folders, pinned zone and locale, a recording xdg-open first on PATH, and
# nothing inherited from the caller's desktop.
e2e_init() {
    local tool
    for tool in Xvfb xdotool xwininfo import dbus-daemon trayer; do
        command -v "$tool" >/dev/null || {
            echo "e2e: $tool is missing (see packages.txt)" >&2
            exit 1
        }
    done
    E2E_DIR=${E2E_ARTIFACTS:-${TMPDIR:-/tmp}/kestrine-e2e}/$E2E_NAME
    rm -rf "$E2E_DIR"
    mkdir -p "$E2E_DIR"
    # Sockets and the instance lock want a short path of their own.
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kestrine-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM

    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP \
        XDG_SESSION_TYPE DESKTOP_SESSION XDG_DATA_DIRS XDG_CONFIG_DIRS SESSION_MANAGER
    export HOME=$E2E_TMP/home
    export XDG_CONFIG_HOME=$HOME/.config
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    export TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8
    # Qt takes the language of the texts from LANGUAGE before LC_ALL.
    unset LANGUAGE LC_MESSAGES
    export QT_QPA_PLATFORM=xcb
    # Under AddressSanitizer, strict string checks take libxkbcommon-x11's
    # strndup of a counted, unterminated string (legal) for an overflow, and
    # every program on X stops at start. The other checks stay as given.
    [[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0

    # What Kestrine asks the desktop to open, one line each: time, arguments.
    E2E_OPENED=$E2E_DIR/opened.log
    : >"$E2E_OPENED"
    mkdir -p "$E2E_TMP/bin"
    cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s %s\n' "\$(date +%s.%N)" "\$*" >>"$E2E_OPENED"
EOF
    chmod +x "$E2E_TMP/bin/xdg-open"
    export PATH=$E2E_TMP/bin:$PATH

    E2E_CONFIG_DIR=$XDG_CONFIG_HOME/Velmor
    E2E_SETTINGS=$E2E_CONFIG_DIR/Velmor.cfg
    e2e_log "world in $E2E_TMP, artifacts in $E2E_DIR"
}

# Starts Xvfb on a free display (it picks the number itself). -noreset: an X
# server resets whenever its last client leaves, and a client that connects
# during the reset (an xdotool poll just ended as Kestrine or trayer starts)
# is turned away; under load one connection in fifteen was.
e2e_start_x() {
    local numfile=$E2E_TMP/display
    Xvfb -displayfd 9 -screen 0 1920x1080x24 -nolisten tcp -noreset 9>"$numfile" \
        >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 15 "Xvfb to start" test -s "$numfile"
    export DISPLAY=:$(head -n1 "$numfile")
    e2e_log "Xvfb on $DISPLAY"
}

# Starts a private session bus that knows no services of the machine's own.
# An argument, if given, is more of the bus's configuration (limits, say).
e2e_start_bus() {
    cat >"$E2E_TMP/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$E2E_TMP</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <!-- a desktop world may run its programs as another user (desktops.sh) -->
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
  ${1:-}
</busconfig>
EOF
    local addrfile=$E2E_TMP/bus.address
    dbus-daemon --config-file="$E2E_TMP/bus.conf" --nofork --print-address=9 9>"$addrfile" \
        >"$E2E_DIR/bus-daemon.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 10 "the session bus to start" test -s "$addrfile"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$addrfile")
}

# Starts the accessibility bus (AT-SPI) on the private session bus, as a
# desktop does for a screen reader, and makes Qt programs speak on it.
e2e_start_a11y_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/a11y-bus.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 10 "the accessibility bus" dbus-send --session --print-reply \
        --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts trayer, an XEmbed tray, at the top right of the screen.
e2e_start_trayer() {
    trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
        >"$E2E_DIR/trayer.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 10 "trayer to take the tray selection" e2e_trayer_panel
}

# trayer's panel window, which holds the docked icons.
e2e_trayer_panel() {
    local w
    w=$(xdotool search --classname '^panel$' 2>/dev/null | head -n1)
    [[ -n $w ]] && echo "$w"
}

# Starts the stand-in desktop services on the session bus: any of
# --watcher and --notifications=markup|plain. What they receive goes to
# $E2E_DIR/bus.log.
e2e_start_fakebus() {
    E2E_BUSLOG=$E2E_DIR/bus.log
    local before
    before=$(grep -c '^ready$' "$E2E_BUSLOG" 2>/dev/null)
    "$E2E_FAKEBUS" "$@" >>"$E2E_BUSLOG" 2>>"$E2E_DIR/fakebus.err" &
    E2E_PIDS+=($!)
    e2e_wait_for 10 "the stand-in bus services" e2e_fakebus_ready "${before:-0}"
}

e2e_fakebus_ready() { (($(grep -c '^ready$' "$E2E_BUSLOG" 2>/dev/null) > $1)); }

# --------------------------------------------------------------------------
# The program

# e2e_write_settings TEXT: writes the settings file as Kestrine would, with
# CR LF line ends; TEXT has one line per line of the file.
e2e_write_settings() {
    mkdir -p "$E2E_CONFIG_DIR"
    printf '%s\n' "$1" | sed 's/$/\r/' >"$E2E_SETTINGS"
}

# Starts Kestrine in the background; E2E_KPID is its process id. Its output
# goes to $E2E_DIR/kestrine-N.out and .err, N counting the starts. Arguments,
# if any, are a command that runs Kestrine by exec (prlimit ... --), so that
# E2E_KPID stays Kestrine's own.
e2e_start_kestrine() {
    [[ -x ${KESTRINE:-} ]] || e2e_fail "KESTRINE does not name the program"
    E2E_KRUNS=$((${E2E_KRUNS:-0} + 1))
    E2E_KERR=$E2E_DIR/kestrine-$E2E_KRUNS.err
    "$@" "$KESTRINE" >"$E2E_DIR/kestrine-$E2E_KRUNS.out" 2>"$E2E_KERR" &
    E2E_KPID=$!
    E2E_PIDS+=("$E2E_KPID")
    e2e_log "started Kestrine, pid $E2E_KPID"
}

# --------------------------------------------------------------------------
# Kestrine's windows

# e2e_window TITLE: the visible window of the Kestrine started last whose
# title is exactly TITLE.
e2e_window() {
    local w
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ $(xdotool getwindowpid "$w" 2>/dev/null) == "$E2E_KPID" ]] && echo "$w" && return 0
    done
    return 1
}

# True when the Kestrine started last shows no window titled TITLE.
e2e_window_gone() { ! e2e_window "$1"; }

# e2e_window_screenshot NAME WINDOW: a picture of one window as
# $E2E_DIR/NAME.png.
e2e_window_screenshot() {
    timeout 10 import -display "$DISPLAY" -window "$2" "$E2E_DIR/$1.png" ||
        e2e_fail "no picture of $1"
    e2e_log "picture: $E2E_DIR/$1.png"
}

# e2e_position WINDOW: "X,Y" of the window's top-left corner on the screen.
e2e_position() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X,$Y"
}

# --------------------------------------------------------------------------
# The XEmbed tray

# The windows of process PID docked in trayer's panel, one id a line.
e2e_docked_windows() {
    local panel mine
    panel=$(e2e_trayer_panel) || return 1
    mine=$(xdotool search --pid "$1" 2>/dev/null) || return 1
    local docked
    docked=$(xwininfo -tree -id "$panel" 2>/dev/null | awk '/^ +0x/ {print $1}')
    local w
    for w in $mine; do
        grep -qix "$(printf '0x%x' "$w")" <<<"$docked" && echo "$w"
    done
}

e2e_docked() { [[ -n $(e2e_docked_windows "$1") ]]; }

# The one tray icon window of PID (fails the journey unless exactly one).
e2e_tray_icon() {
    local windows
    windows=$(e2e_docked_windows "$1")
    [[ $(wc -w <<<"$windows") -eq 1 ]] || e2e_fail "expected one docked icon, found: $windows"
    echo "$windows"
}

# A mapped pop-up window of PID straight under the root, as a menu is (not a
# balloon, which is a tooltip window).
e2e_popup_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && continue
        xwininfo -children -id "$w" 2>/dev/null | grep -q 'Parent window id: .*(the root window)' ||
            continue
        echo "$w"
        return 0
    done
    return 1
}

# e2e_menu_pick KEYS...: opens the tray menu of the Kestrine started last and
# picks an entry with the keyboard; KEYS are the arrow presses from a freshly
# opened menu (Up goes to the last entry, Exit).
e2e_menu_pick() {
    e2e_click_tray "$E2E_KPID" 3
    e2e_wait_for 10 "the menu to open" e2e_popup_window "$E2E_KPID"
    sleep 0.3
    xdotool key "$@" Return
}

# e2e_click_tray PID BUTTON: clicks the tray icon with mouse button 1 or 3.
e2e_click_tray() {
    local icon
    icon=$(e2e_tray_icon "$1")
    xdotool mousemove --window "$icon" 8 8 click "$2"
}

# --------------------------------------------------------------------------
# The StatusNotifierItem tray

# The bus name under which Kestrine registered its tray item.
e2e_sni_item() {
    local name
    name=$(awk -F'\t' '$1 == "register-item" {print $2; exit}' "$E2E_BUSLOG" 2>/dev/null)
    [[ -n $name ]] && echo "$name"
}

e2e_sni_registered_count() {
    grep -c '^register-item' "$E2E_BUSLOG" 2>/dev/null
}

# The tray menu as a StatusNotifierItem host sees it: one entry a line,
# "item<TAB>id<TAB>label<TAB>type<TAB>enabled<TAB>toggle-state".
e2e_sni_menu() {
    "$E2E_FAKEBUS" --menu="$(e2e_sni_item)"
}

# Clicks the menu entry with this label, as a host does when the user
# chooses it.
e2e_sni_choose() {
    local label=$1 id
    id=$(e2e_sni_menu | awk -F'\t' -v l="$label" '$3 == l {print $2; exit}')
    [[ -n $id ]] || e2e_fail "no menu entry \"$label\""
    "$E2E_FAKEBUS" --menu-click="$(e2e_sni_item)" --id="$id"
}

# The Notify calls the stand-in server received: "summary<TAB>body" a line.
e2e_notifications() {
    awk -F'\t' '$1 == "notify" {print $3 "\t" $4}' "$E2E_BUSLOG" 2>/dev/null
}

e2e_notifications_seen() { [[ -n $(e2e_notifications) ]]; }

# The ids of the notifications the stand-in server shows now (notified, and
# neither expired nor closed since), one a line, with their summaries.
e2e_notifications_showing() {
    awk -F'\t' '$1 == "notify" {showing[$8] = $3}
                $1 == "closed" {delete showing[$2]}
                END {for (id in showing) print id "\t" showing[id]}' "$E2E_BUSLOG" 2>/dev/null
}

# --------------------------------------------------------------------------
# Files

# e2e_expect_bytes FILE PRINTF-FORMAT: the file holds exactly these bytes.
e2e_expect_bytes() {
    local file=$1 expected=$E2E_TMP/expected.$RANDOM
    printf "$2" >"$expected"
    [[ -f $file ]] || e2e_fail "$file does not exist"
    if ! cmp -s "$file" "$expected"; then
        echo "--- expected:" >&2
        od -c "$expected" >&2
        echo "--- found in $file:" >&2
        od -c "$file" >&2
        e2e_fail "$file does not hold the expected bytes"
    fi
}

# The settings a first start leaves behind at exit.
E2E_FIRST_EXIT_BYTES='[Timer]\r\nTimer=30000\r\nEnabled=0\r\nWindow=0\r\n\r\n[Clock]\r\nWindow=0\r\n\r\n[Chime]\r\nNotifier=0\r\nQuietInDoNotDisturb=1\r\n\r\n[Alarm]\r\nSleepGraceMinutes=60\r\n\r\n[General]\r\nTrayProgress=1\r\n\r\n'
