// What the selection chain (directory, cases, variables, retrieval) keeps
// while it runs, and what the finding and deleting of cases keeps between
// its passes.
//
// The chain is open from its first step until the retrieval, or until it
// hands control back without one. While it is open, `before` holds the case
// and variable lists as they were when it opened, so that a chain that ends
// without a retrieval leaves the working data as it found it.
#pragma once

#include <array>
#include <vector>

#include "core/working_data.h"

namespace korvel {

struct SelectionSnapshot {
  std::vector<int> caseList;
  int caseCount = 0;
  std::vector<int> variableList;
  int variableCount = 0;
  std::array<int, MaxVarNumber + 1> variableIndexTable{};
  std::vector<int> selectionList;
  int orientation = 0;
};

struct SelectionState {
  bool chainOpen = false;
  // Set when a case selection has just ended: the variable selection that
  // follows keeps no variables (no add mode).
  bool afterCaseSelection = false;
  SelectionSnapshot before;
  // Add mode: the variables kept from before, 1 .. keptCount; the
  // retrieval places the new ones after them.
  std::vector<int> keptList = std::vector<int>(static_cast<size_t>(MaxVars) + 1, 0);
  int keptCount = 0;
  // Whether the chain's last existence check of a database file (a file the
  // chain opened, or a data file the retrieval looked for) found it; the
  // code grid warns of missing codes when it did not.
  bool lastFileFound = false;
};

// Finding and deleting cases: the mode letter ('F' or 'D') chosen in the
// first pass of one use, kept for the later passes of that use.
struct FindDeleteState {
  char mode = ' ';
};

}  // namespace korvel
