#!/usr/bin/env bash
# Checks the includes of the program's sources against the table of who may
# include whom in docs/architecture.md (between its "layers" marks): a file
# of a folder may include the headers of its own folder and of the folders
# its row names, and no other. Tests, benchmarks and fuzz targets
# (*_test.cc, *_bench.cc, *_fuzz.cc and the folders tests/, bench/, fuzz/)
# may include any. Every folder that holds program sources must have a row.
#
#   check_layers.sh [SOURCE_TREE]     (default: the tree this script is in)
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 1
table=docs/architecture.md
[ -f "$table" ] || { echo "check_layers: no $table in $root"; exit 1; }

# The rows: "folder allowed allowed ...", from the lines between the marks.
rows=$(sed -n '/<!-- layers:/,/<!-- end of layers -->/p' "$table" |
  grep '^| `[a-z_]*/` |' |
  sed 's/`//g; s/|/ /g; s/,/ /g; s#/##g')
[ -n "$rows" ] || { echo "check_layers: $table has no table of layers between its marks"; exit 1; }
declare -A allowed
for folder in $(echo "$rows" | awk '{print $1}'); do
  allowed[$folder]=" $(echo "$rows" | awk -v f="$folder" '$1 == f { $1 = ""; print }') "
done

failed=0
# Every top folder with C++ sources of the programs has a row.
for dir in */; do
  dir=${dir%/}
  case $dir in tests | bench | fuzz | build | build-* | cmake) continue ;; esac
  compgen -G "$dir/*.cc" > /dev/null || compgen -G "$dir/*.h" > /dev/null || continue
  if [ -z "${allowed[$dir]+set}" ]; then
    echo "check_layers: $dir/ holds program sources but has no row in $table"
    failed=1
  fi
done

checked=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || { echo "check_layers: $table has a row for $folder/, which is not there"; failed=1; continue; }
  for file in "$folder"/*.h "$folder"/*.cc; do
    [ -e "$file" ] || continue
    case $file in *_test.cc | *_bench.cc | *_fuzz.cc) continue ;; esac
    checked=$((checked + 1))
    while IFS=: read -r line target; do
      into=${target%%/*}
      [ "$into" = "$folder" ] && continue
      case ${allowed[$folder]} in *" $into "*) continue ;; esac
      echo "check_layers: $file:$line includes $target: $folder/ may not include $into/ ($table)"
      failed=1
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*/' "$file" |
      sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
  done
done
[ $failed = 0 ] && echo "check_layers: the includes of $checked files keep to the layers of $table"
exit $failed
