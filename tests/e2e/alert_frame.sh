#!/usr/bin/env bash
# The alert window under a window manager (xfwm4): a fixed-size dialog whose
# only title-bar button is the close box. It asks for no minimise or
# maximise button and cannot be resized; the window manager offers neither.
source "$(dirname "$0")/lib.sh"

e2e_init
e2e_start_x
e2e_start_bus
e2e_start_trayer
xfwm4 --compositor=off --sm-client-disable >"$E2E_DIR/xfwm4.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 15 "xfwm4 to manage the screen" xprop -root _NET_SUPPORTING_WM_CHECK
e2e_write_settings '[Timer]
Title=Tea is ready
Message=Take the tea bag out.
ShowNotifier=0'
e2e_start_kestrine
e2e_wait_for 15 "the tray icon" e2e_docked "$E2E_KPID"

e2e_step "an alert"
"$KESTRINE" --set 1s || e2e_fail "--set ended with status $?"
e2e_wait_for 15 "the alert" e2e_window "Tea is ready"
"$KESTRINE" --stop
alert=$(e2e_window "Tea is ready" | head -n1)
allowed() { xprop -id "$alert" _NET_WM_ALLOWED_ACTIONS; }
offers_close() { allowed | grep -q _NET_WM_ACTION_CLOSE; }
e2e_wait_for 10 "the window manager to say what the alert allows" offers_close
e2e_screenshot alert-frame >/dev/null

e2e_step "what the alert asks of the window manager"
# _MOTIF_WM_HINTS: flags, functions, decorations. Functions 8 and 16 are
# minimise and maximise, decorations 32 and 64 their buttons.
read -r _ functions decorations < <(xprop -id "$alert" _MOTIF_WM_HINTS |
    sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3}')
((functions & (8 | 16))) && e2e_fail "the alert asks for minimise or maximise: $functions"
((decorations & (32 | 64))) && e2e_fail "the alert asks for their buttons: $decorations"
hints=$(xprop -id "$alert" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
[[ -n $min && $min == "$max" ]] || e2e_fail "the alert's size is not fixed: $hints"

e2e_step "what the window manager offers"
actions=$(allowed)
for forbidden in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    grep -q "_NET_WM_ACTION_$forbidden\b" <<<"$actions" &&
        e2e_fail "the window manager offers $forbidden: $actions"
done

e2e_step "Exit"
"$KESTRINE" --quit || e2e_fail "--quit ended with status $?"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
