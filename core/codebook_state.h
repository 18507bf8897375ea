// What the codebook display keeps between calls: the count of failed disk
// requests and the labels of the last variable listed for the societies.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/working_data.h"

namespace korvel {

inline constexpr int ValueLabelSlots = 20;
inline constexpr size_t LabelWidth = 68;

// The labels of one variable's codes, one slot for a group of codes (see
// valueLabelSlot). Flags are cleared before each variable.
struct ValueLabelCache {
  std::array<std::string, ValueLabelSlots + 1> label{};  // slots 1..20
  std::array<bool, ValueLabelSlots + 1> set{};

  void clear() { set.fill(false); }
};

struct CodebookEntry {
  std::string title;  // columns 16-83 of the variable's header line
  struct Value {
    Code code;
    std::string label;  // 68 characters
  };
  std::vector<Value> values;  // in the order of the codebook's value lines
  // How the working codes were recoded, for labels made after recodings
  // (recode/recoded_labels.h); empty for the codebook's own entry.
  std::string recoded;
};

// A variable's codebook entry by its number, for outputs that show value
// labels (the program's top hands them codebookLookup()).
using CodebookLookup = std::function<std::optional<CodebookEntry>(int variable)>;

struct CodebookState {
  // Failed opens of an index or a codebook file in a row. Kept over calls; it
  // is cleared only when a codebook or bibliography file is about to be opened.
  int diskFailures = 0;
  ValueLabelCache labels;
};

}  // namespace korvel
