// Reading a data file made by the program (the 2 column file, with or without
// case numbers, or the reversed file): replaces the working data, or merges
// with it below the current cases (vertical) or beside the current variables
// (sideways).
//
// Contract of readDataFile:
// - Always leaves session.dataSource BytePairs. Once the named file is
//   found, session.marginals is invalid.
// - On success the working data hold the file's rows as cases, the case and
//   variable numbers kept from the file's trailer or renumbered by position,
//   every variable registered in the variable index, and the map's placement
//   cleared. The matrix is never overfilled: 150 variables are held only with
//   variables as rows, and then at most 149 cases.
// - A cancel, a refused merge, a sideways merge whose case counts differ, a
//   file without data on its first line, a read failure in the data, a
//   number line after the data that is not a list of numbers, and variable
//   numbers outside 1..MaxVarNumber all leave the working data exactly as they
//   were before the call.
#pragma once

#include "core/session.h"

namespace korvel {

void readDataFile(Session& session);

}  // namespace korvel
