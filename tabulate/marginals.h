// Counting the working variables into the marginals cache, and the marginals
// display (action 17).
#pragma once

#include "core/session.h"

namespace korvel {

enum class Refresh { Menu, Continue };

// Brings session.marginals up to date for `actionCode` (17-22, or 2/4 for the
// file writer). With `recomputeOnly` only entries whose varCurrent is clear are
// counted again, nothing is shown, and the result is Menu. For code 17 the
// marginals display follows and the result is Menu; otherwise Continue.
Refresh refreshMarginals(Session& session, int actionCode, bool recomputeOnly);

}  // namespace korvel
