// The world map of the working variables, with zoom.
//
// mapVariables() is the main menu's map command: it shows the help text
// (unless a zoom is in force), loads the map files once per case selection,
// lets the user choose variables and, for each one, draws the world map or
// the zoomed map with one character per case, on the screen and, when
// `toFile` is set and the menu opened an output file, into that file as well.
// It always ends with the output file closed. A zoom the user keeps stays in
// force for the next map command (session.map.zoomed).
#pragma once

#include <string>
#include <vector>

#include "core/session.h"

namespace korvel {

void mapVariables(Session& session, bool toFile);

// Fills map.canvas for the variable at position `v` of the VariableList: the
// base map (or blanks, when zoomed) with every drawn case's symbol, "*" where
// two or more cases share a cell.
void drawVariable(Session& session, int v);

// The records of one drawn map, titles, scales and caption included; for a
// zoomed map the latitude labels are written into map.canvas first.
std::vector<std::string> mapRecords(Session& session, int v, int variableNumber);

// Counts the cases in their current cells.
void countCells(Session& session);

}  // namespace korvel
