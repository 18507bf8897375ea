// The working data: the chosen cases, the chosen variables and a two-character
// code for every pair of them, plus the dataset facts and the capacities.
//
// Contract:
// - Rows and columns, case positions and variable positions are 1-based.
// - The capacity is chosen once, when the run starts (setCapacity), before any
//   case or variable is taken: 225 x 149 cells with the reversed orientation
//   for a 150th variable, or, with --large, 32,767 cases by 2,000 variables,
//   cases always as rows.
// - cellOf() is the only way from (case position, variable position) to a cell;
//   it makes no range check. The `at` accessors REQUIRE 1 <= row <= maxRows and
//   1 <= column <= maxCols of the capacity in force.
// - variableIndex(v) is 0 for every v outside 1..MaxVarNumber and for every
//   variable that is not in the working data.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

inline constexpr int MaxVarNumber = 2000;
inline constexpr int MaxFiles = 71;
inline constexpr int MaxFormats = 24;
inline constexpr int MaxDistinctCodes = 30;

// The capacity of the working data.
struct Capacity {
  int maxRows = 225;  // rows of the matrix; most cases (normal orientation)
  int maxCols = 149;  // columns; most variables (normal), most cases (reversed)
  int maxVars = 150;  // most variables; the 150th only with variables as rows
  bool large = false;

  static constexpr Capacity normal() { return Capacity{}; }
  // --large: every case of a big dataset, cases always as rows.
  static constexpr Capacity whole() { return Capacity{32767, 2000, 2000, true}; }
  // The memory figure of the banner.
  constexpr int memoryK() const { return maxRows * maxCols >= 42001 ? 512 : 256; }
  // Whether a 150th variable may turn variables into rows.
  constexpr bool reversible() const { return maxVars > maxCols; }
};

// The capacity of a run without --large: the figures of the screens that
// speak of it ("OVER MEMORY LIMIT OF  149 VARIABLES").
inline constexpr int MaxRows = Capacity::normal().maxRows;
inline constexpr int MaxCols = Capacity::normal().maxCols;
inline constexpr int MaxVars = Capacity::normal().maxVars;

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
// With --large the variables are never rows.
constexpr int chooseOrientation(int total, int caseCount, const Capacity& capacity = Capacity::normal()) {
  return capacity.reversible() && total > capacity.maxCols && total <= capacity.maxVars && caseCount <= capacity.maxCols
             ? 1
             : 0;
}

// The matrix of codes, rows x columns of the capacity. A column takes its
// memory when a cell of it is first written; a cell never written reads as
// MISSING, as every cell of a new matrix does.
class CodeMatrix {
 public:
  CodeMatrix() : CodeMatrix(Capacity::normal().maxRows, Capacity::normal().maxCols) {}
  CodeMatrix(int rows, int columns) : rows_(rows), columns_(static_cast<size_t>(columns)) {}

  Code& at(int row, int column) {
    auto& cells = columns_[static_cast<size_t>(column - 1)];
    if (cells.empty()) cells.resize(static_cast<size_t>(rows_));
    return cells[static_cast<size_t>(row - 1)];
  }
  Code at(int row, int column) const {
    const auto& cells = columns_[static_cast<size_t>(column - 1)];
    return cells.empty() ? Code{} : cells[static_cast<size_t>(row - 1)];
  }
  Code& at(Cell c) { return at(c.row, c.column); }
  Code at(Cell c) const { return at(c.row, c.column); }
  int rows() const { return rows_; }
  int columns() const { return static_cast<int>(columns_.size()); }

 private:
  int rows_;
  std::vector<std::vector<Code>> columns_;
};

// The label text of one case: 8 pieces of 2 characters.
using CaseLabel = std::array<Code, 8>;

inline constexpr CaseLabel BlankCaseLabel{Code{' ', ' '}, Code{' ', ' '}, Code{' ', ' '}, Code{' ', ' '},
                                          Code{' ', ' '}, Code{' ', ' '}, Code{' ', ' '}, Code{' ', ' '}};

struct WorkingData {
  explicit WorkingData(Capacity c = Capacity::normal()) { setCapacity(c); }

  // Empties the working data and sizes it for `c`.
  void setCapacity(Capacity c) {
    capacity = c;
    matrix = CodeMatrix(c.maxRows, c.maxCols);
    caseList.assign(static_cast<size_t>(c.maxRows) + 1, 0);
    variableList.assign(static_cast<size_t>(c.maxVars) + 1, 0);
    selectionList.assign(static_cast<size_t>(c.maxVars) + 1, 0);
    caseLabels.assign(static_cast<size_t>(c.maxRows) + 1, BlankCaseLabel);
    caseCount = 0;
    variableCount = 0;
    orientation = 0;
    clearVariableIndex();
  }

  Capacity capacity;
  CodeMatrix matrix;
  std::vector<int> caseList;  // entries 1..caseCount
  int caseCount = 0;
  std::vector<int> variableList;  // entries 1..variableCount
  int variableCount = 0;
  std::array<int, MaxVarNumber + 1> variableIndexTable{};  // by variable number
  std::vector<int> selectionList;
  int orientation = 0;

  // Dataset facts, set when a dataset descriptor is read.
  int datasetCases = 0;
  int caseCapacity = 0;
  int totalVariables = 0;
  std::string caseNoun = std::string(14, ' ');
  std::vector<CaseLabel> caseLabels;  // by case number 1..maxRows, blank until read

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
