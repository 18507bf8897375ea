#!/usr/bin/env python3
"""Writes the map files of the sample database: the coordinates file, the
map-set file and the base map with its titles.

Deterministic: the same inputs always give the same bytes. Run from the
repository root:

    python3 tools/make_map_files.py [--readme sample/README.md]
        [--land tools/land-5deg.txt] [--out sample]

The societies' numbers, names, latitudes and longitudes are read from the
"Societies" table of the sample's README; the land mask (24 lines of 79
characters, line r is map row r) gives the drawing of the world.

- SAMPCOOR.DAT: one 16-byte record per society number, no line ends:
  latitude and longitude, each right-justified in 8 characters with three
  decimals.
- SAMPMAPS.TXT: for every world cell that more than one society falls in, the
  first society (by number) keeps the cell and each further one is moved to
  the nearest free cell; one line per moved society: number, row and column
  in 3 columns each, a blank and the first letter of its name.
- SAMPBASE.MAP: three title lines, the 24 rows of the land mask with land
  drawn as ":", and the title line shown below the map.
"""
import argparse
import os
import re

CRLF = "\r\n"
ROWS, COLS = 24, 79
LAND_MARK = ":"  # "#" is the zoom frame's mark, so land must be drawn otherwise


def tdiv(a, b):
    """Integer division truncating toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def world_row(lat_tenths):
    return 15 - tdiv(lat_tenths, 50) if lat_tenths >= 0 else 16 - tdiv(lat_tenths, 50)


def world_col(lon_tenths):
    d = tdiv(lon_tenths, 10)
    if d < -20:
        return tdiv(lon_tenths, 50) + 80
    return tdiv(lon_tenths, 50) + 9 - (1 if d < 0 else 0)


def read_societies(readme):
    societies = []
    in_table = False
    for line in open(readme, encoding="utf-8"):
        if line.startswith("| number | name | region | latitude | longitude |"):
            in_table = True
            continue
        if in_table:
            m = re.match(r"\|\s*(\d+)\s*\|\s*([^|]+?)\s*\|\s*([^|]+?)\s*\|\s*(-?[\d.]+)\s*\|\s*(-?[\d.]+)\s*\|", line)
            if m:
                societies.append((int(m[1]), m[2], float(m[4]), float(m[5])))
            elif not line.startswith("|---"):
                break
    if not societies:
        raise SystemExit(f"no Societies table in {readme}")
    numbers = [s[0] for s in societies]
    if numbers != list(range(1, len(numbers) + 1)):
        raise SystemExit("society numbers must run from 1 without gaps")
    return societies


def field(degrees):
    text = f"{degrees:8.3f}"
    if len(text) != 8:
        raise SystemExit(f"coordinate {degrees} does not fit 8 characters")
    return text


def separate(societies):
    """Map-set lines for the societies that share a world cell."""
    taken = {}
    cells = []
    for number, name, lat, lon in societies:
        cell = (world_row(round(lat * 10)), world_col(round(lon * 10)))
        cells.append((number, name, cell))
        taken.setdefault(cell, number)
    lines = []
    for number, name, (row, col) in cells:
        if taken[(row, col)] == number:
            continue
        # The nearest free cell, rings outward; east and west first.
        for ring in range(1, 6):
            candidates = [(row + dr, col + dc) for dr in range(-ring, ring + 1) for dc in range(-ring, ring + 1)
                          if max(abs(dr), abs(dc)) == ring]
            candidates.sort(key=lambda c: (abs(c[0] - row), abs(c[1] - col), c))
            free = [c for c in candidates if 1 <= c[0] <= ROWS - 1 and 4 <= c[1] <= 76 and c not in taken]
            if free:
                taken[free[0]] = number
                lines.append(f"{number:3d}{free[0][0]:3d}{free[0][1]:3d} {name[0]}")
                break
        else:
            raise SystemExit(f"no free cell near society {number}")
    return lines


def titles():
    top = "KORVEL SAMPLE: 40 invented societies on a map of 5-degree sectors".center(COLS)
    second = "75 N at the top, 45 S at the bottom, from 20 W eastward once round the globe".center(COLS)
    ruler = [" "] * COLS
    # West edges of the sectors that begin at these meridians.
    for col, label in ((9, "0"), (21, "60E"), (33, "120E"), (45, "180"), (57, "120W"), (69, "60W")):
        for k, ch in enumerate(label):
            ruler[col - 1 + k] = ch
    bottom = "  Land is drawn with ':'; '*' marks a sector that holds two or more societies"
    return top.rstrip(), second.rstrip(), "".join(ruler).rstrip(), bottom


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readme", default=os.path.join("sample", "README.md"))
    parser.add_argument("--land", default=os.path.join("tools", "land-5deg.txt"))
    parser.add_argument("--out", default=os.path.join("sample"))
    args = parser.parse_args()

    societies = read_societies(args.readme)
    land = [line.rstrip("\r\n").ljust(COLS)[:COLS] for line in open(args.land, encoding="ascii")]
    if len(land) != ROWS:
        raise SystemExit(f"{args.land}: {len(land)} lines, expected {ROWS}")

    with open(os.path.join(args.out, "SAMPCOOR.DAT"), "wb") as f:
        f.write("".join(field(lat) + field(lon) for _, _, lat, lon in societies).encode("ascii"))

    with open(os.path.join(args.out, "SAMPMAPS.TXT"), "wb") as f:
        f.write("".join(line + CRLF for line in separate(societies)).encode("ascii"))

    one, two, three, four = titles()
    drawing = [row.replace("#", LAND_MARK).rstrip() for row in land]
    with open(os.path.join(args.out, "SAMPBASE.MAP"), "wb") as f:
        f.write("".join(line + CRLF for line in [one, two, three] + drawing + [four]).encode("ascii"))


if __name__ == "__main__":
    main()
