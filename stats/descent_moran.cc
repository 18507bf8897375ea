#include "stats/descent_moran.h"

#include <map>

namespace korvel {

int pathEdges(std::span<const int> a, std::span<const int> b) {
  size_t shared = 0;
  while (shared < a.size() && shared < b.size() && a[shared] == b[shared]) ++shared;
  return static_cast<int>(a.size() - shared + b.size() - shared);
}

namespace {

// The sites of each family of two or more, in the order of the sites; the
// sites of a family of one are left out (they have no relative to weigh).
std::vector<std::vector<size_t>> familiesOf(std::span<const DescentSite> sites, int& leftOut, size_t& count) {
  std::map<int, std::vector<size_t>> members;
  for (size_t i = 0; i < sites.size(); ++i) members[sites[i].family].push_back(i);
  std::vector<std::vector<size_t>> families;
  leftOut = 0;
  count = 0;
  for (auto& [family, list] : members) {
    if (list.size() < 2) {
      leftOut += static_cast<int>(list.size());
      continue;
    }
    count += list.size();
    families.push_back(std::move(list));
  }
  return families;
}

struct WeightSums {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, cross = 0.0;
};

// Within one family: the raw weights, their row sums, then the scaled
// weights' sums that I and its variance need, added to `sums`.
void addFamilySums(std::span<const DescentSite> sites, const std::vector<size_t>& family, double mean,
                   WeightSums& sums) {
  const size_t k = family.size();
  std::vector<double> raw(k * k, 0.0), scale(k, 0.0), columnSum(k, 0.0);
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
  for (size_t a = 0; a < k; ++a) {
    const double ya = sites[family[a]].value - mean;
    double yw = 0.0;
    for (size_t b = 0; b < k; ++b) {
      const double wab = raw[a * k + b] * scale[a];
      yw += wab * (sites[family[b]].value - mean);
      columnSum[b] += wab;
      const double both = wab + raw[b * k + a] * scale[b];
      sums.s1 += both * both;
    }
    sums.cross += ya * yw;
  }
  for (size_t a = 0; a < k; ++a) {
    sums.s0 += 1.0;  // each row sums to 1
    sums.s2 += (1.0 + columnSum[a]) * (1.0 + columnSum[a]);
  }
}

}  // namespace

MoranResult moransIByDescent(std::span<const DescentSite> sites, int& leftOut) {
  MoranResult result;
  size_t count = 0;
  const std::vector<std::vector<size_t>> families = familiesOf(sites, leftOut, count);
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
  WeightSums sums;
  for (const auto& family : families) addFamilySums(sites, family, mean, sums);
  moranFromSums(result, n, v, y4, sums.s0, sums.s1 / 2.0, sums.s2, sums.cross);
  return result;
}

}  // namespace korvel
