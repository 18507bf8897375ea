#!/usr/bin/env bash
# Runs one korvel-db case and compares what it left behind, byte for byte.
#
#   run_dbtool.sh KORVEL_DB KORVEL CASE_DIR
#
# The case runs in a fresh folder that holds `cldf/` (a copy of the made-up
# CLDF folder tests/dbtool/cldf, with the files of CASE_DIR/cldf/ put over
# it) and `db/` (a copy of CASE_DIR/db/, or empty). CASE_DIR holds:
#   from-sample   optional: db/ starts as a copy of the bundled sample database
#   damage        optional: a bash script run in db/ before the tool (to damage the copy);
#                 $DBTOOL_TESTS names this folder, for its sample-complete.sh
#   args          the korvel-db arguments, one a line (names relative to the folder)
#   expected.txt  the exact standard output
#   stderr.txt    optional: the exact standard error (default: empty)
#   status        optional: the exit status (default 0)
#   files/        optional: files that db/ must hold afterwards, exact bytes
#   unchanged     optional: db/ must be exactly as it was before the tool ran (no file added)
#   session/      optional: input.txt and expected.txt of a korvel session run
#                 in db/ afterwards (exit status 0 unless session/status says)
# KORVEL_RUNNER, when set, is the command that runs the programs (as for
# tests/run_session.sh).
#   needs-readstat  optional: the case reads or writes SPSS, Stata or SAS files;
#                 it is skipped (status 77) in a build without ReadStat
# The SPSS, Stata and SAS files of tests/dbtool/stat-files are in `stat-files/`.
set -u
korveldb=$(realpath "$1")
korvel=$(realpath "$2")
dir=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runner=()
if [ -n "${KORVEL_RUNNER:-}" ]; then runner=("$KORVEL_RUNNER"); fi

if [ -f "$dir/needs-readstat" ] && [ "${KORVEL_HAVE_READSTAT:-0}" != 1 ]; then
  echo "skipped: korvel-db is built without ReadStat (SPSS, Stata and SAS files)"
  exit 77
fi
cp -R "$here/cldf" "$work/cldf"
cp -R "$here/stat-files" "$work/stat-files"
if [ -d "$dir/cldf" ]; then cp -R "$dir/cldf/." "$work/cldf/"; fi
mkdir "$work/db"
if [ -f "$dir/from-sample" ]; then cp -R "$here/../../sample/." "$work/db/"; fi
if [ -d "$dir/db" ]; then cp -R "$dir/db/." "$work/db/"; fi
if [ -f "$dir/damage" ]; then (cd "$work/db" && DBTOOL_TESTS="$here" bash "$dir/damage") || { echo "damage script failed"; exit 1; }; fi
cp -R "$work/db" "$work/.db-before"
mapfile -t args < "$dir/args"

(cd "$work" && "${runner[@]}" "$korveldb" "${args[@]}" > "$work/.stdout" 2> "$work/.stderr")
status=$?
failed=0

want_status=0
[ -f "$dir/status" ] && want_status=$(tr -d ' \n' < "$dir/status")
if [ "$status" != "$want_status" ]; then echo "exit status $status, expected $want_status"; failed=1; fi
if ! cmp -s "$dir/expected.txt" "$work/.stdout"; then
  echo "standard output differs from expected.txt:"
  diff "$dir/expected.txt" "$work/.stdout" | head -40
  failed=1
fi
if [ -f "$dir/stderr.txt" ]; then
  if ! cmp -s "$dir/stderr.txt" "$work/.stderr"; then
    echo "standard error differs:"; diff "$dir/stderr.txt" "$work/.stderr" | head -10; failed=1
  fi
elif [ -s "$work/.stderr" ]; then
  echo "unexpected standard error:"; head -5 "$work/.stderr"; failed=1
fi

if [ -d "$dir/files" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$dir/files/"}
    if [ ! -f "$work/db/$rel" ]; then
      echo "missing file db/$rel"; failed=1
    elif ! cmp -s "$f" "$work/db/$rel"; then
      echo "file db/$rel differs:"; diff <(cat -A "$f") <(cat -A "$work/db/$rel") | head -20; failed=1
    fi
  done < <(find "$dir/files" -type f -print0)
fi

if [ -f "$dir/unchanged" ] && ! diff -r "$work/.db-before" "$work/db" > /dev/null; then
  echo "db/ was changed:"; diff -r "$work/.db-before" "$work/db" | head; failed=1
fi

if [ -d "$dir/session" ]; then
  before=$(cd "$work/db" && find . -type f -exec md5sum {} + | sort)
  (cd "$work/db" && "${runner[@]}" "$korvel" < "$dir/session/input.txt" > "$work/.session" 2> "$work/.session-err")
  sstatus=$?
  want=0
  [ -f "$dir/session/status" ] && want=$(tr -d ' \n' < "$dir/session/status")
  if [ "$sstatus" != "$want" ]; then echo "korvel exit status $sstatus, expected $want"; cat "$work/.session-err"; failed=1; fi
  if ! cmp -s "$dir/session/expected.txt" "$work/.session"; then
    echo "korvel screen differs from session/expected.txt:"
    diff <(cat -A "$dir/session/expected.txt") <(cat -A "$work/.session") | head -40
    failed=1
  fi
  after=$(cd "$work/db" && find . -type f -exec md5sum {} + | sort)
  if [ "$before" != "$after" ]; then echo "the korvel session changed the database"; failed=1; fi
fi

exit $failed
