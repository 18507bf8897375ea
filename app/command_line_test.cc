/*
 * Checks the command-line parser with two tables of word lists. The first covers which run a line
 * asks for and the error text; the second covers the settings left for a program run, defaults
 * included. The parser touches no file, so the folder names need not exist.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

using Run = CommandLine::Run;

struct Case {
  std::vector<std::string_view> words;
  Run run;
  // Stays empty for the other runs, which must leave the error unset.
  std::string error;  // Wrong: the message
};

// Each row compares the kind of run and the whole error text, so rewording a message in the parser
// means changing its row here too. Settings are not compared in this test.
TEST(CommandLine, WhatEachLineRuns) {
  const std::vector<Case> cases = {
      {{}, Run::Program, ""},
      {{"db"}, Run::Program, ""},
      {{"--stats", "db", "--large"}, Run::Program, ""},
      {{"--help"}, Run::Help, ""},
      {{"-h"}, Run::Help, ""},
      {{"--version"}, Run::Version, ""},
      // Reading stops at --help and --version: a wrong word after them is not seen.
      {{"--help", "--nonsense"}, Run::Help, ""},
      {{"--version", "a", "b"}, Run::Version, ""},
      {{"--cp437", "--utf8", "--help"}, Run::Help, ""},
      // ... but a wrong word before them is.
      {{"--nonsense", "--help"}, Run::Wrong, "unknown option --nonsense"},
      {{"-x"}, Run::Wrong, "unknown option -x"},
      {{"a", "b"}, Run::Wrong, "only one folder can be given"},
      {{"a", "b", "--help"}, Run::Wrong, "only one folder can be given"},
      {{"--cp437", "--utf8"}, Run::Wrong, "--cp437 and --utf8 contradict each other: give one of them"},
      {{"--utf8", "db", "--cp437"}, Run::Wrong, "--cp437 and --utf8 contradict each other: give one of them"},
      {{"--sample"}, Run::Wrong, "--sample needs a folder"},
      {{"--sample", "dir", "more"}, Run::Wrong, "--sample takes one folder and nothing after it"},
      {{"--sample", "dir"}, Run::Sample, ""},
      {{"--stats", "--sample", "dir"}, Run::Sample, ""},
      // The contradiction is found at the end of the line, which --sample never reaches.
      {{"--cp437", "--utf8", "--sample", "dir"}, Run::Sample, ""},
      // An option's name is its whole word.
      {{"--stat"}, Run::Wrong, "unknown option --stat"},
      {{"--STATS"}, Run::Wrong, "unknown option --STATS"},
  };
  for (const Case& c : cases) {
    std::string line;
    // The words are joined only to label a failure; the parser gets them as separate words, so a
    // folder with a blank in its name stays one word.
    for (auto w : c.words) line += std::string(w) + " ";
    SCOPED_TRACE(line);
    CommandLine got = parseCommandLine(c.words);
    EXPECT_EQ(got.run, c.run);
    EXPECT_EQ(got.error, c.error);
  }
}

TEST(CommandLine, WhatTheProgramRunsOn) {
  struct Settings {
    std::vector<std::string_view> words;
    std::string folder;
    // Empty when neither byte option is given, which must stay distinct from both explicit choices
    // because the caller then picks the default.
    std::optional<ScreenBytes> bytes;
    bool noHistory, stats, large;
  };
  const std::vector<Settings> cases = {
      {{}, ".", std::nullopt, false, false, false},
      {{"my db"}, "my db", std::nullopt, false, false, false},
      {{"--cp437", "db"}, "db", ScreenBytes::Raw, false, false, false},
      {{"--utf8"}, ".", ScreenBytes::Utf8, false, false, false},
      {{"--utf8", "--utf8"}, ".", ScreenBytes::Utf8, false, false, false},
      {{"--no-history", "--stats", "--large", "x"}, "x", std::nullopt, true, true, true},
      {{"x", "--large"}, "x", std::nullopt, false, false, true},
      // An empty word is a folder's name (that no folder has).
      {{""}, "", std::nullopt, false, false, false},
  };
  for (const Settings& c : cases) {
    SCOPED_TRACE(c.folder);
    CommandLine got = parseCommandLine(c.words);
    // Stops the test here on another kind of run, since the settings below matter only for a
    // program run.
    ASSERT_EQ(got.run, Run::Program);
    EXPECT_EQ(got.folder, std::filesystem::path(c.folder));
    EXPECT_EQ(got.bytes, c.bytes);
    EXPECT_EQ(got.noHistory, c.noHistory);
    EXPECT_EQ(got.stats, c.stats);
    EXPECT_EQ(got.large, c.large);
  }
  // The target is the word after --sample, blank included, and an option before it does not shift
  // it: here --sample is at index 1 and the folder at index 2.
  const std::vector<std::string_view> sample = {"--large", "--sample", "new folder"};
  EXPECT_EQ(parseCommandLine(sample).sampleTarget, std::filesystem::path("new folder"));
}

}  // namespace
}  // namespace korvel
