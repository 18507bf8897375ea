/*
 * Runs tables of fields through the coordinate readers and the place check, then compares the two
 * precisions. An empty optional stands for a refused field, which keeps it apart from a blank one
 * that reads as 0.
 */
#include "database/coordinates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvel {
namespace {

TEST(Coordinates, CoordinateFields) {
  const struct {
    const char* field;
    std::optional<float> value;
  } cases[] = {
      {"  23.456", 23.456f},
      {"   23456", 23.456f},
      {"    -500", -0.5f},
      {"       5", 0.005f},
      {"  -1 2 5", -0.125f},
      {"     2.3", 2.3f},
      {"        ", 0.0f},
      {" 179.900", 179.9f},
      {"  12a.00", std::nullopt},
      {"  --5.00", std::nullopt},
      {"  1.2.30", std::nullopt},
      {"       -", std::nullopt},
      {"  +12.50", 12.5f},
      {"   -.500", -0.5f},
      {"     12.", 12.0f},
      {"       .", std::nullopt},
      {"   12-50", std::nullopt},
      {"  -+1.00", std::nullopt},
      {"   1.-50", std::nullopt},
      // More digits than a float holds: no number rather than infinity.
      {"99999999999999999999999999999999999999999999999999", std::nullopt},
  };
  // The comparison is exact, so a reading that is off in the last bit fails.
  for (const auto& c : cases) EXPECT_EQ(readCoordinate(c.field), c.value) << c.field;
}

TEST(Coordinates, UsablePlaces) {
  const struct {
    const char *lat, *lon;
    // Given by hand to match the texts, cut and not rounded: 30.250 becomes 302, and 0.050 becomes
    // 0, which is why 90 N with 0.050 E is refused too.
    int latTenths, lonTenths;
    bool usable;
  } cases[] = {
      {"  12.500", "  30.250", 125, 302, true},    {"  90.000", " 180.000", 900, 1800, true},
      {" -90.000", "-180.000", -900, -1800, true}, {"  90.000", "   0.000", 900, 0, false},  // no known place
      {"  90.000", "   0.050", 900, 0, false},     {"        ", "  10.000", 0, 100, false},  // blank
      {"  10.000", "        ", 100, 0, false},     {"  95.000", "  10.000", 950, 100, false},
      {"  10.000", " 200.000", 100, 2000, false},  {"  10.000", "-180.100", 100, -1801, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(usablePlace(c.lat, c.lon, c.latTenths, c.lonTenths), c.usable) << c.lat << c.lon;
}

TEST(Coordinates, DegreesInDoublePrecision) {
  EXPECT_EQ(readDegrees("  12.345"), 12.345);
  EXPECT_EQ(readDegrees("  -12345"), -12.345);
  EXPECT_EQ(readDegrees("        "), 0.0);
  // One bad character refuses the whole field; the 12.3 before it is not returned.
  EXPECT_EQ(readDegrees("  12.3x5"), std::nullopt);
  // Widening a float keeps its rounding error, so this shows that readDegrees cannot simply go
  // through readCoordinate.
  EXPECT_NE(static_cast<double>(*readCoordinate("  12.345")), 12.345);  // single precision differs
}

}  // namespace
}  // namespace korvel
