#include "tabulate/analysis_loop.h"

#include "core/main_menu.h"
#include "datafiles/reader.h"

namespace korvel {

MenuChoice runAnalysisLoop(Session& session, MenuChoice choice) {
  while (true) {
    if (choice.code == 16) return choice;
    if (choice.code == 15) readDataFile(session);
    session.closeOutput();
    while (true) {
      choice = mainMenu(session);
      if (choice.code >= 1 && choice.code <= 13) return choice;
      if (choice.code >= 15 && choice.code <= 22) break;
    }
  }
}

}  // namespace korvel
