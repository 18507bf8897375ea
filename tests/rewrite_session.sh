#!/usr/bin/env bash
# run_session.sh --rewrite on a copy of a session: a stale expected screen,
# a stale and a stray expected file, and a status that is no longer given
# are brought back to what the run leaves; the copy then passes the
# comparison. A program that changes a database file fails the rewrite,
# which leaves the file out of files/.
#
#   rewrite_session.sh KORVEL SESSION_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
korvel=$1
session=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
fail() { echo "$*"; exit 1; }

cp -RL "$session" "$copy/s"
s=$copy/s
[ -d "$s/files" ] || fail "the session $session writes no file"
first=$(cd "$s/files" && find . -type f | head -1)
echo stale >> "$s/expected.txt"
echo stale > "$s/files/$first"
echo stray > "$s/files/STRAY.TXT"
echo 1 > "$s/status"
bash "$here/run_session.sh" "$korvel" "$s" > /dev/null && fail "the stale session passed"
bash "$here/run_session.sh" --rewrite "$korvel" "$s" || fail "the rewrite failed"
cmp -s "$s/expected.txt" "$session/expected.txt" || fail "expected.txt not rewritten"
cmp -s "$s/files/$first" "$session/files/$first" || fail "files/$first not rewritten"
[ ! -e "$s/files/STRAY.TXT" ] || fail "files/STRAY.TXT kept"
[ "$(cat "$s/status")" = 0 ] || fail "status not rewritten"
bash "$here/run_session.sh" "$korvel" "$s" || fail "the rewritten session does not pass"

# A program that writes into a database file.
db=$(cd "$s/db" && find . -type f | head -1)
cat > "$copy/changes-db" <<SCRIPT
#!/usr/bin/env bash
cat > /dev/null
echo changed >> "$db"
echo "a screen"
SCRIPT
chmod +x "$copy/changes-db"
out=$(bash "$here/run_session.sh" --rewrite "$copy/changes-db" "$s") && fail "a changed database file was taken"
case $out in *"database file ${db#./} was changed"*) ;; *) fail "not reported: $out" ;; esac
[ ! -e "$s/files/$db" ] || fail "the changed database file went into files/"
[ "$(cat "$s/expected.txt")" = "a screen" ] || fail "the screen was not rewritten"
exit 0
