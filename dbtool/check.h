// korvel-db check: every problem of a database that would make KORVEL stop,
// refuse, misread or show less than the files promise.
//
// checkDatabase() reads KORVEL.DIR and every descriptor it lists by the same
// column rules and file-name rules as the program (names resolved without
// regard to letter case, fields read by the console's field rules), and then
// every file a descriptor names. It opens files for reading only. Each
// problem names the file and, where there is one, the line (or record).
//
// What is checked: files that are missing; descriptor lines that are missing
// or do not hold numbers where they must; data-file entries (more than 71,
// more than 150 variables, a variable count below 0 (KORVEL ends the list
// there), a layout kind outside 0..5, record lengths that do
// not divide the file size or do not hold the entry's fields, fewer records
// than cases, format lines that are missing, do not parse or do not give the
// entry's variable count, more than 24 of them); more than 2,000 variables;
// the case-label file (its kind and its lines); coordinates records (numbers,
// one per case); map-set lines; the base map's 28 lines; sample parts and
// their case numbers; variable options and their lists; codebook and
// bibliography indexes (ranges, files, numbers) and whether every data
// variable and every case has its section; the family file beside the
// descriptor, where there is one (its lines by database/descent.h, one a
// case).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dbtool/problem.h"

namespace korvel::db {

struct CheckReport {
  int datasets = 0;  // descriptors checked
  std::vector<Problem> problems;
  std::vector<std::string> checked;  // one line per descriptor: what it holds
};

void checkDatabase(const std::filesystem::path& folder, CheckReport& report);

}  // namespace korvel::db
