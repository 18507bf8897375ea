#!/usr/bin/env python3
"""The heavy session's CPU time per output byte against cat's, side by side.

    bench/output_ratio.py [KORVEL] [ROUNDS] [OTHER]

KORVEL defaults to build-bench/korvel, ROUNDS to 30. Each round runs, on a
fresh copy of the heavy database, the whole heavy session (its screen into a
file of the run folder), then `cat` copying a file as large as everything the
session wrote (screen and files) into the same folder; with OTHER (another
build of korvel, such as the one before a change) also that build's session.
The rounds alternate so that all of them see the same load. Reported: the best
CPU time (user + system) of each, the session's CPU per output byte as a
multiple of cat's, and the session's time against OTHER's.
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
korvel = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build-bench", "korvel"))
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
other = os.path.realpath(sys.argv[3]) if len(sys.argv) > 3 else None
answers = open(os.path.join(here, "heavy_input.txt"), "rb").read()


def cpu_of(command, stdin=None, stdout=None):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, stdin=stdin, stdout=stdout, input=None, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime


work = tempfile.mkdtemp(prefix="korvel-output-")
try:
    db = os.path.join(work, "db")
    subprocess.run([sys.executable, os.path.join(here, "make_heavy_db.py"), db], check=True,
                   stdout=subprocess.DEVNULL)
    run = os.path.join(work, "run")
    answers_file = os.path.join(work, "answers.txt")
    with open(answers_file, "wb") as f:
        f.write(answers)

    def session(program):
        shutil.rmtree(run, ignore_errors=True)
        shutil.copytree(db, run)
        with open(answers_file, "rb") as i, open(os.path.join(run, "screen.out"), "wb") as o:
            cpu = cpu_of([program, run], stdin=i, stdout=o)
        written = sum(os.path.getsize(os.path.join(run, f)) for f in os.listdir(run)
                      if not os.path.exists(os.path.join(db, f)))
        return cpu, written

    # A file as large as the session's output, of table text.
    _, output_bytes = session(korvel)
    source = os.path.join(work, "source.txt")
    with open(os.path.join(run, "XTAB.TXT"), "rb") as f:
        text = f.read()
    with open(source, "wb") as f:
        left = output_bytes
        while left > 0:
            f.write(text[:left])
            left -= min(left, len(text))

    best = {}
    for _ in range(rounds):
        programs = [("korvel", korvel)] + ([("other", other)] if other else [])
        for name, program in programs:
            cpu, written = session(program)
            best[name] = min(best.get(name, float("inf")), cpu)
        with open(source, "rb") as i, open(os.path.join(run, "copy.out"), "wb") as o:
            cpu = cpu_of(["cat"], stdin=i, stdout=o)
        best["cat"] = min(best.get("cat", float("inf")), cpu)
    print("output of the session: %d bytes (screen and files)" % output_bytes)
    print("best CPU of %d rounds: session %.1f ms, cat of as many bytes %.1f ms: %.2f x cat's CPU per byte"
          % (rounds, best["korvel"] * 1e3, best["cat"] * 1e3, best["korvel"] / best["cat"]))
    if other:
        print("the other build's session: %.1f ms, %.2f x this build's" % (best["other"] * 1e3,
                                                                           best["other"] / best["korvel"]))
finally:
    shutil.rmtree(work, ignore_errors=True)
