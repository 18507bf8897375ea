/*
 * Turns a window of latitudes and longitudes into a stretched map of the selected cases. setUpZoom
 * takes the window from the auto-zoom limits or from typed input, previews it as a frame on the
 * canvas and repeats until the answer is not N. The accepted window is rounded first, then gives
 * the scales and the cells, since both read the rounded edges from session.map.zoom. Longitudes
 * run eastward, so a window may wrap past 180 as well as past the drawing's seam at 20 W.
 */
#include "map/map_zoom.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/input.h"
#include "map/map_grid.h"

namespace korvel {

namespace {

constexpr int LowestLatitude = -90;
constexpr int HighestLatitude = 90;
constexpr int HalfCircle = 180;

// The zoom's stretch factors, taken in single precision as the program has
// always held them: they put the right edge in column 69 and the lower edge in
// row 22.
const double RowFactor = static_cast<double>(2.2f);
// 6.6f lies just under 6.6, so the right edge comes to about 4 + 65.999999 and truncates to 69
// rather than reaching 70.
const double ColFactor = static_cast<double>(6.6f);

// Three whole numbers in free form: separated by commas or blanks, read over
// as many lines as it takes. Nothing when one of them is not a number.
std::optional<std::array<int, 3>> readThreeNumbers(Console& console) {
  std::array<int, 3> values{};
  size_t got = 0;
  while (got < values.size()) {
    std::string line = console.answer();
    size_t pos = 0;
    // Numbers after the third on a line are dropped, and an empty line simply leads to the next
    // one.
    while (got < values.size() && pos < line.size()) {
      size_t end = line.find_first_of(", \t", pos);
      if (end == std::string::npos) end = line.size();
      if (end > pos) {
        // A token holds no blank or comma, so it is one whole field.
        auto value = parseNumber(std::string_view(line).substr(pos, end - pos), static_cast<int>(end - pos));
        // One bad token discards the numbers already read, so the caller starts again from the
        // first.
        if (!value) return std::nullopt;
        values[got++] = *value;
      }
      pos = end + 1;
    }
  }
  return values;
}

const char* const WindowPrompt = " give UPPER, LOWER latitudes, LEFT longitude (e.g. 45, -45, 100) ";

// The three numbers of the window, read after their prompt: input that is not
// numbers brings the prompt back.
std::array<int, 3> readWindowNumbers(Console& console) {
  while (true) {
    if (auto values = readThreeNumbers(console)) return *values;
    console.stay(WindowPrompt);
  }
}

// Makes the window twice as wide in degrees as it is high: 45, -45 from 100 gives 2 * 90 + 100 =
// 280, which wraps to -80.
int autoRight(const ZoomWindow& w) {
  int right = 2 * (w.upper - w.lower) + w.left;
  return right > HalfCircle ? right - 360 : right;
}

ZoomWindow typeWindow(Console& console) {
  ZoomWindow w;
  console.stay(WindowPrompt);
  auto values = readWindowNumbers(console);
  while (true) {
    w.upper = values[0];
    w.lower = values[1];
    w.left = values[2];
    // Each latitude is tested only against its outer limit; together with the order check further
    // down this keeps both within -90 to 90.
    if (std::abs(w.left) > HalfCircle || w.upper > HighestLatitude || w.lower < LowestLatitude) {
      console.stay(" Coordinates off limits. TRY AGAIN: ");
      values = readWindowNumbers(console);
      continue;
    }
    console.stay(" Auto-adjust of right longitude? ");
    if (readYesNo(console) == 'N') {
      console.stay(" Enter RIGHT longitude (e.g., -100) ");
      auto right = readNumber(console, 4);
      while (right && std::abs(*right) > HalfCircle) {
        console.line(" Longitude > 180 degrees. TRY AGAIN: ");
        console.stay(" Enter RIGHT longitude (e.g., -100) ");
        right = readNumber(console, 4);
      }
      w.right = right ? *right : autoRight(w);
    } else {
      w.right = autoRight(w);
    }
    // A refusal here replaces all three numbers, so the limits and the right longitude are gone
    // through again.
    if (w.upper <= w.lower) {
      console.stay(" First LAT. must be larger than the Second LAT. TRY AGAIN: ");
      values = readWindowNumbers(console);
      continue;
    }
    break;
  }
  // Both ways of typing the whole globe end as 180 to 180.
  if (w.right == HalfCircle && w.left == -HalfCircle) w.left = HalfCircle;
  if (w.left == HalfCircle && w.right == -HalfCircle) w.right = HalfCircle;
  return w;
}

// Wraps the limits in place, so map.autoZoom keeps the wrapped values: a west limit of -190
// becomes 170.
ZoomWindow autoWindow(AutoZoomWindow& a) {
  if (a.westLimit < -HalfCircle) a.westLimit += 360;
  if (a.eastLimit > HalfCircle) a.eastLimit -= 360;
  return ZoomWindow{a.northLimit, a.southLimit, a.westLimit, a.eastLimit};
}

}  // namespace

void drawFrame(MapGrid& canvas, const ZoomWindow& w) {
  auto mark = [&canvas](int row, int col) {
    if (insideGrid(row, col)) canvas.at(row, col) = '#';
  };
  int top = std::min(w.upper, 70);
  // Division truncates toward zero, so southern values are shifted by 5 first: -10 becomes -15 and
  // gives row 17.
  if (top < 0) top -= 5;
  int topRow = 14 - top / 5;
  int bottom = std::max(w.lower, -36);
  if (bottom < 0) bottom -= 5;
  int bottomRow = 16 - bottom / 5;
  int x = w.left < 0 ? w.left - 5 : w.left;
  // The test sees the shifted value: a left edge of -15 becomes -20 and lands in column 4, while
  // -16 becomes -21 and lands in column 76.
  int leftCol = x >= -20 ? x / 5 + 8 : x / 5 + 80;
  x = w.right < 0 ? w.right - 5 : w.right;
  int rightCol = x >= -20 ? x / 5 + 10 : x / 5 + 82;
  auto across = [&](int from, int to) {
    for (int c = from; c <= to; ++c) {
      mark(topRow, c);
      mark(bottomRow, c);
    }
  };
  if (leftCol < rightCol) {
    across(leftCol, rightCol);
  } else {
    // The window crosses the seam of the drawing at 20 W.
    across(leftCol, MapCols);
    across(4, rightCol);
  }
  for (int r = topRow; r <= bottomRow; ++r) {
    mark(r, leftCol);
    mark(r, rightCol);
  }
}

// The left and lower edges stay put. 45, -45, 100, -80 is 180 wide and 90 high, so the right edge
// moves 4 to -76 and the upper one 2 to 47.
void roundZoomWindow(ZoomWindow& w) {
  int width = eastwardExtent(w.left, w.right);
  if (width % 8 != 0) {
    w.right += 8 - width % 8;
    if (w.right > HalfCircle) w.right -= 360;
  }
  int height = w.upper - w.lower;
  if (height % 4 != 0) w.upper += 4 - height % 4;
}

void computeZoomScales(const ZoomWindow& w, std::array<int, 10>& longitudeScale, std::array<int, 6>& latitudeScale) {
  // With equal ends the step is an eighth of the full circle, 360 / 8 = 45.
  int step = w.left == w.right ? 45 : eastwardExtent(w.left, w.right) / 8;
  longitudeScale[1] = w.left;
  for (size_t k = 2; k <= 9; ++k) {
    int value = longitudeScale[k - 1] + step;
    longitudeScale[k] = value > HalfCircle ? value - 360 : value;
  }
  int latStep = std::abs(w.upper - w.lower) / 4;
  for (int k = 1; k <= 5; ++k) latitudeScale[static_cast<size_t>(k)] = w.upper - (k - 1) * latStep;
}

void placeZoomed(Session& session) {
  MapState& map = session.map;
  ZoomWindow& w = map.zoom;
  int L = eastOfSeam(w.left);
  int R = eastOfSeam(w.right);
  // Keeps R above L, so the column formula never divides by zero; equal ends become a full turn.
  if (L >= R) R += 360;
  map.cellCount.clear();
  for (int i = 1; i <= session.data.caseCount; ++i) {
    CasePlacement& p = map.placement[static_cast<size_t>(i)];
    // Whole degrees, truncated toward zero, decide whether a case is inside, while its cell is
    // worked out from tenths; 47.9 thus passes an upper limit of 47.
    int a = p.latTenths / 10;
    int b = eastOfSeam(p.lonTenths / 10);
    // Tenths of a degree east of 20 W.
    int e = p.lonTenths >= -200 && p.lonTenths <= 1800 ? p.lonTenths + 200 : p.lonTenths + 3800;
    // The window runs past the seam, so cases beyond it are moved on by a full turn, in tenths for
    // e and in degrees for b.
    if (R >= 360 && b < L) {
      e += 3600;
      b += 360;
    }
    if (b < L || b > R || a > w.upper || a < w.lower) {
      p.row = p.col = 0;
      continue;
    }
    // Avoids a zero height in the row formula. The change stays in the session's window and
    // applies to the cases after this one too.
    if (w.upper == w.lower) ++w.upper;
    // The cast truncates before 1 is added: the lower edge gives 21 + 1 = 22, the upper edge about
    // -1.0000005, hence -1 + 1 = 0.
    p.row = static_cast<int>(21.0 - RowFactor * std::abs(10.0 * w.lower - p.latTenths) / (w.upper - w.lower)) + 1;
    p.col = static_cast<int>(4.0 + ColFactor * std::abs(10.0 * L - e) / (R - L));
    // The column is at least 4, so the product is positive only for a row of 1 or more.
    if (p.row * p.col > 0) map.cellCount.add(p.row, p.col);
  }
}

void setUpZoom(Session& session) {
  MapState& map = session.map;
  Console& console = session.console;
  map.zoomed = true;
  bool typed = true;
  const AutoZoomWindow& a = map.autoZoom;
  // The offer is skipped only when both extents are large; a sample narrow in either direction
  // still gets it.
  if (!(a.latExtent0 >= 90 && a.lonExtent0 >= 180)) {
    console.stay(" Do you want auto-zoom?");
    if (readYesNo(console) != 'N') {
      map.zoom = autoWindow(map.autoZoom);
      typed = false;
    }
  }
  while (true) {
    if (typed) map.zoom = typeWindow(console);
    drawFrame(map.canvas, map.zoom);
    for (int r = 1; r <= 23; ++r) console.line(map.canvas.record(r, 1, 78));
    console.stay(" Is this <#> area correct?");
    if (readYesNo(console) != 'N') break;
    // Wipes the refused frame before the next one is drawn; a refused auto-zoom goes on to typing.
    map.canvas.copyRows(map.baseMap, 1, 24);
    typed = true;
  }
  roundZoomWindow(map.zoom);
  computeZoomScales(map.zoom, map.longitudeScale, map.latitudeScale);
  placeZoomed(session);
}

}  // namespace korvel
