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
//   column). With fewer than two rows or columns it computes nothing and says
//   why (`reason`); otherwise every figure is filled, gamma only for an
//   ordered grid and Fisher's exact p only for a 2 x 2 grid.
// - The chi-square and hypergeometric distributions come from Boost.Math.
#pragma once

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
  std::array<std::array<int, MaxGridColumns>, MaxGridRows> n{};
  bool rowsNumeric = true;     // every row code left is a number
  bool columnsNumeric = true;  // every column code left is a number
  bool ordered() const { return rowsNumeric && columnsNumeric; }
};

// The codes of `rowCodes.size()` rows and `columnCodes.size()` columns;
// `count(r, c)` (0-based) gives a cell.
template <typename Count>
CountGrid countGrid(std::span<const Code> rowCodes, std::span<const Code> columnCodes, Count count);

// Whether a code is left out of the statistics: " ." and "-1" to "-9".
bool missingForStatistics(Code code);
// Whether a code is a number " 0" to "99" (gamma's order).
bool numericCode(Code code);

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
  double cramersV = 0.0;         // sqrt(chi-square / (N (min(rows, columns) - 1)))
  bool phi = false;              // 2 x 2: the figure above is phi
  std::optional<double> gamma;   // Goodman and Kruskal's gamma, ordered grids only
  std::optional<double> gammaAse;  // its asymptotic standard error
  bool rowsNumeric = true;
  bool columnsNumeric = true;
  std::optional<double> fisherP;  // Fisher's exact test, two-sided, 2 x 2 only
  int smallExpected = 0;          // cells whose expected count is below 5
  double minimumExpected = 0.0;
  bool computed() const { return reason == NoStatisticsReason::None; }
};

TableStatistics computeStatistics(const CountGrid& grid);

// The two-sided p of Fisher's exact test of the 2 x 2 table [[a, b], [c, d]]:
// the sum of the hypergeometric probabilities, given the margins, that are no
// greater than the observed table's (relative tolerance 1e-7).
double fisherExactTwoSided(int a, int b, int c, int d);

// The upper-tail p of `x` under a chi-square distribution with `df` degrees of freedom.
double chiSquareUpperP(double x, int df);

template <typename Count>
CountGrid countGrid(std::span<const Code> rowCodes, std::span<const Code> columnCodes, Count count) {
  CountGrid g;
  const auto rows = static_cast<int>(rowCodes.size());
  const auto columns = static_cast<int>(columnCodes.size());
  std::array<int, MaxGridColumns> keptColumn{};  // source column of each grid column
  for (int c = 0; c < columns && g.columns < MaxGridColumns; ++c) {
    const Code code = columnCodes[static_cast<size_t>(c)];
    if (missingForStatistics(code)) continue;
    int total = 0;
    for (int r = 0; r < rows; ++r)
      if (!missingForStatistics(rowCodes[static_cast<size_t>(r)])) total += count(r, c);
    if (total == 0) continue;
    keptColumn[static_cast<size_t>(g.columns)] = c;
    g.columnCodes[static_cast<size_t>(g.columns)] = code;
    if (!numericCode(code)) g.columnsNumeric = false;
    ++g.columns;
  }
  for (int r = 0; r < rows && g.rows < MaxGridRows; ++r) {
    const Code code = rowCodes[static_cast<size_t>(r)];
    if (missingForStatistics(code)) continue;
    auto& line = g.n[static_cast<size_t>(g.rows)];
    int total = 0;
    for (int c = 0; c < g.columns; ++c) {
      line[static_cast<size_t>(c)] = count(r, keptColumn[static_cast<size_t>(c)]);
      total += line[static_cast<size_t>(c)];
    }
    if (total == 0) {
      line.fill(0);
      continue;
    }
    g.rowCodes[static_cast<size_t>(g.rows)] = code;
    if (!numericCode(code)) g.rowsNumeric = false;
    ++g.rows;
  }
  return g;
}

}  // namespace korvel
