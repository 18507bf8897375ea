#!/usr/bin/env bash
# Checks that tools/make_sample.py writes exactly the committed sample files.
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
exit $failed
