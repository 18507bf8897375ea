// The marginals display (the Marginals action): the frequencies or percents of every
// working variable's categories, from the counted marginals cache
// (core/marginals_cache.h), and the pieces of every table heading.
//
// showMarginals REQUIRES the cache counted (countMarginals).
#pragma once

#include <string>
#include <string_view>

#include "core/marginals_cache.h"
#include "core/session.h"

namespace korvel {

void showMarginals(Session& session);

// The pieces of every table heading: a header cell over each category and the
// separator in front of each category label.
inline constexpr std::string_view HeaderCell = " ___";
inline constexpr std::string_view SeparatorPiece = "|_";

// The columns of a count cell: 4, or with --large 6 once a count of the
// table fills its 4 columns (1000 or more); the heading pieces widen with it.
inline constexpr int CountCell = 4;
inline constexpr int WideCountCell = 6;
inline int countCellWidth(bool large, int largestCount) {
  return large && largestCount > 999 ? WideCountCell : CountCell;
}
inline std::string headerCell(int width) {
  return width == CountCell ? std::string(HeaderCell) : std::string(static_cast<size_t>(width - 3), ' ') + "___";
}
inline std::string separatorPiece(int width) {
  return width == CountCell ? std::string(SeparatorPiece) : "|" + std::string(static_cast<size_t>(width - 3), '_');
}

}  // namespace korvel
