// The cost of the records that show one table's statistics, on tables of
// the sizes the heavy triangle has.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "stats/table_statistics.h"
#include "tabulate/statistics_records.h"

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

void RecordsOfOneTable(benchmark::State& state) {
  const TableStatistics st = computeStatistics(gridOfSize(static_cast<int>(state.range(0))));
  std::vector<std::string> records;
  for (auto _ : state) {
    records.clear();
    appendStatisticsRecords(st, records);
    benchmark::DoNotOptimize(records.data());
  }
}
BENCHMARK(RecordsOfOneTable)->Arg(2)->Arg(11);

}  // namespace
}  // namespace korvel
