// The files of the selection chain, read by the program itself: piece 0 is the
// answer script; pieces 1-4 replace the sample's case-label file, its list of
// sample parts, one part file and the variable-options file. The run goes from
// the banner through the selection chain and ends where the retrieval of the
// codes would begin (the retrieval reads none of these files).
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(selection) {
  korvel::fuzz::runOnSample(data, size, {"SAMPLB.TXT", "SAMPPART.TXT", "SAMPAFR.TXT", "SAMPOPT.TXT"},
                            [](const korvel::Step& step) {
                              return step.next != korvel::Next::Retrieval && korvel::fuzz::toTheMainMenu(step);
                            });
}
