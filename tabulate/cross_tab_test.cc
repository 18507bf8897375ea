/*
 * Runs cross-tabulations on small made-up datasets and compares the screen and the output file
 * with the expected text. Each session is prepared in the same order: the data is filled, then the
 * marginals are counted for every variable, because crossTabulate only reads that cache, and then
 * the typed answers are played back. The answers end in -1, which makes crossTabulate return. Six
 * tests share one helper and the same six cases of three variables, so their figures can be
 * checked by hand against one another; the others bring their own data or call the row statistics
 * directly.
 */
#include "tabulate/cross_tab.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tabulate/marginals.h"
#include "tests/scripted_session.h"
#include "tests/working_data.h"

namespace korvel {
namespace {

using testing::fillWorkingData;

TEST(CrossTab, RowStatistics) {
  struct Case {
    const char* what;
    std::vector<Code> codes;
    std::vector<int> counts;
    bool numeric;
    float s;
    const char* mean;
    const char* sd;
  };
  const auto c = [](const char* t) { return Code::from(t); };
  // The missing code " ." never counts towards S. With 5 cases of it, 2 of " A", 2 of " 4" and 1
  // of " b", S is 2 when numeric and 2 + 2 + 1 = 5 when not. The deviation divides by S - 1: -9
  // once and 99 three times sum to 288, so the mean is 72; the squares sum to 29484, less 288 *
  // 288 / 4 = 20736 leaves 8748, and 8748 / 3 = 2916 has the root 54.
  const Case cases[] = {
      {"-1 and 2 once each", {c("-1"), c(" 2")}, {1, 1}, true, 2, "  0.50", "  2.12"},
      {"no cases", {c(" 1"), c(" 2")}, {0, 0}, true, 0, "  0.00", "  0.00"},
      {"one case", {c(" 7"), c(" 9")}, {1, 0}, true, 1, "  7.00", "  0.00"},
      {"equal values: no negative variance", {c("12")}, {3}, true, 3, " 12.00", "  0.00"},
      {"letters and missing left out of the means",
       {c(" ."), c(" A"), c(" 4"), c(" b")},
       {5, 2, 2, 1},
       true,
       2,
       "  4.00",
       "  0.00"},
      {"letters count without means", {c(" ."), c(" A"), c(" 4"), c(" b")}, {5, 2, 2, 1}, false, 5, "  0.00", "  0.00"},
      {"-9 and 99", {c("-9"), c("99")}, {1, 3}, true, 4, " 72.00", " 54.00"},
  };
  // Mean and deviation are compared as printed, so float error beyond two decimals does not
  // matter; S is a whole count and is compared exactly.
  for (const auto& k : cases) {
    RowStatistics st = rowStatistics(k.codes, k.counts, k.numeric);
    EXPECT_EQ(st.s, k.s) << k.what;
    EXPECT_EQ(fixed2(st.mean, 6), k.mean) << k.what;
    EXPECT_EQ(fixed2(st.sd, 6), k.sd) << k.what;
  }
  EXPECT_EQ(fixed2(0.5f, 7), "   0.50");
  EXPECT_EQ(fixed2(-9.0f, 6), " -9.00");
  // "1234.50" needs seven characters and the width is six.
  EXPECT_EQ(fixed2(1234.5f, 6), "******");
}

// Rows: variable 1; columns: variable 2; control: variable 3.
const std::vector<std::vector<std::string>> Columns = {
    {" 1", " 1", " 2", " 2", " .", " 2"},
    {" .", "-1", " 2", " 2", " 1", " A"},
    {" 1", " 1", " 1", " 2", " 2", " 2"},
};

struct Output {
  std::string screen;
  std::vector<std::string> file;  // records without their line ends
};

// Plays `answers`, one line per prompt, against the six cases of Columns. The file is opened here
// because crossTabulate neither opens nor closes it, and it is closed before it is read back. With
// `toFile` false the run has no output file and the returned record list is empty.
Output tabulate(const std::string& answers, bool toFile = true) {
  testing::ScriptedSession s{answers};
  fillWorkingData(s.session.data, {1, 2, 3}, Columns);
  for (int v = 1; v <= 3; ++v) countVariable(s.session.data, s.session.marginals, v);
  if (toFile) s.session.output.file = s.files.create("xt.txt");
  crossTabulate(s.session);
  s.session.output.close();
  Output r{s.screen(), {}};
  std::string bytes = toFile ? s.folder.read("xt.txt") : "";
  // Splits at CR LF, which has to end the last record too for the loop to reach the end. A record
  // of a single blank is kept, so spacing is checked like any other record.
  for (size_t pos = 0; pos < bytes.size();) {
    size_t end = bytes.find("\r\n", pos);
    r.file.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return r;
}

// Row " 1" holds cases 1 and 2, but case 1 is missing on the column variable, so only the -1 of
// case 2 enters: mean -1.00, deviation 0.00. Row " 2" holds cases 3, 4 and 6 with " 2", " 2" and "
// A"; the letter is counted in its column but not in the mean, which is 2.00. Case 5 has a missing
// row code and gets no row, which leaves column " 1" shown with zeros. The number of observations
// is still 6.
TEST(CrossTab, FrequenciesWithMeansExcludingMissing) {
  Output r = tabulate("1\n\ny\nn\n2\n1\n\n-1\n");
  EXPECT_EQ(r.screen,
            "Choose one of the following:\n"
            "1. Frequencies\n"
            "2. Row Percentages\n"
            "3. Row Means and Standard Deviations for Column Values\n"
            "1\n"
            "Second Format <Rtrn> if none ?\n"
            " Means and Std Devs same Table (Y/N<Rtrn>) ?y\n"
            " Include Missing Values in X-Tabs (Y/N<Rtrn>) ?n\n"
            " <Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Column Variable Number(s) / Ranges (e.g., 27, 8,-15)\n"
            "?2\n"
            " Variables\n"
            "   2\n"
            "Row Variable Number(s) <Rtn> for same\n"
            "?1\n"
            " Variables\n"
            "   1\n"
            "Control Variable Number <Rtn> if none\n"
            "?\n"
            " CROSS-TABULATION:\n"
            "\n"
            "                                 NUMBER OF OBSERVATIONS =    6\n"
            "FREQUENCY TABLE OF VARIABLE   1 (ROWS)      BY VARIABLE    2 (COLS)\n"
            "        ___ ___ ___ ___\n"
            "       |_-1|_ 1|_ 2|_ A| MEAN  S.D.\n"
            "     1    1   0   0   0 -1.00  0.00\n"
            "     2    0   0   2   1  2.00  0.00\n"
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Column Variable Number(s) / Ranges (e.g., 27, 8,-15)\n"
            "?-1\n");
  // On the screen the means continue the line of their row; in the file they are records of their
  // own after the labels and after each row. File records also keep the leading blank that the
  // screen drops, so the two outputs need separate expectations.
  const std::vector<std::string> file = {
      " ",
      " FREQUENCY TABLE OF VARIABLE   1 (ROWS)      BY VARIABLE    2 (COLS)",
      "         ___ ___ ___ ___",
      "        |_-1|_ 1|_ 2|_ A |",
      " MEAN  S.D.",
      "      1    1   0   0   0",
      " -1.00  0.00",
      "      2    0   0   2   1",
      "  2.00  0.00",
  };
  EXPECT_EQ(r.file, file);
}

TEST(CrossTab, IncludedMissingWithControlAndSecondFormat) {
  // Percentages with means as the second format, missing values included,
  // the triangle of 1, 2, 3 (Return, Return) under control variable 3.
  Output r = tabulate("2\n3\nn\ny\n\n\n\n3\n-1\n");
  // Reduces the file to its headings, so that the order of pairs, control categories and format
  // passes is checked apart from the figures.
  std::vector<std::string> outline;
  for (const auto& rec : r.file)
    if (rec.starts_with(" 100%") || rec.starts_with(" Var") || rec.starts_with("       MEAN")) outline.push_back(rec);
  const std::string t21 = " 100% OF EACH       VARIABLE   2  ROW  %AGED BY VARIABLE    1  COLS ";
  const std::string t31 = " 100% OF EACH       VARIABLE   3  ROW  %AGED BY VARIABLE    1  COLS ";
  const std::string t32 = " 100% OF EACH       VARIABLE   3  ROW  %AGED BY VARIABLE    2  COLS ";
  const std::string k1 = " Var    3 Control = 1", k2 = " Var    3 Control = 2", m = "       MEAN   STD.DEV.";
  // Each pair gives seven entries: the title once, then for each of the two control codes its
  // heading twice, once per format pass, with the means heading after the second.
  const std::vector<std::string> expected = {t21, k1, k1, m,   k2, k2, m, t31, k1, k1, m,
                                             k2,  k2, m,  t32, k1, k1, m, k2,  k2, m};
  EXPECT_EQ(outline, expected);
  // The first table: row variable 2 by column variable 1, control code " 1"
  // (cases 1-3); percentages over the row code's marginal frequency.
  const std::vector<std::string> first = {
      t21,
      k1,
      "         ___ ___ ___",
      "        |_ .|_ 1|_ 2 |",
      "      .    0 100   0",
      "     -1    0 100   0",
      "      1    0   0   0",
      "      2    0   0  50",
      "      A    0   0   0",
      k1,
      m,
      "      .    1.00   0.00",
      "     -1    1.00   0.00",
      "      1    0.00   0.00",
      "      2    2.00   0.00",
      "      A    0.00   0.00",
  };
  // Without this the range below could run past the end of the records.
  ASSERT_GE(r.file.size(), first.size());
  // Code " 2" of the row variable has cases 3 and 4, and only case 3 is under control code " 1",
  // so its cell is 1 / 2 = 50. The other 50 appears under control code " 2". Rows " 1" and " A"
  // have no case here and are still printed, with zeros.
  EXPECT_EQ(std::vector<std::string>(r.file.begin(), r.file.begin() + static_cast<long>(first.size())), first);
  // An included missing code takes a share of the percentages but never enters the means. In
  // variable 3 by variable 1, row " 2" has cases 4 to 6 with " 2", " ." and " 2": the percentages
  // are 33, 0 and 67, yet the mean is 2.00. Row " 1" has 1, 1 and 2: mean 4 / 3 = 1.33 and
  // deviation 0.58.
  EXPECT_EQ(r.screen,
            "Choose one of the following:\n"
            "1. Frequencies\n"
            "2. Row Percentages\n"
            "3. Row Means and Standard Deviations for Column Values\n"
            "2\n"
            "Second Format <Rtrn> if none ?3\n"
            " Means and Std Devs same Table (Y/N<Rtrn>) ?n\n"
            " Include Missing Values in X-Tabs (Y/N<Rtrn>) ?y\n"
            " <Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Column Variable Number(s) / Ranges (e.g., 27, 8,-15)\n"
            "?\n"
            " Variables\n"
            "   1    2    3\n"
            "Row Variable Number(s) <Rtn> for same\n"
            "?\n"
            " Variables\n"
            "   1    2    3\n"
            "Press <Rtn> again to verify; or re-enter\n"
            " Variables\n"
            "   1    2    3\n"
            "Control Variable Number <Rtn> if none\n"
            "?3\n"
            " Variables\n"
            "   3\n"
            "CROSS-TABULATION:\n"
            "\n"
            "                                 NUMBER OF OBSERVATIONS =    6\n"
            "100% OF EACH       VARIABLE   2  ROW  %AGED BY VARIABLE    1  COLS \n"
            "Var    3 Control = 1\n"
            "        ___ ___ ___\n"
            "       |_ .|_ 1|_ 2| \n"
            "     .    0 100   0 \n"
            "    -1    0 100   0 \n"
            "     1    0   0   0 \n"
            "     2    0   0  50 \n"
            "     A    0   0   0 \n"
            "Var    3 Control = 1\n"
            "      MEAN   STD.DEV.\n"
            "     .    1.00   0.00\n"
            "    -1    1.00   0.00\n"
            "     1    0.00   0.00\n"
            "     2    2.00   0.00\n"
            "     A    0.00   0.00\n"
            "Var    3 Control = 2\n"
            "        ___ ___ ___\n"
            "       |_ .|_ 1|_ 2| \n"
            "     .    0   0   0 \n"
            "    -1    0   0   0 \n"
            "     1  100   0   0 \n"
            "     2    0   0  50 \n"
            "     A    0   0 100 \n"
            "Var    3 Control = 2\n"
            "      MEAN   STD.DEV.\n"
            "     .    0.00   0.00\n"
            "    -1    0.00   0.00\n"
            "     1    0.00   0.00\n"
            "     2    2.00   0.00\n"
            "     A    2.00   0.00\n"
            "100% OF EACH       VARIABLE   3  ROW  %AGED BY VARIABLE    1  COLS \n"
            "Var    3 Control = 1\n"
            "        ___ ___ ___\n"
            "       |_ .|_ 1|_ 2| \n"
            "     1    0  67  33 \n"
            "     2    0   0   0 \n"
            "Var    3 Control = 1\n"
            "      MEAN   STD.DEV.\n"
            "     1    1.33   0.58\n"
            "     2    0.00   0.00\n"
            "Var    3 Control = 2\n"
            "        ___ ___ ___\n"
            "       |_ .|_ 1|_ 2| \n"
            "     1    0   0   0 \n"
            "     2   33   0  67 \n"
            "Var    3 Control = 2\n"
            "      MEAN   STD.DEV.\n"
            "     1    0.00   0.00\n"
            "     2    2.00   0.00\n"
            "100% OF EACH       VARIABLE   3  ROW  %AGED BY VARIABLE    2  COLS \n"
            "Var    3 Control = 1\n"
            "        ___ ___ ___ ___ ___\n"
            "       |_ .|_-1|_ 1|_ 2|_ A| \n"
            "     1   33  33   0  33   0 \n"
            "     2    0   0   0   0   0 \n"
            "Var    3 Control = 1\n"
            "      MEAN   STD.DEV.\n"
            "     1    0.50   2.12\n"
            "     2    0.00   0.00\n"
            "Var    3 Control = 2\n"
            "        ___ ___ ___ ___ ___\n"
            "       |_ .|_-1|_ 1|_ 2|_ A| \n"
            "     1    0   0   0   0   0 \n"
            "     2    0   0  33  33  33 \n"
            "Var    3 Control = 2\n"
            "      MEAN   STD.DEV.\n"
            "     1    0.00   0.00\n"
            "     2    1.50   0.71\n"
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Column Variable Number(s) / Ranges (e.g., 27, 8,-15)\n"
            "?-1\n");
}

TEST(CrossTab, ExcludedMissingTitleComesWithTheSecondControlCategory) {
  Output r = tabulate("1\n\n\n\n2\n1\n3\n-1\n");
  std::vector<std::string> outline;
  for (const auto& rec : r.file)
    if (rec.starts_with(" FREQ") || rec.starts_with(" Var")) outline.push_back(rec);
  // With missing values excluded the title is expected between the two control headings; with them
  // included, as in the test before, it comes ahead of both.
  const std::vector<std::string> expected = {" Var    3 Control = 1",
                                             " FREQUENCY TABLE OF VARIABLE   1 (ROWS)      BY VARIABLE    2 (COLS)",
                                             " Var    3 Control = 2"};
  EXPECT_EQ(outline, expected);
  // Control code " 2" holds cases 4-6; the row of case 5 (" .") is left out.
  // Row " 1" has no case there but is shown: its cases are not all missing on
  // the column variable.
  const std::vector<std::string> second = {" Var    3 Control = 2", "         ___ ___ ___ ___",
                                           "        |_-1|_ 1|_ 2|_ A |", "      1    0   0   0   0",
                                           "      2    0   0   1   1"};
  // Guards the step back of five records from the end.
  ASSERT_GE(r.file.size(), 5u);
  // Row " 2" has case 4 in column " 2" and case 6 in column " A". Column "-1" stays although its
  // only case is under the other control code, so the tables of one pair keep the same columns.
  EXPECT_EQ(std::vector<std::string>(r.file.end() - 5, r.file.end()), second);
}

TEST(CrossTab, ExcludedMissingPercentsOverTheShownColumns) {
  // Row " 1": one case missing on the column variable, one coded -1.
  Output r = tabulate("2\n\nn\n\n2\n1\n\n-1\n");
  const std::vector<std::string> rows(r.file.end() - 2, r.file.end());
  // The base is the row's cases in the shown columns, not its marginal frequency: row " 1" has two
  // cases, one of them missing on the column variable, so the -1 is 1 / 1 = 100 and not 50. Row "
  // 2" has 2 and 1 of three cases, hence 67 and 33.
  const std::vector<std::string> expected = {"      1  100   0   0   0", "      2    0   0  67  33"};
  EXPECT_EQ(rows, expected);
}

TEST(CrossTab, VariablePromptPaths) {
  struct Case {
    const char* what;
    const char* answers;
    const char* shown;  // a piece of the screen that must appear
    bool tables;
  };
  // In all but the last case the first four answers choose frequencies and leave the other format
  // prompts at Return, so the fifth answers the column prompt. After a rejected entry the next
  // answer goes to the prompt that the program fell back to, which is why a single -1 is enough to
  // show where that was. Pairing a variable with itself prints no table, and neither does a
  // triangle of one variable.
  const Case cases[] = {
      {"-1 at the row prompt", "1\n\n\n\n2\n-1\n", "Row Variable Number(s) <Rtn> for same\n?-1\n", false},
      {"-1 at the verify prompt", "1\n\n\n\n2\n\n-1\n", "\nPress <Rtn> again to verify; or re-enter-1\n", false},
      {"-1 at the control prompt", "1\n\n\n\n2\n1\n-1\n", "Control Variable Number <Rtn> if none\n?-1\n", false},
      {"a bad row entry goes back to the columns", "1\n\n\n\n2\n9\n-1\n",
       "?9\n Variable     9 not retrieved\nVariables\n   1    2    3\n<Rtn> for all;", false},
      {"a bad control entry goes back to the rows", "1\n\n\n\n2\n1\nx\n-1\n",
       "?x\n Row Variable Number(s) <Rtn> for same\n?-1\n", false},
      {"a bad verify entry goes back to the rows", "1\n\n\n\n2\n\n7\n-1\n",
       "re-enter7\n Variable     7 not retrieved\nVariables\n   2\nRow Variable", false},
      {"-2 lists the variables", "1\n\n\n\n-2\n2\n1\n\n-1\n",
       "?-2\n Variables\n   1    2    3\nSelected Variables (comma separated)\n2\n", true},
      {"a typed list at the verify prompt: the triangle of one column is empty", "1\n\n\n\n2\n\n1\n\n-1\n",
       "re-enter1\n Variables\n   1\nControl", false},
      {"a variable with itself", "1\n\n\n\n2\n2\n\n-1\n", "NUMBER OF OBSERVATIONS =    6\n<Rtn> for all", false},
      {"format answers out of range ask again", "7\nx\n\n\n\n\n-1\n", "Values\n7\nChoose one of the following:", false},
  };
  for (const auto& c : cases) {
    Output r = tabulate(c.answers);
    EXPECT_NE(r.screen.find(c.shown), std::string::npos) << c.what << "\n" << r.screen;
    // Compares in both directions: a case that should print no table fails if a title appears, and
    // one that should print a table fails if none does.
    EXPECT_EQ(r.screen.find("FREQUENCY TABLE") != std::string::npos, c.tables) << c.what << "\n" << r.screen;
  }
}

TEST(CrossTab, TriangleOverAReenteredRowList) {
  // Return at the rows, then 1, 2, 3 typed at the verify prompt with columns 1-3:
  // still the triangle (2 by 1, 3 by 1, 3 by 2).
  Output r = tabulate("1\n\n\n\n\n\n1,-3\n\n-1\n", false);
  std::vector<std::string> titles;
  std::istringstream lines(r.screen);
  // The screen drops the leading blank, so titles start with the word itself. "FREQUENCY TABLE OF
  // VARIABLE" is 27 characters long, so the row variable's number fills the four columns from
  // offset 27, and the column variable's number the four from offset 56. A change in the title's
  // layout needs new offsets here.
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("FREQUENCY")) titles.push_back(line.substr(27, 4) + "/" + line.substr(56, 4));
  // Each variable is a row only against those before it in the list, so three variables give three
  // tables rather than nine.
  const std::vector<std::string> expected = {"   2/   1", "   3/   1", "   3/   2"};
  EXPECT_EQ(titles, expected);
}

TEST(CrossTab, EighteenColumnsPutTheBarOnItsOwnRecord) {
  testing::ScriptedSession s{"1\n\n\n\n1\n2\n\n-1\n"};
  std::vector<std::string> cols, rows;
  // Twenty cases with the codes 10 to 29, one case each and all in row " 1", give two codes more
  // than the table has columns.
  for (int n = 0; n < 20; ++n) {
    cols.push_back(std::to_string(10 + n));
    rows.push_back(" 1");
  }
  fillWorkingData(s.session.data, {1, 2}, {cols, rows});
  for (int v = 1; v <= 2; ++v) countVariable(s.session.data, s.session.marginals, v);
  s.session.output.file = s.files.create("xt.txt");
  crossTabulate(s.session);
  s.session.output.close();
  // Eight blanks and 18 labels of four characters make 80 characters. The bar that closes a
  // shorter label line is then expected as the record " |" after it.
  std::string labels = "        ";
  for (int n = 10; n < 28; ++n) labels += "|_" + std::to_string(n);
  std::string values = "      1 ";
  for (int n = 0; n < 18; ++n) values += "   1";  // codes 28 and 29 are not counted
  std::string header = "        ";
  for (int n = 0; n < 18; ++n) header += " ___";
  // The whole file is compared, so an extra record, for instance about the two codes without a
  // column, would fail the test.
  EXPECT_EQ(s.folder.read("xt.txt"), " \r\n FREQUENCY TABLE OF VARIABLE   2 (ROWS)      BY VARIABLE    1 (COLS)\r\n" +
                                         header + "\r\n" + labels + "\r\n |\r\n" + values + "\r\n");
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST(CrossTab, ColumnVariableWithoutCategories) {
  // No cell of variable 2 is a recognised code: no columns, every row shown.
  testing::ScriptedSession s{"1\n\n\n\n2\n1\n\n-1\n"};
  // The cells of variable 2 have the digit first and the blank second, unlike the right-justified
  // " 1" of variable 1, and so do not count as codes.
  fillWorkingData(s.session.data, {1, 2}, {{" 1", " 2", " 1"}, {"1 ", "1 ", "1 "}});
  for (int v = 1; v <= 2; ++v) countVariable(s.session.data, s.session.marginals, v);
  s.session.output.file = s.files.create("xt.txt");
  crossTabulate(s.session);
  s.session.output.close();
  // With no columns the header record is just its eight blanks, the label record adds only the
  // closing bar, and each row shows its code without any count. Both row codes must still appear.
  EXPECT_EQ(s.folder.read("xt.txt"),
            " \r\n FREQUENCY TABLE OF VARIABLE   1 (ROWS)      BY VARIABLE    2 (COLS)\r\n        \r\n         |\r\n"
            "      1 \r\n      2 \r\n");
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// With --stats, a 30-code column variable: the cases of its codes past the
// 18th are not in the table, and the statistics say how many were left out.
TEST(CrossTab, StatisticsSayHowManyCasesThePastEighteenthColumnsLeaveOut) {
  testing::ScriptedSession s{"1\n\n\n\n1\n2\n\n-1\n"};
  // Set before the run, since sessions without this option print no statistics records.
  s.session.stats = true;
  std::vector<std::string> cols, rows;
  for (int n = 0; n < 60; ++n) {
    cols.push_back(std::to_string(10 + n % 30));  // two cases of each of 30 codes
    rows.push_back(n % 2 ? " 1" : " 2");
  }
  cols[59] = " .";  // missing: never counted, so not left out either; it takes the first of the 18 columns
  fillWorkingData(s.session.data, {1, 2}, {cols, rows});
  for (int v = 1; v <= 2; ++v) countVariable(s.session.data, s.session.marginals, v);
  s.session.output.file = s.files.create("xt.txt");
  crossTabulate(s.session);
  s.session.output.close();
  const std::string file = s.folder.read("xt.txt");
  // The missing code fills one of the 18 columns, which leaves 17 for the codes 10 to 26, two
  // cases each: N = 34. The 13 codes from 27 to 39 have 26 cases, less the one that was made
  // missing, so 25 are left out. Together with the missing case that makes 34 + 25 + 1 = 60.
  EXPECT_NE(file.find(" Statistics: N =  34 in  2 rows x 17 columns\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\r\n   Left out:   25 cases with a column code past the table's first 18\r\n"),
            std::string::npos)
      << file;
}

// The same for the rows: a row variable of 40 codes has its cases past the
// table's 30 rows left out and counted.
TEST(CrossTab, StatisticsSayHowManyCasesThePastLastRowsLeaveOut) {
  testing::ScriptedSession s{"1\n\n\n\n1\n2\n\n-1\n"};
  s.session.stats = true;
  std::vector<std::string> cols, rows;
  for (int n = 0; n < 80; ++n) {
    cols.push_back(n % 2 ? " 1" : " 2");
    // The remainder by 40 gives the codes 10 to 49, each held by cases n and n + 40.
    rows.push_back(std::to_string(10 + n % 40));  // two cases of each of 40 codes
  }
  fillWorkingData(s.session.data, {1, 2}, {cols, rows});
  for (int v = 1; v <= 2; ++v) countVariable(s.session.data, s.session.marginals, v);
  s.session.output.file = s.files.create("xt.txt");
  crossTabulate(s.session);
  s.session.output.close();
  const std::string file = s.folder.read("xt.txt");
  // The rows end at the 30th code, 39; the ten codes from 40 to 49 have two cases each, so 20 are
  // left out.
  EXPECT_NE(file.find("\r\n   Left out:   20 cases with a row code past the table's first 30\r\n"), std::string::npos)
      << file;
  // Two column codes fit in the table, and a record is written only for a count above zero, so the
  // columns must not be mentioned.
  EXPECT_EQ(file.find("column code past"), std::string::npos);
}

}  // namespace
}  // namespace korvel
