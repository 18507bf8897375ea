// The import of SPSS, Stata and SAS files: piece 0 names the format by its
// extension (sav, por, dta, sas7bdat, xpt); everything after the first "%%"
// line is the file. The file is read through ReadStat (after the header
// checks), turned into a dataset, coded and built in memory as the import
// would write it; nothing is written.
#include <string>
#include <string_view>

#include "dbtool/import.h"
#include "dbtool/stat_files.h"
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(statfile) {
  using namespace korvel::db;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t mark = text.find("\n%%\n");
  if (mark == text.npos || mark > 16) return;
  auto format = statFormatOf("input." + std::string(text.substr(0, mark)));
  if (!format) return;
  std::string_view file = text.substr(mark + 4);
  StatTable table;
  Problem problem;
  if (!readStatBytes(file, *format, "input", StatKeep{}, table, problem)) return;
  StatImportOptions options;
  options.file = "input." + std::string(text.substr(0, mark));
  CldfDataset dataset;
  std::vector<std::string> changes;
  if (!statToDataset(table, options, dataset, changes, problem)) return;
  CodedDataset coded;
  if (!codeDataset(dataset, coded, problem)) return;
  TextLog log;
  DatasetFiles files;
  buildDataset(dataset, coded, "FUZZ", "fuzz", log, files);
}
