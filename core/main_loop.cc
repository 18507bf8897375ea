/*
 * Runs the program as a chain of steps: runProgram() hands the current Step to its handler, and
 * the Step that comes back decides the next round. A MainLoop step closes the last output, asks
 * the menu and wraps the answer in a Dispatch step; dispatch() then runs the action or names the
 * selection step that follows. What the handlers need to share travels in the Session.
 */
#include "core/main_loop.h"

#include "codebook/codebook.h"
#include "core/format.h"
#include "core/main_menu.h"
#include "database/case_selection.h"
#include "database/directory.h"
#include "database/find_delete.h"
#include "database/retrieval.h"
#include "database/variable_selection.h"
#include "datafiles/code_grid.h"
#include "datafiles/writer.h"
#include "map/map_render.h"
#include "tabulate/analysis_loop.h"

namespace korvel {

void showBanner(Console& console) {
  console.line("   KORVEL   Version 3.3  2-15-89");
  console.line(" ");
  console.line("   MAPS, TABULATES, MANAGES DATA, CODEBOOKS & CODES for");
  console.line("   VENNARD Electronic Journal");
  console.line(" ");
  console.line("    " + rjust(memoryK(), 4) + "K Maxima:" + rjust(MaxCols, 4) + " Variables " + rjust(MaxRows, 4) +
               " Cases");
  console.line("              or:" + rjust(MaxVars, 4) + " Variables " + rjust(MaxCols, 4) + " Cases");
}

Step dispatch(Session& session, MenuChoice choice) {
  int code = choice.code;
  // These codes go through runAnalysisLoop() first, and the tests below act on the choice it hands
  // back. Code 16 lies in the range, so it leads to the directory only when the analysis loop
  // returns it.
  if (code >= 14 && code <= 22) {
    choice = runAnalysisLoop(session, choice);
    code = choice.code;
  }
  if (code == 0 || code < 0 || code > 22) return Step{Next::MainLoop};
  if (code == 16) return Step{Next::Directory};
  if (code == 13) return Step{confirmExit(session) ? Next::Exit : Next::MainLoop};
  if (code == 9) {
    session.casesOnly = true;
    return Step{Next::CaseSelection};
  }
  if (code == 8 || code == 10) {
    // Adding variables (code 8 with flag 2) keeps keptCount; a fresh selection, by 8 or 10, starts
    // again from 0.
    if (choice.flag != 2) session.keptCount = 0;
    return Step{code == 8 ? Next::VariableSelection : Next::CaseSelection};
  }
  ++session.passCount;
  switch (code) {
    case 7:
      // True repeats the same choice without a menu in between, so passCount, cleared after the
      // menu, is 2 on the second pass.
      return findOrDeleteCases(session) ? Step{Next::Dispatch, choice} : Step{Next::MainLoop};
    case 1:
      if (choice.flag != 0) return showCaseValues(session, false);
      displayCodeGrid(session, false);
      return Step{Next::MainLoop};
    case 3:
      displayCodeGrid(session, true);
      return Step{Next::MainLoop};
    case 2:
    case 4:
      if (code == 2 && choice.flag == 1) return showCaseValues(session, true);
      writeDataFile(session, code == 4);
      return Step{Next::MainLoop};
    case 5:
    case 6:
      mapVariables(session, code == 6);
      return Step{Next::MainLoop};
    case 11:
    case 12:
      return listCodebook(session);
    default:
      return Step{Next::MainLoop};
  }
}

int runProgram(Session& session, Step step, const StepFilter& allowed) {
  if (step.next == Next::Directory) showBanner(session.console);
  while (true) {
    // Tested before the first step too; an empty filter lets the run go on.
    if (allowed && !allowed(step)) {
      session.closeOutput();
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
      case Next::MainLoop: {
        session.closeOutput();
        MenuChoice choice = mainMenu(session);
        // Cleared after the menu but before the dispatch, so that the flag set by code 9 lasts
        // through the selection steps that follow it.
        session.casesOnly = false;
        session.passCount = 0;
        step = Step{Next::Dispatch, choice};
        break;
      }
      case Next::Dispatch:
        step = dispatch(session, step.choice);
        break;
      case Next::Exit:
        session.closeOutput();
        return 0;
      case Next::Stop:
        session.closeOutput();
        return 1;
    }
  }
}

}  // namespace korvel
