#include "tabulate/cross_tab_statistics.h"

#include "tabulate/statistics_records.h"

namespace korvel {

void CrossTabStatistics::afterTable(const CountGrid& grid) {
  const StatisticsRecords records(computeStatistics(grid, PValues::AsPrinted));
  for (size_t k = 0; k < records.size(); ++k) session_.both(records[k]);
}

}  // namespace korvel
