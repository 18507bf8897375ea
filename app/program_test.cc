/*
 * Drives the program's step loop from the main menu with scripted answers and compares the
 * complete screen text, once with a filter that refuses one step and once without. Both runs type
 * the same menu choice, so the point where their screens part shows what the filter held back.
 * Each run has its own session, so no answers or output carry over.
 */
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
    // The action is looked at only for a Dispatch step, so the menu step passes and can still read
    // both the choice and its sub-option.
    bool ok = !(step.next == Next::Dispatch && step.choice.action == Action::FindOrDelete);
    if (!ok) ++refused;
    return ok;
  };
  // Status 0 alone proves little, since a confirmed exit through 9 and y returns it too; the count
  // and the screen tell the two endings apart.
  EXPECT_EQ(runProgram(s.session, Step{Next::MainLoop}, noFinding), 0);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(s.screen(),
            "__________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 1\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
            "<Rtn> selects new cases, keeps the current variables\n"
            " 1    finds or deletes cases with certain values;     Option: 1\n");

  // Without a filter the same answers go into the dialogue.
  testing::ScriptedSession whole{"1\n1\n\n9\ny\n"};
  // The extra empty answer ends the variable question, which brings the menu back for 9 and y.
  EXPECT_EQ(runProgram(whole.session, Step{Next::MainLoop}), 0);
  EXPECT_EQ(whole.screen(),
            "__________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 1\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
            "<Rtn> selects new cases, keeps the current variables\n"
            " 1    finds or deletes cases with certain values;     Option: 1\n"
            " To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end \n"
            " __________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 9\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
            "Are you sure you want to exit? Y to Exity\n");
}

}  // namespace
}  // namespace korvel
