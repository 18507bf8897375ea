#!/usr/bin/env python3
"""Writes a database of N societies (default 12,000) into a folder, for the
sessions of korvel --large: too large to keep, it is written when the session
runs (in its setup).

One data file of layout kind 0 with 8 variables, whose codes follow the case
number, so every count can be worked out by hand:
  1  c % 3 + 1                      2  (c // 3) % 2
  3  c % 7, missing for every 11th  4  a hash of c, 1 to 5
  5  10 + c % 20 (two digits, 20 codes)
  6  the region, c % 6 + 1          7  -9 for every 13th, else c % 4
  8  1 for c < 10000, else 2
The case labels ("Soc" and the number), coordinates (every fifth society in
one 5-degree sector), the parts list (the whole sample, typed numbers, the
part "around 10000" of societies 9990-10010), variable options, a codebook
and a bibliography of every society (the key QRSN+ from 1000 on).

    make_large_db.py FOLDER [N]
"""
import os
import sys

VARIABLES = 8
TITLES = ["Settlement", "Descent", "Community size", "Subsistence", "Ritual calendar", "Region", "Inheritance",
          "Before or after 10000"]


def codes(c):
    x = (c * 2654435761) & 0xFFFFFFFF
    values = [c % 3 + 1, (c // 3) % 2, None if c % 11 == 0 else c % 7, (x >> 11) % 5 + 1, 10 + c % 20, c % 6 + 1,
              -9 if c % 13 == 0 else c % 4, 1 if c < 10000 else 2]
    return "".join(" ." if v is None else "%2d" % v for v in values)


def main():
    folder = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 12000
    os.makedirs(folder, exist_ok=True)

    def write(name, text):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(text.encode("latin-1"))

    def lines(records):
        return "".join(r + "\r\n" for r in records)

    write("KORVEL.DIR", lines(["LARGE TEST    Title record", "LARGE.DSC     %d generated societies" % n]))
    write("LARGE.DSC", lines(["%6d%-14s%-14s%-14s" % (n, "SOCIETY", "", "LARGEOPT.TXT"), "LARGPART.TXT",
                              "LARGCOOR.DAT", "LARGMAPS.TXT", "LARGBASE.MAP", "LARGBIB.NDX", "LARGCB.NDX",
                              "LARGV0.DAT%3d%3d 0 DATA" % (VARIABLES, 2 * VARIABLES + 2),
                              "LARGLB.TXT  8  0 5 LABELS", "(8A2)"]))
    write("LARGV0.DAT", lines(codes(c) for c in range(1, n + 1)))
    write("LARGLB.TXT", lines("Soc%-13d" % c for c in range(1, n + 1)))
    coords = []
    for c in range(1, n + 1):
        if c % 5 == 0:
            lat, lon = 12.0 + (c % 40) / 10.0, 20.0 + (c % 30) / 10.0
        else:
            lat, lon = -50.0 + (c * 37) % 110, -175.0 + (c * 53) % 350
        coords.append("%8.3f%8.3f" % (lat, lon))
    write("LARGCOOR.DAT", "".join(coords))
    write("LARGMAPS.TXT", "")
    base = ["Generated societies", "", ""] + [" " * 79] * 24 + ["The world in 5-degree sectors"]
    write("LARGBASE.MAP", lines(base))
    write("LARGPART.TXT", lines(["              All %d societies" % n, "              Typed numbers",
                                 "LARG10K.TXT   Around 10000 (21 societies)"]))
    write("LARG10K.TXT", lines("%5d" % c for c in range(9990, 10011)))
    write("LARGEOPT.TXT", lines(["Type the variable numbers", "(the typed list)", "Bibliography",
                                 "(of the selected societies)", "All variables", "1,-8"]))
    book = []
    for v in range(1, VARIABLES + 1):
        book.append("%4d V%-5d     %s" % (v, v, TITLES[v - 1]))
        book.append("           1   Code one")
        book.append("           2   Code two")
    write("LARGCB1.TXT", lines(book))
    write("LARGCB.NDX", lines(["   1   8 LARGCB1.TXT"]))
    index, per = [], 2500
    for k, first in enumerate(range(1, min(n, 9999) + 1, per)):
        last = min(min(n, 9999), first + per - 1)
        name = "LARGBIB%d.TXT" % (k + 1)
        index.append("%4d%4d %s" % (first, last, name))
        entries = []
        for c in range(first, last + 1):
            entries.append(("QRSN#%3dSoc%d" if c <= 999 else "QRSN+%5dSoc%d") % (c, c))
            entries.append("        Notes on Soc%d, %d." % (c, 1900 + c % 100))
        write(name, lines(entries))
    write("LARGBIB.NDX", lines(index))


if __name__ == "__main__":
    main()
