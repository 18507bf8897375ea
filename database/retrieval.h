// The retrieval: reads the codes of the listed variables for the listed cases
// from the dataset's data files into the code matrix.
#pragma once

#include "core/session.h"

namespace korvel {

void retrieveVariables(Session& session);

}  // namespace korvel
