#!/usr/bin/env python3
"""Checks the statistics that the --stats sessions show against the figures
that PSPP (pspp.csv, from crosstabs.sps) and R (pvalues.txt, from pvalues.R)
computed once for the same tables of the same codes (codes.csv).

    check_figures.py SESSIONS_DIR

The tables are taken in order: those of stats-xtab-pairs, stats-xtab-control
and stats-xtab-triangle, as crosstabs.sps and pvalues.R list them. Every
statistic must equal PSPP's to the 3 decimals shown, every p value R's to the
4 decimals shown (and PSPP's to its 3), Fisher's exact p R's fisher.test.
"""
import csv
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SESSIONS = ["stats-xtab-pairs", "stats-xtab-control", "stats-xtab-triangle"]


def pspp_tables():
    """One dict per CROSSTABS table, in order."""
    tables, current, section = [], None, None
    with open(os.path.join(HERE, "pspp.csv"), newline="") as f:
        for row in csv.reader(f):
            if not row:
                continue
            if row[0].startswith("Table: "):
                section = row[0][7:]
                if section == "Chi-Square Tests":
                    current = {}
                    tables.append(current)
                continue
            if section == "Chi-Square Tests":
                if row[0] == "Pearson Chi-Square":
                    current.update(pearson=float(row[1]), df=int(row[2]), pearsonP=float(row[3]))
                elif row[0] == "Likelihood Ratio":
                    current.update(lr=float(row[1]), lrP=float(row[3]))
                elif row[0] == "N of Valid Cases":
                    current["n"] = int(row[1])
            elif section == "Symmetric Measures" and len(row) > 2 and row[2]:
                name = row[1]
                if name in ("Phi", "Cramer's V"):
                    current[name] = float(row[2])
                elif name == "Gamma":
                    current.update(gamma=float(row[2]), ase=float(row[3]))
    return tables


def r_tables():
    out = []
    with open(os.path.join(HERE, "pvalues.txt")) as f:
        for line in f:
            words = line.split()
            if "no" in words:
                out.append({})
                continue
            t = {"n": int(words[4]), "pearsonP": float(words[8]), "lrP": float(words[12])}
            if "fisher" in words:
                t["fisher"] = float(words[words.index("fisher") + 1])
            out.append(t)
    return out


def korvel_blocks(path):
    """The statistics blocks of a screen, in order."""
    blocks, block = [], None
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if line.startswith("no statistics:") or line.startswith(" no statistics:"):
                blocks.append({"none": True})
                block = None
            elif line.lstrip().startswith("Statistics: N ="):
                block = {"n": int(re.search(r"N =\s*(\d+)", line).group(1))}
                blocks.append(block)
            elif block is not None and line.startswith("  "):
                text = line.strip()
                number = r"(-?\d+\.\d+|<0\.0001)"
                m = re.match(r"(Pearson chi-square|Likelihood ratio)\s+" + number + r"\s+df\s+(\d+)\s+p =\s+" + number,
                             text)
                if m:
                    key = "pearson" if m.group(1).startswith("Pearson") else "lr"
                    block[key], block["df"], block[key + "P"] = m.group(2), int(m.group(3)), m.group(4)
                m = re.search(r"(Phi|Cramer's V)\s+" + number, text)
                if m:
                    block[m.group(1)] = m.group(2)
                m = re.search(r"Gamma\s+" + number + r"\s+ASE\s+" + number, text)
                if m:
                    block["gamma"], block["ase"] = m.group(1), m.group(2)
                    continue
                m = re.match(r"Fisher's exact test, 2-sided\s+p =\s+" + number, text)
                if m:
                    block["fisher"] = m.group(1)
            else:
                block = None
    return blocks


def main():
    sessions = sys.argv[1]
    shown = []
    for s in SESSIONS:
        shown += korvel_blocks(os.path.join(sessions, s, "expected.txt"))
    pspp, r = pspp_tables(), r_tables()
    failures = []

    def check(i, what, text, want, decimals):
        if text == "<0.0001":
            ok = want < 0.0001
        else:
            ok = abs(float(text) - want) <= 0.5 * 10 ** -decimals + 1e-9
        if not ok:
            failures.append("table %d: %s shows %s, expected %.6f" % (i + 1, what, text, want))

    if not (len(shown) == len(pspp) == len(r)):
        sys.exit("check_figures: %d tables shown, %d in pspp.csv, %d in pvalues.txt" % (len(shown), len(pspp), len(r)))
    for i, (k, p, q) in enumerate(zip(shown, pspp, r)):
        if "none" in k or "pearson" not in p:
            if not ("none" in k and "pearson" not in p and not q):
                failures.append("table %d: statistics shown where PSPP has none, or the other way" % (i + 1))
            continue
        if not (k["n"] == p["n"] == q["n"]) or k["df"] != p["df"]:
            failures.append("table %d: N or df differ" % (i + 1))
        check(i, "Pearson chi-square", k["pearson"], p["pearson"], 3)
        check(i, "likelihood ratio", k["lr"], p["lr"], 3)
        for key in ("pearsonP", "lrP"):
            check(i, key + " (R)", k[key], q[key], 4)
            check(i, key + " (PSPP)", k[key], p[key], 3)
        if "Phi" in k:
            check(i, "phi", k["Phi"], p["Phi"], 3)
            check(i, "Fisher's exact p (R)", k["fisher"], q["fisher"], 4)
        else:
            check(i, "Cramer's V", k["Cramer's V"], p["Cramer's V"], 3)
        if "gamma" in k:
            check(i, "gamma", k["gamma"], p["gamma"], 3)
            check(i, "gamma's ASE", k["ase"], p["ase"], 3)
    for f in failures:
        print(f)
    print("%d tables checked, %d figures differ" % (len(shown), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
