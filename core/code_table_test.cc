#include "core/code_table.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

TEST(CodeTable, OrderAndFirstMatch) {
  struct Case {
    int position;
    Code code;
  };
  const Case cases[] = {
      {1, {' ', '.'}},   {2, {'-', '9'}},   {10, {'-', '1'}},  {11, {' ', '0'}},  {20, {' ', '9'}},
      {21, {'1', '0'}},  {110, {'9', '9'}}, {111, {' ', ':'}}, {118, {' ', 'A'}}, {143, {' ', 'Z'}},
      {148, {' ', '_'}}, {149, {' ', '"'}}, {150, {' ', 'a'}}, {175, {' ', 'z'}}, {176, {' ', '{'}},
      {179, {' ', '~'}}, {180, {' ', ' '}}, {183, {' ', ' '}}, {184, {' ', '-'}}, {185, {' ', '_'}},
  };
  for (const auto& c : cases) EXPECT_EQ(codeTableEntry(c.position), c.code) << c.position;
  EXPECT_EQ(codeTablePosition({' ', ' '}), 180);
  EXPECT_EQ(codeTablePosition({' ', '_'}), 148);
  EXPECT_EQ(codeTablePosition({'1', ' '}), 0);  // left-justified: not recognised
  // A single digit is held with a leading blank, so five is " 5" and "05" has no position.
  EXPECT_EQ(codeTablePosition({'0', '5'}), 0);
  EXPECT_EQ(codeTablePosition({'-', '0'}), 0);
}

// Codes are listed in the table's order; codes the table lacks come after
// every code it has, among themselves in byte order.
TEST(CodeTable, CodesTheTableLacksAreListedLast) {
  const struct {
    Code a, b;
    bool before;
  } cases[] = {
      {{' ', '.'}, {'-', '9'}, true},   // both in the table: its order
      {{'-', '9'}, {' ', '.'}, false},  //
      {{' ', '9'}, {'1', '0'}, true},   //
      {{' ', '~'}, {'0', '5'}, true},   // one lacking: it comes last
      {{'0', '5'}, {' ', '~'}, false},  //
      {{'0', '5'}, {'1', ' '}, true},   // both lacking: byte order
      {{'1', ' '}, {'0', '5'}, false},  //
      {{'0', '5'}, {'0', '5'}, false},  // never before itself
  };
  for (const auto& c : cases) EXPECT_EQ(listedBefore(c.a, c.b), c.before) << c.a.str() << " " << c.b.str();
}

// Every number from -9 to 99 stands where its value puts it.
TEST(CodeTable, NumbersStandAtTheirValueFromZero) {
  for (int k = LowestNumber; k <= HighestNumber; ++k) {
    const std::string text = (k >= 0 && k < 10 ? " " : "") + std::to_string(k);
    EXPECT_EQ(codeTableEntry(ZeroPosition + k), Code::from(text)) << k;
    EXPECT_EQ(codeTablePosition(Code::from(text)), ZeroPosition + k) << k;
  }
  EXPECT_EQ(codeTableEntry(ZeroPosition + LowestNumber - 1), MISSING);
}

}  // namespace
}  // namespace korvel
