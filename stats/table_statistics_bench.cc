// The cost of one table's statistics, on tables of the sizes the heavy
// triangle has (the records that show them: tabulate/statistics_records_bench.cc).
#include <benchmark/benchmark.h>

#include <vector>

#include "stats/table_statistics.h"
#include "tests/count_grids.h"

namespace korvel {
namespace {

using testing::spreadGrid;

void StatisticsOfOneTable(benchmark::State& state) {
  const CountGrid grid = spreadGrid(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(computeStatistics(grid));
}
BENCHMARK(StatisticsOfOneTable)->Arg(2)->Arg(5)->Arg(11)->Arg(18);

}  // namespace
}  // namespace korvel
