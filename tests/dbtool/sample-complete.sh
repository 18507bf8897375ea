# Sourced by the damage scripts, in a copy of the sample database: writes the
# auxiliary files of SAMPLE.DSC that the copy does not hold yet (coordinates,
# map set, base map, bibliography and codebook), small and sound, so that the
# check cases see a complete database whatever the sample holds today.
crlf() { printf '%s\r\n' "$@"; }
[ -f SAMPCOOR.DAT ] || for n in $(seq 1 40); do printf '%8.3f%8.3f' "$n" "-$n"; done > SAMPCOOR.DAT
[ -f SAMPMAPS.TXT ] || : > SAMPMAPS.TXT
if [ ! -f SAMPBASE.MAP ]; then
  for n in $(seq 1 28); do crlf "line $n"; done > SAMPBASE.MAP
fi
if [ ! -f SAMPBIB.NDX ]; then
  crlf "   1  40 SAMPBIB.TXT" > SAMPBIB.NDX
  for n in $(seq 1 40); do crlf "$(printf 'QRSN#%3d' "$n")Society $n" "        A source"; done > SAMPBIB.TXT
fi
if [ ! -f SAMPCB.NDX ]; then
  crlf "   1  30 SAMPCB.TXT" > SAMPCB.NDX
  for n in $(seq 1 30); do crlf "$(printf '%4d' "$n")           Variable $n" "           .   Missing data"; done > SAMPCB.TXT
fi
