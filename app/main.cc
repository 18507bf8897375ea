// korvel: the program's entry point.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "core/console.h"
#include "core/files.h"
#include "core/main_loop.h"
#include "core/platform.h"
#include "core/session.h"

namespace {

constexpr const char* Usage =
    "usage: korvel [--cp437 | --utf8] [FOLDER]\n"
    "  Runs on the database in FOLDER (default: the current folder): KORVEL.DIR,\n"
    "  the dataset descriptors and their files. Output files are written there too.\n"
    "  --cp437    show the map's symbol bytes as they are\n"
    "  --utf8     always show them as Unicode characters\n"
    "  --help     this text\n"
    "  --version  the program's version\n"
    "  Exit status: 0 after the confirmed exit, 1 when the answers ran out or the\n"
    "  program stopped, 2 for a wrong command line, 3 when an output file or the\n"
    "  screen could not be written completely.\n";

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  korvel::platform::useBinaryStandardStreams();
  auto bytes = korvel::platform::screenIsUtf8ByDefault() ? korvel::ScreenBytes::Utf8 : korvel::ScreenBytes::Raw;
  std::filesystem::path folder = ".";
  bool folderGiven = false;
  bool cp437 = false;
  bool utf8 = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg{argv[i]};
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "korvel 3.3\n";
      return 0;
    }
    if (arg == "--cp437") {
      bytes = korvel::ScreenBytes::Raw;
      cp437 = true;
    } else if (arg == "--utf8") {
      bytes = korvel::ScreenBytes::Utf8;
      utf8 = true;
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
  korvel::DiskFileSystem files{folder};
  korvel::Session session{console, files};
  // A closed pipe still ends the run through SIGPIPE, as for any program
  // writing into it; a screen that cannot be written otherwise ends it here.
  auto screenLost = [&] {
    session.closeOutput();
    std::cerr << "korvel: standard output cannot be written\n";
    return 3;
  };
  int status = 0;
  try {
    try {
      status = korvel::runProgram(session);
    } catch (const korvel::EndOfInput&) {
      session.closeOutput();
      console.finish();
      std::cerr << "korvel: end of input\n";
      return session.writeFailed ? 3 : 1;
    }
    console.finish();
  } catch (const korvel::ScreenLost&) {
    return screenLost();
  }
  return session.writeFailed ? 3 : status;
}
