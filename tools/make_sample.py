#!/usr/bin/env python3
"""Writes the whole bundled sample database (sample/) and its README.

Deterministic: the same script always writes the same bytes (it uses its own
hash, not Python's random module). Run from the repository root:

    python3 tools/make_sample.py [output-folder]

Nothing here comes from a real dataset: names, places, codes and sources are
made up. The land mask tools/land-5deg.txt (24 lines of 79 characters, line r
is map row r, "#" where a 5-degree sector holds land) says where societies
may stand and is the drawing of the base map.

Two datasets:
- SAMPLE.DSC: 186 societies in six regions, 72 coded variables in data files
  of every layout kind 0 to 5 and the 8 variables of the case labels; the
  sample-parts list with one part per region, the variable-options file, the
  coordinates, map-set and base map files, the codebook and bibliography
  with their index files, and the made-up language families (SAMPLE.FAM).
- COMMUN.DSC: 240 communities with 6 variables, more cases than the working
  data can hold.
"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "sample")

CRLF = "\r\n"
ROWS, COLS = 24, 79
LAND = [line.rstrip("\r\n").ljust(COLS)[:COLS] for line in open(os.path.join(HERE, "land-5deg.txt"))]
assert len(LAND) == ROWS


# ---------------------------------------------------------------- helpers
def h(*keys):
    """A fixed 32-bit hash of whole numbers (splitmix64 steps)."""
    x = 0x9E3779B97F4A7C15
    for k in keys:
        x = (x ^ (k & 0xFFFFFFFFFFFFFFFF)) * 0xBF58476D1CE4E5B9 & 0xFFFFFFFFFFFFFFFF
        x ^= x >> 31
        x = x * 0x94D049BB133111EB & 0xFFFFFFFFFFFFFFFF
        x ^= x >> 29
    return x >> 32


def tdiv(a, b):
    """Integer division truncating toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def tenths(degrees):
    """Tenths of a degree as the map reads them: single precision, truncated."""
    return int(f32(f32(degrees) * f32(10.0)))


def world_row(lat_tenths):
    return 15 - tdiv(lat_tenths, 50) if lat_tenths >= 0 else 16 - tdiv(lat_tenths, 50)


def world_col(lon_tenths):
    d = tdiv(lon_tenths, 10)
    if d < -20:
        return tdiv(lon_tenths, 50) + 80
    return tdiv(lon_tenths, 50) + 9 - (1 if d < 0 else 0)


def cell_of(lat, lon):
    return world_row(tenths(lat)), world_col(tenths(lon))


def is_land(cell):
    r, c = cell
    return 1 <= r <= ROWS and 1 <= c <= COLS and LAND[r - 1][c - 1] == "#"


def place(cell, key):
    """Coordinates inside a sector, a little off its middle (quarter degrees,
    exact in single precision)."""
    r, c = cell
    lat = 77.5 - 5 * r
    lon = 5 * c - 42.5
    if lon > 180:
        lon -= 360
    jlat = (h(key, 1) % 15 - 7) * 0.25
    jlon = (h(key, 2) % 15 - 7) * 0.25
    for dl, dn in ((jlat, jlon), (0.0, 0.0)):
        if cell_of(lat + dl, lon + dn) == cell:
            return lat + dl, lon + dn
    raise SystemExit("no coordinates for cell %r" % (cell,))


def spread(cells, count, key):
    """`count` cells picked evenly from a list, in a fixed shuffled order."""
    order = sorted(cells, key=lambda rc: h(key, rc[0], rc[1]))
    step = len(order) / count
    return [order[int(i * step)] for i in range(count)]


SYLLABLES = ["ka", "lo", "mi", "nu", "ra", "te", "va", "zo", "be", "du", "fa", "gi", "ho", "ja",
             "ke", "li", "mo", "na", "pe", "qu", "ri", "sa", "tu", "we", "ya", "zi", "ko", "ma",
             "si", "po", "ne", "wa"]
ENDINGS = ["", "", "n", "r", "k", "ni", "wa", "li", "sa", "ri"]


def make_name(n, used, salt):
    for attempt in range(100):
        k = h(salt, n, attempt)
        parts = [SYLLABLES[(k >> (5 * i)) % len(SYLLABLES)] for i in range(2 + k % 2)]
        name = ("".join(parts) + ENDINGS[(k >> 20) % len(ENDINGS)]).capitalize()
        if (k >> 28) % 8 == 0:
            # Some names have two words and fill the 16 characters of a label.
            name += " " + ("".join(SYLLABLES[(k >> (5 * i + 3)) % len(SYLLABLES)] for i in range(3))
                           + ENDINGS[(k >> 24) % len(ENDINGS)]).capitalize()
        if name not in used and len(name) <= 16:
            used.add(name)
            return name
    raise SystemExit("no name for %d" % n)


def write(name, data):
    assert len(name) <= 14, name
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data.encode("ascii") if isinstance(data, str) else data)


def lines(rows):
    return "".join(r + CRLF for r in rows)


# ---------------------------------------------------------------- societies
REGIONS = [
    # name, part file, map rows (north..south), map columns (west..east)
    ("Africa", "SAMPAFR.TXT", (9, 22), (5, 18)),
    ("West Eurasia", "SAMPWEU.TXT", (2, 8), (5, 20)),
    ("East Eurasia", "SAMPEEU.TXT", (2, 12), (21, 40)),
    ("Insular Pacific", "SAMPPAC.TXT", (13, 24), (31, 50)),
    ("North America", "SAMPNAM.TXT", (2, 12), (41, 68)),
    ("South America", "SAMPSAM.TXT", (13, 24), (61, 72)),
]
PER_REGION = 31
SHARED = 2  # societies per region placed in a sector another society holds

SOCIETIES = []  # (number, name, region index, latitude, longitude)
_used = set()
for k, (region, _, rows, cols) in enumerate(REGIONS):
    land = [(r, c) for r in range(rows[0], rows[1] + 1) for c in range(cols[0], cols[1] + 1)
            if is_land((r, c))]
    cells = spread(land, PER_REGION - SHARED, 100 + k)
    cells += [cells[3 + 5 * i] for i in range(SHARED)]
    for i, cell in enumerate(cells):
        n = k * PER_REGION + i + 1
        lat, lon = place(cell, n)
        SOCIETIES.append((n, make_name(n, _used, 7), k, lat, lon))
N = len(SOCIETIES)
assert N == 186

# ---------------------------------------------------------------- variables
# A variable: title, [(code, label)], missing (" ." allowed), not applicable
# label (the "-9" code) or None.
V = []


def var(title, codes, missing=False, na=None):
    V.append({"title": title, "codes": codes, "missing": missing, "na": na})


def numbered(labels, first=1):
    return [("%2d" % (first + i), lab) for i, lab in enumerate(labels)]


def classes(count, label):
    return [("%2d" % i, label(i)) for i in range(1, count + 1)]


DEPENDENCE = [("%2d" % i, "%d to %d percent" % (i * 10, i * 10 + 9)) for i in range(0, 9)] + \
    [(" 9", "90 percent or more")]

# SAMPV0.DAT, layout 0: variables 1-14
var("Subsistence economy", numbered(["Gathering", "Hunting", "Fishing", "Pastoralism",
    "Incipient agriculture", "Extensive agriculture", "Intensive agriculture"]))
var("Settlement pattern", numbered(["Nomadic", "Seminomadic", "Semisedentary",
    "Dispersed hamlets", "Compact villages", "Towns"]))
var("Mean community size", numbered(["Fewer than 50", "50 to 99", "100 to 199",
    "200 to 399", "400 to 999", "1000 or more"]), missing=True)
var("Levels of jurisdiction above community", numbered(["None", "One level", "Two levels",
    "Three levels", "Four levels"], 0))
var("Mean annual rainfall class", [("%2d" % i, "%d to %d mm" % ((i - 1) * 100, i * 100 - 1))
    for i in range(1, 24)] + [("24", "2300 mm or more")])
var("Principal crop", [(" A", "Cereal grains"), (" B", "Roots and tubers"), (" C", "Tree fruits"),
    (" D", "Vegetables"), (" N", "No agriculture")])
BLOCK = range(7, 12)  # one block of the codebook: the same codes for five variables
var("Dependence on gathering", DEPENDENCE)
var("Dependence on hunting", DEPENDENCE)
var("Dependence on fishing", DEPENDENCE)
var("Dependence on animal husbandry", DEPENDENCE)
var("Dependence on agriculture", DEPENDENCE)
var("Intensity of cultivation", numbered(["Casual", "Shifting", "Horticulture",
    "Permanent fields", "Fertilized fields", "Irrigated fields"]), na="No agriculture")
var("Language family", classes(22, lambda i: "Invented family %s" % "ABCDEFGHIJKLMNOPQRSTUV"[i - 1]))
var("Altitude of main settlement", classes(20, lambda i: "%d to %d m" % ((i - 1) * 150, i * 150 - 1)),
    missing=True)
# SAMPV1.DAT, layout 1: variables 15-24, one byte each (single-character codes only)
var("Marital composition", numbered(["Monogamy", "Limited polygyny", "General polygyny",
    "Polyandry"]))
var("Postmarital residence", numbered(["Patrilocal", "Matrilocal", "Avunculocal",
    "Ambilocal", "Neolocal"]), missing=True)
var("Rule of descent", numbered(["Patrilineal", "Matrilineal", "Double", "Bilateral",
    "Ambilineal"]))
var("Marriage transaction", numbered(["None", "Token payment", "Bride service", "Bride price",
    "Gift exchange", "Dowry"], 0))
var("Cousin marriage", numbered(["Prohibited", "Cross-cousins allowed",
    "Any cousin allowed"]), missing=True)
var("Cousin terms", numbered(["Descriptive", "Generational", "Bifurcate merging",
    "Bifurcate collateral", "Mixed"]))
var("Family household", numbered(["Nuclear", "Stem", "Small extended", "Large extended",
    "Polygynous"]))
var("Premarital sex norms", numbered(["Free", "Tolerated", "Disapproved", "Prohibited"]),
    missing=True)
var("Dwellings of cowives", numbered(["One dwelling", "Separate rooms", "Separate dwellings"]),
    missing=True)
var("Residence of adolescent boys", numbered(["With parents", "With kin", "Men's house",
    "Age village"]))
# SAMPV2.DAT, layout 2: variables 25-36, two bytes each
var("Class stratification", numbered(["Absent", "Wealth distinctions", "Elite", "Dual",
    "Complex"]))
var("Slavery", numbered(["Absent", "Incipient", "Reported", "Hereditary"]))
var("Political integration", numbered(["None", "Autonomous bands", "Peace groups",
    "Minimal state", "Small state", "Large state"]))
var("Inheritance of land", numbered(["Absent", "Matrilineal", "Patrilineal", "Children",
    "Other"]), missing=True)
var("High gods", numbered(["Absent", "Not active", "Active", "Supportive of morality"]),
    missing=True)
var("Succession to headmanship", numbered(["Patrilineal", "Matrilineal", "Appointment",
    "Seniority", "Influence", "Election"]), na="No headman")
var("Caste stratification", numbered(["Absent", "Despised occupations", "Ethnic", "Complex"]))
var("Size of largest settlement", classes(19, lambda i: "Size class %d" % i))
var("Frequency of warfare", numbered(["Rare", "Occasional", "Frequent", "Constant"]),
    missing=True)
var("Homicide rate", numbered(["Very low", "Low", "Moderate", "High", "Very high"]),
    missing=True, na="Not ascertained")
var("Community marriage", numbered(["Endogamous", "Agamous", "Exogamous"]))
var("Community leadership", numbered(["None", "Single headman", "Council", "Headman and council",
    "Hereditary chief"]))
# SAMPV3.DAT, layout 3: variables 37-48, a blank and two characters each
var("Games", numbered(["None", "Chance only", "Skill", "Strategy"]))
var("Age of weaning", numbered(["Under 1 year", "1 year", "18 months", "2 years",
    "30 months", "3 years", "4 years", "5 years or older"]), missing=True)
var("Ground plan of dwelling", numbered(["Circular", "Rectangular", "Elliptical",
    "Semi-subterranean", "Portable"]))
var("Main wall material", numbered(["Earth", "Wood", "Stone", "Grass or leaves", "Hides"]))
var("Roof material", numbered(["Thatch", "Bark", "Hides", "Wood", "Earth", "Stone"]))
var("Floor level", numbered(["Below ground", "Ground", "Raised"]))
var("Metalworking", numbered(["Absent", "Traded", "Cold working", "Smelting"]))
var("Weaving", numbered(["Absent", "Mats only", "Cloth", "Cloth and mats"]))
var("Pottery", numbered(["Absent", "Traded", "Simple", "Elaborate"]))
var("Boat building", numbered(["Rafts", "Dugouts", "Plank boats", "Large vessels"]),
    na="No boats")
var("Sex of potters", numbered(["Men only", "Men mostly", "Both", "Women mostly", "Women only"]),
    na="No pottery")
var("Alcoholic beverages", numbered(["Absent", "Traded", "Occasional", "Daily"]), missing=True)
# SAMPV4.DAT, layout 4: variables 49-60, records read through a format line
var("Sex differences in agriculture", numbered(["No agriculture", "Men only", "Men mostly",
    "Equal", "Women mostly", "Women only"], 0))
var("Importance of trade", numbered(["Negligible", "Minor", "Important", "Dominant"]))
var("Kinds of domestic animals", [("%2d" % i, "%d kinds" % i) for i in range(0, 10)])
var("Age of marriage of women", numbered(["Under 14", "14 to 16", "17 to 19",
    "20 or older"]), missing=True)
var("Age of marriage of men", numbered(["Under 16", "16 to 19", "20 to 24", "25 to 29",
    "30 or older"]), missing=True)
var("Size of bride price", numbered(["Token", "Small", "Substantial", "Large"]),
    na="No bride price")
var("Moves of settlement a year", [("%2d" % i, "%d moves" % i) for i in range(0, 13)])
var("Head shaping", numbered(["Absent", "Some", "Common"]))
var("Tattooing", numbered(["Absent", "Men", "Women", "Both sexes"]))
var("Body painting", numbered(["Absent", "Ceremonial", "Daily"]))
var("Ornaments of metal", numbered(["Absent", "Few", "Many"]))
var("Kinds of music instruments", [("%2d" % i, "%d kinds" % i) for i in range(0, 10)])
# SAMPV5.DAT, layout 5: variables 61-72, lines read forward through a format line
var("Writing and records", numbered(["None", "Mnemonic devices", "Nonwritten records",
    "True writing"]))
var("Money", numbered(["None", "Trade goods", "Alien currency", "Elementary forms",
    "True money"]))
var("Months a year at main site", [("%2d" % i, "%d months" % i) for i in range(0, 13)])
var("Population density", numbered(["Under 1 per sq mile", "1 to 4", "5 to 24", "25 to 99",
    "100 to 499", "500 or more"]))
var("Craft specialists", numbered(["None", "Part-time", "Some full-time", "Many full-time",
    "Guilds"]))
var("Land transport", numbered(["Human carriers", "Pack animals", "Draft animals", "Wheels",
    "Roads and wheels"]))
var("Urbanization", numbered(["Absent", "Small towns", "Cities"]))
var("Sweat bathing", numbered(["Absent", "Occasional", "Regular"]), missing=True)
var("Disposal of the dead", numbered(["Burial", "Cremation", "Exposure", "Platform",
    "Water", "Mixed"]))
var("Belief in witchcraft", numbered(["Absent", "Minor", "Important", "Dominant"]),
    missing=True)
var("Mean temperature class", classes(20, lambda i: "%d to %d degrees" % (i * 2 - 10, i * 2 - 9)))
var("Distance to the coast", classes(9, lambda i: "%d to %d km" % ((i - 1) * 50, i * 50 - 1)),
    na="Not ascertained")
CODED = len(V)
assert CODED == 72

FORMAT4 = "(A2,1X,A1,T6,A2,2(1X,A3),TR2,2A2,T30,A2,TL6,A2,T32,3(A2,1X))"
FORMAT5 = "(A2,2X,5A2,T17,2(A3,1X),4A2)"
FILES = [
    # name, first variable, count, record length, kind, type text, format
    ("SAMPV0.DAT", 1, 14, 30, 0, "DATA", None),
    ("SAMPV1.DAT", 15, 10, 10, 1, "DATA", None),
    ("SAMPV2.DAT", 25, 12, 24, 2, "DATA", None),
    ("SAMPV3.DAT", 37, 12, 38, 3, "DATA", None),
    ("SAMPV4.DAT", 49, 12, 42, 4, "DATA", FORMAT4),
    ("SAMPV5.DAT", 61, 12, 0, 5, "DATA", FORMAT5),
    ("SAMPLB.TXT", 73, 8, 0, 5, "LABELS", "(8A2)"),
]
TOTAL = FILES[-1][1] + FILES[-1][2] - 1


def pick(codes, c, v, region, lean=None):
    """A code index of society c for variable v, most often near the one its
    region favours."""
    if lean is None:
        lean = h(v, region, 11) % len(codes)
    x = h(c, v, 12)
    if x % 5 < 3:
        i = lean + (x >> 8) % 3 - 1
    else:
        i = (x >> 8) % len(codes)
    return max(0, min(len(codes) - 1, i))


def value(c, v, region, known):
    d = V[v - 1]
    # Gatherers, hunters and fishers grow nothing.
    no_agriculture = known.get(1, " 1") in (" 1", " 2", " 3")
    if v == 6 and no_agriculture:
        return " N"
    subsistence = int(known.get(1, " 1"))
    if v in BLOCK:
        # The main way of getting food gives 40 percent or more, the others less.
        main = BLOCK[min(subsistence, 5) - 1]
        if v == 11 and no_agriculture:
            return " 0"
        return "%2d" % (4 + h(c, v, 14) % 6 if v == main else h(c, v, 14) % 4)
    if v == 12:
        if no_agriculture:
            return "-9"
        # Incipient agriculture is casual or shifting, intensive agriculture uses
        # permanent, fertilized or irrigated fields.
        return " %d" % ({4: 1, 5: 1, 6: 2, 7: 4}[subsistence] + h(c, v, 15) % 3)
    if v == 49 and no_agriculture:
        return " 0"
    if v == 47 and known.get(45) == " 1":
        return "-9"
    x = h(c, v, 3) % 100
    if d["missing"] and x < 7:
        return " ."
    if d["na"] and v not in (12, 47) and 7 <= x < 12:
        return "-9"
    codes = d["codes"]
    if v == 6:
        codes = codes[:-1]
    if v == 49:
        codes = codes[1:]
    # Most societies farm: the subsistence economy leans toward codes 4-7.
    lean = 3 + h(v, region, 13) % 4 if v == 1 else None
    return codes[pick(codes, c, v, region, lean)][0]


VALUES = {}
for n, _, region, _, _ in SOCIETIES:
    known = {}
    for v in range(1, CODED + 1):
        known[v] = value(n, v, region, known)
        VALUES[n, v] = known[v]

# ---------------------------------------------------------------- second dataset
COMMUNITIES = 240
CV = [
    ("Region of the world", numbered([r[0] for r in REGIONS]), False, None),
    ("Settlement size class", classes(8, lambda i: "Size class %d" % i), False, None),
    ("Main subsistence", numbered(["Gathering", "Hunting", "Fishing", "Herding", "Gardening",
                                   "Farming", "Wage work"]), False, None),
    ("Market access", numbered(["None", "Weekly market", "Daily market", "Town market"]), True, None),
    ("Schools", [("%2d" % i, "%d schools" % i) for i in range(0, 10)], False, "No record"),
    ("Road access", numbered(["None", "Track", "Road"]), True, None),
]
REGION_CELLS = [[(r, c) for r in range(rows[0], rows[1] + 1) for c in range(cols[0], cols[1] + 1)
                 if is_land((r, c))] for _, _, rows, cols in REGIONS]
COMMS = []  # (number, region index, latitude, longitude)
for n in range(1, COMMUNITIES + 1):
    k = h(n, 39) % len(REGIONS)
    cell = REGION_CELLS[k][h(n, 40) % len(REGION_CELLS[k])]
    lat, lon = place(cell, 1000 + n)
    COMMS.append((n, k, lat, lon))
CVALUES = {}
for n in range(1, COMMUNITIES + 1):
    for v, (title, codes, missing, na) in enumerate(CV, 1):
        x = h(n, v, 41) % 100
        if v == 1:
            code = "%2d" % (COMMS[n - 1][1] + 1)  # the region it lies in
        elif missing and x < 6:
            code = " ."
        elif na and x >= 94:
            code = "-9"
        else:
            code = codes[h(n, v, 42) % len(codes)][0]
        CVALUES[n, v] = code

# ---------------------------------------------------------------- directory
os.makedirs(OUT, exist_ok=True)
write("KORVEL.DIR", lines([
    "KORVEL SAMPLE",
    "%-14s%s" % ("SAMPLE.DSC", "Sample of %d invented societies, %d coded variables" % (N, CODED)),
    "%-14s%s" % ("COMMUN.DSC", "Survey of %d invented communities, %d variables" % (COMMUNITIES, len(CV))),
]))


def descriptor(cases, noun, options, names, files):
    d = ["%6d%-14s%-14s%-14s" % (cases, noun, "", options)] + names
    for name, first, count, rl, kind, typ, fmt in files:
        assert len(name) <= 10, name  # columns 1-10 of a data-file entry
        d.append("%-10s%3d%3d%2d %-14s" % (name, count, rl, kind, typ))
        if fmt:
            assert len(fmt) <= 81
            d.append(fmt)
    return lines(d)


write("SAMPLE.DSC", descriptor(N, " SOCIETY", "SAMPOPT.TXT",
                               ["SAMPPART.TXT", "SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP",
                                "SAMPBIB.NDX", "SAMPCB.NDX"], FILES))
# The variable types beside the descriptor (SAMPLE.TYP): categories without an
# order are nominal, the numbered classes of a range continuous, the rest
# ordinal, so that pages colour ordered codes in their order.
NOMINAL = {
    "Subsistence economy", "Principal crop", "Language family", "Postmarital residence", "Rule of descent",
    "Marriage transaction", "Cousin marriage", "Cousin terms", "Family household", "Dwellings of cowives",
    "Residence of adolescent boys", "Inheritance of land", "Succession to headmanship", "Caste stratification",
    "Community marriage", "Community leadership", "Games", "Ground plan of dwelling", "Main wall material",
    "Roof material", "Tattooing", "Disposal of the dead", "Land transport",
}
CONTINUOUS = {
    "Mean annual rainfall class", "Dependence on gathering", "Dependence on hunting", "Dependence on fishing",
    "Dependence on animal husbandry", "Dependence on agriculture", "Altitude of main settlement",
    "Size of largest settlement", "Mean temperature class", "Distance to the coast",
}
assert all(t in [v["title"] for v in V] for t in NOMINAL | CONTINUOUS)


def type_of(title):
    return "NOMINAL" if title in NOMINAL else "CONTINUOUS" if title in CONTINUOUS else "ORDINAL"


write("SAMPLE.TYP", lines(["%4d %s" % (k + 1, type_of(v["title"])) for k, v in enumerate(V)]))
COMM_FILES = [("COMMV0.DAT", 1, len(CV), 2 * len(CV) + 2, 0, "DATA", None)]
write("COMMUN.DSC", descriptor(COMMUNITIES, " COMMUNITY", "COMMOPT.TXT",
                               ["COMMPART.TXT", "COMMCOOR.DAT", "COMMMAPS.TXT", "SAMPBASE.MAP",
                                "COMMBIB.NDX", "COMMCB.NDX"], COMM_FILES))

# ---------------------------------------------------------------- data files
cases = range(1, N + 1)


def padded(code, c, v, width=2):
    """A layout 4/5 field as a coder might have written it: "05", "5 " or " 5",
    "00", "  " or " 0" for zero, " ." or ". " for missing; 3 columns wide when
    `width` is 3 (the last 2 count)."""
    k = h(c, v, 5) % 3
    if code == " .":
        two = [" .", ". ", " ."][k]
    elif code == " 0":
        two = ["00", "  ", " 0"][k]
    elif code[0] == " ":
        two = [code, "0" + code[1], code[1] + " "][k]
    else:
        two = code
    return (" " if width == 3 else "") + two


write("SAMPV0.DAT", lines(["".join(VALUES[c, v] for v in range(1, 15)) for c in cases]))
write("SAMPV1.DAT", "".join(VALUES[c, v][1] for c in cases for v in range(15, 25)))
write("SAMPV2.DAT", "".join(VALUES[c, v] for c in cases for v in range(25, 37)))
write("SAMPV3.DAT", lines(["".join(" " + VALUES[c, v] for v in range(37, 49)) for c in cases]))


def v4(c):
    f = {v: padded(VALUES[c, v], c, v) for v in range(49, 61)}
    f3 = {v: padded(VALUES[c, v], c, v, 3) for v in (52, 53)}
    rec = (f[49] + " " + VALUES[c, 50][1] + " " + f[51]          # A2,1X,A1,T6,A2: cols 1-7
           + " " + f3[52] + " " + f3[53]                          # 2(1X,A3): cols 8-15
           + "--" + f[54] + f[55]                                 # TR2,2A2: cols 18-21
           + "----" + f[57] + "--" + f[56]                        # TL6,A2 at 26; T30,A2 at 30
           + f[58] + " " + f[59] + " " + f[60] + " ")             # T32,3(A2,1X): cols 32-40
    assert len(rec) == 40
    return rec


write("SAMPV4.DAT", lines([v4(c) for c in cases]))


def v5(c):
    f = {v: padded(VALUES[c, v], c, v) for v in range(61, 73)}
    rec = (f[61] + "::" + "".join(f[v] for v in range(62, 67)) + "::"  # A2,2X,5A2: cols 1-14
           + padded(VALUES[c, 67], c, 67, 3) + " "                    # T17,2(A3,1X): cols 17-24
           + padded(VALUES[c, 68], c, 68, 3) + " "
           + "".join(f[v] for v in range(69, 73)))                    # 4A2: cols 25-32
    assert len(rec) == 32
    return rec


write("SAMPV5.DAT", lines([v5(c) for c in cases]))
write("SAMPLB.TXT", lines([s[1].ljust(16) for s in SOCIETIES]))
write("COMMV0.DAT", lines(["".join(CVALUES[n, v] for v in range(1, len(CV) + 1))
                           for n in range(1, COMMUNITIES + 1)]))

# ---------------------------------------------------------------- parts and options
parts = ["%-14s%s" % ("", "All %d societies" % N),
         "%-14s%s" % ("", "Type the numbers of the societies")]
for k, (region, pfile, _, _) in enumerate(REGIONS):
    parts.append("%-14s%s (%d societies)" % (pfile, region, PER_REGION))
    write(pfile, lines(["%3d" % s[0] for s in SOCIETIES if s[2] == k]))
write("SAMPPART.TXT", lines(parts))
write("COMMPART.TXT", lines(["%-14s%s" % ("", "All %d communities" % COMMUNITIES),
                             "%-14s%s" % ("", "Type the numbers of the communities")]))

OPTIONS = [
    ("Type the variable numbers", "(the typed list of the variable prompt)"),
    ("Bibliography of the societies", "(the bibliography of the selected cases)"),
    ("Economy and subsistence", "1,5,6,-12,49,51,62"),
    ("Marriage and kinship", "15,-24,52,-54"),
    ("Community and politics", "2,-4,25,-36"),
    ("Technology and crafts", "41,-47,60,65,66"),
    ("Houses and settlement", "2,3,39,-42,55,63,67"),
    ("Beliefs and customs", "29,37,38,48,68,-70"),
    ("Ornament and the arts", "56,-60"),
    ("More than 18 codes", "5,13,14,32,71"),
    ("All coded variables", "1,-72"),
    ("Society names", "73,-80"),
]
write("SAMPOPT.TXT", lines([x for pair in OPTIONS for x in pair]))
COMM_OPTIONS = [
    ("Type the variable numbers", "(the typed list of the variable prompt)"),
    ("Bibliography of the communities", "(the bibliography of the selected cases)"),
    ("All variables", "1,-%d" % len(CV)),
]
write("COMMOPT.TXT", lines([x for pair in COMM_OPTIONS for x in pair]))


# ---------------------------------------------------------------- map files
def coordinates(places):
    out = []
    for lat, lon in places:
        for deg in (lat, lon):
            text = "%8.3f" % deg
            assert len(text) == 8
            out.append(text)
    return "".join(out)


def separate(places):
    """Map-set lines for the societies that share a world cell: the first (by
    number) keeps the cell, each further one moves to the nearest free cell,
    land before sea."""
    taken = {}
    cells = []
    for number, initial, lat, lon in places:
        cell = cell_of(lat, lon)
        cells.append((number, initial, cell))
        taken.setdefault(cell, number)
    out = []
    for number, initial, (row, col) in cells:
        if taken[(row, col)] == number:
            continue
        for ring in range(1, 8):
            free = [(row + dr, col + dc) for dr in range(-ring, ring + 1) for dc in range(-ring, ring + 1)
                    if max(abs(dr), abs(dc)) == ring]
            free = [c for c in free if 1 <= c[0] <= ROWS - 1 and 4 <= c[1] <= 76 and c not in taken]
            free.sort(key=lambda c: (not is_land(c), abs(c[0] - row), abs(c[1] - col), c))
            if free:
                taken[free[0]] = number
                out.append("%3d%3d%3d %s" % (number, free[0][0], free[0][1], initial))
                break
        else:
            raise SystemExit("no free cell near society %d" % number)
    return out


write("SAMPCOOR.DAT", coordinates([(s[3], s[4]) for s in SOCIETIES]))
write("SAMPMAPS.TXT", lines(separate([(s[0], s[1][0], s[3], s[4]) for s in SOCIETIES])))
write("COMMCOOR.DAT", coordinates([(c[2], c[3]) for c in COMMS]))
write("COMMMAPS.TXT", lines(separate([(c[0], "C", c[2], c[3]) for c in COMMS])))


def base_map():
    top = "KORVEL SAMPLE: invented societies on a map of 5-degree sectors".center(COLS)
    second = "75 N at the top, 45 S at the bottom, from 20 W eastward once round the globe".center(COLS)
    ruler = [" "] * COLS
    # West edges of the sectors that begin at these meridians.
    for col, label in ((9, "0"), (21, "60E"), (33, "120E"), (45, "180"), (57, "120W"), (69, "60W")):
        for k, ch in enumerate(label):
            ruler[col - 1 + k] = ch
    bottom = "  Land is drawn with ':'; '*' marks a sector that holds two or more societies"
    # "#" is the zoom frame's mark, so land is drawn otherwise.
    drawing = [row.replace("#", ":").rstrip() for row in LAND]
    return lines([top.rstrip(), second.rstrip(), "".join(ruler).rstrip()] + drawing + [bottom])


write("SAMPBASE.MAP", base_map())


# ---------------------------------------------------------------- language families
# Made-up language families with a made-up classification, in the form that
# korvel-db import writes from Glottolog (SAMPLE.FAM, one line a society):
# per region a few large families, several small ones and some isolates, and
# two societies of no family (one without a glottocode, one with a code no
# catalogue knows). The largest family spans West and East Eurasia.
REGION_FAMILIES = [
    [14, 6, 3, 2, 2, 1, 1],
    [9, 7, 4, 3, 2, 2, 1, 1],
    [12, 5, 4, 2, 2, 1, 1, 1, 1],
    [10, 8, 3, 3, 2, 2, 1],
    [11, 6, 5, 3, 2, 1, 1],
    [13, 5, 4, 3, 2, 1, 1],
]
_codes = set()


def glottocode(name):
    letters = "".join(ch for ch in name.lower() if ch.isalpha())
    stem = (letters + "xxxx")[:4]
    for k in range(1234, 10000):
        code = "%s%04d" % (stem, k)
        if code not in _codes:
            _codes.add(code)
            return code
    raise SystemExit("no glottocode for " + name)


DESCENT = {}  # society number -> (glottocode, language, language name, family, family name, path)
_family_names = set()
_eurasian = None  # the family the two Eurasian regions share: (code, name, members so far)
for k in range(len(REGIONS)):
    members = [s[0] for s in SOCIETIES if s[2] == k]
    members.sort(key=lambda n: h(n, 31))
    DESCENT[members[0]] = ("", None, None, None, None, None)
    DESCENT[members[1]] = (glottocode("zzzz"), None, None, None, None, None)
    at = 2
    groups = []
    for size in REGION_FAMILIES[k]:
        groups.append(members[at:at + size])
        at += size
    assert at == PER_REGION
    if k == 2:
        # The first family of East Eurasia is the one of West Eurasia.
        groups[0] = _eurasian + groups[0]
    if k == 1:
        _eurasian = groups[0]
    for g, group in enumerate(groups):
        if k == 1 and g == 0:
            continue  # drawn with East Eurasia
        names = dict((s[0], s[1]) for s in SOCIETIES)
        if len(group) == 1:
            n = group[0]
            code = glottocode(names[n])
            DESCENT[n] = (code, code, names[n], code, names[n], [code])
            continue
        name = make_name(1000 + 10 * k + g, _family_names, 31) + "ic"
        family = glottocode(name)
        # Languages: one a society, but the last of a family of 4 or more
        # speaks a dialect of the first one's language.
        shared = len(group) >= 4
        speakers = group[:-1] if shared else group
        languages = [(n, glottocode(names[n])) for n in speakers]
        # Subgroups of up to three languages; more than three subgroups are
        # paired under a second level.
        paths = {}
        if len(languages) <= 3:
            for n, code in languages:
                paths[n] = [family, code]
        else:
            subgroups = [languages[i:i + 3] for i in range(0, len(languages), 3)]
            tops = [glottocode(name[:2] + "sg") for _ in subgroups]
            pairs = {}
            if len(subgroups) > 3:
                for i in range(0, len(subgroups), 2):
                    upper = glottocode(name[:2] + "up")
                    for j in (i, i + 1):
                        if j < len(subgroups):
                            pairs[j] = upper
            for j, sub in enumerate(subgroups):
                lead = [family] + ([pairs[j]] if j in pairs else []) + [tops[j]]
                for n, code in sub:
                    paths[n] = lead + [code]
        for n, code in languages:
            DESCENT[n] = (code, code, names[n], family, name, paths[n])
        if shared:
            first, code = languages[0]
            dialect = glottocode(names[group[-1]])
            DESCENT[group[-1]] = (dialect, code, names[first], family, name, paths[first])
assert len(DESCENT) == N


def family_line(n):
    code, language, lname, family, fname, path = DESCENT[n]
    if language is None:
        return code
    return "%-8s %-8s %-8s %-40s %-40s %s" % (code, language, family, lname[:40], fname[:40], "/".join(path))


write("SAMPLE.FAM", lines([family_line(n) for n in range(1, N + 1)]))
FAMILY_SIZES = {}
for n in range(1, N + 1):
    if DESCENT[n][3]:
        FAMILY_SIZES[DESCENT[n][4]] = FAMILY_SIZES.get(DESCENT[n][4], 0) + 1

# ---------------------------------------------------------------- codebooks
def header(v, tag, title):
    # Columns 1-4 the number, 5-10 the tag, 11-15 blank, 16-83 the title.
    return "%4d %-5s     %s" % (v, tag, title)


def standard(code, label):
    # Columns 1-10 blank, 11-12 the code, 13-15 blank, 16-83 the label.
    return "%10s%2s   %s" % ("", code, label)


def short(code, label):
    # After a block of headers: columns 1-6 blank, 7-8 the code, 9-11 blank, 12-79 the label.
    return "%6s%2s   %s" % ("", code, label)


def tag_of(v, files):
    for i, (_, first, count, _, _, typ, _) in enumerate(files):
        if first <= v < first + count:
            return ("LB" if typ == "LABELS" else "V%d" % i) + "-%02d" % (v - first + 1)
    raise KeyError(v)


def entries(v, d):
    out = []
    if d["missing"]:
        out.append((" .", "Missing data"))
    if d["na"]:
        out.append(("-9", d["na"]))
    return out + d["codes"]


def codebook_lines(first, last):
    out = []
    v = first
    while v <= last:
        if v in BLOCK:
            for b in BLOCK:
                out.append(header(b, tag_of(b, FILES), V[b - 1]["title"]))
            out += [short(code, lab) for code, lab in entries(BLOCK[0], V[BLOCK[0] - 1])]
            v = BLOCK[-1] + 1
        elif v <= CODED:
            out.append(header(v, tag_of(v, FILES), V[v - 1]["title"]))
            out += [standard(code, lab) for code, lab in entries(v, V[v - 1])]
            v += 1
        else:
            p = v - CODED
            out.append(header(v, tag_of(v, FILES), "Society name, characters %d-%d" % (2 * p - 1, 2 * p)))
            v += 1
    return out


CODEBOOKS = [("SAMPCB1.TXT", 1, 36), ("SAMPCB2.TXT", 37, TOTAL)]
for name, first, last in CODEBOOKS:
    write(name, lines(codebook_lines(first, last)))
write("SAMPCB.NDX", lines(["%4d%4d %s" % (first, last, name) for name, first, last in CODEBOOKS]))

comm_book = []
for v, (title, codes, missing, na) in enumerate(CV, 1):
    comm_book.append(header(v, "C0-%02d" % v, title))
    d = {"missing": missing, "na": na, "codes": codes}
    comm_book += [standard(code, lab) for code, lab in entries(v, d)]
write("COMMCB1.TXT", lines(comm_book))
write("COMMCB.NDX", lines(["%4d%4d %s" % (1, len(CV), "COMMCB1.TXT")]))

# ---------------------------------------------------------------- bibliographies
AUTHORS = ["Fennick, O.", "Ivers, K.", "Kettering, A.", "Norquist, H.", "Calloway, R.",
           "Brisco, M.", "Gorrell, S.", "Jessup, N.", "Lomax, E.", "Arlen, T.", "Dervant, L.",
           "Halvard, J.", "Marlow, D.", "Easterly, P.", "Quennell, B.", "Ostrander, W."]
TOPICS = ["The %s and their neighbours", "Household and kin among the %s",
          "A grammar sketch of %s", "Exchange among the %s", "Ritual life of the %s",
          "Field notes on the %s", "Farming and herding among the %s", "Songs of the %s"]


def sources(key, name, count):
    out = []
    for i in range(count):
        k = h(key, i, 9)
        out.append("%s %d. %s." % (AUTHORS[k % len(AUTHORS)], 1900 + (k >> 8) % 85,
                                   TOPICS[(k >> 16) % len(TOPICS)] % name))
    return out


def bib_lines(items):
    out = []
    for number, heading, name, key in items:
        texts = sources(key, name, 1 + h(key, 8) % 3)
        assert all(len(t) <= 68 for t in [heading] + texts), heading  # columns 9-76
        out.append("QRSN#%3d%s" % (number, heading))
        out += ["%8s%s" % ("", text) for text in texts]
    return out


BIBLIOGRAPHIES = [("SAMPBIB1.TXT", 1, 62), ("SAMPBIB2.TXT", 63, 124), ("SAMPBIB3.TXT", 125, N)]
for name, first, last in BIBLIOGRAPHIES:
    write(name, lines(bib_lines([(s[0], "%s (%s)" % (s[1], REGIONS[s[2]][0]), s[1], s[0])
                                 for s in SOCIETIES if first <= s[0] <= last])))
write("SAMPBIB.NDX", lines(["%4d%4d %s" % (first, last, name) for name, first, last in BIBLIOGRAPHIES]))
write("COMMBIB1.TXT", lines(bib_lines([(n, "Community %d" % n, "community %d" % n, 5000 + n)
                                       for n in range(1, COMMUNITIES + 1)])))
write("COMMBIB.NDX", lines(["%4d%4d %s" % (1, COMMUNITIES, "COMMBIB1.TXT")]))

# ---------------------------------------------------------------- README
KINDS = {0: "0: text records, 2 characters a variable",
         1: "1: raw bytes, 1 byte a variable, no line ends",
         2: "2: raw bytes, 2 bytes a variable, no line ends",
         3: "3: text records, a blank and 2 characters a variable",
         4: "4: text records read by number through a format line",
         5: "5: text lines read forward through a format line"}
r = []
add = r.append
add("# The sample database")
add("")
add("An invented database to try KORVEL on. Nothing in it comes from a real dataset: names, places,")
add("codes and sources are made up. `tools/make_sample.py` writes every file of this folder, this")
add("README included, deterministically (run it from the repository root; the test")
add("`sample.generator` checks that the committed files are what it writes): do not edit them by")
add("hand. Text files end their lines with CR LF. Data-file names have at most 10 characters (their")
add("field in the descriptor), the others at most 14.")
add("")
add("Run `korvel` in this folder (see the top-level README).")
add("")
add("`KORVEL.DIR` has the title record `KORVEL SAMPLE` and two datasets:")
add("")
add("| choice | descriptor | what |")
add("|---|---|---|")
add("| 1 | `SAMPLE.DSC` | %d societies (case noun `SOCIETY`), %d coded variables and %d label variables |"
    % (N, CODED, TOTAL - CODED))
add("| 2 | `COMMUN.DSC` | %d communities (case noun `COMMUNITY`), %d variables: more cases than the working data holds (225) |"
    % (COMMUNITIES, len(CV)))
add("")
add("## The societies dataset (`SAMPLE.DSC`)")
add("")
add("| descriptor line | file |")
add("|---|---|")
add("| 1 | %d cases, case noun ` SOCIETY` (its first blank is the carriage control when shown), options file `SAMPOPT.TXT` |" % N)
for i, (what, name) in enumerate([("sample-parts list", "SAMPPART.TXT"), ("coordinates", "SAMPCOOR.DAT"),
                                  ("map-set file", "SAMPMAPS.TXT"), ("base map", "SAMPBASE.MAP"),
                                  ("bibliography index", "SAMPBIB.NDX"), ("codebook index", "SAMPCB.NDX")], 2):
    add("| %d | %s `%s` |" % (i, what, name))
add("| 8 ... | the data files below; an entry of kind 4 or 5 is followed by its format line |")
add("")
add("| data file | variables | record length | layout kind | type | format line |")
add("|---|---|---|---|---|---|")
for name, first, count, rl, kind, typ, fmt in FILES:
    add("| `%s` | %d-%d | %d | %s | %s | %s |" % (name, first, first + count - 1, rl, KINDS[kind], typ,
                                                "`%s`" % fmt if fmt else ""))
add("")
add("Layout 4 and 5 fields are written as coders wrote them: `05`, `5 ` or ` 5` (all read as ` 5`),")
add("`00`, two blanks or ` 0` for zero, ` .` or `. ` for missing data. Columns that the format lines")
add("skip hold `-` or `:`. `SAMPV4.DAT` per case: columns 1-2 variable 49, column 4 variable 50 (one")
add("character), 6-7 variable 51, 9-11 and 13-15 variables 52 and 53 (3 columns, the last 2 count),")
add("18-19 and 20-21 variables 54 and 55, 26-27 variable 57 (reached by moving back from column 32),")
add("30-31 variable 56, 32-33, 35-36 and 38-39 variables 58-60. `SAMPV5.DAT` per line: columns 1-2")
add("variable 61, 5-14 variables 62-66, 17-19 and 21-23 variables 67 and 68 (3 columns), 25-32")
add("variables 69-72. `SAMPLB.TXT`, the case labels: line n is the name of society n in 16 characters")
add("(8 pieces of 2, variables 73-80).")
add("")
add("`SAMPPART.TXT`: 1 the whole sample, 2 typed numbers, then one part file per region (one society")
add("number a line):")
add("")
add("| option | part file | societies |")
add("|---|---|---|")
add("| 1 | | all %d |" % N)
add("| 2 | | typed entry |")
for k, (region, pfile, _, _) in enumerate(REGIONS):
    nums = [s[0] for s in SOCIETIES if s[2] == k]
    add("| %d | `%s` | %s: %d-%d |" % (k + 3, pfile, region, nums[0], nums[-1]))
add("")
add("`SAMPOPT.TXT`, the variable-options file:")
add("")
add("| option | title | variables |")
add("|---|---|---|")
for k, (title, vs) in enumerate(OPTIONS):
    add("| %d | %s | %s |" % (k, title, "`%s`" % vs if k >= 2 else "(fixed choice)"))
add("")
add("Map files: `SAMPCOOR.DAT` holds one 16-byte record per society (latitude and longitude, 8")
add("characters each, three decimals, no line ends); `SAMPBASE.MAP` three title lines, the 24 rows")
add("of the land mask with land drawn as `:`, and the line below the map (both datasets use it);")
add("`SAMPMAPS.TXT` moves every society that shares a sector with one of a lower number to the")
add("nearest free sector (land first): number, row and column in 3 columns, a blank and the")
add("initial of its name. Two societies of each region share a sector.")
add("")
add("Codebook: `SAMPCB.NDX` names `SAMPCB1.TXT` (variables 1-36) and `SAMPCB2.TXT` (37-%d). A header" % TOTAL)
add("line holds the number (columns 1-4), the file and field (`V0-01`: file 0, field 1; `LB` the")
add("label file) and the title from column 16; a value line the code in columns 11-12 and the label")
add("from column 16. Variables 7-11 form a block: five header lines in a row, then value lines in")
add("the short layout (code in columns 7-8, label from column 12) that belong to all five; the")
add("label variables 73-80 are a block of headers without values. Bibliography: `SAMPBIB.NDX` names")
add("`SAMPBIB1.TXT` (societies 1-62), `SAMPBIB2.TXT` (63-124) and `SAMPBIB3.TXT` (125-186); each")
add("society has a `QRSN#` line with its number, name and region, then one to three sources.")
add("")
add("Language families: `SAMPLE.FAM` (beside the descriptor, as `korvel-db import` writes it from")
add("the glottocodes of a dataset) gives each society a made-up language, family and classification")
add("path in the layout of `database/FORMAT.md`: %d families, the largest %s with %d societies" % (
    len(FAMILY_SIZES), max(FAMILY_SIZES, key=lambda f: (FAMILY_SIZES[f], f)), max(FAMILY_SIZES.values())))
add("(it spans West and East Eurasia), %d isolates, and in each region two societies of no family (one" %
    sum(1 for size in FAMILY_SIZES.values() if size == 1))
add("without a glottocode, one with a glottocode no catalogue knows). In a family of four societies or")
add("more, the last one speaks a dialect of the first one's language (its glottocode is the dialect's,")
add("its language the first one's). The dataset has no variable of the families; `korvel --stats` uses")
add("the file for the association within families, the samples of one society per family and Moran's")
add("I over descent.")
add("")
add("### Societies")
add("")
add("Latitude north positive, longitude east positive, in degrees; every society stands in a")
add("5-degree sector with land in it (`tools/land-5deg.txt`); row and column are its sector on the")
add("world map before the map-set file moves it.")
add("")
add("| number | name | region | latitude | longitude | row | column |")
add("|---|---|---|---|---|---|---|")
for n, name, k, lat, lon in SOCIETIES:
    row, col = cell_of(lat, lon)
    add("| %d | %s | %s | %.2f | %.2f | %d | %d |" % (n, name, REGIONS[k][0], lat, lon, row, col))
add("")
add("### Variables")
add("")
add("Codes are the two characters stored in the working data. ` .` is missing data and `-9` a code")
add("for \"not applicable\" or \"not ascertained\" where a variable has them. Variables 73-80 are the")
add("case labels: pieces 1-8 (characters 1-2, 3-4, ..., 15-16) of the society's name.")
add("")
add("| number | file | title | codes |")
add("|---|---|---|---|")
for v in range(1, CODED + 1):
    d = V[v - 1]
    fname = [f[0] for f in FILES if f[1] <= v < f[1] + f[2]][0]
    cl = "; ".join("`%s` %s" % (code, lab) for code, lab in entries(v, d))
    add("| %d | `%s` | %s | %s |" % (v, fname, d["title"], cl))
for p in range(1, TOTAL - CODED + 1):
    add("| %d | `SAMPLB.TXT` | Society name, characters %d-%d | text |" % (CODED + p, 2 * p - 1, 2 * p))
add("")
add("### Codes of every society")
add("")
add("One row per society: the codes of variables 1-%d in order, 3 columns each." % CODED)
add("")
add("```")
add("  no " + "".join("%3d" % v for v in range(1, CODED + 1)))
for c in cases:
    add("%4d " % c + "".join(" " + VALUES[c, v] for v in range(1, CODED + 1)))
add("```")
add("")
add("### Variable types")
add("")
add("`SAMPLE.TYP` gives each coded variable's type, a line each (`   2 ORDINAL`): NOMINAL for")
add("categories without an order, ORDINAL for ordered categories, CONTINUOUS for the numbered classes of")
add("a range. Pages colour the codes of ordinal and continuous variables light to dark in their order.")
add("")
add("## The communities dataset (`COMMUN.DSC`)")
add("")
add("%d communities: the whole sample gives the first 225 and the message that the dataset has" % COMMUNITIES)
add("%d. Files: `COMMPART.TXT` (the whole sample and the typed entry only), `COMMOPT.TXT`," % COMMUNITIES)
add("`COMMCOOR.DAT`, `COMMMAPS.TXT`, the base map `SAMPBASE.MAP`, `COMMBIB.NDX` with `COMMBIB1.TXT`,")
add("`COMMCB.NDX` with `COMMCB1.TXT`, and one data file `COMMV0.DAT` (layout kind 0, record length %d)" % (2 * len(CV) + 2))
add("with variables 1-%d:" % len(CV))
add("")
add("| number | title | codes |")
add("|---|---|---|")
for v, (title, codes, missing, na) in enumerate(CV, 1):
    cl = "; ".join("`%s` %s" % (code, lab) for code, lab in entries(v, {"missing": missing, "na": na, "codes": codes}))
    add("| %d | %s | %s |" % (v, title, cl))
add("")
add("Codes of every community, variables 1-%d:" % len(CV))
add("")
add("```")
add("  no " + "".join("%3d" % v for v in range(1, len(CV) + 1)))
for n in range(1, COMMUNITIES + 1):
    add("%4d " % n + "".join(" " + CVALUES[n, v] for v in range(1, len(CV) + 1)))
add("```")
write("README.md", "\n".join(r) + "\n")
