/*
 * Fills session.map from the dataset's base map, coordinates and map-set files. The coordinates
 * pass comes before the others that place cases: it stores each case's tenths of degrees, collects
 * the extreme latitudes and sets the average longitude, from which the zoom window and the world
 * cells are then worked out. The map-set lines are applied last, because they overwrite cells that
 * the coordinates gave. Only the coordinates file can make the load fail; without either of the
 * other two it goes on.
 */
#include "map/map_load.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"
#include "database/coordinates.h"
#include "map/map_grid.h"

namespace korvel {

namespace {

namespace coords = layout::coordinates;
namespace mapset = layout::mapset;
namespace basemap = layout::basemap;

void readBaseMap(Session& session) {
  MapState& map = session.map;
  auto reader = openExisting(session, session.dataset.baseMapFile);
  if (!reader) return;
  // A file that ends early leaves the rest of the drawing blank.
  for (int line = 1; line <= basemap::Lines; ++line) {
    std::string text = reader->next().value_or("");
    if (line <= basemap::TitleLines) {
      map.title[static_cast<size_t>(line)] = fit(text, MapCols);
    } else if (line <= basemap::TitleLines + basemap::Rows) {
      map.baseMap.setRow(line - basemap::TitleLines, text);
    } else {
      map.title[4] = fit(text, MapCols);
    }
  }
  // Set after the loop, so this row is blank whatever the file holds. It is also the row to which
  // placeOnWorldGrid limits cases far to the south.
  map.baseMap.setRow(MapRows, "");
}

// Tenths of a degree, truncated toward zero; nothing when the value does not
// fit the program's 16-bit numbers.
std::optional<int> tenths(float degrees) {
  // The product is taken in double, where it is exact, so nothing is rounded up before the cut:
  // the float nearest 12.7 lies just below it and gives 126. The range is tested before the
  // conversion to int.
  double t = std::trunc(static_cast<double>(degrees) * 10.0);
  if (t < std::numeric_limits<int16_t>::min() || t > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return static_cast<int>(t);
}

// The bytes of a field of a coordinates record.
std::string_view field(std::string_view record, layout::Field f) { return record.substr(f.offset(), f.width); }

// The start values are the wrong way round on purpose, so that the first case replaces both.
struct Extremes {
  int northernmost = -90;
  int southernmost = 90;
};

bool readCoordinates(Session& session, Extremes& extremes) {
  MapState& map = session.map;
  const std::string& name = session.dataset.coordinatesFile;
  // This opening only tests that the file is there; the data is read by record number through
  // openRecords below.
  if (!openExisting(session, name)) return false;
  auto file = session.files.openRecords(name, coords::RecordLength);
  LongitudeSums sums;
  for (int i = 1; i <= session.data.caseCount; ++i) {
    int society = session.data.caseList[static_cast<size_t>(i)];
    std::string record;
    std::optional<int> lat;
    std::optional<int> lon;
    if (file && file->read(society, record)) {
      auto latDegrees = readCoordinate(field(record, coords::Latitude));
      auto lonDegrees = readCoordinate(field(record, coords::Longitude));
      if (latDegrees && lonDegrees) {
        lat = tenths(*latDegrees);
        lon = tenths(*lonDegrees);
      }
    }
    // A file that would not open, a record not read, a field that is no number and a value too
    // large for tenths all end here. The first such case stops the load, with the placements of
    // the cases before it already overwritten.
    if (!lat || !lon) {
      session.console.line(" Read error case" + rjust(society, 5) + " check record length of" +
                           fit(name, layout::NameWidth));
      return false;
    }
    CasePlacement& p = map.placement[static_cast<size_t>(i)];
    p.latTenths = *lat;
    p.lonTenths = *lon;
    // An unusable place does not fail the load: the case keeps its coordinates and still counts in
    // the extremes and the average.
    p.usable = usablePlace(field(record, coords::Latitude), field(record, coords::Longitude), p.latTenths, p.lonTenths);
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
  // Both start at 0, the average itself, so the window always reaches from the average outward,
  // even if all cases lie on one side.
  int east = 0;
  int west = 0;
  for (int i = 1; i <= session.data.caseCount; ++i) {
    int r = map.placement[static_cast<size_t>(i)].lonTenths / 10 - map.averageLongitude;
    // With average -174, longitude 170 gives 344, then -16, and -159 gives 15. The limits become
    // -190 and -159, so a limit may pass 180 degrees and must not be taken for a plain longitude.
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
    // The flag is set from the row before it is limited; 40.0 S is the first latitude to set it,
    // with 16 + 8 = 24.
    if (row > 23) map.southernOverflow = true;
    // Only the south is limited here: from 75 N on, the row stays 0 or less.
    row = std::min(row, MapRows);
    p.baseRow = p.row = row;
    p.baseCol = p.col = gridColumn(p.lonTenths);
  }
}

void applyMapSet(Session& session) {
  auto reader = openExisting(session, session.dataset.mapSetFile);
  if (!reader) return;
  // Society number -> case position; a society listed twice is found at its
  // last position.
  std::array<int, mapset::MaxSociety + 1> position{};
  for (int i = 1; i <= session.data.caseCount; ++i) {
    int society = session.data.caseList[static_cast<size_t>(i)];
    if (society >= 1 && society <= mapset::MaxSociety) position[static_cast<size_t>(society)] = i;
  }
  int line = 1;
  for (; line <= mapset::MaxLines; ++line) {
    auto text = reader->next();
    if (!text) break;
    std::string_view fields{*text};
    auto society = layout::numberOf(fields, mapset::Society);
    auto row = layout::numberOf(fields, mapset::Row);
    auto col = layout::numberOf(fields, mapset::Column);
    // A line that is not numeric moves nobody.
    if (!society || !row || !col || *society < 1 || *society > mapset::MaxSociety) continue;
    int i = position[static_cast<size_t>(*society)];
    // Position 0 means that the society is not among the selected cases; case positions start at
    // 1.
    if (i == 0) continue;
    CasePlacement& p = session.map.placement[static_cast<size_t>(i)];
    p.baseRow = p.row = *row;
    p.baseCol = p.col = *col;
  }
  // A read error part of the way: the societies of the lines not read stay
  // where their coordinates put them.
  if (reader->failed())
    session.console.line(" File " + padTo(trimName(session.dataset.mapSetFile), layout::NameWidth) +
                         " cannot be read to its end: the places after its line " + std::to_string(line - 1) +
                         " are those of the coordinates");
}

}  // namespace

bool loadMapData(Session& session) {
  session.map.loaded = true;
  session.console.stay(" Reading coords ... ");
  readBaseMap(session);
  Extremes extremes;
  if (!readCoordinates(session, extremes)) {
    // Cleared again so that a later request does not take the partly filled placements for a
    // finished load.
    session.map.loaded = false;
    return false;
  }
  shapeAutoZoom(session, extremes);
  placeOnWorldGrid(session);
  applyMapSet(session);
  return true;
}

}  // namespace korvel
