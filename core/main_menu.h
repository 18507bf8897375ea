// The main menu: shows the boxed menu, reads a choice and its sub-option, may
// name and open the output file, and returns the action code with its
// sub-option flag.
//
// Codes: 0 nothing; 1/2 codes on the screen/into the file (flag 1: with value
// labels); 3/4 the same reversed; 5/6 map; 7 find or delete cases; 8 new
// variables (flag 2: added); 9 new cases; 10 new cases and variables;
// 11/12 codebook; 13 exit; 15 read a data file; 16 new database; 17 marginals;
// 18 cross-tabulations; 19 recode values; 20 dichotomize; 21 polycotomize;
// 22 invert.
//
// On return session.output is open exactly when a file name was given and the
// file could be created; session.subOptionFlag holds the flag.
#pragma once

#include "core/session.h"

namespace korvel {

MenuChoice mainMenu(Session& session);

// The exit question; true when the user confirmed.
bool confirmExit(Session& session);

}  // namespace korvel
