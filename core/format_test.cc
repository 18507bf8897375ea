#include "core/format.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

// Right-justified numbers: the field's width kept, asterisks for a number
// that does not fit, the sign counted; the quick form for fields of four
// columns or more gives the same bytes as the general one.
TEST(Format, NumbersRightJustifiedInTheirField) {
  struct Case {
    long value;
    int width;
    const char* text;
  } cases[] = {
      {0, 4, "   0"},    {7, 4, "   7"},    {99, 4, "  99"},    {100, 4, " 100"},    {999, 4, " 999"},
      {1000, 4, "1000"}, {9999, 4, "9999"}, {10000, 4, "****"}, {32767, 4, "****"},  {32767, 5, "32767"},
      {-1, 4, "  -1"},   {-999, 4, "-999"}, {-1000, 4, "****"}, {5, 1, "5"},         {10, 1, "*"},
      {-5, 1, "*"},      {12, 6, "    12"}, {999, 6, "   999"}, {1000, 6, "  1000"}, {123, 3, "123"},
      {1234, 3, "***"},  {12, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rjust(c.value, c.width), c.text) << c.value << " in " << c.width;
    char field[16] = {};
    EXPECT_EQ(std::string(field, putRjust(field, c.value, c.width)), c.text) << c.value << " in " << c.width;
    EXPECT_EQ(std::string(field, putRjust4(field, c.value, c.width)), c.text) << c.value << " in " << c.width;
  }
  // Every number of the quick table.
  for (long n = 0; n < 1000; ++n) {
    char field[4];
    putRjust4(field, n, 4);
    EXPECT_EQ(std::string(field, 4), rjust(n, 4)) << n;
    EXPECT_EQ(std::string(field, 4), std::string(4 - std::to_string(n).size(), ' ') + std::to_string(n)) << n;
  }
}

TEST(Format, CountsGroupedByThousands) {
  const struct {
    unsigned long long n;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {32767, "32,767"},
      {100000, "100,000"},
      {1000000, "1,000,000"},
      {65534000, "65,534,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(grouped(c.n), c.text) << c.n;
}

TEST(Format, SizesInWholeUnitsOrBytes) {
  const struct {
    unsigned long long bytes;
    const char* text;
  } cases[] = {
      {64ull << 20, "64 MiB"},
      {1ull << 30, "1 GiB"},
      {3ull << 30, "3 GiB"},
      {(1ull << 30) + (1ull << 20), "1,025 MiB"},
      {1ull << 20, "1 MiB"},
      {1500, "1,500 bytes"},
      {(1ull << 20) + 1, "1,048,577 bytes"},
      {0, "0 bytes"},
  };
  for (const auto& c : cases) EXPECT_EQ(bytesNamed(c.bytes), c.text) << c.bytes;
}

// --large: a number that fills its field gets one blank before its digits;
// without it, or where the number leaves a blank, the field stays.
TEST(Format, FieldsWidenOnlyWhereANumberFillsThem) {
  struct Case {
    long value;
    int width;
    bool widen;
    const char* text;
  } cases[] = {
      {339, 4, true, " 339"},    {1291, 4, true, " 1291"}, {1291, 4, false, "1291"},   {12000, 4, true, " 12000"},
      {12000, 4, false, "****"}, {9999, 5, true, " 9999"}, {12000, 5, true, " 12000"}, {32767, 5, false, "32767"},
      {-1, 4, true, "  -1"},     {-999, 4, true, " -999"}, {0, 4, true, "   0"},
  };
  for (const Case& c : cases) EXPECT_EQ(rjustWide(c.value, c.width, c.widen), c.text) << c.value << " " << c.widen;
  EXPECT_EQ(digitsOf(0), 1);
  EXPECT_EQ(digitsOf(32767), 5);
  EXPECT_EQ(digitsOf(-10), 3);
}

}  // namespace
}  // namespace korvel
