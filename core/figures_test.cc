#include "core/figures.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(FigureFields, RoundingAndOverflow) {
  EXPECT_EQ(pField(0.00005), "<0.0001");
  EXPECT_EQ(pField(0.0001), " 0.0001");
  EXPECT_EQ(pField(1.0), " 1.0000");
  EXPECT_EQ(pField(1.0000004), " 1.0000");  // a p past 1 by rounding shows as 1
  EXPECT_EQ(statisticField(1e300), "*********");
  EXPECT_EQ(statisticField(-0.0002), "    0.000");
  // Exact ties go to the even neighbour, as printf has it.
  EXPECT_EQ(statisticField(0.0625), "    0.062");
  EXPECT_EQ(statisticField(-2.1875), "   -2.188");
  EXPECT_EQ(statisticField(0.12349999), "    0.123");
  EXPECT_EQ(statisticField(123456.0, 7), "*******");
}

}  // namespace
}  // namespace korvel
