#!/usr/bin/env bash
# Cuts a scripted session after every answer in turn and checks that each
# run ends by itself, in order: status 1, "korvel: end of input" on standard
# error, no database file changed.
#
#   cut_session.sh KORVEL SESSION_DIR
#
# KORVEL_RUNNER, when set, is the command that runs the program (as for
# run_session.sh).
set -u
korvel=$1
dir=$2
answers=$(wc -l < "$dir/input.txt")
failed=0
runner=()
if [ -n "${KORVEL_RUNNER:-}" ]; then runner=("$KORVEL_RUNNER"); fi
. "$(dirname "$0")/drive_a.sh"
for ((k = 0; k < answers; k++)); do
  work=$(mktemp -d)
  [ -d "$dir/db" ] && cp -R "$dir/db/." "$work/"
  if [ -f "$dir/setup" ]; then
    (cd "$work" && bash "$dir/setup")
    case $? in 0) ;; 77) rm -rf "$work"; exit 77 ;; *) echo "setup failed"; exit 1 ;; esac
  fi
  driveA "$work" || exit 77
  head -n "$k" "$dir/input.txt" > "$work/.input"
  (cd "$work" && timeout 20 "${runner[@]}" "$korvel" < "$work/.input" > "$work/.stdout" 2> "$work/.stderr")
  status=$?
  if [ "$status" != 1 ]; then
    echo "cut after $k answers: exit status $status, expected 1"; failed=1
  elif [ "$(cat "$work/.stderr")" != "korvel: end of input" ]; then
    echo "cut after $k answers: standard error was: $(head -c 200 "$work/.stderr")"; failed=1
  fi
  if [ -d "$dir/db" ]; then
    while IFS= read -r -d '' f; do
      rel=${f#"$dir/db/"}
      cmp -s "$f" "$work/$rel" || { echo "cut after $k answers: database file $rel changed"; failed=1; }
    done < <(find -H "$dir/db" -type f -print0)
  fi
  rm -rf "$work"
done
exit $failed
