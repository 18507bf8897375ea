// The database directory and the dataset descriptor, read by the program's
// choice of a dataset on fuzz/db: piece 0 is the answers, piece 1 replaces
// KORVEL.DIR and piece 2 the sample's descriptor SAMPLE.DSC (with the
// case-label file and the format lines it names); every other file is the
// sample's. The run shows the banner, lists the datasets, takes the choice (a
// number or a typed descriptor name, again after a refusal) and reads the
// descriptor, and ends where the case selection (or, for A KORVEL FILE, the
// reading of a data file) would begin. The session is made once for the
// process (fuzz/kept_session.h).
#include "fuzz/kept_session.h"

KORVEL_FUZZ_TARGET(directory) {
  using namespace korvel;
  static fuzz::KeptSession kept{fuzz::sourcePath("fuzz/db"), {"KORVEL.DIR", "SAMPLE.DSC"}};
  kept.start(0, data, size);
  kept.run(Step{Next::Directory}, [](const Step& step) { return step.next == Next::Directory; });
}
