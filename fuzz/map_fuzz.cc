// The map files, read by the program itself: piece 0 is the answer script;
// pieces 1-3 replace the sample's coordinates, map-set and base map files. The
// run takes the selection chain and the menu codes of the maps.
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(map) {
  korvel::fuzz::runOnSample(data, size, {"SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP"},
                            korvel::fuzz::withActions({korvel::Action::Map, korvel::Action::MapIntoFile}));
}
