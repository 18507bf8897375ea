// Association within strata: the generalized Cochran-Mantel-Haenszel
// statistic of general association between the rows and the columns of a
// table counted once per stratum, and for 2 x 2 tables the Mantel-Haenszel
// common odds ratio. Pure functions on the counts, no input or output.
//
// Contract:
// - The caller has already left out the cases whose row or column code does
//   not enter (missing codes); every count is 0 or more.
// - `cochranMantelHaenszel` first leaves out the strata with fewer than two
//   cases, then every row and column that has no case in the strata left.
//   With fewer than two strata, or else fewer than two rows or columns, left
//   it computes nothing and says why (`outcome`); it does the same when the
//   covariance matrix of the counts is singular (a pivot of its
//   factorization at or below 1e-7 of the largest), as when the row or the column
//   variable takes one code only within every stratum. The strata's own
//   rows and columns of cases bound that rank, so a table too sparse for its
//   degrees of freedom is found singular without a solve.
// - M2 = (n - m)' V^-1 (n - m) over the cells of the first rows - 1 rows and
//   columns - 1 columns, n the counts summed over the strata, m their
//   expected values and V their covariance under independence within every
//   stratum; df = (rows - 1)(columns - 1); p is the upper tail of the
//   chi-square distribution (Boost.Math). For a 2 x 2 table M2 is the
//   Mantel-Haenszel chi-square without continuity correction.
// - The covariance matrix and its solve are Eigen's (LDLT, a Cholesky
//   factorization with pivoting).
#pragma once

#include <optional>
#include <vector>

namespace korvel {

// Counts of `rows` x `columns` cells in each of `strata` strata.
class StratifiedCounts {
 public:
  StratifiedCounts(int rows, int columns, int strata)
      : rows_(rows), columns_(columns), strata_(strata), n_(static_cast<size_t>(rows * columns * strata), 0) {}
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int strata() const { return strata_; }
  // REQUIRES 0 <= stratum < strata(), 0 <= row < rows(), 0 <= column < columns().
  int& at(int stratum, int row, int column) { return n_[index(stratum, row, column)]; }
  int at(int stratum, int row, int column) const { return n_[index(stratum, row, column)]; }

 private:
  size_t index(int stratum, int row, int column) const {
    return static_cast<size_t>((stratum * rows_ + row) * columns_ + column);
  }
  int rows_, columns_, strata_;
  std::vector<int> n_;
};

enum class CmhOutcome {
  Computed,
  FewRows,     // fewer than two rows with cases
  FewColumns,  // fewer than two columns with cases
  OneStratum,  // fewer than two strata of two cases or more
  Singular,    // the covariance matrix has no inverse
};

struct CmhResult {
  CmhOutcome outcome = CmhOutcome::Computed;
  int n = 0;        // cases in the strata used
  int strata = 0;   // strata used
  int leftOut = 0;  // strata of a single case, left out
  int rows = 0;     // rows and columns with cases
  int columns = 0;
  int df = 0;
  double m2 = 0.0;
  double p = 1.0;
  // 2 x 2 only: sum(a d / n) / sum(b c / n) over the strata; infinite when
  // the denominator is 0, not a number when both are.
  std::optional<double> commonOddsRatio;
  bool computed() const { return outcome == CmhOutcome::Computed; }
};

CmhResult cochranMantelHaenszel(const StratifiedCounts& counts);

}  // namespace korvel
