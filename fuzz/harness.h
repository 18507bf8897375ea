// What every fuzz target shares: splitting one input into an answer script
// and file contents, a database in memory that the program runs on, and the
// registry through which the regression test replays saved inputs in the
// normal build.
//
// An input is split at lines that hold "%%" alone: piece 0 is usually the
// answer script, the later pieces are the contents of the files a target
// names. A piece missing from the input leaves that file as the base database
// has it; a piece that is "!" alone removes the file.
//
// A target returns normally whatever the program does with its input; a
// crash, a hang or a sanitizer report is the finding. The end of input is
// how every answer-driven run stops, so the harness catches EndOfInput, as
// main() does. Below main() the program catches it only to finish what it
// was writing (the maps drawn so far, a page of tables) and throws it on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/program.h"
#include "core/console.h"
#include "core/files.h"
#include "core/memory_files.h"
#include "core/session.h"

namespace korvel::fuzz {

inline std::vector<std::string> splitParts(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  constexpr std::string_view Mark = "\n%%\n";
  size_t start = 0;
  while (true) {
    size_t at = text.find(Mark, start);
    if (at == text.npos) {
      parts.emplace_back(text.substr(start));
      break;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + Mark.size();
  }
  return parts;
}

inline std::string readWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Where the file system of every run is, in memory: an absolute root, so
// that no name of it needs the working folder to be made whole.
inline constexpr const char* MemoryRoot = "/memory";

// A database held in memory for the whole fuzzing process: the base files
// are read from the disk once, and every run gets a file system of its own
// that holds copies of them (with the input's pieces in place of some), so
// a run touches no disk and leaves nothing behind for the next one.
class Database {
 public:
  // `base`: a folder whose regular files make up the base database ("" for none).
  explicit Database(const std::filesystem::path& base) {
    std::error_code ec;
    if (base.empty()) return;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
      if (!entry.is_regular_file()) continue;
      std::string bytes = readWhole(entry.path());
      bytes_ += bytes.size();
      base_.add(entry.path().filename().string(), std::move(bytes));
    }
  }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Files written in a run may hold this much in all before writes fail as on
  // a full disk: enough for every output a run of MaxAnswers answers makes.
  static constexpr size_t WriteRoom = 16u << 20;

  // The base database with `replaced` in place: a name whose bytes are "!"
  // is left out. `files` is made anew, at MemoryRoot.
  void fill(MemoryFileSystem& files, const std::map<std::string, std::string>& replaced) const {
    files.copyFrom(base_);
    replace(files, replaced);
  }

  // The same for a file system that held a run before (what it created is
  // gone), reusing the memory of its files.
  void refill(MemoryFileSystem& files, const std::map<std::string, std::string>& replaced) const {
    files.resetTo(base_);
    replace(files, replaced);
  }

 private:
  void replace(MemoryFileSystem& files, const std::map<std::string, std::string>& replaced) const {
    size_t total = bytes_ + WriteRoom;
    for (const auto& [name, bytes] : replaced) {
      if (bytes == "!") {
        files.erase(files.root() / name);
        continue;
      }
      files.add(name, bytes);
      total += bytes.size();
    }
    files.setCapacity(total);
  }

  MemoryFileSystem base_{MemoryRoot};
  size_t bytes_ = 0;
};

// Where the screen of a run goes: nowhere.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A session with answers from a string, the screen thrown away.
// The file system is the run's own, in memory, at MemoryRoot.
struct Run {
  explicit Run(std::string answers)
      : in(std::move(answers)), console(in, out, true), files(MemoryRoot), session(console, files) {}
  std::istringstream in;
  Discard screen;
  std::ostream out{&screen};
  Console console;
  MemoryFileSystem files;
  Session session;
};

// A run takes at most this many answers. Every dialogue is reached in far
// fewer (the longest session test has 67); longer scripts only go round the
// same dialogues again, and the fuzzer's time would go to that.
inline constexpr int MaxAnswers = 80;

// The answers, at most MaxAnswers of them, with every "/" made "_": a typed
// file name then always names a file in the folder, so that a run can write
// nowhere else on the machine ("../x" or "/x" would, as they would for a user
// who typed them).
inline std::string confined(std::string answers) {
  int lines = 0;
  for (size_t i = 0; i < answers.size(); ++i) {
    if (answers[i] == '/') answers[i] = '_';
    if (answers[i] == '\n' && ++lines == MaxAnswers) {
      answers.resize(i + 1);
      break;
    }
  }
  return answers;
}

// Which part of the program a target runs. Each run goes from the banner
// through the program's own loop of steps and ends at the first step its
// filter refuses, so that the time of a run goes to the files of its target.
// The selection chain up to the main menu: the directory, the descriptor and
// what they name for the selection and the retrieval. (A KORVEL FILE goes on
// to a dispatch, the reading of a data file, which is the reader's.)
inline bool toTheMainMenu(const Step& step) { return step.next != Next::MainLoop && step.next != Next::Dispatch; }
// Into the main loop as well, where it may carry out the actions given, a
// new selection and the exit. Reading a data file goes on into the analysis
// actions as well (marginals, cross-tabulations, recodings) and to the menu
// again after any of them.
inline StepFilter withActions(std::initializer_list<Action> actions) {
  std::vector<Action> allowed(actions);
  for (Action a :
       {Action::NewVariables, Action::NewCases, Action::NewCasesAndVariables, Action::Exit, Action::NewDatabase})
    allowed.push_back(a);
  const bool analysis = std::find(allowed.begin(), allowed.end(), Action::ReadDataFile) != allowed.end();
  return [allowed, analysis](const Step& step) {
    if (step.next != Next::Dispatch) return true;
    if (analysis && (countsMarginals(step.choice.action) || step.choice.action == Action::None ||
                     static_cast<int>(step.choice.action) == 14))
      return true;
    return std::find(allowed.begin(), allowed.end(), step.choice.action) != allowed.end();
  };
}

// Runs the program from the banner on the database with `replaced` in place
// of its files and the answers, as far as `filter` allows. The session's
// tables are large; they are built in the same memory for every run, so that
// a run does not pay for fresh pages.
inline void runProgramOn(const Database& database, const std::map<std::string, std::string>& replaced,
                         const std::string& answers, const StepFilter& filter) {
  alignas(Run) static unsigned char storage[sizeof(Run)];
  auto* run = new (storage) Run(confined(answers));
  database.fill(run->files, replaced);
  try {
    runProgram(run->session, Step{Next::Directory}, filter);
  } catch (const EndOfInput&) {
    // How every run without its last answers ends.
  }
  run->session.output.close();
  run->~Run();
}

// A folder of the source tree, for the base databases of the targets.
inline std::filesystem::path sourcePath(const char* relative) {
  return std::filesystem::path(KORVEL_SOURCE_DIR) / relative;
}

// Runs the program on the database with the files named in `names` taken
// from pieces 1.. of the input and the answers from piece 0.
inline void runOn(const Database& database, const uint8_t* data, size_t size, const std::vector<std::string>& names,
                  const StepFilter& filter) {
  auto parts = splitParts(data, size);
  std::map<std::string, std::string> replaced;
  for (size_t i = 0; i < names.size() && i + 1 < parts.size(); ++i) replaced[names[i]] = std::move(parts[i + 1]);
  runProgramOn(database, replaced, parts[0], filter);
}

// The targets that run the whole program start from fuzz/db, the 40-society
// database the fuzz seeds were written for: small, so that a run is quick.
inline void runOnSample(const uint8_t* data, size_t size, const std::vector<std::string>& names,
                        const StepFilter& filter) {
  static const Database database{sourcePath("fuzz/db")};
  runOn(database, data, size, names, filter);
}

using Target = void (*)(const uint8_t*, size_t);
inline std::map<std::string, Target>& registry() {
  static std::map<std::string, Target> targets;
  return targets;
}
struct Register {
  Register(const char* name, Target target) { registry()[name] = target; }
};

}  // namespace korvel::fuzz

#ifdef KORVEL_FUZZ_MAIN
#define KORVEL_FUZZ_ENTRY(fn)                                               \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
    fn(data, size);                                                         \
    return 0;                                                               \
  }
#else
#define KORVEL_FUZZ_ENTRY(fn)
#endif

// Defines target NAME: its body sees `data` and `size`.
#define KORVEL_FUZZ_TARGET(NAME)                                                        \
  static void NAME##_fuzz_one(const uint8_t* data, size_t size);                        \
  static const ::korvel::fuzz::Register NAME##_fuzz_registered{#NAME, NAME##_fuzz_one}; \
  KORVEL_FUZZ_ENTRY(NAME##_fuzz_one)                                                    \
  static void NAME##_fuzz_one(const uint8_t* data, size_t size)
