#include "map/moran.h"

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <numbers>

namespace korvel {

namespace {

// Sites closer than this count as 1 km apart, which keeps the weight finite at distance 0 and at
// most 1.
constexpr double MinimumDistanceKm = 1.0;
constexpr double Radians = std::numbers::pi / 180.0;

// The haversine of two points in radians, with the cosines of their latitudes.
double haversineKm(double phi1, double cosPhi1, double lambda1, double phi2, double cosPhi2, double lambda2) {
  const double dPhi = std::sin((phi2 - phi1) / 2.0);
  // No wrapping at 180 is needed, as the squared sine repeats: 170 to -170 gives a half difference
  // of -170 degrees, with the same square as 10.
  const double dLambda = std::sin((lambda2 - lambda1) / 2.0);
  const double a = dPhi * dPhi + cosPhi1 * cosPhi2 * dLambda * dLambda;
  // Rounding can push the root just over 1 for opposite points, where asin would return NaN.
  return 2.0 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace

double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double phi1 = latitude1 * Radians;
  const double phi2 = latitude2 * Radians;
  return haversineKm(phi1, std::cos(phi1), longitude1 * Radians, phi2, std::cos(phi2), longitude2 * Radians);
}

InverseDistanceWeights::InverseDistanceWeights(std::span<const GeoPoint> sites)
    : n_(static_cast<int>(sites.size())), w_(sites.size() * sites.size(), 0.0) {
  // The cosines of the latitudes worked out once per site.
  const auto n = sites.size();
  std::vector<double> phi(n), cosPhi(n), lambda(n);
  for (size_t i = 0; i < n; ++i) {
    phi[i] = sites[i].latitude * Radians;
    cosPhi[i] = std::cos(phi[i]);
    lambda[i] = sites[i].longitude * Radians;
  }
  for (size_t i = 0; i < n; ++i) {
    // Each pair is computed once and stored both ways. The diagonal keeps its 0, so no site is its
    // own neighbour.
    for (size_t j = i + 1; j < n; ++j) {
      const double d = haversineKm(phi[i], cosPhi[i], lambda[i], phi[j], cosPhi[j], lambda[j]);
      const double w = 1.0 / std::max(d, MinimumDistanceKm);
      w_[i * n + j] = w;
      w_[j * n + i] = w;
    }
  }
}

// Needs n of at least 4, because n - 3 is a divisor, and a v above 0. Here v and y4 are the sums
// of the squared and fourth-power deviations from the mean.
void addRandomizationSd(MoranResult& result, double n, double s0, double s1, double s2, double v, double y4) {
  // For the values 1, 2, 3, 4, v is 5 and y4 is 10.25, giving 2.5625 / 1.5625 = 1.64.
  const double kurtosis = (y4 / n) / ((v / n) * (v / n));
  const double s0s0 = s0 * s0;
  const double secondMoment = (n * ((n * n - 3.0 * n + 3.0) * s1 - n * s2 + 3.0 * s0s0) -
                               kurtosis * (n * (n - 1.0) * s1 - 2.0 * n * s2 + 6.0 * s0s0)) /
                              ((n - 1.0) * (n - 2.0) * (n - 3.0) * s0s0);
  const double variance = secondMoment - 1.0 / ((n - 1.0) * (n - 1.0));
  // Where I cannot vary (every weight the same, as for societies at one
  // place) the difference is 0 but for rounding: no sd and p then.
  if (!(variance > 1e-10 * std::fabs(secondMoment))) return;
  result.sdDefined = true;
  result.sd = std::sqrt(variance);
  const boost::math::normal normal(result.expected, result.sd);
  // Two-sided: the tail on the observed value's side is doubled. The complement keeps small upper
  // tails accurate, where 1 - cdf would lose digits.
  result.p = result.observed <= result.expected
                 ? 2.0 * boost::math::cdf(normal, result.observed)
                 : 2.0 * boost::math::cdf(boost::math::complement(normal, result.observed));
  result.p = std::min(result.p, 1.0);
}

MoranResult moransI(const InverseDistanceWeights& weights, std::span<const std::optional<double>> values) {
  MoranResult result;
  std::vector<int> sites;
  for (int i = 0; i < weights.size(); ++i)
    if (values[static_cast<size_t>(i)]) sites.push_back(i);
  const auto count = sites.size();
  result.n = static_cast<int>(count);
  if (count < 3) {
    result.outcome = MoranOutcome::FewSites;
    return result;
  }
  const double n = static_cast<double>(count);
  double mean = 0.0;
  for (int i : sites) mean += *values[static_cast<size_t>(i)];
  mean /= n;
  std::vector<double> y(count);
  double v = 0.0, y4 = 0.0;
  for (size_t a = 0; a < count; ++a) {
    y[a] = *values[static_cast<size_t>(sites[a])] - mean;
    v += y[a] * y[a];
    y4 += y[a] * y[a] * y[a] * y[a];
  }
  if (v == 0.0) {
    result.outcome = MoranOutcome::AllEqual;
    return result;
  }

  // Row-scaled weights among the sites left in.
  std::vector<double> w(count * count);
  // Scaling follows the removal of sites, so rows still sum to 1: weights 0.1 and 0.3 become 0.25
  // and 0.75. The result is in general no longer symmetric.
  for (size_t a = 0; a < count; ++a) {
    double sum = 0.0;
    for (size_t b = 0; b < count; ++b) sum += weights.at(sites[a], sites[b]);
    const double scale = sum > 0.0 ? 1.0 / sum : 1.0;
    for (size_t b = 0; b < count; ++b) w[a * count + b] = weights.at(sites[a], sites[b]) * scale;
  }
  double s0 = 0.0, cross = 0.0, s1 = 0.0;
  std::vector<double> rowSum(count, 0.0), columnSum(count, 0.0);
  for (size_t a = 0; a < count; ++a) {
    double yw = 0.0;
    for (size_t b = 0; b < count; ++b) {
      const double wab = w[a * count + b];
      yw += wab * y[b];
      rowSum[a] += wab;
      columnSum[b] += wab;
      // Reads the opposite entry too, so w must be complete before this loop. Each pair is met in
      // both orders, and s1 is halved afterwards.
      const double both = wab + w[b * count + a];
      s1 += both * both;
    }
    cross += y[a] * yw;
  }
  s1 /= 2.0;
  double s2 = 0.0;
  // Column sums are final only once the double loop has ended, hence a separate pass.
  for (size_t a = 0; a < count; ++a) {
    s0 += rowSum[a];
    s2 += (rowSum[a] + columnSum[a]) * (rowSum[a] + columnSum[a]);
  }
  result.observed = (n / s0) * (cross / v);
  result.expected = -1.0 / (n - 1.0);
  // Three sites still get the observed and expected values, here -1 / 2, but no standard deviation
  // or p.
  if (count < 4) return result;

  addRandomizationSd(result, n, s0, s1, s2, v, y4);
  return result;
}

}  // namespace korvel
