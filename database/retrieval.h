// The retrieval: reads the codes of the new variables for every listed case
// from the dataset's data files into the code matrix.
//
// REQUIRES the variable list as the variable selection leaves it: the kept
// variables (session.selection.keptCount, add mode) first, then the new ones.
//
// Afterwards: the cells of the new variables hold their codes, or MISSING
// where a file is missing, a record could not be read, or a file of lines
// ended early; the variable index points to every listed variable (a kept
// variable wins over a new one with the same number); keptCount is 0;
// session.dataSource tells the kind of the files read; the selection's
// lastFileFound holds the last existence check. Each data file that holds a wanted variable is opened once
// and read once per case, in case order; database files are only read.
#pragma once

#include "core/session.h"

namespace korvel {

void retrieveVariables(Session& session);

}  // namespace korvel
