#!/usr/bin/env python3
"""Writes map/world_land.cc, the land of the world compiled into the program.

The source is tools/world-land-110m.txt: the outer rings of the country
polygons of a public-domain world map at a scale of 1:110 million. After its
comment line each ring is a line `ring N` followed by N lines `LONGITUDE
LATITUDE` in degrees with two decimals (east and north positive); a ring's
last point repeats its first.

The table keeps every point as two 16-bit numbers in hundredths of a degree,
without the repeated last point of a ring, and the number of points of every
ring. Run from the repository root:

    python3 tools/make_land.py [output-file]

The test `land.generator` checks that the committed file is what this writes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "world-land-110m.txt")
PER_LINE = 12


def hundredths(text):
    whole, _, frac = text.partition(".")
    sign = -1 if whole.startswith("-") else 1
    value = abs(int(whole or "0")) * 100 + int((frac + "00")[:2])
    return sign * value


def read_rings(path):
    rings = []
    with open(path) as f:
        lines = [line.strip() for line in f]
    i = 1  # line 1 is the comment
    while i < len(lines):
        if not lines[i]:
            i += 1
            continue
        key, count = lines[i].split()
        assert key == "ring", lines[i]
        points = []
        for line in lines[i + 1:i + 1 + int(count)]:
            lon, lat = line.split()
            points.append((hundredths(lon), hundredths(lat)))
        assert len(points) == int(count) and points[0] == points[-1], i
        rings.append(points[:-1])
        i += 1 + int(count)
    return rings


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "map", "world_land.cc")
    rings = read_rings(SOURCE)
    numbers = [v for ring in rings for point in ring for v in point]
    text = ["// Written by tools/make_land.py from tools/world-land-110m.txt; do not edit.",
            '#include "map/world_land.h"',
            "",
            "namespace korvel {",
            "",
            "namespace {",
            "",
            "constexpr uint16_t RingSizes[] = {"]
    sizes = [str(len(r)) for r in rings]
    for k in range(0, len(sizes), 20):
        text.append("    " + ", ".join(sizes[k:k + 20]) + ",")
    text.append("};")
    text.append("")
    text.append("// Longitude and latitude of every point, in hundredths of a degree.")
    text.append("constexpr int16_t Points[] = {")
    for k in range(0, len(numbers), PER_LINE * 2):
        text.append("    " + ", ".join(str(v) for v in numbers[k:k + PER_LINE * 2]) + ",")
    text.append("};")
    text.append("")
    text.append("}  // namespace")
    text.append("")
    text.append("std::span<const uint16_t> landRingSizes() { return RingSizes; }")
    text.append("")
    text.append("std::span<const int16_t> landPoints() { return Points; }")
    text.append("")
    text.append("}  // namespace korvel")
    with open(out, "w", newline="\n") as f:
        f.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
