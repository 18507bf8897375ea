// Reading a data file made by the program: replaces the working data or
// merges with it.
#pragma once

#include "core/session.h"

namespace korvel {

void readDataFile(Session& session);

}  // namespace korvel
