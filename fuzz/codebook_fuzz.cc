// The codebook and bibliography files, read by the program itself: piece 0 is
// the answer script, given at the main menu after all 40 societies and
// variables 1-30 were retrieved; pieces 1-4 replace the sample's codebook
// index, its first codebook file, the bibliography index and its first
// bibliography file. The run takes the menu codes that list the codebook or
// codes with value labels, and a new selection (where the bibliography is
// asked for).
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(codebook) {
  korvel::fuzz::runFromMenuOnSample(
      data, size, {"SAMPCB.NDX", "SAMPCB1.TXT", "SAMPBIB.NDX", "SAMPBIB1.TXT"},
      korvel::fuzz::withActions({korvel::Action::ShowCodes, korvel::Action::WriteCodes, korvel::Action::Codebook,
                                 korvel::Action::CodebookIntoFile}));
}
