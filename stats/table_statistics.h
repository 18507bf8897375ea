// Tests of association for one cross-tabulated table of counts: pure
// functions on the counts, no input or output (the records that show them are
// made in tabulate/statistics_records.h).
//
// Contract:
// - `countGrid` takes a table as the cross-tabulation counted it (row r and
//   column c with their codes) and keeps only the cells whose row and column
//   codes are not missing (" ." and "-1" to "-9" are left out whatever the
//   include-missing answer was), dropping every row and column that has no
//   case left. `ordered` tells that every code left is a number (" 0" to
//   "99"); the rows and columns then stand in the codes' numeric order.
// - `computeStatistics` REQUIRES a grid made by `countGrid` (no empty row or
//   column, the row and column totals filled). With fewer than two rows or
//   columns it computes nothing and says why (`reason`); otherwise every
//   figure is filled, gamma only for an ordered grid and Fisher's exact p
//   only for a 2 x 2 grid.
// - The chi-square and hypergeometric distributions come from Boost.Math.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/working_data.h"

namespace korvel {

inline constexpr int MaxGridRows = MaxDistinctCodes;  // 30: a cross-tabulation's rows
inline constexpr int MaxGridColumns = 18;             // its columns

// The counts that enter the statistics, with the codes of their rows and columns.
struct CountGrid {
  int rows = 0;
  int columns = 0;
  std::array<Code, MaxGridRows> rowCodes{};
  std::array<Code, MaxGridColumns> columnCodes{};
  std::array<std::array<int, MaxGridColumns>, MaxGridRows> n{};  // zero outside rows x columns
  std::array<int, MaxGridRows> rowTotal{};
  std::array<int, MaxGridColumns> columnTotal{};
  bool rowsNumeric = true;     // every row code left is a number
  bool columnsNumeric = true;  // every column code left is a number
  bool ordered() const { return rowsNumeric && columnsNumeric; }
};

// The codes of `rowCodes.size()` rows and `columnCodes.size()` columns;
// `count(r, c)` (0-based) gives a cell.
template <typename Count>
CountGrid countGrid(std::span<const Code> rowCodes, std::span<const Code> columnCodes, Count count);

// Whether a code is left out of the statistics: " ." and "-1" to "-9".
constexpr bool missingForStatistics(Code code) {
  return code == MISSING || (code.first == '-' && code.second >= '1' && code.second <= '9');
}
// Whether a code is a number " 0" to "99" (gamma's order).
constexpr bool numericCode(Code code) {
  return code.second >= '0' && code.second <= '9' && (code.first == ' ' || (code.first >= '1' && code.first <= '9'));
}

enum class NoStatisticsReason { None, FewRows, FewColumns, FewRowsAndColumns };

struct TableStatistics {
  NoStatisticsReason reason = NoStatisticsReason::None;
  int n = 0;
  int rows = 0;
  int columns = 0;
  double pearson = 0.0;  // Pearson chi-square
  int df = 0;
  double pearsonP = 1.0;
  double likelihoodRatio = 0.0;
  double likelihoodRatioP = 1.0;
  double cramersV = 0.0;           // sqrt(chi-square / (N (min(rows, columns) - 1)))
  bool phi = false;                // 2 x 2: the figure above is phi
  std::optional<double> gamma;     // Goodman and Kruskal's gamma, ordered grids only
  std::optional<double> gammaAse;  // its asymptotic standard error
  bool rowsNumeric = true;
  bool columnsNumeric = true;
  std::optional<double> fisherP;  // Fisher's exact test, two-sided, 2 x 2 only
  int smallExpected = 0;          // cells whose expected count is below 5
  double minimumExpected = 0.0;
  bool computed() const { return reason == NoStatisticsReason::None; }
};

// How exact the p values of the chi-square tests must be: Exact, or
// AsPrinted, where a p far below 0.0001 (shown as "<0.0001") may be left as
// an upper bound below 0.00001 instead of worked out.
enum class PValues { Exact, AsPrinted };

TableStatistics computeStatistics(const CountGrid& grid, PValues precision = PValues::Exact);

// The two-sided p of Fisher's exact test of the 2 x 2 table [[a, b], [c, d]]:
// the sum of the hypergeometric probabilities, given the margins, that are no
// greater than the observed table's (relative tolerance 1e-7).
double fisherExactTwoSided(int a, int b, int c, int d);

// The upper-tail p of `x` under a chi-square distribution with `df` degrees of freedom.
double chiSquareUpperP(double x, int df);

template <typename Count>
CountGrid countGrid(std::span<const Code> rowCodes, std::span<const Code> columnCodes, Count count) {
  CountGrid g;
  const auto rows = static_cast<int>(std::min<size_t>(rowCodes.size(), MaxGridRows));
  const auto columns = static_cast<int>(std::min<size_t>(columnCodes.size(), MaxGridColumns));
  // The columns with codes that are not missing, then every row that has
  // cases in them, as it comes; a last pass drops the columns left empty.
  std::array<int, MaxGridColumns> source{};  // the table's column of each kept one
  int kept = 0;
  for (int c = 0; c < columns; ++c)
    if (!missingForStatistics(columnCodes[static_cast<size_t>(c)])) source[static_cast<size_t>(kept++)] = c;
  // Where the kept columns stand side by side (no missing code among them,
  // the usual case), a row's counts are read in one run.
  const int first = source[0];
  const bool adjacent = kept > 0 && source[static_cast<size_t>(kept - 1)] - first == kept - 1;
  std::array<int, MaxGridColumns> columnTotal{};
  for (int r = 0; r < rows; ++r) {
    const Code code = rowCodes[static_cast<size_t>(r)];
    if (missingForStatistics(code)) continue;
    auto& line = g.n[static_cast<size_t>(g.rows)];
    int total = 0;
    if (adjacent) {
      for (int k = 0; k < kept; ++k) line[static_cast<size_t>(k)] = count(r, first + k);
    } else {
      for (int k = 0; k < kept; ++k) line[static_cast<size_t>(k)] = count(r, source[static_cast<size_t>(k)]);
    }
    for (int k = 0; k < kept; ++k) total += line[static_cast<size_t>(k)];
    if (total == 0) continue;
    for (int k = 0; k < kept; ++k) columnTotal[static_cast<size_t>(k)] += line[static_cast<size_t>(k)];
    g.rowCodes[static_cast<size_t>(g.rows)] = code;
    g.rowTotal[static_cast<size_t>(g.rows)] = total;
    if (!numericCode(code)) g.rowsNumeric = false;
    ++g.rows;
  }
  for (int k = 0; k < kept; ++k) {
    if (columnTotal[static_cast<size_t>(k)] == 0) continue;
    const auto to = static_cast<size_t>(g.columns++);
    const Code code = columnCodes[static_cast<size_t>(source[static_cast<size_t>(k)])];
    g.columnCodes[to] = code;
    g.columnTotal[to] = columnTotal[static_cast<size_t>(k)];
    if (!numericCode(code)) g.columnsNumeric = false;
    if (to != static_cast<size_t>(k))
      for (int r = 0; r < g.rows; ++r)
        g.n[static_cast<size_t>(r)][to] = g.n[static_cast<size_t>(r)][static_cast<size_t>(k)];
  }
  // Cells beyond the kept columns stay zero.
  for (int r = 0; r < g.rows; ++r)
    for (int c = g.columns; c < kept; ++c) g.n[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
  // A dropped row leaves its counts in the line after the kept ones.
  if (g.rows < MaxGridRows) g.n[static_cast<size_t>(g.rows)].fill(0);
  return g;
}

}  // namespace korvel
