#!/usr/bin/env python3
"""Writes the heavy benchmark database into a folder (created when missing).

The database: 250 societies and 2,000 variables in 20 data files of 100
variables each, the layout kinds 0-5 in turn, plus a coordinates file and the
bundled sample's base map, so that every action of the heavy session has
data to work on. A parts list offers 225 of the societies (every tenth one
left out), and the variable options offer 149 variables spread over all 20
files.

Codes are deterministic: variable v of society c takes one of the first
k(v) codes of CODES, k(v) between 2 and 20, chosen by a small linear
congruential generator, so the marginals and cross-tabulations see a mix of
narrow and wide variables (some with more than 18 categories) and missing
data. Files of layout kind 1 hold one byte a variable, so their codes are the
single characters.

Options:
  --cases N      societies in the dataset (default 250)
  --files N      data files of 100 variables (default 20)
  --kinds LIST   layout kinds of the files in turn (default 0,1,2,3,4,5)
"""
import argparse
import os
import shutil

CODES = [" .", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 0", "10", "11", "12", "13",
         "14", "15", "16", "-1", "-9"]
BYTE_CODES = [".", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "A", "B", "C", "D", "E", "F",
              "G", "H", "K"]
PER_FILE = 100
HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "sample")


def width_of(v):
    return 2 + (v * 7919) % 19


def code_index(c, v):
    x = (c * 1103515245 + v * 12345 + 12345) & 0x7FFFFFFF
    x = (x * 1103515245 + 12345) & 0x7FFFFFFF
    return (x >> 16) % width_of(v)


def record_length(kind):
    return {0: 2 * PER_FILE + 2, 1: PER_FILE, 2: 2 * PER_FILE, 3: 3 * PER_FILE + 2,
            4: 2 * PER_FILE + 2, 5: 0}[kind]


def data_file(kind, first, cases):
    out = bytearray()
    for c in range(1, cases + 1):
        for v in range(first, first + PER_FILE):
            i = code_index(c, v)
            if kind == 1:
                out += BYTE_CODES[i].encode()
            elif kind == 3:
                out += (" " + CODES[i]).encode()
            else:
                out += CODES[i].encode()
        if kind not in (1, 2):
            out += b"\r\n"
    return bytes(out)


def chosen_variables(files):
    """149 variables: 8 from each of the first 9 files, 7 from each other."""
    chosen = []
    for f in range(files):
        take = 8 if f < 9 else 7
        chosen += [f * PER_FILE + 1 + 12 * k for k in range(take)]
    return chosen[:149]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("folder")
    ap.add_argument("--cases", type=int, default=250)
    ap.add_argument("--files", type=int, default=20)
    ap.add_argument("--kinds", default="0,1,2,3,4,5")
    args = ap.parse_args()
    kinds = [int(k) for k in args.kinds.split(",")]
    os.makedirs(args.folder, exist_ok=True)

    def write(name, data):
        with open(os.path.join(args.folder, name), "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode("latin-1"))

    def lines(records):
        return "".join(r + "\r\n" for r in records)

    write("KORVEL.DIR", lines(["HEAVY BENCH   Title record",
                               "HEAVY.DSC     %d societies, %d variables in %d files"
                               % (args.cases, args.files * PER_FILE, args.files)]))
    descriptor = ["%6d%-14s%-14s%-14s" % (args.cases, " SOCIETY", "", "HEAVYOPT.TXT"),
                  "HEAVPART.TXT", "HEAVCOOR.DAT", "HEAVMAPS.TXT", "HEAVBASE.MAP", "HEAVBIB.NDX", "HEAVCB.NDX"]
    for f in range(args.files):
        kind = kinds[f % len(kinds)]
        name = "HV%02d.DAT" % f
        descriptor.append("%-10s%3d%3d%2d DATA" % (name, PER_FILE, record_length(kind), kind))
        if kind >= 4:
            descriptor.append("(%dA2)" % PER_FILE)
        write(name, data_file(kind, f * PER_FILE + 1, args.cases))
    write("HEAVY.DSC", lines(descriptor))

    kept = [c for c in range(1, args.cases + 1) if c % 10 != 0][:225]
    write("HEAVPART.TXT", lines(["              All %d societies" % args.cases,
                                 "              Type the numbers of the societies",
                                 "HEAVY225.TXT  %d societies, every tenth left out" % len(kept)]))
    write("HEAVY225.TXT", lines(["%3d" % c for c in kept]))

    chosen = chosen_variables(args.files)
    write("HEAVYOPT.TXT", lines(["Type the variable numbers", "(the typed list of the variable prompt)",
                                 "Bibliography of the societies", "(the bibliography of the selected cases)",
                                 "All variables of the first file", "1,-100"]))
    write("HEAVYVARS.TXT", ",".join(str(v) for v in chosen) + "\n")

    coords = bytearray()
    for c in range(1, args.cases + 1):
        lat = -55.0 + (c * 37) % 125
        lon = -175.0 + (c * 53) % 350
        coords += ("%8.3f%8.3f" % (lat, lon)).encode()
    write("HEAVCOOR.DAT", bytes(coords))
    write("HEAVMAPS.TXT", b"")
    shutil.copyfile(os.path.join(SAMPLE, "SAMPBASE.MAP"), os.path.join(args.folder, "HEAVBASE.MAP"))


if __name__ == "__main__":
    main()
