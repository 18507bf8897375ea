/*
 * Decides which column names mean coordinates and turns a finished table into a file on the disk.
 * Without ReadStat both readers are replaced by stubs that only report the missing support, and
 * the writer stops on the same message at run time. The writer builds the whole file in memory
 * before it touches the disk.
 */
#include "dbtool/stat_files.h"

#include <cctype>

#include "dbtool/write_files.h"

namespace korvel::db {

bool latitudeName(std::string_view n) { return n == "lat" || n == "latitude"; }
bool longitudeName(std::string_view n) { return n == "lon" || n == "long" || n == "lng" || n == "longitude"; }

namespace {
constexpr const char* NotInBuild =
    "SPSS, Stata and SAS files are not in this build of korvel-db (it was built without ReadStat)";
}

#ifndef KORVEL_HAVE_READSTAT

// A build without ReadStat (the Windows build has none).

bool readStatBytes(std::string_view, StatFormat, const std::string& fileName, const StatKeep&, StatTable&,
                   Problem& problem) {
  return failWith(problem, {fileName, 0, NotInBuild});
}

bool readStatFile(const std::filesystem::path& file, StatFormat, const StatKeep&, StatTable&, Problem& problem) {
  return failWith(problem, {file.string(), 0, NotInBuild});
}

#endif

bool writeStatFile(const StatTable& table, const std::filesystem::path& path, StatFormat format,
                   std::vector<std::string>& notes, Problem& problem) {
  if (!statFilesAvailable()) return failWith(problem, {path.string(), 0, NotInBuild});
  StatWriteOptions options;
  std::string extension = path.extension().string();
  for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // Only the lower-cased extension asks for compression: "X.ZSAV" gives it, "x.sav" does not.
  options.compressed = extension == ".zsav";
  std::string bytes, why;
  std::vector<std::string> said;
  if (!statFileBytes(table, format, options, bytes, said, why))
    return failWith(problem, {path.string(), 0, "cannot be written: " + why + "; nothing was written"});
  // A file may appear after the caller's own check, so the write itself reports an existing one.
  switch (writeWhole(path, bytes, false, &why)) {
    case WriteResult::Written:
      break;
    case WriteResult::Exists:
      problem = {path.string(), 0, "exists already: it is not overwritten"};
      return false;
    case WriteResult::Failed:
      problem = {path.string(), 0, "cannot be written: " + why + " (nothing is left behind)"};
      return false;
  }
  // Reached only once the file is written, so a failure adds no notes.
  notes.insert(notes.end(), said.begin(), said.end());
  return true;
}

}  // namespace korvel::db
