#!/usr/bin/env bash
# Times the heavy session and the start-up of the program.
#
#   bench/heavy_session.sh [KORVEL] [RUNS]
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
  "$korvel" "$work/run" <"$answers" >"$work/screen.txt" 2>"$work/stderr.txt"
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done

# One more run under /usr/bin/time for the peak resident memory.
fresh
/usr/bin/time -f "%M" -o "$work/rss.txt" "$korvel" "$work/run" <"$answers" >"$work/screen.txt" 2>"$work/stderr.txt"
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
