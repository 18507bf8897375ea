#include "app/program.h"

#include <gtest/gtest.h>

#include "tests/scripted_session.h"

namespace korvel {
namespace {

TEST(Program, AFilterEndsTheRunAtTheFirstStepItRefuses) {
  // Menu choice 1 with sub-option 1 is the finding of cases; the run
  // ends before it, with the rest of the answers unread.
  testing::ScriptedSession s{"1\n1\n9\ny\n"};
  int refused = 0;
  StepFilter noFinding = [&](const Step& step) {
    bool ok = !(step.next == Next::Dispatch && step.choice.action == Action::FindOrDelete);
    if (!ok) ++refused;
    return ok;
  };
  EXPECT_EQ(runProgram(s.session, Step{Next::MainLoop}, noFinding), 0);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(s.screen().find("To Find or Delete"), std::string::npos);

  // Without a filter the same answers go into the dialogue.
  testing::ScriptedSession whole{"1\n1\n\n9\ny\n"};
  EXPECT_EQ(runProgram(whole.session, Step{Next::MainLoop}), 0);
  EXPECT_NE(whole.screen().find("To Find or Delete"), std::string::npos);
}

}  // namespace
}  // namespace korvel
