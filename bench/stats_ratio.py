#!/usr/bin/env python3
"""Times the heavy session's cross-tabulation triangle with and without --stats.

    bench/stats_ratio.py [KORVEL] [ROUNDS]

KORVEL defaults to build-bench/korvel, ROUNDS to 40. Each round runs, on a
fresh copy of the heavy database, the session cut after the triangle without
the option, the same with --stats, and the session cut after the retrieval;
the rounds alternate so that all three see the same load. The triangle's time
is the best time of a cut session less the best time of the retrieval alone.
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
korvel = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build-bench", "korvel"))
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 40
lines = open(os.path.join(here, "heavy_input.txt")).read().split("\n")
exit_answers = ["9", "y"]
triangle = ("\n".join(lines[:18] + exit_answers) + "\n").encode()
retrieval = ("\n".join(lines[:3] + exit_answers) + "\n").encode()

work = tempfile.mkdtemp(prefix="korvel-stats-")
try:
    db = os.path.join(work, "db")
    subprocess.run([sys.executable, os.path.join(here, "make_heavy_db.py"), db], check=True,
                   stdout=subprocess.DEVNULL)
    run = os.path.join(work, "run")
    best = {}
    for _ in range(rounds):
        for name, options, script in (("plain", [], triangle), ("stats", ["--stats"], triangle),
                                      ("retrieval", [], retrieval)):
            shutil.rmtree(run, ignore_errors=True)
            shutil.copytree(db, run)
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            start = time.perf_counter()
            subprocess.run([korvel] + options + [run], input=script, stdout=subprocess.DEVNULL, check=True)
            wall = time.perf_counter() - start
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            cpu = after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime
            old = best.get(name, (float("inf"), float("inf")))
            best[name] = (min(old[0], wall), min(old[1], cpu))
    base = best["retrieval"]
    for i, what in ((0, "wall"), (1, "CPU")):
        plain, stats = best["plain"][i] - base[i], best["stats"][i] - base[i]
        print("triangle, best %s of %d: %.1f ms without --stats, %.1f ms with, %.2f x"
              % (what, rounds, plain * 1e3, stats * 1e3, stats / plain))
finally:
    shutil.rmtree(work, ignore_errors=True)
