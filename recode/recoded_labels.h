// The value labels of recoded variables: what each code of a working variable
// stands for after dichotomizing, polycotomizing, inverting and value
// recoding, made from the codes and labels it had before.
//
// The recodings record, for every code a recoded variable has afterwards,
// which earlier codes it holds (its origins); the labels are resolved only
// when an output asks for them (the map page, the exports), from the
// codebook and from the variables' earlier recodings. Recording reads no
// file and writes nothing, so a recoding dialogue looks as it always did.
//
// Contract:
// - A variable's recordings are forgotten whenever its codes are read anew:
//   the retrieval forgets the variables it retrieves, reading a data file
//   back forgets every variable. A variable with no recording is labelled by
//   its codebook entry alone.
// - labelsAfterRecodes() gives, for a recoded variable, its codebook title,
//   `recoded` saying how ("dichotomized at 3, then inverted"), and one value
//   label for every code the variable held right after its last recoding, in
//   code-table order:
//   - a code whose only origin is the same code of the variable before keeps
//     that code's label;
//   - a class of a dichotomy or polycotomy names the old codes and labels it
//     holds ("codes 1-2: nomadic, seminomadic", "code 3: pastoral");
//   - after an inversion or a value recode a code with one origin takes that
//     origin's label (the label moves with its code); one that merged several
//     codes names them ("codes 1, 4: ..."); codes taken from another variable
//     are named with it ("variable 7 code 2: ...").
//   Labels without text are left out of a class's list; texts are trimmed
//   and are as long as they come out (writers cut them to their format).
// - Without a recording it gives the codebook entry unchanged (or nothing).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/codebook_state.h"
#include "core/recode_state.h"
#include "core/working_data.h"

namespace korvel {

struct Session;

// Records a recoding of the target variable (number `target`, position
// `targetPosition`) whose cells were `before` and are now as the working data
// holds them; `sourceBefore` are the cells of the source variable (number
// `source`) the recoding read, per case position 1..caseCount (index 0
// unused). A case whose target cell was set from the source (`fromSource`)
// takes its origin there, any other keeps its own old code as origin.
void recordRecoding(RecodeHistory& history, const WorkingData& data, RecodeKind kind, std::string how, int target,
                    int targetPosition, const std::vector<Code>& before, int source,
                    const std::vector<Code>& sourceBefore, const std::vector<bool>& fromSource);

// The labels of `variable` now, from its codebook entry and its recordings
// (see the contract above).
std::optional<CodebookEntry> labelsAfterRecodes(const RecodeHistory& history, int variable,
                                                const CodebookLookup& codebook);

// A code as outputs show it: without its blanks, "(blank)" for two blanks.
std::string plainCode(Code code);

// The "codes 1-2", "code 3", "codes 1, A" naming of a list of codes in
// code-table order: runs of consecutive numbers are joined with "-".
std::string codesNamed(const std::vector<Code>& codes);

}  // namespace korvel
