#!/usr/bin/env bash
# Checks that every link of the README and of the pages under docs/ leads to a
# file: in the source tree, or in an installed documents folder, where the
# pages stand in the same folders as in the source tree.
#
#   check_links.sh FOLDER    (the source tree, or PREFIX/share/doc/korvel)
set -u
root=$1
failed=0
pages=("$root/README.md" "$root"/docs/*.md)
[ -f "$root/README.md" ] || { echo "check_links: no README.md in $root"; exit 1; }
[ -f "$root/docs/architecture.md" ] || { echo "check_links: no docs/ beside the README in $root"; exit 1; }
for page in "${pages[@]}"; do
  # Markdown links and pictures: ](target) or ](target#anchor).
  while IFS= read -r target; do
    case $target in http://* | https://* | mailto:* | '') continue ;; esac
    [ -e "$(dirname "$page")/$target" ] || {
      echo "check_links: ${page#"$root"/} links to $target, which is not there"
      failed=1
    }
  done < <(grep -o '\](\([^)]*\))' "$page" | sed 's/^](//; s/)$//; s/#.*$//')
done
[ $failed = 0 ] && echo "check_links: every link of ${#pages[@]} pages leads to a file"
exit $failed
