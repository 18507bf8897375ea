// korvel-db export: every case and variable of a dataset as CSV.
//
// exportDataset() reads KORVEL.DIR and the chosen descriptor with the
// program's own descriptor reader and fetches the codes with the program's
// retrieval, block by block (at most 225 cases and 149 variables at a time),
// so the file shows exactly what KORVEL would retrieve. The variables of
// case-label entries are left out. The CSV has a header line "case,1,2,..."
// (the variable numbers) and one line per case: its number, then each code
// without its blanks (" 5" is 5, " ." is .).
//
// `dataset` is the dataset's number in the program's list (1 for the first
// dataset of KORVEL.DIR) or its descriptor's name. What the program says
// while reading (missing files, read errors) is returned in `messages`; the
// file is written even then. An existing file of the database folder is never
// overwritten.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dbtool/problem.h"

namespace korvel::db {

struct ExportResult {
  int cases = 0;
  int variables = 0;
  std::vector<std::string> messages;  // the program's messages, without their carriage control
};

bool exportDataset(const std::filesystem::path& dbFolder, const std::string& dataset,
                   const std::filesystem::path& outFile, ExportResult& result, Problem& problem);

}  // namespace korvel::db
