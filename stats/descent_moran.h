// Autocorrelation over descent: Moran's I of a variable's codes with weights
// from the language classification. Pure functions, no input or output.
//
// Contract:
// - A site is a society with a value, its family (a number, the same for
//   the societies of one family) and its classification path (the tree's
//   nodes as numbers, family first, language last).
// - The weight of two sites of one family is 1 / (1 + the number of edges
//   between their languages in the tree), 1 for two societies of one
//   language; across families it is 0. Each site's weights are scaled to sum
//   to 1.
// - `moransIByDescent` first leaves out the sites without a relative (no
//   other site of their family) and counts them in `leftOut`; over the sites
//   left it gives what moransI (stats/moran.h) gives, with the same outcomes:
//   I, its expected value -1/(n - 1), the sd under randomization and the
//   two-sided p of the normal approximation. It works family by family, so
//   its cost grows with the squares of the families' sizes, not of n.
#pragma once

#include <span>
#include <vector>

#include "stats/moran.h"

namespace korvel {

struct DescentSite {
  double value = 0.0;
  int family = 0;
  std::span<const int> path;
};

// The number of edges between two languages of one family.
int pathEdges(std::span<const int> a, std::span<const int> b);

MoranResult moransIByDescent(std::span<const DescentSite> sites, int& leftOut);

}  // namespace korvel
