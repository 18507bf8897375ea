#include "tabulate/cross_tab_statistics.h"

#include "tabulate/statistics_records.h"

namespace korvel {

void CrossTabStatistics::afterTable(const CountGrid& grid) {
  strata_.push_back(grid);
  records_.clear();
  appendStatisticsRecords(computeStatistics(grid), records_);
  show();
}

void CrossTabStatistics::afterPair() { strata_.clear(); }

void CrossTabStatistics::show() {
  for (const std::string& record : records_) session_.both(record);
}

}  // namespace korvel
