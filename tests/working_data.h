// Test helper: working data filled straight from code columns.
#pragma once

#include <string>
#include <vector>

#include "core/working_data.h"

namespace korvel::testing {

// Variables `numbers` with `columns[q]` the codes of variable q for cases 1..n
// (every column the same length); case numbers are 1..n.
inline void fillWorkingData(WorkingData& data, const std::vector<int>& numbers,
                            const std::vector<std::vector<std::string>>& columns, int orientation = 0) {
  data.clearVariableIndex();
  data.orientation = orientation;
  data.variableCount = static_cast<int>(numbers.size());
  data.caseCount = columns.empty() ? 0 : static_cast<int>(columns[0].size());
  for (int q = 1; q <= data.variableCount; ++q) {
    data.variableList[static_cast<size_t>(q)] = numbers[static_cast<size_t>(q - 1)];
    data.setVariableIndex(numbers[static_cast<size_t>(q - 1)], q);
  }
  for (int i = 1; i <= data.caseCount; ++i) {
    data.caseList[static_cast<size_t>(i)] = i;
    for (int q = 1; q <= data.variableCount; ++q)
      data.cell(i, q) = Code::from(columns[static_cast<size_t>(q - 1)][static_cast<size_t>(i - 1)]);
  }
}

// `n` copies of `code`, appended to `into`.
inline std::vector<std::string>& repeat(std::vector<std::string>& into, const std::string& code, int n) {
  for (int i = 0; i < n; ++i) into.push_back(code);
  return into;
}

// A column from (code, count) pairs.
inline std::vector<std::string> column(std::initializer_list<std::pair<const char*, int>> groups) {
  std::vector<std::string> out;
  for (auto [code, n] : groups) repeat(out, code, n);
  return out;
}

}  // namespace korvel::testing
