// The working data out of a session for a statistics package: when the
// output file named at the main menu ends in .csv, .sav, .zsav, .por, .dta,
// .xpt or .sas7bdat (any letter case), the writer of choice 3 writes that
// format instead of asking for a layout.
//
// What is written: one row per selected case in the working order, with the
// columns `case` (the case number), `id`, `name`, `glottocode`, `region`,
// `lat` and `lon` where the database has them (the societies
// table of the import, database/source_tables.h; without it the case label,
// the sample part that lists the case and the coordinates file), then each
// saved variable under its name in its source (else V<number>) with its title
// as variable label (and how it was recoded), its current codes as integers
// (a variable with a code that is not a number as strings), its current value
// labels, and " ." and "-1" to "-9" as missing: user-missing in SPSS system
// files, missing in portable, Stata and SAS files, empty in CSV. A binned variable with raw
// values in the source tables is followed by `<name>_raw`, the raw value.
//
// Contract:
// - exportTargetOf() is nothing for every other name, and then the writer
//   runs as it always did.
// - workingTable() reads the database's files only; it never changes the
//   working data and writes nothing to the screen.
// - writeWorkingExport() REQUIRES session.output.file open; it writes the whole
//   file and says what it wrote, or, in a build without ReadStat, says that
//   the binary formats are not available and writes nothing (CSV is always
//   written). Stata files are format 115 (Stata 12), which every Stata reader
//   reads; their texts are Latin-1.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/codebook_state.h"
#include "core/dataset.h"
#include "core/session.h"
#include "datafiles/stat_table.h"

namespace korvel {

struct ExportTarget {
  bool csv = false;
  StatFormat format = StatFormat::Sav;  // when not csv
  bool compressed = false;              // .zsav
};

std::optional<ExportTarget> exportTargetOf(std::string_view outputName);

// What a table is made from: the rows' case numbers, the columns' variable
// numbers, the code of each row and column, and each row's case label (code
// page 437; none: no labels). The working data give one, korvel-db export
// the whole dataset.
struct ExportRows {
  std::vector<int> cases;
  std::vector<int> variables;
  std::function<Code(size_t row, size_t column)> cell;
  std::function<std::string(size_t row)> caseLabel;
};

// The table of `rows` for a dataset of the database in `files`: the columns
// described above, the society columns from the dataset's source tables or
// its parts list, coordinates file and case labels.
StatTable exportTable(const FileSystem& files, const DatasetTables& dataset, const ExportRows& rows,
                      const CodebookLookup& labels, const ExportTarget& target);

// The saved variables by number and by their position in the working data.
StatTable workingTable(const Session& session, std::span<const int> numbers, std::span<const int> positions,
                       const CodebookLookup& labels, const ExportTarget& target);

// The CSV form of a table: a header of the column names, then one record per
// row; missing values empty, numbers as whole numbers where they are.
std::vector<std::string> csvRecords(const StatTable& table);

void writeWorkingExport(Session& session, const ExportTarget& target, std::span<const int> numbers,
                        std::span<const int> positions, const CodebookLookup& labels);

}  // namespace korvel
