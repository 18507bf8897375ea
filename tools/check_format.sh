#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format, with clang-format 14
# (other versions lay some constructs out differently). The generated land
# table (map/world_land.cc, written by tools/make_land.py) is left as its
# generator writes it.
#   check_format.sh            check
#   check_format.sh --fix      format in place
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
tool=
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 && "$candidate" --version | grep -q 'version 14\.'; then
    tool=$candidate
    break
  fi
done
if [ -z "$tool" ]; then
  echo "check_format.sh: clang-format 14 is needed (Debian clang-format-14)" >&2
  exit 1
fi
mapfile -t sources < <(git ls-files '*.cc' '*.h' | grep -v '^map/world_land\.cc$')
if [ "${1:-}" = --fix ]; then
  "$tool" -i "${sources[@]}"
else
  "$tool" --dry-run --Werror "${sources[@]}"
fi
