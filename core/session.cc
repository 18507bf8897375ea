/*
 * Shows the file system's long-line notice on the console; the callback holds this, so the
 * destructor replaces it.
 */
#include "core/session.h"

#include "core/format.h"
#include "core/layout.h"

namespace korvel {

void Session::tellLongLines() {
  files.setLongLineNotice([this](const std::string& name) {
    console.line(" File " + padTo(name, layout::NameWidth) + " has a line of more than " +
                 std::to_string(MaxLineLength) + " characters: the rest of it is passed over");
  });
}

}  // namespace korvel
