#include "stats/table_statistics.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

namespace korvel {

namespace {

// Boost reports a bad argument through its return value, never by throwing
// (the callers only pass arguments inside the domains), and works in double
// precision.
using Quiet =
    boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::ignore_error>,
                                  boost::math::policies::pole_error<boost::math::policies::ignore_error>,
                                  boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
                                  boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
                                  boost::math::policies::rounding_error<boost::math::policies::ignore_error>,
                                  boost::math::policies::promote_double<false>>;

// Goodman and Kruskal's gamma and its asymptotic standard error. For each cell
// the cases above-left and below-right of it are concordant with it (C), those
// above-right and below-left discordant (D): C comes from the cumulative
// counts (of the rows above and of the row itself, built row by row as the
// cells are visited, and of the columns), D from C, since C + D are all the
// cases outside the cell's row and column. With P = sum n C and Q = sum n D,
// gamma = (P - Q) / (P + Q) and ASE = 4 / (P + Q)^2 sqrt(sum n (Q C - P D)^2),
// where the sum is Q^2 sum n C^2 - 2 P Q sum n C D + P^2 sum n D^2: one pass
// over the cells. With at most 225 cases (N) every cell's C and D are at most
// N, the sums at most N^3 (within 32 bits) and the combination within 64
// bits: whole numbers throughout, so nothing is lost to cancellation. Larger
// tables than the program makes are summed in double precision.
template <typename Sum, typename Combined>
void gammaOf(const CountGrid& g, TableStatistics& st) {
  const auto rows = static_cast<size_t>(g.rows);
  const auto cols = static_cast<size_t>(g.columns);
  // The cases in rows above (before) the current one and columns < j, of
  // the rows up to the current one (now), and of all rows (columns).
  std::array<int, MaxGridColumns + 1> before{}, now{}, columns{};
  for (size_t j = 0; j < cols; ++j) columns[j + 1] = columns[j] + g.columnTotal[j];
  const int total = columns[cols];
  int above = 0;
  Sum p = 0, q = 0, cc = 0, cd = 0, dd = 0;
  for (size_t i = 0; i < rows; ++i) {
    const int upTo = above + g.rowTotal[i];
    const int outsideRow = total - g.rowTotal[i];
    int line = 0;
    // Every cell is visited, empty ones too (they add nothing): a loop without
    // branches runs faster on sparse tables than one that skips.
    for (size_t j = 0; j < cols; ++j) {
      const int count = g.n[i][j];
      line += count;
      now[j + 1] = before[j + 1] + line;
      const Sum n = count;
      const Sum c = before[j] + (total - upTo - columns[j + 1] + now[j + 1]);
      const Sum d = (outsideRow - g.columnTotal[j] + count) - c;
      const Sum nc = n * c, nd = n * d;
      p += nc;
      q += nd;
      cc += nc * c;
      cd += nc * d;
      dd += nd * d;
    }
    before = now;
    above = upTo;
  }
  if (p + q <= 0) return;
  const Combined pc = p, qc = q;
  const Combined sum = qc * qc * cc - 2 * pc * qc * cd + pc * pc * dd;
  const auto pd = static_cast<double>(p), qd = static_cast<double>(q);
  st.gamma = (pd - qd) / (pd + qd);
  st.gammaAse = 4.0 / ((pd + qd) * (pd + qd)) * std::sqrt(static_cast<double>(sum < 0 ? 0 : sum));
}

// n ln n for the counts of a table (at most MaxRows cases), worked out once.
const std::array<double, MaxRows + 1> XLogXTable = [] {
  std::array<double, MaxRows + 1> t{};
  for (int k = 2; k <= MaxRows; ++k) t[static_cast<size_t>(k)] = k * std::log(static_cast<double>(k));
  return t;
}();

double xLogX(int n) {
  if (n >= 0 && n <= MaxRows) return XLogXTable[static_cast<size_t>(n)];
  return n * std::log(static_cast<double>(n));
}

// The printed p is "<0.0001" for every p below 0.0001. Far in the upper
// tail the Chernoff bound P(X >= x) <= exp(-(df / 2)(z - 1 - ln z)), z = x / df
// > 1, is below 0.00001 and settles it without the distribution; the bound
// is returned then, nothing otherwise.
std::optional<double> farTailBound(double x, int df) {
  if (df < 1 || !(x > df)) return std::nullopt;
  const double z = x / df;
  const double exponent = 0.5 * df * (z - 1.0 - std::log(z));
  if (!(exponent > 11.6)) return std::nullopt;  // exp(-11.6) < 0.0000092
  return std::exp(-exponent);
}

double upperP(double x, int df, PValues precision) {
  if (precision == PValues::AsPrinted)
    if (const auto bound = farTailBound(x, df)) return *bound;
  return chiSquareUpperP(x, df);
}

}  // namespace

double chiSquareUpperP(double x, int df) {
  if (df < 1) return 1.0;
  if (x <= 0.0) return 1.0;
  const boost::math::chi_squared_distribution<double, Quiet> dist(df);
  return boost::math::cdf(boost::math::complement(dist, x));
}

double fisherExactTwoSided(int a, int b, int c, int d) {
  const auto firstRow = static_cast<unsigned>(a + b);
  const auto firstColumn = static_cast<unsigned>(a + c);
  const auto total = static_cast<unsigned>(a + b + c + d);
  const unsigned low = firstRow + firstColumn > total ? firstRow + firstColumn - total : 0;
  const unsigned high = std::min(firstRow, firstColumn);
  // Which tables are no more probable than the observed one: each count k's
  // probability relative to the observed count's, by the ratio of neighbours
  // P(k + 1) / P(k) = (n - k)(r - k) / ((k + 1)(N - n - r + k + 1)). The
  // probabilities rise to the mode and fall after it, so those tables form a
  // lower tail and an upper tail, whose sums Boost's distribution gives.
  const double n = firstRow, r = firstColumn, all = total;
  std::vector<double> relative(high - low + 1);
  const auto at = [&](double k) -> double& { return relative[static_cast<size_t>(k) - low]; };
  at(a) = 1.0;
  for (double k = a; k < high; ++k) at(k + 1) = at(k) * (n - k) * (r - k) / ((k + 1.0) * (all - n - r + k + 1.0));
  for (double k = a; k > low; --k) at(k - 1) = at(k) * k * (all - n - r + k) / ((n - k + 1.0) * (r - k + 1.0));
  const double limit = 1.0 + 1e-7;
  size_t lower = 0;  // counts low .. low + lower - 1
  while (lower < relative.size() && relative[lower] <= limit) ++lower;
  size_t upper = relative.size();  // counts low + upper .. high
  while (upper > lower && relative[upper - 1] <= limit) --upper;
  const boost::math::hypergeometric_distribution<double, Quiet> dist(firstColumn, firstRow, total);
  double p = 0.0;
  if (lower > 0) p += boost::math::cdf(dist, low + static_cast<unsigned>(lower) - 1);
  if (upper < relative.size())
    p += boost::math::cdf(boost::math::complement(dist, low + static_cast<unsigned>(upper) - 1));
  return std::min(p, 1.0);
}

namespace {

// The sums of a table that the tests of independence are made of.
struct TableSums {
  double squares = 0.0;  // sum over the cells of O^2 / (row total x column total)
  double lr = 0.0;       // sum O ln O - sum R ln R - sum C ln C + N ln N
  int small = 0;         // cells whose expected count is below 5
  int smallestRow = 0, smallestColumn = 0;
};

// Pearson's chi-square as N (sum of O^2 / (row total x column total) - 1),
// the likelihood ratio as 2 (sum O ln O - sum R ln R - sum C ln C + N ln N):
// the same figures as the sums over (O - E)^2 / E and O ln (O / E), with one
// product per cell and no logarithm but from the table of n ln n.
TableSums sumsOf(const CountGrid& g, int all) {
  const auto rows = static_cast<size_t>(g.rows);
  const auto cols = static_cast<size_t>(g.columns);
  const auto& rowTotal = g.rowTotal;
  const auto& columnTotal = g.columnTotal;
  TableSums s;
  // The squares are summed per column (sum over rows of O^2 / R), which the
  // compiler turns into vector arithmetic, and then over the columns.
  s.lr = xLogX(all);
  s.smallestRow = all;
  s.smallestColumn = all;
  int largestColumn = 0;
  for (size_t j = 0; j < cols; ++j) {
    s.smallestColumn = std::min(s.smallestColumn, columnTotal[j]);
    largestColumn = std::max(largestColumn, columnTotal[j]);
  }
  // With at most MaxRows cases every count is in the table of n ln n.
  const bool inTable = all <= MaxRows;
  std::array<double, MaxGridColumns> perColumn{};
  for (size_t i = 0; i < rows; ++i) {
    const double perRow = 1.0 / rowTotal[i];
    for (size_t j = 0; j < cols; ++j) perColumn[j] += static_cast<double>(g.n[i][j] * g.n[i][j]) * perRow;
    // The cells go into the running total one by one, in order (a row's
    // own sum added at once would round differently).
    if (inTable) {
      for (size_t j = 0; j < cols; ++j) s.lr += XLogXTable[static_cast<size_t>(g.n[i][j])];
    } else {
      for (size_t j = 0; j < cols; ++j) s.lr += xLogX(g.n[i][j]);
    }
    // The expected count R C / N is below 5 where R C < 5 N (whole numbers):
    // in the whole row when it is so for the largest column, in none of it
    // when not for the smallest.
    const long r = rowTotal[i], limit = 5L * all;
    if (r * largestColumn < limit) {
      s.small += g.columns;
    } else if (r * s.smallestColumn < limit) {
      for (size_t j = 0; j < cols; ++j) s.small += r * columnTotal[j] < limit ? 1 : 0;
    }
    s.lr -= xLogX(rowTotal[i]);
    s.smallestRow = std::min(s.smallestRow, rowTotal[i]);
  }
  for (size_t j = 0; j < cols; ++j) {
    s.squares += perColumn[j] / columnTotal[j];
    s.lr -= xLogX(columnTotal[j]);
  }
  return s;
}

}  // namespace

TableStatistics computeStatistics(const CountGrid& g, PValues precision) {
  TableStatistics st;
  st.rows = g.rows;
  st.columns = g.columns;
  st.rowsNumeric = g.rowsNumeric;
  st.columnsNumeric = g.columnsNumeric;
  int all = 0;
  for (size_t i = 0; i < static_cast<size_t>(g.rows); ++i) all += g.rowTotal[i];
  st.n = all;
  if (g.rows < 2 || g.columns < 2) {
    st.reason = g.rows < 2 && g.columns < 2 ? NoStatisticsReason::FewRowsAndColumns
                : g.rows < 2                ? NoStatisticsReason::FewRows
                                            : NoStatisticsReason::FewColumns;
    return st;
  }
  const double n = all;
  const TableSums sums = sumsOf(g, all);
  st.smallExpected = sums.small;
  const double pearson = std::max(0.0, n * (sums.squares - 1.0));
  st.minimumExpected = static_cast<double>(sums.smallestRow) * sums.smallestColumn / n;
  st.df = (g.rows - 1) * (g.columns - 1);
  st.pearson = pearson;
  st.pearsonP = upperP(pearson, st.df, precision);
  st.likelihoodRatio = std::max(0.0, 2.0 * sums.lr);
  st.likelihoodRatioP = upperP(st.likelihoodRatio, st.df, precision);

  // Phi (2 x 2) and Cramer's V are the same figure, without a sign.
  st.cramersV = std::sqrt(pearson / (n * (std::min(g.rows, g.columns) - 1)));
  if (g.rows == 2 && g.columns == 2) {
    st.phi = true;
    st.fisherP = fisherExactTwoSided(g.n[0][0], g.n[0][1], g.n[1][0], g.n[1][1]);
  }
  if (g.ordered()) {
    if (all <= MaxRows)
      gammaOf<std::int32_t, std::int64_t>(g, st);
    else
      gammaOf<double, long double>(g, st);
  }
  return st;
}

}  // namespace korvel
