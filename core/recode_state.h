// What the recodings of a run keep for the labels of the recoded codes: for
// every recoded working variable, each of its recodings in turn with the
// earlier codes that every code it held afterwards stands for. Data only:
// recode/recoded_labels.h records the recodings and makes the labels.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/working_data.h"

namespace korvel {

enum class RecodeKind { Dichotomy, Polycotomy, Inversion, ValueRecode };

// A code of `variable` as it stood after `stage` of its recordings (0: as
// retrieved).
struct LabelOrigin {
  int variable = 0;
  int stage = 0;
  Code code;
  friend bool operator==(const LabelOrigin&, const LabelOrigin&) = default;
};

// A code after the recoding and the earlier codes it holds, in code-table
// order.
struct RecodedCode {
  Code code;
  std::vector<LabelOrigin> origins;
};

struct Recording {
  RecodeKind kind = RecodeKind::Dichotomy;
  std::string how;                 // "dichotomized at 3", "inverted", ...
  std::vector<RecodedCode> codes;  // every code the variable held afterwards
};

class RecodeHistory {
 public:
  // The recordings of `variable`, oldest first (empty when it has none).
  const std::vector<Recording>& of(int variable) const {
    static const std::vector<Recording> none;
    auto it = byVariable_.find(variable);
    return it == byVariable_.end() ? none : it->second;
  }
  int stage(int variable) const { return static_cast<int>(of(variable).size()); }
  void add(int variable, Recording recording) { byVariable_[variable].push_back(std::move(recording)); }
  void forget(int variable) { byVariable_.erase(variable); }
  void forgetAll() { byVariable_.clear(); }
  bool empty() const { return byVariable_.empty(); }

 private:
  std::map<int, std::vector<Recording>> byVariable_;
};

}  // namespace korvel
