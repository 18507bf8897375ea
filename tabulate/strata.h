// The strata of the association within strata: which stratum each case of
// the working data falls in, and the counts of a cross-tabulation's cells
// within them.
//
// Contract:
// - A table with a control variable is stratified by the control's codes as
//   the cross-tabulation counts them: category k (1..categoryCount) is
//   stratum k - 1; a case whose control code is missing (" .", "-1" to
//   "-9") or is not among those categories is in no stratum.
// - A table without one is stratified by the dataset's sample parts: each
//   case is in the first part, in the order of the parts list, whose file
//   lists its case number; the cases that no part lists form one stratum of
//   their own. `readSampleParts` reads the parts list and its part files as
//   the case selection does (lines 3 on name the part files; at most
//   CaseCapacity case numbers a file); a missing list or file is passed over
//   in silence and nothing is written to the screen.
// - `countWithinStrata` counts each case in the cell of its row and column
//   positions (1-based into the codes; 0 = not counted), leaving out the
//   cases whose row or column code is missing and those in no stratum.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/session.h"
#include "stats/stratified.h"

namespace korvel {

// The stratum of each case position: of[i] for case i (of[0] unused), -1 for
// a case in no stratum.
struct CaseStrata {
  std::vector<int> of;
  int count = 0;
};

// What the sample parts say: for each case position 1..caseCount, the
// number (1, 2, ...) of the first part that lists it, 0 for none.
struct SampleParts {
  std::vector<int> partOf;  // partOf[0] unused
  int parts = 0;            // parts in the list
};

SampleParts readSampleParts(Session& session);

CaseStrata strataOfParts(const SampleParts& parts);

// `controlCodes` are the control's categories, `controlOf` each case's
// category position (1-based, 0 = none), case positions from 1 ([0] unused).
CaseStrata strataOfControl(std::span<const Code> controlCodes, std::span<const std::uint8_t> controlOf);

// `rowOf` and `columnOf` hold each case's position, case positions from 1
// ([0] unused), as `strata.of` does.
StratifiedCounts countWithinStrata(std::span<const Code> rowCodes, std::span<const Code> columnCodes,
                                   std::span<const std::uint8_t> rowOf, std::span<const std::uint8_t> columnOf,
                                   const CaseStrata& strata);

// How many strata hold two cases or more, whatever their codes. With fewer
// than two, no table counted within them has two strata to compare.
int strataOfTwoOrMore(const CaseStrata& strata);

}  // namespace korvel
