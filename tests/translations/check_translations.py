#!/usr/bin/env python3
"""Checks that every text of Kestrine's has a finished translation.

    check_translations.py LUPDATE SOURCES_LIST TS_FILE...

Each TS_FILE (translations/kestrine_<language>.ts) is read as committed
(what lrelease compiles) and after lupdate has merged the sources into a
copy of it. A text of the sources with no finished translation, a translation
for a text no source has any more, a translation that drops or adds a
placeholder (%1, %n) and two menu or dialog items of one context that share
an accelerator (&) all fail the check, each named with where it comes
from. kestrine_en.ts holds only the English plural forms (-pluralonly).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HOW_TO_MEND = """
To mend it: update the .ts files from the sources, translate what is
unfinished, and commit them:
    cmake --build build --target update_translations
    linguist translations/kestrine_de.ts     # or any text editor
    git add translations/"""

LUPDATE_PROGRESS = re.compile(
    r"^(Updating '.*'\.\.\.|Stripping .*|\s+(Found|Kept|Removed|Same-text|Similar-text|"
    r"Number heuristic).*|\s*)$")
PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
ACCELERATOR = re.compile(r"&([^&\s])")


def messages(ts_path):
    """(context, message element) for every message of a .ts file."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def describe(context, message, base):
    source = message.findtext("source")
    comment = message.findtext("comment")
    where = []
    for location in message.iter("location"):
        path = os.path.normpath(os.path.join(base, location.get("filename")))
        line = location.get("line")
        where.append(f"{path}:{line}" if line else path)
    text = f'{context}: "{source}"'
    if comment:
        text += f" ({comment})"
    if where:
        text += " at " + ", ".join(where)
    return text


def forms(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [f.text or "" for f in translation.iter("numerusform")]
    return [translation.text or ""]


def state(message):
    return message.find("translation").get("type")  # None when finished


def check_finished(ts_path, base, problems, what):
    for context, message in messages(ts_path):
        kind = state(message)
        if kind == "unfinished":
            problems.append(f"{what}: not translated: {describe(context, message, base)}")
        elif kind in ("vanished", "obsolete"):
            problems.append(f"{what}: marked {kind} (a text the sources no longer hold; "
                            f"lrelease leaves it out): {describe(context, message, base)}")
        elif not all(forms(message)):
            problems.append(f"{what}: a plural form is empty: "
                            f"{describe(context, message, base)}")


def check_consistent(ts_path, base, problems, what):
    accelerators = {}
    for context, message in messages(ts_path):
        if state(message) is not None:
            continue
        source = message.findtext("source")
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for form in forms(message):
            got = sorted(set(PLACEHOLDER.findall(form)))
            if got != wanted:
                problems.append(f"{what}: \"{form}\" has the placeholders {got}, the source "
                                f"{wanted}: {describe(context, message, base)}")
        for form in forms(message):
            for key in ACCELERATOR.findall(form.replace("&&", "")):
                accelerators.setdefault((context, key.lower()), []).append((source, form))
    for (context, key), uses in sorted(accelerators.items()):
        if len(uses) < 2:
            continue
        # Only where the English keeps them apart: a text used twice may
        # well share its key.
        sources = {s for s, _ in uses}
        english = [ACCELERATOR.findall(s.replace("&&", "")) for s in sources]
        english_keys = [k[0].lower() for k in english if k]
        if len(sources) > 1 and len(set(english_keys)) == len(english_keys):
            shown = ", ".join(f'"{f}"' for _, f in uses)
            problems.append(f"{what}: {context}: the accelerator &{key} is taken twice: {shown}")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    lupdate, sources_list = sys.argv[1], sys.argv[2]
    problems = []
    with tempfile.TemporaryDirectory(prefix="kestrine-ts.") as scratch:
        for ts_path in sys.argv[3:]:
            name = os.path.basename(ts_path)
            if not os.path.isfile(ts_path):
                problems.append(f"{name}: missing ({ts_path})")
                continue
            base = os.path.dirname(os.path.abspath(ts_path))
            # lrelease leaves out what the committed file has unfinished or
            # vanished, even where lupdate would take it up again.
            check_finished(ts_path, base, problems, name)
            merged = os.path.join(scratch, name)
            shutil.copyfile(ts_path, merged)
            command = [lupdate, "-locations", "absolute", "-no-ui-lines", "@" + sources_list,
                       "-ts", merged]
            if name.endswith("_en.ts"):
                command.insert(1, "-pluralonly")
            run = subprocess.run(command, capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{name}: lupdate failed:\n{run.stdout}{run.stderr}")
                continue
            # Beyond its progress lines, lupdate speaks only of a text it
            # cannot read or place (a tr() outside a class it knows): that
            # text would stay English without a word.
            for line in (run.stdout + run.stderr).splitlines():
                if not LUPDATE_PROGRESS.match(line):
                    problems.append(f"lupdate: {line}")
            # What the committed file leaves unfinished or keeps of old texts
            # is still so after the merge, with the new texts beside it.
            check_finished(merged, scratch, problems, name)
            check_consistent(ts_path, base, problems, name)

    # A fault of the committed file is seen again after the merge: told once.
    told = set()
    unique = []
    for problem in problems:
        key = re.sub(r" at \S.*$", "", problem)
        if key not in told:
            told.add(key)
            unique.append(problem)
    if unique:
        print("\n".join(unique))
        print(HOW_TO_MEND)
        return 1
    print(f"ok: {', '.join(os.path.basename(t) for t in sys.argv[3:])} finished")
    return 0


if __name__ == "__main__":
    sys.exit(main())
