// The reading of SPSS, Stata and SAS files by the import: the first line
// names the format by its extension (sav, zsav, por, dta, sas7bdat, xpt),
// optionally followed by the columns the import is told to take, in the
// order of its options and separated by blanks: the case labels, latitude,
// longitude, region and glottocode ("-" for one not given; "sav NAME - -
// AREA" names the labels and the regions); everything after the first "%%"
// line is the file. The file is checked, read through ReadStat with those
// columns kept and turned into the dataset form of the import (societies,
// variables, codes and data rows), as korvel-db import reads it.
//
// The coding and the building of the dataset's files are not run here: they
// are the same for every source and the cldf target runs them; here they
// would take most of a run for the societies of a long table.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "dbtool/import.h"
#include "dbtool/stat_files.h"
#include "fuzz/harness.h"

namespace {

// The blank-separated words of `line`, at most `words.size()` of them.
template <size_t N>
size_t wordsOf(std::string_view line, std::array<std::string, N>& words) {
  size_t n = 0;
  while (n < N) {
    size_t start = line.find_first_not_of(' ');
    if (start == line.npos) break;
    line.remove_prefix(start);
    size_t end = std::min(line.find(' '), line.size());
    words[n++] = std::string(line.substr(0, end));
    line.remove_prefix(end);
  }
  return n;
}

}  // namespace

KORVEL_FUZZ_TARGET(statfile) {
  using namespace korvel::db;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t mark = text.find("\n%%\n");
  if (mark == text.npos || mark > 160) return;
  std::array<std::string, 6> words;
  if (wordsOf(text.substr(0, mark), words) == 0) return;
  StatImportOptions options;
  options.file = "input." + words[0];
  auto format = statFormatOf(options.file);
  if (!format) return;
  std::string* columns[] = {&options.labels, &options.lat, &options.lon, &options.region, &options.glottocode};
  StatKeep keep;
  for (size_t k = 0; k < 5; ++k) {
    if (words[k + 1].empty() || words[k + 1] == "-") continue;
    *columns[k] = words[k + 1];
    keep.names.push_back(words[k + 1]);
  }
  std::string_view file = text.substr(mark + 4);
  StatTable table;
  Problem problem;
  if (!readStatBytes(file, *format, "input", keep, table, problem)) return;
  CldfDataset dataset;
  std::vector<std::string> changes;
  statToDataset(table, options, dataset, changes, problem);
}
