// The zoom: a window of latitudes and longitudes, typed by the user or
// proposed by the program, stretched over map rows 1 to 22 and columns 4 to
// 69, with a longitude scale above and below and a latitude scale at the left.
#pragma once

#include <array>

#include "core/map_state.h"
#include "core/session.h"

namespace korvel {

// Asks for a window until the user accepts one: the auto-zoom offer, or the
// typed window with its checks, each shown as a frame of "#" on map.canvas.
// Then rounds the window to the scale steps, computes both scales, gives every
// selected case its zoomed cell in row/col (0 when outside the window) and
// recounts map.cellCount. Leaves map.zoomed set.
// REQUIRES map.loaded (the placements and map.autoZoom are those of the cases).
void setUpZoom(Session& session);

// Widens the window eastward to a multiple of 8 degrees and northward to a
// multiple of 4 degrees, so that the scale steps are whole degrees.
void roundZoomWindow(ZoomWindow& window);

// Nine longitudes from `left` eastward in equal steps, and five latitudes from
// `upper` down in equal steps (entries 1..9 and 1..5).
void computeZoomScales(const ZoomWindow& window, std::array<int, 10>& longitudeScale,
                       std::array<int, 6>& latitudeScale);

// The zoomed cells of the selected cases and their counts. The window's upper
// latitude is raised by 1 when it equals the lower one and a case lies in it.
void placeZoomed(Session& session);

// The window's frame in "#" on the world grid; rows outside the grid are left
// out.
void drawFrame(MapGrid& canvas, const ZoomWindow& window);

}  // namespace korvel
