// The program's run: start-up, the selection chain and the main loop, as one
// flat loop over steps. runProgram() returns the exit status: 0 after the
// confirmed exit, 1 after the orderly stop. The end of input propagates as
// EndOfInput to the caller.
#pragma once

#include <functional>

#include "core/session.h"

namespace korvel {

// The start-up banner.
void showBanner(Console& console);

// Carries out one action code of the main loop and says where to go next.
Step dispatch(Session& session, MenuChoice choice);

// Which steps a run may take (for runs that exercise one part of the program).
using StepFilter = std::function<bool(const Step&)>;

// Runs from the banner (or from `first`) until the exit or the orderly stop,
// or, when `allowed` is given, until a step it refuses (status 0).
int runProgram(Session& session, Step first = Step{Next::Directory}, const StepFilter& allowed = {});

}  // namespace korvel
