// Line editing of answers on a terminal.
//
// A LineReader reads one answer with the text already on the screen line as
// its prompt; the console hands it that text instead of writing it, so the
// editor knows where the answer starts and redraws the prompt whole when the
// answer is edited or wraps on a terminal narrower than the line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/history.h"

namespace korvel {

class LineReader {
 public:
  virtual ~LineReader() = default;
  // Shows `prompt`, reads one answer without its line end; nothing at the end
  // of input (Ctrl-D on an empty line).
  virtual std::optional<std::string> read(std::string_view prompt) = 0;
};

// True when this build reads answers on a terminal with line editing.
bool lineEditingBuilt();

// A line editor on the terminal of standard input and output whose up and
// down keys recall `history` (which must outlive it) and which adds every
// answer read to it. Null when this build has no line editing or the
// terminal cannot be set up; the caller then reads answers as plain lines.
std::unique_ptr<LineReader> terminalLineEditor(AnswerHistory& history);

}  // namespace korvel
