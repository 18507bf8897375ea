#!/usr/bin/env bash
# Writes the damaged files of the refusal cases from the PSPP and R fixtures:
#   cut.sav      survey.sav cut after 1000 bytes
#   promise.dta  survey13.dta with its case count set to 4,000,000,000
#                (more than its bytes can hold)
set -eu
cd "$(dirname "$0")"
head -c 1000 survey.sav > cut.sav
python3 - <<'PY'
data = bytearray(open("survey13.dta", "rb").read())
at = data.index(b"<N>") + 3
data[at:at + 4] = (4000000000).to_bytes(4, "little" if b"<byteorder>LSF" in data else "big")
open("promise.dta", "wb").write(data)
PY
