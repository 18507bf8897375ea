#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a newcomer gets:
# both programs, both manual pages (rendered by man without a warning), the
# README with its pages, and the sample database, which the installed korvel
# copies with --sample and runs on.
#
#   tools/check_install.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() { echo "check_install: $*" >&2; failed=1; }
source=$(cd "$(dirname "$0")/.." && pwd)

cmake --install "$build" --prefix "$prefix" >/dev/null || { fail "cmake --install failed"; exit 1; }
for file in bin/korvel bin/korvel-db share/man/man1/korvel.1 share/man/man1/korvel-db.1 \
            share/korvel/sample/KORVEL.DIR; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
# The README with the pages it leads to, every link of them leading to a file.
links=$("$source/tools/check_links.sh" "$prefix/share/doc/korvel") || fail "$links"
[ -x "$prefix/bin/korvel" ] && [ -x "$prefix/bin/korvel-db" ] || fail "the programs are not executable"
diff -r "$source/sample" "$prefix/share/korvel/sample" >/dev/null || fail "the installed sample differs from sample/"

if ! command -v man >/dev/null 2>&1; then
  fail "man is not installed (Debian package man-db)"
else
  for page in korvel korvel-db; do
    errors=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
    [ -z "$errors" ] || fail "man $page: $errors"
    # The SYNOPSIS forms are not spread out to the margin (no run of blanks
    # between two words).
    synopsis=$(MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1" 2>/dev/null |
      sed -n '/^SYNOPSIS/,/^[A-Z]/{/^ /p}')
    [ -n "$synopsis" ] || fail "man $page: no SYNOPSIS"
    if grep -qE '[^ ]   +[^ ]' <<<"$synopsis"; then fail "man $page: stretched gaps in the SYNOPSIS"; fi
    [ "$(man --manpath="$prefix/share/man" -w "$page" 2>/dev/null)" = "$prefix/share/man/man1/$page.1" ] ||
      fail "man does not find $page in the prefix"
  done
fi

# The installed korvel copies its sample, refuses to copy it again over the
# copy, and runs on it.
work=$prefix/work
"$prefix/bin/korvel" --sample "$work/sample" >/dev/null || fail "korvel --sample failed"
diff -r "$source/sample" "$work/sample" >/dev/null || fail "the copied sample differs from sample/"
"$prefix/bin/korvel" --sample "$work/sample" 2>/dev/null
[ $? = 2 ] || fail "korvel --sample over a non-empty folder did not end with status 2"
printf '1\n\n1,-6\n8\n\n\n9\nY\n' | "$prefix/bin/korvel" "$work/sample" > "$work/screen.txt" ||
  fail "a session on the copied sample failed"
grep -q "NUMBER OF OBSERVATIONS =  186" "$work/screen.txt" || fail "the session on the copied sample shows no marginals"
# Installed, it uses only the installed sample, never the source tree's.
rm -rf "$prefix/share/korvel/sample"
"$prefix/bin/korvel" --sample "$work/other" 2>/dev/null
[ $? = 2 ] && [ ! -e "$work/other" ] || fail "without the installed sample, --sample did not refuse"

[ $failed = 0 ] && echo "check_install: $build installs and runs from a prefix"
exit $failed
