// The map files, read by the program itself: part 0 is the answer script;
// parts 1-3 replace the sample's coordinates, map-set and base map files.
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(map) { korvel::fuzz::runOnSample(data, size, {"SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP"}); }
