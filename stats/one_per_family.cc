/*
 * Groups the cases by family, then repeatedly draws one case per family, tabulates the drawn cases
 * and collects a chi-square p for each usable table. The collected p values are sorted at the end
 * and reduced to a median and a share. One generator runs through all the samples, so the order of
 * families and of draws decides which cases each sample holds.
 */
#include "stats/one_per_family.h"

#include <algorithm>
#include <limits>
#include <map>

#include "stats/table_statistics.h"

namespace korvel {

std::uint32_t drawBelow(std::mt19937& random, std::uint32_t k) {
  // The largest multiple of k that 32 bits hold: draws at or above it would
  // favour the small numbers.
  const std::uint64_t range = std::uint64_t{1} << 32;
  // 64 bits are needed because the limit is 2^32 itself when k is a power of two. For k = 3 the
  // remainder is 1, so only the draw 4294967295 is rejected.
  const std::uint64_t limit = range - range % k;
  while (true) {
    const std::uint64_t x = random();
    if (x < limit) return static_cast<std::uint32_t>(x % k);
  }
}

// A family of one case still uses up a draw, so skipping it would change every later choice for
// the same seed.
std::vector<int> drawOnePerFamily(const std::vector<std::vector<int>>& members, std::mt19937& random) {
  std::vector<int> chosen;
  chosen.reserve(members.size());
  for (const auto& family : members)
    chosen.push_back(family[drawBelow(random, static_cast<std::uint32_t>(family.size()))]);
  return chosen;
}

OnePerFamilyResult onePerFamily(std::span<const int> row, std::span<const int> column, std::span<const int> family,
                                int rows, int columns, int samples, std::uint32_t seed,
                                std::vector<std::vector<int>>* drawn) {
  OnePerFamilyResult result;
  std::map<int, size_t> familyAt;
  std::vector<std::vector<int>> members;
  for (size_t i = 0; i < family.size(); ++i) {
    // emplace leaves a known family's index as it is; a new family gets the next free one, which
    // the following line fills.
    auto [at, added] = familyAt.emplace(family[i], members.size());
    if (added) members.emplace_back();
    members[at->second].push_back(static_cast<int>(i));
  }
  result.families = static_cast<int>(members.size());
  if (members.size() < 2) {
    result.outcome = OnePerFamilyOutcome::FewFamilies;
    return result;
  }
  std::mt19937 random(seed);
  const auto r = static_cast<size_t>(rows), c = static_cast<size_t>(columns);
  std::vector<int> cells(r * c), rowSum(r), columnSum(c);
  std::vector<double> p;
  p.reserve(static_cast<size_t>(samples));
  for (int s = 0; s < samples; ++s) {
    const std::vector<int> chosen = drawOnePerFamily(members, random);
    // Appended before the table is checked, so samples later left out are included too.
    if (drawn) drawn->push_back(chosen);
    std::fill(cells.begin(), cells.end(), 0);
    std::fill(rowSum.begin(), rowSum.end(), 0);
    std::fill(columnSum.begin(), columnSum.end(), 0);
    for (int i : chosen) {
      const auto a = static_cast<size_t>(row[static_cast<size_t>(i)]);
      const auto b = static_cast<size_t>(column[static_cast<size_t>(i)]);
      ++cells[a * c + b];
      ++rowSum[a];
      ++columnSum[b];
    }
    const auto usedRows = std::count_if(rowSum.begin(), rowSum.end(), [](int n) { return n > 0; });
    const auto usedColumns = std::count_if(columnSum.begin(), columnSum.end(), [](int n) { return n > 0; });
    // With one row or column the degrees of freedom would be 0.
    if (usedRows < 2 || usedColumns < 2) {
      ++result.leftOut;
      continue;
    }
    const double n = static_cast<double>(chosen.size());
    double chi = 0.0;
    for (size_t a = 0; a < r; ++a) {
      if (rowSum[a] == 0) continue;
      for (size_t b = 0; b < c; ++b) {
        if (columnSum[b] == 0) continue;
        // Above zero, since empty rows and columns are skipped. Row sum 3, column sum 2 and n = 4
        // give 1.5.
        const double expected = rowSum[a] * static_cast<double>(columnSum[b]) / n;
        const double d = cells[a * c + b] - expected;
        chi += d * d / expected;
      }
    }
    p.push_back(chiSquareUpperP(chi, static_cast<int>((usedRows - 1) * (usedColumns - 1))));
  }
  result.samples = samples;
  if (p.empty()) {
    result.outcome = OnePerFamilyOutcome::NoSample;
    return result;
  }
  std::sort(p.begin(), p.end());
  const size_t k = p.size();
  // The indices rely on the sort: k = 4 averages p[1] and p[2], k = 5 takes p[2].
  result.medianP = k % 2 ? p[k / 2] : (p[k / 2 - 1] + p[k / 2]) / 2.0;
  result.shareBelow05 = static_cast<double>(std::count_if(p.begin(), p.end(), [](double x) { return x < 0.05; })) /
                        static_cast<double>(k);
  return result;
}

}  // namespace korvel
