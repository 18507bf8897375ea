#include "stats/stratified.h"

#include <Eigen/Dense>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <limits>

namespace korvel {

namespace {

// A pivot at or below this fraction of the largest one counts as zero.
constexpr double SingularTolerance = 1e-7;

double upperTail(double x, int df) {
  if (!(x > 0.0)) return 1.0;
  const boost::math::chi_squared distribution(static_cast<double>(df));
  return boost::math::cdf(boost::math::complement(distribution, x));
}

// What enters the statistic: the strata of two cases or more, and the rows
// and columns with cases in them.
struct Entering {
  const StratifiedCounts& counts;
  std::vector<int> strata, rows, columns;
  // The count of the r-th row and c-th column that enter, in stratum k.
  double at(int k, int r, int c) const {
    return counts.at(k, rows[static_cast<size_t>(r)], columns[static_cast<size_t>(c)]);
  }
};

// Also fills `result`'s n, leftOut, strata, rows and columns.
Entering whatEnters(const StratifiedCounts& counts, CmhResult& result) {
  Entering in{counts, {}, {}, {}};
  for (int k = 0; k < counts.strata(); ++k) {
    long total = 0;
    for (int r = 0; r < counts.rows(); ++r)
      for (int c = 0; c < counts.columns(); ++c) total += counts.at(k, r, c);
    if (total >= 2) {
      in.strata.push_back(k);
      result.n += static_cast<int>(total);
    } else if (total == 1) {
      ++result.leftOut;
    }
  }
  for (int r = 0; r < counts.rows(); ++r) {
    long total = 0;
    for (int k : in.strata)
      for (int c = 0; c < counts.columns(); ++c) total += counts.at(k, r, c);
    if (total > 0) in.rows.push_back(r);
  }
  for (int c = 0; c < counts.columns(); ++c) {
    long total = 0;
    for (int k : in.strata)
      for (int r = 0; r < counts.rows(); ++r) total += counts.at(k, r, c);
    if (total > 0) in.columns.push_back(c);
  }
  result.strata = static_cast<int>(in.strata.size());
  result.rows = static_cast<int>(in.rows.size());
  result.columns = static_cast<int>(in.columns.size());
  return in;
}

// Why nothing can be computed over what enters, or Computed.
CmhOutcome tooFew(const CmhResult& result) {
  if (result.strata < 2) return CmhOutcome::OneStratum;
  if (result.rows < 2) return CmhOutcome::FewRows;
  if (result.columns < 2) return CmhOutcome::FewColumns;
  return CmhOutcome::Computed;
}

// A stratum with r rows and c columns of cases adds at most (r - 1)(c - 1)
// to the rank of the covariance matrix: when they sum to less than df, it is
// singular whatever the solve would find.
long rankBound(const Entering& in) {
  long bound = 0;
  for (int k : in.strata) {
    int rowsWithCases = 0, columnsWithCases = 0;
    for (int r : in.rows) {
      bool any = false;
      for (int c : in.columns) any = any || in.counts.at(k, r, c) > 0;
      rowsWithCases += any;
    }
    for (int c : in.columns) {
      bool any = false;
      for (int r : in.rows) any = any || in.counts.at(k, r, c) > 0;
      columnsWithCases += any;
    }
    bound += static_cast<long>(rowsWithCases - 1) * (columnsWithCases - 1);
  }
  return bound;
}

// The sums over the strata: n - m and V over the cells (r, c) of the first
// I = rows - 1 rows and J = columns - 1 columns, r running fastest, and the
// two sums of the Mantel-Haenszel odds ratio (2 x 2 tables only).
struct StrataSums {
  Eigen::VectorXd deviation;
  Eigen::MatrixXd covariance;
  double oddsNumerator = 0.0, oddsDenominator = 0.0;
};

StrataSums sumOverStrata(const Entering& in, int I, int J) {
  const int df = I * J;
  StrataSums sums{Eigen::VectorXd::Zero(df), Eigen::MatrixXd::Zero(df, df)};
  Eigen::VectorXd rowSums(I), columnSums(J);
  for (int k : in.strata) {
    double total = 0.0;
    rowSums.setZero();
    columnSums.setZero();
    for (int r = 0; r <= I; ++r) {
      for (int c = 0; c <= J; ++c) {
        const double n = in.at(k, r, c);
        total += n;
        if (r < I) rowSums(r) += n;
        if (c < J) columnSums(c) += n;
        if (r < I && c < J) sums.deviation(r + I * c) += n;
      }
    }
    sums.deviation -= Eigen::Map<const Eigen::VectorXd>((rowSums * columnSums.transpose()).eval().data(), df) / total;
    // Cov = (diag(t c) - c c') kron (diag(t r) - r r') / (t^2 (t - 1)).
    Eigen::MatrixXd a = -columnSums * columnSums.transpose();
    a.diagonal() += total * columnSums;
    Eigen::MatrixXd b = -rowSums * rowSums.transpose();
    b.diagonal() += total * rowSums;
    const double scale = 1.0 / (total * total * (total - 1.0));
    for (int c1 = 0; c1 < J; ++c1)
      for (int c2 = 0; c2 < J; ++c2) sums.covariance.block(I * c1, I * c2, I, I) += (a(c1, c2) * scale) * b;
    if (df == 1) {
      sums.oddsNumerator += in.at(k, 0, 0) * in.at(k, 1, 1) / total;
      sums.oddsDenominator += in.at(k, 0, 1) * in.at(k, 1, 0) / total;
    }
  }
  return sums;
}

// M2 = (n - m)' V^-1 (n - m); nothing when V is singular. The covariance
// matrix is symmetric and positive semi-definite: a Cholesky factorization
// with pivoting reveals its rank in the pivots.
std::optional<double> solvedStatistic(const StrataSums& sums) {
  const Eigen::LDLT<Eigen::MatrixXd> ldlt(sums.covariance);
  const Eigen::VectorXd pivots = ldlt.vectorD();
  const double largest = pivots.cwiseAbs().maxCoeff();
  if (ldlt.info() != Eigen::Success || !(largest > 0.0) || !(pivots.minCoeff() > SingularTolerance * largest))
    return std::nullopt;
  const Eigen::VectorXd solved = ldlt.solve(sums.deviation);
  return sums.deviation.dot(solved);
}

double commonOddsRatio(const StrataSums& sums) {
  if (sums.oddsDenominator > 0.0) return sums.oddsNumerator / sums.oddsDenominator;
  return sums.oddsNumerator > 0.0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

CmhResult cochranMantelHaenszel(const StratifiedCounts& counts) {
  CmhResult result;
  const Entering in = whatEnters(counts, result);
  result.outcome = tooFew(result);
  if (result.outcome != CmhOutcome::Computed) return result;
  const int I = result.rows - 1;
  const int J = result.columns - 1;
  result.df = I * J;
  if (rankBound(in) < result.df) {
    result.outcome = CmhOutcome::Singular;
    return result;
  }
  const StrataSums sums = sumOverStrata(in, I, J);
  const std::optional<double> m2 = solvedStatistic(sums);
  if (!m2) {
    result.outcome = CmhOutcome::Singular;
    return result;
  }
  result.m2 = *m2;
  result.p = upperTail(result.m2, result.df);
  if (result.df == 1) result.commonOddsRatio = commonOddsRatio(sums);
  return result;
}

}  // namespace korvel
