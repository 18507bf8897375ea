/*
 * Turns the cells before and after a recoding into a record of where the new codes came from, and
 * later builds labels by following those records back. recordRecoding() needs the working data to
 * hold the new cells already. labelsAfterRecodes() asks a Resolver for the variable's latest
 * stage; that works down through earlier stages, and those of other variables codes were taken
 * from, towards the codebook at stage 0. codesNamed() words the merged codes and relies on the
 * order recordRecoding() sorted them into.
 */
#include "recode/recoded_labels.h"

#include <algorithm>
#include <utility>

#include "core/code_table.h"
#include "core/session.h"

namespace korvel {

namespace {

// Accepts one or two characters, digits with an optional leading minus, so stoi cannot throw and
// the result lies between -9 and 99. A lone "-", an "A" or an untrimmed " 3" gives nothing.
std::optional<int> numberOf(const std::string& text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return std::nullopt;
  for (size_t k = start; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
  return std::stoi(text);
}

std::string trimmed(const std::string& text) {
  const size_t from = text.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

// An empty result can mean no entry, no such code or a label of blanks; labelFor() treats them
// alike.
std::string labelOf(const std::optional<CodebookEntry>& entry, Code code) {
  if (!entry) return {};
  for (const auto& value : entry->values)
    if (value.code == code) return trimmed(value.label);
  return {};
}

// Resolves the labels of (variable, stage), each at most once per call.
class Resolver {
 public:
  Resolver(const RecodeHistory& history, const CodebookLookup& codebook) : history_(history), codebook_(codebook) {}

  // A result of nothing is kept too. make() comes back here and adds entries while callers still
  // hold references to others, which works because std::map does not move its elements on
  // insertion.
  const std::optional<CodebookEntry>& at(int variable, int stage) {
    const auto key = std::make_pair(variable, stage);
    if (auto it = done_.find(key); it != done_.end()) return it->second;
    std::optional<CodebookEntry> entry = make(variable, stage);
    return done_.emplace(key, std::move(entry)).first->second;
  }

 private:
  std::optional<CodebookEntry> make(int variable, int stage) {
    const std::vector<Recording>& recordings = history_.of(variable);
    if (stage == 0) return codebook_ ? codebook_(variable) : std::nullopt;
    // A stage that was forgotten (its codes read anew) has no labels left.
    if (stage > static_cast<int>(recordings.size())) return std::nullopt;
    const Recording& r = recordings[static_cast<size_t>(stage - 1)];
    CodebookEntry entry;
    {
      const std::optional<CodebookEntry>& earlier = at(variable, stage - 1);
      if (earlier) entry.title = earlier->title;
      entry.recoded = earlier && !earlier->recoded.empty() ? earlier->recoded + ", then " + r.how : r.how;
    }
    // Runs without an earlier entry as well, so classes are named by their codes when there is no
    // codebook.
    for (const RecodedCode& rc : r.codes) entry.values.push_back({rc.code, labelFor(variable, stage, r, rc)});
    return entry;
  }

  std::string labelFor(int variable, int stage, const Recording& r, const RecodedCode& rc) {
    const auto& origins = rc.origins;
    if (origins.size() == 1) {
      const LabelOrigin& o = origins.front();
      const bool own = o.variable == variable && o.stage == stage - 1;
      const bool moves = r.kind == RecodeKind::Inversion || r.kind == RecodeKind::ValueRecode;
      // A dichotomy that turns 3 alone into 1 has one origin but another code and does not move
      // labels, so it goes on to "code 3: ..."; a value recode of 3 to 1 takes the label as it is.
      if (own && (o.code == rc.code || moves)) return labelOf(at(o.variable, o.stage), o.code);
    }
    // Named: the codes of the variable itself first, then those of others.
    std::vector<std::pair<int, std::vector<Code>>> groups;
    std::vector<std::string> labels;
    for (const LabelOrigin& o : origins) {
      // 0 stands for the variable itself, so that the sort below puts its codes first: for
      // variable 8 with origins in 4 and 8 the groups end up as 0, 4.
      const int who = o.variable == variable ? 0 : o.variable;
      auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& x) { return x.first == who; });
      if (g == groups.end()) {
        groups.push_back({who, {}});
        g = groups.end() - 1;
      }
      g->second.push_back(o.code);
      std::string label = labelOf(at(o.variable, o.stage), o.code);
      if (!label.empty()) labels.push_back(std::move(label));
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (const auto& [who, codes] : groups) {
      if (!text.empty()) text += ", ";
      if (who != 0) text += "variable " + std::to_string(who) + " ";
      text += codesNamed(codes);
    }
    for (size_t k = 0; k < labels.size(); ++k) text += (k == 0 ? ": " : ", ") + labels[k];
    return text;
  }

  const RecodeHistory& history_;
  const CodebookLookup& codebook_;
  std::map<std::pair<int, int>, std::optional<CodebookEntry>> done_;
};

}  // namespace

std::string plainCode(Code code) {
  std::string text = trimmed(code.str());
  return text.empty() ? "(blank)" : text;
}

std::string codesNamed(const std::vector<Code>& codes) {
  std::string text = codes.size() == 1 ? "code " : "codes ";
  for (size_t k = 0; k < codes.size();) {
    size_t end = k;  // the run codes[k..end] of consecutive numbers
    auto n = numberOf(trimmed(codes[k].str()));
    while (n && end + 1 < codes.size()) {
      auto next = numberOf(trimmed(codes[end + 1].str()));
      // For 9, 10, 11 `n` stays 9 while `end - k` grows: 9 + 0 + 1 = 10, then 9 + 1 + 1 = 11.
      if (!next || *next != *n + static_cast<int>(end - k) + 1) break;
      ++end;
    }
    if (k > 0) text += ", ";
    text += plainCode(codes[k]);
    if (end > k) text += "-" + plainCode(codes[end]);
    k = end + 1;
  }
  return text;
}

void recordRecoding(RecodeHistory& history, const WorkingData& data, RecodeKind kind, std::string how, int target,
                    int targetPosition, const std::vector<Code>& before, int source,
                    const std::vector<Code>& sourceBefore, const std::vector<bool>& fromSource) {
  // Read before history.add() below: the origins must point at the stage the old codes belonged
  // to, not at the one this recoding creates.
  const int targetStage = history.stage(target), sourceStage = history.stage(source);
  std::vector<RecodedCode> codes;
  for (int i = 1; i <= data.caseCount; ++i) {
    const auto ii = static_cast<size_t>(i);
    const Code now = data.cell(i, targetPosition);
    // Cases past the end of `fromSource` count as not taken, but `before` must reach every case
    // that is not taken and `sourceBefore` every one that is.
    const bool taken = ii < fromSource.size() && fromSource[ii];
    const LabelOrigin origin =
        taken ? LabelOrigin{source, sourceStage, sourceBefore[ii]} : LabelOrigin{target, targetStage, before[ii]};
    auto c = std::find_if(codes.begin(), codes.end(), [&](const RecodedCode& x) { return x.code == now; });
    if (c == codes.end()) {
      codes.push_back({now, {}});
      c = codes.end() - 1;
    }
    if (std::find(c->origins.begin(), c->origins.end(), origin) == c->origins.end()) c->origins.push_back(origin);
  }
  for (RecodedCode& c : codes)
    std::sort(c.origins.begin(), c.origins.end(), [](const LabelOrigin& a, const LabelOrigin& b) {
      // The stage needs no comparing, as within one recording all origins of a variable carry the
      // same one.
      if (a.variable != b.variable) return a.variable < b.variable;
      return listedBefore(a.code, b.code);
    });
  std::sort(codes.begin(), codes.end(),
            [](const RecodedCode& a, const RecodedCode& b) { return listedBefore(a.code, b.code); });
  history.add(target, Recording{kind, std::move(how), std::move(codes)});
}

std::optional<CodebookEntry> labelsAfterRecodes(const RecodeHistory& history, int variable,
                                                const CodebookLookup& codebook) {
  Resolver resolver(history, codebook);
  // The result is copied out, since the resolver's entries end with it. A new resolver per call
  // also means that a recording forgotten in between is noticed.
  return resolver.at(variable, history.stage(variable));
}

}  // namespace korvel
