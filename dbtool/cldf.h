// The contents of a CLDF structure dataset folder: societies.csv,
// variables.csv, codes.csv, data.csv and, when present, sources.bib.
//
// readCldfFolder() reads every file before it returns, checks the columns it
// needs and the references between the files (a data row's society, variable
// and code must exist; IDs must be unique), and keeps every row's line so
// that later steps can name it. data.csv, by far the largest, is read a piece
// at a time and only the rows the coding uses are kept, with the number of
// rows left out and the sources every row names. Texts stay in UTF-8 here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/layout.h"
#include "database/descent.h"
#include "dbtool/bibtex.h"
#include "dbtool/problem.h"

namespace korvel::db {

struct Society {
  int line = 0;
  std::string id, name, region;
  std::optional<double> latitude, longitude;  // nothing when empty or not a number
  std::string latitudeText, longitudeText;    // as written, for the report
  std::string glottocode;                     // as written; empty when none is given
};

enum class VariableType { Categorical, Ordinal, Continuous };

struct Variable {
  int line = 0;
  std::string id, name, description, unit;
  VariableType type = VariableType::Categorical;
  std::vector<std::string> categories;  // topics, blanks trimmed
};

struct CodeEntry {
  int line = 0;
  std::string id, variableId, name, description;
  std::string value;     // the code itself: the ID after "VARIABLE-"
  bool missing = false;  // the code NA
};

// One data row as the coding takes it; the text of its value is kept by the
// DataRows that hold it.
struct DataRow {
  int line = 0;
  int society = 0;            // index into societies
  int variable = 0;           // index into variables
  int code = -1;              // index into codes, -1 without a Code_ID
  std::uint32_t valueAt = 0;  // where its value is in the texts of its DataRows
};

// Data rows with the texts of their values: a row takes 20 bytes, and a value
// met shortly before is stored once. The texts stay far below 4 GiB, as
// data.csv is at most MaxCldfDataBytes and the statistics files' rows are
// made a block at a time.
class DataRows {
 public:
  void add(int line, int society, int variable, int code, std::string_view value);
  std::string_view value(const DataRow& row) const {
    size_t at = row.valueAt, size = 0;
    for (int shift = 0;; shift += 7) {
      const auto b = static_cast<unsigned char>(texts_[at++]);
      size |= static_cast<size_t>(b & 0x7F) << shift;
      if (b < 0x80) break;
    }
    return std::string_view(texts_).substr(at, size);
  }
  // Room for this many rows, so that no row is moved while they are added.
  void reserve(size_t rows) { rows_.reserve(rows); }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const DataRow& operator[](size_t k) const { return rows_[k]; }
  std::vector<DataRow>::const_iterator begin() const { return rows_.begin(); }
  std::vector<DataRow>::const_iterator end() const { return rows_.end(); }
  // No rows, and their memory given back.
  void clear();

 private:
  std::vector<DataRow> rows_;
  std::string texts_;                  // each value: its length in 7-bit groups (the last below 128), then its bytes
  std::vector<std::uint32_t> recent_;  // by a hash of a text: where it was stored last, plus 1
};

struct CldfDataset {
  std::string folderName;
  // From the dataset's own description (dbtool/source_import.h): its title
  // and ID, and the name its files are made from (empty: the folder's name).
  std::string title, datasetId, filesName;
  // Every column of the societies table, and each society's fields in them.
  std::vector<std::string> societyHeader;
  std::vector<std::vector<std::string>> societyFields;
  // Where the dataset came from, for the descriptor ("CLDF P") and the report.
  std::string sourceKind = "CLDF";
  std::string societiesFile = "societies.csv";
  bool coordinateColumns = true;     // false: none of the societies has coordinates given
  bool listsUnlabelledCodes = true;  // false: a code without a label has no codebook line
  std::vector<Society> societies;
  std::vector<Variable> variables;
  std::vector<CodeEntry> codes;
  // Of the rows of data.csv only those the coding uses are kept: for each
  // society and variable the first row with a value (a code that is not
  // NA, or a value that is neither empty nor NA).
  DataRows data;
  size_t rowsNotKept = 0;                                // the other rows of data.csv
  std::vector<int> unusedRows;                           // by variable: rows after the first of their society
  std::vector<std::vector<std::string>> societySources;  // by society, the BibTeX keys of its rows, first use first
  // The rows of data.csv (and those added to `data` since).
  size_t dataRowCount() const { return data.size() + rowsNotKept; }
  bool hasSources = false;
  std::vector<BibEntry> sources;
  // The source names each society's language (a Glottocode column, or
  // --glottocode): the import then adds the language families.
  bool glottocodeColumn = false;
  // Filled by addLanguageFamilies (dbtool/descent_import.h): one a society,
  // or empty when the dataset gets no family file.
  std::vector<SocietyDescent> descent;
};

inline constexpr int MaxImportVariables = 2000;
// The case count of a descriptor is a 16-bit number.
inline constexpr int MaxImportSocieties = layout::descriptor::MaxCases;
// The largest data.csv read: it is read a piece at a time, and only the rows
// the coding uses are kept.
inline constexpr std::uintmax_t MaxCldfDataBytes = std::uintmax_t{1} << 30;

bool readCldfFolder(const std::filesystem::path& folder, CldfDataset& out, Problem& problem);
// The same through `files`, whose resolved paths the folder's files are.
bool readCldfFolder(const FileSystem& files, const std::filesystem::path& folder, CldfDataset& out, Problem& problem);

// Reads a number written in decimal form ("12", "-3.5", "1e3"); nothing otherwise.
std::optional<double> parseNumber(std::string_view text);

// The text without blanks (and tabs) at either end.
std::string trim(std::string_view text);
std::string_view trimmed(std::string_view text);

}  // namespace korvel::db
