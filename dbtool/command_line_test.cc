/*
 * Checks parseDbCommandLine by its result alone: a table of whole command lines, then closer looks
 * at import's options and find's words. The table runs each line through the parser and compares
 * the command, the message and, for lines that are accepted, the operands. The two later tests
 * look at the fields the table leaves out, such as the title, the column names and the folded
 * words. No file or folder has to exist, as the parser only reads the words.
 */
#include "dbtool/command_line.h"

#include <gtest/gtest.h>

namespace korvel::db {
namespace {

using Command = DbCommandLine::Command;

// An empty error has two meanings here: an accepted line, or a wrong one for which the usage alone
// is the answer. The command tells them apart.
struct Case {
  std::vector<std::string_view> words;
  Command command;
  std::string error;                  // Wrong: the message ("" for the usage alone)
  std::vector<std::string> operands;  // otherwise: the operands
};

TEST(DbCommandLine, WhatEachLineRuns) {
  const std::vector<Case> cases = {
      {{}, Command::Usage, "", {}},
      {{"--help"}, Command::Help, "", {}},
      {{"-h", "import"}, Command::Help, "", {}},
      {{"--version", "check"}, Command::Version, "", {}},
      {{"check", "db"}, Command::Check, "", {"db"}},
      {{"check"}, Command::Wrong, "", {}},
      {{"check", "a", "b"}, Command::Wrong, "", {}},
      {{"variables", "db"}, Command::Variables, "", {"db"}},
      {{"variables", "db", "3"}, Command::Variables, "", {"db", "3"}},
      {{"variables"}, Command::Wrong, "", {}},
      {{"variables", "db", "3", "4"}, Command::Wrong, "", {}},
      {{"export", "db", "1", "out.csv"}, Command::Export, "", {"db", "1", "out.csv"}},
      {{"export", "db", "1"}, Command::Wrong, "", {}},
      {{"export", "db", "1", "a.csv", "b.csv"}, Command::Wrong, "", {}},
      {{"find", "db", "fish"}, Command::Find, "", {"db", "fish"}},
      {{"find", "db"}, Command::Wrong, "", {}},
      {{"find", "db", "--", "()"}, Command::Wrong, "find needs a word of letters or digits", {}},
      {{"import", "cldf", "db"}, Command::Import, "", {"cldf", "db"}},
      {{"import", "--title", "A title", "cldf", "db"}, Command::Import, "", {"cldf", "db"}},
      // The title is the next word, whatever it looks like.
      {{"import", "cldf", "db", "--title", "-x"}, Command::Import, "", {"cldf", "db"}},
      {{"import", "cldf", "db", "--title"}, Command::Wrong, "--title needs a text", {}},
      {{"import", "f.sav", "db", "--lat"}, Command::Wrong, "--lat needs a column name", {}},
      {{"import", "f.sav", "db", "--region", ""}, Command::Wrong, "--region needs a column name", {}},
      {{"import", "cldf", "db", "--quiet"}, Command::Wrong, "unknown option --quiet", {}},
      // A wrong option is found before the count of folders.
      {{"import", "cldf", "--quiet"}, Command::Wrong, "unknown option --quiet", {}},
      {{"import", "cldf"}, Command::Wrong, "", {}},
      // An empty word is an operand, not an option.
      {{"import", "", "db"}, Command::Import, "", {"", "db"}},
      {{"import", "a", "b", "c"}, Command::Wrong, "", {}},
      // Options are read after the command only.
      {{"import", "--help"}, Command::Wrong, "unknown option --help", {}},
      {{"check", "--help"}, Command::Check, "", {"--help"}},
      {{"Check", "db"}, Command::Wrong, "unknown command Check", {}},
      {{"--title", "x"}, Command::Wrong, "unknown command --title", {}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (auto w : c.words) line += std::string(w) + " ";
    // Names the line in a failure's output, as the checks below are shared by the whole table.
    SCOPED_TRACE(line);
    DbCommandLine got = parseDbCommandLine(c.words);
    EXPECT_EQ(got.command, c.command);
    EXPECT_EQ(got.error, c.error);
    // For a wrong line the operands are left unspecified, so the parser may have gathered some
    // before it found the fault.
    if (got.command != Command::Wrong) {
      EXPECT_EQ(got.operands, c.operands);
    }
  }
}

// Options may follow the operands in any order, and a repeated one replaces the earlier value:
// --lat is given as y and then as y2.
TEST(DbCommandLine, ImportsColumnsAndTitle) {
  const std::vector<std::string_view> words = {"import", "f.dta",   "db",   "--lon",        "x",      "--labels",
                                               "name",   "--lat",   "y",    "--glottocode", "glotto", "--region",
                                               "area",   "--title", "Mine", "--lat",        "y2"};
  DbCommandLine got = parseDbCommandLine(words);
  ASSERT_EQ(got.command, Command::Import);
  EXPECT_EQ(got.title, "Mine");
  EXPECT_EQ(got.labels, "name");
  EXPECT_EQ(got.lat, "y2");  // the last one given
  EXPECT_EQ(got.lon, "x");
  EXPECT_EQ(got.region, "area");
  EXPECT_EQ(got.glottocode, "glotto");
  // The first by place on the line, not by the order of the fields: --lon comes before --labels
  // and --lat. The later repeat of --lat does not change it.
  EXPECT_EQ(got.firstColumnOption, "--lon");

  // Without options the fields stay empty, which is how a caller tells that none was given.
  const std::vector<std::string_view> plain = {"import", "cldf", "db"};
  got = parseDbCommandLine(plain);
  EXPECT_EQ(got.firstColumnOption, "");
  EXPECT_EQ(got.title, "");
}

// The number of folded words need not match the number typed: "food-gathering" gives two, "--"
// gives none, and "Fishing" only loses its capital. Three typed words thus become three folded
// ones by chance.
TEST(DbCommandLine, FindFoldsTheTypedWords) {
  const std::vector<std::string_view> words = {"find", "db", "Fishing", "food-gathering", "--"};
  DbCommandLine got = parseDbCommandLine(words);
  ASSERT_EQ(got.command, Command::Find);
  EXPECT_EQ(got.words, (std::vector<std::string>{"fishing", "food", "gathering"}));
}

}  // namespace
}  // namespace korvel::db
