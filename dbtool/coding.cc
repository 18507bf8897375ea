#include "dbtool/coding.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "core/code_table.h"

namespace korvel::db {

// A single character goes to the right: "7" becomes " 7". The missing code, a blank pair and pairs
// with code-table position 0 are refused, and code is left untouched on false.
bool fitsTwoCharacters(const std::string& text, Code& code) {
  std::string t = trim(text);
  if (t.empty() || t.size() > 2) return false;
  Code c = t.size() == 1 ? Code{' ', t[0]} : Code{t[0], t[1]};
  if (c == MISSING || c == Code{' ', ' '} || codeTablePosition(c) == 0) return false;
  code = c;
  return true;
}

bool isSignedScale(const std::set<double>& wholeValues) { return wholeValues.count(-1) && wholeValues.count(0); }

std::string wasLabel(std::string_view value, std::string_view label) {
  std::string out = "was " + std::string(value);
  if (!label.empty()) out += ": " + std::string(label);
  return out;
}

std::string signedScaleChange(const std::string& variableId, std::string_view first, std::string_view last,
                              size_t count) {
  return variableId + ": values " + std::string(first) + " to " + std::string(last) + " renumbered 1 to " +
         std::to_string(count) + " in their order, as codes -1 to -9 are missing data (the codebook gives each value)";
}

std::string exactNumber(double value) {
  char buffer[40];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17).ptr;
  return std::string(buffer, end);
}

// Six significant digits, so 1234567 becomes "1.23457e+06"; the longest such text is far below 32
// characters.
std::string shortNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

namespace {

bool isMissingText(std::string_view value) { return value.empty() || value == "NA"; }

// Avoids saying the name twice. "Low" with "under 10" gives "Low: under 10", but "Low" with "Low,
// under 10" gives the description alone.
std::string codeLabel(const CodeEntry& c) {
  if (c.description.empty() || c.description == c.name) return c.name;
  if (c.name.empty() || c.description.rfind(c.name, 0) == 0) return c.description;
  return c.name + ": " + c.description;
}

// How many societies ahead a variable's rows are fetched.
constexpr int Ahead = 8;
inline void prefetch(const void* at) {
#if defined(__GNUC__)
  __builtin_prefetch(at);
#else
  (void)at;
#endif
}

// The candidates for renumbered codes, in order.
std::vector<Code> freeNumbers() {
  // There are 99 candidates: " 1" to " 9", then "10" to "99". Zero is not among them.
  std::vector<Code> out;
  for (char d = '1'; d <= '9'; ++d) out.push_back(Code{' ', d});
  for (char a = '1'; a <= '9'; ++a)
    for (char b = '0'; b <= '9'; ++b) out.push_back(Code{a, b});
  return out;
}

// The chosen row of every (society, variable) pair: the first with a value.
// Also counts the rows not used (with those the reader left out). Only the rows of the variables
// from..to-1 are taken; chosen[] is by variable of that range, then by
// society (a variable's rows side by side, as they are coded).
std::vector<int> chooseRows(const CldfDataset& in, int from, int to, CodedDataset& out) {
  const size_t width = static_cast<size_t>(to - from);
  const size_t pairs = static_cast<size_t>(out.societies) * width;
  std::vector<int> chosen(pairs, -1);
  std::vector<bool> seen(pairs, false);
  auto pairOf = [&](const DataRow& d) {
    return static_cast<size_t>(d.variable - from) * static_cast<size_t>(out.societies) + static_cast<size_t>(d.society);
  };
  auto hasValue = [&](const DataRow& d) {
    if (d.code >= 0) return !in.codes[static_cast<size_t>(d.code)].missing;
    return !isMissingText(in.data.value(d));
  };
  for (size_t r = 0; r < in.data.size(); ++r) {
    const DataRow& d = in.data[r];
    if (d.variable < from || d.variable >= to) continue;
    size_t p = pairOf(d);
    if (seen[p]) ++out.extraRows;
    seen[p] = true;
    if (chosen[p] < 0 && hasValue(d)) chosen[p] = static_cast<int>(r);
  }
  for (int v = from; v < to && static_cast<size_t>(v) < in.unusedRows.size(); ++v)
    out.extraRows += in.unusedRows[static_cast<size_t>(v)];
  return chosen;
}

// A continuous variable: its numbers binned into 1..9 by rank, the ranges in
// the codebook.
void codeContinuous(const CldfDataset& in, const std::vector<int>& chosen, int from, int v, CodedDataset& out) {
  const Variable& var = in.variables[static_cast<size_t>(v)];
  const int* column = chosen.data() + static_cast<size_t>(v - from) * static_cast<size_t>(out.societies);
  std::vector<std::pair<double, int>> numbers;  // value, society
  for (int s = 0; s < out.societies; ++s) {
    if (s + Ahead < out.societies && column[s + Ahead] >= 0) prefetch(&in.data[static_cast<size_t>(column[s + Ahead])]);
    int r = column[s];
    if (r < 0) continue;
    const DataRow& d = in.data[static_cast<size_t>(r)];
    const std::string_view text = in.data.value(d);
    auto x = parseNumber(text);
    if (!x) {
      out.changes.push_back("data.csv:" + std::to_string(d.line) + ": value \"" + std::string(text) + "\" of " +
                            var.id + " for " + in.societies[static_cast<size_t>(s)].id +
                            " is not a number: written as missing");
      continue;
    }
    numbers.emplace_back(*x, s);
  }
  binNumbers(var, v, std::move(numbers), out);
}

}  // namespace

void binNumbers(const Variable& var, int v, std::vector<std::pair<double, int>> numbers, CodedDataset& out) {
  VariableCoding& coding = out.coding[static_cast<size_t>(v)];
  std::string missingLabel = "Missing data";
  coding.binned = true;
  // By value alone: equal values share their bin whatever their order.
  std::sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const size_t n = numbers.size();
  std::vector<double> lo(10, 0), hi(10, 0);
  std::vector<int> count(10, 0);
  size_t less = 0;
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && numbers[k].first > numbers[k - 1].first) less = k;
    int bin = 1 + static_cast<int>(9 * less / n);
    out.cells[static_cast<size_t>(numbers[k].second) * static_cast<size_t>(out.variables) + static_cast<size_t>(v)] =
        Code{' ', static_cast<char>('0' + bin)};
    if (count[static_cast<size_t>(bin)]++ == 0) lo[static_cast<size_t>(bin)] = numbers[k].first;
    hi[static_cast<size_t>(bin)] = numbers[k].first;
  }
  coding.values.push_back({MISSING, missingLabel});
  std::string unit = var.unit.empty() ? "" : " " + var.unit;
  for (int bin = 1; bin <= 9; ++bin) {
    auto b = static_cast<size_t>(bin);
    if (count[b] == 0) continue;
    std::string range = lo[b] == hi[b] ? shortNumber(lo[b]) : shortNumber(lo[b]) + " to " + shortNumber(hi[b]);
    coding.values.push_back(
        {Code{' ', static_cast<char>('0' + bin)},
         range + unit + " (" + std::to_string(count[b]) + (count[b] == 1 ? " society)" : " societies)")});
  }
  if (n > 0)
    out.changes.push_back(
        var.id + ": " + std::to_string(n) + " numbers binned into" +
        (coding.values.size() - 1 == 9 ? " 1..9" : " " + std::to_string(coding.values.size() - 1) + " bins of 1..9") +
        " by rank (ranges in the codebook)");
}

namespace {

// A categorical or ordinal variable: its source codes and what each became.
struct CodeSet {
  std::vector<std::string> values;  // source code texts, in order
  std::vector<std::string> labels;
  std::map<std::string, size_t, std::less<>> byValue;
  std::vector<Code> codes;

  void add(std::string_view value, const std::string& label) {
    byValue.emplace(value, values.size());
    values.emplace_back(value);
    labels.push_back(label);
  }
};

// Each society's code of variable v as its place in `set`, -1 for none;
// values met only in data.csv join the set.
std::vector<int> placesOfCells(const CldfDataset& in, const std::vector<int>& chosen, int from, int v,
                               const std::map<std::string, std::string, std::less<>>& valueOfName, CodeSet& set,
                               CodedDataset& out) {
  const Variable& var = in.variables[static_cast<size_t>(v)];
  std::vector<int> cellCode(static_cast<size_t>(out.societies), -1);
  const int* column = chosen.data() + static_cast<size_t>(v - from) * static_cast<size_t>(out.societies);
  // The place of a code entry, and of a value's stored text, is found once.
  std::unordered_map<int, int> placeOfEntry, placeOfText;
  for (int s = 0; s < out.societies; ++s) {
    // The rows of one variable lie far apart: the next ones are fetched early.
    if (s + Ahead < out.societies && column[s + Ahead] >= 0) prefetch(&in.data[static_cast<size_t>(column[s + Ahead])]);
    const int r = column[s];
    if (r < 0) continue;
    const DataRow& d = in.data[static_cast<size_t>(r)];
    auto& known = d.code >= 0 ? placeOfEntry : placeOfText;
    const int key = d.code >= 0 ? d.code : static_cast<int>(d.valueAt);
    if (auto k = known.find(key); k != known.end()) {
      cellCode[static_cast<size_t>(s)] = k->second;
      continue;
    }
    const std::string_view text = in.data.value(d);
    std::string_view value;
    if (d.code >= 0) {
      value = in.codes[static_cast<size_t>(d.code)].value;
    } else if (set.byValue.count(text)) {
      value = text;
    } else if (auto named = valueOfName.find(text); named != valueOfName.end() && !named->second.empty()) {
      value = named->second;
    } else {
      value = text;
      if (!value.empty() && !set.byValue.count(value)) {
        set.add(value, std::string(value));
        out.changes.push_back("data.csv:" + std::to_string(d.line) + ": value \"" + std::string(value) + "\" of " +
                              var.id + " is not among its codes in codes.csv: taken as a code of its own");
      }
    }
    if (value.empty()) continue;
    const auto place = set.byValue.find(value);
    if (place == set.byValue.end()) continue;
    cellCode[static_cast<size_t>(s)] = static_cast<int>(place->second);
    known.emplace(key, static_cast<int>(place->second));
  }
  return cellCode;
}

// Codes that fit two characters stay; the others take the free numbers in
// order, and their labels say what they were.
bool assignCodes(const Variable& var, CodeSet& set, VariableCoding& coding, CodedDataset& out, Problem& problem) {
  set.codes.assign(set.values.size(), MISSING);
  std::set<Code> used;
  std::vector<bool> kept(set.values.size(), false);
  for (size_t k = 0; k < set.values.size(); ++k) {
    Code c;
    if (fitsTwoCharacters(set.values[k], c) && !used.count(c)) {
      set.codes[k] = c;
      used.insert(c);
      kept[k] = true;
    }
  }
  std::vector<Code> candidates = freeNumbers();
  size_t next = 0;
  for (size_t k = 0; k < set.values.size(); ++k) {
    if (kept[k]) continue;
    while (next < candidates.size() && used.count(candidates[next])) ++next;
    if (next == candidates.size())
      return failWith(problem, {"codes.csv", 0, "variable " + var.id + " has more codes than two characters can hold"});
    set.codes[k] = candidates[next];
    used.insert(candidates[next]);
    ++coding.renumbered;
    out.changes.push_back(var.id + ": code \"" + set.values[k] + "\" written as \"" + set.codes[k].str() + "\"");
    set.labels[k] = "was " + set.values[k] + ": " + set.labels[k];
  }
  return true;
}

// A variable whose codes are distinct whole numbers running on from -1 to 0:
// codes 1, 2, ... in the order of their values (isSignedScale). `listed`
// gets the places of the set in that order; false, with nothing changed,
// for any other variable.
bool renumberSignedScale(const Variable& var, CodeSet& set, std::vector<size_t>& listed, CodedDataset& out) {
  const std::vector<Code> numbers = freeNumbers();
  if (set.values.empty() || set.values.size() > numbers.size()) return false;
  std::vector<std::pair<long, size_t>> order;  // value, place in the set
  std::set<double> whole;
  for (size_t k = 0; k < set.values.size(); ++k) {
    const std::string& text = set.values[k];
    long n = 0;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc{} || at != text.data() + text.size() || !whole.insert(static_cast<double>(n)).second)
      return false;
    order.emplace_back(n, k);
  }
  if (!isSignedScale(whole)) return false;
  std::sort(order.begin(), order.end());
  set.codes.assign(set.values.size(), MISSING);
  listed.clear();
  for (size_t rank = 0; rank < order.size(); ++rank) {
    const size_t k = order[rank].second;
    set.codes[k] = numbers[rank];
    // A value met only in data.csv is its own label.
    set.labels[k] = wasLabel(set.values[k], set.labels[k] == set.values[k] ? "" : set.labels[k]);
    listed.push_back(k);
  }
  out.changes.push_back(
      signedScaleChange(var.id, set.values[order.front().second], set.values[order.back().second], order.size()));
  return true;
}

// A categorical or ordinal variable: the codes of codes.csv first, then values
// met only in data.csv; codes that do not fit two characters are renumbered.
bool codeCategorical(const CldfDataset& in, const std::vector<size_t>& ownCodes, const std::vector<int>& chosen,
                     int from, int v, CodedDataset& out, Problem& problem) {
  const Variable& var = in.variables[static_cast<size_t>(v)];
  VariableCoding& coding = out.coding[static_cast<size_t>(v)];
  std::string missingLabel = "Missing data";
  CodeSet set;
  std::map<std::string, std::string, std::less<>> valueOfName;
  for (size_t k : ownCodes) {
    const CodeEntry& c = in.codes[k];
    if (!c.missing) valueOfName.emplace(c.name, c.value);
    if (c.missing) {
      if (!c.name.empty()) missingLabel = codeLabel(c);
      continue;
    }
    if (!set.byValue.count(c.value)) set.add(c.value, codeLabel(c));
  }
  const std::vector<int> cellCode = placesOfCells(in, chosen, from, v, valueOfName, set, out);
  std::vector<size_t> listed(set.values.size());
  for (size_t k = 0; k < listed.size(); ++k) listed[k] = k;
  if (!renumberSignedScale(var, set, listed, out) && !assignCodes(var, set, coding, out, problem)) return false;
  for (int s = 0; s < out.societies; ++s) {
    const int place = cellCode[static_cast<size_t>(s)];
    if (place < 0) continue;
    out.cells[static_cast<size_t>(s) * static_cast<size_t>(out.variables) + static_cast<size_t>(v)] =
        set.codes[static_cast<size_t>(place)];
  }
  coding.values.push_back({MISSING, missingLabel});
  for (size_t k : listed) coding.values.push_back({set.codes[k], set.labels[k]});
  return true;
}

}  // namespace

void startCoding(const CldfDataset& in, CodedDataset& out) {
  out = {};
  out.societies = static_cast<int>(in.societies.size());
  out.variables = static_cast<int>(in.variables.size());
  out.cells.assign(static_cast<size_t>(out.societies) * static_cast<size_t>(out.variables), MISSING);
  out.coding.resize(in.variables.size());
  out.societySources = in.societySources;
  out.societySources.resize(in.societies.size());
}

bool codeVariables(const CldfDataset& in, int from, int to, CodedDataset& out, Problem& problem) {
  from = std::max(from, 0);
  to = std::min(to, out.variables);
  if (from >= to) return true;
  const std::vector<int> chosen = chooseRows(in, from, to, out);

  // The codes of each variable, in the order of codes.csv.
  std::map<std::string, std::vector<size_t>> codesOf;
  for (size_t k = 0; k < in.codes.size(); ++k) codesOf[in.codes[k].variableId].push_back(k);

  for (int v = from; v < to; ++v) {
    const Variable& var = in.variables[static_cast<size_t>(v)];
    if (var.type == VariableType::Continuous) {
      codeContinuous(in, chosen, from, v, out);
    } else if (!codeCategorical(in, codesOf[var.id], chosen, from, v, out, problem)) {
      return false;
    }
  }
  return true;
}

bool codeDataset(const CldfDataset& in, CodedDataset& out, Problem& problem) {
  startCoding(in, out);
  return codeVariables(in, 0, out.variables, out, problem);
}

}  // namespace korvel::db
