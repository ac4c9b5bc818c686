#!/usr/bin/env bash
# Starts one real desktop shell headless, for a look or to try a fix by hand:
#
#     tests/e2e/world.sh WORLD [-- COMMAND...]
#
# WORLD is xfce, kwin, gnome, gnome-appindicator or sway (see desktops.sh).
# With a COMMAND, runs it in the world (DISPLAY, both buses, home and
# settings set; under sway as the world's user) and ends the world when it
# ends; without one, keeps the world until Ctrl-C. Either way the world's
# settings are printed and written to world.env in the artifacts folder
# (source it from another terminal to reach the world), and every process
# of the world is stopped at the end. Examples:
#
#     tests/e2e/world.sh kwin -- build/kestrine
#     tests/e2e/world.sh xfce -- bash -c 'build/kestrine & sleep 5; import -window root /tmp/x.png'
#
# kwin needs the stand-in bus services: E2E_FAKEBUS, by default the one in
# build/. Logs: $E2E_ARTIFACTS/world-WORLD (default /tmp/kestrine-e2e).
here=$(cd "$(dirname "$0")" && pwd)
world=${1:?usage: world.sh xfce|kwin|gnome|gnome-appindicator|sway [-- COMMAND...]}
shift
[[ ${1:-} == -- ]] && shift
export E2E_NAME=world-$world
export E2E_FAKEBUS=${E2E_FAKEBUS:-$here/../../build/tests/e2e/e2e_fakebus}
source "$here/lib.sh"
source "$here/desktops.sh"

e2e_init
e2e_world "$world"
env | grep -E '^(DISPLAY|WAYLAND_DISPLAY|SWAYSOCK|DBUS_SESSION_BUS_ADDRESS|DBUS_SYSTEM_BUS_ADDRESS|HOME|XDG_[A-Z_]+|TZ|LC_ALL|LANG|QT_QPA_PLATFORM|GSETTINGS_BACKEND)=' |
    sed 's/^/export /' >"$E2E_DIR/world.env"
cat "$E2E_DIR/world.env" >&2
e2e_log "world $world is ready (${e2e_world_seconds}s); settings in $E2E_DIR/world.env"
if (($# > 0)); then
    [[ -n $E2E_AS_OWNER ]] && chown -R "$E2E_AS_OWNER" "$HOME"
    e2e_as "$@"
else
    e2e_log "Ctrl-C ends the world"
    sleep infinity &
    E2E_PIDS+=($!)
    wait $!
fi
