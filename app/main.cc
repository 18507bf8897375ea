// korvel: the program's entry point.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/program.h"
#include "core/console.h"
#include "core/files.h"
#include "core/history.h"
#include "core/line_editor.h"
#include "core/platform.h"
#include "core/sample_folder.h"
#include "core/session.h"

namespace {

constexpr const char* Usage =
    "usage: korvel [--cp437 | --utf8] [--large] [--stats] [--no-history] [FOLDER]\n"
    "       korvel --sample DIR\n"
    "  Runs on the database in FOLDER (default: the current folder): KORVEL.DIR,\n"
    "  the dataset descriptors and their files. Output files are written there too.\n"
    "  --cp437    show the map's symbol bytes as they are\n"
    "  --utf8     always show them as Unicode characters\n"
    "  --large    take whole datasets: up to 32767 cases by 2000 variables,\n"
    "             cases as rows (fields widen where numbers pass 9999)\n"
    "  --no-history  keep no answers of this run for the next (also KORVEL_HISTORY=0)\n"
    "  --sample DIR  copy the sample database into DIR (new or empty) and end\n"
    "  --stats    statistics after each cross-tabulation: chi-square, likelihood\n"
    "             ratio, phi or Cramer's V, gamma, Fisher's exact test (2 x 2)\n"
    "             and the association within strata (Cochran-Mantel-Haenszel);\n"
    "             Moran's I of the mapped codes after each map\n"
    "  --help     this text\n"
    "  --version  the program's version\n"
    "  Exit status: 0 after the confirmed exit, 1 when the answers ran out or the\n"
    "  program stopped, 2 for a wrong command line, 3 when an output file or the\n"
    "  screen could not be written completely.\n";

// Line editing and the history of answers (help text and set-up).
constexpr const char* EditingHelp =
    "On a terminal, answers are edited with the arrow keys, and up and down recall\n"
    "earlier ones, kept in $XDG_STATE_HOME/korvel/history (~/.local/state/korvel/history).\n";
constexpr const char* NoEditingHelp = "This build has no line editing: answers are read as plain lines.\n";

// The Windows build says what it lacks in its own words.
void showUsage(std::ostream& out) {
  const std::string_view notes = korvel::platform::buildNotes();
  out << Usage;
  if (!notes.empty())
    out << notes;
  else
    out << (korvel::lineEditingBuilt() ? EditingHelp : NoEditingHelp);
}

bool historyWanted(bool noHistoryOption) {
  const char* setting = std::getenv("KORVEL_HISTORY");
  return !noHistoryOption && !(setting && std::string_view{setting} == "0");
}

// `korvel --sample DIR`: 0 when copied, 2 when refused, 3 when a write failed.
int makeSampleFolder(const char* argv0, const std::filesystem::path& target) {
  auto sample = korvel::installedSample(korvel::runningExecutable(argv0), KORVEL_SAMPLE_RELATIVE, KORVEL_BUILD_DIR,
                                        KORVEL_SOURCE_SAMPLE);
  if (sample.empty()) {
    std::cerr << "korvel: the sample database is not installed beside this program\n";
    return 2;
  }
  auto copy = korvel::copySample(sample, target);
  if (!copy.error.empty()) {
    std::cerr << "korvel: " << copy.error << "\n";
    return copy.refused ? 2 : 3;
  }
  std::cout << "The sample database is in " << target.string() << " (" << copy.files.size()
            << " files). Start on it with: korvel " << korvel::platform::shellWord(target.string()) << "\n";
  return std::cout.flush() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  korvel::platform::useBinaryStandardStreams();
  auto bytes = korvel::platform::screenIsUtf8ByDefault() ? korvel::ScreenBytes::Utf8 : korvel::ScreenBytes::Raw;
  std::filesystem::path folder = ".";
  bool folderGiven = false;
  bool noHistory = false;
  bool cp437 = false;
  bool utf8 = false;
  bool stats = false;
  bool large = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg{argv[i]};
    if (arg == "--help" || arg == "-h") {
      showUsage(std::cout);
      return 0;
    }
    if (arg == "--version") {
      std::cout << "korvel 3.3\n";
      return 0;
    }
    if (arg == "--sample") {
      if (i + 1 >= argc) {
        std::cerr << "korvel: --sample needs a folder\n" << Usage;
        return 2;
      }
      if (i + 2 < argc) {
        std::cerr << "korvel: --sample takes one folder and nothing after it\n" << Usage;
        return 2;
      }
      return makeSampleFolder(argv[0], argv[i + 1]);
    }
    if (arg == "--no-history") {
      noHistory = true;
    } else if (arg == "--cp437") {
      bytes = korvel::ScreenBytes::Raw;
      cp437 = true;
    } else if (arg == "--utf8") {
      bytes = korvel::ScreenBytes::Utf8;
      utf8 = true;
    } else if (arg == "--stats") {
      stats = true;
    } else if (arg == "--large") {
      large = true;
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "korvel: unknown option " << arg << "\n" << Usage;
      return 2;
    } else if (!folderGiven) {
      folder = arg;
      folderGiven = true;
    } else {
      std::cerr << "korvel: only one folder can be given\n" << Usage;
      return 2;
    }
  }
  if (cp437 && utf8) {
    std::cerr << "korvel: --cp437 and --utf8 contradict each other: give one of them\n" << Usage;
    return 2;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::cerr << "korvel: " << folder.string() << " is not a folder\n";
    return 2;
  }
  korvel::platform::setScreenCharacterSet(bytes == korvel::ScreenBytes::Utf8);
  korvel::Console console{std::cin, std::cout, !korvel::platform::isTerminal(korvel::platform::Stream::Input), bytes};
  console.setTerminal(korvel::platform::isTerminal(korvel::platform::Stream::Output));
  console.setNotes(std::cerr);
  // Answers typed on a terminal go through the line editor; piped and
  // redirected sessions never touch it.
  korvel::AnswerHistory history{historyWanted(noHistory)
                                    ? korvel::historyFileFor(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))
                                    : std::filesystem::path{}};
  std::unique_ptr<korvel::LineReader> editor;
  if (korvel::platform::isTerminal(korvel::platform::Stream::Input) &&
      korvel::platform::isTerminal(korvel::platform::Stream::Output) && korvel::lineEditingBuilt()) {
    history.load();
    editor = korvel::terminalLineEditor(history);
    if (editor) console.readThrough(*editor);
  }
  korvel::DiskFileSystem files{folder};
  korvel::Session session{console, files};
  // A closed pipe still ends the run through SIGPIPE, as for any program
  // writing into it; a screen that cannot be written otherwise ends it here.
  auto screenLost = [&] {
    session.closeOutput();
    std::cerr << "korvel: standard output cannot be written\n";
    return 3;
  };
  session.stats = stats;
  if (large) session.setCapacity(korvel::Capacity::whole());
  int status = 0;
  try {
    try {
      status = korvel::runProgram(session);
    } catch (const korvel::EndOfInput&) {
      session.closeOutput();
      console.finish();
      std::cerr << "korvel: end of input\n";
      if (editor) history.save();
      return session.writeFailed ? 3 : 1;
    }
    console.finish();
  } catch (const korvel::ScreenLost&) {
    if (editor) history.save();
    return screenLost();
  }
  if (editor) history.save();
  return session.writeFailed ? 3 : status;
}
