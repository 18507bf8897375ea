/*
 * Checks the counting of categories and the marginals display at two levels. The first tests fill
 * a bare WorkingData, count one variable into a local cache and look at the cache. The later ones
 * run a whole session on scripted answers and compare the full screen, prompts and echoed answers
 * included, so a changed space in a record fails them. In both, the data must be filled before the
 * count, and the count must come before the display.
 */
#include "tabulate/marginals.h"

#include <gtest/gtest.h>

#include "tests/scripted_session.h"
#include "tests/working_data.h"

namespace korvel {
namespace {

using testing::column;
using testing::fillWorkingData;

// The cut is the 1-based number of the category that opens the upper group, with the missing
// category counted in the numbering; 0 means no cut. For 30/30/40 a cut at 2 splits 30 to 70 and a
// cut at 3 splits 60 to 40, so the more even 3 wins.
TEST(Marginals, MedianCut) {
  struct Case {
    const char* what;
    std::vector<std::string> cells;
    int cut;
  };
  const Case cases[] = {
      {"30/30/40: the cut after the median category wins", column({{" 1", 30}, {" 2", 30}, {" 3", 40}}), 3},
      {"40/20/40: a tie keeps the cut before it", column({{" 1", 40}, {" 2", 20}, {" 3", 40}}), 2},
      {"25/50/25: the cut before it is larger", column({{" 1", 25}, {" 2", 50}, {" 3", 25}}), 2},
      {"first non-missing category holds 60%", column({{" .", 5}, {" 1", 6}, {" 2", 4}}), 3},
      {"one category: the cut falls past the last", column({{" 4", 7}}), 2},
      {"the median category is the last", column({{" 1", 20}, {" 2", 80}}), 2},
      {"only missing cells", column({{" .", 6}}), 0},
      {"unrecognised cells keep the half out of reach", column({{" 1", 2}, {"1 ", 8}}), 0},
      {"missing cells stay out of the shares", column({{" .", 50}, {"-1", 3}, {" 0", 3}, {" 5", 4}}), 4},
  };
  for (const auto& c : cases) {
    WorkingData data;
    MarginalsCache cache;
    // The 4 is the variable's number as the user knows it; countVariable takes its position in the
    // list, which is 1.
    fillWorkingData(data, {4}, {c.cells});
    countVariable(data, cache, 1);
    EXPECT_EQ(cache.medianCut[1], c.cut) << c.what;
  }
}

// Halves round up: 1 of 8 and 3 of 24 are both 12.5 and give 13. A divisor of 0 gives 0.
TEST(Marginals, PercentRounding) {
  const int cases[][3] = {{1, 8, 13}, {1, 3, 33}, {2, 3, 67}, {3, 24, 13}, {0, 5, 0}, {5, 0, 0}, {24, 24, 100}};
  for (const auto& c : cases) EXPECT_EQ(roundedPercent(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

// The cells are given out of order, so the expected order comes from the counting: missing,
// negative codes, numbers, letters with capitals first, and the blank code last. With 21 distinct
// codes there are more than the 18 categories a table holds, so the last category gathers the
// rest.
TEST(Marginals, CountsCategoriesInTableOrder) {
  // 20 distinct codes plus an unrecognised "1 " and missing cells.
  std::vector<std::string> many = column({{" .", 2}, {"1 ", 1}});
  const char* codes[] = {"99", " A", " 0", "-1", "-9", " 9", "10", " b", "  ", " Z",
                         " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", "11", "12"};
  for (const char* code : codes) many.push_back(code);
  many.push_back(" 3");
  WorkingData data;
  MarginalsCache cache;
  // The second variable holds nothing but unrecognised cells, one per case of the first.
  fillWorkingData(data, {9, 3}, {many, std::vector<std::string>(many.size(), "1 ")});
  countVariable(data, cache, 1);
  countVariable(data, cache, 2);

  const char* order[] = {" .", "-9", "-1", " 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7",
                         " 8", " 9", "10", "11", "12", "99", " A", " Z", " b", "  "};
  EXPECT_EQ(cache.categoryCount[1], 18);
  EXPECT_EQ(cache.distinctCount[1], 21);
  // The cache numbers codes from 1, the array from 0.
  for (int k = 1; k <= 21; ++k) EXPECT_EQ(cache.distinctCodes[1][static_cast<size_t>(k)], Code::from(order[k - 1]));
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(cache.categoryLabel[1][static_cast<size_t>(k)], Code::from(order[k - 1]));
  EXPECT_EQ(cache.categoryFreq[1][1], 2);
  EXPECT_EQ(cache.categoryFreq[1][7], 2);   // " 3" twice
  EXPECT_EQ(cache.categoryFreq[1][18], 4);  // " A" with " Z", " b" and "  "
  // The 18th code's own count is kept apart, because its category count above includes the codes
  // after it. Those codes also keep their own counts in slots 19 to 21.
  EXPECT_EQ(cache.eighteenthFreq[1], 1);
  EXPECT_EQ(cache.categoryFreq[1][19], 1);
  EXPECT_EQ(cache.categoryFreq[1][21], 1);
  EXPECT_EQ(cache.nonMissingCount[1], 22);  // the "1 " case counts as not missing
  EXPECT_EQ(cache.highestCodeIndex[1], 180);

  EXPECT_EQ(cache.categoryCount[2], 0);
  EXPECT_EQ(cache.distinctCount[2], 0);
  EXPECT_EQ(cache.highestCodeIndex[2], 0);
  // Unrecognised cells form no category, yet all 24 count as not missing.
  EXPECT_EQ(cache.nonMissingCount[2], 24);
  EXPECT_EQ(cache.medianCut[2], 0);
}

// The 35 codes 10 to 44 exceed the 30 that are kept, so the list ends at 39. The codes 40 to 44
// are still counted: they are part of the 18 cases in the last category, and slot 35 holds the
// count of 44.
TEST(Marginals, KeepsOnlyThirtyDistinctCodes) {
  std::vector<std::string> cells;
  for (int n = 10; n < 45; ++n) cells.push_back(std::to_string(n));
  WorkingData data;
  MarginalsCache cache;
  fillWorkingData(data, {1}, {cells});
  countVariable(data, cache, 1);
  EXPECT_EQ(cache.distinctCount[1], 30);
  EXPECT_EQ(cache.distinctCodes[1][30], Code::from("39"));
  EXPECT_EQ(cache.categoryFreq[1][18], 18);  // codes 27 to 44
  EXPECT_EQ(cache.categoryFreq[1][35], 1);
}

TEST(Marginals, CountsThroughTheReversedOrientation) {
  WorkingData data;
  MarginalsCache cache;
  fillWorkingData(data, {1, 2}, {{" 1", " 1", " 2"}, {" .", " 3", " 3"}}, 1);
  // Makes sure the matrix really is turned, so that the counts below test reading it by rows.
  EXPECT_EQ(data.matrix.at(2, 1), MISSING);  // variable 2 is row 2
  countVariable(data, cache, 2);
  EXPECT_EQ(cache.categoryCount[2], 2);
  EXPECT_EQ(cache.categoryFreq[2][2], 2);
  EXPECT_EQ(cache.nonMissingCount[2], 2);
}

// One variable with a missing cell and two codes, one with missing cells only, and one with no
// recognised cell, which has no categories and so shows empty headings.
const std::vector<std::vector<std::string>> DisplayColumns = {
    {" .", " 1", " 1", " 2"}, {" .", " .", " .", " ."}, {"1 ", "1 ", "1 ", "1 "}};

TEST(Marginals, DisplaysFrequenciesThenPercentsWithoutRecounting) {
  // The first pass takes Return for frequencies; the second takes n for percents and y to exclude
  // missing data.
  testing::ScriptedSession s{"\nn\ny\n"};
  fillWorkingData(s.session.data, {12, 5, 7}, DisplayColumns);
  for (int k = 0; k < 2; ++k) {
    // The second call finds the cache valid and prints no progress lines, which is why they appear
    // once on the expected screen.
    countMarginals(s.session);
    showMarginals(s.session);
  }
  const std::string heading =
      "VARS   VALUE LABELS  AND  MARGINALS\n"
      "\n"
      "                                 NUMBER OF OBSERVATIONS =    4\n";
  EXPECT_EQ(s.screen(),
            "...computing marginals for...\n"
            "  12    5    7 \n"
            "Marginals as Frequencies?  Y<Rtrn>/N for Percents/C for Cancel\n" +
                heading +
                "        ___ ___ ___\n"
                "       |_ .|_ 1|_ 2|\n"
                "    12    1   2   1\n"
                "        ___\n"
                "       |_ .|\n"
                "     5    4\n"
                "       \n"
                "       |\n"
                "     7 \n"
                "Marginals as Frequencies?  Y<Rtrn>/N for Percents/C for Canceln\n" +
                heading +
                "Do you want to exclude missing data? y\n"
                " PERCENTS: Summing to 100\n"
                "        ___ ___ ___\n"
                "       |_ .|_ 1|_ 2|\n"
                "    12  -99  67  33\n"
                "        ___\n"
                "       |_ .|\n"
                "     5  -99\n"
                "       \n"
                "       |\n"
                "     7 \n");
}

TEST(Marginals, PercentsOverAllCasesWithoutExclusion) {
  // Answers: percents, no exclusion; the unrecognised cell stays in the denominator.
  testing::ScriptedSession s{"n\n\n"};
  fillWorkingData(s.session.data, {12, 3},
                  {{" .", " 1", " 1", " 2", " 2", " 2", " 2", "1 "}, {" 1", " 1", " 1", " 1", " 1", " 1", " 1", " 1"}});
  countMarginals(s.session);
  showMarginals(s.session);
  EXPECT_EQ(s.screen(),
            "...computing marginals for...\n"
            "  12    3 \n"
            "Marginals as Frequencies?  Y<Rtrn>/N for Percents/C for Canceln\n"
            "VARS   VALUE LABELS  AND  MARGINALS\n"
            "\n"
            "                                 NUMBER OF OBSERVATIONS =    8\n"
            "Do you want to exclude missing data? \n"
            " PERCENTS: Summing to 100\n"
            "        ___ ___ ___\n"
            "       |_ .|_ 1|_ 2|\n"
            "    12   13  25  50\n"
            "        ___\n"
            "       |_ 1|\n"
            "     3  100\n");
}

TEST(Marginals, CountingAloneAndCancelShowNoTable) {
  testing::ScriptedSession s{"c\n"};
  fillWorkingData(s.session.data, {12, 5, 7}, DisplayColumns);
  countMarginals(s.session);
  countMarginals(s.session);
  showMarginals(s.session);
  EXPECT_EQ(s.screen(),
            "...computing marginals for...\n"
            "  12    5    7 \n"
            "Marginals as Frequencies?  Y<Rtrn>/N for Percents/C for Cancelc\n");
  // Cancelling the display leaves the counts usable.
  EXPECT_TRUE(s.session.marginals.valid);
}

// Sixteen variables are one more than a progress line holds, so the last number must open a second
// line.
TEST(Marginals, ProgressLinesHoldFifteenNumbers) {
  testing::ScriptedSession s{};
  std::vector<int> numbers;
  for (int v = 1; v <= 16; ++v) numbers.push_back(v);
  fillWorkingData(s.session.data, numbers, std::vector<std::vector<std::string>>(16, {" 1"}));
  countMarginals(s.session);
  EXPECT_EQ(s.screen(),
            "...computing marginals for...\n"
            "   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15 \n"
            "  16 \n");
}

TEST(Marginals, RecountingCountsOnlyTheChangedVariables) {
  testing::ScriptedSession s{};
  Session& session = s.session;
  fillWorkingData(session.data, {12, 5, 7}, DisplayColumns);
  countMarginals(session);
  // Change variable 5 (marked) and variable 7 (not marked): only 5 is counted again.
  session.data.cell(1, 2) = Code::from(" 8");
  session.data.cell(1, 3) = Code::from(" 8");
  // The flag goes by position, so 2 is variable 5. Variable 7 keeps its count of 0 categories
  // although its cell now holds a recognised code, which shows that it was not read again; the
  // progress line lists it all the same.
  session.marginals.varCurrent[2] = false;
  recountMarginals(session);
  EXPECT_EQ(session.marginals.categoryCount[2], 2);
  EXPECT_EQ(session.marginals.categoryLabel[2][2], Code::from(" 8"));
  EXPECT_EQ(session.marginals.categoryCount[3], 0);
  EXPECT_EQ(s.screen(),
            "...computing marginals for...\n"
            "  12    5    7 \n"
            "  12    5    7 \n");
}

}  // namespace
}  // namespace korvel
