// The records that show one table's statistics, in the program's fixed-width
// style (each record starts with its carriage-control character and fits in
// 80 columns). The layout, with its widths:
//
//    Statistics: N = nnnn in rr rows x cc columns
//      Pearson chi-square  vvvv.vvv df dddd  p = p.pppp  Cramer's V  v.vvv
//      Likelihood ratio    vvvv.vvv df dddd  p = p.pppp  Gamma       v.vvv  ASE v.vvv
//      Fisher's exact test, 2-sided          p = p.pppp
//      Warning: kk of cccc cells (pp.p%) have expected counts below 5, min v.vvv
//
// "Phi" stands for "Cramer's V" in a 2 x 2 table, which alone has Fisher's
// exact test; the warning comes only where some expected count is below 5.
//
// Statistics have 3 decimals, p values 4 ("<0.0001" below that). A grid
// without numeric codes throughout says so on a record of its own in place of
// gamma; a table with fewer than two rows or columns gets one
// " no statistics: ..." record.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/figures.h"
#include "stats/table_statistics.h"

namespace korvel {

// The block's records, made at once in a fixed buffer: `size()` records,
// `[k]` the k-th (valid while the object lives).
class StatisticsRecords {
 public:
  static constexpr size_t MaxRecords = 6;
  static constexpr size_t Capacity = FigureLine::Capacity;

  explicit StatisticsRecords(const TableStatistics& statistics);
  size_t size() const { return count_; }
  std::string_view operator[](size_t k) const { return std::string_view(text_[k], length_[k]); }

 private:
  char text_[MaxRecords][Capacity];
  size_t length_[MaxRecords];
  size_t count_ = 0;
};

// Hands the block's records to `put`, in order.
void writeStatisticsRecords(const TableStatistics& statistics, const std::function<void(std::string_view)>& put);
// Appends the block's records to `records` (further figures append theirs after).
void appendStatisticsRecords(const TableStatistics& statistics, std::vector<std::string>& records);

}  // namespace korvel
