/*
 * Checks the map drawing on hand-built map data and the whole map command on scripted input.
 * setUp() fills the session without map files. The drawing tests then call countCells(),
 * drawVariable() and mapRecords() in the order the command needs and compare the records. The
 * command tests run mapVariables() with one input line per question and compare what dialogue()
 * leaves of the screen, the output file or the state kept in session.map.
 */
#include "map/map_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "codebook/value_labels.h"

#include "tests/scripted_session.h"

namespace korvel {
namespace {

// One case of the test data: its world cell and its codes, where codes[v] belongs to position v +
// 1 of the variable list.
struct Society {
  int row, col;
  std::vector<Code> codes;  // one per variable
};

// A loaded map for variables 12 and 30, with the societies in the given world
// cells, a blank base map with a mark in column 79 of every row, and titles.
void setUp(Session& s, const std::vector<Society>& societies) {
  WorkingData& d = s.data;
  d.variableCount = 2;
  // Numbers 12 and 30 differ from their positions 1 and 2, so mixing up number and position shows
  // in the results.
  d.variableList[1] = 12;
  d.variableList[2] = 30;
  d.setVariableIndex(12, 1);
  d.setVariableIndex(30, 2);
  d.caseCount = static_cast<int>(societies.size());
  for (size_t i = 0; i < societies.size(); ++i) {
    // Cases, placements and variable positions count from 1, the vectors here from 0.
    int p = static_cast<int>(i + 1);
    d.caseList[i + 1] = p;
    for (size_t v = 0; v < societies[i].codes.size(); ++v) d.cell(p, static_cast<int>(v + 1)) = societies[i].codes[v];
    auto& place = s.map.placement[i + 1];
    // Base and current cell start out equal, as on an unzoomed map; going back from a zoom
    // restores the base pair.
    place.baseRow = place.row = societies[i].row;
    place.baseCol = place.col = societies[i].col;
  }
  // The mark stands one column past the last printed one, so a record cut too late would show it
  // in these rows.
  for (int r = 1; r <= 24; ++r) s.map.baseMap.at(r, 79) = '|';
  for (size_t t = 1; t <= 4; ++t) s.map.title[t] = "Title " + std::to_string(t) + std::string(72, ' ');
  // Makes the map command skip loadMapData(), so that no map files are needed.
  s.map.loaded = true;
}

std::vector<std::string> blankRows(int n) {
  return std::vector<std::string>(static_cast<size_t>(n), std::string(78, ' '));
}

// Row and column count from 1, as on the canvas. These rows lack the leading carriage-control
// blank; it is added when the expected records are built.
void put(std::vector<std::string>& rows, int row, int col, char c) {
  rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)] = c;
}

TEST(MapRender, WorldMapWithSymbolsCollisionsAndCaption) {
  testing::ScriptedSession s;
  setUp(s.session, {
                       {15, 9, {{'1', '2'}, {' ', '.'}}},
                       {17, 7, {{' ', '1'}, {' ', '1'}}},  // two in one cell: "*"
                       {17, 7, {{' ', '2'}, {' ', '2'}}},
                       {24, 30, {{' ', '7'}, {' ', '7'}}},  // shows inside the caption line
                       {24, 10, {{'4', '0'}, {'4', '0'}}},  // hidden by the caption
                       {10, 79, {{' ', '5'}, {' ', '5'}}},  // column 79 is never printed
                       {-1, 20, {{' ', '3'}, {' ', '3'}}},  // north of 75 N
                       {5, 40, {{'-', '3'}, {'6', '2'}}},
                   });
  countCells(s.session);
  drawVariable(s.session, 1);
  std::vector<std::string> rows = blankRows(23);
  // Code 10 is A, so 12 is C. The two cases at row 17, column 7 hold 1 and 2 but share one "*".
  put(rows, 15, 9, 'C');
  put(rows, 17, 7, '*');
  // Code -3 becomes character 206; counting up from -1 as 200 would give 202 instead.
  put(rows, 5, 40, static_cast<char>(206));
  std::vector<std::string> want = {" Variable    1=  12", " Title 1" + std::string(72, ' '),
                                   " Title 2" + std::string(72, ' '), " Title 3" + std::string(72, ' ')};
  for (const auto& r : rows) want.push_back(" " + r);
  // The caption covers columns 1 to 27, so the 7 in column 30 comes after two more columns, and 48
  // blanks fill the line up to column 78. The case in column 10 does not appear.
  want.push_back("   Values of Variable   12  " + std::string(2, ' ') + "7" + std::string(48, ' '));
  want.push_back(" Title 4" + std::string(72, ' '));
  EXPECT_EQ(mapRecords(s.session, 1, 12), want);

  // The overflow form: 25 rows, no caption, no last title.
  s.session.map.southernOverflow = true;
  // The other variable needs a new drawing, but the counts still hold because no case has moved.
  drawVariable(s.session, 2);
  auto records = mapRecords(s.session, 2, 30);
  // Four heading records come first, so row r is record r + 3: row 5 is record 8, row 24 is record
  // 27 and row 25 is record 28.
  ASSERT_EQ(records.size(), 4u + 25u);
  EXPECT_EQ(records[0], " Variable    2=  30");
  // With the caption gone, the case in column 10 shows too: 36 is a, so 40 is e.
  EXPECT_EQ(records[27].substr(0, 31), " " + std::string(9, ' ') + "e" + std::string(19, ' ') + "7");
  EXPECT_EQ(records[4 + 4][40], static_cast<char>(128));
  EXPECT_EQ(records[28], " " + std::string(78, ' '));
}

TEST(MapRender, ZoomedMapWithScalesAndLabels) {
  testing::ScriptedSession s;
  // A zoomed map prints 22 rows, so the case in row 22 must appear and the one in row 23 must not.
  setUp(s.session,
        {{22, 4, {{' ', '1'}, {' ', '1'}}}, {1, 69, {{' ', '2'}, {' ', '2'}}}, {23, 5, {{' ', '3'}, {' ', '3'}}}});
  s.session.map.zoomed = true;
  s.session.map.longitudeScale = {0, 100, 123, 146, 169, -168, -145, -122, -99, -76};
  // Index 0 is unused. The values cover the label forms: three digits, two digits, one digit, a
  // negative single digit, and a negative three-digit value that also takes column 4.
  s.session.map.latitudeScale = {0, 120, 47, 1, -5, -135};
  countCells(s.session);
  drawVariable(s.session, 1);
  auto records = mapRecords(s.session, 1, 12);
  const std::string scale = "  100     123     146     169    -168    -145    -122     -99     -76";
  std::vector<std::string> rows = blankRows(22);
  put(rows, 22, 4, '1');
  put(rows, 1, 69, '2');
  rows[0].replace(0, 3, "120");
  rows[5].replace(0, 3, " 47");
  rows[10].replace(0, 3, "  1");
  rows[15].replace(0, 3, " -5");
  rows[20].replace(0, 4, "-135");
  put(rows, 18, 2, 'L');
  put(rows, 19, 2, 'A');
  put(rows, 20, 2, 'T');
  std::vector<std::string> want = {" Variable    1=  12", scale};
  for (const auto& r : rows) want.push_back(" " + r);
  want.push_back(scale + " LONGIT.");
  EXPECT_EQ(records, want);

  s.session.map.latitudeScale = {0, 47, 24, 1, -22, -45};
  // Redrawing clears the old labels. Without it the 5 of -135 would stay in row 21, column 4, and
  // the new label -45, which fills only columns 1 to 3, would read -455.
  drawVariable(s.session, 1);
  records = mapRecords(s.session, 1, 12);
  // Two records come before the rows here, so row r is record r + 1; the checks below look at rows
  // 1, 16, 21 and 22.
  EXPECT_EQ(records[2].substr(0, 4), "  47");
  EXPECT_EQ(records[17].substr(0, 4), " -22");
  EXPECT_EQ(records[22].substr(0, 5), " -45 ");
  // Row 22 has no label, and the case's own symbol stands in column 4.
  EXPECT_EQ(records[23].substr(0, 5), "    1");

  s.session.map.southernOverflow = true;  // no bottom scale line
  // The 22 rows remain, and only the scale line that closed the earlier result is missing.
  EXPECT_EQ(mapRecords(s.session, 1, 12).size(), 2u + 22u);
}

// The screen without the map's rows and titles (78 to 80 characters wide).
std::string dialogue(const std::string& screen) {
  std::string out;
  size_t pos = 0;
  while (pos < screen.size()) {
    size_t end = screen.find('\n', pos);
    if (end == std::string::npos) end = screen.size();
    std::string line = screen.substr(pos, end - pos);
    // World rows, titles and the caption fall in this range and are dropped. The scale lines of a
    // zoomed map are at most 77 characters long, so they stay in the dialogue. Each kept line gets
    // a newline, even a last one that had none.
    if (line.size() < 78 || line.size() > 80) out += line + "\n";
    pos = end + 1;
  }
  return out;
}

// The help text as it looks on the screen: the first character of each record is carriage control
// and does not appear, so the record of one blank becomes an empty line.
const char* const HelpScreen =
    "  Mapping:\n"
    "\n"
    "Values of Selected Variables  from  those you have chosen  are\n"
    "mapped  by the location of each society chosen.  The locations\n"
    "are by 5 degree square sectors,  each corresponding to  single\n"
    "characters.   Societies   falling   in  the  same  sector  are\n"
    "optimally spaced.  An *  appears  where  societies  cannot  be\n"
    "spaced,  and  values for two or more societies would be mapped\n"
    "one over the other.  All values,  even two  column  variables,\n"
    "are recoded as single character variables as follows: \n"
    "  -1 to -9   ASCII CODES 200-208 (see page 84 PC Write Manual)\n"
    "   0 to  9   remain 0-9\n"
    "  10 to 35   A-Z       \n"
    "  36 to 61   a-z       \n"
    "  62 to 99   ASCII CODES 128-165 (see page 84 PC Write Manual)\n"
    "For hard copy, <Ctrl><PrtSc> after entering Variable numbers\n"
    "\n"
    "Press <Return> or <Enter> to continue\n";

TEST(MapRender, ScreenFormAsksForVariablesAndAfterEachMap) {
  // The first empty line answers the help text and -3 cancels the choice; the 12 after it stays
  // unread, and no map is drawn.
  testing::ScriptedSession s{"\n-3\n12\n\n"};
  setUp(s.session, {{15, 9, {{'1', '2'}, {' ', '.'}}}});
  mapVariables(s.session, false, codebookLookup(s.session));
  EXPECT_EQ(dialogue(s.screen()),
            std::string(HelpScreen) +
                " <Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
                "Variables to Map? -3\n"  // cancelled
                "");
  // 40 is not among the variables, so they are listed and the question comes again. After the map
  // of 12 the empty answer asks for the next variable; as there is none, the command ends.
  testing::ScriptedSession t{"\n40\n12\n\n"};
  setUp(t.session, {{15, 9, {{'1', '2'}, {' ', '.'}}}});
  mapVariables(t.session, false, codebookLookup(t.session));
  EXPECT_EQ(dialogue(t.screen()), std::string(HelpScreen) +
                                      " <Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
                                      "Variables to Map? 40\n"
                                      " Variable    40 not retrieved\n"
                                      "Variables\n"
                                      "  12   30\n"
                                      "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
                                      "Variables to Map? 12\n"
                                      " Variables\n"
                                      "  12\n"
                                      "Variable    1=  12\n"
                                      "<Return> to map other Variables; <N> to go back to main Menu; <Y> to zoom.\n");
}

TEST(MapRender, OneVariableIsMappedWithoutAQuestion) {
  testing::ScriptedSession s{"\nn\n"};
  setUp(s.session, {{15, 9, {{'1', '2'}}}});
  // setUp() enters two variables. With the count cut to one the choice is skipped, so the input
  // holds only the answers to the help text and to the question after the map.
  s.session.data.variableCount = 1;
  mapVariables(s.session, false, codebookLookup(s.session));
  EXPECT_EQ(dialogue(s.screen()), std::string(HelpScreen) +
                                      " Variable    1=  12\n"
                                      "<Return> to map other Variables; <N> to go back to main Menu; <Y> to zoom.n\n");
}

TEST(MapRender, FileFormWritesHelpOnlyIntoTheFileAndEachMapToBoth) {
  // The file form does not wait after the help text, so the first empty line already chooses all
  // variables; the other two answer the question after each map.
  testing::ScriptedSession s{"\n\n\n"};
  setUp(s.session, {{15, 9, {{'-', '3'}, {'1', '0'}}}});
  s.session.output.file = s.files.create("MAP.TXT");
  mapVariables(s.session, true, codebookLookup(s.session));
  // The command must have closed the output file before the test reads it back.
  EXPECT_FALSE(s.session.output.file);
  std::string screen = s.screen();
  EXPECT_EQ(dialogue(screen),
            "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
            "Variables to Map? \n"
            " Variables\n"
            "  12   30\n"
            "Variable    1=  12\n"
            "<Return> to map other Variables; <N> to go back to main Menu; <Y> to zoom.\n"
            " Variable    2=  30\n"
            "<Return> to map other Variables; <N> to go back to main Menu; <Y> to zoom.\n");

  std::string file = s.folder.read("MAP.TXT");
  std::string want;
  // The help text's records, first characters kept, each ended by CR LF.
  for (const char* line : {"   Mapping:", " ", " Values of Selected Variables  from  those you have chosen  are"}) {
    want += std::string(line) + "\r\n";
  }
  ASSERT_EQ(file.substr(0, want.size()), want);
  size_t first = file.find(" Variable    1=  12\r\n");
  size_t second = file.find(" Variable    2=  30\r\n");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  // The last help record has 38 characters, 40 with CR LF, and must stand directly before the
  // first map.
  EXPECT_EQ(file.substr(first - 40, 40), " Press <Return> or <Enter> to continue\r\n");
  // Each map: the variable line, 3 titles, 23 rows, caption, title 4 and one blank line.
  std::string map1 = file.substr(first, second - first);
  // The exact total of 30 lines also shows that no Moran records were written between the two
  // maps.
  EXPECT_EQ(std::count(map1.begin(), map1.end(), '\n'), 1 + 3 + 23 + 1 + 1 + 1);
  // Code -3 stands in column 9, behind the carriage-control blank and eight empty columns.
  EXPECT_NE(map1.find(" " + std::string(8, ' ') + static_cast<char>(206)), std::string::npos);  // raw byte
  EXPECT_EQ(map1.substr(map1.size() - 3), " \r\n");
  EXPECT_NE(file.substr(second).find(std::string(9, ' ') + "A"), std::string::npos);
}

TEST(MapRender, AZoomKeptOverTheMainMenu) {
  // World map of 12, zoom on a typed window, zoomed 12, same zoom for 30,
  // then keep the zoom.
  testing::ScriptedSession s{"\n\nY\n10,-10,0\n\n\n\nN\n"};
  // The input answers, in order: the help text, all variables, Y to zoom, the window, the two
  // questions about it, the same zoom for 30, and N to leave.
  setUp(s.session, {{15, 9, {{'1', '2'}, {' ', '4'}}}});
  // The zoomed cell is worked out from this position in tenths of a degree, 0.0 N and 5.0 E.
  s.session.map.placement[1].latTenths = 0;
  s.session.map.placement[1].lonTenths = 50;
  s.session.map.autoZoom = {90, -90, 180, -180, 90, 180};  // no auto-zoom offer
  mapVariables(s.session, false, codebookLookup(s.session));
  EXPECT_TRUE(s.session.map.zoomed);
  // Only upper, lower and left were typed; the right edge comes from the accepted auto-adjustment.
  EXPECT_EQ(s.session.map.zoom.right, 40);
  std::string screen = dialogue(s.screen());
  // Nine labels at steps of 5 degrees span the 40 degrees of the window.
  const std::string scale = "   0       5      10      15      20      25      30      35      40";
  std::string tail =
      "<Return> to map other Variables; <N> to go back to main Menu; <Y> to zoom.Y\n"
      " give UPPER, LOWER latitudes, LEFT longitude (e.g. 45, -45, 100) 10,-10,0\n"
      " Auto-adjust of right longitude? \n"
      "Is this <#> area correct?\n"
      " Variable    1=  12\n" +
      scale + "\n" + scale +
      " LONGIT.\n"
      "Same Zoom on next Variable? Y=<Rtn>\n"
      " Variable    2=  30\n" +
      scale + "\n" + scale +
      " LONGIT.\n"
      "Zoom on different Coordinates?  Y=<Rtn>N\n";
  // Only the end of the dialogue is compared. The size check keeps the unsigned subtraction below
  // from wrapping around.
  ASSERT_GE(screen.size(), tail.size());
  EXPECT_EQ(screen.substr(screen.size() - tail.size()), tail);
  // The zoomed cell: 0.0 N 5.0 E in the window 10 N to 10 S, 0 to 40 E.
  EXPECT_EQ(s.session.map.placement[1].row, 10);  // 2.2 in single precision
  // Labels 5 degrees apart stand 8 columns apart and the first ends in column 4, so 5 E falls in
  // column 4 + 8 = 12.
  EXPECT_EQ(s.session.map.placement[1].col, 12);

  // The next map command keeps the zoom: no help text, the zoomed map again.
  s.answers("N\n12\nN\n");
  // N keeps the zoom. 12 is the only variable chosen and so the last, which is why the question
  // about the same zoom on the next variable is not asked.
  mapVariables(s.session, false, codebookLookup(s.session));
  EXPECT_TRUE(s.session.map.zoomed);
  screen = dialogue(s.screen());
  tail =
      " Switch back to basemap?N\n"
      "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
      "Variables to Map? 12\n"
      " Variables\n"
      "  12\n"
      "Variable    1=  12\n" +
      scale + "\n" + scale +
      " LONGIT.\n"
      "Zoom on different Coordinates?  Y=<Rtn>N\n";
  EXPECT_EQ(screen.substr(screen.size() - tail.size()), tail);

  // Back to the base map: the world cells and the help text return.
  s.answers("y\n\n12\nN\n");
  // A lower-case y counts as yes. With the zoom gone the help text waits for an answer again, so
  // an empty line comes before the 12.
  mapVariables(s.session, false, codebookLookup(s.session));
  EXPECT_FALSE(s.session.map.zoomed);
  // These are the world cells given to setUp(), copied back from baseRow and baseCol.
  EXPECT_EQ(s.session.map.placement[1].row, 15);
  EXPECT_EQ(s.session.map.placement[1].col, 9);
  screen = dialogue(s.screen());
  EXPECT_NE(screen.find("Switch back to basemap?y\n  Mapping:\n"), std::string::npos);
}

}  // namespace
}  // namespace korvel
