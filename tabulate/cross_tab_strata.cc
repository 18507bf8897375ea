#include "tabulate/cross_tab_strata.h"

#include <string>
#include <vector>

#include "tabulate/stratified_records.h"

namespace korvel {

namespace {

// A variable's codes at positions 1..count of the marginals cache.
std::span<const Code> codesOf(const Session& session, int variable, bool categories) {
  const auto v = static_cast<size_t>(session.data.variableIndex(variable));
  const MarginalsCache& cache = session.marginals;
  const int count = categories ? cache.categoryCount[v] : cache.distinctCount[v];
  return std::span<const Code>(cache.distinctCodes[v].data() + 1, static_cast<size_t>(count));
}

}  // namespace

void WithinStrata::afterPair(int rowVar, int colVar, int controlVar, std::span<const std::uint8_t> rowOf,
                             std::span<const std::uint8_t> columnOf, std::span<const std::uint8_t> controlOf) {
  std::vector<std::string> records;
  CaseStrata byControl;
  if (controlVar) {
    byControl = strataOfControl(codesOf(session_, controlVar, true), controlOf);
  } else if (!parts_) {
    const SampleParts parts = readSampleParts(session_);
    noParts_ = parts.parts == 0;
    parts_ = strataOfParts(parts);
    partsTooFew_ = strataOfTwoOrMore(*parts_) < 2;
  }
  if (!controlVar && noParts_) {
    appendNoPartsRecord(records);
  } else if (!controlVar && partsTooFew_) {
    // Every table of the batch would count fewer than two strata.
    CmhResult tooFew;
    tooFew.outcome = CmhOutcome::OneStratum;
    appendStratifiedRecords(tooFew, StrataSource::SampleParts, records);
  } else {
    const CaseStrata& strata = controlVar ? byControl : *parts_;
    const CmhResult result = cochranMantelHaenszel(
        countWithinStrata(codesOf(session_, rowVar, false), codesOf(session_, colVar, true), rowOf, columnOf, strata));
    appendStratifiedRecords(result, controlVar ? StrataSource::ControlCodes : StrataSource::SampleParts, records);
  }
  for (const std::string& record : records) session_.both(record);
}

}  // namespace korvel
