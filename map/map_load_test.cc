/*
 * Exercises loadMapData from end to end: small dataset files are written to a scripted session's
 * folder, cases are selected, and the resulting cells, titles, flags and screen text are compared.
 * Several tests share one block of six coordinates records, with the expected row and column noted
 * beside them. The expectations follow the load order, so a map-set move shows up as a changed
 * cell while the overflow flag still reflects the grid rule.
 */
#include "map/map_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scripted_session.h"

namespace korvel {
namespace {

// One 16-byte coordinates record from two 8-character fields.
std::string record(const char* lat, const char* lon) { return std::string(lat) + lon; }

// Case positions count from 1, so slot 0 of the list is left alone. The file names are padded to
// 14 characters, and the expected screen messages show that padding.
void selectCases(Session& s, const std::vector<int>& cases) {
  s.data.caseCount = static_cast<int>(cases.size());
  for (size_t i = 0; i < cases.size(); ++i) s.data.caseList[i + 1] = cases[i];
  s.dataset.coordinatesFile = "COORDS.DAT    ";
  s.dataset.mapSetFile = "MAPSET.TXT    ";
  s.dataset.baseMapFile = "BASE.MAP      ";
}

// Societies 1..6 of a small dataset, at the places the grid rule names.
const std::string Coordinates = record("   0.000", "   0.000")     // row 15, col 9
                                + record("  -4.900", "  -0.500")   // row 16, col 9
                                + record("  -5.000", "  -5.000")   // row 17, col 7
                                + record("  80.000", "  10.000")   // row -1, col 11: never drawn
                                + record("  -60000", "   15000")   // row 25, col 12: southern overflow
                                + record("     2.3", " 179.900");  // 2.3 read in single precision

// The defaulted comparison covers row and column together, so one EXPECT_EQ checks a whole cell.
struct Cell2 {
  int row, col;
  friend bool operator==(Cell2, Cell2) = default;
};

// Also checks that the current cell equals the base cell, which must hold right after a load,
// whether the grid rule or the map-set file placed the case.
Cell2 baseCell(const Session& s, int position) {
  const auto& p = s.map.placement[static_cast<size_t>(position)];
  EXPECT_EQ(p.row, p.baseRow);
  EXPECT_EQ(p.col, p.baseCol);
  return {p.baseRow, p.baseCol};
}

TEST(MapLoad, PlacesTheSelectedCasesByTheGridRule) {
  testing::ScriptedSession s;
  s.folder.write("COORDS.DAT", Coordinates);
  // Society 5, the one far enough south to overflow, is left out here. Position 5 therefore holds
  // society 6, and the expectations below go by position, not by society number.
  selectCases(s.session, {1, 2, 3, 4, 6});
  ASSERT_TRUE(loadMapData(s.session));
  EXPECT_TRUE(s.session.map.loaded);
  EXPECT_EQ(baseCell(s.session, 1), (Cell2{15, 9}));
  EXPECT_EQ(baseCell(s.session, 2), (Cell2{16, 9}));
  EXPECT_EQ(baseCell(s.session, 3), (Cell2{17, 7}));
  EXPECT_EQ(baseCell(s.session, 4), (Cell2{-1, 11}));
  EXPECT_EQ(baseCell(s.session, 5), (Cell2{15, 44}));
  // 2.3 in single precision is slightly under 2.3, so ten times that truncates to 22 instead of
  // 23.
  EXPECT_EQ(s.session.map.placement[5].latTenths, 22);
  EXPECT_EQ(s.session.map.placement[5].lonTenths, 1798);  // 179.9 in single precision
  // Half a degree west is kept as -5 tenths but counts as 0 whole degrees in the average, since
  // the division truncates toward zero.
  EXPECT_EQ(s.session.map.placement[2].lonTenths, -5);
  EXPECT_FALSE(s.session.map.southernOverflow);
  // Whole-degree longitudes 0, 0, -5, 10, 179 average to 1.996 degrees.
  EXPECT_EQ(s.session.map.averageLongitude, 1);
  // The opening prompt leaves its line open, so the message about the missing base map continues
  // on it. Neither that file nor the map-set file is needed for success.
  EXPECT_EQ(s.screen(),
            "Reading coords ...  File BASE.MAP       not found\n"
            "Average Longitude=   1\n"
            "File MAPSET.TXT     not found\n");
}

TEST(MapLoad, SouthernOverflowAndTheMapSetFile) {
  testing::ScriptedSession s;
  s.folder.write("COORDS.DAT", Coordinates);
  s.folder.write("MAPSET.TXT",
                 "  4  3 10 x\r\n"  // moves society 4, north of 75 N
                 "  2 30 80\r\n"    // a cell outside the grid is kept as given
                 "  1\r\n"          // row and column blank: 0
                 "  9  1  1\r\n"    // not selected: nothing
                 "  0  5  5\r\n"    // no society: nothing
                 "  3 ab  1\r\n");  // not numeric: nothing
  selectCases(s.session, {1, 2, 3, 4, 5});
  ASSERT_TRUE(loadMapData(s.session));
  // The flag was decided by the grid row of society 5, before the map-set file was read.
  EXPECT_TRUE(s.session.map.southernOverflow);
  EXPECT_EQ(baseCell(s.session, 5), (Cell2{25, 12}));
  EXPECT_EQ(baseCell(s.session, 4), (Cell2{3, 10}));
  EXPECT_EQ(baseCell(s.session, 2), (Cell2{30, 80}));
  // The line for society 1 ends after its first field; the missing row and column count as 0 and
  // the case is moved to cell 0,0.
  EXPECT_EQ(baseCell(s.session, 1), (Cell2{0, 0}));
  EXPECT_EQ(baseCell(s.session, 3), (Cell2{17, 7}));
}

TEST(MapLoad, MapSetFileIsReadForAThousandLinesAtMost) {
  testing::ScriptedSession s;
  s.folder.write("COORDS.DAT", Coordinates);
  std::string lines;
  // These 999 lines name a society that is not selected. They move nobody and merely push the next
  // line to number 1000, the last one read.
  for (int k = 1; k < 1000; ++k) lines += "  9  1  1\r\n";
  s.folder.write("MAPSET.TXT", lines + "  1  2  2\r\n  2  3  3\r\n");
  selectCases(s.session, {1, 2});
  ASSERT_TRUE(loadMapData(s.session));
  EXPECT_EQ(baseCell(s.session, 1), (Cell2{2, 2}));   // line 1000
  EXPECT_EQ(baseCell(s.session, 2), (Cell2{16, 9}));  // line 1001 is not read
}

TEST(MapLoad, ReadsTheBaseMapAndItsTitles) {
  testing::ScriptedSession s;
  s.folder.write("COORDS.DAT", Coordinates);
  // The second title is 90 characters long to show that titles are cut at 79.
  std::string base = "Title one\r\n" + std::string(90, 'T') + "\r\nTitle three\r\n";
  // Row r holds r marks, so a row stored one place off would fail the comparisons below.
  for (int r = 1; r <= 24; ++r) base += std::string(static_cast<size_t>(r), '#') + "\r\n";
  base += "Title four\r\nignored\r\n";
  s.folder.write("BASE.MAP", base);
  selectCases(s.session, {1});
  ASSERT_TRUE(loadMapData(s.session));
  // A reference, so the later loads in this test are seen through it too.
  const MapState& m = s.session.map;
  EXPECT_EQ(m.title[1], "Title one" + std::string(70, ' '));
  EXPECT_EQ(m.title[2], std::string(79, 'T'));
  EXPECT_EQ(m.title[4], "Title four" + std::string(69, ' '));
  EXPECT_EQ(m.baseMap.text(1, 1, 79), "#" + std::string(78, ' '));
  EXPECT_EQ(m.baseMap.text(24, 1, 79), std::string(24, '#') + std::string(55, ' '));
  EXPECT_EQ(m.baseMap.text(25, 1, 79), std::string(79, ' '));

  // A base map that is missing later keeps the drawing read before; one that
  // ends early leaves the rest blank.
  s.folder.write("BASE.MAP", "");
  // No file of this name exists, so the load succeeds and leaves the earlier titles in place.
  s.session.dataset.baseMapFile = "OTHER.MAP     ";
  ASSERT_TRUE(loadMapData(s.session));
  EXPECT_EQ(m.title[1], "Title one" + std::string(70, ' '));
  s.session.dataset.baseMapFile = "BASE.MAP      ";
  // Three title lines come first, so the marks on the fourth line land in row 1 of the drawing;
  // the missing lines after them read as blank.
  s.folder.write("BASE.MAP", "Short\r\n\r\n\r\n####\r\n");
  ASSERT_TRUE(loadMapData(s.session));
  EXPECT_EQ(m.title[1], "Short" + std::string(74, ' '));
  EXPECT_EQ(m.baseMap.text(1, 1, 4), "####");
  EXPECT_EQ(m.baseMap.text(24, 1, 79), std::string(79, ' '));
  EXPECT_EQ(m.title[4], std::string(79, ' '));
}

TEST(MapLoad, FailuresLeaveTheMapUnloaded) {
  // The rows cover a missing file, a case number past the last record, a record one byte short, a
  // field that is no number, and 99999.9 degrees, whose 999999 tenths exceed 32767.
  const struct {
    const char* coordinates;  // nullptr: no file
    std::vector<int> cases;
    const char* screen;
  } cases[] = {
      {nullptr, {1}, "Reading coords ...  File BASE.MAP       not found\nFile COORDS.DAT     not found\n"},
      {"   0.000   0.000   1.000   1.000",
       {1, 3},
       "Reading coords ...  File BASE.MAP       not found\nRead error case    3 check record length ofCOORDS.DAT    "
       "\n"},
      {"   0.000   0.000   1.000   1.00",
       {2},  // a short last record
       "Reading coords ...  File BASE.MAP       not found\nRead error case    2 check record length ofCOORDS.DAT    "
       "\n"},
      {"   0.000   0.000    north   1.000",
       {1, 2},
       "Reading coords ...  File BASE.MAP       not found\nRead error case    2 check record length ofCOORDS.DAT    "
       "\n"},
      {"   0.000   0.000 99999.9   1.000",
       {2},  // beyond the program's numbers
       "Reading coords ...  File BASE.MAP       not found\nRead error case    2 check record length ofCOORDS.DAT    "
       "\n"},
  };
  for (const auto& c : cases) {
    // A fresh session for each row keeps the screen text and map state of one failure out of the
    // next.
    testing::ScriptedSession s;
    if (c.coordinates) s.folder.write("COORDS.DAT", c.coordinates);
    selectCases(s.session, c.cases);
    EXPECT_FALSE(loadMapData(s.session));
    EXPECT_FALSE(s.session.map.loaded);
    EXPECT_EQ(s.screen(), c.screen);
  }
}

}  // namespace
}  // namespace korvel
