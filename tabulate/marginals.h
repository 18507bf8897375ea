// Counting the working variables into the marginals cache, and the marginals
// display (action 17).
//
// Contract:
// - refreshMarginals leaves session.marginals valid and every entry
//   1..variableCount current (categories, distinct codes, median cut).
// - Without `recomputeOnly`: when the cache is already valid nothing is
//   counted; otherwise " ...computing marginals for..." is shown and every
//   variable is counted again. With `recomputeOnly` (after a recoding) only
//   the entries whose varCurrent is clear are counted, no heading is shown and
//   the result is Menu.
// - For action code 17 the marginals display follows and the result is Menu;
//   for any other code the result is Continue.
#pragma once

#include <string_view>

#include "core/session.h"

namespace korvel {

enum class Refresh { Menu, Continue };

Refresh refreshMarginals(Session& session, int actionCode, bool recomputeOnly);

// Counts variable position v (1..variableCount) of the working data into its
// cache entry, median cut included; leaves varCurrent alone.
void countVariable(const WorkingData& data, MarginalsCache& cache, int v);

// The category index at which the median dichotomy of v cuts, from the
// categories already in the cache; 0 when there is none.
int medianCutOf(const MarginalsCache& cache, int v);

// The integer part of count * 100 / denominator + 0.5, in single precision;
// 0 when the denominator is not above 0.
int roundedPercent(int count, int denominator);

// The pieces of every table heading: a header cell over each category and the
// separator in front of each category label.
inline constexpr std::string_view HeaderCell = " ___";
inline constexpr std::string_view SeparatorPiece = "|_";

}  // namespace korvel
