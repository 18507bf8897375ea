// From a dataset of a database to a StatTable, and the export.
#include <algorithm>
#include <cmath>
#include <map>

#include "codebook/book_files.h"
#include "core/console.h"
#include "core/files.h"
#include "core/format.h"
#include "core/layout.h"
#include "database/database_files.h"
#include "dbtool/stat_files.h"
#include "map/map_grid.h"

namespace korvel::db {

// Clears `out` before anything can fail, so a dataset that is not retrieved leaves an empty table.
// The counts in `result` come from the retrieved dataset, not from the columns of the table.
bool statTableOf(const std::filesystem::path& dbFolder, const std::string& dataset, StatTable& out,
                 ExportResult& result, Problem& problem, StatFormat format) {
  out = {};
  RetrievedDataset d;
  if (!retrieveDataset(dbFolder, dataset, true, d, problem)) return false;
  result.messages = d.messages;
  result.cases = d.cases;
  result.variables = static_cast<int>(d.variables.size());
  DiskFileSystem files(dbFolder);
  ExportTarget target;
  target.format = format;
  // The format travels inside the target, so the table is already shaped for it when
  // writeStatFile() gets it.
  out = datasetTable(files, d, target);
  return true;
}

bool statExport(const std::filesystem::path& dbFolder, const std::string& dataset, const std::filesystem::path& outFile,
                StatFormat format, ExportResult& result, std::vector<std::string>& notes, Problem& problem) {
  result = {};
  std::error_code ec;
  // exists() follows a link, so a link to a missing file counts as absent; is_symlink() refuses
  // that too. The forms with `ec` report errors without throwing. This comes first, before the
  // retrieval.
  if (std::filesystem::exists(outFile, ec) || std::filesystem::is_symlink(outFile, ec))
    return failWith(problem, {outFile.string(), 0, "exists already: it is not overwritten"});
  StatTable table;
  if (!statTableOf(dbFolder, dataset, table, result, problem, format)) return false;
  DiskFileSystem files(dbFolder);
  if (isDatabasePath(files, outFile))
    return failWith(problem, {outFile.string(), 0, "is a file of the database: it is not written"});
  table.format = format;
  if (!writeStatFile(table, outFile, format, notes, problem)) return false;
  return true;
}

}  // namespace korvel::db
