#!/usr/bin/env bash
# First start with no settings file, in a tray of the given kind (xembed or
# sni): the icon shows, a left click opens the Set Timer dialog, a right
# click opens the menu with its 14 entries, "Exit" ends the program and
# writes the state it owns. Over D-Bus, the tray's calls (Activate, a menu
# entry's Event) return at once, also when they open a dialog.
source "$(dirname "$0")/lib.sh"
kind=${1:?xembed or sni}

e2e_init
e2e_start_x
e2e_start_bus
if [[ $kind == xembed ]]; then
    e2e_start_trayer
else
    e2e_start_fakebus --watcher --notifications=markup
fi

e2e_step "first start shows the tray icon"
e2e_start_kestrine
if [[ $kind == xembed ]]; then
    e2e_wait_for 15 "the icon to dock in trayer" e2e_docked "$E2E_KPID"
else
    e2e_wait_for 15 "RegisterStatusNotifierItem" e2e_sni_item
fi
[[ -d $E2E_CONFIG_DIR ]] || e2e_fail "the settings folder $E2E_CONFIG_DIR was not made"
[[ ! -e $E2E_SETTINGS ]] || e2e_fail "a first start wrote $E2E_SETTINGS before any change"
grep -q "waiting for a system tray" "$E2E_KERR" && e2e_fail "said it waits although a tray was there"
# The sound stack is loaded with the first sound, not at start.
grep -q 'libQt6Multimedia\|libkestrine_sound' "/proc/$E2E_KPID/maps" &&
    e2e_fail "the sound stack was loaded at start, before any sound"

e2e_step "left click opens the Set Timer dialog"
if [[ $kind == xembed ]]; then
    e2e_click_tray "$E2E_KPID" 1
else
    # What a StatusNotifierItem host calls on a left click; the panel waits
    # for the answer, which must not wait for the dialog.
    dbus-send --session --print-reply --reply-timeout=3000 --type=method_call \
        --dest="$(e2e_sni_item)" /StatusNotifierItem \
        org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null ||
        e2e_fail "Activate did not return while the dialog opened"
fi
e2e_wait_for 10 "the Set Timer dialog" xdotool search --onlyvisible --name '^Edit Timer$'
xdotool key Escape
dialog_closed() { ! xdotool search --onlyvisible --name '^Edit Timer$'; }
e2e_wait_for 10 "the Set Timer dialog to close on Escape" dialog_closed

e2e_step "right click opens the menu"
if [[ $kind == xembed ]]; then
    e2e_click_tray "$E2E_KPID" 3
    e2e_wait_for 10 "the menu to open" e2e_popup_window "$E2E_KPID"
    sleep 0.3
    e2e_log "menu: $(e2e_screenshot menu)"
    menu=$(e2e_popup_window "$E2E_KPID")
    e2e_log "menu window: $(xdotool getwindowgeometry "$menu" | tr '\n' ' ')"
else
    entries=$(e2e_sni_menu) || e2e_fail "the menu could not be read over D-Bus"
    printf '%s\n' "$entries" >"$E2E_DIR/menu.txt"
    labels=$(awk -F'\t' '{print ($4 == "separator" ? "-" : $3)}' <<<"$entries" | paste -sd'|')
    expected='Show/Hide Timer Window|Toggle Clock|-|Start|Stop|Timer Reset|-|Set Timer|-|About Kestrine|-|Settings|-|Exit'
    # The host shows "&" mnemonics as underscores; compare without them.
    [[ ${labels//_/} == "$expected" ]] || e2e_fail "menu entries: $labels"
    # Both window entries carry a check mark, cleared at a first start.
    toggles=$(awk -F'\t' 'NR <= 2 {print $6}' <<<"$entries" | paste -sd,)
    [[ $toggles == 0,0 ]] || e2e_fail "window entries' check marks: $toggles"

    e2e_step "a menu entry that opens a dialog answers at once"
    id=$(awk -F'\t' '$3 == "About Kestrine" {print $2; exit}' <<<"$entries")
    "$E2E_FAKEBUS" --menu-click="$(e2e_sni_item)" --id="$id" ||
        e2e_fail "the menu's Event did not return while the about box opened"
    e2e_wait_for 10 "the about box" xdotool search --onlyvisible --name '^About Kestrine$'
    xdotool key Escape
    about_closed() { ! xdotool search --onlyvisible --name '^About Kestrine$'; }
    e2e_wait_for 10 "the about box to close on Escape" about_closed
fi

e2e_step "Exit from the menu ends the program and saves"
if [[ $kind == xembed ]]; then
    # From a freshly opened menu, Up goes to the last entry.
    xdotool key Up Return
else
    e2e_sni_choose Exit
fi
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "Exit ended with status $E2E_STATUS"
e2e_expect_bytes "$E2E_SETTINGS" "$E2E_FIRST_EXIT_BYTES"
