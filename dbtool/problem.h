// A problem found in a file: which file, which line (0 when the problem is
// not tied to one line) and what is wrong. The one error value of korvel-db.
#pragma once

#include <string>
#include <utility>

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

// Records `what` as the problem and gives false, for a reader's early
// returns: `if (bad) return failWith(problem, {file, line, "what is wrong"});`
inline bool failWith(Problem& problem, Problem what) {
  problem = std::move(what);
  return false;
}

}  // namespace korvel::db
