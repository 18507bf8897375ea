// The world's land on the map grid, for the base map of imported datasets:
// line r is map row r (row 1 holds 70.0 to 74.9 N, row 24 holds 40.0 to
// 44.9 S), character c is map column c (column 4 is 20 W, the columns run
// east once round the globe to column 76). "#" is a sector where some land
// lies, a blank is open sea.
#pragma once

#include <array>
#include <string_view>

namespace korvel::db {

extern const std::array<std::string_view, 24> LandMask;

}  // namespace korvel::db
