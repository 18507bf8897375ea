/*
 * Drives the loop with typed answers and compares the returned menu choice, then the screen and
 * the output file. Each run gets its own scripted session over two cases of two variables, so
 * marginals cached in one run cannot serve another. The answers must match the prompts one for
 * one, because a prompt added or removed shifts the answers after it.
 */
#include "tabulate/analysis_loop.h"

#include <gtest/gtest.h>

#include "tabulate/test_data.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

size_t occurrences(const std::string& text, const std::string& piece) {
  size_t n = 0;
  // The search resumes one character after a match's start, so overlapping matches are counted
  // too.
  for (size_t pos = text.find(piece); pos != std::string::npos; pos = text.find(piece, pos + 1)) ++n;
  return n;
}

TEST(AnalysisLoop, ServesItsOwnCodesAndReturnsTheOthers) {
  struct Case {
    const char* what;
    MenuChoice start;
    const char* answers;
    MenuChoice result;
  };
  const Case cases[] = {
      {"marginals, then new cases", {17, 0}, "\n1\n\n", {9, 0}},
      {"code 14 shows the menu", {14, 0}, "\n0\n2\n2\n", {8, 2}},
      {"16 goes back at once", {16, 0}, "", {16, 0}},
      {"16 chosen at the loop's menu", {17, 0}, "c\n4\n1\n", {16, 0}},
      {"exit chosen at the loop's menu", {18, 0}, "\n\n\n\n-1\n9\n", {13, 0}},
  };
  for (const auto& c : cases) {
    testing::ScriptedSession s{c.answers};
    testing::fillWorkingData(s.session.data, {1, 2}, {{" 1", " 2"}, {" 1", " 1"}});
    EXPECT_EQ(runAnalysisLoop(s.session, c.start), c.result) << c.what;
  }
}

TEST(AnalysisLoop, CountsOnceAndClosesTheFileBeforeTheMenu) {
  // Marginals, marginals again, cross-tabs into a file, -1, then exit.
  testing::ScriptedSession s{"\n8\n\n\n8\n1\nxt.txt\n1\n\n\n\n2\n1\n\n-1\n9\n"};
  testing::fillWorkingData(s.session.data, {1, 2}, {{" 1", " 2"}, {" 1", " 1"}});
  EXPECT_EQ(runAnalysisLoop(s.session, {17, 0}), (MenuChoice{13, 0}));
  EXPECT_FALSE(s.session.output);
  const std::string screen = s.screen();
  // Both listings and the cross-tabulation need the marginals, but only the first action computes
  // them.
  EXPECT_EQ(occurrences(screen, "computing marginals"), 1u) << screen;
  EXPECT_EQ(occurrences(screen, "VALUE LABELS  AND  MARGINALS"), 2u) << screen;
  EXPECT_EQ(s.folder.read("xt.txt"),
            " \r\n"
            " FREQUENCY TABLE OF VARIABLE   1 (ROWS)      BY VARIABLE    2 (COLS)\r\n"
            "         ___\r\n"
            "        |_ 1 |\r\n"
            "      1    1\r\n"
            "      2    1\r\n");
}

}  // namespace
}  // namespace korvel
