/*
 * Reports, after the last table of a pair, the association of its two variables within strata: the
 * control variable's codes, or the sample parts where there is no control. The parts are read at
 * the first pair without a control and kept. If they leave nothing to compare, the records saying
 * so are kept as well and repeated for each such pair; otherwise the cases are counted per stratum
 * and tested.
 */
#include "tabulate/cross_tab_strata.h"

#include <string>
#include <vector>

#include "tabulate/stratified_records.h"
#include "tabulate/tables_page.h"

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
  if (!controlVar && !parts_) {
    parts_ = strataOfParts(readSampleParts(session_));
    // Without two parts of two cases or more, every table of the batch gets
    // the same record.
    if (parts_->count == 1) {
      appendNoPartsRecord(partsRecords_);
    } else if (strataOfTwoOrMore(*parts_) < 2) {
      // Parts of 40, 1 and 1 cases end here: only one has two cases or more.
      CmhResult tooFew;
      tooFew.outcome = CmhOutcome::OneStratum;
      appendStratifiedRecords(tooFew, StrataSource::SampleParts, partsRecords_);
    }
  }
  // Kept records stand for the whole result, so the pair is not counted at all.
  if (!controlVar && !partsRecords_.empty()) {
    for (const std::string& record : partsRecords_) session_.output.both(record);
    if (page_) {
      CmhResult none;
      none.outcome = CmhOutcome::OneStratum;
      PageStatistics page = pageStatistics(none, StrataSource::SampleParts);
      if (parts_->count == 1) page.notes = {"Not computed: the dataset's list of sample parts names no part."};
      page_->addStatistics(std::move(page));
    }
    return;
  }
  CaseStrata byControl;
  if (controlVar) byControl = strataOfControl(codesOf(session_, controlVar, true), controlOf);
  // Both choices outlive the reference, so nothing is copied. Without a control the first block
  // has already filled parts_.
  const CaseStrata& strata = controlVar ? byControl : *parts_;
  const CmhResult result = cochranMantelHaenszel(
      countWithinStrata(codesOf(session_, rowVar, false), codesOf(session_, colVar, true), rowOf, columnOf, strata));
  if (page_)
    page_->addStatistics(pageStatistics(result, controlVar ? StrataSource::ControlCodes : StrataSource::SampleParts));
  std::vector<std::string> records;
  appendStratifiedRecords(result, controlVar ? StrataSource::ControlCodes : StrataSource::SampleParts, records);
  for (const std::string& record : records) session_.output.both(record);
}

}  // namespace korvel
