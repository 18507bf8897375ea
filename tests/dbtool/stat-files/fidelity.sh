#!/usr/bin/env bash
# What PSPP and R read from the files korvel-db exports: the sample database's
# first dataset written as .sav, .por and .dta must read back, in programs
# that share no code with korvel-db's library, with the values, variable
# labels and value labels the database holds.
#
#   fidelity.sh KORVEL_DB
#
# PSPP reads the .sav (GET FILE) and the .por (IMPORT); R reads the .sav with
# foreign's read.spss and the .dta (Stata 14) with readstata13's read.dta13.
# A program that is missing is named and its checks skipped; with none of
# them the test is skipped (status 77).
set -u
korveldb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
sample=$(cd "$here/../../../sample" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$korveldb" export "$sample" 1 x.csv > /dev/null || exit 1
python3 "$here/fidelity.py" reference "$sample" x.csv > reference.txt || exit 1
# The .dta has no value labels of string variables.
grep -v '^VAL v6|' reference.txt > reference-dta.txt
failed=0 ran=0
compare() {  # NAME WANTED GOT
  # Codes -1 to -9 are missing data: the CSV leaves them empty, the SPSS system
  # file keeps them as user-missing values.
  python3 "$here/fidelity.py" missing "$3" > "$3.missing" && mv "$3.missing" "$3"
  if cmp -s "$2" "$3"; then echo "ok: $1"; else echo "FAILED: $1"; diff "$2" "$3" | head -10; failed=1; fi
}

if command -v pspp > /dev/null; then
  ran=1
  for kind in sav por; do
    "$korveldb" export "$sample" 1 "x.$kind" > /dev/null || exit 1
    names=$(head -1 x.csv | tr -d '\r' | tr ',' ' ')
    { if [ $kind = sav ]; then echo "GET FILE='x.sav'."; else echo "IMPORT FILE='x.por'."; fi
      for n in $names; do echo "DISPLAY DICTIONARY /VARIABLES=$n."; done
      echo "SAVE TRANSLATE /OUTFILE='pspp-$kind.csv' /TYPE=CSV /FIELDNAMES /REPLACE."
    } > read-$kind.sps
    pspp -O format=csv -o dictionary-$kind.csv read-$kind.sps > pspp-$kind.log 2>&1 || { cat pspp-$kind.log; failed=1; }
    python3 "$here/fidelity.py" pspp dictionary-$kind.csv pspp-$kind.csv > got-pspp-$kind.txt
    compare "PSPP reads x.$kind" reference.txt got-pspp-$kind.txt
  done
else
  echo "skipped: PSPP (pspp) is not installed"
fi

if command -v Rscript > /dev/null && Rscript -e 'library(foreign); library(readstata13)' > /dev/null 2>&1; then
  ran=1
  [ -f x.sav ] || "$korveldb" export "$sample" 1 x.sav > /dev/null || exit 1
  "$korveldb" export "$sample" 1 x.dta > /dev/null || exit 1
  Rscript "$here/fidelity.R" x.sav > got-r-sav.txt 2> r.log || { cat r.log; failed=1; }
  compare "R (foreign::read.spss) reads x.sav" reference.txt got-r-sav.txt
  Rscript "$here/fidelity.R" x.dta > got-r-dta.txt 2> r.log || { cat r.log; failed=1; }
  compare "R (readstata13::read.dta13) reads x.dta" reference-dta.txt got-r-dta.txt
else
  echo "skipped: R (Rscript with the packages foreign and readstata13) is not installed"
fi

[ $ran = 1 ] || exit 77
exit $failed
