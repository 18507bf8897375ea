// korvel-db export: every case and variable of a dataset as CSV.
//
// exportDataset() reads KORVEL.DIR and the chosen descriptor with the
// program's own descriptor reader and fetches the codes with the program's
// retrieval, block by block (at most 225 cases and 149 variables at a time),
// so the file shows exactly what KORVEL would retrieve. The variables of
// case-label entries are left out. The CSV has the columns of the session's
// export of the working data (datafiles/working_export.h) for every case:
// case, id, name, glottocode, region, lat and lon where the
// database has them, then each variable under its source name (else
// V<number>), codes without their blanks, missing codes (" .", "-1" to "-9")
// empty.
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

#include "core/dataset.h"
#include "core/working_data.h"
#include "datafiles/working_export.h"
#include "dbtool/problem.h"
#include "dbtool/write_files.h"

namespace korvel::db {

struct ExportResult {
  int cases = 0;
  int variables = 0;
  std::vector<std::string> messages;  // the program's messages, without their carriage control
};

// The codes of every case and variable of a dataset, fetched by the
// program's retrieval; with `withLabels`, also each case's label (the pieces
// of the first case-label entry joined, as the program reads them).
struct RetrievedDataset {
  DatasetTables tables;
  int cases = 0;
  std::vector<int> variables;       // variable numbers, case-label entries left out
  std::vector<Code> cells;          // case-major: cells[c * variables.size() + v]
  std::vector<std::string> labels;  // by case, 16 characters each, when asked for
  std::vector<std::string> messages;
};

bool retrieveDataset(const std::filesystem::path& dbFolder, const std::string& dataset, bool withLabels,
                     RetrievedDataset& out, Problem& problem);

// The table of a retrieved dataset for the shared export writer, in the
// columns of the session's export (`target` decides how missing codes and
// names are written); `files` is the database folder.
StatTable datasetTable(const FileSystem& files, const RetrievedDataset& retrieved, const ExportTarget& target);

// `folder`: where the file is written (the disk, or files in memory for tests).
bool exportDataset(const std::filesystem::path& dbFolder, const std::string& dataset,
                   const std::filesystem::path& outFile, ExportResult& result, Problem& problem,
                   WriteFolder& folder = diskWriteFolder());

}  // namespace korvel::db
