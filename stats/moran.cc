#include "stats/moran.h"

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <numbers>
#include <thread>

namespace korvel {

namespace {

constexpr double MinimumDistanceKm = 1.0;
constexpr double Radians = std::numbers::pi / 180.0;

// The haversine of two points in radians, with the cosines of their latitudes.
double haversineKm(double phi1, double cosPhi1, double lambda1, double phi2, double cosPhi2, double lambda2) {
  const double dPhi = std::sin((phi2 - phi1) / 2.0);
  const double dLambda = std::sin((lambda2 - lambda1) / 2.0);
  const double a = dPhi * dPhi + cosPhi1 * cosPhi2 * dLambda * dLambda;
  return 2.0 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace

double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double phi1 = latitude1 * Radians;
  const double phi2 = latitude2 * Radians;
  return haversineKm(phi1, std::cos(phi1), longitude1 * Radians, phi2, std::cos(phi2), longitude2 * Radians);
}

InverseDistanceWeights inverseDistanceWeights(std::span<const GeoPoint> sites) {
  InverseDistanceWeights weights{static_cast<int>(sites.size()), std::vector<double>(sites.size() * sites.size(), 0.0)};
  // The cosines of the latitudes worked out once per site.
  const auto n = sites.size();
  std::vector<double> phi(n), cosPhi(n), lambda(n);
  for (size_t i = 0; i < n; ++i) {
    phi[i] = sites[i].latitude * Radians;
    cosPhi[i] = std::cos(phi[i]);
    lambda[i] = sites[i].longitude * Radians;
  }
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      const double d = haversineKm(phi[i], cosPhi[i], lambda[i], phi[j], cosPhi[j], lambda[j]);
      const double w = 1.0 / std::max(d, MinimumDistanceKm);
      weights.w[i * n + j] = w;
      weights.w[j * n + i] = w;
    }
  }
  return weights;
}

namespace {

// The sites with a value and the values' deviations from their mean.
struct Deviations {
  std::vector<int> sites;
  std::vector<double> y;
  double v = 0.0, y4 = 0.0;
};

// Nothing (with the outcome in `result`) when I cannot be computed.
std::optional<Deviations> deviationsOf(std::span<const std::optional<double>> values, MoranResult& result) {
  Deviations d;
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i]) d.sites.push_back(static_cast<int>(i));
  const auto count = d.sites.size();
  result.n = static_cast<int>(count);
  if (count < 3) {
    result.outcome = MoranOutcome::FewSites;
    return std::nullopt;
  }
  double mean = 0.0;
  for (int i : d.sites) mean += *values[static_cast<size_t>(i)];
  mean /= static_cast<double>(count);
  d.y.resize(count);
  for (size_t a = 0; a < count; ++a) {
    d.y[a] = *values[static_cast<size_t>(d.sites[a])] - mean;
    d.v += d.y[a] * d.y[a];
    d.y4 += d.y[a] * d.y[a] * d.y[a] * d.y[a];
  }
  if (d.v == 0.0) {
    result.outcome = MoranOutcome::AllEqual;
    return std::nullopt;
  }
  return d;
}

// I, its expectation, sd and p from the sums over the row-scaled weights.
void finish(MoranResult& result, double n, double v, double y4, double s0, double s1, double s2, double cross) {
  result.observed = (n / s0) * (cross / v);
  result.expected = -1.0 / (n - 1.0);
  if (n < 4) return;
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
  result.p = result.observed <= result.expected
                 ? 2.0 * boost::math::cdf(normal, result.observed)
                 : 2.0 * boost::math::cdf(boost::math::complement(normal, result.observed));
  result.p = std::min(result.p, 1.0);
}

// A site as a point of the unit sphere: the chord between two points gives
// their great-circle distance, d = 2 R asin(chord / 2), as the haversine.
struct UnitPoint {
  double x, y, z;
};

inline double weightBetween(const UnitPoint& a, const UnitPoint& b) {
  const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  const double half = 0.5 * std::sqrt(dx * dx + dy * dy + dz * dz);
  const double d = 2.0 * EarthRadiusKm * std::asin(std::min(1.0, half));
  return 1.0 / std::max(d, MinimumDistanceKm);
}

// Runs body(first, step, part) on `threads` threads, part 0 .. threads - 1
// taking the rows first, first + step, ... so that the long and the short
// rows of a triangle are shared out evenly.
template <typename Body>
void onThreads(int threads, Body body) {
  std::vector<std::thread> running;
  for (int t = 1; t < threads; ++t) running.emplace_back([&body, t, threads] { body(t, threads, t); });
  body(0, threads, 0);
  for (auto& thread : running) thread.join();
}

// The rows' sums of the weights, for the weights scaled by row (each row
// summing to 1).
struct RowSums {
  std::vector<double> scale;   // 1 / the row's sum of weights (1 for a row of none)
  std::vector<double> rowSum;  // the scaled row's sum: 1, or 0 for a row of none
  double cross = 0.0;          // sum over the pairs of w(a, b) y(a) y(b), scaled
  double s0 = 0.0;             // the sum of the scaled weights
};

// First pass: each row's sum of weights (R) and its weighted sum of y.
RowSums rowSumsOf(const std::vector<UnitPoint>& p, const std::vector<double>& y, int threads) {
  const size_t count = p.size(), parts = static_cast<size_t>(threads);
  std::vector<std::vector<double>> rowParts(parts, std::vector<double>(count, 0.0));
  std::vector<std::vector<double>> wyParts(parts, std::vector<double>(count, 0.0));
  onThreads(threads, [&](int first, int step, int part) {
    auto& r = rowParts[static_cast<size_t>(part)];
    auto& wy = wyParts[static_cast<size_t>(part)];
    for (size_t a = static_cast<size_t>(first); a < count; a += static_cast<size_t>(step)) {
      double ra = 0.0, wya = 0.0;
      const UnitPoint pa = p[a];
      const double ya = y[a];
      for (size_t b = a + 1; b < count; ++b) {
        const double w = weightBetween(pa, p[b]);
        ra += w;
        wya += w * y[b];
        r[b] += w;
        wy[b] += w * ya;
      }
      r[a] += ra;
      wy[a] += wya;
    }
  });
  RowSums out;
  out.scale.resize(count);
  out.rowSum.resize(count);
  for (size_t a = 0; a < count; ++a) {
    double r = 0.0, wy = 0.0;
    for (size_t t = 0; t < parts; ++t) {
      r += rowParts[t][a];
      wy += wyParts[t][a];
    }
    out.scale[a] = r > 0.0 ? 1.0 / r : 1.0;
    out.rowSum[a] = r * out.scale[a];
    out.cross += y[a] * wy * out.scale[a];
    out.s0 += out.rowSum[a];
  }
  return out;
}

// Second pass: the column sums of the scaled weights and S1, the sum over
// the pairs of (w(a, b) + w(b, a))^2; S2 from the row and column sums.
void squareSumsOf(const std::vector<UnitPoint>& p, const RowSums& rows, int threads, double& s1, double& s2) {
  const size_t count = p.size(), parts = static_cast<size_t>(threads);
  const std::vector<double>& scale = rows.scale;
  std::vector<std::vector<double>> columnParts(parts, std::vector<double>(count, 0.0));
  std::vector<double> s1Parts(parts, 0.0);
  onThreads(threads, [&](int first, int step, int part) {
    auto& column = columnParts[static_cast<size_t>(part)];
    double partS1 = 0.0;
    for (size_t a = static_cast<size_t>(first); a < count; a += static_cast<size_t>(step)) {
      double ca = 0.0;
      const UnitPoint pa = p[a];
      const double sa = scale[a];
      for (size_t b = a + 1; b < count; ++b) {
        const double w = weightBetween(pa, p[b]);
        const double wab = w * sa, wba = w * scale[b];
        ca += wba;
        column[b] += wab;
        partS1 += (wab + wba) * (wab + wba);
      }
      column[a] += ca;
    }
    s1Parts[static_cast<size_t>(part)] = partS1;
  });
  s1 = 0.0;
  s2 = 0.0;
  for (size_t t = 0; t < parts; ++t) s1 += s1Parts[t];
  for (size_t a = 0; a < count; ++a) {
    double column = 0.0;
    for (size_t t = 0; t < parts; ++t) column += columnParts[t][a];
    s2 += (rows.rowSum[a] + column) * (rows.rowSum[a] + column);
  }
}

}  // namespace

void moranFromSums(MoranResult& result, double n, double v, double y4, double s0, double s1, double s2, double cross) {
  finish(result, n, v, y4, s0, s1, s2, cross);
}

MoranResult moransIOf(std::span<const GeoPoint> sites, std::span<const std::optional<double>> values, int threads) {
  MoranResult result;
  auto d = deviationsOf(values, result);
  if (!d) return result;
  const auto count = d->sites.size();
  std::vector<UnitPoint> p(count);
  for (size_t a = 0; a < count; ++a) {
    const GeoPoint& g = sites[static_cast<size_t>(d->sites[a])];
    const double phi = g.latitude * Radians, lambda = g.longitude * Radians;
    p[a] = {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
  }
  if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 16U));
  // Few sites are not worth a thread.
  threads = static_cast<int>(std::min<size_t>(static_cast<size_t>(threads), std::max<size_t>(1, count / 500)));
  const RowSums rows = rowSumsOf(p, d->y, threads);
  double s1 = 0.0, s2 = 0.0;
  squareSumsOf(p, rows, threads, s1, s2);
  finish(result, static_cast<double>(count), d->v, d->y4, rows.s0, s1, s2, rows.cross);
  return result;
}

MoranResult moransI(const InverseDistanceWeights& weights, std::span<const std::optional<double>> values) {
  MoranResult result;
  auto deviations = deviationsOf(values.first(static_cast<size_t>(weights.size())), result);
  if (!deviations) return result;
  const std::vector<int>& sites = deviations->sites;
  const auto count = sites.size();
  const double n = static_cast<double>(count);
  const std::vector<double>& y = deviations->y;
  const double v = deviations->v, y4 = deviations->y4;

  // Row-scaled weights among the sites left in.
  std::vector<double> w(count * count);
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
      const double both = wab + w[b * count + a];
      s1 += both * both;
    }
    cross += y[a] * yw;
  }
  s1 /= 2.0;
  double s2 = 0.0;
  for (size_t a = 0; a < count; ++a) {
    s0 += rowSum[a];
    s2 += (rowSum[a] + columnSum[a]) * (rowSum[a] + columnSum[a]);
  }
  finish(result, n, v, y4, s0, s1, s2, cross);
  return result;
}

}  // namespace korvel
