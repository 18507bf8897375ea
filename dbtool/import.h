// korvel-db import: a CLDF structure dataset becomes a dataset of a KORVEL
// database.
//
// importDataset() reads the CLDF folder whole, codes it (coding.h), builds
// every file in memory and only then writes them into the database folder:
// the dataset's files first, each a new file (no existing file is ever
// overwritten: the dataset takes a name prefix that no file of the folder
// uses), and KORVEL.DIR last, created with a title record or extended by one
// line. On a refusal nothing has been written; when a write fails, the files
// written so far are removed again, and none is left half written.
//
// The files of a dataset with prefix P (1 to 4 letters or digits, from the
// CLDF folder's name):
//   P.DSC        descriptor                 P.LAB       case labels (kind 5, "(8A2)")
//   P01.DAT ...  data, 150 variables each   PPRT.LST    sample-parts list, P01.LST ... parts by region
//   POPT.LST     variable options by category
//   PCRD.DAT     coordinates                PMAP.SET    map set (empty)   PWLD.MAP  base map
//   PBIB.IDX     bibliography index         PB01.TXT ... bibliography, 100 societies each
//   PCBK.IDX     codebook index             PC01.TXT ... codebooks, one per data file
//   P.TYP        variable types (database/variable_types.h): NOMINAL for categorical
//                variables, ORDINAL, CONTINUOUS (binned) as the source says
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/working_data.h"
#include "dbtool/charset.h"
#include "dbtool/cldf.h"
#include "dbtool/coding.h"
#include "dbtool/problem.h"
#include "dbtool/write_files.h"

namespace korvel::db {

// How the writer spreads a dataset over files; the limits of the files
// themselves are those of core/layout.h.
inline constexpr int VariablesPerDataFile = MaxVars;  // what one record can give
inline constexpr int SocietiesPerBibliographyFile = 100;

struct ImportOptions {
  std::filesystem::path cldfFolder;
  std::filesystem::path dbFolder;
  std::string title;              // the dataset's description in KORVEL.DIR; empty for a default
  WriteFolder* folder = nullptr;  // where the files are written; the disk when null
};

// One file of a dataset, built and not yet written.
struct BuiltFile {
  std::string name;
  std::string bytes;
  std::string what;  // what it holds, for the report
  // A file too large to build whole: its bytes made as it is written (then
  // `bytes` is empty). It may read the dataset it was built from, which must
  // outlive it.
  FilePieces pieces = nullptr;
};

// The files of one dataset.
struct DatasetFiles {
  std::string prefix;
  std::string descriptor;
  std::vector<BuiltFile> files;      // the descriptor first
  std::string directoryRecord;       // the KORVEL.DIR line, without its line end
  std::vector<std::string> changes;  // what had to change beyond the coding
};

// Builds every file of the dataset with the given prefix.
void buildDataset(const CldfDataset& in, const CodedDataset& coded, const std::string& prefix,
                  const std::string& description, TextLog& log, DatasetFiles& out);

// The prefix for a CLDF folder name: its first letters and digits, upper case,
// at most 4 (DATA when there are none), with the last characters replaced by
// a number when a file of `taken` (lower-case names) would clash.
std::string choosePrefix(const std::string& folderName, const std::vector<std::string>& takenLowerCase);

// Writes the dataset's files into the database folder and then KORVEL.DIR
// (`directoryPath`, replaced by `newDirectory`), each file through a
// temporary name (write_files.h): a failure leaves none of them behind, and
// no existing file is replaced but the directory.
bool writeDataset(const std::filesystem::path& dbFolder, const DatasetFiles& files,
                  const std::filesystem::path& directoryPath, const std::string& newDirectory, Problem& problem,
                  WriteFolder& folder = diskWriteFolder());

// Reads, codes, builds and writes. `report` gets what was read, every file
// written and every value that had to change.
bool importDataset(const ImportOptions& options, std::vector<std::string>& report, Problem& problem);

// Builds and writes a dataset read and coded by any importer into
// options.dbFolder (which must be a folder); the report starts with `readLine`.
bool writeDataset(const ImportOptions& options, const CldfDataset& in, const CodedDataset& coded,
                  const std::string& readLine, std::vector<std::string>& report, Problem& problem);

}  // namespace korvel::db
