/*
 * Gives up an output file, keeping its name for the console message past the reset.
 */
#include "core/output.h"

namespace korvel {

void Output::abandon() {
  if (!file) return;
  std::string shown = file->name();
  file->close();
  file.reset();
  writeFailed = true;
  console_.line(" File " + shown + " could not be written completely: the disk may be full");
}

}  // namespace korvel
