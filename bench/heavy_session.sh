#!/usr/bin/env bash
# Times the heavy session and the start-up of the program.
#
#   bench/heavy_session.sh [KORVEL] [RUNS]
#   PHASES=1 bench/heavy_session.sh ...   also times the session cut after
#                                         each of its parts (best of RUNS)
#   OPTIONS=--stats bench/heavy_session.sh ...  runs the program with these
#                                         options (the phases too)
#   COMPARE=OTHER bench/heavy_session.sh ...  also runs the program OTHER (an
#                                         older build) and checks that its
#                                         screen and files are the same bytes
#
# KORVEL defaults to build-bench/korvel (configure it with
# -DKORVEL_BENCHMARKS=ON -DCMAKE_BUILD_TYPE=Release). The heavy database is
# generated into a temporary folder by make_heavy_db.py; each run works on a
# fresh copy of it, so no output file exists beforehand. Reported: the best and
# the median wall time of the whole session over RUNS runs (default 7), its
# peak resident memory, the files it wrote, and the time from start to the
# first prompt (best and median of 50 starts).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
korvel=$(realpath "${1:-$here/../build-bench/korvel}")
runs=${2:-7}
answers=$here/heavy_input.txt
read -r -a options <<<"${OPTIONS:-}"

work=$(mktemp -d "${TMPDIR:-/tmp}/korvel-heavy-XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$here/make_heavy_db.py" "$work/db"

# The answers type the generator's 149 variables; they must agree.
if [ "$(sed -n 3p "$answers")" != "$(cat "$work/db/HEAVYVARS.TXT")" ]; then
  echo "heavy_session: the answers' variable list differs from the generator's" >&2
  exit 1
fi

fresh() {
  rm -rf "$work/run"
  cp -r "$work/db" "$work/run"
}

times=()
for ((i = 0; i < runs; i++)); do
  fresh
  start=$(date +%s%N)
  "$korvel" "${options[@]}" "$work/run" <"$answers" >"$work/screen.txt" 2>"$work/stderr.txt"
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done

# One more run under /usr/bin/time for the peak resident memory.
fresh
/usr/bin/time -f "%M" -o "$work/rss.txt" "$korvel" "${options[@]}" "$work/run" <"$answers" >"$work/screen.txt" 2>"$work/stderr.txt"
if [ -s "$work/stderr.txt" ]; then
  echo "heavy_session: the program wrote to stderr:" >&2
  cat "$work/stderr.txt" >&2
  exit 1
fi

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
best=${sorted[0]}
median=${sorted[$((runs / 2))]}
printf 'heavy session (%d runs): best %d.%03d ms, median %d.%03d ms\n' "$runs" \
  $((best / 1000)) $((best % 1000)) $((median / 1000)) $((median % 1000))
printf 'peak resident memory: %s KiB\n' "$(cat "$work/rss.txt")"
printf 'screen: %s bytes\n' "$(wc -c <"$work/screen.txt")"
echo 'files written:'
(cd "$work/run" && for f in *; do
  [ -e "$work/db/$f" ] || printf '  %-10s %9d bytes\n' "$f" "$(wc -c <"$f")"
done)

python3 - "$korvel" "$work/db" <<'EOF'
import os, statistics, subprocess, sys, time

korvel, folder = sys.argv[1], sys.argv[2]
prompt = b"Number of Your Choice"
samples = []
for _ in range(50):
    start = time.perf_counter()
    p = subprocess.Popen([korvel, folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    seen = b""
    while prompt not in seen:
        chunk = os.read(p.stdout.fileno(), 65536)
        if not chunk:
            sys.exit("heavy_session: no first prompt")
        seen += chunk
    samples.append(time.perf_counter() - start)
    p.stdin.close()
    p.wait()
    p.stdout.close()
print("start to first prompt (50 starts): best %.2f ms, median %.2f ms"
      % (min(samples) * 1e3, statistics.median(samples) * 1e3))
EOF

if [ "${PHASES:-0}" = 1 ]; then
  python3 - "$korvel" "$work/db" "$answers" "$runs" "${OPTIONS:-}" <<'EOF'
import shutil, subprocess, sys, time

korvel, db, answers, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
options = sys.argv[5].split()
lines = open(answers).read().split("\n")
if lines[-1] == "":
    lines.pop()
# Where each part of the session ends, in answers; every cut then exits.
parts = [("selection and retrieval", 3), ("marginals", 6), ("cross-tab triangle into a file", 18),
         ("149 maps into a file", 170), ("code grids on the screen", 176), ("the data files written", len(lines) - 2)]
run = db + ".phase"
previous = 0.0
print("the session cut after each part (best of %d runs):" % runs)
for name, n in parts:
    script = ("\n".join(lines[:n] + ["9", "y"]) + "\n").encode()
    best = float("inf")
    for _ in range(runs):
        shutil.rmtree(run, ignore_errors=True)
        shutil.copytree(db, run)
        start = time.perf_counter()
        subprocess.run([korvel] + options + [run], input=script, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        best = min(best, time.perf_counter() - start)
    print("  up to %-32s %7.1f ms  (this part %6.1f ms)" % (name, best * 1e3, (best - previous) * 1e3))
    previous = best
EOF
fi

if [ -n "${COMPARE:-}" ]; then
  mv "$work/run" "$work/mine"
  mv "$work/screen.txt" "$work/mine.screen"
  fresh
  "$(realpath "$COMPARE")" "${options[@]}" "$work/run" <"$answers" >"$work/screen.txt" 2>/dev/null
  if cmp -s "$work/mine.screen" "$work/screen.txt" && diff -r -q "$work/mine" "$work/run" >/dev/null; then
    echo "the same screen and files as $COMPARE"
  else
    echo "heavy_session: the screen or the files differ from $COMPARE" >&2
    exit 1
  fi
fi
