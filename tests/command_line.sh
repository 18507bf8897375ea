#!/usr/bin/env bash
# `korvel` on its command line: what each run that never reaches a database
# prints, on which stream, and its exit status.
#
#   command_line.sh KORVEL
set -u
korvel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
cd "$work"
echo mine > notes.txt

# args | exit status | standard output's first line | standard error's first line
while IFS='|' read -r args status out err; do
  # shellcheck disable=SC2086 # the words of a case are split on purpose
  "$korvel" $args > out.txt 2> err.txt < /dev/null
  got=$?
  if [ "$got" != "$status" ]; then echo "korvel $args: exit status $got, expected $status"; failed=1; fi
  if [ "$(head -n 1 out.txt)" != "$out" ]; then echo "korvel $args: standard output:"; cat out.txt; failed=1; fi
  if [ "$(head -n 1 err.txt)" != "$err" ]; then echo "korvel $args: standard error:"; cat err.txt; failed=1; fi
done <<'CASES'
--version|0|korvel 3.3|
nowhere|2||korvel: nowhere is not a folder
notes.txt|2||korvel: notes.txt is not a folder
--stats nowhere/deeper|2||korvel: nowhere/deeper is not a folder
--cp437 --utf8|2||korvel: --cp437 and --utf8 contradict each other: give one of them
--bogus|2||korvel: unknown option --bogus
CASES
[ "$(cat notes.txt)" = mine ] || { echo "notes.txt changed"; failed=1; }
[ ! -e nowhere ] || { echo "a folder was made"; failed=1; }
exit $failed
