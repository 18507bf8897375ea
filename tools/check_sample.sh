#!/usr/bin/env bash
# Checks that tools/make_sample.py writes exactly the committed sample
# database: the same files, byte for byte, and no other.
#   check_sample.sh PYTHON
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$root/tools/make_sample.py" "$out" || exit 1
failed=0
for f in "$out"/*; do
  name=$(basename "$f")
  if ! cmp -s "$f" "$root/sample/$name"; then
    echo "sample/$name differs from what the generator writes"
    failed=1
  fi
done
for f in "$root"/sample/*; do
  name=$(basename "$f")
  if [ ! -e "$out/$name" ]; then
    echo "sample/$name is not written by the generator"
    failed=1
  fi
done
exit $failed
