#!/usr/bin/env bash
# Runs korvel on a terminal (a tmux pane 40 columns wide, narrower than the
# prompts) on a copy of the sample, types with tmux send-keys and reads the
# pane back: an answer edited with the left arrow and backspace, answers
# recalled with the up arrow within a run and from the run before, Ctrl-D at
# a prompt as the end of input, and the history file.
#
#   run_terminal.sh KORVEL
set -u
korvel=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed (Debian package tmux)"
  exit 77
fi
if ! "$korvel" --help | grep -q "arrow keys"; then
  echo "SKIP: this build of korvel has no line editing"
  exit 77
fi
work=$(mktemp -d)
# One tmux server a run, on its own socket.
socket=""
tmux_() { tmux -L "$socket" "$@"; }
trap '[ -n "$socket" ] && tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT
unset TMUX
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$korvel" --sample "$work/db" >/dev/null || { echo "FAIL: korvel --sample"; exit 1; }
mkdir -p "$work/home"
history=$work/state/korvel/history

pane=""
# start NAME [VAR=VALUE...]: korvel in a new pane; its exit status goes to
# $work/NAME.status.
start() {
  local name=$1
  shift
  local command
  command="cd $(printf %q "$work/db") && env HOME=$(printf %q "$work/home") XDG_STATE_HOME=$(printf %q "$work/state")"
  command+=" $* $(printf %q "$korvel"); echo \$? > $(printf %q "$work/$name.status"); sleep 60"
  [ -n "$socket" ] && tmux_ kill-server 2>/dev/null
  socket=korvel-test-$$-$name
  tmux_ -f /dev/null new-session -d -x 40 -y 50 "$command"
}
# The pane's text, wrapped lines joined, without trailing blanks.
screen() { tmux_ capture-pane -p -J -S - | sed 's/ *$//'; }
# wait_for TEXT [-x]: until the pane shows TEXT (with -x: as a whole line),
# at most 10 s. Keys are sent once the prompt is shown: the editor shows it.
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF ${2:-} -- "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: the pane never showed: $1"
  screen | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' | sed 's/^/  | /'
  exit 1
}
wait_status() {
  for _ in $(seq 100); do
    [ -s "$work/$1.status" ] && { cat "$work/$1.status"; return; }
    sleep 0.1
  done
  echo none
}
# expect_line TEXT: the pane holds a line that is exactly TEXT.
expect_line() { screen | grep -qxF -- "$1" || { fail "no line: $1"; screen | sed 's/^/  | /'; }; }

# First run: "21", left arrow, backspace gives 1 (the first dataset).
start first
wait_for "for SAMPLE.DSC    ?"
tmux_ send-keys 21 Left BSpace Enter
wait_for "# of cases =  186"
expect_line "Number of Your Choice or <Rtn> for SAMPLE.DSC    ? 1"
wait_for "Option <Return>=1 ?"
tmux_ send-keys Enter
wait_for "?" -x
tmux_ send-keys 1,-3 Enter
wait_for "CHOICE?"
expect_line "?1,-3"
tmux_ send-keys C-d
wait_for "korvel: end of input"
[ "$(wait_status first)" = 1 ] || fail "Ctrl-D: exit status $(cat "$work/first.status" 2>/dev/null), expected 1"
screen | grep -qF '^D' && fail "Ctrl-D was shown as ^D"
# The empty answer is not kept.
[ "$(cat "$history" 2>/dev/null)" = $'1\n1,-3' ] || fail "history after the first run: $(cat "$history" 2>/dev/null)"

# Second run: Up twice recalls the first run's first answer; at the
# variables, Up twice passes over this run's 1 to the first run's 1,-3.
start second
wait_for "for SAMPLE.DSC    ?"
tmux_ send-keys Up Up Enter
wait_for "# of cases =  186"
expect_line "Number of Your Choice or <Rtn> for SAMPLE.DSC    ? 1"
wait_for "Option <Return>=1 ?"
tmux_ send-keys Enter
wait_for "?" -x
tmux_ send-keys Up Up Enter
wait_for "CHOICE?"
expect_line "?1,-3"
tmux_ send-keys 9 Enter
wait_for "Are you sure you want to exit? Y to Exit"
tmux_ send-keys Y Enter
[ "$(wait_status second)" = 0 ] || { fail "exit: status $(cat "$work/second.status" 2>/dev/null), expected 0"; screen | sed 's/^/  | /'; }
[ "$(cat "$history" 2>/dev/null)" = $'1\n1,-3\n1\n1,-3\n9\nY' ] || fail "history after the second run: $(cat "$history")"

# Without history: nothing is recalled (Up leaves the typed 2, the second
# dataset) and the file is not written.
cp "$history" "$work/history.before"
start third KORVEL_HISTORY=0
wait_for "for SAMPLE.DSC    ?"
tmux_ send-keys 2 Up Enter
wait_for "# of cases =  240"
tmux_ send-keys C-d
wait_for "korvel: end of input"
[ "$(wait_status third)" = 1 ] || fail "KORVEL_HISTORY=0: exit status $(cat "$work/third.status" 2>/dev/null)"
cmp -s "$history" "$work/history.before" || fail "KORVEL_HISTORY=0 wrote the history file"

[ $failed = 0 ] && echo "terminal session: all checks passed"
exit $failed
