// The program's top: start-up, the selection chain, the main menu and the
// dispatch of every action, as one flat loop over steps. runProgram()
// returns the exit status: 0 after the confirmed exit, 1 after the orderly
// stop. The end of input propagates as EndOfInput to the caller.
//
// Every menu is shown by the one MainLoop step: it closes the output file of
// the last action, shows the menu and clears the bookkeeping of one choice
// (casesOnly, passCount). dispatch() carries out the choice: the selections
// go on into the chain, the analysis actions (marginals, cross-tabulations,
// recodings) first bring the marginals cache up to date (counting only when
// it is not valid), and every action ends in the menu again unless it names
// the step that follows it.
#pragma once

#include <functional>

#include "core/session.h"

namespace korvel {

// The start-up banner, with the maxima of the capacity in force.
void showBanner(Console& console, const Capacity& capacity = Capacity::normal());

// The labels of a session's variables as they stand now: the codebook
// entries (codebook/value_labels.h) through the session's recordings
// (recode/recoded_labels.h). The program's top hands them to the outputs
// that show labels.
CodebookLookup currentLabels(const Session& session);

// Carries out one choice of the main menu and says where to go next.
Step dispatch(Session& session, MenuChoice choice);

// Which steps a run may take (for runs that exercise one part of the program).
using StepFilter = std::function<bool(const Step&)>;

// Runs from the banner (or from `first`) until the exit or the orderly stop,
// or, when `allowed` is given, until a step it refuses (status 0).
int runProgram(Session& session, Step first = Step{Next::Directory}, const StepFilter& allowed = {});

}  // namespace korvel
