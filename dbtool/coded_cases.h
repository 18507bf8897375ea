// How many cases of a dataset have a code for a variable: the cells that the
// program's retrieval would fill with something other than missing (" .") or
// two blanks, over cases 1 to the dataset's number of cases.
//
// countCodedCases() reads each data file that holds a wanted variable once,
// from its start. Files of layout kinds 0 to 3 (and negative kinds) are read
// in large runs of whole records and cut by the same rules as the retrieval's
// (text records lose their line end first; a record cut short by the end of
// the file keeps the fields it holds); files read through a format (kinds 4
// and above) go through the program's own retrieval, a block of cases and
// variables at a time. A file that is missing or cannot be read counts no
// case and is named in `notes`; a variable that no entry holds counts none.
// Files are only read.
#pragma once

#include <string>
#include <vector>

#include "core/dataset.h"
#include "core/files.h"

namespace korvel::db {

// `wanted`: variable numbers (any order, no repeats). The result holds one
// count for each, in the same order.
std::vector<int> countCodedCases(FileSystem& files, const DatasetTables& tables, int cases,
                                 const std::vector<int>& wanted, std::vector<std::string>& notes);

// True when a cell holds a code: neither missing nor blank.
inline bool isCoded(Code code) { return code != MISSING && code != Code{' ', ' '}; }

}  // namespace korvel::db
