/*
 * Runs one culling pass as a console dialogue. The questions come in a fixed order, variable,
 * mode, low and high code, and each early return stands before the cache is invalidated and the
 * cells are moved, so an abandoned pass changes no case. The culling is split from the dialogue:
 * it knows nothing of prompts and compacts the 1-based sample in one forward sweep.
 */
#include "database/find_delete.h"

#include <string>

#include "core/format.h"
#include "core/input.h"

namespace korvel {
namespace {

// The variable to cull by, or 0 when the user ends or cancels.
int askVariable(Session& session) {
  Console& console = session.console;
  while (true) {
    console.stay(" Enter Variable by which to Find or Delete Cases? <Return> to end ");
    int count = 0;
    int mode = SingleVariableMode;
    switch (enterNumberList(session, session.variables(), count, mode, session.data.capacity.maxVars)) {
      case ListEntry::Cancelled:
        return 0;
      case ListEntry::Done:
        return count == 0 ? 0 : session.data.selectionList[1];
      // The break leaves only the switch, so the loop shows the prompt again.
      case ListEntry::AskAgain:
        break;
    }
  }
}

// 'F' or 'D', or ' ' for an empty answer. A leading blank reads as empty: the
// one character read is then a blank, as for Return alone.
char askMode(Console& console) {
  while (true) {
    console.stay(" F)ind or D)elete Cases?  <Return to end> ");
    std::string answer = console.answer();
    char c = answer.empty() ? ' ' : answer[0];
    if (c == 'f') c = 'F';
    if (c == 'd') c = 'D';
    if (c == 'F' || c == 'D' || c == ' ') return c;
  }
}

}  // namespace

int cullCases(WorkingData& data, int variablePosition, Code low, Code high, bool find) {
  int kept = 0;
  for (int i = 1; i <= data.caseCount; ++i) {
    Code c = data.cell(i, variablePosition);
    bool inRange = low <= c && c <= high;
    // Find drops the cases outside the range, delete those inside. With high below low no code is
    // in range, so find keeps nothing and delete keeps everything.
    if (inRange != find) continue;
    ++kept;
    if (kept == i) continue;  // nothing dropped yet: the case stays where it is
    // Here kept is less than i, so the copy overwrites only positions already judged.
    data.caseList[kept] = data.caseList[i];
    for (int v = 1; v <= data.variableCount; ++v) data.cell(kept, v) = data.cell(i, v);
  }
  // Lowered only after the sweep, as the loop condition reads it on each turn.
  data.caseCount = kept;
  return kept;
}

bool findOrDeleteCases(Session& session) {
  Console& console = session.console;
  console.line(" To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>");
  const int variable = askVariable(session);
  if (variable == 0) return false;

  char& mode = session.findDelete.mode;
  // A stored letter other than F or D brings the question back in later passes too.
  if (session.passCount == 1 || (mode != 'F' && mode != 'D')) {
    mode = askMode(console);
    if (mode == ' ') return false;
  }
  const std::string word = mode == 'F' ? " find  " : "delete ";

  console.line(" Instruct program to " + word + "cases with a RANGE of values:");
  console.line(" entering first a LOW value and then a HIGH value; ");
  console.line(" for a SINGLE value make LOW and HIGH the same");
  console.line(" ");

  console.stay(" LOW value range of Var " + rjust(variable, 4) + " to " + word);
  const Code low = readCode(console);
  if (low == Code{' ', ' '}) return false;
  console.stay("  HI value range of Var " + rjust(variable, 4) + " to " + word);
  const Code high = readCode(console);
  console.line(" Low Value " + low.str() + " Hi Value " + high.str() + "... wait while ... culling sample ...");

  session.marginals.invalidate();
  cullCases(session.data, session.data.variableIndex(variable), low, high, mode == 'F');
  return true;
}

}  // namespace korvel
