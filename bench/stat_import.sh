#!/usr/bin/env bash
# Times korvel-db's import of an SPSS file of the largest dataset the program
# holds: 32,767 cases of 2,000 numeric columns (1,000 of whole numbers 1-9,
# which keep their codes, and 1,000 of numbers with two decimals, which are
# binned), written by R's haven (bytecode compression, about 325 MB).
#
#   bench/stat_import.sh [KORVEL-DB] [ROWS] [COLUMNS]
#
# KORVEL-DB defaults to build-bench/korvel-db. Reported: the wall and user
# time, the peak resident memory and the memory per value (peak / values).
# Needs Rscript with the haven package.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tool=$(realpath "${1:-$here/../build-bench/korvel-db}")
rows=${2:-32767}
columns=${3:-2000}
work=$(mktemp -d "${TMPDIR:-/tmp}/korvel-stat-XXXXXX")
trap 'rm -rf "$work"' EXIT

Rscript - "$rows" "$columns" "$work/big.sav" <<'R'
args <- commandArgs(trailingOnly = TRUE)
rows <- as.integer(args[1]); cols <- as.integer(args[2])
set.seed(1)
half <- cols %/% 2
codes <- as.data.frame(matrix(sample(1:9, rows * half, replace = TRUE), nrow = rows))
numbers <- as.data.frame(matrix(round(rnorm(rows * (cols - half)), 2), nrow = rows))
names(numbers) <- paste0("c", seq_len(cols - half))
haven::write_sav(cbind(codes, numbers), args[3], compress = "byte")
R
mkdir "$work/db"
/usr/bin/time -f "%e %U %M" -o "$work/time.txt" "$tool" import "$work/big.sav" "$work/db" >/dev/null
read -r wall user kib <"$work/time.txt"
values=$((rows * columns))
printf 'import of %d x %d values (%s bytes): %s s wall, %s s user, peak %d KiB, %.1f bytes a value\n' \
  "$rows" "$columns" "$(stat -c %s "$work/big.sav")" "$wall" "$user" "$kib" "$(echo "$kib * 1024 / $values" | bc -l)"
