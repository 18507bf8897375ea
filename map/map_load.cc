#include "map/map_load.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/format.h"
#include "core/input.h"
#include "map/map_grid.h"

namespace korvel {

namespace {

constexpr int BaseMapLines = 28;      // 3 title lines, 24 map rows, the last title line
constexpr int CoordinateLength = 16;  // latitude in bytes 1-8, longitude in bytes 9-16
constexpr int MaxMapSetLines = 1000;
constexpr int MaxMapSetSociety = 999;  // three columns

// openExisting's check and message, without touching the selections'
// existence flag: the map files are no part of what it reports.
std::optional<TextReader> openMapFile(Session& session, const std::string& name) {
  bool found = session.fileFound;
  auto reader = openExisting(session, name);
  session.fileFound = found;
  return reader;
}

void readBaseMap(Session& session) {
  MapState& map = session.map;
  auto reader = openMapFile(session, session.dataset.baseMapFile);
  if (!reader) return;
  // A file that ends early leaves the rest of the drawing blank.
  for (int line = 1; line <= BaseMapLines; ++line) {
    std::string text = reader->next().value_or("");
    if (line <= 3) {
      map.title[static_cast<size_t>(line)] = fit(text, MapCols);
    } else if (line <= 27) {
      map.baseMap.setRow(line - 3, text);
    } else {
      map.title[4] = fit(text, MapCols);
    }
  }
  map.baseMap.setRow(MapRows, "");
}

// Tenths of a degree, truncated toward zero; nothing when the value does not
// fit the program's 16-bit numbers.
std::optional<int> tenths(float degrees) {
  double t = std::trunc(static_cast<double>(degrees) * 10.0);
  if (t < std::numeric_limits<int16_t>::min() || t > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return static_cast<int>(t);
}

// A coordinate field that holds a number (a blank field reads as 0).
bool hasDigits(std::string_view field) { return field.find_first_of("0123456789") != std::string_view::npos; }

struct Extremes {
  int northernmost = -90;
  int southernmost = 90;
};

bool readCoordinates(Session& session, Extremes& extremes) {
  MapState& map = session.map;
  const std::string& name = session.dataset.coordinatesFile;
  if (!openMapFile(session, name)) return false;
  auto file = session.files.openRecords(name, CoordinateLength);
  LongitudeSums sums;
  for (int i = 1; i <= session.data.caseCount; ++i) {
    int society = session.data.caseList[static_cast<size_t>(i)];
    std::string record;
    std::optional<int> lat;
    std::optional<int> lon;
    if (file && file->read(society, record)) {
      auto latDegrees = readCoordinate(std::string_view(record).substr(0, 8));
      auto lonDegrees = readCoordinate(std::string_view(record).substr(8, 8));
      if (latDegrees && lonDegrees) {
        lat = tenths(*latDegrees);
        lon = tenths(*lonDegrees);
      }
    }
    if (!lat || !lon) {
      session.console.line(" Read error case" + rjust(society, 5) + " check record length of" + fit(name, 14));
      return false;
    }
    CasePlacement& p = map.placement[static_cast<size_t>(i)];
    p.latTenths = *lat;
    p.lonTenths = *lon;
    p.usable = hasDigits(std::string_view(record).substr(0, 8)) && hasDigits(std::string_view(record).substr(8, 8)) &&
               std::abs(p.latTenths) <= 900 && std::abs(p.lonTenths) <= 1800;
    int a = p.latTenths / 10;
    extremes.northernmost = std::max(extremes.northernmost, a);
    extremes.southernmost = std::min(extremes.southernmost, a);
    sums.add(p.lonTenths / 10);
  }
  map.averageLongitude = sums.average();
  session.console.line(" Average Longitude=" + rjust(map.averageLongitude, 4));
  return true;
}

// The eastern and western extent of the cases, measured round the average
// longitude so that a sample across the 180 meridian stays in one piece.
void shapeAutoZoom(Session& session, const Extremes& extremes) {
  MapState& map = session.map;
  int east = 0;
  int west = 0;
  for (int i = 1; i <= session.data.caseCount; ++i) {
    int r = map.placement[static_cast<size_t>(i)].lonTenths / 10 - map.averageLongitude;
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    east = std::max(east, r);
    west = std::min(west, r);
  }
  east += map.averageLongitude;
  west += map.averageLongitude;
  map.autoZoom = autoZoomShape(extremes.northernmost, extremes.southernmost, east, west);
}

void placeOnWorldGrid(Session& session) {
  MapState& map = session.map;
  map.southernOverflow = false;
  for (int i = 1; i <= session.data.caseCount; ++i) {
    CasePlacement& p = map.placement[static_cast<size_t>(i)];
    int row = gridRow(p.latTenths);
    if (row > 23) map.southernOverflow = true;
    row = std::min(row, MapRows);
    p.baseRow = p.row = row;
    p.baseCol = p.col = gridColumn(p.lonTenths);
  }
}

void applyMapSet(Session& session) {
  auto reader = openMapFile(session, session.dataset.mapSetFile);
  if (!reader) return;
  // Society number -> case position; a society listed twice is found at its
  // last position.
  std::array<int, MaxMapSetSociety + 1> position{};
  for (int i = 1; i <= session.data.caseCount; ++i) {
    int society = session.data.caseList[static_cast<size_t>(i)];
    if (society >= 1 && society <= MaxMapSetSociety) position[static_cast<size_t>(society)] = i;
  }
  for (int line = 1; line <= MaxMapSetLines; ++line) {
    auto text = reader->next();
    if (!text) break;
    std::string_view fields{*text};
    auto society = parseNumber(fields.substr(0, std::min<size_t>(3, fields.size())), 3);
    auto row = parseNumber(fields.size() > 3 ? fields.substr(3, 3) : std::string_view{}, 3);
    auto col = parseNumber(fields.size() > 6 ? fields.substr(6, 3) : std::string_view{}, 3);
    // A line that is not numeric moves nobody.
    if (!society || !row || !col || *society < 1 || *society > MaxMapSetSociety) continue;
    int i = position[static_cast<size_t>(*society)];
    if (i == 0) continue;
    CasePlacement& p = session.map.placement[static_cast<size_t>(i)];
    p.baseRow = p.row = *row;
    p.baseCol = p.col = *col;
  }
}

}  // namespace

bool loadMapData(Session& session) {
  session.map.loaded = true;
  session.console.stay(" Reading coords ... ");
  readBaseMap(session);
  Extremes extremes;
  if (!readCoordinates(session, extremes)) {
    session.map.loaded = false;
    return false;
  }
  shapeAutoZoom(session, extremes);
  placeOnWorldGrid(session);
  applyMapSet(session);
  return true;
}

}  // namespace korvel
