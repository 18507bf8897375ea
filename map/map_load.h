// Loading the map files for the selected cases: the base map with its titles,
// the coordinates of every selected case, and the map-set file that moves
// crowded cases to cells of their own.
#pragma once

#include "core/session.h"

namespace korvel {

// Reads the three map files named by the dataset descriptor and places every
// selected case (session.data.caseList[1..caseCount]) on the world grid.
//
// On success: map.loaded is set; map.title and map.baseMap hold the base map
// file (kept as they were when that file is missing); every placement of
// positions 1..caseCount holds its coordinates, and its world cell in both
// baseRow/baseCol and row/col; map.autoZoom, map.averageLongitude and
// map.southernOverflow are set. Returns true.
//
// Returns false, with map.loaded clear so that the next request tries again,
// when the coordinates file is missing or one of its records cannot be read;
// the message has been shown.
bool loadMapData(Session& session);

}  // namespace korvel
