/*
 * Adds, after the last table of a pair, the association of its two variables within language
 * families and the outcome of samples with one case per family. The families are read at the first
 * pair and kept; a dataset without them gets no records. The cases' code positions take two
 * routes: they are counted per family for the Cochran-Mantel-Haenszel test, and filtered into
 * parallel lists for the sampling. Both results go to the page, if there is one, and as text to
 * the output.
 */
#include "tabulate/cross_tab_families.h"

#include <cstdio>

#include "core/format.h"
#include "stats/table_statistics.h"
#include "tabulate/statistics_records.h"
#include "tabulate/strata.h"
#include "tabulate/stratified_records.h"
#include "tabulate/tables_page.h"

namespace korvel {

namespace {

// A variable's codes at positions 1..count of the marginals cache.
std::span<const Code> codesOf(const Session& session, int variable, bool categories) {
  const auto v = static_cast<size_t>(session.data.variableIndex(variable));
  const MarginalsCache& cache = session.marginals;
  const int count = categories ? cache.categoryCount[v] : cache.distinctCount[v];
  // Positions run from 1, so position p is element p - 1 of the span. The span is a view and holds
  // only while the cache entry stays unchanged.
  return std::span<const Code>(cache.distinctCodes[v].data() + 1, static_cast<size_t>(count));
}

}  // namespace

void appendOnePerFamilyRecords(const OnePerFamilyResult& result, std::vector<std::string>& records) {
  switch (result.outcome) {
    case OnePerFamilyOutcome::Computed:
      break;
    case OnePerFamilyOutcome::FewFamilies:
      records.push_back(" One per family: not computed, fewer than 2 families");
      return;
    case OnePerFamilyOutcome::NoSample:
      records.push_back(" One per family: not computed, every sample has fewer than 2 rows or columns");
      return;
  }
  char percent[16];
  // The share is a fraction: 0.125 prints as "  12.5".
  std::snprintf(percent, sizeof percent, "%6.1f", 100.0 * result.shareBelow05);
  records.push_back(" One per family (" + std::to_string(result.samples) + " samples of" + rjust(result.families, 5) +
                    "): median p = " + pField(result.medianP) + ", p < 0.05 in" + percent + "%");
  if (result.leftOut > 0)
    records.push_back("   Left out:" + rjust(result.leftOut, 5) + (result.leftOut == 1 ? " sample" : " samples") +
                      " with fewer than 2 rows or columns");
}

void WithinFamilies::afterPair(int rowVar, int colVar, std::span<const std::uint8_t> rowOf,
                               std::span<const std::uint8_t> columnOf) {
  // The answer that there are no families is stored too, so later pairs do not read again.
  if (!descent_) descent_ = readSelectionDescent(session_);
  if (!descent_->present) return;
  const auto rowCodes = codesOf(session_, rowVar, false);
  const auto columnCodes = codesOf(session_, colVar, true);
  CaseStrata strata;
  strata.of = descent_->familyOf;
  strata.count = descent_->families;
  std::vector<std::string> records;
  const CmhResult within = cochranMantelHaenszel(countWithinStrata(rowCodes, columnCodes, rowOf, columnOf, strata));
  appendStratifiedRecords(within, StrataSource::LanguageFamilies, records);
  if (page_) page_->addStatistics(pageStatistics(within, StrataSource::LanguageFamilies));

  // The cases that enter: a row and a column code that are not missing, a family.
  std::vector<int> row, column, family;
  for (size_t i = 1; i < strata.of.size() && i < rowOf.size() && i < columnOf.size(); ++i) {
    const int r = rowOf[i], c = columnOf[i];
    // Position 0 means not counted. The range test must come before the lookups below, which index
    // with r - 1 and c - 1.
    if (strata.of[i] < 0 || r < 1 || c < 1 || r > static_cast<int>(rowCodes.size()) ||
        c > static_cast<int>(columnCodes.size()))
      continue;
    if (missingForStatistics(rowCodes[static_cast<size_t>(r - 1)]) ||
        missingForStatistics(columnCodes[static_cast<size_t>(c - 1)]))
      continue;
    // The sampling gets positions from 0, the tables count from 1.
    row.push_back(r - 1);
    column.push_back(c - 1);
    family.push_back(strata.of[i]);
  }
  const OnePerFamilyResult resampled =
      onePerFamily(row, column, family, static_cast<int>(rowCodes.size()), static_cast<int>(columnCodes.size()));
  appendOnePerFamilyRecords(resampled, records);
  if (page_) page_->addStatistics(pageStatistics(resampled));
  for (const std::string& record : records) session_.output.both(record);
}

}  // namespace korvel
