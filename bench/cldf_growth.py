#!/usr/bin/env python3
"""Fits the growth of korvel-db's CLDF import in societies and in variables.

    bench/cldf_growth.py [KORVEL_BENCH]

Runs the CldfImportBySocieties and CldfImportByVariables families of
bench/cldf_bench.cc (KORVEL_BENCH defaults to build-bench/korvel_bench, a
Release build), takes the least CPU time (user and system) of an import of
each size, which other work on the machine disturbs less than the wall
time, and fits
time = a * N^b to them by least squares on the logarithms: b is 1 for
linear growth (a cost that does not grow with N, such as the program's start
or, by variables, the files of the societies, makes it smaller). Prints each
family's times, its exponent b, the exponent between its two largest
sizes, and the straight line time = c + a * N fitted by least squares with
the RMS of its relative errors.
"""
import json
import math
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build-bench", "korvel_bench")
out = subprocess.run([bench, "--benchmark_filter=CldfImportBy", "--benchmark_format=json"],
                     check=True, capture_output=True, text=True).stdout
runs = [r for r in json.loads(out)["benchmarks"] if r.get("run_type") == "iteration"]
for family, arg in (("CldfImportBySocieties", 0), ("CldfImportByVariables", 1)):
    points = []
    for r in runs:
        if r["name"].startswith(family + "/"):
            sizes = [int(x) for x in r["name"].split("/")[1:3]]
            points.append((sizes[arg], r["best_cpu_s"]))
    points.sort()
    xs = [math.log(n) for n, _ in points]
    ys = [math.log(t) for _, t in points]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    b = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    last = (ys[-1] - ys[-2]) / (xs[-1] - xs[-2])
    ns = [n for n, _ in points]
    ts = [t for _, t in points]
    mn, mt = sum(ns) / len(ns), sum(ts) / len(ts)
    a = sum((n - mn) * (t - mt) for n, t in points) / sum((n - mn) ** 2 for n in ns)
    c = mt - a * mn
    rms = math.sqrt(sum(((c + a * n) / t - 1) ** 2 for n, t in points) / len(points))
    times = ", ".join("%d: %.0f ms CPU" % (n, 1000 * t) for n, t in points)
    print("%s: %s; exponent %.2f (%.2f between the two largest); line %.0f ms + %.4f ms x N, RMS %.0f %%"
          % (family, times, b, last, 1000 * c, 1000 * a, 100 * rms))
