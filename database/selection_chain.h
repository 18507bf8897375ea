// Opening and ending the selection chain (see selection_state.h).
//
// openChain() takes the snapshot of the working lists unless the chain is
// already open. closeChain() ends it after a retrieval. cancelChain() ends it
// without one and puts the snapshot back: the case list, the variable list,
// their counts, the variable index, the selection list and the orientation
// are then as they were when the chain opened.
#pragma once

#include <optional>
#include <string_view>

#include "core/files.h"
#include "core/session.h"

namespace korvel {

void openChain(Session& session);
void closeChain(Session& session);
void cancelChain(Session& session);

// openExisting() for a file of the chain, noting in session.selection
// whether it was found.
std::optional<TextReader> openChainFile(Session& session, std::string_view name);

// True for the steps that belong to the chain itself.
bool withinChain(Next next);

}  // namespace korvel
