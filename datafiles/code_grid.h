// The code grid on the screen: one row per case, or with `reversed` one row
// per variable.
#pragma once

#include "core/session.h"

namespace korvel {

void displayCodeGrid(Session& session, bool reversed);

}  // namespace korvel
