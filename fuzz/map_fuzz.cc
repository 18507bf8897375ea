// The coordinates, map-set and base map files, read by the map command
// itself on a session at the main menu after all 40 societies and variables
// 1-30 of fuzz/db were retrieved (fuzz/menu_action.h). The first line names
// the map commands, one character each, carried out in turn (a zoom kept in
// one is in force in the next):
//
//   M  the maps on the screen
//   F  the maps into the output file MAP.LST as well
//   m, f  the same with the statistics after each map (korvel --stats)
//   P, p  the maps into the web page MAP.HTM, without and with the statistics
//
// (any other character is M or F: the statistics and the page take many
// times longer than the maps, and are asked for by name only)//
// and after it the cases and variables to keep; the other lines are the
// answers (the variables to map, the zoom and its window). Pieces 1-3 replace
// the sample's coordinates, map-set and base map files.
//
// The value labels of the page and the statistics come from the codebook of
// fuzz/db, which no input changes (the codebook target reads it): they are
// looked up once for every variable of the chain and handed to every map
// command from that table.
#include <map>
#include <optional>

#include "app/program.h"
#include "fuzz/menu_action.h"
#include "map/map_render.h"

KORVEL_FUZZ_TARGET(map) {
  using namespace korvel;
  static fuzz::MenuAction action{
      fuzz::sourcePath("fuzz/db"), "\n\n1,-30\n", {"SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP"}};
  static const std::map<int, std::optional<CodebookEntry>> labelTable = [] {
    std::map<int, std::optional<CodebookEntry>> table;
    const Session& chain = action.session();
    const CodebookLookup lookup = currentLabels(chain);
    for (int j = 1; j <= chain.data.variableCount; ++j) {
      const int number = chain.data.variableList[static_cast<size_t>(j)];
      table.emplace(number, lookup(number));
    }
    return table;
  }();
  const fuzz::ActionOptions options = action.start(data, size);
  Session& session = action.session();
  const CodebookLookup labels = [&session](int variable) {
    auto it = labelTable.find(variable);
    return it != labelTable.end() ? it->second : currentLabels(session)(variable);
  };
  try {
    for (char c : options.actions) {
      const size_t which = fuzz::actionOf(c, "MFmfPp", 2);
      session.stats = which == 2 || which == 3 || which == 5;
      const bool page = which >= 4, file = which == 1 || which == 3;
      if (page) action.openOutput("MAP.HTM");
      if (file) action.openOutput("MAP.LST");
      mapVariables(session, page || file, labels);
    }
  } catch (const EndOfInput&) {
    // How every run without its last answers ends.
  }
  action.finish();
}
