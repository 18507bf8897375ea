#!/usr/bin/env bash
# The options that `PROGRAM --help` names and those its manual page names are
# the same.
#
#   manual_options.sh PROGRAM PAGE
set -u
options() { grep -o -- '--[a-z0-9][a-z0-9-]*' | sort -u; }
help=$("$1" --help | options)
manual=$(sed 's/\\-/-/g' "$2" | options)
if [ "$help" != "$manual" ]; then
  echo "--help and $(basename "$2") name different options:"
  diff <(echo "$help") <(echo "$manual") | sed -n 's/^</  only in --help:/p; s/^>/  only in the manual:/p'
  exit 1
fi
echo "both name:" $help
