// The world map of the working variables, with zoom.
//
// mapVariables() is the main menu's map command: it shows the help text
// (unless a zoom is in force), loads the map files once per case selection,
// lets the user choose variables and, for each one, draws the world map or
// the zoomed map with one character per case, on the screen and, when
// `toFile` is set and the menu opened an output file, into that file as well.
// It always ends with the output file closed. A zoom the user keeps stays in
// force for the next map command (session.map.zoomed).
//
// When the output file's name ends in ".htm" or ".html" (any letter case),
// the file receives one web page with every map of the command as a picture
// (map/map_page.h) instead of the character maps and the help text; the
// screen is the same as for any output file. The page is written when the
// command ends (also when the input ends during it); a failed write is
// reported like any output file that cannot be written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"

namespace korvel {

class MapPage;  // map/map_page.h

// `labels` gives the value labels that the web page shows beside the codes.
void mapVariables(Session& session, bool toFile, const CodebookLookup& labels);

// A record about the map just printed (a figure computed from it, say): on
// the screen and, in the file form, into the output file; when the maps go to
// a page (`page`, while the map command makes one), its text (without the
// carriage-control character) becomes a line under that map's figure.
void noteUnderMap(Session& session, MapPage* page, std::string_view record);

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
