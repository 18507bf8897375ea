// For the targets that run a few steps of the program rather than a whole
// session: the console, the file system and the session are made once per
// process and reset cheaply before every input, so that a run pays neither
// for a new session's tables nor for new copies of the database's files.
//
// A state is what a session holds after some answers on the base database
// (the start of the run, or the main menu after a selection chain); every
// input starts from one of them, with the base database's files and the
// input's pieces in place (what the last input wrote is gone), the answers
// of the input, no output file and nothing told of cut lines yet.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/layout.h"
#include "database/database_files.h"
#include "fuzz/harness.h"

namespace korvel::fuzz {

// What a session holds but its console, its file system and its output file.
struct SessionState {
  WorkingData data;
  DatasetTables dataset;
  MarginalsCache marginals;
  MapState map;
  CodebookState codebook;
  SelectionState selection;
  FindDeleteState findDelete;
  RecodeHistory recodes;
  bool casesOnly = false;
  int passCount = 0;
  bool bibliographyMode = false;
  Variant variant = Variant::Plain;
  std::string outputName;
  bool stats = false;
  DatabaseFileSet databaseFiles;
  DataSource dataSource = DataSource::Database;

  // Copies assign into the tables the session already has, which keeps
  // their memory.
  void save(const Session& s) {
    data = s.data;
    dataset = s.dataset;
    marginals = s.marginals;
    map = s.map;
    codebook = s.codebook;
    selection = s.selection;
    findDelete = s.findDelete;
    recodes = s.recodes;
    casesOnly = s.casesOnly;
    passCount = s.passCount;
    bibliographyMode = s.bibliographyMode;
    variant = s.variant;
    outputName = s.output.name;
    stats = s.stats;
    databaseFiles = s.databaseFiles;
    dataSource = s.dataSource;
  }
  void restore(Session& s) const {
    s.data = data;
    s.dataset = dataset;
    s.marginals = marginals;
    s.map = map;
    s.codebook = codebook;
    s.selection = selection;
    s.findDelete = findDelete;
    s.recodes = recodes;
    s.casesOnly = casesOnly;
    s.passCount = passCount;
    s.bibliographyMode = bibliographyMode;
    s.variant = variant;
    s.output.close();
    s.output.writeFailed = false;
    s.output.name = outputName;
    s.stats = stats;
    s.databaseFiles = databaseFiles;
    s.dataSource = dataSource;
  }
};

// An input whose first line says where its run starts: the first character
// of that line (0 for an empty input) and the input after the line.
struct Started {
  char start = 0;
  const uint8_t* data = nullptr;
  size_t size = 0;
};
inline Started startOf(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = text.find('\n');
  const size_t skip = lineEnd == text.npos ? size : lineEnd + 1;
  return Started{size > 0 ? text[0] : '\0', data + skip, size - skip};
}

class KeptSession {
 public:
  // `base`: the folder of the base database; `names`: the files that pieces
  // 1.. of an input replace.
  KeptSession(const std::filesystem::path& base, std::vector<std::string> names)
      : database_(base), names_(std::move(names)), run_(std::make_unique<Run>("")) {
    database_.fill(run_->files, {});
    states_.emplace_back().save(run_->session);
  }
  KeptSession(const KeptSession&) = delete;
  KeptSession& operator=(const KeptSession&) = delete;

  // Runs `answers` from `first` on the base database as far as `filter`
  // allows and keeps what the session then holds as a state; returns its
  // number (state 0 is the session as made). The session's console and
  // files are as start() leaves them, so that a state is made as a run is.
  size_t keep(std::string answers, Step first, const StepFilter& filter) {
    Session& s = reset(0, {}, std::move(answers));
    try {
      runProgram(s, first, filter);
    } catch (const EndOfInput&) {
    }
    s.output.close();
    settled_ = NoState;
    // The database files as the base has them, read once for the state
    // rather than at the first output name of every run.
    isDatabaseFile(s, layout::directory::FileName);
    states_.emplace_back().save(s);
    return states_.size() - 1;
  }

  const SessionState& state(size_t number) const { return states_[number]; }

  // The session in `state` for the input: piece 0 is the answers, pieces 1..
  // replace the files named at construction.
  Session& start(size_t state, const uint8_t* data, size_t size) {
    auto parts = splitParts(data, size);
    std::map<std::string, std::string> replaced;
    for (size_t i = 0; i < names_.size() && i + 1 < parts.size(); ++i) replaced[names_[i]] = std::move(parts[i + 1]);
    return reset(state, replaced, std::move(parts[0]));
  }

  // Runs the session of start() from `first` as far as `filter` allows.
  // The session is then reset to the state it started from, so that what
  // the run allocated is freed within the run, as the fuzzer's check for
  // leaks expects of every input.
  void run(Step first, const StepFilter& filter) {
    Session& s = run_->session;
    try {
      runProgram(s, first, filter);
    } catch (const EndOfInput&) {
      // How every run without its last answers ends.
    }
    s.output.close();
    settled_ = NoState;
    reset(started_, {}, std::string());
  }

 private:
  Session& reset(size_t state, const std::map<std::string, std::string>& replaced, std::string answers) {
    Run& r = *run_;
    started_ = state;
    // The console is made anew on the new answers (the session holds it by
    // its place, which stays the same); its destruction sends what it
    // still held to the discarded screen.
    r.console.~Console();
    r.in.str(confined(std::move(answers)));
    r.in.clear();
    new (&r.console) Console(r.in, r.out, true);
    database_.refill(r.files, replaced);
    // The end of the last run put it in its state already.
    if (settled_ != state) states_[state].restore(r.session);
    settled_ = state;
    // The state's set of database files holds for the base database, whose
    // names the reset puts back as they were; where the input's pieces
    // replace or remove one of them, the set is read again as in a new run.
    // (What the set keeps is names and where they lead; identities are
    // taken anew on every question.)
    bool stale = false;
    for (const auto& entry : replaced)
      for (const DatabaseFileSet::Known& k : r.session.databaseFiles.known)
        stale = stale || sameIgnoringCase(k.name, entry.first);
    if (stale) r.session.databaseFiles = DatabaseFileSet{};
    return r.session;
  }

  Database database_;
  std::vector<std::string> names_;
  std::unique_ptr<Run> run_;
  std::vector<SessionState> states_;
  static constexpr size_t NoState = static_cast<size_t>(-1);
  size_t started_ = 0;
  // The state the session is in as it stands; NoState after a run.
  size_t settled_ = NoState;
};

}  // namespace korvel::fuzz
