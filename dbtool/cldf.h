// The contents of a CLDF structure dataset folder: societies.csv,
// variables.csv, codes.csv, data.csv and, when present, sources.bib.
//
// readCldfFolder() reads every file whole before it returns, checks the
// columns it needs and the references between the files (a data row's
// society, variable and code must exist; IDs must be unique), and keeps every
// row's line so that later steps can name it. Texts stay in UTF-8 here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

struct DataRow {
  int line = 0;
  int society = 0;   // index into societies
  int variable = 0;  // index into variables
  std::string value;
  int code = -1;                     // index into codes, -1 without a Code_ID
  std::vector<std::string> sources;  // BibTeX keys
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
  std::vector<DataRow> data;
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
inline constexpr int MaxImportSocieties = 32767;

bool readCldfFolder(const std::filesystem::path& folder, CldfDataset& out, Problem& problem);

// Reads a number written in decimal form ("12", "-3.5", "1e3"); nothing otherwise.
std::optional<double> parseNumber(const std::string& text);

// The text without blanks (and tabs) at either end.
std::string trim(std::string_view text);

}  // namespace korvel::db
