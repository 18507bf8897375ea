#include "datafiles/code_grid.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/scripted_session.h"

namespace korvel {
namespace {

// A working matrix of the given case and variable numbers. The code of case
// position j and variable position i is made of two letters that tell both
// positions apart, so a cell shown in the wrong place is caught.
void fill(Session& s, const std::vector<int>& cases, const std::vector<int>& variables, int orientation = 0) {
  WorkingData& d = s.data;
  d.orientation = orientation;
  d.caseCount = static_cast<int>(cases.size());
  for (size_t j = 0; j < cases.size(); ++j) d.caseList[j + 1] = cases[j];
  d.variableCount = static_cast<int>(variables.size());
  for (size_t i = 0; i < variables.size(); ++i) {
    d.variableList[i + 1] = variables[i];
    d.setVariableIndex(variables[i], static_cast<int>(i) + 1);
  }
  for (int j = 1; j <= d.caseCount; ++j)
    for (int i = 1; i <= d.variableCount; ++i) d.cell(j, i) = Code{char('!' + j % 90), char('!' + i % 90)};
  s.selection.lastFileFound = true;
}

std::vector<int> numbers(int from, int count) {
  std::vector<int> v;
  for (int k = 0; k < count; ++k) v.push_back(from + k);
  return v;
}

std::vector<std::string> lines(const std::string& screen) {
  std::vector<std::string> out;
  std::istringstream in(screen);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string codeText(const Session& s, int j, int i) { return s.data.cell(j, i).str(); }

TEST(CodeGrid, SmallNormalGridAsSeen) {
  testing::ScriptedSession s;
  fill(s.session, {1, 5}, {12, 45, 7});
  displayCodeGrid(s.session, false);
  const auto& d = s.session.data;
  const std::string row1 = "   1 " + d.cell(1, 1).str() + d.cell(1, 2).str() + d.cell(1, 3).str() + " ";
  const std::string row5 = "   5 " + d.cell(2, 1).str() + d.cell(2, 2).str() + d.cell(2, 3).str() + " ";
  EXPECT_EQ(s.screen(), " Var#\n     12   7\n       45\nSoc#\n" + row1 + "\n" + row5 + "\n");
}

TEST(CodeGrid, MissingFileWarningBeforeTheNormalGridOnly) {
  const std::string warning =
      "The file for some or all of your variables does not exist, so some of the \n"
      "columns listed are filled wit h missing data (.) symbols\n";
  testing::ScriptedSession normal, reversed;
  fill(normal.session, {3}, {9});
  fill(reversed.session, {3}, {9});
  normal.session.selection.lastFileFound = reversed.session.selection.lastFileFound = false;
  displayCodeGrid(normal.session, false);
  displayCodeGrid(reversed.session, true);
  const std::string cell = normal.session.data.cell(1, 1).str();
  EXPECT_EQ(normal.screen(), warning + " Var#\n      9\n     \nSoc#\n   3 " + cell + " \n");
  EXPECT_EQ(reversed.screen(), " Soc# \n      3\n     \nVar#\n   9 " + cell + " \n");
}

TEST(CodeGrid, EmptyListsGiveHeadersOnly) {
  testing::ScriptedSession s;
  fill(s.session, {}, {});
  displayCodeGrid(s.session, false);
  EXPECT_EQ(s.screen(), " Var#\n   \n     \nSoc#\n");
}

TEST(CodeGrid, NoVariablesStillEndsEachRow) {
  testing::ScriptedSession s;
  fill(s.session, {4, 10}, {});
  displayCodeGrid(s.session, false);
  EXPECT_EQ(s.screen(), " Var#\n   \n     \nSoc#\n   4  \n  10  \n");
}

TEST(CodeGrid, ThirtySixVariablesLeaveABlankLineAfterEachRowAndEmptyHeaderRecords) {
  testing::ScriptedSession s;
  fill(s.session, {2}, numbers(1, 36));
  displayCodeGrid(s.session, false);
  std::string odd = "   ", even = "     ", row = "   2 ";
  for (int i = 1; i <= 36; ++i) {
    (i % 2 ? odd : even) += (i < 10 ? "   " : "  ") + std::to_string(i);
    row += codeText(s.session, 1, i);
  }
  EXPECT_EQ(s.screen(), " Var#\n" + odd + "\n\n" + even + "\n\nSoc#\n" + row + "\n  \n");
}

TEST(CodeGrid, ThirtySeventhCodeStandsAloneUnderItsNumber) {
  testing::ScriptedSession s;
  fill(s.session, {2}, numbers(1, 37));
  displayCodeGrid(s.session, false);
  auto l = lines(s.screen());
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[2], " 37");  // the odd list's second record: no indent, first blank is carriage control
  EXPECT_EQ(l[4], "");     // the even list fills its first record exactly
  EXPECT_EQ(l[6].size(), 5u + 72u);
  EXPECT_EQ(l[7], " " + codeText(s.session, 1, 37) + " ");
}

// Where the code of position i is shown: the line of its row (0 the first)
// and the last column (1-based).
struct Place {
  size_t line;
  size_t column;
};
Place codePlace(int i) {
  if (i <= 36) return {0, static_cast<size_t>(5 + 2 * i)};
  return {static_cast<size_t>(1 + (i - 37) / 38), static_cast<size_t>(3 + 2 * ((i - 37) % 38))};
}

// Checks that every header number ends in the last column of its code, in the
// header line that matches the row line of that code, and that the header has
// the lines the staggered lists call for.
void checkAlignment(const std::vector<std::string>& l, const std::vector<int>& headers,
                    const std::vector<std::vector<std::string>>& rowCodes, const std::string& title) {
  const int m = static_cast<int>(headers.size());
  auto records = [](int count) {  // records of a list of `count` numbers
    if (count <= 18) return count == 18 ? 2 : 1;
    return 1 + (count - 18 + 18) / 19;
  };
  const int odd = (m + 1) / 2, even = m / 2;
  const size_t oddLines = static_cast<size_t>(records(odd)), evenLines = static_cast<size_t>(records(even));
  const size_t rowLines = m < 36 ? 1 : static_cast<size_t>(2 + (m - 36) / 38);
  ASSERT_EQ(l.size(), 2 + oddLines + evenLines + rowCodes.size() * rowLines) << title << " m=" << m;
  ASSERT_EQ(l[1 + oddLines + evenLines], title);
  for (int i = 1; i <= m; ++i) {
    Place at = codePlace(i);
    const std::string& header = l[1 + (i % 2 ? 0 : oddLines) + at.line];
    ASSERT_GE(header.size(), at.column) << "position " << i;
    // A continuation record gives the first column of its first field to the carriage control.
    const size_t start = at.column >= 4 ? at.column - 4 : 0;
    EXPECT_EQ(std::stoi(header.substr(start, at.column - start)), headers[static_cast<size_t>(i - 1)])
        << "position " << i;
    for (size_t r = 0; r < rowCodes.size(); ++r) {
      const std::string& row = l[2 + oddLines + evenLines + r * rowLines + at.line];
      EXPECT_EQ(row.substr(at.column - 2, 2), rowCodes[r][static_cast<size_t>(i - 1)]) << "row " << r << " pos " << i;
    }
  }
}

TEST(CodeGrid, NumbersEndOverTheirCodesForEveryWidth) {
  for (int m : {1, 2, 17, 35, 36, 37, 38, 73, 74, 75, 76, 112, 113, 149}) {
    testing::ScriptedSession s;
    std::vector<int> variables = numbers(101, m);
    fill(s.session, {7, 225, 3}, variables);
    displayCodeGrid(s.session, false);
    std::vector<std::vector<std::string>> codes(3);
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= m; ++i) codes[static_cast<size_t>(j - 1)].push_back(codeText(s.session, j, i));
    checkAlignment(lines(s.screen()), variables, codes, "Soc#");
  }
}

TEST(CodeGrid, ReversedGridOfAFullSampleWrapsFiveTimes) {
  // Rows are variables, the reversed working orientation included.
  for (int orientation : {0, 1}) {
    const int caseTotal = orientation == 1 ? 149 : 225;
    testing::ScriptedSession s;
    std::vector<int> cases = numbers(1, caseTotal);
    fill(s.session, cases, orientation == 1 ? numbers(1, 150) : std::vector<int>{5, 60}, orientation);
    displayCodeGrid(s.session, true);
    const int m = s.session.data.variableCount;
    std::vector<std::vector<std::string>> codes(static_cast<size_t>(m));
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= caseTotal; ++j) codes[static_cast<size_t>(i - 1)].push_back(codeText(s.session, j, i));
    auto l = lines(s.screen());
    EXPECT_EQ(l[0], " Soc# ");
    checkAlignment(l, cases, codes, "Var#");
    if (orientation == 0) {
      // 36 + 4 * 38 = 188 cells before the last line, which holds the other 37.
      const size_t firstRow = l.size() - 12;
      EXPECT_EQ(l[firstRow].substr(0, 5), "   5 ");
      EXPECT_EQ(l[firstRow + 5].size(), 1u + 74u + 1u);
    }
  }
}

TEST(CodeGrid, LargeNumberStartingAContinuationRecordFeedsItsDigitToCarriageControl) {
  struct Case {
    int number;
    std::string shown;  // how the odd list's second record reaches the screen
  };
  const Case cases[] = {{1234, "\n\f234"}, {2345, "\n345"}, {999, "\n999"}};
  for (const auto& c : cases) {
    testing::ScriptedSession s;
    std::vector<int> variables = numbers(1, 36);
    variables.push_back(c.number);
    fill(s.session, {1}, variables);
    displayCodeGrid(s.session, false);
    std::string screen = s.screen();
    size_t firstOdd = screen.find('\n', 6);  // end of the first odd record
    EXPECT_EQ(screen.substr(firstOdd, c.shown.size() + 1), c.shown + "\n") << c.number;
  }
}

TEST(CodeGrid, DisplayLeavesTheWorkingDataAlone) {
  testing::ScriptedSession s;
  fill(s.session, {1, 2}, {3, 4}, 1);
  WorkingData before = s.session.data;
  displayCodeGrid(s.session, true);
  displayCodeGrid(s.session, false);
  EXPECT_EQ(s.session.data.orientation, 1);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(s.session.data.cell(j, i), before.cell(j, i));
}

}  // namespace
}  // namespace korvel
