#!/usr/bin/env python3
"""Writes dbtool/glottolog_table.cc, the language catalogue that korvel-db
import looks a society's glottocode up in.

The source is the Glottolog catalogue in CLDF form (Glottolog 5.1, CC BY 4.0,
see THIRD-PARTY.md): languages.csv (every languoid with its name, level,
family and, for a dialect, its language) and classification.nex (one tree a
top-level family, in Newick notation, leaves and inner nodes labelled by
glottocodes). Run from the repository root:

    python3 tools/make_glottolog.py GLOTTOLOG-FOLDER [output-file]

The table (its layout is described in dbtool/glottolog.h) keeps only what the
import needs: the trees of the families with the glottocodes of their
subgroups, the names of the families and languages, the isolates, and the
dialects of each language. Macroareas, places, ISO codes and the names of
dialects and subgroups are left out.
"""
import csv
import os
import re
import sys

# Glottolog's pseudo-families: groupings of languages that are not shown to
# be related. The table marks them so that the import can treat each of
# their languages as a family of its own.
PSEUDO_FAMILIES = {
    "book1242",  # Bookkeeping
    "uncl1493",  # Unclassifiable
    "unat1236",  # Unattested
    "pidg1258",  # Pidgin
    "mixe1287",  # Mixed Language
    "arti1236",  # Artificial Language
    "spee1234",  # Speech Register
    "sign1238",  # Sign Language
}

HEADER = """\
// Written by tools/make_glottolog.py from the Glottolog 5.1 catalogue
// (Hammarstrom, Forkel, Haspelmath & Bank, CC BY 4.0; see THIRD-PARTY.md);
// do not edit.
#include "dbtool/glottolog.h"

namespace korvel::db {

// clang-format off
const std::string_view GlottologTable = R"glottolog("""

FOOTER = """)glottolog";
// clang-format on

}  // namespace korvel::db
"""


def parse_newick(text):
    """(label, children) of a Newick tree whose branches all have length 1."""
    pos = 0

    def node():
        nonlocal pos
        children = []
        if text[pos] == "(":
            pos += 1
            while True:
                children.append(node())
                if text[pos] == ",":
                    pos += 1
                    continue
                if text[pos] == ")":
                    pos += 1
                    break
                raise ValueError("bad tree near " + text[pos:pos + 20])
        m = re.compile(r"([A-Za-z0-9]*)(:[0-9.]+)?").match(text, pos)
        pos = m.end()
        return (m.group(1), children)

    return node()


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: make_glottolog.py GLOTTOLOG-FOLDER [output-file]")
    folder = sys.argv[1]
    out_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join("dbtool", "glottolog_table.cc")
    with open(os.path.join(folder, "languages.csv"), encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    by_id = {r["ID"]: r for r in rows}
    dialects = {}
    for r in rows:
        if r["Level"] == "dialect" and r["Language_ID"]:
            dialects.setdefault(r["Language_ID"], []).append(r["ID"])

    trees = []
    with open(os.path.join(folder, "classification.nex"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*tree\s+(\S+)\s*=\s*(\[&R\]\s*)?(.*);\s*$", line)
            if m:
                trees.append(parse_newick(m.group(3)))

    lines = []
    seen = set()

    def name_of(code):
        return by_id[code]["Name"].replace("\t", " ").strip() if code in by_id else ""

    def emit(node, depth, top_pseudo):
        code, children = node
        level = by_id.get(code, {}).get("Level", "family")
        if depth == 0:
            kind = "p" if code in PSEUDO_FAMILIES else "f"
        else:
            kind = "l" if level == "language" else "f"
        text = str(depth) + kind + " " + code
        if depth == 0 or kind == "l":
            text += " " + name_of(code)
        if kind == "l" and code in dialects:
            text += "\t" + " ".join(sorted(dialects[code]))
        lines.append(text)
        seen.add(code)
        for child in children:
            emit(child, depth + 1, top_pseudo)

    for tree in trees:
        emit(tree, 0, tree[0] in PSEUDO_FAMILIES)
    # Isolates: languages of no family, not in any tree.
    for r in rows:
        if r["Level"] == "language" and not r["Family_ID"] and r["ID"] not in seen:
            text = "0l " + r["ID"] + " " + name_of(r["ID"])
            if r["ID"] in dialects:
                text += "\t" + " ".join(sorted(dialects[r["ID"]]))
            lines.append(text)
            seen.add(r["ID"])
    missing = [r["ID"] for r in rows if r["Level"] == "language" and r["ID"] not in seen]
    if missing:
        sys.exit("languages in no tree: " + " ".join(missing[:10]))
    body = "\n".join(lines) + "\n"
    if ")glottolog\"" in body:
        sys.exit("the table holds its own delimiter")
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(HEADER + "\n" + body + FOOTER)


if __name__ == "__main__":
    main()
