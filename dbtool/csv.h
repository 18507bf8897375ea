// A reader of CSV text with a header line (RFC 4180): fields separated by
// commas, optionally in double quotes; inside quotes commas and line breaks
// are part of the field and "" is one quote. Either line end is accepted, a
// byte-order mark at the start is skipped, and empty lines are passed over.
//
// The reader is strict, because a quietly misread row would put codes into
// the wrong cells: a quote inside an unquoted field, text after a closing
// quote, a quote left open at the end, a row whose field count differs from
// the header's, and bytes that are not UTF-8 are refused with the line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dbtool/problem.h"

namespace korvel::db {

struct CsvRow {
  int line = 0;  // the line on which the row starts
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;

  // The position of the named column, or -1.
  int column(std::string_view name) const;
};

// Reads `text` (the contents of `fileName`) into `out`. On a malformed input
// returns false with the problem in `problem`; `out` is then incomplete.
bool parseCsv(std::string_view text, const std::string& fileName, CsvTable& out, Problem& problem);

// The same without keeping the rows: `header` gets the header line, then
// `row` each row as it is read (its fields are reused for the next row). A
// false from `header` or `row` stops the reading with false, and the problem
// is theirs to give.
bool parseCsvRows(std::string_view text, const std::string& fileName,
                  const std::function<bool(std::vector<std::string>& header)>& header,
                  const std::function<bool(const CsvRow& row)>& row, Problem& problem);

}  // namespace korvel::db
