#!/usr/bin/env bash
# Opens the pages of a session on the sample in a real browser (headless
# Chromium) and checks, from the DOM it renders, every table, chart, key and
# legend against the session's screen; then the page of the escaping
# session (tests/sessions/tab-xtab-page), whose database texts hold markup.
#
#   check_pages.sh KORVEL PYTHON
#
# Skipped (status 77) where Chromium is not installed.
set -u
korvel=$1
python=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
browser=""
for name in chromium chromium-browser; do
  if command -v "$name" > /dev/null 2>&1; then browser=$(command -v "$name"); break; fi
done
if [ -z "$browser" ]; then
  echo "skipped: chromium is not installed (Debian package chromium): the pages are not opened in a browser"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$root/sample/." "$work/"
(cd "$work" && "$korvel" --stats < "$here/sample-answers.txt" > "$work/.screen" 2> "$work/.stderr")
status=$?
if [ "$status" != 0 ]; then echo "korvel ended with status $status"; cat "$work/.stderr"; exit 1; fi

# The DOM as the browser has it once the page is loaded.
dump() {
  local profile
  profile=$(mktemp -d)
  local flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
               --disable-sync "--user-data-dir=$profile")
  [ "$(id -u)" = 0 ] && flags+=(--no-sandbox)
  timeout 120 "$browser" "${flags[@]}" --dump-dom "file://$1" 2> /dev/null
  local s=$?
  rm -rf "$profile"
  return $s
}
dump "$work/TABLES.HTML" > "$work/tables.dom" || { echo "chromium could not open TABLES.HTML"; exit 1; }
dump "$work/MAPS.HTML" > "$work/maps.dom" || { echo "chromium could not open MAPS.HTML"; exit 1; }
dump "$root/tests/sessions/tab-xtab-page/files/TABLES.HTML" > "$work/escaped.dom" ||
  { echo "chromium could not open the escaping session's page"; exit 1; }
"$python" "$here/check_dom.py" "$work/.screen" "$work/tables.dom" "$work/maps.dom" "$work/escaped.dom" "$work"
