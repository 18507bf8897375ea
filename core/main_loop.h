// The program's run: start-up, the selection chain and the main loop, as one
// flat loop over steps. runProgram() returns the exit status: 0 after the
// confirmed exit, 1 after the orderly stop. The end of input propagates as
// EndOfInput to the caller.
#pragma once

#include "core/session.h"

namespace korvel {

// The start-up banner.
void showBanner(Console& console);

// Carries out one action code of the main loop and says where to go next.
Step dispatch(Session& session, MenuChoice choice);

// Runs from the banner (or from `first`) until the exit or the orderly stop.
int runProgram(Session& session, Step first = Step{Next::Directory});

}  // namespace korvel
