#!/usr/bin/env bash
# The layer check on small trees: one that keeps to its table passes; an
# include into a folder the row does not name, a folder without a row and a
# row for a folder that is not there each fail and are named.
#   check_layers_cases.sh CHECK_LAYERS_SCRIPT
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A tree of three folders: low/ includes nothing, mid/ low/, top/ both.
make_tree() {
  local tree=$work/$1
  mkdir -p "$tree/docs" "$tree/low" "$tree/mid" "$tree/top" "$tree/tests"
  cat > "$tree/docs/architecture.md" <<'TABLE'
<!-- layers: read by the check -->
| folder | may include |
|---|---|
| `low/` | |
| `mid/` | `low/` |
| `top/` | `low/`, `mid/` |
<!-- end of layers -->
TABLE
  printf '#pragma once\n#include <string>\n' > "$tree/low/a.h"
  printf '#include "low/a.h"\n#include "low/b.h"\n' > "$tree/low/b.cc"
  printf '#pragma once\n#include "low/a.h"\n' > "$tree/mid/m.h"
  printf '#include "mid/m.h"\n#include "low/a.h"\n' > "$tree/top/t.cc"
  # Tests may include anything.
  printf '#include "top/t.h"\n' > "$tree/low/a_test.cc"
  printf '#include "top/t.h"\n' > "$tree/tests/helper.h"
}

# expect NAME STATUS TEXT: the check of tree NAME ends with STATUS and says TEXT.
expect() {
  local out status
  out=$(bash "$check" "$work/$1" 2>&1)
  status=$?
  if [ "$status" != "$2" ] || ! grep -qF -- "$3" <<< "$out"; then
    echo "FAIL $1: status $status (expected $2), output:"
    echo "$out"
    failed=1
  fi
}

make_tree clean
expect clean 0 "keep to the layers"

make_tree upward
printf '#pragma once\n#include "mid/m.h"\n' > "$work/upward/low/c.h"
expect upward 1 "low/c.h:2 includes mid/m.h: low/ may not include mid/"

make_tree sideways
mkdir -p "$work/sideways/side"
sed -i 's#^| `top/` |#| `side/` | `low/` |\n| `top/` |#' "$work/sideways/docs/architecture.md"
printf '#include "mid/m.h"\n' > "$work/sideways/side/s.cc"
expect sideways 1 "side/s.cc:1 includes mid/m.h: side/ may not include mid/"

make_tree spaced
printf '#pragma once\n  #  include "top/t.h"\n' > "$work/spaced/mid/n.h"
expect spaced 1 "mid/n.h:2 includes top/t.h"

make_tree unlisted
mkdir -p "$work/unlisted/extra"
printf 'int f();\n' > "$work/unlisted/extra/e.h"
expect unlisted 1 "extra/ holds program sources but has no row"

make_tree gone
rm -r "$work/gone/mid"
expect gone 1 "has a row for mid/, which is not there"

make_tree untabled
printf '# Architecture\n\nNo table here.\n' > "$work/untabled/docs/architecture.md"
expect untabled 1 "no table of layers"

exit $failed
