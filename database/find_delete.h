// Finding and deleting cases by a range of codes of one variable.
//
// One call is one pass: the user names a working variable, chooses (in the
// first pass of a use only) whether matching cases are found (kept) or
// deleted, and gives a low and a high code. The sample is then culled in
// place. The main loop calls again while the result is true, raising
// session.passCount each time; the mode letter lives in
// session.findDelete.mode between the passes.
//
// Codes match by two-character comparison by byte value: mode F keeps the
// cases with low <= code <= high, mode D those with code < low or code > high.
//
// After a pass that reaches the culling: the CaseList keeps the remaining
// cases in their order, caseCount is their number, the cells of every
// variable follow their cases (through the cell rule, in either orientation)
// and the marginals cache is invalid.
//
// Returns false, leaving the working data alone, when the variable answer is
// Return, 0 or -1, when the mode answer of the first pass is empty, or when
// the low code is empty.
#pragma once

#include "core/session.h"

namespace korvel {

bool findOrDeleteCases(Session& session);

// Keeps the case positions whose code of variable position `variablePosition`
// lies in [low, high] (find) or outside it (delete), compacting the CaseList
// and the cells in place. Returns the number of cases kept.
// REQUIRES 1 <= variablePosition <= variableCount.
int cullCases(WorkingData& data, int variablePosition, Code low, Code high, bool find);

}  // namespace korvel
