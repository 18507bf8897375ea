/*
 * Computes the tests of association for one grid of counts, without any shared state.
 * computeStatistics sums the margins, stops with a reason when the grid is too small, and
 * otherwise fills the chi-square figures. It passes 2 x 2 grids on to the exact test and ordered
 * grids to gamma. The two code predicates serve countGrid in the header, whose removal of empty
 * rows and columns keeps every expected count above zero.
 */
#include "tabulate/statistics.h"

#include <algorithm>
#include <cmath>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>

#include "tabulate/code_table.h"

namespace korvel {

namespace {

// Boost reports a bad argument through its return value, never by throwing;
// the callers only pass arguments inside the domains.
using Quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::rounding_error<boost::math::policies::ignore_error>>;

// Code table positions: 2-10 hold "-9" to "-1", 11-110 " 0" to "99".
constexpr int FirstNegative = 2;
constexpr int FirstNumber = 11;
constexpr int LastNumber = 110;

// Goodman and Kruskal's gamma and its asymptotic standard error. For each cell
// the cases below-right and above-left of it are concordant with it, those
// below-left and above-right discordant; the sums come from the cumulative
// table, so the cost is one pass over the cells.
void gammaOf(const CountGrid& g, int n, TableStatistics& st) {
  const auto rows = static_cast<size_t>(g.rows);
  const auto cols = static_cast<size_t>(g.columns);
  // cum[i][j]: the cases in rows < i and columns < j.
  std::array<std::array<double, MaxGridColumns + 1>, MaxGridRows + 1> cum{};
  // The corner cum[i][j] lies in both neighbours, so it is taken off once. For [[3, 1], [2, 4]]
  // the last entry is 4 + 5 - 3 + 4 = 10. The zero border spares the first row and column a
  // special case.
  for (size_t i = 0; i < rows; ++i)
    for (size_t j = 0; j < cols; ++j) cum[i + 1][j + 1] = cum[i][j + 1] + cum[i + 1][j] - cum[i][j] + g.n[i][j];
  const double total = n;
  auto concordant = [&](size_t i, size_t j) {
    const double aboveLeft = cum[i][j];
    // Rows up to i and columns up to j are removed, and their overlap, removed twice, is added
    // back. In the same table, cell (0, 0) gets 10 - 4 - 5 + 3 = 4.
    const double belowRight = total - cum[i + 1][cols] - cum[rows][j + 1] + cum[i + 1][j + 1];
    return aboveLeft + belowRight;
  };
  auto discordant = [&](size_t i, size_t j) {
    const double aboveRight = cum[i][cols] - cum[i][j + 1];
    const double belowLeft = cum[rows][j] - cum[i + 1][j];
    return aboveRight + belowLeft;
  };
  // Each pair is counted from both of its ends: the table above gives p = 24 and q = 4. The
  // doubling cancels in gamma, 20/28, and the factor 4 in the standard error goes with these
  // doubled sums.
  double p = 0.0, q = 0.0;
  for (size_t i = 0; i < rows; ++i)
    for (size_t j = 0; j < cols; ++j) {
      if (g.n[i][j] == 0) continue;
      p += g.n[i][j] * concordant(i, j);
      q += g.n[i][j] * discordant(i, j);
    }
  // With no pair differing in both row and column, gamma would be 0/0, so both optionals stay
  // empty.
  if (p + q <= 0.0) return;
  double sum = 0.0;
  for (size_t i = 0; i < rows; ++i)
    for (size_t j = 0; j < cols; ++j) {
      if (g.n[i][j] == 0) continue;
      const double d = q * concordant(i, j) - p * discordant(i, j);
      sum += g.n[i][j] * d * d;
    }
  st.gamma = (p - q) / (p + q);
  st.gammaAse = 4.0 / ((p + q) * (p + q)) * std::sqrt(sum);
}

}  // namespace

bool missingForStatistics(Code code) {
  if (code == MISSING) return true;
  const int p = codeTablePosition(code);
  return p >= FirstNegative && p < FirstNumber;
}

// A code that is neither missing nor a number, such as a letter, stays in the grid but makes it
// unordered.
bool numericCode(Code code) {
  const int p = codeTablePosition(code);
  return p >= FirstNumber && p <= LastNumber;
}

double chiSquareUpperP(double x, int df) {
  if (df < 1) return 1.0;
  // Rounding can leave a likelihood ratio just below zero when observed and expected counts agree.
  if (x <= 0.0) return 1.0;
  const boost::math::chi_squared_distribution<double, Quiet> dist(df);
  return boost::math::cdf(boost::math::complement(dist, x));
}

double fisherExactTwoSided(int a, int b, int c, int d) {
  const auto firstRow = static_cast<unsigned>(a + b);
  const auto firstColumn = static_cast<unsigned>(a + c);
  const auto total = static_cast<unsigned>(a + b + c + d);
  const boost::math::hypergeometric_distribution<double, Quiet> dist(firstColumn, firstRow, total);
  const double observed = boost::math::pdf(dist, static_cast<unsigned>(a));
  // Tables equally likely in theory can differ in the last bits. For [[3, 1], [1, 3]] the table
  // with k = 1 must count along with k = 3, giving 34/70.
  const double limit = observed * (1.0 + 1e-7);
  // The values are unsigned, so the comparison must come first or the subtraction would wrap
  // round.
  const unsigned low = firstRow + firstColumn > total ? firstRow + firstColumn - total : 0;
  const unsigned high = std::min(firstRow, firstColumn);
  double p = 0.0;
  for (unsigned k = low; k <= high; ++k) {
    const double pk = boost::math::pdf(dist, k);
    if (pk <= limit) p += pk;
  }
  return std::min(p, 1.0);
}

TableStatistics computeStatistics(const CountGrid& g) {
  TableStatistics st;
  st.rows = g.rows;
  st.columns = g.columns;
  st.rowsNumeric = g.rowsNumeric;
  st.columnsNumeric = g.columnsNumeric;
  const auto rows = static_cast<size_t>(g.rows);
  const auto cols = static_cast<size_t>(g.columns);
  std::array<int, MaxGridRows> rowTotal{};
  std::array<int, MaxGridColumns> columnTotal{};
  for (size_t i = 0; i < rows; ++i)
    for (size_t j = 0; j < cols; ++j) {
      rowTotal[i] += g.n[i][j];
      columnTotal[j] += g.n[i][j];
      st.n += g.n[i][j];
    }
  if (g.rows < 2 || g.columns < 2) {
    st.reason = g.rows < 2 && g.columns < 2 ? NoStatisticsReason::FewRowsAndColumns
                : g.rows < 2                ? NoStatisticsReason::FewRows
                                            : NoStatisticsReason::FewColumns;
    return st;
  }

  const double n = st.n;
  double pearson = 0.0, lr = 0.0;
  st.minimumExpected = n;
  for (size_t i = 0; i < rows; ++i)
    for (size_t j = 0; j < cols; ++j) {
      const double expected = static_cast<double>(rowTotal[i]) * columnTotal[j] / n;
      const double observed = g.n[i][j];
      const double diff = observed - expected;
      pearson += diff * diff / expected;
      // An empty cell adds nothing; taking its logarithm would turn the sum into NaN.
      if (observed > 0) lr += observed * std::log(observed / expected);
      if (expected < 5.0) ++st.smallExpected;
      st.minimumExpected = std::min(st.minimumExpected, expected);
    }
  st.df = (g.rows - 1) * (g.columns - 1);
  st.pearson = pearson;
  st.pearsonP = chiSquareUpperP(pearson, st.df);
  st.likelihoodRatio = 2.0 * lr;
  st.likelihoodRatioP = chiSquareUpperP(st.likelihoodRatio, st.df);

  // Phi (2 x 2) and Cramer's V are the same figure, without a sign.
  st.cramersV = std::sqrt(pearson / (n * (std::min(g.rows, g.columns) - 1)));
  if (g.rows == 2 && g.columns == 2) {
    st.phi = true;
    st.fisherP = fisherExactTwoSided(g.n[0][0], g.n[0][1], g.n[1][0], g.n[1][1]);
  }
  if (g.ordered()) gammaOf(g, st.n, st);
  return st;
}

}  // namespace korvel
