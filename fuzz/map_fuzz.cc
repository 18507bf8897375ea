// The map files, read by the program itself: piece 0 is the answer script,
// given at the main menu after all 40 societies and variables 1-30 were
// retrieved; pieces 1-3 replace the sample's coordinates, map-set and base
// map files. The run takes the menu codes of the maps and a new selection.
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(map) {
  korvel::fuzz::runFromMenuOnSample(data, size, {"SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP"},
                                    korvel::fuzz::withActions({korvel::Action::Map, korvel::Action::MapIntoFile}));
}
