#include "tabulate/cross_tab_statistics.h"

#include "core/statistics_records.h"

namespace korvel {

void CrossTabStatistics::afterTable(const CountGrid& grid) {
  strata_.push_back(grid);
  writeStatisticsRecords(computeStatistics(grid), [this](std::string_view record) { session_.both(record); });
}

void CrossTabStatistics::afterPair() { strata_.clear(); }

}  // namespace korvel
