// The database directory and the dataset descriptor, read by the program
// itself: piece 0 is the answer script, piece 1 replaces KORVEL.DIR and piece 2
// the sample's descriptor SAMPLE.DSC; every other file is the sample's. The
// run goes from the banner through the selection chain and the retrieval (or
// the reading of A KORVEL FILE) to the main menu.
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(directory) {
  korvel::fuzz::runOnSample(data, size, {"KORVEL.DIR", "SAMPLE.DSC"}, korvel::fuzz::toTheMainMenu);
}
