/*
 * Lays out the figures of one table as text records in a buffer held by StatisticsRecords. A table
 * without statistics gives a single record with the reason. Otherwise there are three fixed
 * records, for the size and the two chi-square tests, followed by those for gamma, Fisher's test
 * and small expected counts where they apply. The two functions at the end hand the records to a
 * callback or append them to a list.
 */
#include "tabulate/statistics_records.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "core/figures.h"
#include "core/format.h"

namespace korvel {

namespace {

constexpr size_t LabelEnd = 22;      // the indent of 3 and a label of 19
// Depends on the chi-square layout: 22 for the label, 8 for the value, 3 for \" df\", 4 for the
// number and 2 spaces make 39, so Fisher's p lines up with the others.
constexpr size_t PColumn = 39;       // where "p = " starts
constexpr size_t MeasureValue = 62;  // where the value field of phi, V or gamma starts

}  // namespace

StatisticsRecords::StatisticsRecords(const TableStatistics& st) {
  // Each record in the next slot of the buffer; `done` counts it.
  const auto next = [this] { return FigureLine(text_[count_]); };
  // Only this moves on to the next slot, so a line must be finished before another is begun.
  const auto done = [this](const FigureLine& line) { length_[count_++] = line.size(); };
  const auto only = [&](std::string_view record) { done(next().text(record)); };
  switch (st.reason) {
    case NoStatisticsReason::None:
      break;
    case NoStatisticsReason::FewRows:
      only(" no statistics: fewer than 2 rows with non-missing cases");
      return;
    case NoStatisticsReason::FewColumns:
      only(" no statistics: fewer than 2 columns with non-missing cases");
      return;
    case NoStatisticsReason::FewRowsAndColumns:
      only(" no statistics: fewer than 2 rows and columns with non-missing cases");
      return;
  }
  // N keeps a space in front: 999 fits in 4 columns, 1000 gets 5.
  done(next()
           .text(" Statistics: N =")
           .whole(st.n, st.n > 999 ? digitsOf(st.n) + 1 : 4)  // wider only past 999 (--large)
           .text(" in")
           .whole(st.rows, 3)
           .text(" rows x")
           .whole(st.columns, 3)
           .text(" columns"));
  // The chi-square tests on the left, the measures of association beside them.
  auto chiSquare = [&](std::string_view label, double value, double p) {
    // Returned unfinished, so that a measure can still be added to the same record.
    FigureLine line = next();
    line.text("   ").text(label).padTo(LabelEnd).fixed(value, 3, 8).text(" df").whole(st.df, 4).text("  p = ").p(p);
    return line;
  };
  auto measure = [](FigureLine& line, std::string_view label, double value) {
    line.text("  ").text(label).padTo(MeasureValue).fixed(value, 3, 7);
  };
  FigureLine pearson = chiSquare("Pearson chi-square", st.pearson, st.pearsonP);
  measure(pearson, st.phi ? "Phi" : "Cramer's V", st.cramersV);
  done(pearson);
  FigureLine ratio = chiSquare("Likelihood ratio", st.likelihoodRatio, st.likelihoodRatioP);
  if (st.gamma) {
    measure(ratio, "Gamma", *st.gamma);
    // The standard error is read without a test of its own, so it must be set whenever gamma is.
    ratio.text("  ASE").fixed(*st.gammaAse, 3, 6);
  }
  done(ratio);
  if (!st.gamma && (!st.rowsNumeric || !st.columnsNumeric)) {
    const char* which = !st.rowsNumeric && !st.columnsNumeric ? "row and column" : !st.rowsNumeric ? "row" : "column";
    done(next().text("   Gamma left out: the ").text(which).text(" codes are not all numbers"));
  }
  if (st.fisherP) done(next().text("   Fisher's exact test, 2-sided").padTo(PColumn).text("p = ").p(*st.fisherP));
  if (st.smallExpected > 0) {
    const int cells = st.rows * st.columns;
    done(next()
             .text("   Warning:")
             .whole(st.smallExpected, 3)
             .text(" of")
             .whole(cells, 4)
             .text(" cells (")
             .fixed(100.0 * st.smallExpected / cells, 1, 0)
             .text("%) have expected counts below 5, min")
             .fixed(st.minimumExpected, 3, 7));
  }
}

void writeStatisticsRecords(const TableStatistics& st, const std::function<void(std::string_view)>& put) {
  const StatisticsRecords records(st);
  // The views point into the local records, so a receiver that keeps one must copy it.
  for (size_t k = 0; k < records.size(); ++k) put(records[k]);
}

void appendStatisticsRecords(const TableStatistics& st, std::vector<std::string>& records) {
  writeStatisticsRecords(st, [&](std::string_view record) { records.emplace_back(record); });
}

}  // namespace korvel
