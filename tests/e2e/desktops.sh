# Real desktop shells for Kestrine's end-to-end journeys, each headless on a
# private X server with private session and system buses.
#
# Use from a journey (after lib.sh):
#     source "$(dirname "$0")/lib.sh"
#     source "$(dirname "$0")/desktops.sh"
#     e2e_init
#     e2e_world xfce          # or: kwin, gnome, gnome-appindicator, sway, sway-native
#     e2e_start_kestrine      # DISPLAY and both buses are set; the shell is ready
# or by hand, for a look or to try a fix (see world.sh):
#     tests/e2e/world.sh xfce -- build/kestrine
#
# What each world holds and how it knows the shell is ready:
#   xfce                Xvfb, xfconfd, xfwm4, xfce4-panel with only its status
#                       tray plugin (XEmbed icons and StatusNotifierItems, its
#                       own org.kde.StatusNotifierWatcher), xfce4-notifyd.
#   kwin                Xvfb, kwin_x11 with its default settings, the stand-in
#                       StatusNotifierWatcher and notification server of
#                       fakebus (on Plasma both are plasmashell's, which does
#                       not run headless here).
#   gnome               Xvfb, gnome-shell --x11 (its own notification server;
#                       stock GNOME has no tray).
#   gnome-appindicator  the same with the AppIndicator extension enabled (its
#                       StatusNotifierWatcher and the icons in the top bar).
#   sway                sway headless with Xwayland, waybar with its tray, mako;
#                       every program of this world runs as an unprivileged
#                       user (sway refuses root). See e2e_world_sway.
#   sway-native         the same without Xwayland: no DISPLAY, and Qt
#                       programs left to choose their platform (Wayland).
#
# Each shell's output goes to $E2E_DIR/<program>.log. Every process of the
# world carries E2E_WORLD in its environment; the exit trap ends them all,
# also those that left their parent (panel plugins, activated services), and
# a watchdog does the same should the journey itself be killed.
#
# e2e_world_seconds holds how long the world took to become ready.

# --------------------------------------------------------------------------
# Processes of the world

# Every process started from here on carries this token in its environment.
e2e_world_mark() {
    [[ -n ${E2E_WORLD:-} ]] && return
    export E2E_WORLD=kestrine-e2e-$$-$RANDOM$RANDOM
    # The world ends before lib.sh's clean-up, which keeps the exit status;
    # a signal during either does not cut them short.
    trap 'e2e_world_status=$?; trap "" INT TERM; e2e_world_stop; (exit $e2e_world_status); e2e_cleanup' EXIT
    # Should the journey be killed outright, its exit trap never runs: a
    # watchdog outside the journey's process tree sweeps up after it.
    env -u E2E_WORLD setsid -f bash -c '
        while kill -0 '"$$"' 2>/dev/null; do sleep 1; done
        source "'"${BASH_SOURCE[0]}"'"
        e2e_world_sweep "'"$E2E_WORLD"'" TERM
        sleep 2
        e2e_world_sweep "'"$E2E_WORLD"'" KILL
        rm -rf "'"$E2E_TMP"'"' </dev/null >/dev/null 2>&1
}

# The process ids whose environment holds E2E_WORLD=TOKEN, one a line.
e2e_world_pids() {
    local token=$1 env pid
    for env in /proc/[0-9]*/environ; do
        pid=${env#/proc/}
        pid=${pid%/environ}
        [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
        grep -qzx "E2E_WORLD=$token" "$env" 2>/dev/null && echo "$pid"
    done
}

# e2e_world_sweep TOKEN SIGNAL: sends SIGNAL to every process of the world.
e2e_world_sweep() {
    local pid
    for pid in $(e2e_world_pids "$1"); do
        kill "-$2" "$pid" 2>/dev/null
    done
}

# Ends the world: the journey's own processes newest first (Kestrine before
# the shell, the shell before its buses and its X server), then whatever
# else carries the world's token.
e2e_world_stop() {
    [[ -n ${E2E_WORLD:-} ]] || return 0
    local i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill -TERM "${E2E_PIDS[i]}" 2>/dev/null
    done
    for ((i = 0; i < 30; i++)); do
        [[ -z $(e2e_world_pids "$E2E_WORLD") ]] && break
        ((i == 20)) && e2e_world_sweep "$E2E_WORLD" TERM
        sleep 0.1
    done
    e2e_world_sweep "$E2E_WORLD" KILL
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null
    done
}

# e2e_world_run NAME COMMAND...: starts a program of the world in the
# background, its output in $E2E_DIR/NAME.log.
e2e_world_run() {
    local name=$1
    shift
    "$@" >>"$E2E_DIR/$name.log" 2>&1 </dev/null &
    E2E_PIDS+=($!)
    e2e_log "started $name, pid $!"
}

# e2e_world_start NAME SECONDS WHAT CHECK... -- COMMAND...: starts a
# program of the world as e2e_world_run does and waits until CHECK succeeds.
# A program that ends before it is ready (a shell that lost a race at its
# start on a busy machine) is started again, twice at most; one that is
# still not ready after SECONDS fails the journey.
e2e_world_start() {
    local name=$1 seconds=$2 what=$3 check=() try pid deadline
    shift 3
    while [[ $1 != -- ]]; do
        check+=("$1")
        shift
    done
    shift
    for try in 1 2 3; do
        e2e_world_run "$name" "$@"
        pid=$!
        deadline=$((SECONDS + seconds * E2E_SLOW))
        while ((SECONDS < deadline)); do
            "${check[@]}" >/dev/null 2>&1 && return 0
            e2e_running "$pid" || break
            sleep 0.1
        done
        e2e_running "$pid" && e2e_fail "waited ${seconds}s for $what"
        wait "$pid"
        e2e_log "$name ended before it was ready (status $?, try $try)"
        e2e_forget "$pid"
    done
    e2e_fail "$name did not start; see $E2E_DIR/$name.log"
}

# The world's X server: Xvfb (lib.sh), once it answers.
e2e_world_start_x() {
    e2e_start_x
    e2e_wait_for 10 "the X server to answer" xwininfo -root
}

# --------------------------------------------------------------------------
# Buses

# A private system bus: shells ask it for logins, accounts and power; none of
# that answers here, which they take in their stride.
e2e_start_system_bus() {
    cat >"$E2E_TMP/system-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$E2E_TMP/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    local addrfile=$E2E_TMP/system-bus.address
    dbus-daemon --config-file="$E2E_TMP/system-bus.conf" --nofork --nopidfile --print-address=9 \
        9>"$addrfile" >"$E2E_DIR/system-bus-daemon.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for 10 "the system bus to start" test -s "$addrfile"
    DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$addrfile")
    export DBUS_SYSTEM_BUS_ADDRESS
}

# True when NAME has an owner on the session bus.
e2e_bus_has() {
    [[ $(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null) == "(true,)" ]]
}

# --------------------------------------------------------------------------
# The window manager

# The name the running window manager gives itself (_NET_WM_NAME on its
# _NET_SUPPORTING_WM_CHECK window); fails while none runs.
e2e_wm_name() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [[ -n $check ]] || return 1
    xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"$/\1/p' | grep .
}

# --------------------------------------------------------------------------
# The worlds

# e2e_world_need PROGRAM...: fails the journey unless each program is there.
e2e_world_need() {
    local p
    for p in "$@"; do
        [[ -x $p ]] || command -v "$p" >/dev/null ||
            e2e_fail "$p is missing (scripts/ensure-deps.sh test desktops installs it)"
    done
}

# e2e_world NAME: starts the named world and waits until its shell is ready.
e2e_world() {
    e2e_world_need gdbus xprop dbus-monitor
    e2e_world_mark
    local started=$SECONDS
    case $1 in
    xfce) e2e_world_xfce ;;
    kwin) e2e_world_kwin ;;
    gnome) e2e_world_gnome ;;
    gnome-appindicator) e2e_world_gnome appindicator ;;
    sway) e2e_world_sway ;;
    sway-native) e2e_world_sway native ;;
    *) e2e_fail "no world called $1" ;;
    esac
    e2e_world_seconds=$((SECONDS - started))
    e2e_log "world $1 ready after ${e2e_world_seconds}s"
}

E2E_XFCONFD=/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd
E2E_XFCE4_NOTIFYD=/usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd

# Xfce 4.18: the settings daemon, the window manager, a top panel holding
# only the status tray, and the notification daemon.
e2e_world_xfce() {
    local xml=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$xml"
    cat >"$xml/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="icon-size" type="uint" value="16"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray">
      <property name="square-icons" type="bool" value="true"/>
    </property>
  </property>
</channel>
EOF
    e2e_world_need "$E2E_XFCONFD" xfwm4 xfce4-panel "$E2E_XFCE4_NOTIFYD"
    e2e_world_start_x
    e2e_start_bus
    e2e_start_system_bus
    export XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_TYPE=x11 DESKTOP_SESSION=xfce
    e2e_world_start xfconfd 10 "xfconfd on the session bus" \
        e2e_bus_has org.xfce.Xfconf -- "$E2E_XFCONFD"
    e2e_world_start xfwm4 20 "xfwm4 to manage the screen" \
        e2e_wm_name -- xfwm4 --compositor=off
    e2e_world_start xfce4-panel 20 "the panel's StatusNotifierWatcher" \
        e2e_bus_has org.kde.StatusNotifierWatcher -- xfce4-panel --disable-wm-check
    e2e_world_start xfce4-notifyd 20 "xfce4-notifyd" \
        e2e_bus_has org.freedesktop.Notifications -- "$E2E_XFCE4_NOTIFYD"
}

# KWin 5.27 on X11 with its default settings (HideUtilityWindowsForInactive
# on), and fakebus as the desktop's StatusNotifierWatcher and notification
# server: Qt takes the same D-Bus road as on Plasma.
e2e_world_kwin() {
    e2e_world_need kwin_x11 "${E2E_FAKEBUS:-fakebus}"
    e2e_world_start_x
    e2e_start_bus
    e2e_start_system_bus
    export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=x11 DESKTOP_SESSION=plasma KDE_FULL_SESSION=true
    e2e_world_start kwin_x11 30 "KWin to manage the screen" e2e_wm_name -- kwin_x11 --replace
    e2e_start_fakebus --watcher --notifications=markup
}

# GNOME Shell 43 on X11. Its settings come from a key file in the private
# home (no dconf service needed); WITH is "appindicator" to enable the
# AppIndicator extension, which brings a StatusNotifierWatcher and shows
# the icons in the top bar.
e2e_world_gnome() {
    local with=${1:-}
    local extensions="[]"
    [[ $with == appindicator ]] && extensions="['ubuntu-appindicators@ubuntu.com']"
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<EOF2
[org/gnome/shell]
enabled-extensions=$extensions
disable-user-extensions=false
welcome-dialog-last-shown-version='999'
EOF2
    export GSETTINGS_BACKEND=keyfile
    e2e_world_need gnome-shell gjs
    [[ $with != appindicator || -d $E2E_APPINDICATOR ]] ||
        e2e_fail "the AppIndicator extension is missing (gnome-shell-extension-appindicator)"
    e2e_world_start_x
    e2e_start_bus
    e2e_start_system_bus
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11 DESKTOP_SESSION=gnome
    e2e_world_start gnome-shell 60 "GNOME Shell on the session bus" \
        e2e_bus_has org.gnome.Shell -- gnome-shell --x11 --replace --sm-disable
    e2e_wait_for 60 "GNOME Shell to manage the screen" e2e_wm_name
    # The desktop's notification service is a small gjs program of GNOME
    # Shell's that the bus starts on demand; here it is started outright.
    e2e_world_start gnome-shell-notifications 30 "GNOME Shell's notification server" \
        e2e_bus_has org.freedesktop.Notifications -- \
        gjs /usr/share/gnome-shell/org.gnome.Shell.Notifications
    # GNOME greets a new session with the overview; a user leaves it at once
    # (Escape, or a click on a window) to get to the desktop.
    e2e_wait_for 60 "the overview of the session's start" e2e_gnome_overview_is true
    e2e_wait_for 30 "the overview to close" e2e_gnome_leave_overview
    if [[ $with == appindicator ]]; then
        e2e_wait_for 30 "the AppIndicator extension's StatusNotifierWatcher" \
            e2e_bus_has org.kde.StatusNotifierWatcher
    fi
}

E2E_APPINDICATOR=/usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com

# e2e_gnome_overview_is true|false: whether GNOME Shell shows the overview.
e2e_gnome_overview_is() {
    [[ $(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive \
        2>/dev/null) == "(<$1>,)" ]]
}

# Asks GNOME Shell to close the overview; true once it has been closed for
# half a second (a request during the opening animation goes unheard).
e2e_gnome_leave_overview() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive "<false>" \
        >/dev/null 2>&1
    sleep 0.5
    e2e_gnome_overview_is false || return 1
    sleep 0.5
    e2e_gnome_overview_is false
}

# sway 1.7 headless (no GPU, no input devices) with Xwayland, waybar's tray
# and mako; with "native", without Xwayland (its configuration turns it off,
# as a session without X11 programs does), so that Qt programs run as
# Wayland programs. sway refuses to run as root: started as root, every
# program of this world (its buses' clients, Kestrine, the probes) runs as
# the user E2E_SWAY_USER (default nobody) through setpriv, and the world's
# folders are handed to that user. Start programs in it with e2e_as.
# E2E_SWAY_RULES names a file of lines for sway's configuration, as a user
# adds them.
e2e_world_sway() {
    local native=0
    [[ ${1:-} == native ]] && native=1
    e2e_world_need sway swaymsg waybar mako
    ((native)) || e2e_world_need Xwayland xhost
    if (($(id -u) == 0)); then
        local user=${E2E_SWAY_USER:-nobody} uid gid
        command -v setpriv >/dev/null || e2e_skip "sway refuses root, and setpriv is missing"
        if ! uid=$(id -u "$user" 2>/dev/null) || ! gid=$(id -g "$user" 2>/dev/null); then
            e2e_skip "sway refuses root, and there is no user $user to run it as"
        fi
        E2E_AS=(setpriv --reuid="$uid" --regid="$gid" --clear-groups --)
        E2E_AS_OWNER=$uid:$gid
        chown -R "$E2E_AS_OWNER" "$E2E_TMP"
        # What Kestrine opens is written here by the stand-in xdg-open.
        chmod a+w "$E2E_OPENED"
    fi
    e2e_start_bus
    e2e_start_system_bus
    mkdir -p "$XDG_CONFIG_HOME/waybar"
    cat >"$XDG_CONFIG_HOME/waybar/config" <<'EOF2'
{
    "layer": "top",
    "position": "top",
    "height": 26,
    "modules-left": ["tray"],
    "tray": { "icon-size": 16, "spacing": 4 }
}
EOF2
    local xwayland=force
    ((native)) && xwayland=disable
    cat >"$E2E_TMP/sway.conf" <<EOF2
xwayland $xwayland
output HEADLESS-1 resolution 1920x1080 position 0 0
exec env >"$E2E_TMP/sway.env.part" && mv "$E2E_TMP/sway.env.part" "$E2E_TMP/sway.env"
EOF2
    # Lines a user added to ~/.config/sway/config, if the journey has any.
    [[ -n ${E2E_SWAY_RULES:-} ]] && cat "$E2E_SWAY_RULES" >>"$E2E_TMP/sway.conf"
    export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=sway
    # One virtual output, drawn in software, and no input devices.
    export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1
    e2e_world_start sway 30 "sway to start" \
        test -s "$E2E_TMP/sway.env" -- "${E2E_AS[@]}" sway -c "$E2E_TMP/sway.conf"
    local var
    for var in WAYLAND_DISPLAY SWAYSOCK DISPLAY; do
        ((native)) && [[ $var == DISPLAY ]] && continue
        export "$(grep -m1 "^$var=" "$E2E_TMP/sway.env")"
    done
    e2e_wait_for 10 "sway's IPC" swaymsg -t get_version
    if ((native)); then
        # A Qt program chooses its platform itself, as in a user's session.
        unset QT_QPA_PLATFORM
        e2e_log "sway on $WAYLAND_DISPLAY, without Xwayland"
    else
        e2e_log "sway on $WAYLAND_DISPLAY, Xwayland on $DISPLAY"
        e2e_wait_for 30 "Xwayland" e2e_as xwininfo -root
        # Xwayland lets in only its own user; the journey's X tools run as root.
        [[ -n $E2E_AS_OWNER ]] && e2e_as xhost +si:localuser:root >/dev/null
    fi
    e2e_world_start waybar 20 "waybar's StatusNotifierWatcher" \
        e2e_bus_has org.kde.StatusNotifierWatcher -- "${E2E_AS[@]}" waybar
    e2e_world_start mako 20 "mako" e2e_bus_has org.freedesktop.Notifications -- "${E2E_AS[@]}" mako
}

# A sway user takes the README's advice: its lines for sway's configuration
# (the block after it names ~/.config/sway/config) go into the world's
# (E2E_SWAY_RULES). Call before e2e_world.
e2e_sway_rules_from_readme() {
    E2E_SWAY_RULES=$E2E_TMP/readme-sway.conf
    awk '/~\/\.config\/sway\/config/ { after = 1 }
         after && /^```/ { if (inside) exit; inside = 1; next }
         inside { print }' "$(dirname "${BASH_SOURCE[0]}")/../../README.md" >"$E2E_SWAY_RULES"
    if [[ -s $E2E_SWAY_RULES ]]; then
        e2e_log "sway rules from the README: $(grep -vc '^#' "$E2E_SWAY_RULES") lines"
    else
        e2e_log "the README gives no lines for sway's configuration"
    fi
}

# e2e_as COMMAND...: runs COMMAND as the world's user (see e2e_world_sway);
# in the other worlds, as it is.
E2E_AS=()
E2E_AS_OWNER=""
e2e_as() { "${E2E_AS[@]}" "$@"; }

# Starts Kestrine in the world, as its user, with the settings written so
# far handed to that user.
e2e_world_start_kestrine() {
    [[ -n $E2E_AS_OWNER ]] && chown -R "$E2E_AS_OWNER" "$HOME"
    e2e_start_kestrine "${E2E_AS[@]}"
}

e2e_skip() {
    e2e_log "SKIPPED: $*"
    exit 77
}
