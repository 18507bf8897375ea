// The variable selection: fills the variable list from typed numbers (with
// ranges) or from a set of the dataset's variable-options file, decides the
// orientation, and leads to the retrieval.
//
// `entry` is VariableSelection (the start: add mode when the last menu choice
// asked for it and no case selection came just before, and the skip of the
// entry for new cases in the normal orientation) or VariableEntry (the prompt
// again). On acceptance the working data holds the final variable list (the
// kept variables first in add mode, session.selection.keptCount of them), a cleared
// variable index and the orientation; the retrieval fills the rest. Until a
// list is accepted the working lists stay as they were. -1 goes to the case
// selection; a missing options file to the typed case entry; the bibliography
// (once its warning is accepted) to the Bibliography step, with
// session.bibliographyMode set.
#pragma once

#include "core/session.h"

namespace korvel {

inline constexpr int OptionsPerPage = 23;

Step selectVariables(Session& session, Next entry);

}  // namespace korvel
