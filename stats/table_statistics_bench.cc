// The cost of one table's statistics, on tables of the sizes the heavy
// triangle has (the records that show them: tabulate/statistics_records_bench.cc).
#include <benchmark/benchmark.h>

#include <vector>

#include "stats/table_statistics.h"

namespace korvel {
namespace {

// A `size` x `size` table of 225 cases spread by a fixed sequence.
CountGrid gridOfSize(int size) {
  std::vector<Code> codes;
  for (int k = 0; k < size; ++k) codes.push_back(Code(k < 10 ? ' ' : '1', static_cast<char>('0' + k % 10)));
  std::vector<int> cells(static_cast<size_t>(size * size), 0);
  unsigned seed = 12345;
  for (int i = 0; i < 225; ++i) {
    seed = seed * 1103515245u + 12345u;
    ++cells[(seed >> 16) % cells.size()];
  }
  return countGrid(codes, codes, [&](int r, int c) { return cells[static_cast<size_t>(r * size + c)]; });
}

void StatisticsOfOneTable(benchmark::State& state) {
  const CountGrid grid = gridOfSize(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(computeStatistics(grid));
}
BENCHMARK(StatisticsOfOneTable)->Arg(2)->Arg(5)->Arg(11)->Arg(18);

}  // namespace
}  // namespace korvel
