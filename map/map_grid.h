// The map's arithmetic: where a latitude and a longitude fall on the world
// grid, the symbol of a code, and the small rules of degrees that loading and
// zooming share. Pure functions; nothing here reads or writes.
#pragma once

#include <optional>
#include <string_view>

#include "core/map_state.h"
#include "core/working_data.h"

namespace korvel {

// The world row of a latitude in tenths of a degree, before any clamping:
// row 15 holds 0.0 to 4.9 N, row 16 holds 0.1 to 4.9 S; 75 N and further north
// give 0 or less.
int gridRow(int latTenths);
// The world column of a longitude in tenths of a degree: column 4 is 20 W and
// the columns run east once round the globe to column 76.
int gridColumn(int lonTenths);

// Degrees east of the 20 W meridian for a whole-degree longitude.
int eastOfSeam(int lon);
// Degrees from `from` eastward to `to`: 1 to 360 (360 when they are equal).
int eastwardExtent(int from, int to);

// The one character a code is drawn as: the second character when the first
// is blank; "-1".."-9" bytes 208..200; "10".."35" A-Z; "36".."61" a-z;
// "62".."99" bytes 128..165; any other code its first character.
char mapSymbol(Code code);

// The sums of sines and cosines of the cases' whole-degree longitudes, in
// single precision, and the average longitude they give.
class LongitudeSums {
 public:
  void add(int lonDegrees);
  // Whole degrees, truncated; 0 when both sums are exactly 0.
  int average() const;

 private:
  float sinSum_ = 0;
  float cosSum_ = 0;
};

// The auto-zoom window from the extreme latitudes and the eastern and western
// longitudes measured round the average, widened or heightened towards a
// 2:1 shape; latExtent0 and lonExtent0 are the unadjusted extents.
AutoZoomWindow autoZoomShape(int northernmost, int southernmost, int east, int west);

}  // namespace korvel
