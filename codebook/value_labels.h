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
// found. Writes nothing to the screen and changes no session state; when the
// index is there but cannot be read to its end (or not at all), `shortfall`
// (when given) receives what the codebook listing says of it, and the entry
// is looked for in the index lines read before the fault.
std::optional<CodebookEntry> findCodebookEntry(const Session& session, int variable, std::string* shortfall = nullptr);

// findCodebookEntry() for the variables of `session`, as outputs of other
// subsystems are handed it. The first look-up that meets an index that
// cannot be read to its end shows the listing's line for it on the console;
// later look-ups of the same lookup (one action: a table run, a page, an
// export) say nothing more.
CodebookLookup codebookLookup(const Session& session);

}  // namespace korvel
