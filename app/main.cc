// korvel: the program's entry point.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/command_line.h"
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

// Only the exact value 0 turns the history off through the environment. An unset variable, an
// empty value or "no" leaves it on, and the option wins over all of them.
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

// The console on the standard streams, and on a terminal the line editor
// with the history of answers: piped and redirected sessions never touch it.
std::unique_ptr<korvel::LineReader> editorFor(korvel::Console& console, korvel::AnswerHistory& history) {
  if (!korvel::platform::isTerminal(korvel::platform::Stream::Input) ||
      !korvel::platform::isTerminal(korvel::platform::Stream::Output) || !korvel::lineEditingBuilt())
    return nullptr;
  history.load();
  std::unique_ptr<korvel::LineReader> editor = korvel::terminalLineEditor(history);
  if (editor) console.readThrough(*editor);
  return editor;
}

// Runs the session to its end and gives the exit status: that of the
// program, 1 when the answers ran out, 3 when an output file or the screen
// could not be written.
int runToTheEnd(korvel::Session& session, korvel::Console& console) {
  try {
    int status = 0;
    try {
      status = korvel::runProgram(session);
    } catch (const korvel::EndOfInput&) {
      session.output.close();
      console.finish();
      std::cerr << "korvel: end of input\n";
      return session.output.writeFailed ? 3 : 1;
    }
    console.finish();
    return session.output.writeFailed ? 3 : status;
  } catch (const korvel::ScreenLost&) {
    // A closed pipe still ends the run through SIGPIPE, as for any program
    // writing into it; a screen that cannot be written otherwise ends it here.
    session.output.close();
    std::cerr << "korvel: standard output cannot be written\n";
    return 3;
  }
}

// The program on the database in the folder the command line named.
int runOnDatabase(const korvel::CommandLine& options) {
  const korvel::ScreenBytes bytes = options.bytes.value_or(
      korvel::platform::screenIsUtf8ByDefault() ? korvel::ScreenBytes::Utf8 : korvel::ScreenBytes::Raw);
  korvel::platform::setScreenCharacterSet(bytes == korvel::ScreenBytes::Utf8);
  korvel::Console console{std::cin, std::cout, !korvel::platform::isTerminal(korvel::platform::Stream::Input), bytes};
  console.setTerminal(korvel::platform::isTerminal(korvel::platform::Stream::Output));
  console.setNotes(std::cerr);
  korvel::AnswerHistory history{historyWanted(options.noHistory)
                                    ? korvel::historyFileFor(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))
                                    : std::filesystem::path{}};
  const std::unique_ptr<korvel::LineReader> editor = editorFor(console, history);
  korvel::DiskFileSystem files{options.folder};
  korvel::Session session{console, files};
  session.stats = options.stats;
  if (options.large) session.setCapacity(korvel::Capacity::whole());
  const int status = runToTheEnd(session, console);
  if (editor) history.save();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  korvel::platform::useBinaryStandardStreams();
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  const korvel::CommandLine options = korvel::parseCommandLine(words);
  switch (options.run) {
    case korvel::CommandLine::Run::Help:
      showUsage(std::cout);
      return 0;
    case korvel::CommandLine::Run::Version:
      std::cout << "korvel 3.3\n";
      return 0;
    case korvel::CommandLine::Run::Sample:
      return makeSampleFolder(argv[0], options.sampleTarget);
    case korvel::CommandLine::Run::Wrong:
      std::cerr << "korvel: " << options.error << "\n" << Usage;
      return 2;
    case korvel::CommandLine::Run::Program:
      break;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(options.folder, ec)) {
    std::cerr << "korvel: " << options.folder.string() << " is not a folder\n";
    return 2;
  }
  return runOnDatabase(options);
}
