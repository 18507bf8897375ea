// A variable's codebook entry read quietly, for outputs that show value
// labels beside codes without listing the codebook: the title text and the
// labels of the value lines, as the codebook listing shows them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/codebook_state.h"
#include "core/working_data.h"

namespace korvel {

struct Session;

// The entry of `variable`: found through the codebook index of the dataset
// (the first index line whose range holds the variable), in the file that line
// names, by the section rules of the listing (a block's value lines belong to
// every variable of the block). A line that breaks the layout ends the
// section. Nothing when the index, the file or the variable's header cannot be
// found. Writes nothing to the screen and changes no session state.
std::optional<CodebookEntry> findCodebookEntry(const Session& session, int variable);

// findCodebookEntry() for the variables of `session`, as outputs of other
// subsystems are handed it.
CodebookLookup codebookLookup(const Session& session);

}  // namespace korvel
