/*
 * Lays out the statistics of one table as lines of text appended to the caller's vector. When the
 * statistics were not computed, one line gives the reason and nothing follows it. Otherwise come a
 * heading, two chi-square lines and the phi or V line, then the lines that depend on what the
 * table allows. Figures go through statisticField and pField, so that the columns stay aligned.
 */
#include "tabulate/statistics_records.h"

#include <cmath>
#include <cstdio>

#include "core/format.h"

namespace korvel {

namespace {

constexpr size_t LabelWidth = 20;  // after the indent of 3
constexpr const char* Indent = "   ";

std::string labelled(const char* label) { return Indent + padTo(label, LabelWidth); }

// Padding before the p value lines it up across records of different length, such as the
// chi-square and Fisher lines.
std::string withP(std::string record, double p) {
  record = padTo(record, 44);
  return record + "p = " + pField(p);
}

}  // namespace

std::string statisticField(double value, int width) {
  // A figure that rounds to zero shows no sign.
  if (std::fabs(value) < 0.0005) value = 0.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.3f", width, value);
  std::string text = buffer;
  // A figure too wide becomes asterisks instead of shifting what follows: 1234.567 takes 8
  // characters, so width 7 shows seven asterisks.
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<size_t>(width), '*');
  return text;
}

// Both forms take 7 characters: 0.0548 gets a leading space, 0.00005 gives "<0.0001".
std::string pField(double p) {
  if (p < 0.0001) return "<0.0001";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%7.4f", p > 1.0 ? 1.0 : p);
  return buffer;
}

void appendStatisticsRecords(const TableStatistics& st, std::vector<std::string>& records) {
  switch (st.reason) {
    case NoStatisticsReason::None:
      break;
    case NoStatisticsReason::FewRows:
      records.push_back(" no statistics: fewer than 2 rows with non-missing cases");
      return;
    case NoStatisticsReason::FewColumns:
      records.push_back(" no statistics: fewer than 2 columns with non-missing cases");
      return;
    case NoStatisticsReason::FewRowsAndColumns:
      records.push_back(" no statistics: fewer than 2 rows and columns with non-missing cases");
      return;
  }
  records.push_back(" Statistics: N =" + rjust(st.n, 4) + " in" + rjust(st.rows, 3) + " rows x" + rjust(st.columns, 3) +
                    " columns");
  const std::string df = "   df" + rjust(st.df, 4);
  records.push_back(withP(labelled("Pearson chi-square") + statisticField(st.pearson) + df, st.pearsonP));
  records.push_back(withP(labelled("Likelihood ratio") + statisticField(st.likelihoodRatio) + df, st.likelihoodRatioP));
  records.push_back(labelled(st.phi ? "Phi" : "Cramer's V") + statisticField(st.cramersV));
  // Gamma and its ASE must be set together: the ASE is dereferenced on the strength of gamma
  // alone.
  if (st.gamma) {
    records.push_back(labelled("Gamma") + statisticField(*st.gamma) + "   ASE" + statisticField(*st.gammaAse, 7));
  } else if (!st.rowsNumeric || !st.columnsNumeric) {
    const char* which = !st.rowsNumeric && !st.columnsNumeric ? "row and column" : !st.rowsNumeric ? "row" : "column";
    records.push_back(std::string(Indent) + "Gamma left out: the " + which + " codes are not all numbers");
  }
  if (st.fisherP) records.push_back(withP(std::string(Indent) + "Fisher's exact test, 2-sided", *st.fisherP));
  // With 3 small cells in a 3 x 4 table the share is 100.0 * 3 / 12, shown as 25.0%.
  if (st.smallExpected > 0) {
    const int cells = st.rows * st.columns;
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.1f", 100.0 * st.smallExpected / cells);
    records.push_back(std::string(Indent) + "Warning:" + rjust(st.smallExpected, 3) + " of" + rjust(cells, 4) +
                      " cells (" + percent + "%) have expected counts below 5, min" +
                      statisticField(st.minimumExpected, 7));
  }
}

}  // namespace korvel
