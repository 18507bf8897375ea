// A build without a line-editing library: answers are read as plain lines.
#include "core/line_editor.h"

namespace korvel {

bool lineEditingBuilt() { return false; }

std::unique_ptr<LineReader> terminalLineEditor(AnswerHistory&) { return nullptr; }

}  // namespace korvel
