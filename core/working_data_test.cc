/*
 * Checks how the working data is sized, how its cells are addressed and how codes sort. Values are
 * written through data.cell, which applies the orientation, and mostly read back through
 * data.matrix.at, which takes the stored row and column, so a test sees where a value landed.
 */
#include "core/working_data.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(WorkingData, OrientationRule) {
  struct Case {
    int total, cases, orientation;
  };
  // In this table only a total of 150 gives 1, and only with fewer than 150 cases: 150/149 does,
  // while 150/150, 149/225 and 151/10 do not.
  const Case cases[] = {
      {150, 149, 1}, {150, 150, 0}, {149, 225, 0}, {150, 1, 1}, {151, 10, 0}, {1, 1, 0}, {0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chooseOrientation(c.total, c.cases), c.orientation) << c.total << "/" << c.cases;
    // With the whole capacity the variables are never rows.
    EXPECT_EQ(chooseOrientation(c.total, c.cases, Capacity::whole()), 0) << c.total << "/" << c.cases;
  }
}

TEST(WorkingData, TheWholeCapacityHoldsItsCornersAndStartsMissing) {
  WorkingData data{Capacity::whole()};
  EXPECT_EQ(data.matrix.rows(), 32767);
  EXPECT_EQ(data.matrix.columns(), 2000);
  // One element more than the rows, because cases are numbered from 1.
  EXPECT_EQ(data.caseList.size(), 32768u);
  EXPECT_EQ(data.variableList.size(), 2001u);
  EXPECT_EQ(data.caseLabels.size(), 32768u);
  // A cell never written reads as missing, also next to one that was.
  EXPECT_EQ(data.cell(32767, 2000), MISSING);
  // Two opposite corners are written; the cells checked next would show a value if rows or columns
  // ran into each other.
  data.cell(32767, 2000) = Code{'1', '2'};
  data.cell(1, 1) = Code{' ', '7'};
  EXPECT_EQ(data.matrix.at(32767, 2000), (Code{'1', '2'}));
  EXPECT_EQ(data.matrix.at(1, 2000), MISSING);
  EXPECT_EQ(data.matrix.at(2, 1), MISSING);
  EXPECT_EQ(data.matrix.at(1, 1999), MISSING);
  // Sized again, everything is empty.
  data.caseCount = 5;
  // The count of 5 and the code left in cell (1,1) make sure that the resizing itself does the
  // clearing.
  data.setCapacity(Capacity::normal());
  EXPECT_EQ(data.caseCount, 0);
  EXPECT_EQ(data.matrix.at(1, 1), MISSING);
  EXPECT_EQ(data.matrix.rows(), 225);
  EXPECT_EQ(data.caseList.size(), 226u);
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
  // The read of 2001 below gives 0 and not 5, so the write left nothing behind.
  data.setVariableIndex(2001, 5);  // ignored
  EXPECT_EQ(data.variableIndex(2000), 4);
  for (int v : {0, -3, 2001, 2500}) EXPECT_EQ(data.variableIndex(v), 0) << v;
}

TEST(WorkingData, CodesCompareByUnsignedByte) {
  // " ." < " 0" < " 9" < " A" < " z" < "-1" < "-9" < "10" < "99", and bytes
  // above 127 sort last.
  const Code order[] = {{' ', '.'}, {' ', '0'}, {' ', '9'}, {' ', 'A'}, {' ', 'z'},
                        {'-', '1'}, {'-', '9'}, {'1', '0'}, {'9', '9'}, {static_cast<char>(200), ' '}};
  // Where char is signed, byte 200 is negative and a plain char comparison would put it first.
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
  EXPECT_EQ(Capacity::normal().memoryK(), 256);
  EXPECT_EQ(Capacity::whole().memoryK(), 512);
}

}  // namespace
}  // namespace korvel
