// What the header of an SPSS, Stata or SAS file promises, checked against the
// file's size before the file is parsed.
//
// The counts a header gives (cases, variables, the page size) decide how much
// the parser reads and allocates. Where every valid file must be at least so
// large for its counts (each case of an uncompressed file takes its record,
// each variable its dictionary entry, each page its page size), a file
// smaller than that is refused here, with what does not fit.
#pragma once

#include <string>
#include <string_view>

#include "dbtool/stat_files.h"

namespace korvel::db {

// Empty when the header is consistent with the size (or not checkable); what
// is wrong otherwise.
std::string statHeaderProblem(std::string_view bytes, StatFormat format);

// A portable file's character table (the 256 characters after the 200 of the
// splash strings, line ends not counted) may give one byte for several
// characters: PSPP writes the digits, "$" and "-" again in positions of
// characters of its own. The reader takes such a byte for the later
// character, so every digit of the file would misread. Each byte is kept at
// its first position and its later repeats made "0", the table's mark of an
// unused position. Returns the number of entries changed.
int repairPortableTable(std::string& bytes);

}  // namespace korvel::db
