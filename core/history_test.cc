/*
 * Checks the answer history both in memory and through files in temporary folders. The file tests
 * put bytes in place, let load() turn them into answers, add this run's with add(), and let save()
 * merge those with what the file holds by then. What was written is read back through a second
 * history or through contents() and historyLines(), so the merge, the limits and the line rules
 * are checked on the file itself.
 */
#include "core/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/scripted_session.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

std::string numbered(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "answer " + std::to_string(i) + "\n";
  return text;
}

// Binary mode keeps line ends as they are stored, so a comparison sees the exact bytes; a file
// that cannot be opened gives an empty string.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AnswerHistory, FileLinesKeepTheLastThousandAnswers) {
  const std::string tooLong(AnswerHistory::MaxAnswerBytes + 1, 'x');
  // Five lines go in and three come out: the empty one and the one a byte over the limit are
  // dropped, the one of exactly MaxAnswerBytes stays as lines[1], and "last" counts without a line
  // end.
  auto lines = historyLines("1,-6\r\n\n" + tooLong + "\n" + std::string(AnswerHistory::MaxAnswerBytes, 'y') + "\nlast");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "1,-6");
  EXPECT_EQ(lines[2], "last");

  lines = historyLines(numbered(1, 1500));
  ASSERT_EQ(lines.size(), AnswerHistory::MaxAnswers);
  EXPECT_EQ(lines.front(), "answer 501");
  EXPECT_EQ(lines.back(), "answer 1500");
}

// Every answer kept comes back the same from the file, and a file line
// comes back the same once saved.
TEST(AnswerHistory, WhatIsSavedIsReadBackUnchanged) {
  // Each "\r" at a line's end is stripped before the line is judged, so "\r\r" becomes empty and
  // is skipped, while the "\r" inside "c\rd" stays.
  EXPECT_EQ(historyLines("a\r\r\nb\r\n\r\r\nc\rd\n"), (std::vector<std::string>{"a", "b", "c\rd"}));
  AnswerHistory history;
  for (const char* answer : {"4\r", "two\nlines", "\r"}) EXPECT_FALSE(history.add(answer)) << answer;
  EXPECT_TRUE(history.add("x\ry"));

  testing::TempFolder folder;
  const fs::path file = folder.path() / "history";
  {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load() reads it.
    std::ofstream(file, std::ios::binary) << "1\r\r\n2\r\n";
    AnswerHistory first{file};
    first.load();
    first.add("3");
    ASSERT_TRUE(first.save());
    AnswerHistory second{file};
    second.load();
    EXPECT_EQ(second.answers(), first.answers());
    EXPECT_EQ(second.answers(), (std::vector<std::string>{"1", "2", "3"}));
  }
}

TEST(AnswerHistory, KeepsNoEmptyAnswerAndNoRepeatOfTheLast) {
  AnswerHistory history;
  EXPECT_TRUE(history.add("8,-10"));
  EXPECT_FALSE(history.add(""));
  EXPECT_FALSE(history.add("8,-10"));
  EXPECT_TRUE(history.add("Y"));
  // A repeat is compared with the latest answer alone, so "8,-10" is kept again once "Y" stands
  // between.
  EXPECT_TRUE(history.add("8,-10"));
  EXPECT_EQ(history.answers(), (std::vector<std::string>{"8,-10", "Y", "8,-10"}));
  // With the three before them these make 1203 answers; each add() past the limit drops the
  // oldest, which leaves "200" to "1199".
  for (int i = 0; i < 1200; ++i) history.add(std::to_string(i));
  EXPECT_EQ(history.answers().size(), AnswerHistory::MaxAnswers);
  EXPECT_EQ(history.answers().back(), "1199");
}

TEST(AnswerHistory, SaveAddsThisRunToWhatTheFileHoldsThenAndCutsToTheLimit) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "state" / "korvel" / "history";
  {
    // No answer in this run: nothing is written, not even the folders.
    AnswerHistory history{file};
    history.load();
    // With nothing added, save() reports success before it touches the disk.
    EXPECT_TRUE(history.save());
    EXPECT_FALSE(fs::exists(file.parent_path()));
  }
  AnswerHistory first{file};
  first.load();
  first.add("2");
  ASSERT_TRUE(first.save());  // the folders are made
  EXPECT_EQ(contents(file), "2\n");

  fs::remove(file);
  folder.write("state/korvel/history", numbered(1, 995));
  AnswerHistory history{file};
  history.load();
  EXPECT_EQ(history.answers().size(), 995u);
  // Another run ends meanwhile and writes its answers.
  folder.write("state/korvel/history", numbered(1, 998));
  // In memory there are now 999 answers, but save() reads the file again: 998 there and 4 of this
  // run make 1002, so the oldest two go. "answer 3" is then first, "answer 998" is at index 995
  // and this run's four fill 996 to 999.
  for (int i = 0; i < 4; ++i) history.add("mine " + std::to_string(i));
  ASSERT_TRUE(history.save());
  auto saved = historyLines(contents(file));
  ASSERT_EQ(saved.size(), AnswerHistory::MaxAnswers);
  EXPECT_EQ(saved.front(), "answer 3");
  EXPECT_EQ(saved[995], "answer 998");
  EXPECT_EQ(saved.back(), "mine 3");
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

// Answers of this run stay the latest when the file is read again, after
// the file's; one that repeats the file's last answer is not kept twice.
TEST(AnswerHistory, AnswersOfThisRunStayAfterAReload) {
  testing::TempFolder folder;
  folder.write("history", "x\ny\n");
  AnswerHistory history{folder.path() / "history"};
  // Kept because nothing is loaded yet, so there is no earlier "y" to compare with; the repeat is
  // found in load(), which puts this run's answers after the file's.
  EXPECT_TRUE(history.add("y"));
  EXPECT_TRUE(history.add("a"));
  history.load();
  EXPECT_EQ(history.answers(), (std::vector<std::string>{"x", "y", "a"}));
  folder.write("history", "x\na\n");
  // The "y" left out by the first load() is still among this run's answers. The file now ends in
  // "a", so "y" is no repeat and both are appended.
  history.load();
  EXPECT_EQ(history.answers(), (std::vector<std::string>{"x", "a", "y", "a"}));
}

TEST(AnswerHistory, AFileThatCannotBeReadOrWrittenIsPassedOver) {
  testing::TempFolder folder;
  // A folder in place of the file, a file in place of its folder, no file.
  fs::create_directories(folder.path() / "history");
  folder.write("plain", "x");
  // load() passes over each path because none is a regular file. save() fails for a different
  // reason each time: a file cannot replace a folder, no folder can be made where "plain" is a
  // file, and an empty path is refused at once.
  for (const fs::path& file : {folder.path() / "history", folder.path() / "plain" / "history", fs::path{}}) {
    AnswerHistory history{file};
    history.load();
    EXPECT_TRUE(history.answers().empty()) << file;
    EXPECT_TRUE(history.add("5"));
    EXPECT_FALSE(history.save()) << file;
  }
  EXPECT_TRUE(fs::is_directory(folder.path() / "history"));
  EXPECT_EQ(contents(folder.path() / "plain"), "x");
}

TEST(AnswerHistory, AnOverlongFileIsReadFromItsEnd) {
  testing::TempFolder folder;
  // The 9 MiB line puts the start of the 8 MiB tail inside the run of 'z'; the rest of that line
  // is dropped up to its "\n", which leaves the three answers whole.
  std::string text(9u << 20, 'z');  // one huge line, then answers
  text += "\n" + numbered(1, 3);
  folder.write("history", text);
  AnswerHistory history{folder.path() / "history"};
  history.load();
  EXPECT_EQ(history.answers(), historyLines(numbered(1, 3)));
}

TEST(AnswerHistory, FileOfTheEnvironment) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows build has no line editing and keeps no history";
#endif
  struct Case {
    const char* xdg;
    const char* home;
    const char* file;
  };
  const Case cases[] = {
      {"/s", "/h", "/s/korvel/history"},
      {nullptr, "/h", "/h/.local/state/korvel/history"},
      {"", "/h", "/h/.local/state/korvel/history"},
      {"relative", "/h", "/h/.local/state/korvel/history"},  // not absolute: not used
      {nullptr, nullptr, ""},
      {"", "", ""},
  };
  // A null pointer must not be streamed as text, so an unset variable is named instead.
  for (const auto& c : cases) EXPECT_EQ(historyFileFor(c.xdg, c.home), fs::path(c.file)) << (c.xdg ? c.xdg : "(unset)");
}

// Eight runs that end together (threads here, each with its own open file, as
// separate runs have): every answer of every run is in the file afterwards.
TEST(AnswerHistory, RunsThatEndTogetherLoseNoAnswer) {
  testing::TempFolder tmp;
  const fs::path file = tmp.path() / "state" / "korvel" / "history";
  constexpr int Runs = 8, Rounds = 5;
  for (int round = 0; round < Rounds; ++round) {
    std::vector<AnswerHistory> runs;
    for (int r = 0; r < Runs; ++r) {
      runs.emplace_back(file);
      // Every run of the round loads before any of them saves, so what it holds lacks the others'
      // answers; they survive only because save() reads the file again under the lock.
      runs.back().load();
      runs.back().add("round " + std::to_string(round) + " run " + std::to_string(r));
    }
    std::vector<std::thread> threads;
    std::atomic<int> saved{0};
    // The threads hold references into runs, so the vector must not grow from here until they are
    // joined.
    for (auto& run : runs) threads.emplace_back([&] { saved += run.save() ? 1 : 0; });
    // Joining comes before the count is read, and a thread still joinable when destroyed would end
    // the program.
    for (auto& t : threads) t.join();
    EXPECT_EQ(saved, Runs);
  }
  const auto lines = historyLines(contents(file));
  // 8 runs in 5 rounds give 40 answers, far below MaxAnswers, so the cut cannot account for a
  // missing one.
  EXPECT_EQ(lines.size(), static_cast<size_t>(Runs * Rounds));
  for (int round = 0; round < Rounds; ++round)
    for (int r = 0; r < Runs; ++r) {
      const std::string answer = "round " + std::to_string(round) + " run " + std::to_string(r);
      // Exactly one also rules out an answer written twice by the merge.
      EXPECT_EQ(std::count(lines.begin(), lines.end(), answer), 1) << answer;
    }
}

}  // namespace
}  // namespace korvel
