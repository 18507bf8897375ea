#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build folder and runs each
# for a fixed number of executions from its seed corpus.
#
#   fuzz/run.sh [-runs=N] [-jobs=J] [-workers=W] [-max_total_time=S] [TARGET[:W]...]
#
# N defaults to 10,000,000 executions per target, shared by W processes of
# the target (default 1, or the W after the target's name), each with its own
# random seed; J targets run at a
# time (default: half the cores). -max_total_time bounds each process in
# seconds (default: none); the summary then tells the executions reached.
# The build folder is build-fuzz (or $KORVEL_FUZZ_BUILD); new corpus entries
# go to its corpus/TARGET (the seeds in fuzz/corpus stay as they are), and
# crashes, hangs, leaks and inputs that take more than 256 MiB to its
# findings/. The processes of one target share that corpus and take up each
# other's finds every 30 seconds. One summary line per target at the end, with
# the executions a second.
#
# $KORVEL_FUZZ_CLDF may name a CLDF dataset folder: the cldf, csv and bibtex
# targets then also start from seeds cut from it into the build folder's
# seeds/TARGET (fuzz/make_seeds.py --cut-cldf); nothing of it goes into the
# tree.
set -u

# The whole script is one function, read in full before it runs.
main() {
  here=$(cd "$(dirname "$0")/.." && pwd)
  runs=10000000
  jobs=$(( $(nproc) / 2 )); [ "$jobs" -ge 1 ] || jobs=1
  workers=1
  time_limit=()
  targets=()
  for arg in "$@"; do
    case "$arg" in
      -runs=*) runs=${arg#-runs=} ;;
      -jobs=*) jobs=${arg#-jobs=} ;;
      -workers=*) workers=${arg#-workers=} ;;
      -max_total_time=*) time_limit=("$arg") ;;
      *) targets+=("$arg") ;;
    esac
  done

  if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ is missing: installing clang and libFuzzer with apt-get"
    apt-get update -qq && { apt-get install -y -qq clang libclang-rt-dev >/dev/null 2>&1 ||
      apt-get install -y -qq clang >/dev/null; } || { echo "could not install clang"; exit 2; }
  fi

  build=${KORVEL_FUZZ_BUILD:-$here/build-fuzz}
  CXX=clang++ cmake -S "$here" -B "$build" -DKORVEL_FUZZ=ON -DKORVEL_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
    exit 2
  if [ ${#targets[@]} -eq 0 ]; then
    for f in "$here"/fuzz/*_fuzz.cc; do n=$(basename "$f" .cc); targets+=("${n%_fuzz}"); done
  fi
  # "NAME:W" gives target NAME its own number of processes.
  declare -A target_workers
  names=()
  for t in "${targets[@]}"; do
    name=${t%%:*}
    names+=("$name")
    if [ "$name" = "$t" ]; then target_workers[$name]=$workers; else target_workers[$name]=${t#*:}; fi
  done
  targets=("${names[@]}")
  # Only the fuzz programs (and the library they test) are built.
  build_targets=()
  for t in "${targets[@]}"; do build_targets+=(--target "${t}_fuzz"); done
  cmake --build "$build" --parallel "$jobs" "${build_targets[@]}" >"$build/build.log" 2>&1 ||
    { tail -20 "$build/build.log"; echo "fuzz build failed"; exit 2; }

  mkdir -p "$build/findings" "$build/logs" "$build/seeds"
  if [ -n "${KORVEL_FUZZ_CLDF:-}" ]; then
    python3 "$here/fuzz/make_seeds.py" --cut-cldf "$KORVEL_FUZZ_CLDF" "$build/seeds" ||
      { echo "could not cut seeds from $KORVEL_FUZZ_CLDF"; exit 2; }
  fi
  # AddressSanitizer keeps freed blocks from reuse until a quarantine of
  # them is full, and its allocator keeps for good the memory each size of
  # block once took. Over many inputs a quarantine that moves from one size
  # to the next grows the process by far more than any input needs (24,000
  # inputs replayed: 200 MiB at 32 MiB of quarantine, 124 at 8, 77 at none),
  # so the limit would be met by the sanitizer rather than by an input. At
  # 8 MiB a freed block is still kept from reuse for the rest of most inputs.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=8}
  # The targets' temporary database folders go to memory where there is one.
  [ -d /dev/shm ] && export TMPDIR=/dev/shm

  run_one() {
    local t=$1 workers=$2 w status=0 pids=()
    local start=$SECONDS
    mkdir -p "$build/corpus/$t"
    rm -f "$build/logs/$t".*.log
    local seeds=("$here/fuzz/corpus/$t")
    [ -d "$build/seeds/$t" ] && seeds+=("$build/seeds/$t")
    for ((w = 1; w <= workers; w++)); do
      "$build/${t}_fuzz" -runs=$(( (runs + workers - 1) / workers )) "${time_limit[@]}" -seed="$w" -timeout=10 \
        -rss_limit_mb=256 -max_len=8192 -reload=30 -print_final_stats=1 -artifact_prefix="$build/findings/$t-" \
        "$build/corpus/$t" "${seeds[@]}" > "$build/logs/$t.$w.log" 2>&1 &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
    local execs
    execs=$(cat "$build/logs/$t".*.log | grep -o 'stat::number_of_executed_units: *[0-9]*' | grep -o '[0-9]*$' |
      awk '{ n += $1 } END { print n + 0 }')
    local result=ok
    [ "$status" = 0 ] || result="FAILED (status $status, see $build/logs/$t.*.log)"
    local seconds=$((SECONDS - start))
    [ "$seconds" -ge 1 ] || seconds=1
    printf '%-10s %11s executions in %6ss by %s process(es), %7s a second each: %s\n' "$t" "$execs" "$seconds" \
      "$workers" "$((execs / seconds / workers))" "$result" > "$build/logs/$t.summary"
  }

  running=0
  for t in "${targets[@]}"; do
    [ -x "$build/${t}_fuzz" ] || { echo "no target $t"; exit 2; }
    run_one "$t" "${target_workers[$t]}" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
  done
  wait

  failed=0
  for t in "${targets[@]}"; do
    cat "$build/logs/$t.summary"
    grep -q ': ok$' "$build/logs/$t.summary" || failed=1
  done
  exit $failed
}

main "$@"
exit
