#!/usr/bin/env bash
# `korvel --sample`: one folder and nothing after it; the line that names the
# command to start on it quotes a folder name that the shell would split; a
# link whose target is missing is refused with what it is.
#
#   sample_options.sh KORVEL
set -u
korvel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
cd "$work"

"$korvel" --sample a b > out.txt 2> err.txt
status=$?
if [ "$status" != 2 ]; then echo "--sample a b: exit status $status, expected 2"; failed=1; fi
if [ -e a ] || [ -e b ]; then echo "--sample a b: made a folder"; failed=1; fi
grep -q -- "--sample takes one folder and nothing after it" err.txt || { echo "--sample a b: no word on standard error"; cat err.txt; failed=1; }

"$korvel" --sample "my sample" > out.txt 2> err.txt
status=$?
if [ "$status" != 0 ]; then echo "--sample 'my sample': exit status $status"; cat err.txt; failed=1; fi
grep -q "Start on it with: korvel 'my sample'\$" out.txt || { echo "--sample 'my sample': the command is not quoted:"; cat out.txt; failed=1; }
[ -f "my sample/KORVEL.DIR" ] || { echo "--sample 'my sample': no copy"; failed=1; }

"$korvel" --sample plain > out.txt 2> err.txt
grep -q "Start on it with: korvel plain\$" out.txt || { echo "--sample plain: quoted without need:"; cat out.txt; failed=1; }

ln -s nowhere/at-all dangling
"$korvel" --sample dangling > out.txt 2> err.txt
status=$?
if [ "$status" != 2 ]; then echo "--sample dangling: exit status $status, expected 2"; failed=1; fi
grep -q "korvel: dangling is a link to nowhere/at-all, which does not exist" err.txt || { echo "--sample dangling:"; cat err.txt; failed=1; }
exit $failed
