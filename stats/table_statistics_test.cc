/*
 * Checks the table statistics against fixed reference figures and against results that can be
 * worked out by hand. Small literal tables pass through countGrid, so the tests of
 * computeStatistics also exercise the filtering and the totals it relies on. The Fisher test alone
 * calls its function directly on four counts. The last test looks at the grid itself before
 * computing from it, since a wrongly dropped line would distort every later figure.
 */
#include "stats/table_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvel {
namespace {

std::vector<Code> codes(std::initializer_list<const char*> texts) {
  std::vector<Code> out;
  for (const char* t : texts) out.push_back(Code::from(t));
  return out;
}

// Codes run upward from " 1", so the grid is ordered and gamma is computed. That holds for up to
// nine rows or columns, as the character after '9' is no digit. The first row sets the column
// count, so there must be one and all must be equally long.
CountGrid gridOf(const std::vector<std::vector<int>>& cells) {
  std::vector<Code> rows, cols;
  for (size_t r = 0; r < cells.size(); ++r) rows.push_back(Code(' ', static_cast<char>('1' + r)));
  for (size_t c = 0; c < cells[0].size(); ++c) cols.push_back(Code(' ', static_cast<char>('1' + c)));
  return countGrid(rows, cols, [&](int r, int c) { return cells[static_cast<size_t>(r)][static_cast<size_t>(c)]; });
}

// Expected figures: PSPP's CROSSTABS /STATISTICS=CHISQ PHI GAMMA (SET
// FORMAT=F12.6) for the statistics, R's pchisq and fisher.test for the p values.
TEST(Statistics, AgreeWithPsppAndR) {
  // For the first table, gamma is (15*22 - 3*15) / (15*22 + 3*15) = 285/375 = 0.76, and v is
  // sqrt(8.943694 / 55) = 0.403253.
  struct Case {
    const char* what;
    std::vector<std::vector<int>> cells;
    double pearson, pearsonP, lr, lrP, v, gamma, ase;
    int df;
    double fisher;  // negative: not a 2 x 2 table
  };
  const Case cases[] = {
      {"2 x 2",
       {{15, 3}, {15, 22}},
       8.943694,
       0.0027842913,
       9.610261,
       0.0019349312,
       0.403253,
       0.760000,
       0.151140,
       1,
       0.0037467138},
      {"2 x 2, negative association, tied tail probabilities",
       {{1, 3}, {3, 1}},
       2.0,
       0.1572992071,
       2.092993,
       0.1479759594,
       0.5,
       -0.8,
       0.293939,
       1,
       0.4857142857},
      {"5 x 4 with empty cells",
       {{3, 4, 0, 0}, {2, 0, 2, 0}, {0, 1, 7, 1}, {0, 0, 1, 13}, {3, 6, 0, 0}},
       65.102541,
       0.0000000026,
       71.417774,
       0.0000000002,
       0.710402,
       0.221865,
       0.170460,
       12,
       -1},
      {"3 x 2",
       {{3, 1}, {1, 3}, {1, 1}},
       2.0,
       0.3678794412,
       2.092993,
       0.3511659808,
       0.447214,
       0.444444,
       0.438923,
       2,
       -1},
  };
  for (const auto& k : cases) {
    const TableStatistics st = computeStatistics(gridOf(k.cells));
    ASSERT_TRUE(st.computed()) << k.what;
    EXPECT_NEAR(st.pearson, k.pearson, 1e-6) << k.what;
    // The default precision is Exact; AsPrinted may leave a mere upper bound, too coarse for this
    // tolerance in the 5 x 4 case.
    EXPECT_NEAR(st.pearsonP, k.pearsonP, 1e-9) << k.what;
    EXPECT_NEAR(st.likelihoodRatio, k.lr, 1e-6) << k.what;
    EXPECT_NEAR(st.likelihoodRatioP, k.lrP, 1e-9) << k.what;
    EXPECT_EQ(st.df, k.df) << k.what;
    EXPECT_NEAR(st.cramersV, k.v, 1e-6) << k.what;
    // An ASSERT ends the test here, before an empty optional could be dereferenced below.
    ASSERT_TRUE(st.gamma && st.gammaAse) << k.what;
    EXPECT_NEAR(*st.gamma, k.gamma, 1e-6) << k.what;
    EXPECT_NEAR(*st.gammaAse, k.ase, 1e-6) << k.what;
    // The negative fisher marker also tells which tables must not be labelled phi.
    EXPECT_EQ(st.phi, k.fisher >= 0) << k.what;
    if (k.fisher >= 0) {
      ASSERT_TRUE(st.fisherP) << k.what;
      EXPECT_NEAR(*st.fisherP, k.fisher, 1e-9) << k.what;
    } else {
      EXPECT_FALSE(st.fisherP) << k.what;
    }
  }
}

TEST(Statistics, LargerTablesThanTheProgramMakes) {
  // Ten times the cases of the first table above: the same gamma, its ASE
  // smaller by the square root of ten.
  const TableStatistics st = computeStatistics(gridOf({{150, 30}, {150, 220}}));
  ASSERT_TRUE(st.gamma && st.gammaAse);
  EXPECT_NEAR(*st.gamma, 0.76, 1e-9);
  EXPECT_NEAR(*st.gammaAse, 0.151140 / std::sqrt(10.0), 1e-6);
  EXPECT_NEAR(st.pearson, 89.436937, 1e-5);
}

// In the first table only the two extreme arrangements count, each with probability 1/252, giving
// 2/252 = 0.0079365.
TEST(Statistics, FisherTwoSided) {
  // R's fisher.test: a one-sided extreme table, a degenerate margin, a larger N.
  EXPECT_NEAR(fisherExactTwoSided(5, 0, 0, 5), 0.0079365079, 1e-9);
  // An empty second column leaves one possible table, so p is 1.
  EXPECT_NEAR(fisherExactTwoSided(3, 0, 2, 0), 1.0, 1e-12);
  EXPECT_NEAR(fisherExactTwoSided(40, 60, 70, 55), 0.0223662404, 1e-9);
}

TEST(Statistics, GridLeavesOutMissingCodesAndEmptyLines) {
  const auto rows = codes({" .", "-9", " 1", " 2", " 3"});
  const auto cols = codes({" .", "-1", " 0", " 4", " A"});
  // Row " 3" has cases only under missing columns; column " 4" none at all.
  const int cells[5][5] = {{7, 7, 7, 7, 7}, {7, 7, 7, 7, 7}, {1, 1, 2, 0, 3}, {0, 0, 4, 0, 5}, {2, 9, 0, 0, 0}};
  // The callback receives positions in the full table, not among the kept lines: " 0" is still
  // column 2.
  const CountGrid g = countGrid(rows, cols, [&](int r, int c) { return cells[r][c]; });
  ASSERT_EQ(g.rows, 2);
  ASSERT_EQ(g.columns, 2);
  EXPECT_EQ(g.rowCodes[0], Code::from(" 1"));
  EXPECT_EQ(g.rowCodes[1], Code::from(" 2"));
  EXPECT_EQ(g.columnCodes[0], Code::from(" 0"));
  // " A" moves from third kept column to second once the empty " 4" is dropped, and its counts
  // must move with it.
  EXPECT_EQ(g.columnCodes[1], Code::from(" A"));
  EXPECT_EQ(g.n[0][0], 2);
  EXPECT_EQ(g.n[0][1], 3);
  EXPECT_EQ(g.n[1][0], 4);
  EXPECT_EQ(g.n[1][1], 5);
  EXPECT_TRUE(g.rowsNumeric);
  EXPECT_FALSE(g.columnsNumeric);
  const TableStatistics st = computeStatistics(g);
  // Only 2 + 3 + 4 + 5 remain.
  EXPECT_EQ(st.n, 14);
  EXPECT_FALSE(st.gamma);  // letters have no order
  EXPECT_TRUE(st.fisherP);
}

}  // namespace
}  // namespace korvel
