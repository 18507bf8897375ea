// The code grid on the screen: the working codes as rows of two-character
// cells, one row per case (normal) or, with `reversed`, one row per variable.
// The grid goes to the screen only; nothing is asked and nothing can fail.
//
// Layout of both forms (for the reversed form read "case" for "variable" in
// the header and "variable" for "case" in the rows):
// - A title record, then the numbers of the odd positions and of the even
//   positions, each in 4 columns and staggered so that a number ends in the
//   last column of its cell. The first record of each list holds up to 18
//   numbers after an indent of 4 (odd) or 6 (even) blanks; the following
//   records hold 19 numbers after no indent (odd) or 2 blanks (even). When a
//   list fills its first record exactly, an empty record follows it.
// - A second title record, then one row per case: the case number in 5
//   columns and a blank, then the cells. A row wraps after the cells of
//   positions 36, 74, 112, 150 and 188: the screen line ends and the rest
//   follows a blank on the next line. A blank ends the row.
// A header number of 1000 or more that begins a continuation record gives
// its first digit to the carriage control, as every record does.
//
// Neither form changes the working data or its orientation.
#pragma once

#include "core/notices.h"
#include "core/session.h"

namespace korvel {

// Shows the grid. The normal form is preceded by the missing-file warning
// when the selection's last existence check found no database file
// (session.selection.lastFileFound false); the
// reversed form has no warning.
void displayCodeGrid(Session& session, bool reversed);

}  // namespace korvel
