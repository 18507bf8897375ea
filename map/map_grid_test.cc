/*
 * Pins the map arithmetic with tables of inputs and expected results, mostly values on the two
 * sides of a boundary where truncation or a change of formula shows. The tests share nothing and
 * need no session or files. Each loop over a table uses EXPECT, so one failing row does not hide
 * the ones after it.
 */
#include "map/map_grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvel {
namespace {

// The pairs 0 and -1, 49 and 50, -49 and -50 stand on the two sides of a row boundary. The rows -1
// and 28 show that gridRow hands back values off the drawing, so a caller has to limit them.
TEST(MapGrid, RowOfALatitude) {
  const struct {
    int latTenths;
    int row;
  } cases[] = {
      {0, 15},   {49, 15},  {50, 14},  {745, 1},   {750, 0},   {800, -1},  {-1, 16},
      {-49, 16}, {-50, 17}, {-99, 17}, {-449, 24}, {-450, 25}, {-600, 28},  // clamped later
  };
  for (const auto& c : cases) EXPECT_EQ(gridRow(c.latTenths), c.row) << c.latTenths;
}

// The seam falls between whole degrees: -209 truncates to -20 and is in column 4, while -210 is
// -21 and takes the other formula, -4 + 80 = 76. The 180 meridian has two columns, 44 when written
// -1800 and 45 when written 1800.
TEST(MapGrid, ColumnOfALongitude) {
  const struct {
    int lonTenths;
    int col;
  } cases[] = {
      {-209, 4},  {-200, 4},   {-199, 5},   {-150, 5},  {-99, 7},   {-50, 7},   {-49, 8},   {-10, 8},
      {-9, 9},    {0, 9},      {49, 9},     {50, 10},   {99, 10},   {1750, 44}, {1799, 44}, {-1800, 44},
      {1800, 45}, {-1799, 45}, {-1750, 45}, {-299, 75}, {-250, 75}, {-249, 76}, {-210, 76},
  };
  for (const auto& c : cases) EXPECT_EQ(gridColumn(c.lonTenths), c.col) << c.lonTenths;
}

// 180 and -180 are one meridian and must give the same 200, though they take different branches.
// Equal longitudes count as the full circle, not as 0.
TEST(MapGrid, DegreesEastOfTheSeamAndEastwardExtents) {
  EXPECT_EQ(eastOfSeam(-20), 0);
  EXPECT_EQ(eastOfSeam(0), 20);
  EXPECT_EQ(eastOfSeam(180), 200);
  EXPECT_EQ(eastOfSeam(-180), 200);
  EXPECT_EQ(eastOfSeam(-179), 201);
  EXPECT_EQ(eastOfSeam(-21), 359);

  EXPECT_EQ(eastwardExtent(100, -80), 180);
  EXPECT_EQ(eastwardExtent(170, -170), 20);
  EXPECT_EQ(eastwardExtent(-170, 170), 340);
  EXPECT_EQ(eastwardExtent(180, 180), 360);
  EXPECT_EQ(eastwardExtent(-10, 10), 20);
}

TEST(MapGrid, SymbolOfEveryKindOfCode) {
  const struct {
    Code code;
    unsigned char symbol;
  } cases[] = {
      {{' ', '.'}, '.'},
      {{' ', '7'}, '7'},
      {{' ', 'A'}, 'A'},
      {{' ', ' '}, ' '},
      {{'-', '1'}, 208},
      {{'-', '3'}, 206},
      {{'-', '9'}, 200},
      {{'1', '0'}, 'A'},
      {{'1', '2'}, 'C'},
      {{'3', '5'}, 'Z'},
      {{'3', '6'}, 'a'},
      {{'4', '0'}, 'e'},
      {{'6', '1'}, 'z'},
      {{'6', '2'}, 128},
      {{'9', '9'}, 165},
      // No symbol of their own: the first character stands for them.
      {{'-', '0'}, '-'},
      {{'0', '5'}, '0'},
      {{'1', 'A'}, '1'},
      {{'X', 'Y'}, 'X'},
  };
  for (const auto& c : cases) {
    // Plain char may be signed, and then byte 208 would compare as -48; the cast makes both sides
    // unsigned.
    EXPECT_EQ(static_cast<unsigned char>(mapSymbol(c.code)), c.symbol) << c.code.str();
  }
}

// The means are 15.5, -20.5 and -174.5 in the middle rows, so they also show that the fraction is
// dropped, not rounded.
TEST(MapGrid, AverageLongitudeOfSinesAndCosines) {
  const struct {
    std::vector<int> longitudes;
    int average;
  } cases[] = {
      {{}, 0},
      {{0}, 0},
      {{10, 21}, 15},
      {{-30, -11}, -20},    // truncated toward zero
      {{170, -159}, -174},  // across the 180 meridian, not round through 0
      {{90, -90}, 180},     // the sines cancel, the cosines do not quite
  };
  for (const auto& c : cases) {
    LongitudeSums sums;
    for (int lon : c.longitudes) sums.add(lon);
    EXPECT_EQ(sums.average(), c.average) << ::testing::PrintToString(c.longitudes);
  }
}

// In the tall row the height is 40, so east becomes 30 + (80 + 10 - 30) / 2 = 60, and west, using
// that 60, becomes 5 - (80 - 60) / 2 = -5.
TEST(MapGrid, AutoZoomShapeTakesEachLineFromTheOneBefore) {
  const struct {
    int north, south, east, west;
    AutoZoomWindow expected;  // north, south, east, west limits; extents
  } cases[] = {
      // Wide sample: heightened, the south using the new north.
      {10, 0, 60, -40, {30, -10, 60, -40, 10, 100}},
      // Tall sample: widened, the west using the new east.
      {50, 10, 30, 10, {50, 10, 60, -5, 40, 20}},
      {-5, -20, -30, -41, {-5, -20, -21, -45, 15, 11}},
  };
  for (const auto& c : cases) {
    AutoZoomWindow w = autoZoomShape(c.north, c.south, c.east, c.west);
    EXPECT_EQ(w.northLimit, c.expected.northLimit);
    EXPECT_EQ(w.southLimit, c.expected.southLimit);
    EXPECT_EQ(w.eastLimit, c.expected.eastLimit);
    EXPECT_EQ(w.westLimit, c.expected.westLimit);
    EXPECT_EQ(w.latExtent0, c.expected.latExtent0);
    EXPECT_EQ(w.lonExtent0, c.expected.lonExtent0);
  }
}

}  // namespace
}  // namespace korvel
