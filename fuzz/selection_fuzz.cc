// The files of the selection chain, read by the program itself on fuzz/db:
// piece 0 is the answer script; pieces 1-4 replace the sample's case-label
// file, its list of sample parts, one part file and the variable-options
// file. The run goes from the banner through the choice of the dataset (whose
// descriptor reads the case labels) and the selection chain, and ends where
// the retrieval of the codes would begin (the retrieval reads none of these
// files). The session is made once for the process (fuzz/kept_session.h).
#include "fuzz/kept_session.h"

KORVEL_FUZZ_TARGET(selection) {
  using namespace korvel;
  static fuzz::KeptSession kept{fuzz::sourcePath("fuzz/db"),
                                {"SAMPLB.TXT", "SAMPPART.TXT", "SAMPAFR.TXT", "SAMPOPT.TXT"}};
  kept.start(0, data, size);
  kept.run(Step{Next::Directory},
           [](const Step& step) { return step.next != Next::Retrieval && fuzz::toTheMainMenu(step); });
}
