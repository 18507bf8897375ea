// The language families of the selected cases, read from the open dataset's
// family file (database/descent.h) for the statistics of --stats.
//
// Contract:
// - `present` is false, and nothing else is filled, when the dataset has no
//   family file that can be opened; nothing is written to the screen.
// - Otherwise, for each case position i (1..caseCount; [0] unused),
//   familyOf[i] is the family's number (0, 1, ... in the order the selection
//   meets them) or -1 for a case of no family (its line missing, blank or
//   breaking the file's rules), and pathOf[i] its classification path with
//   each glottocode turned into a number (empty for no family).
#pragma once

#include <vector>

#include "core/session.h"

namespace korvel {

struct SelectionDescent {
  bool present = false;
  std::vector<int> familyOf;
  std::vector<std::vector<int>> pathOf;
  int families = 0;
};

SelectionDescent readSelectionDescent(Session& session);

}  // namespace korvel
