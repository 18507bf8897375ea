/*
 * Pins the text of the statistics records, blank for blank: small tables go through
 * computeStatistics, and what appendStatisticsRecords appends is compared with literal records.
 * The helpers build the grids from integer matrices or code texts, and recordsOf checks the
 * 80-column limit on the way, so the tests get that check without asking for it. The last test
 * compares the two ways of computing p values by the records they lead to.
 */
#include "tabulate/statistics_records.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "stats/table_statistics.h"

namespace korvel {
namespace {

std::vector<Code> codes(std::initializer_list<const char*> texts) {
  std::vector<Code> out;
  for (const char* t : texts) out.push_back(Code::from(t));
  return out;
}

// Codes are made by adding to the character '1', so a table may have at most nine rows and nine
// columns. The first row sets the number of columns, so there must be one, and the others must be
// as long.
CountGrid gridOf(const std::vector<std::vector<int>>& cells) {
  std::vector<Code> rows, cols;
  for (size_t r = 0; r < cells.size(); ++r) rows.push_back(Code(' ', static_cast<char>('1' + r)));
  for (size_t c = 0; c < cells[0].size(); ++c) cols.push_back(Code(' ', static_cast<char>('1' + c)));
  return countGrid(rows, cols, [&](int r, int c) { return cells[static_cast<size_t>(r)][static_cast<size_t>(c)]; });
}

std::vector<std::string> recordsOf(const TableStatistics& st) {
  std::vector<std::string> records;
  appendStatisticsRecords(st, records);
  // EXPECT rather than ASSERT: a record that is too long is reported with its text, and the
  // records are still returned for comparison.
  for (const auto& r : records) EXPECT_LE(r.size(), 80u) << r;
  return records;
}

TEST(StatisticsRecords, Layout) {
  // Every expected count is 4 x 4 / 8 = 2, so chi-square is 4 x 1 / 2 = 2.000 and phi is the root
  // of 2 / 8. Gamma is (1 x 1 - 3 x 3) / (1 + 9) = -0.8.
  EXPECT_EQ(recordsOf(computeStatistics(gridOf({{1, 3}, {3, 1}}))),
            (std::vector<std::string>{
                " Statistics: N =   8 in  2 rows x  2 columns",
                "   Pearson chi-square    2.000 df   1  p =  0.1573  Phi         0.500",
                "   Likelihood ratio      2.093 df   1  p =  0.1480  Gamma      -0.800  ASE 0.294",
                "   Fisher's exact test, 2-sided        p =  0.4857",
                "   Warning:  4 of   4 cells (100.0%) have expected counts below 5, min  2.000",
            }));
  // Each expected count is 30 x 30 / 90 = 10, so the warning stays away.
  const auto big = recordsOf(computeStatistics(gridOf({{30, 0, 0}, {0, 30, 0}, {0, 0, 30}})));
  ASSERT_EQ(big.size(), 3u);  // no Fisher, no warning
  EXPECT_EQ(big[1], "   Pearson chi-square  180.000 df   4  p = <0.0001  Cramer's V  1.000");
  EXPECT_EQ(big[2], "   Likelihood ratio    197.750 df   4  p = <0.0001  Gamma       1.000  ASE 0.000");
}

TEST(StatisticsRecords, LeftOut) {
  auto letters = [](std::initializer_list<const char*> rowCodes, std::initializer_list<const char*> colCodes) {
    const auto rows = codes(rowCodes), cols = codes(colCodes);
    return recordsOf(computeStatistics(countGrid(rows, cols, [](int r, int c) { return r + c + 1; })));
  };
  const auto rowLetters = letters({" A", " B"}, {" 1", " 2"});
  // The note takes gamma's place, so a 2 x 2 table with small expected counts still fills all six
  // records.
  ASSERT_EQ(rowLetters.size(), 6u);
  EXPECT_EQ(rowLetters[1], "   Pearson chi-square    0.036 df   1  p =  0.8504  Phi         0.067");
  EXPECT_EQ(rowLetters[2], "   Likelihood ratio      0.036 df   1  p =  0.8499");
  EXPECT_EQ(rowLetters[3], "   Gamma left out: the row codes are not all numbers");
  EXPECT_EQ(letters({" 1", " 2"}, {" 1", " x"})[3], "   Gamma left out: the column codes are not all numbers");
  EXPECT_EQ(letters({" #", " 2"}, {" 1", " x"})[3], "   Gamma left out: the row and column codes are not all numbers");
  // "-2" is a missing code, so one row is left although two were given.
  EXPECT_EQ(letters({" 1", "-2"}, {" 1", " 2"}),
            std::vector<std::string>{" no statistics: fewer than 2 rows with non-missing cases"});
  EXPECT_EQ(letters({" 1", " 2"}, {" .", " 2"}),
            std::vector<std::string>{" no statistics: fewer than 2 columns with non-missing cases"});
  EXPECT_EQ(letters({" 1"}, {" 1"}),
            std::vector<std::string>{" no statistics: fewer than 2 rows and columns with non-missing cases"});
}

TEST(StatisticsRecords, PValuesAsPrintedShowTheSame) {
  // Far in the tail (the first two), below 0.0001 but nearer, and above it.
  const std::vector<std::vector<std::vector<int>>> tables = {
      {{30, 0, 0}, {0, 30, 0}, {0, 0, 30}},
      {{3, 4, 0, 0}, {2, 0, 2, 0}, {0, 1, 7, 1}, {0, 0, 1, 13}, {3, 6, 0, 0}},
      {{13, 1}, {1, 13}},
      {{15, 3}, {15, 22}},
  };
  int bounded = 0;
  for (const auto& cells : tables) {
    const TableStatistics exact = computeStatistics(gridOf(cells));
    const TableStatistics printed = computeStatistics(gridOf(cells), PValues::AsPrinted);
    EXPECT_EQ(recordsOf(printed), recordsOf(exact));
    for (const auto& [e, a] :
         {std::pair{exact.pearsonP, printed.pearsonP}, std::pair{exact.likelihoodRatioP, printed.likelihoodRatioP}}) {
      // Equal values mean that no bound was used, so only the others are counted and checked.
      if (a == e) continue;
      ++bounded;
      EXPECT_LT(a, 0.00001);  // an upper bound, far below what is shown as a figure
      EXPECT_GE(a, e);
    }
  }
  EXPECT_EQ(bounded, 4);  // both tests of the first two tables
}

}  // namespace
}  // namespace korvel
