#!/usr/bin/python3
"""What a screen reader learns of Kestrine's windows over AT-SPI.

    a11y_walk.py window TITLE [MIN]
        Walks the accessible tree of Kestrine's window titled TITLE (every
        page, shown or not) and fails on a control that takes the keyboard,
        or a button, without a name, and on a column header named by a bare
        number. MIN is the least number of such controls the window must
        hold, so that an empty tree does not pass. Prints one line per
        control.

    a11y_walk.py alert TITLE SECONDS
        Listens for windows that appear; prints "ready" once it listens.
        Passes when an alert titled TITLE appears with the alert role,
        announced as shown, and without the keyboard; fails after SECONDS.

    a11y_walk.py place TITLE ROLE NAME
        Prints where the control of ROLE (a role name, "push button",
        "tree") named NAME ("*": any name) lies in Kestrine's window titled TITLE, as
        "x y width height", then the window's own, on a second line, both
        on the screen.

Every wait is bounded. Exit status: 0 passed, 1 failed.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APP = "kestrine"
BUTTONS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)


def say(*words):
    print(*words, flush=True)


def kestrine():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and (app.name or "").lower() == APP:
            return app
    return None


def find_window(title, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        app = kestrine()
        if app is not None:
            for window in app:
                if window is not None and window.name == title:
                    return window
        time.sleep(0.2)
    return None


def describe(obj):
    return "%s \"%s\"" % (obj.getRoleName(), obj.name)


def walk(obj, depth=0):
    """Every object under obj, depth first; a table's cells only once."""
    for child in obj:
        if child is None:
            continue
        yield child
        # A tree or table's items are cells: their own children are the
        # same cells again in some toolkits.
        if child.getRole() not in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM):
            yield from walk(child, depth + 1)


def check_window(title, least):
    window = find_window(title)
    if window is None:
        say("FAIL: no window titled", repr(title), "in", APP)
        return 1
    faults = []
    focusable = 0
    for obj in walk(window):
        states = obj.getState()
        role = obj.getRole()
        name = (obj.name or "").strip()
        if role in (pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER):
            say("  %s" % describe(obj))
            if not name or name.isdigit():
                faults.append("column header without a real name: " + describe(obj))
        # What the keyboard reaches, and buttons, which the mouse reaches
        # where they do not take the keyboard (the floating windows').
        if not states.contains(pyatspi.STATE_FOCUSABLE) and role not in BUTTONS:
            continue
        if role in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM):
            # An item is named by its text, checked with its tree.
            if not name:
                faults.append("item without text: " + describe(obj))
            continue
        focusable += 1
        say("  %s" % describe(obj))
        if not name:
            faults.append("focusable without a name: " + describe(obj))
    say("%s: %d controls" % (title, focusable))
    if focusable < least:
        faults.append("only %d controls, expected at least %d" % (focusable, least))
    for fault in faults:
        say("FAIL:", fault)
    return 1 if faults else 0


def watch_alert(title, seconds):
    outcome = {"status": 1, "why": "no alert titled %r within %ss" % (title, seconds)}

    def seen(event):
        source = event.source
        try:
            if source is None or source.name != title:
                return
            # Only a window of Kestrine's counts: the alert also shows its
            # title in a label, whose own showing event may come first.
            parent = source.parent
            if parent is None or parent.getRole() != pyatspi.ROLE_APPLICATION:
                return
            role = source.getRole()
            states = source.getState()
        except Exception:  # the window may go as it comes
            return
        if role != pyatspi.ROLE_ALERT:
            outcome["why"] = "%r appeared with the role %s, not alert" % (title, source.getRoleName())
        elif states.contains(pyatspi.STATE_FOCUSED) or states.contains(pyatspi.STATE_ACTIVE):
            outcome["why"] = "the alert took the keyboard"
        else:
            outcome["status"] = 0
            say("announced: %s (%s)" % (describe(source), event.type))
        pyatspi.Registry.stop()

    def showing(event):
        if event.detail1 == 1:
            seen(event)

    pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(seen, "window:create")

    def give_up():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add_seconds(int(seconds), give_up)
    GLib.idle_add(lambda: say("ready") and False)
    pyatspi.Registry.start()
    if outcome["status"]:
        say("FAIL:", outcome["why"])
    return outcome["status"]


def place(title, role, name):
    window = find_window(title)
    if window is None:
        say("FAIL: no window titled", repr(title), "in", APP)
        return 1
    for obj in walk(window):
        if obj.getRoleName() == role and (name == "*" or (obj.name or "") == name):
            for thing in (obj, window):
                box = thing.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                say("%d %d %d %d" % (box.x, box.y, box.width, box.height))
            return 0
    say("FAIL: no %s named %r in %r" % (role, name, title))
    return 1


def main(argv):
    if len(argv) >= 3 and argv[1] == "window":
        return check_window(argv[2], int(argv[3]) if len(argv) > 3 else 1)
    if len(argv) == 5 and argv[1] == "place":
        return place(argv[2], argv[3], argv[4])
    if len(argv) == 4 and argv[1] == "alert":
        return watch_alert(argv[2], float(argv[3]))
    say(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
