/*
 * Reports on the console an output file given up after a failed write, and lines cut for length.
 */
#include "core/session.h"

#include "core/format.h"

namespace korvel {

void Session::abandonOutput() {
  if (!output) return;
  std::string name = output->name();
  output->close();
  // Once this is empty, toFile skips later records, so the message comes once per file.
  output.reset();
  writeFailed = true;
  console.line(" File " + name + " could not be written completely: the disk may be full");
}

void Session::tellLongLines() {
  // The callback captures `this`, so the destructor has to replace it.
  files.setLongLineNotice([this](const std::string& name) {
    console.line(" File " + padTo(name, 14) + " has a line of more than " + std::to_string(MaxLineLength) +
                 " characters: the rest of it is passed over");
  });
}

}  // namespace korvel
