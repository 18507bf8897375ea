#!/usr/bin/env bash
# Checks that tools/make_glottolog.py writes exactly the committed
# dbtool/glottolog_table.cc from the Glottolog catalogue in FOLDER; skips
# (status 77) where this machine has no copy of the catalogue.
#   check_glottolog.sh PYTHON [FOLDER]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${2:-$root/../shared/data/glottolog}
if [ ! -f "$folder/languages.csv" ] || [ ! -f "$folder/classification.nex" ]; then
  echo "skipped: no Glottolog catalogue in $folder"
  exit 77
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$1" "$root/tools/make_glottolog.py" "$folder" "$out" || exit 1
if ! cmp -s "$out" "$root/dbtool/glottolog_table.cc"; then
  echo "dbtool/glottolog_table.cc differs from what tools/make_glottolog.py writes"
  exit 1
fi
