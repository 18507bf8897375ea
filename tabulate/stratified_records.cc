#include "tabulate/stratified_records.h"

#include <cmath>

#include "core/format.h"
#include "tabulate/statistics_records.h"

namespace korvel {

namespace {

constexpr size_t LabelWidth = 20;  // after the indent of 3, as the statistics records
constexpr size_t PColumn = 44;     // where "p = " starts
constexpr const char* Indent = "   ";

std::string labelled(const char* label) { return Indent + padTo(label, LabelWidth); }

std::string plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

void appendStratifiedRecords(const CmhResult& result, StrataSource source, std::vector<std::string>& records) {
  const std::string within = source == StrataSource::ControlCodes ? " Within the control's codes" : " Within the sample parts";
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
  records.push_back(within + " (Cochran-Mantel-Haenszel): N =" + rjust(result.n, 5) + " in" + rjust(result.strata, 3) +
                    " strata");
  const std::string line = labelled("General association") + statisticField(result.m2) + "   df" + rjust(result.df, 4);
  records.push_back(padTo(line, PColumn) + "p = " + pField(result.p));
  if (result.commonOddsRatio) {
    const double ratio = *result.commonOddsRatio;
    records.push_back(labelled("Common odds ratio") + (std::isnan(ratio)   ? std::string("not defined: a d = b c = 0 in every stratum")
                                                       : std::isinf(ratio) ? std::string("infinite: b c = 0 in every stratum")
                                                                           : statisticField(ratio)));
  }
  if (result.leftOut > 0)
    records.push_back(std::string(Indent) + "Left out: " + plural(result.leftOut, "stratum", "strata") + " of a single case");
}

void appendNoPartsRecord(std::vector<std::string>& records) {
  records.push_back(" Within the sample parts: not computed, the dataset lists no parts");
}

}  // namespace korvel
