#!/usr/bin/env python3
"""Writes a CLDF structure dataset of SOCIETIES x VARIABLES for timing korvel-db import.

    bench/make_cldf.py FOLDER [SOCIETIES] [VARIABLES]

Defaults: 22,500 societies, 200 variables. Every society has one row for
every variable (Soc_ID, Var_ID, Value, an empty Code_ID: the value is matched
against the variable's codes): three quarters of the variables categorical
with 8 codes, one quarter continuous (numbers with one decimal). About 13
bytes a row, as the datasets of D-PLACE; the folder has no sources.bib.
"""
import os
import random
import sys

folder = sys.argv[1]
societies = int(sys.argv[2]) if len(sys.argv) > 2 else 22500
variables = int(sys.argv[3]) if len(sys.argv) > 3 else 200
random.seed(1)
os.makedirs(folder, exist_ok=True)
with open(os.path.join(folder, "societies.csv"), "w", newline="") as f:
    f.write("ID,Name,Latitude,Longitude,region\n")
    for s in range(1, societies + 1):
        f.write("S%d,Society %d,%.3f,%.3f,Region %d\n"
                % (s, s, random.uniform(-60, 70), random.uniform(-180, 180), s % 12))
continuous = set(range(4, variables + 1, 4))
with open(os.path.join(folder, "variables.csv"), "w", newline="") as f:
    f.write("ID,Name,Description,category,type\n")
    for v in range(1, variables + 1):
        kind = "Continuous" if v in continuous else "Categorical"
        f.write("V%d,Variable %d,The variable %d,Topic %d,%s\n" % (v, v, v, v % 7, kind))
with open(os.path.join(folder, "codes.csv"), "w", newline="") as f:
    f.write("ID,Var_ID,Name,Description\n")
    for v in range(1, variables + 1):
        if v in continuous:
            continue
        f.write("V%d-NA,V%d,Missing data,\n" % (v, v))
        for c in range(1, 9):
            f.write("V%d-%d,V%d,Code %d,\n" % (v, c, v, c))
with open(os.path.join(folder, "data.csv"), "w", newline="") as f:
    f.write("Soc_ID,Var_ID,Value,Code_ID\n")
    row = 0
    lines = []
    for s in range(1, societies + 1):
        for v in range(1, variables + 1):
            row += 1
            if v in continuous:
                lines.append("S%d,V%d,%.1f,\n" % (s, v, random.gauss(50, 20)))
            else:
                c = random.randint(1, 8)
                lines.append("S%d,V%d,%d,\n" % (s, v, c))
        if len(lines) > 100000:
            f.write("".join(lines))
            lines = []
    f.write("".join(lines))
