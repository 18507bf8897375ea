// The variable selection: fills the variable list from typed numbers or a
// predefined set, decides the orientation, and leads to the retrieval.
// `entry` is VariableSelection (the start, with add mode and casesOnly) or
// VariableEntry (the prompt again).
#pragma once

#include "core/session.h"

namespace korvel {

Step selectVariables(Session& session, Next entry);

}  // namespace korvel
