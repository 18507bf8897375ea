#!/usr/bin/env python3
"""Writes a made-up CLDF dataset of N societies into a folder, in the shape
of the published coded datasets (societies, variables, codes, data, sources).

Four categorical variables with codes V1-1 .. V1-k (V4 has a missing-data
code and leaves every seventh society without a row), one continuous
variable. Values are deterministic (a small hash of the society and the
variable); the test counts them again from the CSV files themselves.

    make_cldf.py N FOLDER
"""
import csv
import os
import sys

CODES = {"V1": 3, "V2": 4, "V3": 5, "V4": 2}
NAMES = {"V1": "Settlement pattern", "V2": "Leadership", "V3": "Subsistence", "V4": "Descent"}
REGIONS = ["Africa", "Eurasia", "Oceania", "North America", "South America"]


def code_of(i, var):
    m = int(var[1:])
    x = (i * 2654435761 + m * 40503) & 0xFFFFFFFF
    return (x >> 13) % CODES[var] + 1


def has_row(i, var):
    return not (var == "V4" and i % 7 == 0)


def main():
    n = int(sys.argv[1])
    folder = sys.argv[2]
    os.makedirs(folder, exist_ok=True)

    def table(name, header, rows):
        with open(os.path.join(folder, name), "w", newline="", encoding="utf-8") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerow(header)
            w.writerows(rows)

    table("societies.csv", ["ID", "Name", "Latitude", "Longitude", "region"],
          [["S%d" % i, "Society %d" % i, "%.2f" % (-50 + (i * 37) % 110), "%.2f" % (-175 + (i * 53) % 350),
            REGIONS[i % len(REGIONS)]] for i in range(1, n + 1)])
    variables = [[v, NAMES[v], NAMES[v] + " of the society", "Made up", "Categorical", ""] for v in CODES]
    variables.append(["V5", "Group size", "Persons in the largest gathering", "Made up", "Continuous", "persons"])
    table("variables.csv", ["ID", "Name", "Description", "category", "type", "unit"], variables)
    codes = []
    for v, k in CODES.items():
        if v == "V4":
            codes.append(["V4-NA", "V4", "Missing data", "Missing data", 99])
        for c in range(1, k + 1):
            codes.append(["%s-%d" % (v, c), v, "Code %d" % c, "Code %d of %s" % (c, v), c])
    table("codes.csv", ["ID", "Var_ID", "Name", "Description", "ord"], codes)
    data = []
    for i in range(1, n + 1):
        for v in CODES:
            if has_row(i, v):
                c = code_of(i, v)
                data.append([len(data) + 1, "S%d" % i, v, "Code %d" % c, "%s-%d" % (v, c), "src%d" % (i % 3)])
        data.append([len(data) + 1, "S%d" % i, "V5", str(10 + i % 90), "", "src0"])
    table("data.csv", ["ID", "Soc_ID", "Var_ID", "Value", "Code_ID", "Source"], data)
    with open(os.path.join(folder, "sources.bib"), "w", encoding="utf-8") as f:
        for k in range(3):
            f.write("@book{src%d,\n    author = {Author %d},\n    title = {Field notes %d},\n    year = {19%d0}\n}\n\n"
                    % (k, k, k, 5 + k))


if __name__ == "__main__":
    main()
