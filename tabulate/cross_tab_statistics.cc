#include "tabulate/cross_tab_statistics.h"

#include "core/format.h"
#include "tabulate/statistics_records.h"
#include "tabulate/tables_page.h"

namespace korvel {

namespace {

std::string leftOutRecord(int cases, const char* side, int shown) {
  return "   Left out:" + rjust(cases, 5) + (cases == 1 ? " case" : " cases") + " with a " + side +
         " code past the table's first " + std::to_string(shown);
}

}  // namespace

void CrossTabStatistics::afterTable(const CountGrid& grid, int leftOutRows, int leftOutColumns) {
  writeBlock(grid);
  if (leftOutRows > 0) session_.output.both(leftOutRecord(leftOutRows, "row", MaxGridRows));
  if (leftOutColumns > 0) session_.output.both(leftOutRecord(leftOutColumns, "column", MaxGridColumns));
}

void CrossTabStatistics::writeBlock(const CountGrid& grid) {
  const TableStatistics statistics = computeStatistics(grid, PValues::AsPrinted);
  if (page_) page_->addStatistics(pageStatistics(statistics));
  const StatisticsRecords records(statistics);
  // The block goes to each sink in one piece, with the same bytes as record
  // by record: on the screen a record whose carriage control is a blank is
  // a line end and the rest of the record, in the file every record but the
  // last ends with the file's line end.
  bool blanks = true;
  for (size_t k = 1; k < records.size(); ++k) blanks = blanks && records[k][0] == ' ';
  if (!blanks || records.size() < 2) {
    for (size_t k = 0; k < records.size(); ++k) session_.output.both(records[k]);
    return;
  }
  screen_.assign(records[0]);
  file_.assign(records[0]);
  for (size_t k = 1; k < records.size(); ++k) {
    screen_ += '\n';
    screen_.append(records[k].substr(1));
    file_ += "\r\n";
    file_.append(records[k]);
  }
  session_.console.line(screen_);
  session_.output.toFile(file_);
}

}  // namespace korvel
