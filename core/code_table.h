// The table of the 185 recognised codes, in the order in which tables list
// categories. Positions are 1-based; a code matches the first position that
// holds it, so the repeated entries (181-183 and 185) never match.
#pragma once

#include <array>

#include "core/working_data.h"

namespace korvel {

inline constexpr int CodeTableSize = 185;

// The numbers -9 to 99 stand in the table in their order, " 0" at position
// ZeroPosition: the number k at ZeroPosition + k.
inline constexpr int ZeroPosition = 11;
inline constexpr int LowestNumber = -9;
inline constexpr int HighestNumber = 99;

// The code at position 1..185.
Code codeTableEntry(int position);
// The first position holding `code`, or 0 when the code is not recognised.
int codeTablePosition(Code code);

// Codes in the order tables list them: the code table's, then the others by
// byte value.
bool listedBefore(Code a, Code b);

}  // namespace korvel
