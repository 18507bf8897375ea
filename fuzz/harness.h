// What every fuzz target shares: splitting one input into an answer script
// and file contents, a database folder that the program runs in, and the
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
// how every answer-driven run stops, so the harness catches EndOfInput (the
// program itself never does below main()).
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
#include "core/platform.h"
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

// A database folder that lives for the whole fuzzing process: the base files
// are written once, and after each run the folder is put back as it was
// (files the run wrote are removed, base files it replaced or wrote over are
// written again), so a run costs only the files it touches.
class Folder {
 public:
  // `base`: a folder whose regular files make up the base database ("" for none).
  explicit Folder(const std::filesystem::path& base) {
    path_ = platform::makeTemporaryFolder("korvel-fuzz-");
    std::error_code ec;
    if (!base.empty()) {
      for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        if (!entry.is_regular_file()) continue;
        base_[entry.path().filename().string()] = readWhole(entry.path());
      }
    }
    for (const auto& [name, bytes] : base_) write(name, bytes);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Puts file `name` in place for one run: `bytes`, or no file for "!".
  void replace(const std::string& name, const std::string& bytes) {
    touched_.push_back(name);
    std::error_code ec;
    if (bytes == "!") {
      std::filesystem::remove(path_ / name, ec);
    } else {
      write(name, bytes);
    }
  }
  // Back to the base database, after a run whose file system created the
  // files in `created` (the program writes through nothing else).
  void restore(const std::vector<std::filesystem::path>& created) {
    for (const auto& p : created) touched_.push_back(p.filename().string());
    std::error_code ec;
    std::vector<std::filesystem::path> extra;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
      auto name = entry.path().filename().string();
      if (!base_.count(name)) extra.push_back(entry.path());
    }
    for (const auto& p : extra) std::filesystem::remove_all(p, ec);
    for (const auto& name : touched_) {
      auto it = base_.find(name);
      if (it != base_.end()) write(name, it->second);
    }
    touched_.clear();
  }

 private:
  std::filesystem::path path_;
  std::map<std::string, std::string> base_;
  std::vector<std::string> touched_;
};

// Where the screen of a run goes: nowhere.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A session on a folder, answers from a string, the screen thrown away.
struct Run {
  Run(const std::filesystem::path& folder, std::string answers)
      : in(std::move(answers)), console(in, out, true), files(folder), session(console, files) {}
  std::istringstream in;
  Discard screen;
  std::ostream out{&screen};
  Console console;
  DiskFileSystem files;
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

// Runs the program from the banner on `folder` with the answers, as far as
// `filter` allows, and puts the folder back. The session's tables are large;
// they are built in the same memory for every run, so that a run does not
// pay for fresh pages.
inline void runProgramOn(Folder& folder, const std::string& answers, const StepFilter& filter) {
  alignas(Run) static unsigned char storage[sizeof(Run)];
  auto* run = new (storage) Run(folder.path(), confined(answers));
  try {
    runProgram(run->session, Step{Next::Directory}, filter);
  } catch (const EndOfInput&) {
    // How every run without its last answers ends.
  }
  run->session.closeOutput();
  folder.restore(run->files.created());
  run->~Run();
}

// A folder of the source tree, for the base databases of the targets.
inline std::filesystem::path sourcePath(const char* relative) {
  return std::filesystem::path(KORVEL_SOURCE_DIR) / relative;
}

// Runs the program on `folder` with the files named in `names` taken from
// pieces 1.. of the input and the answers from piece 0, then restores it.
inline void runOn(Folder& folder, const uint8_t* data, size_t size, const std::vector<std::string>& names,
                  const StepFilter& filter) {
  auto parts = splitParts(data, size);
  for (size_t i = 0; i < names.size() && i + 1 < parts.size(); ++i) folder.replace(names[i], parts[i + 1]);
  runProgramOn(folder, parts[0], filter);
}

// The targets that run the whole program start from fuzz/db, the 40-society
// database the fuzz seeds were written for: small, so that a run is quick.
inline void runOnSample(const uint8_t* data, size_t size, const std::vector<std::string>& names,
                        const StepFilter& filter) {
  static Folder folder{sourcePath("fuzz/db")};
  runOn(folder, data, size, names, filter);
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
