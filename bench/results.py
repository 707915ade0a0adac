#!/usr/bin/python3
"""The benchmark figures in one file, and the results page that compares two such files.

  results.py collect BENCH.json WINDOW_DIR OUT.json LABEL
                                                     gathers Google Benchmark's medians and the
                                                     window runs' lines into one figure file
  results.py page BEFORE.json AFTER.json OUT.md      writes the table of every figure before and
                                                     after, its goal and the ratio
"""
import json
import os
import platform
import re
import sys

# Each figure: its key, what it is, its unit, the goal (a bound and whether lower is better).
FIGURES = [
    ("frame_ratio", "whole frame / empty frame, same run (wall time)", "", 1.10, True),
    ("frame_cpu_ms", "game-thread CPU of a whole frame, Show battle 7 at 1232 x 672", "ms", 2.0,
     True),
    ("empty_cpu_ms", "game-thread CPU of an empty frame (both views cleared and presented)", "ms",
     None, True),
    ("frame_aids_cpu_ms", "game-thread CPU of a whole frame with the pilot aids", "ms", None, True),
    ("empty_aids_cpu_ms", "game-thread CPU of an empty frame with only the pilot aids drawn", "ms",
     None, True),
    ("step_7_us", "world step, CPU, battle 7", "us", 25, True),
    ("step_19_us", "world step, CPU, battle 19", "us", 60, True),
    ("step_4242_us", "world step, CPU, battle 4242", "us", 60, True),
    ("vertices_7", "vertices per step, battle 7", "", None, None),
    ("vertices_19", "vertices per step, battle 19", "", None, None),
    ("vertices_4242", "vertices per step, battle 4242", "", None, None),
    ("prepare_first_ms", "PrepareGame, CPU, first battle of a program", "ms", 100, True),
    ("prepare_later_ms", "PrepareGame, CPU, a later battle", "ms", 30, True),
    ("window_peak_mb", "peak resident memory of the window, 60 s of Show battles", "MB", 120,
     True),
    ("rate_24", "achieved / forced frame rate in the window at 24 (V capture on)", "", 0.95,
     False),
    ("rate_100", "achieved / forced frame rate in the window at 100 (V capture on)", "", None,
     False),
    ("rate_design", "achieved frame rate at 24, window at 1232 x 672 on a 1600 x 1000 screen",
     "frames/s", None, None),
    ("rate_full", "achieved frame rate at 24, full screen 1600 x 1000", "frames/s", None, None),
    ("full_screen_ratio", "full screen / start size, achieved frame rate at 24", "", 0.9, False),
]


def median(benchmarks, name, field):
    # A benchmark of a fixed number of iterations carries it in its name.
    for b in benchmarks:
        run = re.sub(r"/iterations:\d+$", "", b.get("run_name", ""))
        if run == name and b.get("aggregate_name") == "median":
            return b[field]
    return None


def collect(bench_json, window_dir, out, label):
    benchmarks = json.load(open(bench_json))["benchmarks"]
    figures = {}
    frame = median(benchmarks, "BM_Frame", "real_time")
    empty = median(benchmarks, "BM_EmptyFrame", "real_time")
    if frame and empty:
        figures["frame_ratio"] = frame / empty
    figures["frame_cpu_ms"] = median(benchmarks, "BM_Frame", "cpu_time")
    figures["empty_cpu_ms"] = median(benchmarks, "BM_EmptyFrame", "cpu_time")
    figures["frame_aids_cpu_ms"] = median(benchmarks, "BM_FrameWithAids", "cpu_time")
    figures["empty_aids_cpu_ms"] = median(benchmarks, "BM_EmptyFrameWithAids", "cpu_time")
    for battle in (7, 19, 4242):
        name = f"BM_WorldStep/battle:{battle}"
        figures[f"step_{battle}_us"] = median(benchmarks, name, "cpu_time")
        figures[f"vertices_{battle}"] = median(benchmarks, name, "vertices")
    figures["prepare_first_ms"] = median(benchmarks, "BM_PrepareFirstBattle", "cpu_time")
    figures["prepare_later_ms"] = median(benchmarks, "BM_PrepareLaterBattle", "cpu_time")
    memory = re.search(r"peak resident memory: (\d+) kB", open(f"{window_dir}/memory.txt").read())
    if memory:
        figures["window_peak_mb"] = int(memory.group(1)) / 1024
    for rate in (24, 100):
        text = open(f"{window_dir}/rate_{rate}.txt").read()
        found = re.search(r"\(([\d.]+) of the forced rate\)", text)
        if found:
            figures[f"rate_{rate}"] = float(found.group(1))
    for size in ("design", "full"):
        text = open(f"{window_dir}/rate_{size}.txt").read()
        found = re.search(r"achieved ([\d.]+) frames/s", text)
        if found:
            figures[f"rate_{size}"] = float(found.group(1))
    if figures.get("rate_design") and figures.get("rate_full"):
        figures["full_screen_ratio"] = figures["rate_full"] / figures["rate_design"]
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                if line.startswith("model name")), platform.processor())
    context = json.load(open(bench_json))["context"]
    figures["machine"] = (f"{cpu}, {context.get('num_cpus')} CPUs, {platform.system()} "
                          f"{platform.release()}")
    figures["load"] = open(f"{window_dir}/load.txt").read().strip()
    figures["date"] = context.get("date")
    figures["label"] = label
    json.dump({k: v for k, v in figures.items() if v is not None}, open(out, "w"), indent=1)


def shown(value, unit):
    if value is None:
        return "–"
    text = f"{value:.0f}" if abs(value) >= 100 else f"{value:.3g}"
    return f"{text} {unit}".strip()


LEVELS_HEADING = "## How learnable the levels are"


def page(before_json, after_json, out):
    # Without figures of an earlier build the page shows this build's alone.
    before = json.load(open(before_json)) if os.path.exists(before_json) else {}
    after = json.load(open(after_json))
    lines = ["# Benchmark results", "",
             "Written by `bench/run`; every figure is a median of five repetitions. CPU times are "
             "the figures to trust on a loaded machine; wall-time figures are compared only within "
             "one run.", "",
             (f"- Before: {before.get('label', 'earlier build')} — {before.get('machine', '?')}; "
              f"load average {before.get('load', '?')}; {before.get('date', '')}"
              if before else "- Before: no figures of an earlier build (bench/before.json)"),
             f"- After: {after.get('label', 'this build')} — {after.get('machine', '?')}; "
             f"load average {after.get('load', '?')}; {after.get('date', '')}", "",
             "| Figure | Before | After | After / before | Goal | Met |",
             "|---|---|---|---|---|---|"]
    for key, what, unit, goal, lower in FIGURES:
        b, a = before.get(key), after.get(key)
        ratio = f"{a / b:.2f}" if a is not None and b else "–"
        if goal is None:
            target, met = "report", "–"
        else:
            target = f"{'≤' if lower else '≥'} {shown(goal, unit)}"
            met = "–" if a is None else ("yes" if (a <= goal if lower else a >= goal) else "no")
        lines.append(f"| {what} | {shown(b, unit)} | {shown(a, unit)} | {ratio} | {target} | "
                     f"{met} |")
    lines += ["", "Commands: `bench/run` (Release build in `build/`, the benchmarks, then the "
              "window under `xvfb-run`: `tests/app/window_soak_test.sh build/bin/vnr5 build/data "
              "60` for the memory and `bench/window_rate.sh build/bin/vnr5 build/data 20 RATE` "
              "for the frame rates; on a 1600 x 1000 screen `bench/window_rate.sh build/bin/vnr5 "
              "build/data 20 24` and the same with `full` after the rate for start size against "
              "full screen).", ""]
    # The level figures (bench/cadet_levels.sh) and the full-screen comparison below them are
    # not made by this run: they stay.
    kept = ""
    if os.path.exists(out):
        old = open(out).read()
        if LEVELS_HEADING in old:
            kept = "\n" + old[old.index(LEVELS_HEADING):].rstrip("\n") + "\n"
    open(out, "w").write("\n".join(lines) + kept)


if __name__ == "__main__":
    if sys.argv[1] == "collect":
        collect(*sys.argv[2:6])
    elif sys.argv[1] == "page":
        page(*sys.argv[2:5])
    else:
        sys.exit(__doc__)
