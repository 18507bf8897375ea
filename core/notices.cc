/*
 * Puts a fixed two-line warning on the session's console, or nothing when lastFileFound is true.
 */
#include "core/notices.h"

namespace korvel {

void warnIfFileMissing(Session& session) {
  if (session.selection.lastFileFound) return;
  session.console.line(" The file for some or all of your variables does not exist, so some of the ");
  session.console.line(" columns listed are filled wit h missing data (.) symbols");
}

}  // namespace korvel
