// The association within strata of one table: a 6 x 5 table in 6 strata (the
// sample's regions) and the widest table the cross-tabulation counts, 30 x 18
// (493 degrees of freedom), in 6 strata of 225 cases.
#include <benchmark/benchmark.h>

#include "stats/stratified.h"

namespace korvel {
namespace {

StratifiedCounts makeCounts(int rows, int columns, int strata, int cases) {
  StratifiedCounts counts(rows, columns, strata);
  unsigned seed = 77;
  for (int i = 0; i < cases; ++i) {
    seed = seed * 1103515245u + 12345u;
    const auto x = seed >> 8;
    ++counts.at(static_cast<int>(x % static_cast<unsigned>(strata)),
                static_cast<int>((x / 7) % static_cast<unsigned>(rows)),
                static_cast<int>((x / 211) % static_cast<unsigned>(columns)));
  }
  return counts;
}

void StratifiedOfA6By5TableIn6Strata(benchmark::State& state) {
  const StratifiedCounts counts = makeCounts(6, 5, 6, 186);
  for (auto _ : state) benchmark::DoNotOptimize(cochranMantelHaenszel(counts));
}
BENCHMARK(StratifiedOfA6By5TableIn6Strata)->Unit(benchmark::kMicrosecond);

void StratifiedOfA30By18TableIn6Strata(benchmark::State& state) {
  const StratifiedCounts counts = makeCounts(30, 18, 6, 225);
  for (auto _ : state) benchmark::DoNotOptimize(cochranMantelHaenszel(counts));
}
BENCHMARK(StratifiedOfA30By18TableIn6Strata)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
