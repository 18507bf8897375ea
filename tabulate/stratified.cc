#include "tabulate/stratified.h"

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

}  // namespace

CmhResult cochranMantelHaenszel(const StratifiedCounts& counts) {
  CmhResult result;
  // The strata of two cases or more.
  std::vector<int> strata;
  for (int k = 0; k < counts.strata(); ++k) {
    long total = 0;
    for (int r = 0; r < counts.rows(); ++r)
      for (int c = 0; c < counts.columns(); ++c) total += counts.at(k, r, c);
    if (total >= 2) {
      strata.push_back(k);
      result.n += static_cast<int>(total);
    } else if (total == 1) {
      ++result.leftOut;
    }
  }
  // The rows and columns with cases in those strata.
  std::vector<int> rows, columns;
  for (int r = 0; r < counts.rows(); ++r) {
    long total = 0;
    for (int k : strata)
      for (int c = 0; c < counts.columns(); ++c) total += counts.at(k, r, c);
    if (total > 0) rows.push_back(r);
  }
  for (int c = 0; c < counts.columns(); ++c) {
    long total = 0;
    for (int k : strata)
      for (int r = 0; r < counts.rows(); ++r) total += counts.at(k, r, c);
    if (total > 0) columns.push_back(c);
  }
  result.strata = static_cast<int>(strata.size());
  result.rows = static_cast<int>(rows.size());
  result.columns = static_cast<int>(columns.size());
  if (result.strata < 2) {
    result.outcome = CmhOutcome::OneStratum;
    return result;
  }
  if (result.rows < 2) {
    result.outcome = CmhOutcome::FewRows;
    return result;
  }
  if (result.columns < 2) {
    result.outcome = CmhOutcome::FewColumns;
    return result;
  }

  // Cells (r, c) of the first I - 1 rows and J - 1 columns, r running fastest.
  const int I = result.rows - 1;
  const int J = result.columns - 1;
  const int df = I * J;
  result.df = df;
  // A stratum with r rows and c columns of cases adds at most (r - 1)(c - 1)
  // to the rank of the covariance matrix: when they sum to less than df, it
  // is singular whatever the solve would find.
  long rankBound = 0;
  for (int k : strata) {
    int rowsWithCases = 0, columnsWithCases = 0;
    for (int r : rows) {
      bool any = false;
      for (int c : columns) any = any || counts.at(k, r, c) > 0;
      rowsWithCases += any;
    }
    for (int c : columns) {
      bool any = false;
      for (int r : rows) any = any || counts.at(k, r, c) > 0;
      columnsWithCases += any;
    }
    rankBound += static_cast<long>(rowsWithCases - 1) * (columnsWithCases - 1);
  }
  if (rankBound < df) {
    result.outcome = CmhOutcome::Singular;
    return result;
  }
  Eigen::VectorXd deviation = Eigen::VectorXd::Zero(df);
  Eigen::MatrixXd covariance = Eigen::MatrixXd::Zero(df, df);
  Eigen::VectorXd rowSums(I), columnSums(J);
  double oddsNumerator = 0.0, oddsDenominator = 0.0;
  for (int k : strata) {
    double total = 0.0;
    rowSums.setZero();
    columnSums.setZero();
    for (int r = 0; r <= I; ++r) {
      for (int c = 0; c <= J; ++c) {
        const double n = counts.at(k, rows[static_cast<size_t>(r)], columns[static_cast<size_t>(c)]);
        total += n;
        if (r < I) rowSums(r) += n;
        if (c < J) columnSums(c) += n;
        if (r < I && c < J) deviation(r + I * c) += n;
      }
    }
    deviation -= Eigen::Map<const Eigen::VectorXd>((rowSums * columnSums.transpose()).eval().data(), df) / total;
    // Cov = (diag(t c) - c c') kron (diag(t r) - r r') / (t^2 (t - 1)).
    Eigen::MatrixXd a = -columnSums * columnSums.transpose();
    a.diagonal() += total * columnSums;
    Eigen::MatrixXd b = -rowSums * rowSums.transpose();
    b.diagonal() += total * rowSums;
    const double scale = 1.0 / (total * total * (total - 1.0));
    for (int c1 = 0; c1 < J; ++c1)
      for (int c2 = 0; c2 < J; ++c2) covariance.block(I * c1, I * c2, I, I) += (a(c1, c2) * scale) * b;
    if (df == 1) {
      const auto cell = [&](int r, int c) {
        return static_cast<double>(counts.at(k, rows[static_cast<size_t>(r)], columns[static_cast<size_t>(c)]));
      };
      oddsNumerator += cell(0, 0) * cell(1, 1) / total;
      oddsDenominator += cell(0, 1) * cell(1, 0) / total;
    }
  }

  // The covariance matrix is symmetric and positive semi-definite: a
  // Cholesky factorization with pivoting reveals its rank in the pivots.
  const Eigen::LDLT<Eigen::MatrixXd> ldlt(covariance);
  const Eigen::VectorXd pivots = ldlt.vectorD();
  const double largest = pivots.cwiseAbs().maxCoeff();
  if (ldlt.info() != Eigen::Success || !(largest > 0.0) || !(pivots.minCoeff() > SingularTolerance * largest)) {
    result.outcome = CmhOutcome::Singular;
    return result;
  }
  const Eigen::VectorXd solved = ldlt.solve(deviation);
  result.m2 = deviation.dot(solved);
  result.p = upperTail(result.m2, df);
  if (df == 1) {
    result.commonOddsRatio = oddsDenominator > 0.0 ? oddsNumerator / oddsDenominator
                             : oddsNumerator > 0.0 ? std::numeric_limits<double>::infinity()
                                                   : std::numeric_limits<double>::quiet_NaN();
  }
  return result;
}

}  // namespace korvel
