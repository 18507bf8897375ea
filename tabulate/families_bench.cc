// What --stats adds per table where the dataset has language families, for a
// selection of 225 societies in 60 families (one of 40 societies, a few of
// 10 to 20, many of 2 to 5, 25 isolates): the association within families,
// the 1,000 samples of one society per family, and Moran's I by descent (one
// map), for a 6 x 5 table and for the widest table the cross-tabulation
// counts (30 x 18).
#include <benchmark/benchmark.h>

#include <vector>

#include "stats/descent_moran.h"
#include "stats/one_per_family.h"
#include "stats/stratified.h"

namespace korvel {
namespace {

// Times the family statistics on a made-up selection that is built before each timing loop, so its
// cost stays out of the figures. The selection comes from a generator with a fixed seed, so each
// run measures the same data. The benchmark bodies take the table size as arguments, and one-line
// wrappers bind it to 6 x 5 or 30 x 18 for registration.
constexpr int Societies = 225;

// The vectors run in parallel: index i is the same society in all four. Family, row and column are
// 0-based because they index the counts directly.
struct Selection {
  std::vector<int> family, row, column;
  std::vector<std::vector<int>> path;
  int families = 0;
};

Selection makeSelection(int rows, int columns) {
  Selection s;
  std::vector<int> sizes{40, 20, 16, 12, 10, 10, 8, 6, 6, 5, 5, 5};
  while (static_cast<int>(sizes.size()) < 35) sizes.push_back(sizes.size() % 3 == 0 ? 3 : 2);
  // The 12 listed sizes add up to 143 and the 23 filled in to 54, so 35 families hold 197
  // societies; 28 families of one bring the total to exactly 225.
  int total = 0;
  for (int n : sizes) total += n;
  while (total < Societies) sizes.push_back(1), ++total;
  unsigned seed = 31;
  // Unsigned overflow wraps by definition. The number of draws per society does not depend on the
  // table size, so both sizes get the same families and paths.
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  int node = 1000;
  for (size_t f = 0; f < sizes.size(); ++f) {
    const int top = node++;
    for (int k = 0; k < sizes[f] && static_cast<int>(s.family.size()) < Societies; ++k) {
      s.family.push_back(static_cast<int>(f));
      // A path of 2 to 6 nodes: family, subgroups shared by some, the language.
      std::vector<int> path{top};
      const int depth = 1 + static_cast<int>(next() % 4);
      // Each level draws one of three ids, so relatives often share a node. A family with top t
      // uses ids 10t to 10t + 11, and the next top is at least t + 2, so families never share one.
      for (int d = 0; d < depth; ++d) path.push_back(top * 10 + d * 3 + static_cast<int>(next() % 3));
      path.push_back(node++);
      s.path.push_back(path);
      s.row.push_back(static_cast<int>(next() % static_cast<unsigned>(rows)));
      s.column.push_back(static_cast<int>(next() % static_cast<unsigned>(columns)));
    }
  }
  s.families = static_cast<int>(sizes.size());
  return s;
}

void withinFamilies(benchmark::State& state, int rows, int columns) {
  const Selection s = makeSelection(rows, columns);
  for (auto _ : state) {
    // Built anew in each pass, or the counts would add up from pass to pass; its construction is
    // therefore part of the time.
    StratifiedCounts counts(rows, columns, s.families);
    for (size_t i = 0; i < s.family.size(); ++i) ++counts.at(s.family[i], s.row[i], s.column[i]);
    benchmark::DoNotOptimize(cochranMantelHaenszel(counts));
  }
}

void samples(benchmark::State& state, int rows, int columns) {
  const Selection s = makeSelection(rows, columns);
  for (auto _ : state) benchmark::DoNotOptimize(onePerFamily(s.row, s.column, s.family, rows, columns));
}

void everythingOfATable(benchmark::State& state, int rows, int columns) {
  const Selection s = makeSelection(rows, columns);
  for (auto _ : state) {
    StratifiedCounts counts(rows, columns, s.families);
    for (size_t i = 0; i < s.family.size(); ++i) ++counts.at(s.family[i], s.row[i], s.column[i]);
    benchmark::DoNotOptimize(cochranMantelHaenszel(counts));
    benchmark::DoNotOptimize(onePerFamily(s.row, s.column, s.family, rows, columns));
  }
}

void FamiliesWithinOfA6By5Table(benchmark::State& state) { withinFamilies(state, 6, 5); }
void FamiliesWithinOfA30By18Table(benchmark::State& state) { withinFamilies(state, 30, 18); }
void FamiliesSamplesOfA6By5Table(benchmark::State& state) { samples(state, 6, 5); }
void FamiliesSamplesOfA30By18Table(benchmark::State& state) { samples(state, 30, 18); }
void FamiliesAllOfA6By5Table(benchmark::State& state) { everythingOfATable(state, 6, 5); }
void FamiliesAllOfA30By18Table(benchmark::State& state) { everythingOfATable(state, 30, 18); }
BENCHMARK(FamiliesWithinOfA6By5Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(FamiliesWithinOfA30By18Table)->Unit(benchmark::kMillisecond);
BENCHMARK(FamiliesSamplesOfA6By5Table)->Unit(benchmark::kMillisecond);
BENCHMARK(FamiliesSamplesOfA30By18Table)->Unit(benchmark::kMillisecond);
BENCHMARK(FamiliesAllOfA6By5Table)->Unit(benchmark::kMillisecond);
BENCHMARK(FamiliesAllOfA30By18Table)->Unit(benchmark::kMillisecond);

void FamiliesMoranByDescent(benchmark::State& state) {
  const Selection s = makeSelection(6, 5);
  std::vector<DescentSite> sites;
  // The row number serves as the value on the map; the column is not used.
  for (size_t i = 0; i < s.family.size(); ++i) sites.push_back({static_cast<double>(s.row[i]), s.family[i], s.path[i]});
  int leftOut = 0;
  for (auto _ : state) benchmark::DoNotOptimize(moransIByDescent(sites, leftOut));
}
BENCHMARK(FamiliesMoranByDescent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvel
