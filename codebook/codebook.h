// The codebook display in its three uses: the codebook of the working
// variables (Codebook, CodebookIntoFile), the codes and value labels of the
// selected societies (ShowCodes and WriteCodes with the ValueLabels
// variant), and the bibliography requested in the
// variable selection. Each closes the output file and says where the program
// goes next.
//
// The codebook and bibliography are found through the index files named in
// the dataset descriptor; a missing index is tried three times in a row, and
// that count of failures carries over to the next call until a codebook or
// bibliography file is opened.
#pragma once

#include "core/session.h"

namespace korvel {

// Codebook and CodebookIntoFile: title and value lines of every working variable, into the
// output file when one is open, else on the screen. Then the main menu.
Step listCodebook(Session& session);

// ShowCodes and WriteCodes with value labels: every variable's codebook entry followed by the
// code of every selected society with that code's label (or the codes only,
// as the user chooses). On the screen, the missing-file warning comes first
// when the last data-file check found no file. Then the main menu.
Step showCaseValues(Session& session, bool toFile);

// The bibliography of the selected societies, on the screen. Back to the
// variable selection, or to the main menu after a society that the
// bibliography does not hold. Clears session.bibliographyMode.
Step listBibliography(Session& session);

}  // namespace korvel
