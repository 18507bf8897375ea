/*
 * Plays scripted console answers against small made-up samples and checks what a pass leaves
 * behind: the case numbers, the cells, the marginals flag and, in some tests, the whole screen
 * text. A shared helper fills the session with codes that can be traced back to their case and
 * variable. The script is read in the order of the prompts, so a question added, dropped or moved
 * in the dialogue shifts the later answers and breaks these tests. The last test enters through
 * the main loop instead of calling the pass directly.
 */
#include "database/find_delete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

// The text must have two characters. With only one, the second half would be the terminating NUL
// and not a blank, so codes are written padded, as in " 1".
Code code(const char* text) { return Code{text[0], text[1]}; }

// Cases 1..n (case number 10 * position) and the given variables; variable
// position 1 holds `firstCodes`, every other cell a code that names its case
// and variable position, so a cell left behind by the compaction is caught.
void fill(Session& s, const std::vector<const char*>& firstCodes, const std::vector<int>& variables,
          int orientation = 0) {
  WorkingData& d = s.data;
  // Set before the first cell is written, because the cells are addressed according to the
  // orientation.
  d.orientation = orientation;
  d.caseCount = static_cast<int>(firstCodes.size());
  d.variableCount = static_cast<int>(variables.size());
  // Numbers unlike the positions show whether a test looks at the case or at its slot: 30 started
  // at position 3 wherever it ends up.
  for (int j = 1; j <= d.caseCount; ++j) d.caseList[j] = 10 * j;
  for (int i = 1; i <= d.variableCount; ++i) {
    d.variableList[i] = variables[static_cast<size_t>(i - 1)];
    // The pass turns the variable number typed by the user into a position through this index.
    // With variables {5, 8}, the answer 8 leads to position 2.
    d.setVariableIndex(d.variableList[i], i);
  }
  for (int j = 1; j <= d.caseCount; ++j) {
    d.cell(j, 1) = code(firstCodes[static_cast<size_t>(j - 1)]);
    // Case 2 at variable position 2 gets 'A' + 2 and 'a' + 2, that is "Cc", and case 3 gets "Dc";
    // later scripts type these codes. The letters wrap, so cases 26 apart share a code.
    for (int i = 2; i <= d.variableCount; ++i) d.cell(j, i) = Code{char('A' + j % 26), char('a' + i % 26)};
  }
  // Pass 1 makes the dialogue ask for the mode; a test of a later pass has to raise the count
  // itself.
  s.passCount = 1;
  // Starts out valid so that a test can see whether the pass cleared it.
  s.marginals.valid = true;
}

// Skips the unused slot 0 and stops at caseCount. The compaction does not clear the slots beyond
// it, so old numbers remain there and must not be compared.
std::vector<int> caseNumbers(const Session& s) {
  return {s.data.caseList.begin() + 1, s.data.caseList.begin() + 1 + s.data.caseCount};
}

// The answers are variable 5, mode F, low 1 and high 1. A single typed character becomes the
// second of the code, so "1" matches the stored " 1".
TEST(FindDelete, OnePassAsSeen) {
  testing::ScriptedSession s{"5\nF\n1\n1\n"};
  fill(s.session, {" 1", " 2", " 1"}, {5, 8});
  EXPECT_TRUE(findOrDeleteCases(s.session));
  EXPECT_EQ(s.screen(),
            // A record after an answered prompt is shown in full, its first character included.
            "To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end 5\n"
            " Variables\n"
            "   5\n"
            "F)ind or D)elete Cases?  <Return to end> F\n"
            " Instruct program to  find  cases with a RANGE of values:\n"
            "entering first a LOW value and then a HIGH value; \n"
            "for a SINGLE value make LOW and HIGH the same\n"
            "\n"
            "LOW value range of Var    5 to  find  1\n"
            "  HI value range of Var    5 to  find  1\n"
            " Low Value  1 Hi Value  1... wait while ... culling sample ...\n");
  // Case 30 has moved from position 3 to position 2, over the dropped case 20.
  EXPECT_EQ(caseNumbers(s.session), (std::vector<int>{10, 30}));
  EXPECT_FALSE(s.session.marginals.valid);
}

// The codes are listed in ascending byte order, so each range picks one unbroken run of them. This
// makes the expected case numbers easy to check by eye when a row is added.
TEST(FindDelete, RangesCompareCodesAsStrings) {
  // Positions 1..13 carry case numbers 10..130.
  const std::vector<const char*> codes = {" .", " 0", " 1", " 5", " 9", " A", " z", "-1", "-9", "05", "10", "12", "99"};
  struct Case {
    // The variable answer is left out here because it is the same for every row and is put in
    // front in the loop.
    const char* answers;  // mode, low, high
    std::vector<int> kept;
  };
  // Lower-case mode letters are accepted as well. At the code prompts -1 is an ordinary code and
  // does not cancel: deleting "-1" to "99" removes positions 8 to 13, since '-' sorts after the
  // blank and before the digits. An answer of two characters such as " ." is taken as it stands.
  const Case cases[] = {
      {"F\n1\n1\n", {30}},
      {"D\n.\n.\n", {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130}},
      {"f\n1\n10\n", {30, 40, 50, 60, 70, 80, 90, 100, 110}},  // letters and negatives lie between " 9" and "10"
      {"F\n05\n05\n", {100}},                                  // "05" is not " 5"
      {"F\n5\n5\n", {40}},
      {"F\n9\n1\n", {}},  // high below low keeps nothing
      {"d\n9\n1\n", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130}},
      {"D\n-1\n99\n", {10, 20, 30, 40, 50, 60, 70}},
      {"F\n .\n 0\n", {10, 20}},
  };
  for (const auto& c : cases) {
    // Each row needs a fresh session, because the cull changes the sample in place.
    testing::ScriptedSession s{std::string("7\n") + c.answers};
    // Variable 7 sits at position 1, so a pass that used the typed number as a position would look
    // at the wrong cells.
    fill(s.session, codes, {7, 2, 3});
    EXPECT_TRUE(findOrDeleteCases(s.session)) << c.answers;
    EXPECT_EQ(caseNumbers(s.session), c.kept) << c.answers;
  }
}

// Compares every cell of the kept cases with a copy from before the cull. The first sample has
// more cases than variables, the second more variables than cases, one for each orientation.
TEST(FindDelete, CompactionMovesEveryCellWithItsCaseInBothOrientations) {
  struct Case {
    int orientation;
    int variables;
    int cases;
  };
  for (const Case c : {Case{0, 149, 225}, Case{1, 150, 149}}) {
    testing::ScriptedSession s{"1\nD\n2\n2\n"};
    std::vector<const char*> first;
    // Of 225 cases 75 go and 150 stay; of 149 cases 49 go and 100 stay. The first two cases stay
    // where they are and the rest move, so both branches of the compaction run.
    for (int j = 1; j <= c.cases; ++j) first.push_back(j % 3 == 0 ? " 2" : " 1");  // every third case goes
    std::vector<int> variables;
    for (int i = 1; i <= c.variables; ++i) variables.push_back(i);
    fill(s.session, first, variables, c.orientation);
    // Has to be copied before the call, since the cull overwrites cells it has already passed.
    WorkingData before = s.session.data;
    ASSERT_TRUE(findOrDeleteCases(s.session));
    const WorkingData& after = s.session.data;
    // Counts the kept cases as the cull does, while j walks the old positions: old case 4 is
    // expected at position 3, old case 5 at position 4.
    int k = 0;
    for (int j = 1; j <= c.cases; ++j) {
      if (j % 3 == 0) continue;
      ++k;
      // An assertion that stops at the first mismatch, as one misplaced case could otherwise
      // report a failure for each of its variables.
      ASSERT_EQ(after.caseList[k], before.caseList[j]);
      for (int i = 1; i <= c.variables; ++i)
        ASSERT_EQ(after.cell(k, i), before.cell(j, i))
            << "orientation " << c.orientation << " case " << j << " var " << i;
    }
    EXPECT_EQ(after.caseCount, k);
    // The cull moves cells within the layout and must not switch it.
    EXPECT_EQ(after.orientation, c.orientation);
  }
}

// The script holds a mode letter for the first pass only. If the second pass asked again, it would
// take the 8 or a code as its answer and the results would differ.
TEST(FindDelete, LaterPassesKeepTheModeOfTheFirst) {
  testing::ScriptedSession s{"5\nD\n1\n1\n8\nCc\nCc\n"};
  fill(s.session, {" 1", " 2", " 3", " 2"}, {5, 8});
  ASSERT_TRUE(findOrDeleteCases(s.session));
  EXPECT_EQ(caseNumbers(s.session), (std::vector<int>{20, 30, 40}));
  // Nothing raises the count here, as the main loop is not running.
  s.session.passCount = 2;
  // Set again because the first pass cleared it; otherwise the last check would hold even if the
  // second pass did nothing to the flag.
  s.session.marginals.valid = true;
  ASSERT_TRUE(findOrDeleteCases(s.session));  // variable 8 holds "Cc" for case 20, its original position 2
  // Case 20 stood at position 1 by then, so finding its "Cc" there shows that the cell travelled
  // with it.
  EXPECT_EQ(caseNumbers(s.session), (std::vector<int>{30, 40}));
  EXPECT_FALSE(s.session.marginals.valid);
  // The mode is asked in the first pass only.
  EXPECT_EQ(s.screen(),
            "To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end 5\n"
            " Variables\n"
            "   5\n"
            "F)ind or D)elete Cases?  <Return to end> D\n"
            " Instruct program to delete cases with a RANGE of values:\n"
            "entering first a LOW value and then a HIGH value; \n"
            "for a SINGLE value make LOW and HIGH the same\n"
            "\n"
            "LOW value range of Var    5 to delete 1\n"
            "  HI value range of Var    5 to delete 1\n"
            " Low Value  1 Hi Value  1... wait while ... culling sample ...\n"
            "To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end 8\n"
            " Variables\n"
            "   8\n"
            "Instruct program to delete cases with a RANGE of values:\n"
            "entering first a LOW value and then a HIGH value; \n"
            "for a SINGLE value make LOW and HIGH the same\n"
            "\n"
            "LOW value range of Var    8 to delete Cc\n"
            "  HI value range of Var    8 to delete Cc\n"
            " Low Value Cc Hi Value Cc... wait while ... culling sample ...\n");
}

TEST(FindDelete, EndingAnswersLeaveTheSampleAlone) {
  // The script can end at the variable, the mode or the low code. In " F" the leading blank counts
  // as an empty mode answer. The entries with 99, x and q put unusable answers before the Return
  // that ends the pass.
  const char* const endings[] = {
      "\n", "0\n", "-1\n", "5\n\n", "5\n F\n", "5\nF\n\n", "99\n\n", "x\n\n", "5\nx\nq\n\n",
  };
  for (const char* answers : endings) {
    testing::ScriptedSession s{answers};
    fill(s.session, {" 1", " 2"}, {5});
    EXPECT_FALSE(findOrDeleteCases(s.session)) << answers;
    EXPECT_EQ(caseNumbers(s.session), (std::vector<int>{10, 20})) << answers;
    // Still valid, so the pass returned before it reached the invalidation.
    EXPECT_TRUE(s.session.marginals.valid) << answers;
  }
}

// A refused number brings back the full prompt, while the listing asked for with -2 goes on with
// the short "Variable?" question, without a return to the outer prompt.
TEST(FindDelete, RefusedAnswersAskAgain) {
  // A variable not in the working data, then a listing, then a wrong mode letter.
  testing::ScriptedSession s{"99\n-2\n5\nx\nF\n\n"};
  fill(s.session, {" 1"}, {5});
  EXPECT_FALSE(findOrDeleteCases(s.session));  // ended at the empty low code
  // The heading is shown once.
  EXPECT_EQ(s.screen(),
            "To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end 99\n"
            " Variable    99 not retrieved\n"
            "Variables\n"
            "   5\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end -2\n"
            " Variables\n"
            "   5\n"
            "Variable? 5\n"
            " Variables\n"
            "   5\n"
            "F)ind or D)elete Cases?  <Return to end> x\n"
            " F)ind or D)elete Cases?  <Return to end> F\n"
            " Instruct program to  find  cases with a RANGE of values:\n"
            "entering first a LOW value and then a HIGH value; \n"
            "for a SINGLE value make LOW and HIGH the same\n"
            "\n"
            "LOW value range of Var    5 to  find  \n");
}

// No case holds " 3", so finding it drops both. The second pass then sweeps over zero cases and
// still returns true: the result says that the culling was reached, not that cases are left.
TEST(FindDelete, EmptySampleStaysEmpty) {
  testing::ScriptedSession s{"5\nF\n3\n3\n5\n1\n9\n"};
  fill(s.session, {" 1", " 2"}, {5});
  ASSERT_TRUE(findOrDeleteCases(s.session));
  EXPECT_EQ(s.session.data.caseCount, 0);
  s.session.passCount = 2;
  ASSERT_TRUE(findOrDeleteCases(s.session));
  EXPECT_EQ(s.session.data.caseCount, 0);
}

// The first use finds " 1" in variable 5, which leaves cases 10 and 30, then "Dc" in variable 8,
// which leaves only 30. Return at the variable prompt ends it. The second use deletes " 1", the
// code case 30 still holds.
TEST(FindDelete, MainLoopRunsPassesUntilTheUserEndsAndAsksTheModeAgainNextUse) {
  testing::ScriptedSession s{
      "1\n1\n"
      "5\nF\n1\n1\n"
      "8\nDc\nDc\n"
      "\n"  // first use: two passes in mode F
      "1\n1\n"
      "5\nD\n1\n1\n"
      "\n"  // second use: the mode is asked again
      "9\ny\n"};
  fill(s.session, {" 1", " 2", " 1"}, {5, 8});
  // Replaces the 1 set by the helper, because the main loop does its own counting of passes.
  s.session.passCount = 0;
  // Starts right at the main loop; the final answers 9 and y choose the exit and confirm it.
  EXPECT_EQ(runProgram(s.session, Step{Next::MainLoop}), 0);
  // Zero shows that the second use took the new mode D: with the old mode F, case 30 would have
  // been kept.
  EXPECT_EQ(s.session.data.caseCount, 0);
  // The mode is asked at the first pass of each use.
  EXPECT_EQ(s.screen(),
            "__________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 1\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
            "<Rtn> selects new cases, keeps the current variables\n"
            " 1    finds or deletes cases with certain values;     Option: 1\n"
            " To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end 5\n"
            " Variables\n"
            "   5\n"
            "F)ind or D)elete Cases?  <Return to end> F\n"
            " Instruct program to  find  cases with a RANGE of values:\n"
            "entering first a LOW value and then a HIGH value; \n"
            "for a SINGLE value make LOW and HIGH the same\n"
            "\n"
            "LOW value range of Var    5 to  find  1\n"
            "  HI value range of Var    5 to  find  1\n"
            " Low Value  1 Hi Value  1... wait while ... culling sample ...\n"
            "To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end 8\n"
            " Variables\n"
            "   8\n"
            "Instruct program to  find  cases with a RANGE of values:\n"
            "entering first a LOW value and then a HIGH value; \n"
            "for a SINGLE value make LOW and HIGH the same\n"
            "\n"
            "LOW value range of Var    8 to  find  Dc\n"
            "  HI value range of Var    8 to  find  Dc\n"
            " Low Value Dc Hi Value Dc... wait while ... culling sample ...\n"
            "To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end \n"
            " __________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 1\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
            "<Rtn> selects new cases, keeps the current variables\n"
            " 1    finds or deletes cases with certain values;     Option: 1\n"
            " To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
            "Enter Variable by which to Find or Delete Cases? <Return> to end 5\n"
            " Variables\n"
            "   5\n"
            "F)ind or D)elete Cases?  <Return to end> D\n"
            " Instruct program to delete cases with a RANGE of values:\n"
            "entering first a LOW value and then a HIGH value; \n"
            "for a SINGLE value make LOW and HIGH the same\n"
            "\n"
            "LOW value range of Var    5 to delete 1\n"
            "  HI value range of Var    5 to delete 1\n"
            " Low Value  1 Hi Value  1... wait while ... culling sample ...\n"
            "To Find or Delete Cases with range of Values  <-1 cancel>; <-2 list Variables>\n"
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
