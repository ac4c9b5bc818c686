#!/usr/bin/env bash
# A countdown left running at the last exit starts again and fires: the
# launch file is opened, the alert window shows the title, and (in a
# StatusNotifierItem tray) the warning balloon reaches the notification
# server with the message as written. Kinds: xembed, sni-markup, sni-plain
# (the notification server reads markup, or does not).
source "$(dirname "$0")/lib.sh"
kind=${1:?xembed, sni-markup or sni-plain}

e2e_init
e2e_start_x
e2e_start_bus
case $kind in
xembed) e2e_start_trayer ;;
sni-markup) e2e_start_fakebus --watcher --notifications=markup ;;
sni-plain) e2e_start_fakebus --watcher --notifications=plain ;;
*) e2e_fail "unknown kind $kind" ;;
esac

launch=$E2E_TMP/launch-me.txt
echo "due" >"$launch"
e2e_write_settings "[Timer]
Timer=2000
Enabled=1
Launch=$launch
Title=E2E Title
Message=<b>M</b> & more
ShowMessage=1
ShowNotifier=1"

e2e_step "the countdown fires every two seconds"
e2e_start_kestrine
start=$SECONDS
e2e_wait_for 8 "the first launch" grep -q "$launch" "$E2E_OPENED"
e2e_wait_for 8 "the alert window" xdotool search --onlyvisible --name '^E2E Title$'
launched_twice() { (($(grep -c "$launch" "$E2E_OPENED") >= 2)); }
e2e_wait_for 8 "the second launch" launched_twice
e2e_log "two firings after $((SECONDS - start))s"
e2e_screenshot fired >/dev/null

e2e_step "each firing opens the launch file once, as a file"
grep -v "file://$launch\$" "$E2E_OPENED" | grep . && e2e_fail "opened something else"
fired=$(grep -c "$launch" "$E2E_OPENED")

if [[ $kind == sni-* ]]; then
    e2e_step "the warning balloon carries the title and the message as written"
    e2e_wait_for 5 "a notification" e2e_notifications_seen
    if [[ $kind == sni-markup ]]; then
        body='&lt;b&gt;M&lt;/b&gt; &amp; more'
    else
        body='<b>M</b> & more'
    fi
    e2e_notifications | grep -qxF "E2E Title"$'\t'"$body" ||
        e2e_fail "no notification titled \"E2E Title\" with body \"$body\": $(e2e_notifications)"
    grep -q '^capabilities$' "$E2E_BUSLOG" || e2e_fail "the server's capabilities were never asked"
    (($(grep -c '^capabilities$' "$E2E_BUSLOG") == 1)) || e2e_fail "capabilities asked more than once"
fi

e2e_step "exit keeps the countdown running for the next start"
kill -TERM "$E2E_KPID"
e2e_wait_exit "$E2E_KPID" 15
((E2E_STATUS == 0)) || e2e_fail "ended with status $E2E_STATUS"
grep -q $'^Enabled=1\r$' "$E2E_SETTINGS" || e2e_fail "Timer/Enabled was not kept"
grep -q $'^Timer=2000\r$' "$E2E_SETTINGS" || e2e_fail "Timer/Timer was not kept"
e2e_log "fired $fired times"
