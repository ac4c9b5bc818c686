#!/usr/bin/env bash
# Kestrine as a Wayland program, where there is no XWayland: sway headless
# with Xwayland turned off (desktops.sh, world sway-native), and the lines the
# README gives for sway's configuration. The journey, as a user meets it:
#  - Kestrine chooses Wayland itself and shows both floating windows, each
#    with its role in its app_id (org.velmor.Kestrine.timer, .clock);
#  - sway floats them on every workspace, each at the place its rule gives,
#    apart from each other;
#  - the window the user types in keeps the keyboard while they come, and
#    while the countdown's alert comes (org.velmor.Kestrine.alert);
#  - the alert has sway's title bar, and Kestrine has loaded no OpenGL
#    driver (Qt's own frames are off where sway draws them: no Mesa, no LLVM);
#  - a dialog keeps the application's own id.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktops.sh"

e2e_init
e2e_sway_rules_from_readme
e2e_world sway-native
[[ -z ${DISPLAY:-} ]] || e2e_fail "the world has an X display: $DISPLAY"

app=org.velmor.Kestrine

# sway's view of the windows: one a line, "app_id<TAB>title<TAB>shell<TAB>
# floating<TAB>sticky<TAB>x,y,w,h<TAB>title bar height<TAB>focused".
views() {
    swaymsg -t get_tree | jq -r '
        .. | objects | select(.pid? and (.type == "con" or .type == "floating_con")) |
        [.app_id // "", .name // "", .shell, .type, (.sticky | tostring),
         "\(.rect.x),\(.rect.y),\(.rect.width),\(.rect.height)",
         (.deco_rect.height | tostring), (.focused | tostring)] | @tsv'
}
view() { views | awk -F'\t' -v id="$1" '$1 == id' | head -n1; }
has_view() { [[ -n $(view "$1") ]]; }
field() { cut -f"$2" <<<"$1"; }

focused_title() { views | awk -F'\t' '$8 == "true" {print $2}'; }
probe_log=$E2E_DIR/focusprobe.log
probe_has_keyboard() { [[ $(focused_title) == "Focus probe" ]]; }
probe_focus_is() { [[ $(grep $'^focus\t' "$probe_log" | tail -n1) == focus$'\t'$1 ]]; }
probe_lost_keyboard() { grep -q $'^focus\tout$' "$probe_log"; }
keyboard_untouched() {
    probe_has_keyboard || e2e_fail "$1 took the keyboard: \"$(focused_title)\" has it"
    probe_lost_keyboard && e2e_fail "the probe lost the keyboard for a while ($1)"
}

kestrine_call() {
    gdbus call --session --dest $app --object-path /org/velmor/Kestrine \
        --method "org.velmor.Kestrine.$1" "${@:2}" >/dev/null ||
        e2e_fail "Kestrine did not take the call $1"
}

# The place the README's rule gives the window of this role: "x y".
rule_place() {
    awk -v role="$1" '$0 ~ "app_id=\"\\^" && $0 ~ "\\." role "\\$\"" && /move position/ {
        print $(NF - 1), $NF }' "$E2E_SWAY_RULES"
}

e2e_step "the user types in a window of their own"
e2e_world_run focusprobe "${E2E_AS[@]}" "$E2E_FOCUSPROBE"
e2e_wait_for 15 "the focus probe" has_view e2e_focusprobe
swaymsg '[app_id="^e2e_focusprobe$"] focus' >/dev/null
e2e_wait_for 5 "the probe to have the keyboard" probe_has_keyboard
e2e_wait_for 5 "the probe to see the keyboard come" probe_focus_is in

e2e_step "both floating windows come as Wayland windows, apart, without the keyboard"
e2e_write_settings "[Timer]
Timer=3000
Enabled=0
Window=1
Top=200
Left=300
Title=E2E Wayland Alert
Message=Time is up
ShowMessage=1
ShowNotifier=0

[Clock]
Window=1
Top=200
Left=300"
e2e_world_start_kestrine
e2e_wait_for 15 "Kestrine on the session bus" e2e_bus_has $app
e2e_wait_for 10 "the timer window" has_view $app.timer
e2e_wait_for 10 "the clock window" has_view $app.clock
sleep 0.5 # sway applies the rules and the focus as it maps a window
declare -A rect
for role in timer clock; do
    v=$(view $app.$role)
    e2e_log "$role: $v"
    [[ $(field "$v" 3) == xdg_shell ]] || e2e_fail "the $role window is no Wayland window: $v"
    [[ $(field "$v" 4) == floating_con ]] || e2e_fail "the $role window does not float: $v"
    [[ $(field "$v" 5) == true ]] || e2e_fail "the $role window is not on every workspace: $v"
    rect[$role]=$(field "$v" 6)
    read -r want_x want_y < <(rule_place $role)
    [[ -n $want_x ]] || e2e_fail "the README gives the $role window no place"
    IFS=, read -r x y w h <<<"${rect[$role]}"
    # sway's positions count from the workspace, which starts below waybar.
    ((x == want_x && y >= want_y && y <= want_y + 40)) ||
        e2e_fail "the $role window is at $x,$y, not where its rule puts it ($want_x,$want_y)"
done
IFS=, read -r tx ty tw th <<<"${rect[timer]}"
IFS=, read -r cx cy cw ch <<<"${rect[clock]}"
((tx + tw <= cx || cx + cw <= tx || ty + th <= cy || cy + ch <= ty)) ||
    e2e_fail "the windows cover each other: timer ${rect[timer]}, clock ${rect[clock]}"
keyboard_untouched "a floating window"

e2e_step "the countdown's alert comes without the keyboard, in sway's frame"
kestrine_call SetTimer 3
e2e_wait_for 10 "the alert window" has_view $app.alert
kestrine_call Stop
sleep 0.5
v=$(view $app.alert)
e2e_log "alert: $v"
[[ $(field "$v" 2) == "E2E Wayland Alert" ]] || e2e_fail "the alert's title is wrong: $v"
(($(field "$v" 7) > 0)) || e2e_fail "the alert has no title bar: $v"
keyboard_untouched "the alert"

e2e_step "no OpenGL driver was loaded for a program that paints on the CPU"
gl=$(grep -oE '[^ ]*(libEGL_mesa|/dri/|libLLVM|libgallium)[^ ]*' "/proc/$E2E_KPID/maps" | sort -u)
[[ -z $gl ]] || e2e_fail "Kestrine has loaded $(tr '\n' ' ' <<<"$gl")"
e2e_log "Kestrine holds $(awk '/^VmRSS/ {print $2, $3}' "/proc/$E2E_KPID/status") with both windows and an alert"

e2e_step "a dialog keeps the application's own id"
kestrine_call ShowSettings
e2e_wait_for 10 "the settings dialog" has_view $app
[[ $(field "$(view $app)" 2) == Settings ]] || e2e_fail "not the settings dialog: $(view $app)"

kestrine_call Quit
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "Kestrine ended with status $E2E_STATUS"
