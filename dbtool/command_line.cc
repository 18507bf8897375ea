/*
 * Turns a list of argument words, the command first, into one DbCommandLine with the command, its
 * operands and its options. The first word picks the command, and for most commands a helper then
 * checks the rest. A mistake comes back as Command::Wrong with a message, except that a wrong
 * number of operands leaves the message empty.
 */
#include "dbtool/command_line.h"

#include "dbtool/words.h"

namespace korvel::db {

namespace {

using Command = DbCommandLine::Command;

DbCommandLine wrong(std::string message = "") {
  DbCommandLine c;
  c.command = Command::Wrong;
  c.error = std::move(message);
  return c;
}

// import's words: two operands, a title and the columns of a statistics file.
DbCommandLine importLine(std::span<const std::string_view> args) {
  DbCommandLine c;
  c.command = Command::Import;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--title") {
      if (i + 1 >= args.size()) return wrong("--title needs a text");
      c.title = std::string(args[++i]);
    } else if (arg == "--labels" || arg == "--lat" || arg == "--lon" || arg == "--region" || arg == "--glottocode") {
      // Unlike a title, a column name may not be empty. Any other next word is taken as it stands,
      // even one that begins with a dash.
      if (i + 1 >= args.size() || args[i + 1].empty()) return wrong(std::string(arg) + " needs a column name");
      std::string& target = arg == "--labels"   ? c.labels
                            : arg == "--lat"    ? c.lat
                            : arg == "--lon"    ? c.lon
                            : arg == "--region" ? c.region
                                                : c.glottocode;
      // Keeps the first column option met; a repeated option replaces its column name but not
      // this.
      if (c.firstColumnOption.empty()) c.firstColumnOption = std::string(arg);
      target = std::string(args[++i]);
    } else if (!arg.empty() && arg[0] == '-') {
      return wrong("unknown option " + std::string(arg));
    } else {
      c.operands.emplace_back(arg);
    }
  }
  if (c.operands.size() != 2) return wrong();
  return c;
}

// The other commands' words: their operands, so many of them.
DbCommandLine operandsLine(Command command, std::span<const std::string_view> args, size_t fewest, size_t most) {
  if (args.size() < fewest || args.size() > most) return wrong();
  DbCommandLine c;
  c.command = command;
  c.operands.assign(args.begin(), args.end());
  return c;
}

}  // namespace

DbCommandLine parseDbCommandLine(std::span<const std::string_view> args) {
  DbCommandLine c;
  if (args.empty()) return c;
  const std::string_view command = args[0];
  const std::span<const std::string_view> rest = args.subspan(1);
  if (command == "--help" || command == "-h") c.command = Command::Help;
  if (command == "--version") c.command = Command::Version;
  // This relies on a fresh DbCommandLine holding Usage: any other value means help or version was
  // asked for, and further words are ignored.
  if (c.command != Command::Usage) return c;
  if (command == "import") return importLine(rest);
  if (command == "check") return operandsLine(Command::Check, rest, 1, 1);
  if (command == "export") return operandsLine(Command::Export, rest, 3, 3);
  if (command == "variables") return operandsLine(Command::Variables, rest, 1, 2);
  if (command == "find") {
    // The upper limit is the number of words itself, so find takes two operands or more.
    c = operandsLine(Command::Find, rest, 2, rest.size());
    if (c.command != Command::Find) return c;
    // The first operand is kept out of the search words; each later one may yield several words or
    // none.
    for (size_t i = 1; i < c.operands.size(); ++i)
      for (auto& word : typedWords(c.operands[i])) c.words.push_back(std::move(word));
    if (c.words.empty()) return wrong("find needs a word of letters or digits");
    return c;
  }
  return wrong("unknown command " + std::string(command));
}

}  // namespace korvel::db
