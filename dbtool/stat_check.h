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

}  // namespace korvel::db
