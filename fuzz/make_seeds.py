#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/TARGET/.

A seed is an answer script followed by file contents, parts separated by a
line holding %% alone (see fuzz/harness.h). The program targets start from
answer scripts of the scripted sessions on the sample database, with the
sample's own files as the parts, so the fuzzer begins deep in each reader.
"""
import os
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
sample = root / "fuzz" / "db"
corpus = root / "fuzz" / "corpus"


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

for target, files, names in [
    ("directory", ["KORVEL.DIR", "SAMPLE.DSC"], ["whole-sample", "grid", "typed-variables"]),
    ("selection", ["SAMPLB.TXT", "SAMPPART.TXT", "SAMPAFR.TXT", "SAMPOPT.TXT"],
     ["whole-sample", "part-and-option", "typed-cases", "typed-variables"]),
    ("map", ["SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP"], ["map-africa", "typed-variables"]),
    ("codebook", ["SAMPCB.NDX", "SAMPCB1.TXT", "SAMPBIB.NDX", "SAMPBIB1.TXT"],
     ["codebook-screen", "codebook-file", "bibliography", "grid"]),
]:
    for n in names:
        write(target, n, [scripts[n]] + [read(f) for f in files])
    write(target, "answers-only-" + names[0], [scripts[names[0]]])

# The data-file reader, on the database of the data-file sessions.
reader_db = root / "tests" / "sessions" / "file-read-merge" / "db"
reader_files = [(reader_db / n).read_bytes() for n in ["R3.DAT", "R2.DAT", "NT.DAT"]]
write("reader", "read-merge", [session("file-read-merge")] + reader_files)
write("reader", "answers-only", [session("file-read-merge")])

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
