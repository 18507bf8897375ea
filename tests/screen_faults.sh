#!/usr/bin/env bash
# The screen that cannot be written: standard output on a full device or
# closed ends the run with a message on standard error and status 3; a pipe
# whose reader has gone ends it through SIGPIPE, as for any program (on
# Windows, which has no such signal, the write fails and ends it with status 3).
#
#   screen_faults.sh KORVEL SESSION_DIR
#
# KORVEL_RUNNER, when set, is the command that runs the program (as for
# run_session.sh).
set -u
korvel=$1
dir=$2
runner=()
if [ -n "${KORVEL_RUNNER:-}" ]; then runner=("$KORVEL_RUNNER"); fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$dir/db/." "$work/"
cd "$work" || exit 1
failed=0
expect() {  # what status wanted stderr-file
  if [ "$2" != "$3" ]; then echo "$1: exit status $2, expected $3"; failed=1; fi
  if [ -n "${4:-}" ] && [ "$(cat "$5")" != "$4" ]; then echo "$1: standard error: $(head -3 "$5")"; failed=1; fi
}

if [ -w /dev/full ]; then
  "${runner[@]}" "$korvel" < "$dir/input.txt" > /dev/full 2> err.txt
  expect "onto /dev/full" $? 3 "korvel: standard output cannot be written" err.txt
fi
"${runner[@]}" "$korvel" < "$dir/input.txt" >&- 2> err.txt
expect "closed standard output" $? 3 "korvel: standard output cannot be written" err.txt

# The reader is gone before the program writes after its first answer.
{ sleep 0.3; cat "$dir/input.txt"; } | { "${runner[@]}" "$korvel" 2> err.txt; echo $? > status.txt; } | true
if [ "${KORVEL_SYSTEM:-}" = windows ]; then
  expect "closed pipe" "$(cat status.txt)" 3 "korvel: standard output cannot be written" err.txt
else
  expect "closed pipe" "$(cat status.txt)" 141
fi

"${runner[@]}" "$korvel" --cp437 --utf8 < /dev/null > out.txt 2> err.txt
expect "--cp437 --utf8" $? 2
grep -q "contradict" err.txt || { echo "--cp437 --utf8: $(head -1 err.txt)"; failed=1; }

# Nothing but the session's own files came to be.
rm -f err.txt status.txt out.txt
for f in *; do [ -e "$dir/db/$f" ] || { echo "unexpected file $f"; failed=1; }; done
exit $failed
