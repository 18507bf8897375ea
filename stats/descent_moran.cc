#include "stats/descent_moran.h"

#include <map>

namespace korvel {

int pathEdges(std::span<const int> a, std::span<const int> b) {
  size_t shared = 0;
  while (shared < a.size() && shared < b.size() && a[shared] == b[shared]) ++shared;
  return static_cast<int>(a.size() - shared + b.size() - shared);
}

MoranResult moransIByDescent(std::span<const DescentSite> sites, int& leftOut) {
  MoranResult result;
  // The sites of each family, in the order of the sites.
  std::map<int, std::vector<size_t>> members;
  for (size_t i = 0; i < sites.size(); ++i) members[sites[i].family].push_back(i);
  std::vector<std::vector<size_t>> families;
  leftOut = 0;
  size_t count = 0;
  for (auto& [family, list] : members) {
    if (list.size() < 2) {
      leftOut += static_cast<int>(list.size());
      continue;
    }
    count += list.size();
    families.push_back(std::move(list));
  }
  result.n = static_cast<int>(count);
  if (count < 3) {
    result.outcome = MoranOutcome::FewSites;
    return result;
  }
  const double n = static_cast<double>(count);
  double mean = 0.0;
  for (const auto& family : families)
    for (size_t i : family) mean += sites[i].value;
  mean /= n;
  double v = 0.0, y4 = 0.0;
  for (const auto& family : families)
    for (size_t i : family) {
      const double y = sites[i].value - mean;
      v += y * y;
      y4 += y * y * y * y;
    }
  if (v == 0.0) {
    result.outcome = MoranOutcome::AllEqual;
    return result;
  }
  // Within each family: the raw weights, their row sums, then the scaled
  // weights' sums that I and its variance need.
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, cross = 0.0;
  std::vector<double> raw, scale, columnSum;
  for (const auto& family : families) {
    const size_t k = family.size();
    raw.assign(k * k, 0.0);
    scale.assign(k, 0.0);
    for (size_t a = 0; a < k; ++a)
      for (size_t b = a + 1; b < k; ++b) {
        const double w = 1.0 / (1.0 + pathEdges(sites[family[a]].path, sites[family[b]].path));
        raw[a * k + b] = raw[b * k + a] = w;
      }
    for (size_t a = 0; a < k; ++a) {
      double sum = 0.0;
      for (size_t b = 0; b < k; ++b) sum += raw[a * k + b];
      scale[a] = 1.0 / sum;  // every site here has a relative, so sum > 0
    }
    columnSum.assign(k, 0.0);
    for (size_t a = 0; a < k; ++a) {
      const double ya = sites[family[a]].value - mean;
      double yw = 0.0;
      for (size_t b = 0; b < k; ++b) {
        const double wab = raw[a * k + b] * scale[a];
        yw += wab * (sites[family[b]].value - mean);
        columnSum[b] += wab;
        const double both = wab + raw[b * k + a] * scale[b];
        s1 += both * both;
      }
      cross += ya * yw;
    }
    for (size_t a = 0; a < k; ++a) {
      s0 += 1.0;  // each row sums to 1
      s2 += (1.0 + columnSum[a]) * (1.0 + columnSum[a]);
    }
  }
  s1 /= 2.0;
  moranFromSums(result, n, v, y4, s0, s1, s2, cross);
  return result;
}

}  // namespace korvel
