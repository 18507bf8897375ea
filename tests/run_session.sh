#!/usr/bin/env bash
# Runs one scripted session against the built program and compares what it
# left behind, byte for byte.
#
#   run_session.sh KORVEL SESSION_DIR
#   run_session.sh --rewrite KORVEL SESSION_DIR
#
# With --rewrite the run is not compared: what it left behind becomes the
# session's expected.txt, stderr.txt, status and files/, to be reviewed with
# `git diff` before it is committed. stderr.txt and status are written when
# the run gives them (an empty standard error, a status 0) only where the
# session has them already. A database file the run changed is not taken
# as expected: it is reported, and the rewrite fails.
#
# SESSION_DIR holds:
#   db/            the folder the program runs in (copied first; optional); a
#                  link to a database under tests/fixtures/ that several
#                  sessions share
#   input.txt      the answers, one a line
#   expected.txt   the exact standard output
#   files/         optional: every file the session writes, as it must be
#   status         optional: the exit status (default 0)
#   stderr.txt     optional: the exact standard error (default: empty)
#   args           optional: command-line options, one line
#   setup          optional: a bash script run in the work folder once db/ is
#                  copied, for what git cannot hold (a folder or an unreadable
#                  file in place of a database file, or a database too large
#                  to keep, generated); its status 77 skips the session;
#                  KORVEL_SYSTEM=windows is set for the Windows build; the
#                  files it writes count as database files
#   teardown       optional: a bash script run in the work folder as soon as
#                  the program has ended (to unmount what setup mounted); the
#                  files it removes are not checked
#   drive-a        optional: the answers name files on drive A: ("A:NAME"),
#                  which is the work folder on Linux; for the Windows build
#                  Wine's drive A is pointed at the work folder (the disk the
#                  program asks for), and such sessions run one at a time
# KORVEL_RUNNER, when set, is the command that runs the program (Wine for the
# Windows build).
# Every file of db/ that is not in files/ must be unchanged afterwards, and
# no file may appear that files/ does not name.
set -u
rewrite=0
if [ "${1:-}" = --rewrite ]; then rewrite=1; shift; fi
# Both are used from the work folder.
korvel=$1
case $korvel in /*) ;; */*) korvel=$PWD/$korvel ;; esac
dir=$(cd "$2" && pwd)
work=$(mktemp -d)
made=$(mktemp)  # the files the setup wrote, with their checksums
teardown() {
  if [ -f "$dir/teardown" ]; then (cd "$work" && bash "$dir/teardown"); fi
}
trap 'teardown; rm -rf "$work" "$made"' EXIT
runner=()
if [ -n "${KORVEL_RUNNER:-}" ]; then runner=("$KORVEL_RUNNER"); fi
. "$(dirname "$0")/drive_a.sh"

if [ -d "$dir/db" ]; then cp -R "$dir/db/." "$work/"; fi
if [ -f "$dir/setup" ]; then
  (cd "$work" && bash "$dir/setup")
  case $? in
    0) ;;
    77) exit 77 ;;  # the setup cannot be made on this system: skipped, with its reason
    *) echo "setup failed"; exit 1 ;;
  esac
  (cd "$work" && find . -type f ! -path './.*' -exec cksum {} + | sed 's| \./| |') > "$made"
fi
driveA "$work" || exit 77
args=()
if [ -f "$dir/args" ]; then read -r -a args < "$dir/args"; fi

(cd "$work" && "${runner[@]}" "$korvel" "${args[@]}" < "$dir/input.txt" > "$work/.stdout" 2> "$work/.stderr")
status=$?
teardown  # it runs once more at the exit, so it must be harmless when repeated
failed=0

# The database file under the work folder's name, unchanged.
unchanged() {
  local rel=$1
  if [ -f "$dir/db/$rel" ]; then
    cmp -s "$dir/db/$rel" "$work/$rel"
  elif grep -q " $rel\$" "$made"; then
    grep -qxF "$(cd "$work" && cksum "$rel")" "$made"
  else
    return 2  # not a database file
  fi
}

if [ "$rewrite" = 1 ]; then
  cp "$work/.stdout" "$dir/expected.txt"
  if [ -s "$work/.stderr" ] || [ -f "$dir/stderr.txt" ]; then cp "$work/.stderr" "$dir/stderr.txt"; fi
  if [ "$status" != 0 ] || [ -f "$dir/status" ]; then echo "$status" > "$dir/status"; fi
  while IFS= read -r -d '' f; do
    rel=${f#"$work/"}
    case "$rel" in .stdout|.stderr) continue ;; esac
    if [ ! -f "$dir/files/$rel" ]; then
      unchanged "$rel"
      case $? in
        0) continue ;;
        1) echo "database file $rel was changed: not taken as expected"; failed=1; continue ;;
      esac
    fi
    mkdir -p "$(dirname "$dir/files/$rel")"
    cp "$f" "$dir/files/$rel"
  done < <(find "$work" -type f -print0)
  # Expected files the run no longer writes go.
  if [ -d "$dir/files" ]; then
    while IFS= read -r -d '' f; do
      rel=${f#"$dir/files/"}
      [ -f "$work/$rel" ] || rm "$f"
    done < <(find "$dir/files" -type f -print0)
    find "$dir/files" -depth -type d -empty -delete
  fi
  exit $failed
fi

want_status=0
[ -f "$dir/status" ] && want_status=$(tr -d ' \n' < "$dir/status")
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status"
  failed=1
fi

if ! cmp -s "$dir/expected.txt" "$work/.stdout"; then
  echo "screen differs from expected.txt:"
  diff <(cat -A "$dir/expected.txt") <(cat -A "$work/.stdout") | head -40
  failed=1
fi

if [ -f "$dir/stderr.txt" ]; then
  if ! cmp -s "$dir/stderr.txt" "$work/.stderr"; then
    echo "standard error differs:"; diff "$dir/stderr.txt" "$work/.stderr" | head -10; failed=1
  fi
elif [ -s "$work/.stderr" ]; then
  echo "unexpected standard error:"; head -5 "$work/.stderr"; failed=1
fi

# Files written by the session.
if [ -d "$dir/files" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$dir/files/"}
    if [ ! -f "$work/$rel" ]; then
      echo "missing output file $rel"; failed=1
    elif ! cmp -s "$f" "$work/$rel"; then
      echo "output file $rel differs:"
      diff <(cat -A "$f") <(cat -A "$work/$rel") | head -20
      failed=1
    fi
  done < <(find "$dir/files" -type f -print0)
fi

# Database files stay as they were; nothing else appears.
while IFS= read -r -d '' f; do
  rel=${f#"$work/"}
  case "$rel" in .stdout|.stderr) continue ;; esac
  [ -f "$dir/files/$rel" ] && continue
  unchanged "$rel"
  case $? in
    1) echo "database file $rel was changed"; failed=1 ;;
    2) echo "unexpected file written: $rel"; failed=1 ;;
  esac
done < <(find "$work" -type f -print0)
# ... and none of them is gone.
if [ -d "$dir/db" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$dir/db/"}
    [ -f "$work/$rel" ] || { echo "database file $rel is gone"; failed=1; }
  done < <(find -H "$dir/db" -type f -print0)
fi

exit $failed
