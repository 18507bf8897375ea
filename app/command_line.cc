/*
 * Turns the words into one result in a single pass from the left. Words that end the reading
 * return from inside the loop; plain options only set fields, so their order does not matter, and
 * conflicts between them are judged after the last word.
 */
#include "app/command_line.h"

namespace korvel {

namespace {

CommandLine wrong(std::string message) {
  CommandLine c;
  c.run = CommandLine::Run::Wrong;
  c.error = std::move(message);
  return c;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
  CommandLine c;
  // The result keeps only the last of the two byte settings, so these flags remember that both
  // were given.
  bool folderGiven = false, cp437 = false, utf8 = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      c.run = CommandLine::Run::Help;
      return c;
    }
    if (arg == "--version") {
      c.run = CommandLine::Run::Version;
      return c;
    }
    if (arg == "--sample") {
      if (i + 1 >= args.size()) return wrong("--sample needs a folder");
      // With two words and i = 0, i + 2 is 2 and passes; a third word is refused.
      if (i + 2 < args.size()) return wrong("--sample takes one folder and nothing after it");
      c.run = CommandLine::Run::Sample;
      c.sampleTarget = args[i + 1];
      return c;
    }
    if (arg == "--no-history") {
      c.noHistory = true;
    } else if (arg == "--cp437") {
      c.bytes = ScreenBytes::Raw;
      cp437 = true;
    } else if (arg == "--utf8") {
      c.bytes = ScreenBytes::Utf8;
      utf8 = true;
    } else if (arg == "--stats") {
      c.stats = true;
    } else if (arg == "--large") {
      c.large = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return wrong("unknown option " + std::string(arg));
    } else if (!folderGiven) {
      // The folder already defaults to ".", so a flag, not its value, tells whether one was named.
      c.folder = arg;
      folderGiven = true;
    } else {
      return wrong("only one folder can be given");
    }
  }
  if (cp437 && utf8) return wrong("--cp437 and --utf8 contradict each other: give one of them");
  return c;
}

}  // namespace korvel
