#!/usr/bin/env bash
# A second copy ends at once with status 0: no second icon, no change to the
# settings, and the first copy goes on as before.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
e2e_write_settings '[Timer]
Timer=45000'
cp -p "$E2E_SETTINGS" "$E2E_TMP/settings.before"

e2e_step "the first copy starts"
e2e_start_kestrine
first=$E2E_KPID
e2e_wait_for 15 "the first icon to dock" e2e_docked "$first"

e2e_step "a second copy ends at once"
start=$SECONDS
e2e_start_kestrine
second=$E2E_KPID
e2e_wait_exit "$second" 10
((E2E_STATUS == 0)) || e2e_fail "the second copy ended with status $E2E_STATUS"
e2e_log "the second copy ended after $((SECONDS - start))s"
[[ -z $(e2e_docked_windows "$second") ]] || e2e_fail "the second copy docked an icon"

e2e_step "nothing changed"
cmp -s "$E2E_SETTINGS" "$E2E_TMP/settings.before" || e2e_fail "the settings file changed"
[[ $(stat -c %Y "$E2E_SETTINGS") == $(stat -c %Y "$E2E_TMP/settings.before") ]] ||
    e2e_fail "the settings file was rewritten"
[[ ! -e $E2E_CONFIG_DIR/Kestrine.cfg ]] || e2e_fail "the second copy wrote Kestrine.cfg"
e2e_running "$first" || e2e_fail "the first copy ended"
[[ $(e2e_docked_windows "$first" | wc -l) -eq 1 ]] || e2e_fail "the first icon is gone"

e2e_step "the first copy still answers its menu"
e2e_click_tray "$first" 3
e2e_wait_for 10 "the first copy's menu to open" e2e_popup_window "$first"
xdotool key Escape
