// The main menu: shows the boxed menu, reads a choice and its sub-option, may
// name and open the output file, and returns the action (core/action.h) with
// its variant.
//
// On return session.output.file is open exactly when a file name was given and the
// file could be created; session.variant holds the variant.
#pragma once

#include "core/session.h"

namespace korvel {

MenuChoice mainMenu(Session& session);

// The exit question; true when the user confirmed.
bool confirmExit(Session& session);

}  // namespace korvel
