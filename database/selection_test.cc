/*
 * Runs the case and variable dialogues on scripted answers and checks the lists they leave in the
 * session, the step they return and, in places, the whole screen text. The tests start from a
 * Selection, which pairs a small dataset with the answers and a folder of files. Answers are used
 * up in order, so a prompt too many or too few shifts those that follow. Where a dialogue runs
 * over several steps, the test itself calls the next function. The working lists start at index 1,
 * with their counts beside them.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "database/case_selection.h"
#include "database/variable_selection.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

// A dataset of `cases` cases and `variables` variables, with a parts list of
// the whole sample, typed entry and two part files.
struct Selection {
  // `caseCapacity` is the dataset's size cut to MaxRows, which the tests below expect to be 225.
  // No selection is made here: a test that needs an earlier one fills the counts and lists itself.
  Selection(int cases, int variables, std::string answers) : s(std::move(answers)) {
    WorkingData& d = s.session.data;
    d.datasetCases = cases;
    d.caseCapacity = std::min(cases, MaxRows);
    d.totalVariables = variables;
    d.caseNoun = " SOCIETY      ";
    s.session.dataset.partsFile = "PARTS.TXT     ";
    s.session.dataset.optionsFile = "OPTS.TXT      ";
    // The first 14 columns hold a file name, blank for the first two parts, and the line's place
    // gives the option number. GONE.TXT is never written, which makes option 5 the missing part
    // file; OPTS.TXT, named above, is missing too unless a test writes it.
    s.folder.write("PARTS.TXT",
                   "              All\r\n              Typed\r\nPART3.TXT     Three\r\nPART4.TXT     Four\r\n"
                   "GONE.TXT      Five\r\n");
  }
  std::vector<int> cases() const { return {s.session.cases().begin(), s.session.cases().end()}; }
  std::vector<int> variables() const { return {s.session.variables().begin(), s.session.variables().end()}; }
  testing::ScriptedSession s;
};

// Both ends are included: range(170, 186) has 186 - 170 + 1 = 17 numbers. `to` must not lie below
// from - 1, as a negative length would turn into a huge size_t.
std::vector<int> range(int from, int to) {
  std::vector<int> v(static_cast<size_t>(to - from + 1));
  std::iota(v.begin(), v.end(), from);
  return v;
}

TEST(CaseSelection, TakesTheSampleAPartOrTypedNumbers) {
  struct Case {
    int datasetCases;
    const char* answers;
    std::vector<int> cases;
  };
  // The first answer picks the part, with Return for 1; after 2 comes the typed entry, where
  // Return means the whole sample. Typed numbers keep their order and repeats (5,3,5), and more
  // than 225 cases are cut to the first 225. A refused typed entry goes back to the parts list,
  // which is why those rows answer 2 again before 6.
  const Case cases[] = {
      {186, "\n", range(1, 186)},
      {1000, "1\n", range(1, 225)},
      {300, "2\n170,-186\n", range(170, 186)},
      {300, "2\n5,3,5\n", {5, 3, 5}},
      {300, "2\n300\n", {300}},
      {300, "2\n\n", range(1, 225)},
      {300, "2\n1,-300\n", range(1, 225)},
      {300, "3\n", {4, 2, 9}},
      {300, "x\n9\n2\n7\n", {7}},     // not a number, then beyond the parts: again
      {300, "2\n8,-8\n2\n6\n", {6}},  // a range that does not rise starts over
      {300, "2\n-5\n2\n6\n", {6}},
      {300, "2\n301\n2\n6\n", {6}},
      {300, "2\n1,x\n2\n6\n", {6}},
      {300, "5\n9\n", {9}},  // a missing part file: the typed entry
  };
  for (const auto& c : cases) {
    Selection sel{c.datasetCases, 10, c.answers};
    // A line counts when it begins with a number, blanks before it allowed: 4, 2 and 9 are taken
    // in file order, and the text line and the empty line are passed over.
    sel.s.folder.write("PART3.TXT", "4\r\n  2  the rest is ignored\r\nnot a number\r\n\r\n9,\r\n");
    Step step = selectCases(sel.s.session, Next::CaseSelection);
    EXPECT_EQ(step.next, Next::VariableSelection) << c.answers;
    EXPECT_EQ(sel.cases(), c.cases) << c.answers;
  }
}

TEST(CaseSelection, APartFileGivesAtMostTheCapacity) {
  Selection sel{300, 10, "4\n"};
  std::string lines;
  // Counting down tells the first 225 lines of the file from the 225 lowest numbers: the last case
  // kept is 300 - 224 = 76.
  for (int c = 300; c >= 1; --c) lines += std::to_string(c) + "\r\n";
  sel.s.folder.write("PART4.TXT", lines);
  selectCases(sel.s.session, Next::CaseSelection);
  ASSERT_EQ(sel.cases().size(), 225u);
  EXPECT_EQ(sel.cases().front(), 300);
  EXPECT_EQ(sel.cases().back(), 76);
}

TEST(CaseSelection, ShowsTheListAndTheMemoryMessage) {
  // 230 cases are five over the capacity, which brings out the closing message. The 225 listed are
  // printed 16 to a row, and 225 = 14 * 16 + 1 leaves a single number in the last row.
  Selection sel{230, 10, "\n"};
  selectCases(sel.s.session, Next::CaseSelection);
  EXPECT_EQ(sel.s.screen(),
            "Which part of the sample do you want:\n"
            " 1 All                                                                 \n"
            " 2 Typed                                                               \n"
            " 3 Three                                                               \n"
            " 4 Four                                                                \n"
            " 5 Five                                                                \n"
            "Option <Return>=1 ? \n"
            " SOCIETY      \n"
            "   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16\n"
            "  17   18   19   20   21   22   23   24   25   26   27   28   29   30   31   32\n"
            "  33   34   35   36   37   38   39   40   41   42   43   44   45   46   47   48\n"
            "  49   50   51   52   53   54   55   56   57   58   59   60   61   62   63   64\n"
            "  65   66   67   68   69   70   71   72   73   74   75   76   77   78   79   80\n"
            "  81   82   83   84   85   86   87   88   89   90   91   92   93   94   95   96\n"
            "  97   98   99  100  101  102  103  104  105  106  107  108  109  110  111  112\n"
            " 113  114  115  116  117  118  119  120  121  122  123  124  125  126  127  128\n"
            " 129  130  131  132  133  134  135  136  137  138  139  140  141  142  143  144\n"
            " 145  146  147  148  149  150  151  152  153  154  155  156  157  158  159  160\n"
            " 161  162  163  164  165  166  167  168  169  170  171  172  173  174  175  176\n"
            " 177  178  179  180  181  182  183  184  185  186  187  188  189  190  191  192\n"
            " 193  194  195  196  197  198  199  200  201  202  203  204  205  206  207  208\n"
            " 209  210  211  212  213  214  215  216  217  218  219  220  221  222  223  224\n"
            " 225\n"
            "Memory limit reached on cases. Actual number of cases is  230\n");
}

TEST(CaseSelection, ReportsANumberBeyondTheDataset) {
  Selection sel{12, 10, "3,13\n-1\n"};
  // Without a parts list the dialogue reports the file and goes straight to the typed entry. 13 is
  // beyond the 12 cases, so the selection begins anew and the file message appears a second time
  // before -1 ends it.
  sel.s.session.dataset.partsFile = "NOPARTS.TXT   ";
  Step step = selectCases(sel.s.session, Next::CaseSelection);
  EXPECT_EQ(step.next, Next::MainLoop);
  const std::string typed =
      "Enter Numbers of  SOCIETY       separated by commas, or range of cases, \n"
      "on which to retrieve Data or Bibliography;  e.g.\n"
      "SOCIETY      ?\n"
      "170,-186      <Rtn>=all cases, for data only\n"
      "SOCIETY      ?";
  EXPECT_EQ(sel.s.screen(), "File NOPARTS.TXT    not found\n" + typed + "3,13\n" +
                                "   13 not valid, please re-enter\n"
                                "File NOPARTS.TXT    not found\n" +
                                typed + "-1\n");
}

TEST(CaseSelection, CancellingKeepsTheEarlierSelection) {
  Selection sel{50, 10, "2\n-1\n"};
  WorkingData& d = sel.s.session.data;
  d.caseCount = 2;
  d.caseList[1] = 7;
  d.caseList[2] = 9;
  d.variableCount = 1;
  d.variableList[1] = 4;
  // The index is the reverse of variableList: variable 4 stands at position 1. A test that fills
  // the list sets both, so that it can see whether a cancel leaves them in agreement.
  d.setVariableIndex(4, 1);
  Step step = selectCases(sel.s.session, Next::CaseSelection);
  EXPECT_EQ(step.next, Next::MainLoop);
  EXPECT_EQ(sel.cases(), (std::vector<int>{7, 9}));
  EXPECT_EQ(d.variableIndex(4), 1);
}

TEST(CaseSelection, ACancelAfterANewCaseListRestoresTheWorkingLists) {
  // New variables asked for, -1 to new cases, accepted, -1 again, and -1 at
  // the typed entry: the chain ends without a retrieval.
  Selection sel{50, 10, "-1\n2\n3,4\n-1\n2\n-1\n"};
  WorkingData& d = sel.s.session.data;
  d.caseCount = 2;
  d.caseList[1] = 7;
  d.caseList[2] = 9;
  d.variableCount = 2;
  d.variableList[1] = 4;
  d.variableList[2] = 5;
  d.setVariableIndex(4, 1);
  d.setVariableIndex(5, 2);
  Step step = selectVariables(sel.s.session, Next::VariableSelection);
  // ASSERT on the steps between, because the later calls read on from the same answers and would
  // mean nothing after a wrong turn.
  ASSERT_EQ(step.next, Next::CaseSelection);
  ASSERT_EQ(selectCases(sel.s.session, step.next).next, Next::VariableSelection);
  EXPECT_EQ(sel.cases(), (std::vector<int>{3, 4}));
  ASSERT_EQ(selectVariables(sel.s.session, Next::VariableSelection).next, Next::CaseSelection);
  EXPECT_EQ(selectCases(sel.s.session, Next::CaseSelection).next, Next::MainLoop);
  // The lists go back to what they were before the first step, not to the 3 and 4 accepted midway.
  // A copy taken afresh at the second case selection would bring back 3 and 4.
  EXPECT_EQ(sel.cases(), (std::vector<int>{7, 9}));
  EXPECT_EQ(sel.variables(), (std::vector<int>{4, 5}));
  EXPECT_EQ(d.variableIndex(4), 1);
  EXPECT_EQ(d.variableIndex(5), 2);
  EXPECT_FALSE(sel.s.session.selection.chainOpen);
}

TEST(VariableSelection, AcceptsOrRefusesTypedLists) {
  struct Case {
    int caseCount;
    const char* answers;
    std::vector<int> variables;
    int orientation;
    const char* message;  // the first refusal shown, if any
  };
  // With 149 cases, 150 variables are accepted and the orientation turns to 1; with 150 cases the
  // same list is refused and the limit named is 149. Even 10 cases allow no more than 150. Numbers
  // above 2000 are refused although this dataset has 2500 variables. A range has to rise and needs
  // a number before its minus.
  const Case cases[] = {
      {10, "8,-15\n", range(8, 15), 0, nullptr},
      {10, "15,-8\n3\n", {3}, 0, nullptr},
      {10, "x\n3\n", {3}, 0, nullptr},
      {10, "-7\n3\n", {3}, 0, nullptr},
      {10, "2001\n3\n", {3}, 0, nullptr},
      {225, "1,-149\n", range(1, 149), 0, nullptr},
      {149, "1,-150\n", range(1, 150), 1, nullptr},
      {150, "1,-150\n4\n", {4}, 0, "OVER MEMORY LIMIT OF  149 VARIABLES"},
      {10, "1,-151\n4\n", {4}, 0, "OVER MEMORY LIMIT OF  150 VARIABLES"},
      {10, "2500\n4\n", {4}, 0, "OVER *Datafile* LIMIT OF 2000 VARIABLES"},
  };
  for (const auto& c : cases) {
    Selection sel{300, 2500, c.answers};
    sel.s.session.data.caseCount = c.caseCount;
    Step step = selectVariables(sel.s.session, Next::VariableSelection);
    EXPECT_EQ(step.next, Next::Retrieval) << c.answers;
    EXPECT_EQ(sel.variables(), c.variables) << c.answers;
    EXPECT_EQ(sel.s.session.data.orientation, c.orientation) << c.answers;
    // A row without a message may still hold a refusal, as with x or 15,-8: there the final list
    // shows that the prompt came back, and the wording is not checked.
    if (c.message) {
      EXPECT_NE(sel.s.screen().find(c.message), std::string::npos) << c.answers;
    }
  }
}

TEST(VariableSelection, RefusesANumberBeyondTheDataset) {
  // 41 is one over the dataset's 40 variables, and the valid 40 typed before it is dropped with
  // it: the list shown at the end holds only the 40 of the second answer.
  Selection sel{20, 40, "40,41\n40\n"};
  selectVariables(sel.s.session, Next::VariableSelection);
  const std::string prompt =
      "Variable Numbers in ranges (e.g.   8, - 15, 85, 27)\n<Return> for HELP or BIBLIOGRAPHY\n?";
  EXPECT_EQ(sel.s.screen(),
            prompt + "40,41\n OVER *Datafile* LIMIT OF   40 VARIABLES\n" + prompt + "40\n Variables\n  40\n");
}

TEST(VariableSelection, AddModeKeepsTheCurrentVariables) {
  struct Case {
    int kept;
    const char* answers;
    int count;
    const char* message;
  };
  // The limit counts kept and new variables together: 100 + 49 = 149 fits, but 100 + 50 = 150 does
  // not, even with 20 cases, where a fresh list of 150 would be taken in the reversed layout.
  // After a refusal the kept 100 are still there, and 5 makes 101.
  const Case cases[] = {
      {4, "20,-22\n", 7, nullptr},
      {100, "101,-149\n", 149, nullptr},
      {100, "101,-151\n5\n", 101, "OVER MEMORY LIMIT OF  150 VARIABLES"},
      {100, "101,-150\n5\n", 101, "OVER MEMORY LIMIT OF  149 VARIABLES"},  // 150 for few cases: refused too
  };
  for (const auto& c : cases) {
    Selection sel{300, 400, c.answers};
    WorkingData& d = sel.s.session.data;
    d.caseCount = 20;
    d.variableCount = c.kept;
    // Numbered from 301 so that none of the typed numbers repeats a kept one; finding 301 still at
    // position 1 shows that new variables go behind the kept ones.
    for (int i = 1; i <= c.kept; ++i) d.variableList[static_cast<size_t>(i)] = 300 + i;
    sel.s.session.variant = Variant::AddVariables;
    selectVariables(sel.s.session, Next::VariableSelection);
    EXPECT_EQ(sel.s.session.selection.keptCount, c.kept) << c.answers;
    EXPECT_EQ(d.variableCount, c.count) << c.answers;
    EXPECT_EQ(d.variableList[1], 301) << c.answers;
    EXPECT_EQ(d.orientation, 0) << c.answers;
    if (c.message) {
      EXPECT_NE(sel.s.screen().find(c.message), std::string::npos) << c.answers;
    }
  }
}

TEST(VariableSelection, NewCasesKeepTheVariablesInTheNormalLayout) {
  Selection sel{300, 400, ""};
  WorkingData& d = sel.s.session.data;
  d.variableCount = 2;
  d.variableList[1] = 5;
  d.variableList[2] = 6;
  sel.s.session.casesOnly = true;
  EXPECT_EQ(selectVariables(sel.s.session, Next::VariableSelection).next, Next::Retrieval);
  EXPECT_EQ(sel.variables(), (std::vector<int>{5, 6}));
  EXPECT_EQ(sel.s.screen(), "");
  // Reversed: the variables are asked for again.
  Selection rev{300, 400, "7\n"};
  // casesOnly alone does not skip the prompt: with orientation 1 the answer is read, and 7 becomes
  // the whole list.
  rev.s.session.casesOnly = true;
  rev.s.session.data.orientation = 1;
  selectVariables(rev.s.session, Next::VariableSelection);
  EXPECT_EQ(rev.variables(), (std::vector<int>{7}));
}

TEST(VariableSelection, MinusOneGoesToTheCaseSelection) {
  Selection sel{300, 400, "-1\n"};
  EXPECT_EQ(selectVariables(sel.s.session, Next::VariableSelection).next, Next::CaseSelection);
}

// An options file of `count` options: 0 and 1 fixed, then sets of two variables.
std::string options(int count) {
  // An option takes two lines, its text and its variables. Options 0 and 1 need their second line
  // too, though it is not used, or the pairs after them would slip by a line.
  std::string text = "Type numbers\r\nunused\r\nBibliography\r\nunused\r\n";
  // Option k selects k and k + 1, so a result shows how it was reached: option 5 gives {5, 6}, a
  // typed 5 gives {5}.
  for (int k = 2; k < count; ++k)
    text += "Set " + std::to_string(k) + "\r\n" + std::to_string(k) + ",-" + std::to_string(k + 1) + "\r\n";
  return text;
}

TEST(VariableSelection, TakesAnOption) {
  struct Case {
    const char* answers;
    std::vector<int> variables;
  };
  // The first Return leaves the number prompt for the option list. On a page before the last,
  // Return turns the page; on the last it stands for 0, back to the prompt. In the last row -1 is
  // refused, Return goes to the prompt and 7 is typed as a variable. Had -1 itself led to the
  // prompt, Return would have opened the list and 7 would have given {7, 8}.
  const Case cases[] = {
      {"\n5\n", {5, 6}},           {"\n\n29\n", {29, 30}},  // the second page
      {"\n\n0\n9\n", {9}},                                  // back to the prompt after the last page
      {"\n-1\n9\n", {9}},                                   // back to the prompt at the first page
      {"\n40\n-1\n\n3\n", {3, 4}},                          // not recognized, then asked again
      {"\n\n-1\n\n7\n", {7}},                               // -1 is not an option at the end
  };
  for (const auto& c : cases) {
    Selection sel{300, 400, c.answers};
    sel.s.folder.write("OPTS.TXT", options(30));
    Step step = selectVariables(sel.s.session, Next::VariableSelection);
    EXPECT_EQ(step.next, Next::Retrieval) << c.answers;
    EXPECT_EQ(sel.variables(), c.variables) << c.answers;
  }
}

TEST(VariableSelection, ListsTheOptionsInPagesOfTwentyThree) {
  // The three Returns open the list, turn the page and take the default 0; 4 is then a variable
  // number, not an option. The 30 options fill one page with 0 to 22 and leave 23 to 29 for the
  // second, whose closing question differs because it offers a default.
  Selection sel{300, 400, "\n\n\n4\n"};
  sel.s.folder.write("OPTS.TXT", options(30));
  selectVariables(sel.s.session, Next::VariableSelection);
  EXPECT_EQ(sel.s.screen(),
            "Variable Numbers in ranges (e.g.   8, - 15, 85, 27)\n"
            "<Return> for HELP or BIBLIOGRAPHY\n"
            "?\n"
            " Following selection of variables, use option 5 from main menu \n"
            "to review or save the relevant codes\n"
            "\n"
            "Which option do you want to use to get Vars ?\n"
            " 0 Type numbers                         \n"
            " 1 Bibliography                         \n"
            " 2 Set 2                                2,-3                                 \n"
            " 3 Set 3                                3,-4                                 \n"
            " 4 Set 4                                4,-5                                 \n"
            " 5 Set 5                                5,-6                                 \n"
            " 6 Set 6                                6,-7                                 \n"
            " 7 Set 7                                7,-8                                 \n"
            " 8 Set 8                                8,-9                                 \n"
            " 9 Set 9                                9,-10                                \n"
            "10 Set 10                               10,-11                               \n"
            "11 Set 11                               11,-12                               \n"
            "12 Set 12                               12,-13                               \n"
            "13 Set 13                               13,-14                               \n"
            "14 Set 14                               14,-15                               \n"
            "15 Set 15                               15,-16                               \n"
            "16 Set 16                               16,-17                               \n"
            "17 Set 17                               17,-18                               \n"
            "18 Set 18                               18,-19                               \n"
            "19 Set 19                               19,-20                               \n"
            "20 Set 20                               20,-21                               \n"
            "21 Set 21                               21,-22                               \n"
            "22 Set 22                               22,-23                               \n"
            "Give No. of Option or <Rtn> to continue ? \n"
            " Which option do you want to use to get Vars ?\n"
            "23 Set 23                               23,-24                               \n"
            "24 Set 24                               24,-25                               \n"
            "25 Set 25                               25,-26                               \n"
            "26 Set 26                               26,-27                               \n"
            "27 Set 27                               27,-28                               \n"
            "28 Set 28                               28,-29                               \n"
            "29 Set 29                               29,-30                               \n"
            "Option <Return>=0 ? \n"
            " Variable Numbers in ranges (e.g.   8, - 15, 85, 27)\n"
            "<Return> for HELP or BIBLIOGRAPHY\n"
            "?4\n"
            " Variables\n"
            "   4\n");
}

TEST(VariableSelection, WarnsBeforeALongBibliography) {
  Selection sel{300, 400, "\n1\nn\n"};
  sel.s.folder.write("OPTS.TXT", options(3));
  // The warning prints this count. Answering n gives up the bibliography and leads to the case
  // selection with nothing more written.
  sel.s.session.data.caseCount = 4;
  EXPECT_EQ(selectVariables(sel.s.session, Next::VariableSelection).next, Next::CaseSelection);
  EXPECT_EQ(sel.s.screen(),
            "Variable Numbers in ranges (e.g.   8, - 15, 85, 27)\n"
            "<Return> for HELP or BIBLIOGRAPHY\n"
            "?\n"
            " Following selection of variables, use option 5 from main menu \n"
            "to review or save the relevant codes\n"
            "\n"
            "Which option do you want to use to get Vars ?\n"
            " 0 Type numbers                         \n"
            " 1 Bibliography                         \n"
            " 2 Set 2                                2,-3                                 \n"
            "Option <Return>=0 ? 1\n"
            "   4 SOCIETY       will produce a very long bibliography that is slow to print\n"
            "Procede? Y <Rtrn>; N <Rtrn> to cancel? n\n");
}

TEST(VariableSelection, AMissingOptionsFileLeadsToTheTypedCases) {
  // OPTS.TXT was never written, so the Return that asks for the list finds no file; the step goes
  // to the typed entry itself, not to the parts list.
  Selection sel{300, 400, "\n"};
  EXPECT_EQ(selectVariables(sel.s.session, Next::VariableSelection).next, Next::TypedCaseEntry);
}

}  // namespace
}  // namespace korvel
