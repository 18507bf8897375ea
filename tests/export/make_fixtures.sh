#!/usr/bin/env bash
# Remakes the fixtures of this folder: what programs that share no code with
# KORVEL read from the files that a session writes with menu choice 3.
#
#   tests/export/make_fixtures.sh BUILD_FOLDER     (from the repository root)
#
# It imports the made-up CLDF dataset of tests/dbtool/cldf with the metadata
# file beside this script (so the dataset is named and titled by it), runs the
# session of answers.txt once for each of work.sav, work.dta, work.por and
# work.csv (all five societies, variables 1-5; variable 1 dichotomized at 2,
# code 3 of variable 4 recoded to -9), keeps the files written, and has PSPP
# (read.sps) and R (read.R: haven, foreign::read.spss, foreign::read.dta,
# readstata13, read.csv) read them. Needs pspp and Rscript with haven, foreign
# and readstata13; the tests do not.
set -eu
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$here/../dbtool/cldf" "$work/cldf"
cp "$here/StructureDataset-metadata.json" "$work/cldf/"
mkdir "$work/db"
(cd "$work" && "$build/korvel-db" import cldf db) > "$here/import.txt"
for name in work.sav work.dta work.por work.csv; do
  sed "s/NAME/$name/" "$here/answers.txt" > "$work/answers.txt"
  (cd "$work/db" && "$build/korvel" < "$work/answers.txt" > "$work/screen.txt")
  awk '/^Wrote/ { on = 1 } /^_/ { on = 0 } on' "$work/screen.txt" > "$here/wrote-${name#work.}.txt"
  cp "$work/db/$name" "$here/$name"
done
(cd "$here" && pspp -O format=txt read.sps > pspp.txt)
(cd "$here" && Rscript read.R > r.txt 2>&1)
