/*
 * Checks the recoding rules first as plain functions and then through whole dialogues played from
 * scripted answers. The rule tests give codes to cutpointCode and invertedCode and need no
 * session. The dialogue tests mostly build a Recoding, whose small table is already counted, run
 * runRecoding on it, and compare the cells, the recounted cache and the screen text. Each scenario
 * has its own session, because a run uses up its answers and changes the cells. An added or
 * dropped prompt shifts the later answers to the wrong question, so the scripts must follow the
 * order of the prompts exactly.
 */
#include "recode/recode.h"

#include <gtest/gtest.h>

#include "tabulate/marginals.h"
#include "tests/scripted_session.h"
#include "tests/working_data.h"

namespace korvel {
namespace {

using Codes = std::vector<std::string>;

// The codes are two characters wide, so single digits are written with a leading blank.
Code c(const char* text) { return Code::from(text); }

// Covers byte order, missing cells, unordered cutpoints and the full ten cutpoints. The cell " A"
// ends at " 9" because its leading blank sorts below the "1" of "10", though the letter sorts
// after the digits.
TEST(Recode, CutpointRule) {
  struct Case {
    const char* cell;
    std::vector<Code> cuts;
    const char* result;
  };
  const Case cases[] = {
      {"-1", {c(" 5")}, " 1"},  // the minus sign sorts after the blank
      {" 9", {c("10")}, " 0"},
      {" .", {c("  ")}, " ."},
      {" 3", {c("  ")}, " 1"},
      {" 1", {c(" 2"), c(" 5")}, " 0"},
      {" 4", {c(" 2"), c(" 5")}, " 1"},
      {" 5", {c(" 2"), c(" 5")}, " 2"},
      {"99", {c(" 2"), c(" 5")}, " 2"},
      {" 4", {c(" 5"), c(" 3")}, " 2"},  // decreasing: the last cutpoint not above wins
      {"99", {c(" 1"), c(" 2"), c(" 3"), c(" 4"), c(" 5"), c(" 6"), c(" 7"), c(" 8"), c(" 9"), c("10")}, "10"},
      {" A", {c(" 1"), c(" 2"), c(" 3"), c(" 4"), c(" 5"), c(" 6"), c(" 7"), c(" 8"), c(" 9"), c("10")}, " 9"},
      {"1 ", {c(" 1")}, " 1"},  // an unrecognised cell compares like any other
  };
  // The cell is added to the message because the cases share this one line.
  for (const auto& k : cases) EXPECT_EQ(cutpointCode(c(k.cell), k.cuts), c(k.result)) << k.cell;
}

// Ranks are mirrored, not values: this shows in the list with gaps, where 1 and 5 change places
// and 2 stays in the middle.
TEST(Recode, InvertRule) {
  struct Case {
    std::vector<Code> distinct;
    const char* cell;
    const char* result;  // nullptr: not invertible
  };
  const std::vector<Code> plain = {c(" 1"), c(" 2"), c(" 3")};
  // With missing in front the other three must mirror among themselves, so the expected results
  // are those of the plain list.
  const std::vector<Code> missing = {c(" ."), c(" 1"), c(" 2"), c(" 3")};
  const std::vector<Code> gaps = {c(" 1"), c(" 2"), c(" 5")};
  const Case cases[] = {
      {plain, " 1", " 3"},     {plain, " 2", " 2"},   {plain, " 3", " 1"},   {missing, " .", " ."},
      {missing, " 1", " 3"},   {missing, " 3", " 1"}, {missing, " 2", " 2"}, {{c(" 0"), c(" 1")}, " 0", " 1"},
      {gaps, " 1", " 5"},      {gaps, " 2", " 2"},    {gaps, " 5", " 1"},    {plain, " 4", nullptr},
      {{c(" .")}, " .", " ."},
  };
  for (const auto& k : cases) {
    auto r = invertedCode(c(k.cell), k.distinct);
    if (k.result)
      EXPECT_EQ(r, c(k.result)) << k.cell;
    else
      EXPECT_FALSE(r) << k.cell;
  }
}

// Variables 4, 6, 8 and 9 of ten cases, counted into the cache.
struct Recoding {
  // The answers are one string with a line break after each; an empty line stands for Return.
  explicit Recoding(const std::string& answers) : s(answers) {
    // The second column mixes missing, a negative and a two-digit code, and only its 5 occurs
    // twice. The fourth is missing throughout, which leaves it without a median.
    const std::vector<Codes> columns = {
        {" 1", " 1", " 1", " 2", " 2", " 2", " 3", " 3", " 3", " 3"},
        {" .", " 5", "-1", " 9", "10", " 2", " 5", " 0", " 1", " 4"},
        {" 1", " 2", " 5", " 1", " 2", " 5", " .", " 1", " 2", " 5"},
        {" .", " .", " .", " .", " .", " .", " .", " .", " .", " ."},
    };
    // The variables stand at positions 1 to 4, so position 2 is variable 6 and position 3 is
    // variable 8.
    testing::fillWorkingData(s.session.data, {4, 6, 8, 9}, columns);
    Session& session = s.session;
    // runRecoding requires a valid and current cache, so every variable is counted and flagged
    // before the session is used.
    for (int v = 1; v <= 4; ++v) {
      countVariable(session.data, session.marginals, v);
      session.marginals.varCurrent[static_cast<size_t>(v)] = true;
    }
    session.marginals.valid = true;
  }
  // Cases count from 1 but the result from 0: cells(2)[2] is the third case of variable 6.
  Codes cells(int position) {
    Codes out;
    for (int i = 1; i <= s.session.data.caseCount; ++i) out.push_back(s.session.data.cell(i, position).str());
    return out;
  }
  testing::ScriptedSession s;
};

size_t occurrences(const std::string& text, const std::string& piece) {
  size_t n = 0;
  // Moves on by one character after a hit, so overlapping matches would be counted too.
  for (size_t pos = text.find(piece); pos != std::string::npos; pos = text.find(piece, pos + 1)) ++n;
  return n;
}

// Variable 4 has three 1s, three 2s and four 3s, and its median cut is the code 3. So 1 and 2
// become 0, and 3 becomes 1.
TEST(Recode, DichotomyAtTheMedian) {
  Recoding r{"4\nME\ny\n"};
  runRecoding(r.s.session, Action::Dichotomize);
  EXPECT_EQ(r.cells(1), (Codes{" 0", " 0", " 0", " 0", " 0", " 0", " 1", " 1", " 1", " 1"}));
  // Recounted: the next tables show the new codes.
  EXPECT_TRUE(r.s.session.marginals.varCurrent[1]);
  // Slot 2 holds the second category after the recount, which was " 2" before.
  EXPECT_EQ(r.s.session.marginals.categoryLabel[1][2], c(" 1"));
  // The new 0 gathers the three 1s and the three 2s.
  EXPECT_EQ(r.s.session.marginals.categoryFreq[1][1], 6);
  // Compares the entire screen, so a changed blank or line break in a prompt fails here.
  EXPECT_EQ(r.s.screen(),
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "To dichotomize variable(s) give a value BELOW WHICH the NEW value is 0\n"
            " while AT THIS VALUE AND ABOVE the new value is 1\n"
            " (You may follow with 21: Invert to reverse 0 and 1)\n"
            "Variable(s) to Dichotomize ? 4\n"
            " Variables\n"
            "   4\n"
            "\n"
            "Cutpoint for Variable    4 e.g., 2 for cut at  0,1 / 2+) \n"
            "Value:   1   2   3\n"
            "Freq:    3   3   4\n"
            "First Cutpoint <Rtn>=done ? ; ME for median ) ? ME\n"
            " Variable    4 cutpoints:  3\n"
            "Is this what you want?  (Y/N<Rtn>/C=cancel) ? y\n"
            "...wait... recoding...\n"
            "   4    6    8    9 \n");
}

// Plays one variable through each way the cutpoint questions can go: Return, refusals, the
// spellings of ME, N, C, and leaving at the variable list.
TEST(Recode, CutpointDialogues) {
  struct Case {
    const char* what;
    Action action;
    // In order: the variable, its cutpoints, Return if a polycotomy has fewer than the limit, then
    // the confirmation.
    const char* answers;
    // A position in the table, not the variable number in the answers: position 2 is variable 6.
    int position;  // the variable checked
    Codes after;
    const char* shown;  // a piece of the screen, or nullptr
  };
  // Repeats the second column of Recoding and has to change with it.
  const Codes var6 = {" .", " 5", "-1", " 9", "10", " 2", " 5", " 0", " 1", " 4"};
  // Expected codes follow byte order. With the cutpoints -1, 0, 1, 2, 3, 4, 5, 6, 9, 10 a cell "
  // 5" is last not below the seventh and becomes 7. A cell "-1" passes " 9" but is below "10",
  // since the minus sign sorts before the digit 1, and so becomes 9.
  const Case cases[] = {
      {"Return as the dichotomy cutpoint",
       Action::Dichotomize,
       "6\n\ny\n",
       2,
       {" .", " 1", " 1", " 1", " 1", " 1", " 1", " 1", " 1", " 1"},
       " Variable    6 cutpoints:   \n"},
      {"polycotomy at 2 and 5",
       Action::Polycotomize,
       "6\n2\n5\n\ny\n",
       2,
       {" .", " 2", " 2", " 2", " 2", " 1", " 2", " 0", " 0", " 1"},
       "\nFirst Cutpoint for Variable    6 e.g., 2 for cut at  0,1 / 2+) \n"
       "Value:   .  -1   0   1   2   4   5   9  10\n"
       "Freq:    1   1   1   1   1   1   2   1   1\n"
       "First Cutpoint <Rtn>=done ? 2\n"
       " Next Cutpoint <Rtn>=done ?5\n"
       " Next Cutpoint <Rtn>=done ?\n"
       " Variable    6 cutpoints:  2 5\n"},
      {"after N, at most as many cutpoints as before",
       Action::Polycotomize,
       "6\n1\n2\n3\n\nn\n4\n5\n9\ny\n",
       2,
       {" .", " 2", " 3", " 3", " 3", " 0", " 2", " 0", " 0", " 1"},
       "?5\n Next Cutpoint <Rtn>=done ?9\n Variable"},
      {"ten cutpoints without Return",
       Action::Polycotomize,
       "6\n-1\n0\n1\n2\n3\n4\n5\n6\n9\n10\ny\n",
       2,
       {" .", " 7", " 9", " 9", "10", " 4", " 7", " 2", " 3", " 6"},
       " cutpoints: -1 0 1 2 3 4 5 6 910\n"},
      {"a code outside the table is asked again",
       Action::Dichotomize,
       "4\nab\n2\ny\n",
       1,
       {" 0", " 0", " 0", " 1", " 1", " 1", " 1", " 1", " 1", " 1"},
       "? ab\n Next Cutpoint <Rtn>=done ?2\n"},
      {"C leaves the variable as it was",
       Action::Dichotomize,
       "4\nME\nc\n",
       1,
       {" 1", " 1", " 1", " 2", " 2", " 2", " 3", " 3", " 3", " 3"},
       "(Y/N<Rtn>/C=cancel) ? c\n"},
      {"me in small letters",
       Action::Dichotomize,
       "4\nme\ny\n",
       1,
       {" 0", " 0", " 0", " 0", " 0", " 0", " 1", " 1", " 1", " 1"},
       nullptr},
      {"Me",
       Action::Dichotomize,
       "4\nMe\ny\n",
       1,
       {" 0", " 0", " 0", " 0", " 0", " 0", " 1", " 1", " 1", " 1"},
       nullptr},
      {"mE is no median",
       Action::Dichotomize,
       "4\nmE\n2\ny\n",
       1,
       {" 0", " 0", " 0", " 1", " 1", " 1", " 1", " 1", " 1", " 1"},
       nullptr},
      {"typed ME without a median cut", Action::Dichotomize, "9\nME\n2\ny\n", 4, Codes(10, " ."),
       "ME\n Variable    9 has no median cut\nNext Cutpoint <Rtn>=done ?2\n"},
      {"a polycotomy without cutpoints changes nothing", Action::Polycotomize, "6\n\n", 2, var6,
       "\n Variable    6 has no cutpoints: left unchanged\n"},
      {"-1 at the variable list", Action::Polycotomize, "-1\n", 2, var6, nullptr},
      {"-2 lists, a bad list asks again",
       Action::Dichotomize,
       "-2\n7\n4\n2\ny\n",
       1,
       {" 0", " 0", " 0", " 1", " 1", " 1", " 1", " 1", " 1", " 1"},
       " Variable     7 not retrieved\nVariables\n   4    6    8    9\n<Rtn> for all;"},
  };
  for (const auto& k : cases) {
    // Built anew for every case, as the run before has changed the cells and read its answers to
    // the end.
    Recoding r{k.answers};
    runRecoding(r.s.session, k.action);
    EXPECT_EQ(r.cells(k.position), k.after) << k.what;
    const std::string screen = r.s.screen();
    if (k.shown) {
      // Prints the screen on failure, because a missing piece alone does not tell where the
      // dialogue went another way.
      EXPECT_NE(screen.find(k.shown), std::string::npos) << k.what << "\n" << screen;
    }
  }
}

// Concerns what one variable's answers mean for the next: shared medians, copied cutpoints, and
// leaving part way.
TEST(Recode, SeveralVariables) {
  {
    // All at the median, no verification: only the first is confirmed; 9 has no median.
    Recoding r{"4,6,8,9\ny\ny\nn\n"};
    // The answers are the list, Y for all at the median, Y for variable 4, and N to verifying.
    // Nothing is left for 6, 8 and 9, so a further question would find no answer.
    runRecoding(r.s.session, Action::Dichotomize);
    EXPECT_EQ(r.cells(1), (Codes{" 0", " 0", " 0", " 0", " 0", " 0", " 1", " 1", " 1", " 1"}));
    // The median cut is 4, so 2, 0 and 1 become 0. The "-1" becomes 1, since its minus sign sorts
    // after a blank.
    EXPECT_EQ(r.cells(2), (Codes{" .", " 1", " 1", " 1", " 1", " 0", " 1", " 0", " 0", " 1"}));
    EXPECT_EQ(r.cells(3), (Codes{" 0", " 1", " 1", " 0", " 1", " 1", " .", " 0", " 1", " 1"}));
    EXPECT_EQ(r.s.screen(),
              "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
              "To dichotomize variable(s) give a value BELOW WHICH the NEW value is 0\n"
              " while AT THIS VALUE AND ABOVE the new value is 1\n"
              " (You may follow with 21: Invert to reverse 0 and 1)\n"
              "Variable(s) to Dichotomize ? 4,6,8,9\n"
              " Variables\n"
              "   4    6    8    9\n"
              "Cutpoints all at median  Y/N <Rtn> ? y\n"
              " Variable    4 cutpoints:  3\n"
              "Is this what you want?  (Y/N<Rtn>/C=cancel) ? y\n"
              "Do you want to verify each dichotomy?  Y/N<Rtrn> n\n"
              " ...wait... recoding...\n"
              "Variable    6 cutpoints:  4\n"
              "...wait... recoding...\n"
              "Variable    8 cutpoints:  2\n"
              "...wait... recoding...\n"
              "Variable    9 has no median cut: left unchanged\n"
              "   4    6    8    9 \n");
  }
  {
    // All at the median with verification: each is confirmed, the second cancelled.
    Recoding r{"4,6\ny\ny\ny\nc\n"};
    // The third Y asks for verification, which is why variable 6 is confirmed too and can be
    // cancelled.
    runRecoding(r.s.session, Action::Dichotomize);
    // The third case would read " 1" if the cancelled cut at 4 had been applied.
    EXPECT_EQ(r.cells(2)[2], "-1");
    EXPECT_EQ(occurrences(r.s.screen(), "Is this what you want?"), 2u);
  }
  {
    // The first variable's cutpoints reused for the second.
    Recoding r{"6,8\n\n2\n5\n\ny\ny\ny\n"};
    // The empty second answer says no to the first question about sameness; the copying is chosen
    // later, by the second of the three closing Ys.
    runRecoding(r.s.session, Action::Polycotomize);
    // Variable 8 has the codes 1, 2 and 5, so the cutpoints 2 and 5 give 0, 1 and 2.
    EXPECT_EQ(r.cells(3), (Codes{" 0", " 1", " 2", " 0", " 1", " 2", " .", " 0", " 1", " 2"}));
    EXPECT_EQ(r.s.screen(),
              "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
              "To polycotomize variable(s) give a value BELOW WHICH the NEW value is 0\n"
              " while AT THIS VALUE AND ABOVE the new value is 1\n"
              "then you give a second value BELOW WHICH the new value is 1\n"
              " while AT THIS VALUE AND ABOVE it is 2\n"
              "and so forth, for other value cutpoints - end with <Nul><Rtn>\n"
              "you may later RECODE non-adjacent values to collapsing further\n"
              "Variable(s) to Polycotomize ? 6,8\n"
              " Variables\n"
              "   6    8\n"
              "All same # of Cutpoints  Y/N <Rtn> ? \n"
              " \n"
              "First Cutpoint for Variable    6 e.g., 2 for cut at  0,1 / 2+) \n"
              "Value:   .  -1   0   1   2   4   5   9  10\n"
              "Freq:    1   1   1   1   1   1   2   1   1\n"
              "First Cutpoint <Rtn>=done ? 2\n"
              " Next Cutpoint <Rtn>=done ?5\n"
              " Next Cutpoint <Rtn>=done ?\n"
              " Variable    6 cutpoints:  2 5\n"
              "Is this what you want?  (Y/N<Rtn>/C=cancel) ? y\n"
              "...wait... recoding...\n"
              "Same cutpoint(s) for every variable (Y/N)? y\n"
              " Variable    8 cutpoints:  2 5\n"
              "Is this what you want?  (Y/N<Rtn>/C=cancel) ? y\n"
              "...wait... recoding...\n"
              "   4    6    8    9 \n");
  }
  {
    // Not reused: the second variable is asked ten cutpoints again.
    Recoding r{"6,8\n\n5\n\ny\nn\n1\n2\n\ny\n"};
    // Variable 6 was cut at one value, yet variable 8 takes two and still needs Return, which
    // shows that the limit starts afresh.
    runRecoding(r.s.session, Action::Polycotomize);
    EXPECT_EQ(r.cells(3), (Codes{" 1", " 2", " 2", " 1", " 2", " 2", " .", " 1", " 2", " 2"}));
  }
  {
    // "-" at the second confirmation: the first stays recoded and is recounted.
    Recoding r{"4,6\n\nME\ny\n5\n-\n"};
    runRecoding(r.s.session, Action::Dichotomize);
    EXPECT_EQ(r.cells(1)[0], " 0");
    // The refused cut at 5 would have made this second case " 1".
    EXPECT_EQ(r.cells(2)[1], " 5");
    EXPECT_EQ(r.s.session.marginals.categoryLabel[1][1], c(" 0"));
    // The flag is cleared as soon as variable 6 has its turn, so finding it set proves that
    // leaving with "-" still recounted.
    EXPECT_TRUE(r.s.session.marginals.varCurrent[2]);
  }
  {
    // The sameness question: other answers ask again, "-" leaves.
    Recoding r{"4,6\nx\n-\n"};
    runRecoding(r.s.session, Action::Polycotomize);
    EXPECT_EQ(r.cells(1)[0], " 1");
    EXPECT_EQ(occurrences(r.s.screen(), "All same # of Cutpoints  Y/N <Rtn> ? "), 2u);
  }
}

// The script holds nothing but the variable list, because inversion asks no further question.
TEST(Recode, Inverting) {
  {
    Recoding r{"4,6\n"};
    runRecoding(r.s.session, Action::Invert);
    // The codes 1 and 3 change places; the 2 in the middle keeps its own.
    EXPECT_EQ(r.cells(1), (Codes{" 3", " 3", " 3", " 2", " 2", " 2", " 1", " 1", " 1", " 1"}));
    // Ranks of -1 0 1 2 4 5 9 10 mirrored, " ." kept.
    EXPECT_EQ(r.cells(2), (Codes{" .", " 1", "10", " 0", "-1", " 4", " 1", " 9", " 5", " 2"}));
    // The first category is still labelled 1, but its cases are the four that were 3.
    EXPECT_EQ(r.s.session.marginals.categoryFreq[1][1], 4);
    EXPECT_EQ(r.s.screen(),
              "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
              "To invert simply give variable number(s): their labels, e.g.,\n"
              "1 2 3, will be reassigned in reverse order, as 3 2 1\n"
              "Variable(s) to Invert ? 4,6\n"
              " Variables\n"
              "   4    6\n"
              "   4    6    8    9 \n");
  }
  {
    // Codes past the first 30 distinct ones cannot be inverted and stay.
    testing::ScriptedSession s{"1\n"};
    Codes cells;
    // Makes 32 cases with a different code each, from 10 to 41, two more than the cache keeps as
    // distinct.
    for (int n = 10; n < 42; ++n) cells.push_back(std::to_string(n));
    testing::fillWorkingData(s.session.data, {1}, {cells});
    // This session is built without Recoding, so the cache must be counted here before the run.
    countMarginals(s.session);
    runRecoding(s.session, Action::Invert);
    // The thirty listed codes run from 10 to 39, so the first case goes from 10 to 39 and the
    // thirtieth the other way.
    EXPECT_EQ(s.session.data.cell(1, 1), c("39"));
    EXPECT_EQ(s.session.data.cell(30, 1), c("10"));
    EXPECT_EQ(s.session.data.cell(31, 1), c("40"));
    EXPECT_EQ(s.session.data.cell(32, 1), c("41"));
    // One message for each of the two cells whose code is not in the list.
    EXPECT_EQ(occurrences(s.screen(), "\nError in Invert Routine"), 2u);
  }
}

// Plays the pair dialogue for one variable: entry, refusal of unknown values, review, and a target
// that is another variable.
TEST(Recode, ValueRecoding) {
  struct Case {
    const char* what;
    // In order: the variable, the question whether targets equal sources, the pairs as old then
    // new with a target number between them if N was given, Return, and the review.
    const char* answers;
    int position;
    Codes after;
    const char* shown;
  };
  // These two repeat the first and third columns of Recoding, for cases that expect no change.
  const Codes var4 = {" 1", " 1", " 1", " 2", " 2", " 2", " 3", " 3", " 3", " 3"};
  const Codes var8 = {" 1", " 2", " 5", " 1", " 2", " 5", " .", " 1", " 2", " 5"};
  // In the case with another target, variable 8 has its 1s in cases 1, 4 and 8, so exactly those
  // cases of variable 4 become 7. The unknown 7 typed twice is accepted as a pair but matches no
  // cell, which leaves variable 8 as it was.
  const Case cases[] = {
      {"pairs do not chain",
       "8\n\n1\n2\n2\n3\n\ny\n",
       3,
       {" 2", " 3", " 5", " 2", " 3", " 5", " .", " 2", " 3", " 5"},
       "Variable   8\n"
       "\n"
       "Value:   .   1   2   5\n"
       "Freq:    1   3   3   3\n"
       "Enter Old/New Recode Values:  <Rtn> when done!\n"
       "Old Value? 1\n"
       " New Value: 2\n"
       " Old Value? 2\n"
       " New Value: 3\n"
       " Old Value? \n"
       " Variable   8 recoding:\n"
       " 1 becomes  2\n"
       " 2 becomes  3\n"
       "Is this what you want? (Y/N) y\n"
       " ...wait... recoding...\n"},
      {"into another variable",
       "8\nn\n1\n4\n7\n\ny\n",
       1,
       {" 7", " 1", " 1", " 7", " 2", " 2", " 3", " 7", " 3", " 3"},
       " Number of Target Variable 4\n Variables\n   4\nVariable   4\n\nValue:   1   2   3\nFreq:    3   3   4\n"
       "New Value: 7\n Old Value? \n Variable   4 recoding:\nVar   8 val   1 becomes  7\n"},
      {"an unknown old value typed twice", "8\n\n7\n7\n9\n\ny\n", 3, var8,
       "Old Value? 7\n Old Value? 7\n New Value: 9\n"},
      {"a refused value then a known one",
       "8\n\n7\n1\n9\n\ny\n",
       3,
       {" 9", " 2", " 5", " 9", " 2", " 5", " .", " 9", " 2", " 5"},
       nullptr},
      {"review answered no: pairs entered anew",
       "8\n\n1\n2\n\nn\n2\n5\n\ny\n",
       3,
       {" 1", " 5", " 5", " 1", " 5", " 5", " .", " 1", " 5", " 5"},
       nullptr},
      {"no pair recodes nothing", "4\n\n\n", 1, var4, "Old Value? \n"},
      {"-1 at the target prompt", "4\nn\n1\n-1\n", 1, var4, " Number of Target Variable -1\n"},
      {"the questions read yes and no folded",
       "4\n\n3\n-9\n\nY\n",
       1,
       {" 1", " 1", " 1", " 2", " 2", " 2", "-9", "-9", "-9", "-9"},
       nullptr},
  };
  for (const auto& k : cases) {
    // A fresh table for each case, so the pairs of one do not reach the next.
    Recoding r{k.answers};
    runRecoding(r.s.session, Action::RecodeValues);
    EXPECT_EQ(r.cells(k.position), k.after) << k.what;
    const std::string screen = r.s.screen();
    if (k.shown) {
      EXPECT_NE(screen.find(k.shown), std::string::npos) << k.what << "\n" << screen;
    }
  }
}

TEST(Recode, ValueRecodingOfSeveralVariables) {
  {
    // Recodes all the same: the first entry's pairs serve the second.
    Recoding r{"4,8\ny\n\n1\n9\n\ny\n"};
    // After the pair and its review for variable 4 the script is empty, since variable 8 is
    // recoded without a question.
    runRecoding(r.s.session, Action::RecodeValues);
    EXPECT_EQ(r.cells(1)[0], " 9");
    EXPECT_EQ(r.cells(3), (Codes{" 9", " 2", " 5", " 9", " 2", " 5", " .", " 9", " 2", " 5"}));
    // Both prompts belong to variable 4: one for the pair and one answered by Return.
    EXPECT_EQ(occurrences(r.s.screen(), "Old Value?"), 2u);
  }
  {
    // -1 at the second entry's target prompt: the first entry's target is recounted.
    Recoding r{"4,8\n\nn\n1\n6\n5\n\ny\n1\n-1\n"};
    // Variable 4 sets variable 6 by the pair 1 to 5. For variable 8 the old value 1 is typed, and
    // then -1 instead of a target.
    runRecoding(r.s.session, Action::RecodeValues);
    // Variable 4 has its 1s in the first three cases, so just these become 5 in variable 6.
    EXPECT_EQ(r.cells(2), (Codes{" 5", " 5", " 5", " 9", "10", " 2", " 5", " 0", " 1", " 4"}));
    EXPECT_TRUE(r.s.session.marginals.varCurrent[2]);
    // The -1 has been overwritten as well, so the codes are 0, 1, 2, 4, 5, 9, 10 and slot 5 is the
    // code 5.
    EXPECT_EQ(r.s.session.marginals.categoryFreq[2][5], 4);  // " 5" now 4 cases, " ." gone
  }
  {
    // At most 20 pairs: the review follows the 20th.
    std::string answers = "4\n\n";
    // The 20 must equal MaxPairs in recode/recode.cc. The repeated pair does no harm, as equal
    // pairs give the same result.
    for (int i = 0; i < 20; ++i) answers += "1\n3\n";
    // No empty line comes before the Y: entry ends by itself at the limit, and the Y answers the
    // review.
    Recoding r{answers + "y\n"};
    runRecoding(r.s.session, Action::RecodeValues);
    EXPECT_EQ(r.cells(1)[0], " 3");
    EXPECT_EQ(occurrences(r.s.screen(), "Old Value?"), 20u);
  }
}

}  // namespace
}  // namespace korvel
