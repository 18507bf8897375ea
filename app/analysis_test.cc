/*
 * Runs the program from a given menu choice on scripted answers and a two-case table put straight
 * into the session. A step filter lets the analysis actions run and halts at the first other
 * choice, so the tests can check which choice comes out, and what screen and output file were left
 * behind, without that choice being carried out.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "tests/scripted_session.h"
#include "tests/working_data.h"

namespace korvel {
namespace {

size_t occurrences(const std::string& text, const std::string& piece) {
  size_t n = 0;
  // The search resumes one character after each hit, so overlapping matches count: "aa" occurs
  // twice in "aaa".
  for (size_t pos = text.find(piece); pos != std::string::npos; pos = text.find(piece, pos + 1)) ++n;
  return n;
}

// The first choice after `start` that the run dispatches and that is none of
// the analysis actions; the run ends there.
MenuChoice firstOtherChoice(testing::ScriptedSession& s, MenuChoice start) {
  MenuChoice other{};
  bool started = false;
  StepFilter analysisOnly = [&](const Step& step) {
    // The first step offered passes unexamined: it is the start itself and must not be taken for
    // the choice that follows it.
    if (!started) return started = true;
    // Steps that dispatch nothing pass too, as they carry no choice to judge.
    if (step.next != Next::Dispatch || countsMarginals(step.choice.action)) return true;
    other = step.choice;
    return false;
  };
  runProgram(s.session, Step{Next::Dispatch, start}, analysisOnly);
  return other;
}

TEST(Analysis, EveryAnalysisActionEndsInTheMenu) {
  using enum Action;
  using enum Variant;
  struct Case {
    const char* what;
    MenuChoice start;
    const char* answers;
    MenuChoice next;
  };
  const Case cases[] = {
      {"marginals, then new cases", {Marginals}, "\n1\n\n", {NewCases}},
      {"code 14 shows the menu", {static_cast<Action>(14)}, "0\n2\n2\n", {None}},
      {"a new database chosen after the marginals", {Marginals}, "c\n4\n1\n", {NewDatabase}},
      {"exit chosen after the cross-tabulations", {CrossTabs}, "\n\n\n\n-1\n9\n", {Exit}},
      {"new variables added after an inversion", {Invert}, "-1\n2\n2\n", {NewVariables, AddVariables}},
  };
  for (const auto& c : cases) {
    testing::ScriptedSession s{c.answers};
    testing::fillWorkingData(s.session.data, {1, 2}, {{" 1", " 2"}, {" 1", " 1"}});
    EXPECT_EQ(firstOtherChoice(s, c.start), c.next) << c.what;
  }
}

TEST(Analysis, CountsOnceAndClosesTheFileBeforeTheMenu) {
  // Marginals, marginals again, cross-tabs into a file, -1, then exit.
  testing::ScriptedSession s{"\n8\n\n\n8\n1\nxt.txt\n1\n\n\n\n2\n1\n\n-1\n9\n"};
  testing::fillWorkingData(s.session.data, {1, 2}, {{" 1", " 2"}, {" 1", " 1"}});
  EXPECT_EQ(firstOtherChoice(s, {Action::Marginals}), (MenuChoice{Action::Exit}));
  // The filter has halted the run at Exit, so the file must have been closed before that choice
  // was dispatched.
  EXPECT_FALSE(s.session.output.file);
  const std::string screen = s.screen();
  EXPECT_EQ(occurrences(screen, "computing marginals"), 1u) << screen;
  EXPECT_EQ(occurrences(screen, "VALUE LABELS  AND  MARGINALS"), 2u) << screen;
  // Variable 1 holds codes 1 and 2 and variable 2 holds 1 twice, hence two rows of one case each
  // under a single column.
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
