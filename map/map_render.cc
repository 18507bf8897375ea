/*
 * Draws the cases of a variable as single characters on a world or zoomed map and runs the
 * dialogue around it. The cells in session.map.placement are counted into cellCount,
 * drawVariable() puts the background and symbols on map.canvas, and mapRecords() turns the canvas
 * into text for the screen and the output file. Counting has to follow a change of the cells, and
 * drawing has to come before mapRecords(), which writes labels into the same canvas. After a map
 * the user's answer leads to the next variable, the same one in a new window, or the main menu.
 */
#include "map/map_render.h"

#include <cstdlib>
#include <iterator>
#include <optional>

#include "core/format.h"
#include "core/input.h"
#include "database/variable_types.h"
#include "map/map_grid.h"
#include "map/map_load.h"
#include "map/map_moran.h"
#include "map/map_page.h"
#include "map/map_zoom.h"

namespace korvel {

namespace {

// Row 24 shares its line with the caption, so a world map normally stops at row 23. With southern
// overflow, rows 24 and 25 are printed in full instead of the caption and the fourth title.
constexpr int WorldRows = 23;
constexpr int OverflowRows = 25;
constexpr int ZoomRows = 22;
constexpr int PrintedCols = 78;  // column 79 is never printed
constexpr int CaptionCols = 27;  // the caption covers row 24 up to here
// Canvas rows of a zoomed map that carry a latitude label; entry k - 1 belongs to
// latitudeScale[k], which counts from 1.
constexpr int LabelRows[] = {1, 6, 11, 16, 21};

const char* const HelpText[] = {
    "   Mapping:",
    " ",
    " Values of Selected Variables  from  those you have chosen  are",
    " mapped  by the location of each society chosen.  The locations",
    " are by 5 degree square sectors,  each corresponding to  single",
    " characters.   Societies   falling   in  the  same  sector  are",
    " optimally spaced.  An *  appears  where  societies  cannot  be",
    " spaced,  and  values for two or more societies would be mapped",
    " one over the other.  All values,  even two  column  variables,",
    " are recoded as single character variables as follows: ",
    "   -1 to -9   ASCII CODES 200-208 (see page 84 PC Write Manual)",
    "    0 to  9   remain 0-9",
    "   10 to 35   A-Z       ",
    "   36 to 61   a-z       ",
    "   62 to 99   ASCII CODES 128-165 (see page 84 PC Write Manual)",
    " For hard copy, <Ctrl><PrtSc> after entering Variable numbers",
    " ",
    " Press <Return> or <Enter> to continue",
};

void showHelp(Session& session, bool fileForm, const MapPage* page) {
  if (fileForm) {
    // A page has no room for the character map's key.
    if (!page)
      for (const char* line : HelpText) session.output.toFile(line);
    return;
  }
  constexpr size_t last = std::size(HelpText) - 1;
  // The last line is left to stay(), so that the answer is typed behind it. One input line is used
  // up here; its text is ignored.
  for (size_t i = 0; i < last; ++i) session.console.line(HelpText[i]);
  session.console.stay(HelpText[last]);
  session.console.answer();
}

// A latitude label in columns 1 to 3 of a canvas row. Two digits and a sign
// fit there; a label of 100 or more is written out in full, a negative one
// taking column 4 as well.
void writeLabel(MapGrid& canvas, int row, int value) {
  // 120 fills columns 1 to 3 and -135 columns 1 to 4.
  if (std::abs(value) >= 100) {
    std::string text = value > 0 ? rjust(value, 3) : rjust(value, 4);
    for (size_t k = 0; k < text.size(); ++k) canvas.at(row, 1 + static_cast<int>(k)) = text[k];
    return;
  }
  // Division rounds toward zero: -45 gives tens -4 and units 5, written as '-', '4', '5'. For -5
  // the tens are 0 and have lost the sign, so the minus goes to column 2. Columns not written keep
  // what the canvas holds.
  int tens = value / 10;
  int units = std::abs(value - 10 * tens);
  if (tens < 0) canvas.at(row, 1) = '-';
  if (value < 0 && tens == 0) canvas.at(row, 2) = '-';
  if (tens != 0) canvas.at(row, 2) = static_cast<char>('0' + std::abs(tens));
  canvas.at(row, 3) = static_cast<char>('0' + units);
}

// The first label is 5 wide and the others 8. As a record's first character is no map column, the
// labels end at columns 4, 12, 20 and so on up to 68.
std::string longitudeScaleLine(const MapState& map) {
  std::string line = rjust(map.longitudeScale[1], 5);
  for (size_t k = 2; k <= 9; ++k) line += rjust(map.longitudeScale[k], 8);
  return line;
}

// Puts back the cells only; cellCount still describes the zoomed cells until drawMaps() calls
// countCells().
void resetToWorld(Session& session) {
  for (int i = 1; i <= session.data.caseCount; ++i) {
    CasePlacement& p = session.map.placement[static_cast<size_t>(i)];
    p.row = p.baseRow;
    p.col = p.baseCol;
  }
  session.map.zoomed = false;
}

// The variables to map, or nothing when the user leaves.
std::optional<std::vector<int>> chooseVariables(Session& session) {
  const WorkingData& data = session.data;
  if (data.variableCount == 1) return std::vector<int>{data.variableList[1]};
  while (true) {
    session.console.line(" <Rtn> for all; <-1> to Exit; <-2> to List Variables");
    session.console.stay(" Variables to Map? ");
    int count = 0;
    int mode = 0;
    switch (enterNumberList(session, session.variables(), count, mode, session.data.capacity.maxVars)) {
      case ListEntry::AskAgain:
        continue;
      case ListEntry::Cancelled:
        return std::nullopt;
      case ListEntry::Done:
        // Copied out of the shared selectionList, whose entries start at index 1; in the copy the
        // first variable is at index 0.
        return std::vector<int>(data.selectionList.begin() + 1, data.selectionList.begin() + 1 + count);
    }
  }
}

void printMap(Session& session, int variableNumber, bool fileForm, MapPage* page) {
  int v = session.data.variableIndex(variableNumber);
  // A fresh drawing is needed for each printing, because mapRecords() leaves its labels on the
  // canvas.
  drawVariable(session, v);
  auto records = mapRecords(session, v, variableNumber);
  for (const auto& record : records) session.console.line(record);
  auto moran = session.stats ? moranRecords(session, v, variableNumber) : std::vector<std::string>{};
  if (session.stats)
    for (auto& record : descentMoranRecords(session, v, variableNumber)) moran.push_back(std::move(record));
  // In the file form noteUnderMap() puts the Moran records on the screen too, so they are printed
  // directly only here.
  if (!fileForm) {
    for (const auto& record : moran) session.console.line(record);
    return;
  }
  if (page) {
    // The map must be on the page before its notes, which are placed under it.
    page->addMap(session, v, variableNumber);
  } else {
    for (const auto& record : records) session.output.toFile(record);
  }
  for (const auto& record : moran) noteUnderMap(session, page, record);
  if (!page) session.output.toFile(" ");
}

enum class AfterMap { NextVariable, SameVariable, MainMenu };

// Leaving for the main menu does not touch map.zoomed, so a zoom lasts into the next command.
// NextVariable after the last variable simply ends the loop in drawMaps().
AfterMap askAfterMap(Session& session, bool lastVariable) {
  Console& console = session.console;
  MapState& map = session.map;
  if (!map.zoomed) {
    console.stay(" <Return> to map other Variables; <N> to go back to main Menu; <Y> to zoom.");
    char answer = readYesNo(console);
    if (answer == 'N') return AfterMap::MainMenu;
    if (answer != 'Y') return AfterMap::NextVariable;
    setUpZoom(session);
    return AfterMap::SameVariable;
  }
  // An N here falls through to the question about new coordinates; for the last variable that
  // question comes at once.
  if (!lastVariable) {
    console.stay(" Same Zoom on next Variable? Y=<Rtn>");
    if (readYesNo(console) != 'N') return AfterMap::NextVariable;
  }
  console.stay(" Zoom on different Coordinates?  Y=<Rtn>");
  if (readYesNo(console) == 'N') return AfterMap::MainMenu;
  // Drawing the zoomed map cleared the canvas, so the base map is put back before a new window is
  // chosen.
  map.canvas.copyRows(map.baseMap, 1, 24);
  setUpZoom(session);
  return AfterMap::SameVariable;
}

}  // namespace

// The counts depend on the cells and not on the variable, so one count serves several variables
// until the cases move.
void countCells(Session& session) {
  MapState& map = session.map;
  map.cellCount.clear();
  for (int i = 1; i <= session.data.caseCount; ++i) {
    const CasePlacement& p = map.placement[static_cast<size_t>(i)];
    map.cellCount.add(p.row, p.col);
  }
}

// Expects cellCount to match the current placement. With v below 1 every drawn case gets the
// symbol for MISSING.
void drawVariable(Session& session, int v) {
  MapState& map = session.map;
  if (map.zoomed)
    map.canvas.clear();
  else
    map.canvas = map.baseMap;
  for (int i = 1; i <= session.data.caseCount; ++i) {
    const CasePlacement& p = map.placement[static_cast<size_t>(i)];
    // The product is zero or negative when a coordinate is 0 or just one is negative, as for row
    // -1, column 20; such a case is not drawn.
    if (p.row * p.col <= 0 || !insideGrid(p.row, p.col)) continue;
    Code code = v >= 1 ? session.data.cell(i, v) : MISSING;
    map.canvas.at(p.row, p.col) = map.cellCount.at(p.row, p.col) >= 2 ? '*' : mapSymbol(code);
  }
}

std::vector<std::string> mapRecords(Session& session, int v, int variableNumber) {
  MapState& map = session.map;
  std::vector<std::string> records;
  records.push_back(" Variable " + rjust(v, 4) + "=" + rjust(variableNumber, 4));
  std::string scale;
  if (map.zoomed) {
    scale = longitudeScaleLine(map);
    records.push_back(scale);
    for (size_t k = 1; k <= 5; ++k) writeLabel(map.canvas, LabelRows[k - 1], map.latitudeScale[k]);
    map.canvas.at(18, 2) = 'L';
    map.canvas.at(19, 2) = 'A';
    map.canvas.at(20, 2) = 'T';
  } else {
    for (size_t t = 1; t <= 3; ++t) records.push_back(" " + map.title[t]);
  }
  // The zoom is tested first: a zoomed map has 22 rows even with southernOverflow set, though that
  // flag still drops the closing scale line.
  int rows = map.zoomed ? ZoomRows : map.southernOverflow ? OverflowRows : WorldRows;
  records.reserve(records.size() + static_cast<size_t>(rows) + 2);
  for (int r = 1; r <= rows; ++r) records.push_back(map.canvas.record(r, 1, PrintedCols));
  if (!map.southernOverflow) {
    if (map.zoomed) {
      records.push_back(scale + " LONGIT.");
    } else {
      // The caption text is 28 characters: the carriage-control blank and 27 columns. Row 24
      // therefore continues at column 28, and its symbols stay in their true columns.
      records.push_back("   Values of Variable " + rjust(variableNumber, 4) + "  " +
                        map.canvas.text(24, CaptionCols + 1, PrintedCols));
      records.push_back(" " + map.title[4]);
    }
  }
  return records;
}

namespace {

// The map command up to its end; the caller closes the output.
void drawMaps(Session& session, bool fileForm, MapPage* page) {
  MapState& map = session.map;
  Console& console = session.console;
  // Asked first, because the help text and the counting below depend on whether the zoom is still
  // in force.
  if (map.zoomed) {
    console.line(" Switch back to basemap?");
    if (readYesNo(console) == 'Y') resetToWorld(session);
  }
  if (!map.zoomed) showHelp(session, fileForm, page);
  if (!map.loaded && !loadMapData(session)) return;
  // A kept zoom goes on with the counts already in the map state.
  if (!map.zoomed) countCells(session);
  auto chosen = chooseVariables(session);
  if (!chosen) return;
  for (size_t k = 0; k < chosen->size(); ++k) {
    bool last = k + 1 == chosen->size();
    // Starting with SameVariable prints each map at least once; a new zoom window repeats it for
    // the same variable.
    AfterMap next = AfterMap::SameVariable;
    while (next == AfterMap::SameVariable) {
      printMap(session, (*chosen)[k], fileForm, page);
      next = askAfterMap(session, last);
    }
    if (next == AfterMap::MainMenu) break;
  }
}

// For 12 cases out of 186 the heading ends in ", 12 of 186 cases selected"; when datasetCases is 0
// it ends in ", 12 cases selected".
std::string pageHeading(const Session& session) {
  std::string heading = "KORVEL maps";
  const std::string dataset = trimName(session.dataset.descriptorName);
  if (!dataset.empty()) heading += ": " + dataset;
  heading += ", " + std::to_string(session.data.caseCount);
  if (session.data.datasetCases > 0) heading += " of " + std::to_string(session.data.datasetCases);
  return heading + " cases selected";
}

// Writes the page, if the maps went to one, and closes the output file.
void finishMaps(Session& session, const std::optional<MapPage>& page) {
  if (page && session.output.file) {
    session.output.file->raw(page->html());
    if (session.output.file->failed()) session.output.abandon();
  }
  session.output.close();
}

}  // namespace

void mapVariables(Session& session, bool toFile, const CodebookLookup& labels) {
  // Without an open file the command falls back to the screen form, including the wait after the
  // help text.
  bool fileForm = toFile && session.output.file.has_value();
  // The page the maps of this command go to, when the output file is one.
  std::optional<MapPage> page;
  if (fileForm && isPageName(session.output.name)) page.emplace(pageHeading(session), labels, codeOrderLookup(session));
  try {
    drawMaps(session, fileForm, page ? &*page : nullptr);
  } catch (const EndOfInput&) {
    // The maps drawn so far stay on the page, as they would in a file.
    finishMaps(session, page);
    throw;
  }
  finishMaps(session, page);
}

void noteUnderMap(Session& session, MapPage* page, std::string_view record) {
  session.console.line(record);
  // An empty record is passed on as it is, since substr(1) would throw on it.
  if (page)
    page->note(record.empty() ? record : record.substr(1));
  else
    session.output.toFile(record);
}

}  // namespace korvel
