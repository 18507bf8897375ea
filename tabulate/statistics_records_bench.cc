// The cost of the records that show one table's statistics, on tables of
// the sizes the heavy triangle has.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "stats/table_statistics.h"
#include "tabulate/statistics_records.h"
#include "tests/count_grids.h"

namespace korvel {
namespace {

using testing::spreadGrid;

void RecordsOfOneTable(benchmark::State& state) {
  const TableStatistics st = computeStatistics(spreadGrid(static_cast<int>(state.range(0))));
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
