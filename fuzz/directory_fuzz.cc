// The database directory and the dataset descriptor, read by the program
// itself: piece 0 is the answer script, piece 1 replaces KORVEL.DIR and piece 2
// the sample's descriptor SAMPLE.DSC; every other file is the sample's.
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(directory) { korvel::fuzz::runOnSample(data, size, {"KORVEL.DIR", "SAMPLE.DSC"}); }
