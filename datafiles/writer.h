// Writing the working data into the output file opened by the main menu, in
// the layout the user chooses.
//
// Contract:
// - writeDataFile and writeReversedFile REQUIRE session.output.file open (the
//   main menu opened it under session.output.name). They ask for the
//   variables to save and, writeDataFile, the output format, then write that
//   layout into the output file. Cancelling at either question writes nothing. The working data are
//   never changed; the SYSTAT layouts may bring session.marginals up to date.
// - The PLEXA pair closes the output file after its rows and leaves the .vas
//   file open in session.output.file (name in session.output.name) for the main
//   loop to close; a name that is not NAME.EXT within its first 11 characters
//   leaves the rows written, no .vas file, and the output closed.
// - writeReversedFile writes one record per saved variable instead of one per
//   case.
// - Every disk record ends in CR LF; the Rapid Access layouts are one record
//   with nothing between the cells.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/codebook_state.h"
#include "core/session.h"

namespace korvel {

// `isDatabaseFile` tells the names no output may replace (the .vas file of
// the PLEXA pair is refused under one of them).
using NameCheck = std::function<bool(std::string_view name)>;
// When the output file's name asks for a statistics package's file (.csv,
// .sav, ...; datafiles/working_export.h), the variables to save are written
// in that format with `labels` (the current value labels) and no layout is
// asked for.
void writeDataFile(Session& session, const NameCheck& isDatabaseFile, const CodebookLookup& labels = {});
void writeReversedFile(Session& session);

// Each number in a record of its own, in the narrowest width: 1 column below
// 10, 2 below 100, 3 below 1000, else 4 (with `large`, 5 from 10000 on). A
// number that does not fit its width (10000 and more without `large`, or
// negative) fills it with asterisks.
void writeNumberList(Session& session, std::span<const int> numbers);
std::string narrowNumber(int value, bool large = false);

// The one-character form of a code: its first character unless that is a
// blank, then its second (" 5" -> '5', "10" -> '1', "-3" -> '-').
char oneCharCode(Code code);

// The 7-character case-number suffix: 3 blanks and four digits with leading
// zeros; a number outside 0..9999 shows asterisks for the digits. With
// `fiveDigits` (--large, a list that holds a number above 9999) the suffix
// has 8 characters, five digits, for numbers up to 99999.
std::string caseNumberSuffix(int caseNumber, bool fiveDigits = false);

}  // namespace korvel
