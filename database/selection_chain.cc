/*
 * Guards the working lists while a selection is under way. openChain() copies them into
 * session.selection.before, and cancelChain() copies them back; a list added to one must be added
 * to the other. The matrix codes are not part of the snapshot.
 */
#include "database/selection_chain.h"

#include "core/input.h"

namespace korvel {

std::optional<TextReader> openChainFile(Session& session, std::string_view name) {
  auto reader = openExisting(session, name);
  session.selection.lastFileFound = reader.has_value();
  return reader;
}

void openChain(Session& session) {
  SelectionState& state = session.selection;
  // A later step of the same chain must not renew the snapshot, or a cancel would bring back
  // half-made lists.
  if (state.chainOpen) return;
  const WorkingData& d = session.data;
  SelectionSnapshot& s = state.before;
  s.caseList = d.caseList;
  s.caseCount = d.caseCount;
  s.variableList = d.variableList;
  s.variableCount = d.variableCount;
  s.variableIndexTable = d.variableIndexTable;
  s.selectionList = d.selectionList;
  s.orientation = d.orientation;
  state.chainOpen = true;
  state.afterCaseSelection = false;
}

void closeChain(Session& session) {
  session.selection.chainOpen = false;
  session.selection.afterCaseSelection = false;
}

void cancelChain(Session& session) {
  SelectionState& state = session.selection;
  // With no chain open the snapshot may be old or unfilled, so only the kept count and the flags
  // are reset.
  if (state.chainOpen) {
    WorkingData& d = session.data;
    const SelectionSnapshot& s = state.before;
    d.caseList = s.caseList;
    d.caseCount = s.caseCount;
    d.variableList = s.variableList;
    d.variableCount = s.variableCount;
    d.variableIndexTable = s.variableIndexTable;
    d.selectionList = s.selectionList;
    d.orientation = s.orientation;
  }
  session.selection.keptCount = 0;
  closeChain(session);
}

bool withinChain(Next next) {
  switch (next) {
    case Next::CaseSelection:
    case Next::TypedCaseEntry:
    case Next::VariableSelection:
    case Next::VariableEntry:
    case Next::Retrieval:
      return true;
    default:
      return false;
  }
}

}  // namespace korvel
