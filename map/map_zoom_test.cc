#include "map/map_zoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scripted_session.h"

namespace korvel {
namespace {

// Runs the two functions in the order setUpZoom uses, since the scales divide the rounded width by
// 8 and height by 4. In the first case 180 by 90 degrees becomes 184 by 92, so both steps are 23.
// Entry 0 of each expected array is 0 because the scales are written from entry 1 and the arrays
// start zeroed.
TEST(MapZoom, RoundingAndScalesOfTheWorkedExamples) {
  const struct {
    ZoomWindow typed;
    ZoomWindow rounded;
    std::array<int, 10> longitudes;
    std::array<int, 6> latitudes;
  } cases[] = {
      // 45, -45, 100 with the right longitude adjusted to -80.
      {{45, -45, 100, -80},
       {47, -45, 100, -76},
       {0, 100, 123, 146, 169, -168, -145, -122, -99, -76},
       {0, 47, 24, 1, -22, -45}},
      // Across the 180 meridian.
      {{10, -10, 170, -170},
       {10, -10, 170, -166},
       {0, 170, 173, 176, 179, -178, -175, -172, -169, -166},
       {0, 10, 5, 0, -5, -10}},
      // The whole globe.
      {{90, -90, 180, 180},
       {90, -90, 180, 180},
       {0, 180, -135, -90, -45, 0, 45, 90, 135, 180},
       {0, 90, 45, 0, -45, -90}},
      {{30, 0, -10, 10}, {32, 0, -10, 14}, {0, -10, -7, -4, -1, 2, 5, 8, 11, 14}, {0, 32, 24, 16, 8, 0}},
  };
  for (const auto& c : cases) {
    ZoomWindow w = c.typed;
    roundZoomWindow(w);
    EXPECT_EQ(w.upper, c.rounded.upper);
    EXPECT_EQ(w.lower, c.rounded.lower);
    EXPECT_EQ(w.left, c.rounded.left);
    EXPECT_EQ(w.right, c.rounded.right);
    std::array<int, 10> longitudes{};
    std::array<int, 6> latitudes{};
    computeZoomScales(w, longitudes, latitudes);
    EXPECT_EQ(longitudes, c.longitudes) << c.typed.left << " to " << c.typed.right;
    EXPECT_EQ(latitudes, c.latitudes) << c.typed.upper << " to " << c.typed.lower;
  }
}

struct Place {
  int latTenths, lonTenths;
  int row, col;  // the zoomed cell expected
};

// Loads the cases into slots 1 to n, as placeZoomed counts from 1. The expected row and col are
// not copied into the session; the tests compare them with what placeZoomed writes.
void place(Session& s, const std::vector<Place>& places) {
  s.data.caseCount = static_cast<int>(places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    s.data.caseList[i + 1] = static_cast<int>(i + 1);
    s.map.placement[i + 1].latTenths = places[i].latTenths;
    s.map.placement[i + 1].lonTenths = places[i].lonTenths;
  }
  s.map.loaded = true;
}

// The halfway case shows the effect of the single-precision factors. Latitude 1.0 in a window from
// -45 to 47 gives 21 minus slightly more than 11, which truncates to 9 and becomes row 10; an
// exact 2.2 would give row 11. In the seam window, longitude 0 lies 30 of 40 degrees along, so its
// column is 4 + 49.5, cut to 53.
TEST(MapZoom, ZoomedCellsSpreadToRow22AndColumn69) {
  const struct {
    ZoomWindow window;
    std::vector<Place> places;
  } cases[] = {
      {{47, -45, 100, -76},
       {
           {-450, 1000, 22, 4},   // lower left corner
           {-450, -760, 22, 69},  // lower right corner
           {470, -760, 0, 69},    // at the upper latitude: row 0, not drawn
           {10, -1680, 10, 36},   // under the scale's -168
           {480, 1000, 0, 0},     // north of the window
           {0, 990, 0, 0},        // west of it
           {0, -750, 0, 0},       // east of it
       }},
      // Across the 20 W seam of the drawing.
      {{10, -10, -30, 10},
       {
           {0, -300, 10, 4},
           {0, -250, 10, 12},
           {0, 0, 10, 53},
           {0, 100, 10, 69},
           {0, 110, 0, 0},
       }},
  };
  for (const auto& c : cases) {
    // No answers are scripted, because placeZoomed asks nothing.
    testing::ScriptedSession s;
    place(s.session, c.places);
    s.session.map.zoom = c.window;
    placeZoomed(s.session);
    for (size_t i = 0; i < c.places.size(); ++i) {
      const auto& p = s.session.map.placement[i + 1];
      EXPECT_EQ(p.row, c.places[i].row) << c.places[i].latTenths << "," << c.places[i].lonTenths;
      EXPECT_EQ(p.col, c.places[i].col) << c.places[i].latTenths << "," << c.places[i].lonTenths;
    }
  }
}

// The first case inside the flat window at latitude 10 raises its upper limit to 11. That lets the
// third case, at 11.0, pass the limits, but its row is 21 - 22 + 1 = 0. The fourth, at 12.0, is
// still outside and gets 0 in both fields.
TEST(MapZoom, CountsOnlyDrawnCellsAndRaisesAFlatWindow) {
  testing::ScriptedSession s;
  place(s.session, {{100, 40, 0, 0}, {100, 40, 0, 0}, {110, 40, 0, 0}, {120, 40, 0, 0}});
  s.session.map.zoom = {10, 10, 0, 8};
  placeZoomed(s.session);
  const MapState& m = s.session.map;
  EXPECT_EQ(m.zoom.upper, 11);
  EXPECT_EQ(m.placement[1].row, 22);
  EXPECT_EQ(m.placement[3].row, 0);  // at the raised upper latitude
  EXPECT_EQ(m.placement[4].row, 0);
  EXPECT_EQ(m.placement[4].col, 0);
  // The two cases at the same place share one cell.
  EXPECT_EQ(m.cellCount.at(22, m.placement[1].col), 2);
  EXPECT_EQ(m.cellCount.at(0, m.placement[3].col), 0);
}

std::vector<std::string> rows(const MapGrid& g, int last) {
  std::vector<std::string> out;
  for (int r = 1; r <= last; ++r) out.push_back(g.text(r, 1, 79));
  return out;
}

TEST(MapZoom, FrameOfTheWindow) {
  MapGrid g;
  drawFrame(g, {75, 40, 0, 40});  // the top row falls off the grid
  // Longitudes 0 and 40 give columns 0 / 5 + 8 = 8 and 40 / 5 + 10 = 18, with nine blanks between
  // them. Latitude 40 puts the bottom edge in row 16 - 8 = 8, which leaves seven rows of sides
  // alone.
  std::string side = std::string(7, ' ') + "#" + std::string(9, ' ') + "#" + std::string(61, ' ');
  std::vector<std::string> want(7, side);
  want.push_back(std::string(7, ' ') + std::string(11, '#') + std::string(61, ' '));
  want.push_back(std::string(79, ' '));
  EXPECT_EQ(rows(g, 9), want);

  MapGrid seam;
  drawFrame(seam, {10, -10, -30, 10});  // from column 73 round to column 12
  // Latitude 10 gives row 14 - 2 = 12, and -10 gives 16 + 3 = 19. The edge is in two pieces,
  // columns 73 to 79 and 4 to 12, with columns 1 to 3 left blank.
  EXPECT_EQ(seam.text(12, 1, 79), "   " + std::string(9, '#') + std::string(60, ' ') + std::string(7, '#'));
  EXPECT_EQ(seam.text(15, 1, 79), std::string(11, ' ') + "#" + std::string(60, ' ') + "#" + std::string(6, ' '));
  EXPECT_EQ(seam.text(19, 1, 79), seam.text(12, 1, 79));
  EXPECT_EQ(seam.text(20, 1, 79), std::string(79, ' '));
}

// The prompts of a zoom dialogue, in order, without the frame previews.
std::string dialogue(const std::string& screen) {
  std::string out;
  size_t pos = 0;
  while (pos < screen.size()) {
    size_t end = screen.find('\n', pos);
    if (end == std::string::npos) end = screen.size();
    std::string line = screen.substr(pos, end - pos);
    // A preview line is a blank and 78 map columns. The length test accepts 78 because the
    // captured screen can lack the leading blank, as the expected "Do you want auto-zoom?" does.
    // The filter relies on a canvas that holds nothing but blanks and "#", which is so in these
    // sessions.
    bool preview = line.size() >= 78 && line.find_first_not_of(" #") == std::string::npos;
    if (!preview) out += line + "\n";
    pos = end + 1;
  }
  return out;
}

// Each refusal returns to a different point: numbers off limits ask for three new ones, a word
// brings the full prompt back, and a right longitude of 200 repeats only its own question. The
// last, empty answer accepts the area.
TEST(MapZoom, TypedWindowWithEveryRefusal) {
  testing::ScriptedSession s{
      "N\n"            // no auto-zoom
      "95, 0, 10\n"    // off limits
      "x\n"            // not numbers
      "45\n-45 100\n"  // over two lines
      "N\n200\n-100\n"
      "\n"};
  place(s.session, {{0, 0, 0, 0}});
  setUpZoom(s.session);
  EXPECT_TRUE(s.session.map.zoomed);
  // 45, -45, 100 to -100: 160 wide, a multiple of 8; 90 high, raised to 92.
  EXPECT_EQ(s.session.map.zoom.upper, 47);
  EXPECT_EQ(s.session.map.zoom.lower, -45);
  EXPECT_EQ(s.session.map.zoom.left, 100);
  EXPECT_EQ(s.session.map.zoom.right, -100);
  EXPECT_EQ(dialogue(s.screen()),
            "Do you want auto-zoom?N\n"
            " give UPPER, LOWER latitudes, LEFT longitude (e.g. 45, -45, 100) 95, 0, 10\n"
            " Coordinates off limits. TRY AGAIN: x\n"
            " give UPPER, LOWER latitudes, LEFT longitude (e.g. 45, -45, 100) 45\n"
            "-45 100\n"
            " Auto-adjust of right longitude? N\n"
            " Enter RIGHT longitude (e.g., -100) 200\n"
            " Longitude > 180 degrees. TRY AGAIN: \n"
            "Enter RIGHT longitude (e.g., -100) -100\n"
            "Is this <#> area correct?\n");
}

// Each limit of a typed window is refused on its own and asked again; the
// window typed next is taken.
TEST(MapZoom, EveryLimitOfATypedWindowIsRefused) {
  for (const char* offLimits : {"95, 0, 10", "10, -95, 10", "10, 0, 181", "10, 0, -181"}) {
    SCOPED_TRACE(offLimits);
    testing::ScriptedSession s{std::string("N\n") + offLimits + "\n40, 0, 0\n\n\n"};
    place(s.session, {{0, 0, 0, 0}});
    setUpZoom(s.session);
    EXPECT_EQ(s.session.map.zoom.upper, 40);
    EXPECT_EQ(s.session.map.zoom.left, 0);
    EXPECT_NE(s.screen().find(std::string(offLimits) + "\n Coordinates off limits. TRY AGAIN: 40, 0, 0\n"),
              std::string::npos)
        << s.screen();
  }
  // The whole globe typed from 180 to -180 ends as 180 to 180.
  testing::ScriptedSession globe{"N\n20,10,180\nN\n-180\n\n"};
  place(globe.session, {{0, 0, 0, 0}});
  setUpZoom(globe.session);
  EXPECT_EQ(globe.session.map.zoom.left, 180);
  EXPECT_EQ(globe.session.map.zoom.right, 180);
}

// A window wholly south of the equator: its frame stands one row outside
// the rows its latitudes' societies are drawn on (10 S on row 18, 30 S on
// row 22), as it does in the north.
TEST(MapZoom, FrameOfASouthernWindow) {
  MapGrid g;
  drawFrame(g, {-10, -30, 0, 40});
  const std::string edge = std::string(7, ' ') + std::string(11, '#') + std::string(61, ' ');
  const std::string side = std::string(7, ' ') + "#" + std::string(9, ' ') + "#" + std::string(61, ' ');
  EXPECT_EQ(g.text(16, 1, 79), std::string(79, ' '));
  EXPECT_EQ(g.text(17, 1, 79), edge);
  for (int row = 18; row <= 22; ++row) EXPECT_EQ(g.text(row, 1, 79), side) << row;
  EXPECT_EQ(g.text(23, 1, 79), edge);
}

// The first window is refused for its latitudes only after the right longitude has been dealt
// with, so the script answers that question twice. The second, -180 to 180, is stored as 180 to
// 180, which gives a scale step of 45 and 180 + 45 - 360 = -135 as its second entry.
TEST(MapZoom, LatitudesInTheWrongOrderAndTheWholeGlobe) {
  testing::ScriptedSession s{
      "N\n10,20,-180\nN\nabc\n"  // a right longitude that is not a number: adjusted
      "20,10,-180\nN\n180\n\n"};
  place(s.session, {{0, 0, 0, 0}});
  setUpZoom(s.session);
  EXPECT_EQ(s.session.map.zoom.left, 180);
  EXPECT_EQ(s.session.map.zoom.right, 180);
  EXPECT_EQ(s.session.map.longitudeScale[2], -135);
  EXPECT_EQ(dialogue(s.screen()),
            "Do you want auto-zoom?N\n"
            " give UPPER, LOWER latitudes, LEFT longitude (e.g. 45, -45, 100) 10,20,-180\n"
            " Auto-adjust of right longitude? N\n"
            " Enter RIGHT longitude (e.g., -100) abc\n"
            " First LAT. must be larger than the Second LAT. TRY AGAIN: 20,10,-180\n"
            " Auto-adjust of right longitude? N\n"
            " Enter RIGHT longitude (e.g., -100) 180\n"
            "Is this <#> area correct?\n");
}

TEST(MapZoom, AutoZoomIsOfferedForASmallSampleOnly) {
  // Refused after its preview: the typed window follows, not auto-zoom again.
  testing::ScriptedSession s{"\nN\n10,0,0\n\ny\n"};
  place(s.session, {{50, 50, 0, 0}, {-30, -30, 0, 0}});
  // The east limit comes before the west one here, unlike the left and right of ZoomWindow. Both
  // lie past 180 and must come back wrapped.
  s.session.map.autoZoom = {20, -10, 200, -190, 10, 20};
  setUpZoom(s.session);
  EXPECT_EQ(s.session.map.autoZoom.westLimit, 170);
  EXPECT_EQ(s.session.map.autoZoom.eastLimit, -160);
  EXPECT_EQ(s.session.map.zoom.right, 24);  // 2 x 10 + 0, then to a multiple of 8
  EXPECT_EQ(dialogue(s.screen()),
            "Do you want auto-zoom?\n"
            "Is this <#> area correct?N\n"
            " give UPPER, LOWER latitudes, LEFT longitude (e.g. 45, -45, 100) 10,0,0\n"
            " Auto-adjust of right longitude? \n"
            "Is this <#> area correct?y\n");

  // With extents of 90 and 180 the offer is skipped, so the script starts with the window itself.
  testing::ScriptedSession wide{"10,0,0\n\n\n"};
  place(wide.session, {{0, 0, 0, 0}});
  wide.session.map.autoZoom = {90, -90, 180, -180, 90, 180};
  setUpZoom(wide.session);
  EXPECT_EQ(dialogue(wide.screen()),
            "give UPPER, LOWER latitudes, LEFT longitude (e.g. 45, -45, 100) 10,0,0\n"
            " Auto-adjust of right longitude? \n"
            "Is this <#> area correct?\n");
}

}  // namespace
}  // namespace korvel
