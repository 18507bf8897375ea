// The records that show the association within strata after a pair's
// tables, in the style of the statistics records (tabulate/statistics_records.h):
//
//    Within the sample parts (Cochran-Mantel-Haenszel): N = nnnn in kk strata
//      General association vvvv.vvv df dddd  p = p.pppp  Odds ratio  vv.vvv
//      Left out: s strata of a single case
//
// "Within the control's codes" in place of "Within the sample parts" for a
// table with a control variable, "Within language families" for the strata
// of the families. The Mantel-Haenszel common odds ratio
// stands beside the test in 2 x 2 tables only ("infinite" when b c is 0 in
// every stratum, "undefined" when a d is too); the last record only where
// strata were left out. Where nothing can be computed, one record says why:
// " Within the sample parts: not computed, ...".
#pragma once

#include <string>
#include <vector>

#include "stats/stratified.h"

namespace korvel {

enum class StrataSource { ControlCodes, SampleParts, LanguageFamilies };

void appendStratifiedRecords(const CmhResult& result, StrataSource source, std::vector<std::string>& records);

// The record for a table without a control variable in a dataset whose parts
// list names no part.
void appendNoPartsRecord(std::vector<std::string>& records);

}  // namespace korvel
