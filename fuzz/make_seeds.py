#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/TARGET/.

A seed is an answer script followed by file contents, parts separated by a
line holding %% alone (see fuzz/harness.h). The program targets start from
answer scripts of the scripted sessions on the sample database, with the
sample's own files as the parts, so the fuzzer begins deep in each reader.

  make_seeds.py                       the seeds of the tree
  make_seeds.py --cut-cldf DIR OUT    seeds cut from the CLDF dataset DIR into OUT/TARGET/
"""
import os
import pathlib
import sys

root = pathlib.Path(__file__).resolve().parent.parent
sample = root / "fuzz" / "db"
corpus = root / "fuzz" / "corpus"


def cut_cldf(folder, out):
    """Seeds for the CLDF readers cut from a real CLDF dataset in `folder`
    into `out`/TARGET/ (for a fuzzing run, not for the tree): each piece a few
    societies and variables with their codes, data rows and cited sources, so
    that a seed stays within the fuzzer's input size."""
    import csv
    import io
    import re

    def table(name):
        text = (folder / name).read_text(encoding="utf-8-sig")
        rows = list(csv.reader(io.StringIO(text, newline="")))
        return rows[0], rows[1:]

    def lines(header, rows):
        s = io.StringIO(newline="")
        w = csv.writer(s, lineterminator="\r\n")
        w.writerow(header)
        w.writerows(rows)
        return s.getvalue().encode()

    soc_h, socs = table("societies.csv")
    var_h, variables = table("variables.csv")
    cod_h, codes = table("codes.csv")
    dat_h, data = table("data.csv")
    bib = (folder / "sources.bib").read_text(encoding="utf-8") if (folder / "sources.bib").exists() else ""
    entries = {m.group(1): m.group(0) for m in re.finditer(r"@\w+\{([^,\s]+),.*?\n\}", bib, re.S)}
    for target in ("cldf", "csv", "bibtex"):
        (out / target).mkdir(parents=True, exist_ok=True)
    piece = 0
    for s0 in range(0, len(socs), 3):
        for v0 in range(0, len(variables), 4):
            soc_rows = socs[s0:s0 + 3]
            var_rows = variables[v0:v0 + 4]
            ids = {r[soc_h.index("ID")] for r in soc_rows}
            vids = {r[var_h.index("ID")] for r in var_rows}
            cod_rows = [r for r in codes if r[cod_h.index("Var_ID")] in vids]
            dat_rows = [r for r in data if r[dat_h.index("Soc_ID")] in ids and r[dat_h.index("Var_ID")] in vids]
            keys = set()
            for r in dat_rows:
                keys.update(k.strip() for k in r[dat_h.index("Source")].split(";") if k.strip())
            sources = "\n\n".join(entries[k] for k in sorted(keys) if k in entries).encode()
            parts = [lines(soc_h, soc_rows), lines(var_h, var_rows), lines(cod_h, cod_rows), lines(dat_h, dat_rows),
                     sources or b"!"]
            data_bytes = b"\n%%\n".join(parts)
            if len(data_bytes) > 8192:
                continue
            piece += 1
            (out / "cldf" / ("piece-%03d" % piece)).write_bytes(data_bytes)
            if piece % 4 == 1:
                for name, p in zip(["societies", "variables", "codes", "data"], parts):
                    (out / "csv" / ("%s-%03d" % (name, piece))).write_bytes(p)
                if sources:
                    (out / "bibtex" / ("piece-%03d" % piece)).write_bytes(sources)


if len(sys.argv) == 4 and sys.argv[1] == "--cut-cldf":
    cut_cldf(pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]))
    sys.exit(0)


def read(name):
    return (sample / name).read_bytes()


def write(target, name, parts):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    data = b"\n%%\n".join(p if isinstance(p, bytes) else p.encode() for p in parts)
    (folder / name).write_bytes(data)


def session(name):
    return (root / "tests" / "sessions" / name / "input.txt").read_bytes()


# Answer scripts for the 40-society database in fuzz/db.
scripts = {
    "whole-sample": b"\n3\n\n7\n9\ny\n",
    "grid": b"\n\n1,-30\n3\n1\n\n3\n2\n\n1\n1\n6\nF\nA\nC\n3\n1\n4\n\n1\n1\n8\nD\n.\n.\n\n3\n1\n\n9\ny\n",
    "map-africa": b"\n3\n1,6\n7\n\n\n\n\ny\n\n\nN\n9\ny\n",
    "typed-cases": b"\n2\n1,-5,9\n\n2\n3\n\n9\ny\n",
    "part-and-option": b"\n3\n\n3\n5\n\n9\ny\n",
    "codebook-screen": b"\n1\n\n2\n5\n\n9\ny\n",
    "codebook-file": b"\n1\n\n7\n5\nCB.LST\n9\ny\n",
    "bibliography": b"\n2\n1,-5\n\n1\n\n\n\n9\ny\n",
    "typed-variables": b"\n1\n\n0\n1,-30\n7\n\n\n\n\n\n9\ny\n",
}

directory_files = ["KORVEL.DIR", "SAMPLE.DSC"]
for n in ["whole-sample", "grid", "typed-variables"]:
    write("directory", n, [scripts[n]] + [read(f) for f in directory_files])
write("directory", "answers-only-whole-sample", [scripts["whole-sample"]])

# The selection target starts at the case selection (C), the sample chosen
# by the first answer of each script, or at the banner (L), where the
# descriptor reads the case labels of the first piece.
selection_files = ["SAMPLB.TXT", "SAMPPART.TXT", "SAMPAFR.TXT", "SAMPOPT.TXT"]
for n in ["whole-sample", "part-and-option", "typed-cases", "typed-variables"]:
    assert scripts[n].startswith(b"\n")
    write("selection", n, [b"C\n" + scripts[n][1:]] + [read(f) for f in selection_files])
write("selection", "labels-whole-sample", [b"L\n" + scripts["whole-sample"]] + [read(f) for f in selection_files])
write("selection", "answers-only-whole-sample", [b"C\n" + scripts["whole-sample"][1:]])

# The targets of the menu's actions call them on a session at the main menu,
# all 40 societies and variables 1-30 retrieved; the first line names the
# actions, the cases and the variables to keep (fuzz/menu_action.h), the
# other lines are the answers.
action_seeds = [
    ("map", ["SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP"], {
        "map": b"M\n1,2\n\nY\n\n\nN\n",
        "map-typed-window": b"M * 5\nY\nN\n45, -45, 100\nN\n140\n\nN\n",
        "map-file": b"F 1-20 1-3\n\n\n\nN\n",
        "map-page": b"P * 1,2\n\n\nY\n\n\nN\n",
        "map-statistics": b"m 1-30 4,6\n\n\nN\n",
        "zoom-kept": b"MM * 1,2\n1\nY\n\n\nN\nN\n2\nN\n",
    }),
    ("codebook", ["SAMPCB.NDX", "SAMPCB1.TXT", "SAMPBIB.NDX", "SAMPBIB1.TXT"], {
        "codebook-screen": b"C * 1-2,20-21\n",
        "codebook-file": b"F * 7-9,30\n",
        "codes-and-labels": b"S 1-12 1,5,21\n\n",
        "codes-only-into-file": b"W * 2,22\nY\n",
        "bibliography": b"B 1-3,19-22,40\n",
        "look-up": b"Q * 22\n",
        "every-use": b"CSBQ 1-5 20-23\nN\n",
    }),
]
for target, files, seeds in action_seeds:
    for n, script in seeds.items():
        write(target, n, [script] + [read(f) for f in files])
    first = next(iter(seeds))
    write(target, "answers-only-" + first, [seeds[first]])

# The data-file reader, on the database of the data-file sessions: the
# session's answers after its choice of A KORVEL FILE ("3"), from that start
# (K) and, from the second reading on, from the main menu after the whole
# dataset was retrieved (D).
reader_db = root / "tests" / "sessions" / "file-read-merge" / "db"
reader_files = [(reader_db / n).read_bytes() for n in ["R3.DAT", "R2.DAT", "NT.DAT"]]
read_merge = session("file-read-merge").split(b"\n", 1)[1]
from_menu = read_merge[read_merge.index(b"\n4\n") + 1:]
write("reader", "read-merge", [b"K\n" + read_merge] + reader_files)
write("reader", "answers-only", [b"K\n" + read_merge])
write("reader", "from-menu", [b"D\n" + from_menu] + reader_files)

# Data-file entries of every layout kind, as the retrieval reads them.
layouts = [
    ("kind0", "F.DAT       3  8 0 DATA\r\n", b" 1 2 3\r\n 4 5 6\r\n 7 8 9\r\n"),
    ("kind1", "F.DAT       3  0 1 DATA\r\n", b"3.1456"),
    ("kind-1", "F.DAT       3  0-1 DATA\r\n", b"3.1456"),
    ("kind2", "F.DAT       3  6 2 DATA\r\n", b"10-9 .11 1 2"),
    ("kind3", "F.DAT       3 11 3 DATA\r\n", b" 11 22 33\r\n 44 55 66\r\n"),
    ("kind4", "F.DAT       3  9 4 DATA\r\n(A2,1X,A1,A2)\r\n", b"05 7  .\r\n00 3   \r\n"),
    ("kind5", "F.DAT       3  0 5 DATA\r\n(3A2)\r\n", b"l1\r\nl2\r\n0112\r\nl4\r\nl5\r\nl6\r\n 7 8 9\r\n"),
    ("kind6", "F.DAT       3  5 6 DATA\r\n(A1,A1,A1)\r\n", b"12 \r\n340\r\n567\r\n"),
    ("two-files", "F.DAT       2  6 0 DATA\r\nG.DAT       2  0 5 DATA\r\n(2(A1,1X))\r\n",
     b" 1 2\r\n 3 4\r\n 5 6\r\n"),
]
for name, entry, bytes_ in layouts:
    write("layout", name, [entry, bytes_, b"1 2 3 1 5", "   1   2   3\n   1   2   3   4"])

formats = [
    ("simple", "(A2,1X,A1,T6,A2,2(1X,A3))", b"01 2 03 004 005\n"),
    ("slash", "(4A2/4A2)", b"01020304\n05060708\n"),
    ("tabs", "(T5,A2,TL4,A2,TR2,A1,3X,A)", b"abcdefghijklmnop\n"),
    ("groups", "(2(A2,2(1X,A1)),/,5A2)", b"11 2 3 44 5 6\n1122334455\n"),
    ("reversion", "(A2,2(A1))", b"1234\n5678\n9012\n"),
]
for name, fmt, records in formats:
    write("format", name, [fmt, records])

for name, line in [("list", "8, - 15, 85, 27"), ("range", "1,-30"), ("wide", "170,-186,9999,-32767"),
                   ("help", "-2"), ("cancel", "-1"), ("blank", "")]:
    write("fields", name, [line + "\n" + line + "\n\n", "    1    2    3    5    8   13   15   85"])

# The CLDF readers, on the made-up dataset of the import tests.
cldf = root / "tests" / "dbtool" / "cldf"
cldf_files = ["societies.csv", "variables.csv", "codes.csv", "data.csv", "sources.bib"]
write("cldf", "made-up", [(cldf / n).read_bytes() for n in cldf_files])
write("cldf", "no-sources", [(cldf / n).read_bytes() for n in cldf_files[:4]] + ["!"])
# Societies with glottocodes, for their language families.
write("cldf", "glottocodes", [(root / "tests" / "dbtool" / "import-families" / "cldf" / "societies.csv").read_bytes()] +
      [(cldf / n).read_bytes() for n in cldf_files[1:]])
write("cldf", "metadata", [(cldf / n).read_bytes() for n in cldf_files] +
      [(root / "tests" / "export" / "StructureDataset-metadata.json").read_bytes()])
for n in cldf_files[:4]:
    write("csv", n.replace(".", "-"), [(cldf / n).read_bytes()])
csv_forms = {
    "quoting": b'ID,Name,Description\r\n"a","x, y","say ""no"""\r\n"b","two\r\nlines",\r\nc,,"\xc3\xa9t\xc3\xa9"\r\n',
    "bom-lf-empty-lines": b'\xef\xbb\xbfID,Name\n\n1,one\n\n2,"two\n"\n',
    "no-final-line-end": b'ID,Name\n1,"last"',
    "one-empty-column": b'ID\n""\nx\n',
}
for name, text in csv_forms.items():
    write("csv", name, [text])
write("bibtex", "made-up", [(cldf / "sources.bib").read_bytes()])
bib_forms = {
    "every-quoting": rb'''@string{press = "Lowland Press"}
@preamble{"\newcommand{\noop}[1]{}"}
@comment{not an entry: @book{x, title = {y}}}
@book{braces, title = {The {Aramu} of {\"U}ber {{Nested}} Lands}, year = 1950, publisher = press}
@article{quotes, author = "Doe, J. and {R}oe, R.", title = "A {"}quoted{"} title", pages = "1--20"}
@misc(parens, note = "joined " # {with} # " hash", year = {2001})
@incollection{accents, author = {M{\"u}ller, K. and Ma{\l}ek, P. and \c{C}elik, A. and Gro\ss, B. and S{\o}rensen, {\'E}.}, title = {T\`ete~\^a~t\^ete \~n \=a \.z \u{g} \v{s} \H{o} \r{a} \k{e} \aa\ \AE\ \oe}}
@book{bare, year = 1999, month = jan, edition = 2}
''',
    "utf8-and-errors": "@book{utf, author = {Ã˜stergaard, Ã…. and Ã‡elik}, title = {Ã‰tudes}}\n@book{open, title = {never closed}\n".encode(),
}
for name, text in bib_forms.items():
    write("bibtex", name, [text])

# History files: short, long and binary lines, line ends of both kinds, and
# more answers than are kept; piece 1 holds the answers of a run.
history_forms = {
    "short": [b"1,-6\n\n3\ny\n", b"7\n7\n9\n"],
    "crlf": [b"1\r\n2\r\n\r\n3\r\n", b"4\r\n"],
    "long": [b"a" * 4096 + b"\n" + b"b" * 4097 + b"\nkept\n", b"c" * 5000 + b"\nlast\n"],
    "binary": [b"\x00\x01\xff\xfe\n\x1b[A\n\r\rx\r\n\xc3\n", b"\x00\nok\n"],
    "many": [b"".join(b"%d\n" % i for i in range(1100)), b"1\n2\n"],
    "no-file": [b"!", b"first\nsecond\n"],
}
for name, parts in history_forms.items():
    write("history", name, parts)

# The Glottolog-derived table: slices of the compiled table, each from a
# line of depth 0, with glottocodes of the slice to look up.
table = (root / "dbtool" / "glottolog_table.cc").read_text(encoding="utf-8")
table = table[table.index('R"glottolog(') + len('R"glottolog('):table.index(')glottolog"')].lstrip("\n")
starts = [i for i in range(len(table)) if (i == 0 or table[i - 1] == "\n") and table.startswith("0", i)]
for k, frac in enumerate([0.0, 0.2, 0.4, 0.6, 0.8]):
    start = min(starts, key=lambda s: abs(s - frac * len(table)))
    piece = table[start:start + 6000]
    piece = piece[:piece.rindex("\n") + 1]
    codes = [line.split()[1] for line in piece.splitlines()[:40:7] if len(line.split()) > 1]
    write("glottolog", "slice-%d" % k, [piece.encode(), "\n".join(codes + ["nocode00", "abcd1234"]).encode()])
write("glottolog", "bad-lines", [b"0f abcd1234 Family\n2l skip1234 Too deep\n1x bad 1\n1l lang1234 Language\tdial1234\n"
                                 b"0l isol1234 Isolate\n0p pseu1234 Unclassifiable\n1l psla1234 In pseudo\n",
                                 b"lang1234\ndial1234\nisol1234\npsla1234\nabcd1234\n"])

# The files beside a descriptor: the family file, the types file, the source
# tables and a CLDF metadata file.
write("family", "sample", [(root / "sample" / "SAMPLE.FAM").read_bytes()])
imported = root / "tests" / "dbtool" / "import" / "files"
write("sidefiles", "import", [(imported / "CLDF.TYP").read_bytes()] +
      [(imported / n).read_bytes() if (imported / n).exists() else b"!" for n in ["CLDF.SOC", "CLDF.VRS", "CLDF.RAW"]])
write("sidefiles", "page-types", [(root / "tests" / "fixtures" / "page-db" / "PAGE.TYP").read_bytes(), "!", "!", "!"])
write("metadata", "export", [(root / "tests" / "export" / "StructureDataset-metadata.json").read_bytes()])
write("metadata", "nested", [rb'{"dc:description": {"dc:title": "inner"}, "tables": [{"rdf:ID": "x"}], '
                             rb'"dc:title": "D\u00e9j\u00e0 \"vu\" \\ \/ \n", "rdf:ID": "dplace-dataset-ea"}'])
