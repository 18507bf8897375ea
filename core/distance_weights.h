// The weights between the places of a map's societies that Moran's I is
// taken with, kept in the map state so that the next map of the same
// selection reuses them. Data only: stats/moran.h builds them
// (inverseDistanceWeights) and takes Moran's I with them.
#pragma once

#include <cstddef>
#include <vector>

namespace korvel {

struct GeoPoint {
  double latitude = 0.0;   // degrees, north positive
  double longitude = 0.0;  // degrees, east positive
};

// w(i, j) between `size()` sites, row-major n x n, w(i, i) = 0.
struct InverseDistanceWeights {
  int n = 0;
  std::vector<double> w;

  int size() const { return n; }
  // REQUIRES 0 <= i, j < size().
  double at(int i, int j) const { return w[static_cast<size_t>(i * n + j)]; }
};

}  // namespace korvel
