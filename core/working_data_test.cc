/*
 * Checks how cases and variables are placed in the matrix, how variable numbers are looked up and
 * how codes sort. The tests work at the limits themselves, 149, 150, 225 and 2000. One step beyond
 * them an index would leave the fixed arrays.
 */
#include "core/working_data.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(WorkingData, OrientationRule) {
  struct Case {
    int total, cases, orientation;
  };
  // 150 variables turn the matrix only up to 149 cases, since the cases then become columns. 150
  // with 150 cases, and 151, give 0 although they do not fit.
  const Case cases[] = {
      {150, 149, 1}, {150, 150, 0}, {149, 225, 0}, {150, 1, 1}, {151, 10, 0}, {1, 1, 0}, {0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chooseOrientation(c.total, c.cases), c.orientation) << c.total << "/" << c.cases;
}

TEST(WorkingData, CellOfSwapsOnlyWhenReversed) {
  EXPECT_EQ(cellOf(0, 3, 7), (Cell{3, 7}));
  EXPECT_EQ(cellOf(1, 3, 7), (Cell{7, 3}));

  WorkingData data;
  data.orientation = 1;
  data.cell(149, 150) = Code{'1', '2'};  // the last case of the last variable, reversed
  EXPECT_EQ(data.matrix.at(150, 149), (Code{'1', '2'}));
  data.orientation = 0;
  data.cell(225, 149) = Code{' ', '5'};  // the matrix exactly full
  EXPECT_EQ(data.matrix.at(225, 149), (Code{' ', '5'}));
}

TEST(WorkingData, VariableIndexOutsideItsRangeIsNotRetrieved) {
  WorkingData data;
  data.setVariableIndex(2000, 4);
  data.setVariableIndex(2001, 5);  // ignored
  EXPECT_EQ(data.variableIndex(2000), 4);
  for (int v : {0, -3, 2001, 2500}) EXPECT_EQ(data.variableIndex(v), 0) << v;
}

TEST(WorkingData, CodesCompareByUnsignedByte) {
  // " ." < " 0" < " 9" < " A" < " z" < "-1" < "-9" < "10" < "99", and bytes
  // above 127 sort last.
  const Code order[] = {{' ', '.'}, {' ', '0'}, {' ', '9'}, {' ', 'A'}, {' ', 'z'},
                        {'-', '1'}, {'-', '9'}, {'1', '0'}, {'9', '9'}, {static_cast<char>(200), ' '}};
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
  // 225 x 149 = 33525, below the 42001 that would give 512.
  EXPECT_EQ(memoryK(), 256);
}

}  // namespace
}  // namespace korvel
