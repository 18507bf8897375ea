// The analysis action loop: carries out the codes 15 and 17-22 (reading a
// data file, marginals, cross-tabulation, recoding), shows the main menu
// itself, and returns the first code it does not own (1-13 or 16) with its
// sub-option flag.
//
// Contract:
// - Every action 17-22 first brings the marginals cache up to date (counting
//   only when it is not valid); recodings recount what they changed.
// - The output file named at a menu is closed before the next menu, so on
//   return session.output is open only when the returned code's own menu
//   call opened one.
// - Codes 0, 14 and codes outside 0-22 chosen at its menu show the menu again.
#pragma once

#include "core/session.h"

namespace korvel {

MenuChoice runAnalysisLoop(Session& session, MenuChoice choice);

}  // namespace korvel
