// The marginals display (the Marginals action): the frequencies or percents of every
// working variable's categories, from the counted marginals cache
// (core/marginals_cache.h), and the pieces of every table heading.
//
// showMarginals REQUIRES the cache counted (countMarginals).
#pragma once

#include <string_view>

#include "core/marginals_cache.h"
#include "core/session.h"

namespace korvel {

void showMarginals(Session& session);

// The pieces of every table heading: a header cell over each category and the
// separator in front of each category label.
inline constexpr std::string_view HeaderCell = " ___";
inline constexpr std::string_view SeparatorPiece = "|_";

}  // namespace korvel
