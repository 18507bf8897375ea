// The land of the world for maps drawn as pictures: the outer rings of the
// country polygons of a public-domain world map at a scale of 1:110 million,
// compiled into the program (map/world_land.cc is written by
// tools/make_land.py from tools/world-land-110m.txt).
//
// landPoints() holds longitude, latitude, longitude, latitude, ... in
// hundredths of a degree (east and north positive, longitudes -180 to 180);
// landRingSizes() the number of points of each ring, in order. A ring is
// closed: its last point joins its first. Filled, the rings give the land;
// outlined, the country borders too. Rings that meet the 180 meridian end on
// it, so the world can be drawn from any meridian by shifting whole rings.
#pragma once

#include <cstdint>
#include <span>

namespace korvel {

std::span<const uint16_t> landRingSizes();
std::span<const int16_t> landPoints();

}  // namespace korvel
