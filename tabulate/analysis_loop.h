// The analysis action loop: carries out the codes 15 and 17-22 (reading a
// data file, marginals, cross-tabulation, recoding), shows the main menu
// itself, and returns the first code it does not own (1-13 or 16) with its
// sub-option flag.
#pragma once

#include "core/session.h"

namespace korvel {

MenuChoice runAnalysisLoop(Session& session, MenuChoice choice);

}  // namespace korvel
