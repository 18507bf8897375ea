// Finding and deleting cases by a range of codes of one variable. One call is
// one pass; true asks the main loop for another pass, false ends the action.
#pragma once

#include "core/session.h"

namespace korvel {

bool findOrDeleteCases(Session& session);

}  // namespace korvel
