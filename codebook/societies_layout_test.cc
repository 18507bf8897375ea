/*
 * Checks the line layout and the label slots against tables of expected results, naming the
 * failing input beside each mismatch. The counts of societies lie on both sides of multiples of
 * five, where another line becomes necessary.
 */
#include "codebook/societies_layout.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(SocietiesLayout, CodesAndLabels) {
  struct Case {
    int societies;
    int perLine, labelWidth, nameWidth;
  };
  // Seven societies need 2 rows; 7 / 2 = 3.5 goes up to 4 a line, the short row is left out, and
  // the label width is 1 * 71 / (7 - 3) - 4 = 13.
  const Case cases[] = {
      {1, 1, 66, 30},  {2, 2, 31, 30},  {5, 5, 10, 10},   {6, 3, 19, 19},   {7, 4, 13, 13},
      {10, 5, 10, 10}, {11, 4, 13, 13}, {186, 5, 10, 10}, {225, 5, 10, 10}, {0, 1, 66, 30},
  };
  for (const auto& c : cases) {
    const SocietiesLayout layout = societiesLayout(c.societies, true);
    EXPECT_EQ(layout.perLine, c.perLine) << c.societies;
    EXPECT_EQ(layout.labelWidth, c.labelWidth) << c.societies;
    EXPECT_EQ(layout.nameWidth, c.nameWidth) << c.societies;
  }
}

TEST(SocietiesLayout, CodeNumbersOnlyTakeFifteenALine) {
  for (int n : {1, 2, 40, 225}) EXPECT_EQ(societiesLayout(n, false).perLine, 15) << n;
}

TEST(ValueLabelSlot, GroupsOfCodes) {
  struct Case {
    Code code;
    int slot;
  };
  const Case cases[] = {
      {{' ', '.'}, 1},  {{'-', '1'}, 1},  {{'-', '2'}, 1},  {{'-', '9'}, 1},  {{' ', '0'}, 2},
      {{' ', '9'}, 11}, {{'1', '0'}, 12}, {{'1', '7'}, 19}, {{'1', '8'}, 20}, {{'9', '9'}, 20},
      {{' ', 'A'}, 20}, {{' ', '~'}, 20}, {{'1', ' '}, 20}, {{' ', ' '}, 20}, {{'x', 'y'}, 20},
  };
  for (const auto& c : cases) EXPECT_EQ(valueLabelSlot(c.code), c.slot) << c.code.str();
}

}  // namespace
}  // namespace korvel
