// The codebook display in its three uses: the codebook of the working
// variables (codes 11 and 12), the codes and value labels of the selected
// societies (codes 1 and 2 with flag 1), and the bibliography requested in the
// variable selection. Each says where the program goes next.
#pragma once

#include "core/session.h"

namespace korvel {

// Codes 11 and 12: into the output file when one is open.
Step listCodebook(Session& session);
// Codes and value labels of the societies, on the screen or into the file.
Step showCaseValues(Session& session, bool toFile);
// The bibliography of the selected societies.
Step listBibliography(Session& session);

}  // namespace korvel
