// The world map of the working variables; `toFile` writes the maps into the
// output file as well.
#pragma once

#include "core/session.h"

namespace korvel {

void mapVariables(Session& session, bool toFile);

}  // namespace korvel
