// A problem found in a file: which file, which line (0 when the problem is
// not tied to one line) and what is wrong. The one error value of korvel-db.
#pragma once

#include <string>

namespace korvel::db {

struct Problem {
  std::string file;
  int line = 0;
  std::string message;

  // "file:line: message", or "file: message" without a line.
  std::string text() const {
    std::string out = file;
    if (line > 0) out += ":" + std::to_string(line);
    return out + ": " + message;
  }
};

}  // namespace korvel::db
