// For the targets that call the actions of one part of the main menu
// directly rather than through the menu: a session made once per process on
// a database held in memory and taken through a selection chain once, then
// reset cheaply before every input, so that the time of a run goes to the
// files the target reads.
//
// The first line of an input gives the options:
//
//   ACTIONS [CASES [VARIABLES]]
//
// ACTIONS is a word of at most MaxActions characters, one for each action to
// carry out in turn on the same session (the target says what each stands
// for). CASES and VARIABLES are lists of positions in the chain's selection,
// such as "1-5,9"; the working data is cut down to those cases, each once and
// in ascending order ("*", an empty list or one that names no position: all
// of them), and the first MaxVariables of those variables, each once and in
// the order given (no position named: the first MaxVariables), as a new
// selection and retrieval would leave it. The other lines of the first
// piece are the answers, at most MaxAnswers of them; pieces 1.. replace the
// target's files, as in every target (fuzz/harness.h).
//
// Every input runs between start() and finish(): the session has the base
// database's files with the input's pieces in place, the answers, the map and
// codebook state as the chain left them, no output file, and the working data
// of the input's selection; finish() takes away what the input wrote.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/format.h"
#include "fuzz/harness.h"

namespace korvel::fuzz {

inline constexpr size_t MaxActions = 4;
// Variables kept: every listing and map goes through each of them, and more
// would only do the same work again.
inline constexpr size_t MaxVariables = 4;

// The positions 1..count that `list` names ("1-5,9"), in its order, each once.
// Empty for "*", an empty list, or one that names no position.
inline std::vector<int> positionsIn(std::string_view list, int count) {
  std::vector<int> positions;
  std::vector<bool> taken(static_cast<size_t>(count) + 1, false);
  auto take = [&](long p) {
    if (p >= 1 && p <= count && !taken[static_cast<size_t>(p)]) {
      taken[static_cast<size_t>(p)] = true;
      positions.push_back(static_cast<int>(p));
    }
  };
  size_t i = 0;
  auto number = [&](long& n) {
    if (i >= list.size() || !std::isdigit(static_cast<unsigned char>(list[i]))) return false;
    n = 0;
    for (; i < list.size() && std::isdigit(static_cast<unsigned char>(list[i])); ++i)
      n = std::min(n * 10 + (list[i] - '0'), 100000L);
    return true;
  };
  while (i < list.size()) {
    long from = 0;
    if (!number(from)) {
      ++i;
      continue;
    }
    long to = from;
    if (i < list.size() && list[i] == '-') {
      ++i;
      if (!number(to)) to = from;
    }
    if (to < from) std::swap(from, to);
    for (long p = from; p <= std::min(to, static_cast<long>(count)); ++p) take(p);
  }
  return positions;
}

struct ActionOptions {
  std::string actions;  // at most MaxActions characters, at least one
  std::vector<int> cases;
  std::vector<int> variables;
};

// The options of the first line (without its line end).
inline ActionOptions readOptions(std::string_view line, int caseCount, int variableCount) {
  ActionOptions options;
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size() && words.size() < 3) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    size_t end = line.find(' ', i);
    if (end == line.npos) end = line.size();
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  options.actions = words.empty() ? std::string(1, ' ') : std::string(words[0].substr(0, MaxActions));
  if (words.size() > 1) options.cases = positionsIn(words[1], caseCount);
  if (words.size() > 2) options.variables = positionsIn(words[2], variableCount);
  if (options.variables.size() > MaxVariables) options.variables.resize(MaxVariables);
  if (options.variables.empty())
    for (int p = 1; p <= std::min(static_cast<int>(MaxVariables), variableCount); ++p) options.variables.push_back(p);
  std::sort(options.cases.begin(), options.cases.end());
  return options;
}

class MenuAction {
 public:
  // `chain`: the answers that take the session from the banner to the main
  // menu on the base database; `names`: the files that pieces 1.. replace.
  MenuAction(const std::filesystem::path& base, std::string chain, std::vector<std::string> names)
      : database_(base), names_(std::move(names)), run_(std::move(chain)) {
    for (const std::string& name : names_) {
      std::error_code ec;
      const std::filesystem::path path = base / name;
      baseFiles_.push_back(std::filesystem::is_regular_file(path, ec) ? std::optional(readWhole(path)) : std::nullopt);
    }
    database_.fill(run_.files, {});
    baseBytes_ = run_.files.used();
    try {
      runProgram(run_.session, Step{Next::Directory}, toTheMainMenu);
    } catch (const EndOfInput&) {
    }
    run_.session.output.close();
    // A chain that no longer selects anything on the base database would
    // leave every run at an empty selection.
    if (run_.session.data.caseCount == 0 || run_.session.data.variableCount == 0) abort();
    chosen_ = run_.session.data;
    map_ = run_.session.map;
    codebook_ = run_.session.codebook;
  }
  MenuAction(const MenuAction&) = delete;
  MenuAction& operator=(const MenuAction&) = delete;

  // Resets the session for the input and gives its options.
  ActionOptions start(const uint8_t* data, size_t size) {
    auto parts = splitParts(data, size);
    std::string_view first = parts[0];
    const size_t lineEnd = first.find('\n');
    ActionOptions options = readOptions(first.substr(0, lineEnd), chosen_.caseCount, chosen_.variableCount);
    std::map<std::string, std::string> replaced;
    for (size_t i = 0; i < names_.size() && i + 1 < parts.size(); ++i) replaced[names_[i]] = std::move(parts[i + 1]);

    Session& s = run_.session;
    size_t total = baseBytes_ + Database::WriteRoom;
    for (size_t i = 0; i < names_.size(); ++i) {
      auto it = replaced.find(names_[i]);
      changed_[i] = it != replaced.end();
      if (!changed_[i]) continue;
      if (it->second == "!") {
        run_.files.erase(run_.files.root() / names_[i]);
        continue;
      }
      total += it->second.size();
      run_.files.add(names_[i], std::move(it->second));
    }
    run_.files.setCapacity(total);
    run_.in.str(confined(lineEnd == std::string_view::npos ? std::string() : std::string(first.substr(lineEnd + 1))));
    run_.in.clear();
    s.stats = false;
    select(options.cases, options.variables);
    return options;
  }

  // Ends the input's run: the output file closed, the files and the state as
  // they were before it. What the run made is given back within the run, so
  // that the fuzzer sees no more allocations than frees in a run (it looks
  // for leaks after any run that has more).
  void finish() {
    Session& s = run_.session;
    s.output.close();
    s.output.writeFailed = false;
    s.output.name = std::string(layout::NameWidth, ' ');
    // Assigned over the run's own, so that their room serves the next run.
    s.map = map_;
    s.codebook = codebook_;
    for (const std::string& name : written_) run_.files.erase(run_.files.root() / name);
    written_.clear();
    if (!run_.files.created().empty()) {
      // The files are the base database's again after a run in which the
      // program created a file: the file system keeps the name of every file
      // created until then.
      database_.refill(run_.files, {});
      return;
    }
    for (size_t i = 0; i < names_.size(); ++i) {
      if (!changed_[i]) continue;
      if (baseFiles_[i])
        run_.files.add(names_[i], *baseFiles_[i]);
      else
        run_.files.erase(run_.files.root() / names_[i]);
    }
  }

  Session& session() { return run_.session; }

  // Opens the output file `name` (no file of the database), as the menu does
  // for a name typed after a choice; finish() takes it away. (It is opened
  // below the file system's create(), which keeps every name it created for
  // the whole process.)
  void openOutput(const std::string& name) {
    Session& s = run_.session;
    s.output.close();
    s.output.file.emplace(run_.files.openForWriting(run_.files.root() / name), name);
    s.output.name = fit(name, layout::NameWidth);
    if (std::find(written_.begin(), written_.end(), name) == written_.end()) written_.push_back(name);
  }

 private:
  // The working data of the chain, cut down to the positions given.
  void select(const std::vector<int>& cases, const std::vector<int>& variables) {
    if (cases == selectedCases_ && variables == selectedVariables_ && !first_) return;
    first_ = false;
    selectedCases_ = cases;
    selectedVariables_ = variables;
    WorkingData& d = run_.session.data;
    d = chosen_;
    std::vector<int> rows = cases, columns = variables;
    auto all = [](std::vector<int>& list, int count) {
      if (!list.empty()) return;
      for (int p = 1; p <= count; ++p) list.push_back(p);
    };
    all(rows, chosen_.caseCount);
    all(columns, chosen_.variableCount);
    d.caseCount = static_cast<int>(rows.size());
    d.variableCount = static_cast<int>(columns.size());
    d.clearVariableIndex();
    for (size_t i = 0; i < rows.size(); ++i) d.caseList[i + 1] = chosen_.caseList[static_cast<size_t>(rows[i])];
    for (size_t j = 0; j < columns.size(); ++j) {
      const int number = chosen_.variableList[static_cast<size_t>(columns[j])];
      d.variableList[j + 1] = number;
      d.setVariableIndex(number, static_cast<int>(j) + 1);
    }
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t j = 0; j < columns.size(); ++j)
        d.cell(static_cast<int>(i) + 1, static_cast<int>(j) + 1) = chosen_.cell(rows[i], columns[j]);
  }

  Database database_;
  std::vector<std::string> names_;
  std::vector<std::optional<std::string>> baseFiles_;  // of names_, nothing for a file the base lacks
  size_t baseBytes_ = 0;
  std::vector<bool> changed_ = std::vector<bool>(names_.size());  // by the input that runs
  std::vector<std::string> written_;                              // the output files it opened
  Run run_;
  WorkingData chosen_;
  MapState map_;
  CodebookState codebook_;
  std::vector<int> selectedCases_;
  std::vector<int> selectedVariables_;
  bool first_ = true;
};

// The action of the character `c` among `actions`: its place, or, for a
// character that is none of them, its byte value modulo `common`: the first
// `common` actions are those any other character stands for (the slow ones
// are then asked for by name only).
inline size_t actionOf(char c, std::string_view actions, size_t common) {
  const size_t at = actions.find(c);
  return at != std::string_view::npos ? at : static_cast<unsigned char>(c) % common;
}

}  // namespace korvel::fuzz
