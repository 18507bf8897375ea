#!/usr/bin/env bash
# Builds the Debian package of a build, installs it with apt as a Debian user
# does, runs the installed programs (--version, --sample, a scripted session
# on the copied sample, the manual pages, korvel-db find) and removes the
# package again, checking that nothing it installed is left behind.
#
#   tools/check_deb.sh BUILD_DIR
#
# Needs root (apt-get; through sudo otherwise) and dpkg-dev. apt-get installs
# the package without downloading anything: the libraries it depends on are
# those the build was linked with, so they are there. A machine where a
# package named korvel is already installed is left alone.
set -u
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
failed=0
fail() { echo "check_deb: $*" >&2; failed=1; }
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)

if dpkg-query -W -f='${Status}' korvel 2>/dev/null | grep -q installed; then
  echo "check_deb: a korvel package is already installed here; not touching it" >&2
  exit 1
fi
out=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$out" "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1) || { tail -5 "$out/cpack.log"; fail "cpack -G DEB failed"; exit 1; }
shopt -s nullglob
debs=("$out"/korvel_*.deb)
[ ${#debs[@]} = 1 ] || { fail "expected one korvel_*.deb, found ${#debs[@]}"; exit 1; }
deb=${debs[0]}

# What the package holds and where.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for file in /usr/bin/korvel /usr/bin/korvel-db /usr/share/man/man1/korvel.1.gz /usr/share/man/man1/korvel-db.1.gz \
            /usr/share/korvel/sample/KORVEL.DIR /usr/share/doc/korvel/copyright \
            /usr/share/doc/korvel/README.md /usr/share/doc/korvel/docs/architecture.md; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libc6' <<<"$depends" || fail "the package's dependencies were not computed: $depends"

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "$deb" > "$work/apt.log" 2>&1 ||
  { tail -5 "$work/apt.log"; fail "apt-get install $deb failed"; exit 1; }
installed=$(dpkg -L korvel)

[ "$(/usr/bin/korvel --version)" = "korvel 3.3" ] || fail "korvel --version"
[ "$(/usr/bin/korvel-db --version)" = "korvel-db 3.3" ] || fail "korvel-db --version"
/usr/bin/korvel --sample "$work/sample" > /dev/null || fail "korvel --sample did not copy the installed sample"
diff -r "$source/sample" "$work/sample" > /dev/null || fail "the copied sample differs from sample/"
session=$source/tests/sessions/map-sample-africa
(cd "$work/sample" && /usr/bin/korvel < "$session/input.txt" > "$work/screen" 2> "$work/stderr") ||
  fail "the session on the copied sample failed: $(head -3 "$work/stderr")"
cmp -s "$session/expected.txt" "$work/screen" || fail "the session's screen differs from $session/expected.txt"
/usr/bin/korvel-db find "$work/sample" fishing | grep -q "Dependence on fishing" || fail "korvel-db find fishing"
# (A minimal system may tell dpkg to leave the manual pages out.)
if grep -qs '^path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
  echo "check_deb: dpkg leaves manual pages out on this machine; man was not tried"
else
  for page in korvel korvel-db; do
    [ "$(man -w "$page" 2>/dev/null)" = "/usr/share/man/man1/$page.1.gz" ] || fail "man does not find $page"
    errors=$(MANWIDTH=80 man --warnings "$page" 2>&1 > /dev/null)
    [ -z "$errors" ] || fail "man $page: $errors"
  done
fi

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y korvel > "$work/apt.log" 2>&1 ||
  { tail -5 "$work/apt.log"; fail "apt-get remove korvel failed"; }
status=$(dpkg-query -W -f='${Status}' korvel 2>/dev/null)
case "$status" in "" | *not-installed) ;; *) fail "after apt-get remove, dpkg says: $status" ;; esac
while IFS= read -r path; do
  # Folders that other packages share stay; everything of the package's own goes.
  case "$path" in /. | /usr | /usr/bin | /usr/share | /usr/share/doc | /usr/share/man | /usr/share/man/man1) continue ;; esac
  [ ! -e "$path" ] || fail "left behind after apt-get remove: $path"
done <<<"$installed"

[ $failed = 0 ] && echo "check_deb: $(basename "$deb") installs with apt, runs and is removed without a trace"
exit $failed
