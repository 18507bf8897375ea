/*
 * Dispatches menu codes in an outer loop and, in an inner one, keeps asking the menu until it gets
 * a code to return or to carry out.
 */
#include "tabulate/analysis_loop.h"

#include "core/main_menu.h"
#include "datafiles/reader.h"
#include "recode/recode.h"
#include "tabulate/cross_tab.h"
#include "tabulate/marginals.h"

namespace korvel {

MenuChoice runAnalysisLoop(Session& session, MenuChoice choice) {
  while (true) {
    const int code = choice.code;
    if (code == 16) return choice;
    if (code == 15) {
      readDataFile(session);
    } else if (code >= 17 && code <= 22) {
      // Unless the refresh says Continue, the action is dropped and control goes straight to the
      // menu.
      if (refreshMarginals(session, code, false) == Refresh::Continue) {
        if (code == 18)
          crossTabulate(session);
        else
          runRecoding(session, code);
      }
    }
    while (true) {
      // The menu step: the output file named for the last action ends here.
      session.closeOutput();
      choice = mainMenu(session);
      if (choice.code >= 1 && choice.code <= 13) return choice;
      if (choice.code >= 15 && choice.code <= 22) break;
    }
  }
}

}  // namespace korvel
