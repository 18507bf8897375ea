#!/usr/bin/env bash
# The release archive as a newcomer uses it: unpack it, open a terminal in
# its sample folder and start the program from there (`..\korvel.exe` on
# Windows, through the Windows command interpreter; the installed bin/korvel
# on Linux). The session SESSION_DIR (one run on the sample database) must
# then show exactly its expected screen.
#
#   starts_on_sample.sh CPACK CPACK_CONFIG OBJDUMP SESSION_DIR
#
# The archive is made afresh from the build (CPACK with CPACK_CONFIG). On
# Windows (KORVEL_SYSTEM=windows, KORVEL_RUNNER = Wine) both programs must
# need no DLL but the system's (OBJDUMP -p).
set -u
cpack=$1
config=$2
objdump=$3
dir=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$config" -B "$work/out" > "$work/cpack.log" 2>&1 || { echo "cpack failed:"; tail -5 "$work/cpack.log"; exit 1; }
shopt -s nullglob
archives=("$work"/out/korvel-*.zip "$work"/out/korvel-*.tar.gz)
[ ${#archives[@]} = 1 ] || { echo "expected one archive, found: ${archives[*]##*/}"; exit 1; }
archive=${archives[0]}
mkdir "$work/user"
(cd "$work/user" && "$(dirname "$cpack")/cmake" -E tar xf "$archive") || { echo "cannot unpack $archive"; exit 1; }
top=$work/user/$(basename "$archive" | sed 's/\.zip$//; s/\.tar\.gz$//')
[ -d "$top" ] || { echo "the archive does not unpack to $(basename "$top")"; exit 1; }
failed=0

if [ "${KORVEL_SYSTEM:-}" = windows ]; then
  for f in korvel.exe korvel-db.exe sample/KORVEL.DIR README.md README.txt LICENSE docs/architecture.md database/FORMAT.md; do
    [ -f "$top/$f" ] || { echo "missing from the archive: $f"; failed=1; }
  done
  for exe in korvel.exe korvel-db.exe; do
    [ -f "$top/$exe" ] || continue
    # DLLs that every Windows has; anything else would have to ship beside.
    others=$("$objdump" -p "$top/$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r' |
      grep -viE '^(kernel32|msvcrt|ucrtbase|user32|advapi32|shell32|ws2_32|ole32|api-ms-win-.*)\.dll$')
    [ -z "$others" ] || { echo "$exe needs DLLs beside it: $others"; failed=1; }
  done
  sample=$top/sample
  run=("$KORVEL_RUNNER" cmd /c '..\korvel.exe')
else
  for f in README.txt bin/korvel bin/korvel-db share/korvel/sample/KORVEL.DIR share/doc/korvel/docs/architecture.md; do
    [ -f "$top/$f" ] || { echo "missing from the archive: $f"; failed=1; }
  done
  sample=$top/share/korvel/sample
  run=(../../../bin/korvel)
fi
[ -d "$sample" ] || { echo "no sample folder in the archive"; exit 1; }
# The README at the top says what the build needs on the machine and lacks.
for heading in "What it needs" "What it lacks"; do
  grep -q "^$heading" "$top/README.txt" 2>/dev/null || { echo "README.txt has no \"$heading\""; failed=1; }
done

(cd "$sample" && "${run[@]}" < "$dir/input.txt" > "$work/screen" 2> "$work/stderr")
status=$?
[ "$status" = 0 ] || { echo "exit status $status"; head -5 "$work/stderr"; failed=1; }
if ! cmp -s "$dir/expected.txt" "$work/screen"; then
  echo "screen differs from $dir/expected.txt:"
  diff <(cat -A "$dir/expected.txt") <(cat -A "$work/screen") | head -20
  failed=1
fi
exit $failed
