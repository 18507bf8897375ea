#!/usr/bin/env bash
# Checks that tools/make_land.py writes exactly the committed map/world_land.cc.
#   check_land.sh PYTHON
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$1" "$root/tools/make_land.py" "$out" || exit 1
if ! cmp -s "$out" "$root/map/world_land.cc"; then
  echo "map/world_land.cc differs from what tools/make_land.py writes"
  exit 1
fi
