// What the map keeps between requests.
//
// `loaded` says that the map files have been read and every selected case has
// its cell; `zoomed` says that the drawing cells are zoomed cells. Both are
// cleared at every case selection (clear()); everything else persists for the
// run and is overwritten by the next load or zoom.
//
// The map grid is 25 rows by 79 columns, row 1 at the top (north), column 1 at
// the left, both counted from 1. On the world map a cell is a 5-degree sector.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/distance_weights.h"
#include "core/working_data.h"

namespace korvel {

inline constexpr int MapRows = 25;
inline constexpr int MapCols = 79;

constexpr bool insideGrid(int row, int col) { return row >= 1 && row <= MapRows && col >= 1 && col <= MapCols; }

// A grid of characters, addressed by 1-based row and column.
// REQUIRES insideGrid(row, col) for at().
class MapGrid {
 public:
  MapGrid() { clear(); }
  char& at(int row, int col) { return cells_[row - 1][col - 1]; }
  char at(int row, int col) const { return cells_[row - 1][col - 1]; }
  void clear() {
    for (auto& row : cells_) row.fill(' ');
  }
  // Columns `first` to `last` of a row, as text.
  std::string text(int row, int first, int last) const { return std::string(columns(row, first, last)); }
  // The same, as a view into the grid (valid while the grid is unchanged).
  std::string_view columns(int row, int first, int last) const {
    return std::string_view(cells_[row - 1].data() + first - 1, static_cast<size_t>(last - first + 1));
  }
  // The record of a row's columns: a blank (the carriage control) and the
  // columns, made in one piece.
  std::string record(int row, int first, int last) const {
    std::string line;
    line.reserve(static_cast<size_t>(last - first + 2));
    line += ' ';
    line += columns(row, first, last);
    return line;
  }
  // Row `row` from `line`: its first 79 characters, blank-padded.
  void setRow(int row, std::string_view line) {
    auto& cells = cells_[static_cast<size_t>(row - 1)];
    const size_t kept = std::min(line.size(), cells.size());
    std::copy_n(line.begin(), kept, cells.begin());
    std::fill(cells.begin() + static_cast<std::ptrdiff_t>(kept), cells.end(), ' ');
  }
  void copyRows(const MapGrid& from, int firstRow, int lastRow) {
    for (int r = firstRow; r <= lastRow; ++r) cells_[r - 1] = from.cells_[r - 1];
  }

 private:
  std::array<std::array<char, MapCols>, MapRows> cells_;
};

// How many selected cases stand in each cell.
class CellCount {
 public:
  int at(int row, int col) const { return insideGrid(row, col) ? counts_[row - 1][col - 1] : 0; }
  void clear() {
    for (auto& row : counts_) row.fill(0);
  }
  // Counts a case in its cell; cells outside the grid are not counted.
  void add(int row, int col) {
    if (insideGrid(row, col)) ++counts_[row - 1][col - 1];
  }

 private:
  std::array<std::array<int, MapCols>, MapRows> counts_{};
};

// Where one selected case stands: its coordinates in tenths of a degree, its
// cell on the world map, and the cell it is drawn in now. `usable` is clear
// when the place is no real place (usablePlace in database/coordinates.h: a blank
// coordinate, one beyond 90 degrees of latitude or 180 of longitude, or the
// 90 N 0 E of a society whose place is not known); the character map still
// places such a case by its cell.
struct CasePlacement {
  int latTenths = 0;
  int lonTenths = 0;
  bool usable = true;
  int baseRow = 0;
  int baseCol = 0;
  int row = 0;
  int col = 0;
};

// The window the program proposes for a zoom, in whole degrees, and the
// unadjusted extents of the selected cases.
struct AutoZoomWindow {
  int northLimit = 0;
  int southLimit = 0;
  int eastLimit = 0;
  int westLimit = 0;
  int latExtent0 = 0;
  int lonExtent0 = 0;
};

// A zoom window in whole degrees; it runs eastward from `left` to `right`.
struct ZoomWindow {
  int upper = 0;
  int lower = 0;
  int left = 0;
  int right = 0;
};

// The weights of Moran's I among the selected cases (--stats), for the case
// numbers `societies` they were built for; `placed` holds the positions
// (1-based) whose coordinates could be read, in the order of the weights.
struct MoranWeights {
  bool built = false;
  std::vector<int> societies;
  std::vector<int> placed;
  std::vector<GeoPoint> sites;     // the places of `placed`
  InverseDistanceWeights weights;  // among `sites`, up to MaxDenseSites of them (stats/moran.h)
};

struct MapState {
  bool loaded = false;
  bool zoomed = false;

  std::array<std::string, 5> title{"", std::string(MapCols, ' '), std::string(MapCols, ' '), std::string(MapCols, ' '),
                                   std::string(MapCols, ' ')};  // lines 1..4
  MapGrid baseMap;                                              // row 25 is always blank
  MapGrid canvas;                                               // the map being drawn
  CellCount cellCount;

  std::vector<CasePlacement> placement =
      std::vector<CasePlacement>(static_cast<size_t>(MaxRows) + 1);  // by case position 1..caseCount
  AutoZoomWindow autoZoom;
  int averageLongitude = 0;
  bool southernOverflow = false;  // a case lies at 40 S or further south

  ZoomWindow zoom;
  std::array<int, 10> longitudeScale{};  // 1..9
  std::array<int, 6> latitudeScale{};    // 1..5

  MoranWeights weights;

  void clear() {
    loaded = false;
    zoomed = false;
    weights.built = false;
  }
};

}  // namespace korvel
