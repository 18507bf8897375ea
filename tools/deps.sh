#!/usr/bin/env bash
# Installs the Debian packages that building korvel (`tools/deps.sh`) or also
# running every test (`tools/deps.sh test`) needs, when some are missing.
# Installs nothing when all are there; on a system without apt-get it names
# what is missing and leaves the rest to CMake.
set -u
root=$(cd "$(dirname "$0")" && pwd)
lists=("$root/deps-build.txt")
[ "${1:-}" = test ] && lists+=("$root/deps-test.txt")

missing=()
for list in "${lists[@]}"; do
  while read -r pkg _; do
    case $pkg in ''|'#'*) continue ;; esac
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)
    [ "$status" = "install ok installed" ] || missing+=("$pkg")
  done < "$list"
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "tools/deps.sh: install these packages first: ${missing[*]}" >&2
  exit 0
fi
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "tools/deps.sh: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq >/dev/null || exit 1
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || exit 1
