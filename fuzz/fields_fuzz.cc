// The console's field rules and number lists: parseFields at every width the
// program uses, the range expansion of the lists read, and the entry of
// variable numbers driven by the input's lines as answers.
#include <algorithm>
#include <vector>

#include "core/input.h"
#include "fuzz/harness.h"

using namespace korvel;

KORVEL_FUZZ_TARGET(fields) {
  auto parts = fuzz::splitParts(data, size);
  const std::string& text = parts[0];
  std::string_view firstLine = std::string_view(text).substr(0, std::min(text.find('\n'), text.size()));

  for (int width : {1, 2, 3, 4, 5, 6, 8}) {
    for (int count : {1, 3, 40, 200}) {
      auto fields = parseFields(firstLine, width, count);
      if (!fields) continue;
      for (int capacity : {1, 40, MaxRows, MaxVars}) {
        std::vector<int> list = *fields;
        list.resize(static_cast<size_t>(std::max(count, capacity)) + 1, 0);
        int n = count;
        expandRanges(list, n, capacity);
      }
    }
  }
  parseNumber(firstLine, 4);
  textField(firstLine, 14);
  codeOf(firstLine);
  foldYesNo(firstLine.empty() ? ' ' : firstLine[0]);

  // The entry of variable numbers: a working list taken from piece 1's first
  // field widths, the answers from piece 0.
  fuzz::Run run{fuzz::confined(text)};
  WorkingData& d = run.session.data;
  int variables = 0;
  if (parts.size() > 1) {
    if (auto numbers = parseFields(parts[1], 5, MaxVars)) {
      for (int v : *numbers) {
        if (v < 1 || v > MaxVarNumber) break;
        d.variableList[++variables] = v;
        d.setVariableIndex(v, variables);
      }
    }
  }
  d.variableCount = variables;
  int mode = size > 0 && data[0] % 2 ? SingleVariableMode : 1;
  try {
    for (int round = 0; round < 64; ++round) {
      int result = 0;
      if (enterNumberList(run.session, run.session.variables(), result, mode, MaxVars) != ListEntry::AskAgain) break;
    }
  } catch (const EndOfInput&) {
  }
}
