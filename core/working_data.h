// The working data: the chosen cases, the chosen variables and a two-character
// code for every pair of them, plus the dataset facts and the capacities.
//
// Contract:
// - Rows and columns, case positions and variable positions are 1-based.
// - cellOf() is the only way from (case position, variable position) to a cell;
//   it makes no range check. The `at` accessors REQUIRE 1 <= row <= MaxRows and
//   1 <= column <= MaxCols.
// - variableIndex(v) is 0 for every v outside 1..MaxVarNumber and for every
//   variable that is not in the working data.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvel {

inline constexpr int MaxRows = 225;
inline constexpr int MaxCols = 149;
inline constexpr int MaxVars = 150;
inline constexpr int MaxVarNumber = 2000;
inline constexpr int MaxFiles = 71;
inline constexpr int MaxFormats = 24;
inline constexpr int MaxDistinctCodes = 30;

// The memory figure of the banner.
constexpr int memoryK() { return MaxRows * MaxCols >= 42001 ? 512 : 256; }

// A two-character code. Codes compare as two-character strings by unsigned
// byte value, first character first.
struct Code {
  char first = ' ';
  char second = '.';

  constexpr Code() = default;
  constexpr Code(char a, char b) : first(a), second(b) {}
  // The first two characters of `text`, blank-padded.
  static Code from(std::string_view text);

  std::string str() const { return std::string{first, second}; }
  friend constexpr bool operator==(Code, Code) = default;
  friend constexpr std::strong_ordering operator<=>(Code a, Code b) {
    auto ua = static_cast<unsigned char>(a.first), ub = static_cast<unsigned char>(b.first);
    if (ua != ub) return ua <=> ub;
    return static_cast<unsigned char>(a.second) <=> static_cast<unsigned char>(b.second);
  }
};

inline constexpr Code MISSING{' ', '.'};

struct Cell {
  int row;
  int column;
  friend bool operator==(Cell, Cell) = default;
};

// orientation 0: cases are rows; 1: variables are rows.
constexpr Cell cellOf(int orientation, int casePosition, int variablePosition) {
  return orientation == 1 ? Cell{variablePosition, casePosition} : Cell{casePosition, variablePosition};
}

// The orientation for `total` variables and `caseCount` cases: reversed (1)
// exactly when the variables fit only as rows (total 150, at most 149 cases);
// otherwise normal (0), and a total above MaxCols does not fit at all.
constexpr int chooseOrientation(int total, int caseCount) {
  return total > MaxCols && total <= MaxVars && caseCount <= MaxCols ? 1 : 0;
}

// The fixed matrix of codes.
class CodeMatrix {
 public:
  Code& at(int row, int column) { return cells_[row - 1][column - 1]; }
  Code at(int row, int column) const { return cells_[row - 1][column - 1]; }
  Code& at(Cell c) { return at(c.row, c.column); }
  Code at(Cell c) const { return at(c.row, c.column); }

 private:
  std::array<std::array<Code, MaxCols>, MaxRows> cells_{};
};

// The label text of one case: 8 pieces of 2 characters.
using CaseLabel = std::array<Code, 8>;

struct WorkingData {
  WorkingData() {
    for (auto& label : caseLabels) label.fill(Code{' ', ' '});
  }

  CodeMatrix matrix;
  std::array<int, MaxRows + 1> caseList{};  // entries 1..caseCount
  int caseCount = 0;
  std::array<int, MaxVars + 1> variableList{};  // entries 1..variableCount
  int variableCount = 0;
  std::array<int, MaxVarNumber + 1> variableIndexTable{};  // by variable number
  std::array<int, MaxVars + 1> selectionList{};
  int orientation = 0;

  // Dataset facts, set when a dataset descriptor is read.
  int datasetCases = 0;
  int caseCapacity = 0;
  int totalVariables = 0;
  std::string caseNoun = std::string(14, ' ');
  std::array<CaseLabel, MaxRows + 1> caseLabels;  // by case number 1..225, blank until read

  Cell cellOf(int casePosition, int variablePosition) const {
    return korvel::cellOf(orientation, casePosition, variablePosition);
  }
  Code& cell(int casePosition, int variablePosition) { return matrix.at(cellOf(casePosition, variablePosition)); }
  Code cell(int casePosition, int variablePosition) const { return matrix.at(cellOf(casePosition, variablePosition)); }

  int variableIndex(int variableNumber) const {
    if (variableNumber < 1 || variableNumber > MaxVarNumber) return 0;
    return variableIndexTable[variableNumber];
  }
  void setVariableIndex(int variableNumber, int position) {
    if (variableNumber >= 1 && variableNumber <= MaxVarNumber) variableIndexTable[variableNumber] = position;
  }
  void clearVariableIndex() { variableIndexTable.fill(0); }
};

}  // namespace korvel
