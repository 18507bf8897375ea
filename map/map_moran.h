// What `korvel --stats` adds after each map: Moran's I of the mapped
// variable's numeric codes over the selected societies (stats/moran.h), as
// records in the style of the cross-tabulation statistics:
//
//    Moran's I of variable  vvvv over nnnn societies, weights 1/distance
//      I  v.vvvv   expected  v.vvvv   sd (randomization)  v.vvvv   p = p.pppp
//
// or one record " Moran's I of variable  vvvv not computed: ..." that says why.
//
// Contract:
// - The societies are the selected cases (positions 1..caseCount) whose code
//   of the variable is a number (" 0" to "99"; " ." and "-1" to "-9" left
//   out) and whose record in the dataset's coordinates file can be read,
//   whether or not the map draws them. A code that is neither missing nor a
//   number makes the whole variable "not all numbers".
// - The weights among the selected cases are built once and kept in the map
//   state for the case numbers they were built for (map.weights), so that the
//   next map of the same selection reuses them.
#pragma once

#include <string>
#include <vector>

#include "core/session.h"

namespace korvel {

// REQUIRES 1 <= v <= variableCount.
std::vector<std::string> moranRecords(Session& session, int v, int variableNumber);

// Moran's I over descent (stats/descent_moran.h), for the records over
// distance to be followed by: nothing where the dataset has no family file
// or the codes are not all numbers (the record over distance says so);
// otherwise
//
//    Moran's I of variable  vvvv over nnnn societies, weights by descent
//      I  v.vvvv   expected  v.vvvv   sd (randomization)  v.vvvv   p = p.pppp
//      Left out: nnnn societies with no relative among them (k of no family)
//
// over the selected societies with a numeric code and a family, the last
// record only where some were left out (the count of no family only where
// there are such); " Moran's I of variable  vvvv by
// descent not computed: ..." where I cannot be computed.
std::vector<std::string> descentMoranRecords(Session& session, int v, int variableNumber);

}  // namespace korvel
