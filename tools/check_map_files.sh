#!/usr/bin/env bash
# Checks that tools/make_map_files.py writes exactly the committed map files
# of the sample database.
#   check_map_files.sh PYTHON
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$root" && "$1" tools/make_map_files.py --out "$out") || exit 1
failed=0
for name in SAMPCOOR.DAT SAMPMAPS.TXT SAMPBASE.MAP; do
  if ! cmp -s "$out/$name" "$root/sample/$name"; then
    echo "sample/$name differs from what tools/make_map_files.py writes"
    failed=1
  fi
done
exit $failed
