#!/usr/bin/env python3
"""A newcomer's road with a whole CLDF dataset of 339 societies: korvel-db
imports it, and korvel --large takes every society with Return, counts the
marginals, cross-tabulates two variables, maps one, writes the codes into a
file and reads them back. Every figure is compared with a count made from the
CLDF files themselves.

    cldf_whole.py KORVEL_DB KORVEL [SOCIETIES]

KORVEL_RUNNER, when set, is the command that runs the programs (Wine).
"""
import collections
import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cmd, **kw):
    runner = os.environ.get("KORVEL_RUNNER")
    return subprocess.run(([runner] if runner else []) + cmd, capture_output=True, **kw)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def cldf_counts(folder, n):
    """Per variable V1..V4 the count of each code number, missing as '.'."""
    with open(os.path.join(folder, "data.csv"), encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    code = {}
    for r in rows:
        if r["Var_ID"] in ("V1", "V2", "V3", "V4"):
            code[(r["Soc_ID"], r["Var_ID"])] = r["Code_ID"].split("-")[1]
    counts = {}
    for v in ("V1", "V2", "V3", "V4"):
        c = collections.Counter(code.get(("S%d" % i, v), "NA") for i in range(1, n + 1))
        counts[v] = {("." if k == "NA" else k): c[k] for k in c}
    pairs = collections.Counter((code.get(("S%d" % i, "V2")), code.get(("S%d" % i, "V1"))) for i in range(1, n + 1))
    return counts, pairs


def marginals_of(screen):
    """The marginal frequencies shown: {variable: {code: count}}."""
    out = {}
    lines = screen.split("\n")
    for k, line in enumerate(lines):
        m = re.match(r"^ {7}\|(.*)\|$", line)
        if not m or k + 1 >= len(lines):
            continue
        labels = [p.strip("_ ") for p in m.group(1).split("|")]
        values = lines[k + 1].split()
        if len(values) != len(labels) + 1 or not values[0].isdigit():
            continue
        out.setdefault(int(values[0]), dict(zip(labels, map(int, values[1:]))))
    return out


def main():
    korvel_db, korvel = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 339
    work = tempfile.mkdtemp()
    try:
        cldf, db = os.path.join(work, "cldf"), os.path.join(work, "db")
        subprocess.run([sys.executable, os.path.join(HERE, "make_cldf.py"), str(n), cldf], check=True)
        os.mkdir(db)
        imported = run([korvel_db, "import", "cldf", "db"], cwd=work, text=True)
        if imported.returncode != 0:
            fail("korvel-db import: " + imported.stdout + imported.stderr)
        if "all %d cases in one session: korvel --large db" % n not in imported.stdout:
            fail("the import report does not name korvel --large:\n" + imported.stdout)
        checked = run([korvel_db, "check", "db"], cwd=work, text=True)
        if checked.returncode != 0:
            fail("korvel-db check: " + checked.stdout + checked.stderr)
        if n > 1000:
            # A society above 999 has its bibliography entry under the wide key.
            with open(os.path.join(db, "CLDFB11.TXT"), encoding="latin-1", newline="") as f:
                if not f.read().startswith("QRSN+ 1001Society 1001 (S1001)\r\n"):
                    fail("society 1001 has no bibliography entry")
        counts, pairs = cldf_counts(cldf, n)

        answers = ["", "", "1,-4",                               # dataset, whole sample, variables
                   "8", "", "",                                  # marginal frequencies
                   "8", "1", "", "1", "", "", "", "1", "2", "", "-1",  # variable 2 by variable 1
                   "7", "", "1", "", "1", "n",                       # the map of variable 1
                   "3", "1", "WHOLE.DAT", "", "2",                # 2 column file, case numbers added
                   "4", "", "WHOLE.DAT", "N", "", "Y",             # read it back, keep the numbers
                   "8", "", "",                                  # the marginals again
                   "9", "y"]
        session = run([korvel, "--large", "--stats"], cwd=db, input="\n".join(answers) + "\n", text=True,
                      encoding="latin-1")
        screen = session.stdout
        if session.returncode != 0:
            fail("korvel --large ended with %d: %s" % (session.returncode, session.stderr))
        if " # of cases =  %d" % n not in screen:
            fail("the dataset's count of cases is not shown")
        # The whole sample: every case number, in order.
        listed = screen.split("Option <Return>=1 ? \n SOCIETIES    \n", 1)[1].split("Variable Numbers", 1)[0]
        if [int(x) for x in listed.split()] != list(range(1, n + 1)):
            fail("Return did not take every society")
        if "Memory limit reached" in screen:
            fail("the memory limit was reached")
        before, after = screen.split("Name of KORVEL datafile to read ?")
        for name, part in (("before writing", before), ("after reading back", after)):
            shown = marginals_of(part)
            for v in range(1, 5):
                if shown.get(v) != counts["V%d" % v]:
                    fail("marginals of variable %d %s: %s, the CLDF files give %s"
                         % (v, name, shown.get(v), counts["V%d" % v]))
        # The cross-tabulation: rows of variable 2 by the columns of variable 1.
        table = before.split("FREQUENCY TABLE OF VARIABLE   2 (ROWS)      BY VARIABLE    1 (COLS)\n", 1)[1]
        header = [p.strip("_ ") for p in table.split("\n")[1].strip().strip("|").split("|")]
        cells = 0
        for line in table.split("\n")[2:]:
            if not re.match(r"^ {4}[ 0-9]\d ", line):
                break
            row = line.split()
            cells += len(row) - 1
            for col, count in zip(header, map(int, row[1:])):
                if count != pairs[(row[0], col)]:
                    fail("cell %s x %s: %d, the CLDF files give %d" % (row[0], col, count, pairs[(row[0], col)]))
        if cells != len(counts["V2"]) * len(counts["V1"]):
            fail("the cross-tabulation shows %d cells" % cells)
        if "Statistics: N = %d" % n not in before:
            fail("the statistics do not count every society")
        if "Moran's I of variable    1 over%5d societies" % n not in before:
            fail("the map's Moran's I does not take every society")
        with open(os.path.join(db, "WHOLE.DAT"), encoding="latin-1", newline="") as f:
            written = f.read().split("\r\n")
        if len(written) != n + 5 or not written[n].startswith(" ---"):
            fail("WHOLE.DAT does not hold one record per society and the trailer")
        if [int(r[-4:]) for r in written[:n]] != list(range(1, n + 1)):
            fail("WHOLE.DAT does not number every society")
        if " EOF:" in after or "cases read" in after:
            fail("the read-back did not read the whole file")
        print("ok: %d societies imported, tabulated, mapped, written and read back" % n)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
