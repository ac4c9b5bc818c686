#!/usr/bin/env python3
"""Turns bench_ini's JSON output into the Markdown tables of bench/README.md.

    bench_ini --benchmark_repetitions=3 --benchmark_out=ini.json \
              --benchmark_out_format=json
    bench/ini/report.py ini.json

Times are wall-clock (real_time), the fastest of the repetitions: other work
on the machine only ever adds time. Ratios are
the other library's time divided by TBigIniFile's: above 1 means the engine
is faster.
"""
import json
import sys
from collections import defaultdict

SIZES = ["1x10", "10x10", "10x100", "100x100", "1000x1000", "10x10000"]
OTHERS = ["simpleini", "inih", "qsettings"]
UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def load(path):
    runs = defaultdict(list)
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type") == "aggregate" or b.get("error_occurred"):
                continue
            scenario, lib, size = b["run_name"].split("/")[:3]
            seconds = b["real_time"] * UNIT[b["time_unit"]]
            if scenario in ("read_order", "read_shuf"):
                sections, keys = size.split("x")
                seconds /= int(sections) * int(keys)  # time per key
            runs[(scenario, lib, size)].append(seconds)
    return {k: min(v) for k, v in runs.items()}


def fmt_time(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6), ("ns", 1e-9)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def ratio(t, scenario, lib, size):
    mine = t.get((scenario, "bigini", size))
    other = t.get((scenario, lib, size))
    if mine is None or other is None:
        return "–"
    return f"{other / mine:.2f}"


def table(t, scenario, title, libs, extra=None):
    head = ["Size (S×K)", "TBigIniFile"] + [f"{lib} ÷ engine" for lib in libs]
    if extra:
        head.append(extra[0])
    print(f"**{title}**\n")
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for size in SIZES:
        mine = t.get((scenario, "bigini", size))
        if mine is None:
            continue
        row = [size.replace("x", "×"), fmt_time(mine)]
        row += [ratio(t, scenario, lib, size) for lib in libs]
        if extra:
            row.append(extra[1](t, size))
        print("| " + " | ".join(row) + " |")
    print()


def main():
    t = load(sys.argv[1])

    def split_speed(t, size):
        mine = t.get(("load", "bigini", size))
        split = t.get(("load", "split", size))
        return f"{split / mine:.2f}" if mine and split else "–"

    table(t, "load", "Load (construct and parse the file)", OTHERS,
          ("engine speed ÷ split speed", split_speed))
    table(t, "read_order", "Every key once, in file order (time per key)", OTHERS)
    table(t, "read_shuf", "Every key once, in shuffled order (time per key)", OTHERS)
    table(t, "read_hot", "One key 10⁶ times (time per read)", OTHERS)
    table(t, "save_one", "One write, then save", ["simpleini", "qsettings"])
    table(t, "save_none", "Same value written again, then save", ["simpleini", "qsettings"])


if __name__ == "__main__":
    main()
