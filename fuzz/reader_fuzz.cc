// The data-file reader of the read-back, run by the program itself on the
// database of the data-file sessions: piece 0 is the answer script; pieces 1-3
// replace the data files R3.DAT, R2.DAT and NT.DAT that the answers name. The
// run takes the selection chain and the menu codes that show, write and read
// data files.
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(reader) {
  static const korvel::fuzz::Database database{korvel::fuzz::sourcePath("tests/sessions/file-read-merge/db")};
  korvel::fuzz::runOn(
      database, data, size, {"R3.DAT", "R2.DAT", "NT.DAT"},
      korvel::fuzz::withActions({korvel::Action::ShowCodes, korvel::Action::WriteCodes, korvel::Action::ShowReversed,
                                 korvel::Action::WriteReversed, korvel::Action::ReadDataFile}));
}
