#!/usr/bin/env bash
# The options that `korvel --help` names and those of the README's table of
# options are the same.
#
#   readme_options.sh PROGRAM README
set -u
options() { grep -o -- '--[a-z0-9][a-z0-9-]*' | sort -u; }
help=$("$1" --help | options)
# The rows of the table in the section "The options": | `--name` ... | ... |
table=$(sed -n '/^## The options/,/^## /p' "$2" | grep '^| `--' | cut -d'|' -f2 | options)
[ -n "$table" ] || { echo "$(basename "$2") has no table of options"; exit 1; }
if [ "$help" != "$table" ]; then
  echo "--help and the table of options in $(basename "$2") name different options:"
  diff <(echo "$help") <(echo "$table") | sed -n 's/^</  only in --help:/p; s/^>/  only in the table:/p'
  exit 1
fi
echo "both name:" $help
