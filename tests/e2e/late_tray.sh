#!/usr/bin/env bash
# No tray when Kestrine starts, one of the given kind (xembed or sni) three
# seconds later: Kestrine keeps running, says once that it waits, and its
# icon shows as soon as the tray is there.
source "$(dirname "$0")/lib.sh"
kind=${1:?xembed or sni}

e2e_init
e2e_start_x
e2e_start_bus

e2e_step "start without a tray"
e2e_start_kestrine
e2e_wait_for 10 "the word that Kestrine waits for a tray" \
    grep -q "waiting for a system tray" "$E2E_KERR"
sleep 3
e2e_running "$E2E_KPID" || e2e_fail "Kestrine ended without a tray"

e2e_step "a $kind tray starts"
if [[ $kind == xembed ]]; then
    e2e_start_trayer
    e2e_wait_for 10 "the icon to dock in the late tray" e2e_docked "$E2E_KPID"
else
    e2e_start_fakebus --watcher
    e2e_wait_for 10 "RegisterStatusNotifierItem from Kestrine" e2e_sni_item
fi
sleep 1.5
said=$(grep -c "waiting for a system tray" "$E2E_KERR")
((said == 1)) || e2e_fail "said $said times that it waits for a tray"
if [[ $kind == xembed ]]; then
    [[ $(e2e_docked_windows "$E2E_KPID" | wc -l) -eq 1 ]] || e2e_fail "more than one icon docked"
    e2e_click_tray "$E2E_KPID" 3
    e2e_wait_for 10 "the menu of the late icon" e2e_popup_window "$E2E_KPID"
    xdotool key Escape
else
    (($(e2e_sni_registered_count) == 1)) || e2e_fail "registered more than once"
    e2e_sni_menu | grep -q $'\tExit\t' || e2e_fail "the late icon has no menu"
fi
e2e_screenshot late-tray >/dev/null

e2e_step "the late icon ends the program"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
e2e_expect_bytes "$E2E_SETTINGS" "$E2E_FIRST_EXIT_BYTES"
