/*
 * Formats a Cochran-Mantel-Haenszel result as fixed-width records, or as a single record with the
 * reason when there is no result. The outcome is settled first, so the figures are read only after
 * a computed test. Records are appended, and those already in the vector stay.
 */
#include "tabulate/stratified_records.h"

#include <cmath>

#include "core/format.h"
#include "tabulate/statistics_records.h"

namespace korvel {

namespace {

// The columns of the statistics records (tabulate/statistics_records.h).
constexpr size_t LabelEnd = 22;      // the indent of 3 and a label of 19
// Equals the 22 columns of the label, 8 of the statistic, 3 + 4 of df, 6 + 7 of p and 12 of "
// Odds ratio".
constexpr size_t MeasureValue = 62;  // where the value of a measure beside the test starts
constexpr const char* Indent = "   ";

std::string plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

void appendStratifiedRecords(const CmhResult& result, StrataSource source, std::vector<std::string>& records) {
  const std::string within = source == StrataSource::ControlCodes       ? " Within the control's codes"
                             : source == StrataSource::LanguageFamilies ? " Within language families"
                                                                        : " Within the sample parts";
  // The reason follows on the same record as the source of the strata, and the caller returns
  // straight after, so no count of left-out strata is shown.
  const auto notComputed = [&](const std::string& why) { records.push_back(within + ": not computed, " + why); };
  switch (result.outcome) {
    case CmhOutcome::Computed:
      break;
    case CmhOutcome::FewRows:
      notComputed("fewer than 2 rows with cases");
      return;
    case CmhOutcome::FewColumns:
      notComputed("fewer than 2 columns with cases");
      return;
    case CmhOutcome::OneStratum:
      notComputed("fewer than 2 strata of 2 cases or more");
      return;
    case CmhOutcome::Singular:
      notComputed("the covariance matrix is singular");
      return;
  }
  records.push_back(within + " (Cochran-Mantel-Haenszel): N =" + rjustWide(result.n, 5, result.n > 9999) + " in" +
                    rjust(result.strata, 3) + " strata");
  // "General association" has exactly the 19 characters of the label column, so a longer label
  // would push the figures to the right.
  std::string line = padTo(std::string(Indent) + "General association", LabelEnd) + statisticField(result.m2, 8) +
                     " df" + rjust(result.df, 4) + "  p = " + pField(result.p);
  // The ratio is set only when the test has one degree of freedom, that is, for two rows and two
  // columns with cases.
  if (result.commonOddsRatio) {
    const double ratio = *result.commonOddsRatio;
    line = padTo(line + "  Odds ratio", MeasureValue);
    // Not a number and infinity are results here, from sums of zero, and get words in place of
    // digits. The words take 10 columns, which ends the record at column 72.
    line += std::isnan(ratio) ? " undefined" : std::isinf(ratio) ? "  infinite" : statisticField(ratio, 7);
  }
  records.push_back(line);
  if (result.leftOut > 0)
    records.push_back(std::string(Indent) + "Left out: " + plural(result.leftOut, "stratum", "strata") +
                      " of a single case");
}

void appendNoPartsRecord(std::vector<std::string>& records) {
  // Repeats the opening that appendStratifiedRecords gives the sample parts, so the two must be
  // changed together.
  records.push_back(" Within the sample parts: not computed, the dataset lists no parts");
}

}  // namespace korvel
