#!/usr/bin/env python3
"""Writes the statistics fixture: 60 societies and 7 coded variables.

    make_fixture.py DB_FOLDER     the database (KORVEL.DIR, descriptor, parts, data)
    make_fixture.py --csv         the same codes as CSV on standard output (codes.csv)

Variables, chosen so that the cross-tabulations cover the cases that matter:
  1  two codes " 1" " 2", a few missing " ."
  2  two codes " 1" " 2"
  3  four codes " 1" to " 4", with " ." and "-9"
  4  five codes " 1" to " 5" (code " 5" only where variable 3 is 1 or 2, so
     crossing 4 with 3 leaves empty cells), with the negative codes "-1" "-8"
  5  letters " A" " B" " C"
  6  a control variable " 1" " 2" " 3" (" 3" holds few societies)
  7  one code " 1" and " ." (no statistics)
"""
import random
import sys

N = 60


def codes():
    rng = random.Random(19)
    rows = []
    for case in range(1, N + 1):
        v1 = rng.choice([" 1", " 1", " 2", " 2", " 2"]) if case % 11 else " ."
        v2 = v1 if v1 != " ." and rng.random() < 0.3 else rng.choice([" 1", " 2"])
        v3 = " %d" % rng.randint(1, 4)
        if case % 13 == 0:
            v3 = " ."
        if case % 17 == 0:
            v3 = "-9"
        if v3.strip() in ("1", "2") and rng.random() < 0.4:
            v4 = " 5"
        else:
            base = int(v3) if v3.strip().isdigit() else 2
            v4 = " %d" % max(1, min(4, base + rng.choice([-1, 0, 0, 1])))
        if case % 9 == 0:
            v4 = "-1"
        if case % 14 == 0:
            v4 = "-8"
        v5 = rng.choice([" A", " B", " C"])
        v6 = " 3" if case % 12 == 0 else rng.choice([" 1", " 2"])
        v7 = " 1" if case % 4 else " ."
        rows.append([v1, v2, v3, v4, v5, v6, v7])
    return rows


def write_db(folder):
    import os
    os.makedirs(folder, exist_ok=True)

    def put(name, lines):
        with open(os.path.join(folder, name), "wb") as f:
            for line in lines:
                f.write(line.encode("ascii") + b"\r\n")

    put("KORVEL.DIR", ["KORVEL STATS   Directory of the statistics test database",
                       "STATS.DSC     Sixty societies with seven coded variables for the statistics tests"])
    put("STATS.DSC", ["%6d SOCIETY CASESSTATTEST      STATOPTS.LST" % N, "STATPART.LST", "STATCOOR.DAT",
                      "STATMAPS.SET", "STATWRLD.MAP", "STATBIB.IDX", "STATCODE.IDX",
                      "STATDAT.RA  7 16 0 DATA"])
    put("STATPART.LST", ["ALL            All sixty societies of this sample, case numbers one to sixty.",
                         "TYPED          Societies named by their case numbers, typed as a list; ranges okay"])
    put("STATDAT.RA", ["".join(r) for r in codes()])


def write_csv():
    print("case,v1,v2,v3,v4,v5,v6,v7")
    for case, r in enumerate(codes(), 1):
        print(",".join([str(case)] + ["" if c == " ." else c.strip() for c in r]))


if __name__ == "__main__":
    if sys.argv[1:] == ["--csv"]:
        write_csv()
    else:
        write_db(sys.argv[1])
