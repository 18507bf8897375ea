// Spatial autocorrelation of a variable's codes over the societies of a
// map: Moran's I with inverse-distance weights. Pure functions, no input or
// output.
//
// Contract:
// - `greatCircleKm` is the distance between two points given in degrees
//   (north and east positive) along a sphere of radius 6,371 km (haversine).
// - `inverseDistanceWeights` gives w(i, j) = 1 / max(d(i, j), 1 km) between
//   every two sites, w(i, i) = 0, before any scaling; building it for n sites
//   takes n (n - 1) / 2 distances, so a map builds it once per selection.
// - `moransI` takes one value per site of the weights, nothing for a site
//   that is left out; the weights among the sites left in are scaled so that
//   each row sums to 1. With fewer than three sites, or values all equal, it
//   computes nothing and says why. Otherwise it gives I = (n / S0) y'Wy / y'y
//   (y the deviations from the mean, S0 = n), its expected value -1/(n - 1),
//   its standard deviation under randomization (the variance that takes the
//   kurtosis of the values into account) and the two-sided p of the normal
//   approximation; standard deviation and p exist from four sites on and
//   where that variance is positive beyond rounding (`sdDefined`).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/distance_weights.h"

namespace korvel {

inline constexpr double EarthRadiusKm = 6371.0;

double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

// The weights among `sites` (the contract above).
InverseDistanceWeights inverseDistanceWeights(std::span<const GeoPoint> sites);

enum class MoranOutcome {
  Computed,
  FewSites,  // fewer than three sites with a value
  AllEqual,  // every value the same
};

struct MoranResult {
  MoranOutcome outcome = MoranOutcome::Computed;
  int n = 0;  // sites with a value
  double observed = 0.0;
  double expected = 0.0;
  bool sdDefined = false;  // sd and p below
  double sd = 0.0;
  double p = 1.0;
  bool computed() const { return outcome == MoranOutcome::Computed; }
};

// REQUIRES values.size() == weights.size().
MoranResult moransI(const InverseDistanceWeights& weights, std::span<const std::optional<double>> values);

// Sites up to which a map keeps the whole matrix of weights (n x n); over
// more, moransIOf works the weights out as it goes.
inline constexpr int MaxDenseSites = 225;

// The same figures for `sites` without a matrix of weights: every weight is
// worked out twice (once for the row sums, once for the terms that need
// them), on `threads` threads (0: as many as the machine has, at most 16).
// The figures agree with moransI to rounding. REQUIRES values.size() ==
// sites.size().
MoranResult moransIOf(std::span<const GeoPoint> sites, std::span<const std::optional<double>> values, int threads = 0);

// I, its expected value, sd under randomization and p from the sums over
// row-scaled weights among n sites: v the sum of the squared deviations, y4
// that of their fourth powers, S0 the sum of the weights, S1 = 1/2 sum
// (w(i,j) + w(j,i))^2, S2 = sum (row sum + column sum)^2 and `cross` =
// sum y(i) w(i,j) y(j). For weights that moransI does not build
// (stats/descent_moran.h). REQUIRES n >= 3, v > 0.
void moranFromSums(MoranResult& result, double n, double v, double y4, double s0, double s1, double s2, double cross);

}  // namespace korvel
