#!/usr/bin/env python3
"""Canonical dumps of a dataset, for comparing what other programs read.

  fidelity.py reference DB_FOLDER CSV      the dataset as the database holds it:
      values from `korvel-db export DB 1 CSV`, case labels, coordinates and the
      codebook from the database's own files
  fidelity.py pspp DICTIONARY.csv DATA.csv the dump of PSPP's output
      (DISPLAY DICTIONARY per variable with -O format=csv, SAVE TRANSLATE to CSV)
  fidelity.py missing DUMP                 the dump with the codes -1 to -9 as missing

A dump has one line per variable ("VAR name|label", names in lower case), one per value label
("VAL name|value|label", sorted as bytes) and one per case ("ROW v1|v2|...", values as
the shortest number or the text, empty for missing). Value labels of the
missing-data code are left out (" ." is system-missing in the files).
"""
import csv
import pathlib
import re
import sys


def number(text):
    x = float(text)
    return str(int(x)) if x == int(x) else repr(x)


def value(text):
    text = text.strip()
    if text in ("", "."):
        return ""
    try:
        return number(text)
    except ValueError:
        return text


def emit(variables, labels, rows):
    for name, label in variables:
        print(f"VAR {name.lower()}|{label}")
    for line in sorted(f"VAL {name.lower()}|{code}|{label}" for name, code, label in labels):
        print(line)
    for row in rows:
        print("ROW " + "|".join(row))


def cp437(b):
    return b.decode("cp437").strip()


def reference(db, csv_file):
    db = pathlib.Path(db)
    descriptor = (db / "SAMPLE.DSC").read_bytes().decode("cp437").splitlines()
    coords, cb_index = descriptor[2].strip(), descriptor[6].strip()
    label_file = [l for l in descriptor if "LABELS" in l][0].split()[0]
    with open(csv_file, newline="") as f:
        table = list(csv.reader(f))
    header, data = table[0], table[1:]
    first = header.index("lon") + 1  # case, name, region, lat, lon, then the variables
    book = {}
    for line in (db / cb_index).read_bytes().decode("cp437").splitlines():
        for cl in (db / line[9:].strip()).read_bytes().splitlines():
            head = cl[:4].strip()
            if head.isdigit():
                current = int(head)
                book[current] = [cp437(cl[15:]), []]
            elif cl.strip() and cl[10:12] != b" .":
                book[current][1].append((cp437(cl[10:12]), cp437(cl[15:])))
    variables = [("case", "Case number"), ("name", "Name"), ("region", "Region"), ("lat", "Latitude"),
                 ("lon", "Longitude")]
    labels = []
    for h in header[first:]:
        title, values = book.get(int(h[1:]), ["", []])
        variables.append((h, title))
        for code, label in values:
            labels.append((h, value(code), label))
    case_labels = (db / label_file).read_bytes().splitlines()
    places = (db / coords).read_bytes()
    rows = []
    for k, r in enumerate(data):
        lat, lon = places[16 * k:16 * k + 8], places[16 * k + 8:16 * k + 16]
        rows.append([str(k + 1), cp437(case_labels[k])[:16].strip(), r[2], number(lat), number(lon)] +
                    [value(x) for x in r[first:]])
    emit(variables, labels, rows)


def pspp(dictionary, data):
    variables, labels = [], []
    with open(dictionary, newline="") as f:
        lines = list(csv.reader(f))
    table, current = None, None
    for line in lines:
        if len(line) == 1 and line[0].startswith("Table: "):
            table = line[0][7:]
            continue
        if not line or line[0] in ("Name", "Variable Value"):
            continue
        if table == "Variables":
            current = line[0]
            variables.append((current.lower(), line[2]))
        elif table == "Value Labels" and len(line) >= 3:
            # PSPP marks a user-missing value with a footnote ("-9[a]").
            labels.append((current.lower(), value(re.sub(r"\[[a-z]\]$", "", line[1])), line[2]))
    with open(data, newline="") as f:
        rows = [[value(x) for x in r] for r in list(csv.reader(f))[1:]]
    emit(variables, labels, rows)


def missing(dump):
    """The dump with the codes -1 to -9 of the variables (after case, name,
    region, lat and lon) as missing values."""
    for line in open(dump, newline="").read().splitlines():
        if line.startswith("ROW "):
            fields = line[4:].split("|")
            fields = fields[:5] + ["" if f in [str(-k) for k in range(1, 10)] else f for f in fields[5:]]
            line = "ROW " + "|".join(fields)
        print(line)


if __name__ == "__main__":
    {"reference": reference, "pspp": pspp, "missing": missing}[sys.argv[1]](*sys.argv[2:])
