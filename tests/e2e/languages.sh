#!/usr/bin/env bash
# Kestrine in French or in Arabic, as a screen reader reads it over AT-SPI:
# the locale alone puts the settings dialog, its Cancel button (Qt's own
# word) and the countdown's alert in the language; in Arabic the windows
# are laid out right to left (the settings' page list at the right, the
# alert's picture at the right). Leaves a picture of each window among the
# artifacts. Languages: fr, ar.
source "$(dirname "$0")/lib.sh"
language=${1:?fr or ar}

e2e_init
unset LC_ALL LANGUAGE
case $language in
fr) export LANG=fr_FR.UTF-8 cancel="Annuler" rtl=0 ;;
ar) export LANG=ar_EG.UTF-8 cancel="ألغِ" rtl=1 ;;
*) e2e_fail "unknown language $language" ;;
esac
e2e_start_x
e2e_start_bus
e2e_start_a11y_bus
e2e_start_trayer
# No title for the countdown: its alert says the translated default.
e2e_write_settings '[Timer]
ShowNotifier=0
ShowMessage=1
Window=1
Top=80
Left=80'

walk() { /usr/bin/python3 "$(dirname "$0")/a11y_walk.py" "$@"; }
# The translation of an English text of a context, from the language's file.
translated() {
    /usr/bin/python3 - "$(dirname "$0")/../../translations/kestrine_$language.ts" "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot():
    if context.findtext("name") == sys.argv[2]:
        for message in context.findall("message"):
            if message.findtext("source") == sys.argv[3]:
                print(message.findtext("translation"))
                sys.exit(0)
sys.exit(1)
PY
}
# The largest visible window of Kestrine: the dialog or the alert just
# opened (xdotool cannot match a title outside ASCII).
largest_window() {
    local w best="" area=0 width height
    for w in $(xdotool search --all --onlyvisible --pid "$E2E_KPID" --name '.' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
        width=${WIDTH:-0} height=${HEIGHT:-0}
        if ((width * height > area)); then
            area=$((width * height))
            best=$w
        fi
    done
    [[ -n $best ]] && echo "$best"
}
# The window named title over AT-SPI, as a screen reader finds it.
a11y_window() { walk place "$1" "push button" "$2" >/dev/null 2>&1; }

settings_title=$(translated TfrmDLGSettings Settings) || e2e_fail "no translation of Settings"
alert_title=$(translated ShownDefault "Kestrine - Alarm!") || e2e_fail "no translation of the alert's title"
e2e_log "Settings: $settings_title; the alert: $alert_title"

e2e_start_kestrine
e2e_wait_for 15 "the tray icon" e2e_docked "$E2E_KPID"

e2e_step "the settings dialog in the language, Qt's buttons too"
"$KESTRINE" --settings || e2e_fail "--settings ended with status $?"
e2e_wait_for 10 "the settings dialog" a11y_window "$settings_title" "$cancel"
sleep 0.5
dialog=$(largest_window)
e2e_window_screenshot "$language-settings-dialog" "$dialog"
walk window "$settings_title" 20 >"$E2E_DIR/settings.txt" || e2e_fail "$(cat "$E2E_DIR/settings.txt")"
grep -qF "push button \"$cancel\"" "$E2E_DIR/settings.txt" ||
    e2e_fail "no \"$cancel\" button: $(grep 'push button' "$E2E_DIR/settings.txt" | head -5)"
grep -q 'push button "Cancel"' "$E2E_DIR/settings.txt" && e2e_fail "an English Cancel button"
# Where the page list lies: at the left, or at the right right to left.
walk place "$settings_title" tree "*" >"$E2E_DIR/tree.txt" || e2e_fail "$(cat "$E2E_DIR/tree.txt")"
read -r tx _ tw _ < <(sed -n 1p "$E2E_DIR/tree.txt")
read -r wx _ ww _ < <(sed -n 2p "$E2E_DIR/tree.txt")
tree_right=$(((tx + tw / 2) > (wx + ww / 2)))
((tree_right == rtl)) ||
    e2e_fail "the page list lies on the wrong side (rtl=$rtl): $(tr '\n' ' ' <"$E2E_DIR/tree.txt")"
xdotool windowfocus --sync "$dialog"
xdotool key Escape
e2e_wait_for 10 "the settings dialog to close" eval '! a11y_window "$settings_title" "$cancel"'

e2e_step "the countdown's alert in the language, announced as an alert"
listener=$E2E_DIR/alert.txt
walk alert "$alert_title" 30 >"$listener" 2>&1 &
watcher=$!
E2E_PIDS+=("$watcher")
e2e_wait_for 15 "the listener" grep -q '^ready$' "$listener"
"$KESTRINE" --set 1s || e2e_fail "--set ended with status $?"
e2e_wait_exit "$watcher" 40
((E2E_STATUS == 0)) || e2e_fail "$(cat "$listener")"
"$KESTRINE" --stop
sleep 0.5
e2e_window_screenshot "$language-alert" "$(largest_window)"
walk window "$alert_title" 1 >"$E2E_DIR/alert-window.txt" || e2e_fail "$(cat "$E2E_DIR/alert-window.txt")"

e2e_step "Exit"
"$KESTRINE" --quit || e2e_fail "--quit ended with status $?"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
