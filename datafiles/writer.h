// Writing the working data into the output file opened by the main menu, in
// the layout the user chooses; `reversed` writes one record per variable.
#pragma once

#include "core/session.h"

namespace korvel {

void writeDataFile(Session& session, bool reversed);

}  // namespace korvel
