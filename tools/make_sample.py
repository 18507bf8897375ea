#!/usr/bin/env python3
"""Writes the bundled sample database (sample/) and its README.

Deterministic: the same script always writes the same bytes. Run from the
repository root:  python3 tools/make_sample.py [output-folder]

The land mask (where societies may be placed) is kept in tools/land-5deg.txt.
Files written here: KORVEL.DIR, SAMPLE.DSC, the data files SAMPV0.DAT ...
SAMPV5.DAT, the case-label file SAMPLB.TXT, the sample-parts list
SAMPPART.TXT with its part files, the variable-options file SAMPOPT.TXT and
README.md. The map, codebook and bibliography files named in SAMPLE.DSC are
written by their own tools.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "sample")

CRLF = "\r\n"

# ---------------------------------------------------------------- societies
REGIONS = [
    # name, part file, rows (north..south), columns (west..east) on the map grid
    ("Africa", "SAMPAFR.TXT", (9, 22), (5, 18)),
    ("Eurasia", "SAMPEUR.TXT", (2, 8), (7, 38)),
    ("Oceania", "SAMPOCE.TXT", (16, 24), (31, 44)),
    ("North America", "SAMPNAM.TXT", (2, 12), (46, 68)),
    ("South America", "SAMPSAM.TXT", (14, 24), (63, 72)),
]

NAMES = [
    # Africa
    "Abrani", "Dolumbe", "Kessawa", "Mbeoru", "Tanzugi", "Ozimba", "Felahri", "Nukwendo",
    # Eurasia
    "Varskoi", "Hennmark", "Toruvai", "Ilgesh", "Murzana", "Kavosti", "Pelrannic", "Zhendar",
    # Oceania
    "Wairapu", "Moangatu", "Kilivesi", "Tarrowin", "Bunjarra", "Yelmurri", "Haupeke", "Nanguru",
    # North America
    "Sikwana", "Tallumak", "Ochewaska", "Pinnacota", "Shasquin", "Umaqiut", "Keweyah", "Tzalcoan",
    # South America
    "Arauquen", "Pemarico", "Tiwanuyo", "Cheruana", "Yaguapi", "Mocotari", "Quenchul", "Surubai",
]

LAND = [line.rstrip("\n").ljust(79) for line in open(os.path.join(HERE, "land-5deg.txt"))]


def land_cells(rows, cols):
    out = []
    for r in range(rows[0], rows[1] + 1):
        for c in range(cols[0], cols[1] + 1):
            if LAND[r - 1][c - 1] == "#":
                out.append((r, c))
    return out


def centre(r, c):
    lat = 77.5 - 5 * r
    lon = 5 * c - 42.5
    if lon > 180:
        lon -= 360
    return lat, lon


SOCIETIES = []  # (number, name, region, lat, lon)
for k, (region, _, rows, cols) in enumerate(REGIONS):
    cells = land_cells(rows, cols)
    step = len(cells) / 8.0
    for i in range(8):
        r, c = cells[int(i * step + step / 2)]
        lat, lon = centre(r, c)
        n = k * 8 + i + 1
        SOCIETIES.append((n, NAMES[n - 1], region, lat, lon))

N = len(SOCIETIES)

# ---------------------------------------------------------------- variables
# (title, [(code, label)...], missing allowed)
V = []


def var(title, codes, missing=False):
    V.append((title, codes, missing))


def numbered(labels, first=1):
    return [("%2d" % (first + i), lab) for i, lab in enumerate(labels)]


# SAMPV0.DAT, layout 0: variables 1-6
var("Subsistence economy", numbered(["Gathering", "Hunting", "Fishing", "Pastoralism",
    "Incipient agriculture", "Extensive agriculture", "Intensive agriculture"]))
var("Settlement pattern", numbered(["Nomadic", "Seminomadic", "Semisedentary",
    "Dispersed hamlets", "Compact villages", "Towns"]))
var("Mean community size", numbered(["Fewer than 50", "50 to 99", "100 to 199",
    "200 to 399", "400 to 999", "1000 or more"]), True)
var("Levels of jurisdiction above community", numbered(["None", "One level", "Two levels",
    "Three levels", "Four levels"], 0))
var("Mean annual rainfall class", [("%2d" % i, "%d to %d mm" % ((i - 1) * 100, i * 100 - 1))
    for i in range(1, 24)] + [("24", "2300 mm or more")])
var("Principal crop", [(" A", "Cereal grains"), (" B", "Roots and tubers"), (" C", "Tree fruits"),
    (" D", "Vegetables"), (" N", "No agriculture")])
# SAMPV1.DAT, layout 1: variables 7-11 (one byte each)
var("Marital composition", numbered(["Monogamy", "Limited polygyny", "General polygyny",
    "Polyandry"]))
var("Postmarital residence", numbered(["Patrilocal", "Matrilocal", "Avunculocal",
    "Ambilocal", "Neolocal"]), True)
var("Rule of descent", numbered(["Patrilineal", "Matrilineal", "Double", "Bilateral",
    "Ambilineal"]))
var("Marriage transaction", numbered(["None", "Token payment", "Bride service", "Bride price",
    "Gift exchange", "Dowry"], 0))
var("Cousin marriage", numbered(["Prohibited", "Cross-cousins allowed",
    "Any cousin allowed"]), True)
# SAMPV2.DAT, layout 2: variables 12-16 (two bytes each)
var("Class stratification", numbered(["Absent", "Wealth distinctions", "Elite", "Dual",
    "Complex"]))
var("Slavery", numbered(["Absent", "Incipient", "Reported", "Hereditary"]))
var("Political integration", numbered(["None", "Autonomous bands", "Peace groups",
    "Minimal state", "Small state", "Large state"]))
var("Inheritance of land", numbered(["Absent", "Matrilineal", "Patrilineal", "Children",
    "Other"]), True)
var("High gods", numbered(["Absent", "Not active", "Active", "Supportive of morality"]))
# SAMPV3.DAT, layout 3: variables 17-21 (blank and two characters each)
var("Games", numbered(["None", "Chance only", "Skill", "Strategy"]))
var("Age of weaning", numbered(["Under 1 year", "1 year", "18 months", "2 years",
    "30 months", "3 years", "4 years", "5 years or older"]))
var("Ground plan of dwelling", numbered(["Circular", "Rectangular", "Elliptical",
    "Semi-subterranean", "Portable"]))
var("Main wall material", numbered(["Earth", "Wood", "Stone", "Grass or leaves", "Hides"]))
var("Frequency of warfare", numbered(["Rare", "Occasional", "Frequent", "Constant"]), True)
# SAMPV4.DAT, layout 4: variables 22-26 (format line)
var("Sex differences in agriculture", numbered(["No agriculture", "Men only", "Men mostly",
    "Equal", "Women mostly", "Women only"], 0))
var("Importance of trade", numbered(["Negligible", "Minor", "Important", "Dominant"]))
var("Kinds of domestic animals", [("%2d" % i, "%d kinds" % i) for i in range(0, 10)])
var("Age of marriage of women", numbered(["Under 14", "14 to 16", "17 to 19",
    "20 or older"]), True)
var("Dependence on animal husbandry", [("%2d" % i, "%d to %d percent" % (i * 10, i * 10 + 9))
    for i in range(0, 9)] + [(" 9", "90 percent or more")])
# SAMPV5.DAT, layout 5: variables 27-30 (format line, read forward)
var("Writing and records", numbered(["None", "Mnemonic devices", "Nonwritten records",
    "True writing"]))
var("Money", numbered(["None", "Trade goods", "Alien currency", "Elementary forms",
    "True money"]))
var("Months a year at main site", [("%2d" % i, "%d months" % i) for i in range(0, 13)])
var("Population density", numbered(["Under 1 per sq mile", "1 to 4", "5 to 24", "25 to 99",
    "100 to 499", "500 or more"]))

FILES = [
    # name, first variable, count, record length, kind, type text, format
    ("SAMPV0.DAT", 1, 6, 14, 0, "DATA", None),
    ("SAMPV1.DAT", 7, 5, 5, 1, "DATA", None),
    ("SAMPV2.DAT", 12, 5, 10, 2, "DATA", None),
    ("SAMPV3.DAT", 17, 5, 17, 3, "DATA", None),
    ("SAMPV4.DAT", 22, 5, 17, 4, "DATA", "(A2,1X,A1,T6,A2,2(1X,A3))"),
    ("SAMPV5.DAT", 27, 4, 0, 5, "DATA", "(4A2)"),
    ("SAMPLB.TXT", 31, 8, 0, 5, "LABELS", "(8A2)"),
]


def value(case, vnum):
    """The code of case `case` for variable `vnum`: a fixed pseudo-random pick."""
    title, codes, missing = V[vnum - 1]
    x = (case * 7919 + vnum * 104729 + case * vnum * 31) % 1000003
    x = (x * 48271) % 2147483647
    if missing and x % 9 == 0:
        return " ."
    return codes[(x // 9) % len(codes)][0]


VALUES = {(c, v): value(c, v) for c in range(1, N + 1) for v in range(1, len(V) + 1)}


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data.encode("latin-1") if isinstance(data, str) else data)


def lines(rows):
    return "".join(r + CRLF for r in rows)


def zero_padded(code, case, v):
    """A layout 4/5 field as a coder might have written it: "05", "5 " or " 5"."""
    if code == " .":
        return code
    if code == " 0":
        return ["00", "  ", " 0"][(case + v) % 3]
    if code[0] == " ":
        return [code, "0" + code[1], code[1] + " "][(case + v) % 3]
    return code


os.makedirs(OUT, exist_ok=True)

write("KORVEL.DIR", lines(["KORVEL SAMPLE",
                           "SAMPLE.DSC    Sample of %d invented societies, %d coded variables"
                           % (N, len(V))]))

desc = ["%6d%-14s%-14s%-14s" % (N, " SOCIETY", "", "SAMPOPT.TXT"),
        "SAMPPART.TXT", "SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP", "SAMPBIB.NDX",
        "SAMPCB.NDX"]
for name, first, count, rl, kind, typ, fmt in FILES:
    assert len(name) <= 10, name  # columns 1-10 of a data-file entry
    desc.append("%-10s%3d%3d%2d %-14s" % (name, count, rl, kind, typ))
    if fmt:
        desc.append(fmt)
write("SAMPLE.DSC", lines(desc))

cases = range(1, N + 1)
write("SAMPV0.DAT", lines(["".join(VALUES[c, v] for v in range(1, 7)) for c in cases]))
write("SAMPV1.DAT", "".join(VALUES[c, v][1] for c in cases for v in range(7, 12)))
write("SAMPV2.DAT", "".join(VALUES[c, v] for c in cases for v in range(12, 17)))
write("SAMPV3.DAT", lines(["".join(" " + VALUES[c, v] for v in range(17, 22)) for c in cases]))


def v4(c):
    f = [zero_padded(VALUES[c, v], c, v) for v in range(22, 27)]
    # A2,1X,A1,T6,A2,2(1X,A3): the one-column field holds the digit alone.
    return f[0] + " " + VALUES[c, 23][1] + " " + f[2] + " 0" + f[3] + " 0" + f[4]


write("SAMPV4.DAT", lines([v4(c) for c in cases]))
write("SAMPV5.DAT", lines(["".join(zero_padded(VALUES[c, v], c, v) for v in range(27, 31))
                           for c in cases]))
write("SAMPLB.TXT", lines([s[1].ljust(16) for s in SOCIETIES]))

parts = ["%-14s%s" % ("", "All %d societies" % N),
         "%-14s%s" % ("", "Type the numbers of the societies")]
for k, (region, pfile, _, _) in enumerate(REGIONS):
    parts.append("%-14s%s" % (pfile, region))
    write(pfile, lines(["%3d" % s[0] for s in SOCIETIES if s[2] == region]))
write("SAMPPART.TXT", lines(parts))

OPTIONS = [
    ("Type the variable numbers", "(the typed list of the variable prompt)"),
    ("Bibliography of the societies", "(the bibliography of the selected cases)"),
    ("Economy and subsistence", "1,5,6,22,24,26,28"),
    ("Marriage and kinship", "7,-11,25"),
    ("Community and politics", "2,-4,12,-14"),
    ("Beliefs and customs", "16,-18,27"),
    ("Houses and settlement", "2,3,19,20,29,30"),
    ("All coded variables", "1,-30"),
    ("Society names", "31,-38"),
]
write("SAMPOPT.TXT", lines([x for pair in OPTIONS for x in pair]))

# ---------------------------------------------------------------- README
kinds = {0: "0 (text records, 2 characters a variable)",
         1: "1 (raw bytes, 1 byte a variable, no line ends)",
         2: "2 (raw bytes, 2 bytes a variable, no line ends)",
         3: "3 (text records, a blank and 2 characters a variable)",
         4: "4 (text records read by number through a format line)",
         5: "5 (text lines read forward through a format line)"}
r = []
r.append("# The sample database")
r.append("")
r.append("A small invented database to try KORVEL on: %d fictional societies (the cases) and %d coded"
         % (N, len(V)))
r.append("variables, plus the 8 variables of the case labels. Nothing in it comes from a real dataset:")
r.append("names, places and codes are made up. `tools/make_sample.py` writes the files listed under")
r.append("\"Written by the generator\" deterministically (run it from the repository root); do not edit")
r.append("them by hand. Text files end their lines with CR LF. File names have at most 14 characters,")
r.append("those of data files at most 10 (the width of their field in the descriptor).")
r.append("")
r.append("Run `korvel` in this folder (see the top-level README).")
r.append("")
r.append("## Files")
r.append("")
r.append("`KORVEL.DIR`: title record `KORVEL SAMPLE`, then one dataset, descriptor `SAMPLE.DSC`.")
r.append("")
r.append("`SAMPLE.DSC` (the dataset descriptor):")
r.append("")
r.append("| line | content |")
r.append("|---|---|")
r.append("| 1 | %d cases, case noun ` SOCIETY` (columns 7-20; its first blank is the carriage control when it is shown), variable-options file `SAMPOPT.TXT` |" % N)
r.append("| 2 | sample-parts list `SAMPPART.TXT` |")
r.append("| 3 | coordinates file `SAMPCOOR.DAT` |")
r.append("| 4 | map-set file `SAMPMAPS.TXT` |")
r.append("| 5 | base map `SAMPBASE.MAP` |")
r.append("| 6 | bibliography index `SAMPBIB.NDX` |")
r.append("| 7 | codebook index `SAMPCB.NDX` |")
r.append("| 8 ... | the data-file entries below, each of kind 4 or 5 followed by its format line |")
r.append("")
r.append("| file | variables | record length | layout kind | type | format line |")
r.append("|---|---|---|---|---|---|")
for name, first, count, rl, kind, typ, fmt in FILES:
    r.append("| `%s` | %d-%d | %d | %s | %s | %s |" % (name, first, first + count - 1, rl,
             kinds[kind], typ, "`%s`" % fmt if fmt else ""))
r.append("")
r.append("Layout 4 and 5 fields are written the way coders wrote them: \"05\", \"5 \" or \" 5\" (all read as")
r.append("\" 5\"), and \"00\", \"  \" or \" 0\" for zero; missing data is \" .\" everywhere. `SAMPV4.DAT` holds")
r.append("per case: columns 1-2 variable 22, column 4 variable 23 (one character), columns 6-7 variable")
r.append("24, columns 9-11 variable 25 and 13-15 variable 26 (3 columns each, the last 2 count).")
r.append("")
r.append("`SAMPLB.TXT` (the case-label file, variables 31-38): line n is the name of society n, 16")
r.append("characters (8 pieces of 2).")
r.append("")
r.append("`SAMPPART.TXT` (the sample-parts list): 1 the whole sample, 2 typed numbers, then one part")
r.append("file per region, one society number a line:")
r.append("")
r.append("| option | part file | societies |")
r.append("|---|---|---|")
r.append("| 1 | | all %d |" % N)
r.append("| 2 | | typed entry |")
for k, (region, pfile, _, _) in enumerate(REGIONS):
    nums = [s[0] for s in SOCIETIES if s[2] == region]
    r.append("| %d | `%s` | %s: %d-%d |" % (k + 3, pfile, region, nums[0], nums[-1]))
r.append("")
r.append("`SAMPOPT.TXT` (the variable-options file), pairs of lines:")
r.append("")
r.append("| option | title | variables |")
r.append("|---|---|---|")
for k, (title, vs) in enumerate(OPTIONS):
    r.append("| %d | %s | %s |" % (k, title, "`%s`" % vs if k >= 2 else "(fixed choice)"))
r.append("")
r.append("Written by the other tools, not by this generator: `SAMPCOOR.DAT`, `SAMPMAPS.TXT`,")
r.append("`SAMPBASE.MAP`, `SAMPBIB.NDX`, `SAMPCB.NDX` and the codebook and bibliography files they name.")
r.append("")
r.append("## Societies")
r.append("")
r.append("Latitude north positive, longitude east positive, in degrees; every society stands at the")
r.append("middle of a 5-degree sector with land in it (`tools/land-5deg.txt`).")
r.append("")
r.append("| number | name | region | latitude | longitude |")
r.append("|---|---|---|---|---|")
for n, name, region, lat, lon in SOCIETIES:
    r.append("| %d | %s | %s | %.1f | %.1f |" % (n, name, region, lat, lon))
r.append("")
r.append("## Variables")
r.append("")
r.append("Codes are the two characters stored in the working data; \" .\" is missing data where the")
r.append("variable has any. Variables 31-38 are the case labels: pieces 1-8 (characters 1-2, 3-4, ...,")
r.append("15-16) of the society's name.")
r.append("")
r.append("| number | file | title | codes |")
r.append("|---|---|---|---|")
for vnum, (title, codes, missing) in enumerate(V, 1):
    fname = [f[0] for f in FILES if f[1] <= vnum < f[1] + f[2]][0]
    cl = "; ".join("`%s` %s" % (code, lab) for code, lab in codes)
    if missing:
        cl += "; `\" .\"` missing"
    r.append("| %d | `%s` | %s | %s |" % (vnum, fname, title, cl))
for p in range(8):
    r.append("| %d | `SAMPLB.TXT` | Society name, characters %d-%d | text |" % (31 + p, 2 * p + 1, 2 * p + 2))
r.append("")
r.append("## Codes of every society")
r.append("")
r.append("One row per society: the codes of variables 1-30 in order, 3 columns each (\" .\" is missing).")
r.append("")
r.append("```")
r.append("  no " + "".join("%3d" % v for v in range(1, len(V) + 1)))
for c in cases:
    r.append("%4d " % c + "".join(" " + VALUES[c, v] for v in range(1, len(V) + 1)))
r.append("```")
write("README.md", "\n".join(r) + "\n")
