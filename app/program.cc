/*
 * Runs the program as a chain of steps: runProgram carries out the current Step, and the function
 * called for it, or the loop itself, supplies the next one. The menu's choice becomes a Dispatch
 * step, which dispatch turns into a call of the matching action. The session carries the state
 * between steps, including the output file that the menu may open, which stays open during the
 * action and is closed when the loop comes back to the menu or ends.
 */
#include "app/program.h"

#include "app/main_menu.h"
#include "codebook/codebook.h"
#include "codebook/value_labels.h"
#include "core/format.h"
#include "core/marginals_cache.h"
#include "database/case_selection.h"
#include "database/database_files.h"
#include "database/directory.h"
#include "database/find_delete.h"
#include "database/retrieval.h"
#include "database/selection_chain.h"
#include "database/variable_selection.h"
#include "datafiles/code_grid.h"
#include "datafiles/reader.h"
#include "datafiles/writer.h"
#include "map/map_render.h"
#include "recode/recode.h"
#include "recode/recoded_labels.h"
#include "tabulate/cross_tab.h"
#include "tabulate/marginals.h"

namespace korvel {

void showBanner(Console& console, const Capacity& capacity) {
  console.line("   KORVEL   Version 3.3  2-15-89");
  console.line(" ");
  console.line("   MAPS, TABULATES, MANAGES DATA, CODEBOOKS & CODES for");
  console.line("   VENNARD Electronic Journal");
  console.line(" ");
  // Four columns hold up to 9999 cases; from 10000 on the number gets six.
  const int caseWidth = capacity.maxRows > 9999 ? 6 : 4;
  console.line("    " + rjust(capacity.memoryK(), 4) + "K Maxima:" + rjust(capacity.maxCols, 4) + " Variables " +
               rjust(capacity.maxRows, caseWidth) + " Cases");
  // The reversed orientation: one variable more for fewer cases.
  if (capacity.reversible())
    console.line("              or:" + rjust(capacity.maxVars, 4) + " Variables " + rjust(capacity.maxCols, 4) +
                 " Cases");
}

// The returned function refers to the session and so must not outlive it. The recodes are read at
// each call, so a recoding made after the lookup was built still shows in the labels.
CodebookLookup currentLabels(const Session& session) {
  CodebookLookup codebook = codebookLookup(session);
  return [&session, codebook](int variable) { return labelsAfterRecodes(session.recodes, variable, codebook); };
}

namespace {

// The names no output may replace, for the writers.
NameCheck databaseFiles(Session& session) {
  // The same check that the menu applies to output names, bound to this session, which must
  // outlive it.
  return [&session](std::string_view name) { return isDatabaseFile(session, name); };
}

// The analysis actions: each works on the counted marginals, which are
// brought up to date first (counted only when they are not valid).
void analyse(Session& session, Action action) {
  countMarginals(session);
  switch (action) {
    case Action::Marginals:
      showMarginals(session);
      break;
    case Action::CrossTabs:
      crossTabulate(session, currentLabels(session));
      break;
    default:
      // Reached by whatever countsMarginals accepts besides the two actions above, so an action
      // added there would land in the recoding unless it gets its own case.
      runRecoding(session, action);
      break;
  }
}

}  // namespace

// Works in three stages: actions on the marginals, then those that return before the pass is
// counted, then those on the working data. An action of the last kind must be listed in both
// switches, because the first sends unlisted ones back to the menu.
Step dispatch(Session& session, MenuChoice choice) {
  const Action action = choice.action;
  const bool labels = choice.variant == Variant::ValueLabels;
  if (countsMarginals(action)) {
    analyse(session, action);
    return Step{Next::MainLoop};
  }
  switch (action) {
    case Action::NewDatabase:
      return Step{Next::Directory};
    case Action::Exit:
      return Step{confirmExit(session) ? Next::Exit : Next::MainLoop};
    case Action::NewCases:
      session.casesOnly = true;
      return Step{Next::CaseSelection};
    case Action::NewVariables:
    case Action::NewCasesAndVariables:
      // Adding variables keeps the current selection; otherwise the count is cleared before the
      // selection begins.
      if (choice.variant != Variant::AddVariables) session.selection.keptCount = 0;
      return Step{action == Action::NewVariables ? Next::VariableSelection : Next::CaseSelection};
    case Action::ReadDataFile:
      readDataFile(session);
      return Step{Next::MainLoop};
    case Action::FindOrDelete:
    case Action::ShowCodes:
    case Action::WriteCodes:
    case Action::ShowReversed:
    case Action::WriteReversed:
    case Action::Map:
    case Action::MapIntoFile:
    case Action::Codebook:
    case Action::CodebookIntoFile:
      break;
    case Action::None:
    default:
      // Nothing, or a code no action has: the menu again.
      return Step{Next::MainLoop};
  }
  // The actions on the working data count their passes (finding and deleting
  // cases asks for its mode in the first pass only).
  ++session.passCount;
  switch (action) {
    case Action::FindOrDelete:
      // A true result dispatches the same choice again without passing the menu, so passCount is 1
      // in the first pass and 2 in the next. Going through MainLoop here would reset it.
      return findOrDeleteCases(session) ? Step{Next::Dispatch, choice} : Step{Next::MainLoop};
    case Action::ShowCodes:
      // With value labels, showCaseValues chooses the next step itself, so the way on need not be
      // the menu.
      if (labels) return showCaseValues(session, false);
      displayCodeGrid(session, false);
      return Step{Next::MainLoop};
    case Action::ShowReversed:
      displayCodeGrid(session, true);
      return Step{Next::MainLoop};
    case Action::WriteCodes:
      if (labels) return showCaseValues(session, true);
      writeDataFile(session, databaseFiles(session), currentLabels(session));
      return Step{Next::MainLoop};
    case Action::WriteReversed:
      writeReversedFile(session);
      return Step{Next::MainLoop};
    case Action::Map:
    case Action::MapIntoFile:
      mapVariables(session, action == Action::MapIntoFile, currentLabels(session));
      return Step{Next::MainLoop};
    case Action::Codebook:
    case Action::CodebookIntoFile:
      return listCodebook(session);
    default:
      return Step{Next::MainLoop};
  }
}

// Returns 0 after Exit or when the filter refuses a step, and 1 after Stop. The banner depends on
// the starting step, so choosing a new database later does not repeat it.
int runProgram(Session& session, Step step, const StepFilter& allowed) {
  if (step.next == Next::Directory) showBanner(session.console, session.capacity());
  while (true) {
    // The filter is asked before a step is carried out, the first one included; an empty filter
    // lets all steps through.
    if (allowed && !allowed(step)) {
      session.output.close();
      return 0;
    }
    switch (step.next) {
      case Next::Directory:
        step = chooseDataset(session);
        break;
      case Next::CaseSelection:
      case Next::TypedCaseEntry:
        step = selectCases(session, step.next);
        break;
      case Next::VariableSelection:
      case Next::VariableEntry:
        step = selectVariables(session, step.next);
        break;
      case Next::Retrieval:
        retrieveVariables(session);
        step = Step{Next::MainLoop};
        break;
      case Next::Bibliography:
        step = listBibliography(session);
        // Leaving the chain without a retrieval: the working lists as they were.
        if (!withinChain(step.next)) cancelChain(session);
        break;
      case Next::MainLoop: {
        // Must come before mainMenu, which may open the file for the next action. Closing after it
        // would shut that new file before anything was written.
        session.output.close();
        MenuChoice choice = mainMenu(session);
        // Cleared between the menu and the dispatch: NewCases sets casesOnly again in dispatch,
        // and the value then lasts through the selection steps until the next menu choice.
        session.casesOnly = false;
        session.passCount = 0;
        step = Step{Next::Dispatch, choice};
        break;
      }
      case Next::Dispatch:
        step = dispatch(session, step.choice);
        break;
      case Next::Exit:
        session.output.close();
        return 0;
      case Next::Stop:
        session.output.close();
        return 1;
    }
  }
}

}  // namespace korvel
