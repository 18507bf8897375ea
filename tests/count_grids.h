// Tables of counts made up for benchmarks of the statistics and of the
// records that show them.
#pragma once

#include <vector>

#include "stats/table_statistics.h"

namespace korvel::testing {

// A `size` x `size` table of 225 cases spread by a fixed sequence, with the
// codes " 0" to "17" that a table of up to 18 columns has.
inline CountGrid spreadGrid(int size) {
  std::vector<Code> codes;
  for (int k = 0; k < size; ++k) codes.push_back(Code(k < 10 ? ' ' : '1', static_cast<char>('0' + k % 10)));
  std::vector<int> cells(static_cast<size_t>(size * size), 0);
  unsigned seed = 12345;
  for (int i = 0; i < 225; ++i) {
    seed = seed * 1103515245u + 12345u;
    ++cells[(seed >> 16) % cells.size()];
  }
  return countGrid(codes, codes, [&](int r, int c) { return cells[static_cast<size_t>(r * size + c)]; });
}

}  // namespace korvel::testing
