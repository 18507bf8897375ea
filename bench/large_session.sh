#!/usr/bin/env bash
# A whole korvel --large session on a generated database of 30,000 societies
# and 200 variables (bench/make_heavy_db.py, two files, about 12 MB, written
# into a temporary folder): the whole sample with Return, all 200 variables,
# their marginals, one cross-tabulation, the map of one variable with
# Moran's I (--stats) over its societies with a code (27,702 of the
# 30,000), a 2 column file with case numbers written and read back. Prints
# the time and the peak resident memory (GNU time).
#
#   bench/large_session.sh [KORVEL]     (default build-bench/korvel)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
korvel=$(realpath "${1:-$here/../build-bench/korvel}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_heavy_db.py" "$work" --cases 30000 --files 2 --kinds 0,5
answers=("" "" "1,-200" "8" "" "" "8" "1" "" "1" "" "" "" "1" "2" "" "-1" "7" "" "" "2" "n"
         "3" "1" "WHOLE.DAT" "" "2" "4" "" "WHOLE.DAT" "N" "" "Y" "9" "y")
printf '%s\n' "${answers[@]}" > "$work/input.txt"
cd "$work"
/usr/bin/time -f "whole --large session: %e s, peak resident memory %M KiB" \
  "$korvel" --large --stats < input.txt > screen.txt
grep -q "Moran's I of variable    2 over [0-9]* societies" screen.txt || { echo "no Moran's I after the map"; exit 1; }
grep -q "NUMBER OF OBSERVATIONS = 30000" screen.txt || { echo "the marginals did not take every society"; exit 1; }
echo "screen: $(wc -l < screen.txt) lines; WHOLE.DAT: $(wc -c < WHOLE.DAT) bytes"
