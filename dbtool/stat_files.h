// korvel-db and the files of the statistics packages: SPSS system and
// portable files (.sav, .por), Stata files (.dta) and SAS data and transport
// files (.sas7bdat, .xpt), read and written through ReadStat.
//
// Both ways go through one in-memory form, the StatTable: a table of rows and
// columns with each column's name, label, value labels and missing values.
//
// Import: readStatFile() reads a file whole into a StatTable (refusing one
// whose header promises more than its bytes can hold, before the library
// parses it); statImport() turns the table into the dataset form of the CLDF
// import (each row a society, each numeric column a variable) and writes it
// with the same coding rules, dataset writer and report.
//   - A numeric column is coded like a categorical variable when it has
//     value labels and at most 99 distinct values, or when all its values are
//     whole numbers and there are at most 30 of them; any other numeric
//     column is binned by rank. Value labels become the codebook's value
//     lines, the column label the variable's title.
//   - The variable's type (database/variable_types.h): the measurement level
//     where the file gives one (nominal; ordinal; scale: ordinal when coded
//     like a categorical variable, continuous when binned); otherwise a column
//     with value labels is nominal, whole numbers without labels ordinal, and
//     a binned column continuous. A string column is nominal.
//   - System-missing values, the file's user-missing values (SPSS) and
//     tagged missing values (Stata, SAS) are " ."; the labels of missing
//     values go to the " ." line.
//   - The case labels come from `--labels` (default: the first string
//     column), the coordinates from `--lat`/`--lon` (default: columns named
//     lat, latitude, lon, long, lng, longitude in any case), the sample parts
//     from `--region`; a numeric column there gives its value labels. A
//     numeric column named "case" that holds 1, 2, ... N is the row numbers.
//     None of these columns is a variable. A string column whose texts are
//     all codes of at most 2 characters (as the export writes a variable of
//     codes that are not numbers) is a variable coded like a categorical one;
//     other string columns are left out and named in the report.
// Export: statExport() fetches every case and variable through the program's
// retrieval (as the CSV export does) and writes them in the columns of the
// session's export of the working data (datafiles/working_export.h), with the
// codebook's titles and value lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/stat_table.h"
#include "dbtool/export.h"
#include "dbtool/import.h"
#include "dbtool/problem.h"

namespace korvel::db {

using korvel::aStatFormatName;
using korvel::StatColumn;
using korvel::statFilesAvailable;
using korvel::StatFormat;
using korvel::statFormatName;
using korvel::statFormatOf;
using korvel::StatTable;
using korvel::StatValue;

// Column names taken for coordinates (lower case): lat, latitude, lon, long,
// lng, longitude.
bool latitudeName(std::string_view lowerCaseName);
bool longitudeName(std::string_view lowerCaseName);

// The most bytes an imported file may have (a portable file is read whole,
// the others through the library from the disk), the most rows, and the most
// values held in memory: rows times the columns that can become variables
// (all columns kept but those of the case labels, coordinates, regions,
// glottocodes and case numbers), the largest dataset the program holds.
// The reader refuses a file whose header promises more before it reads a
// value, and any other as soon as its values pass the limit.
inline constexpr std::uintmax_t MaxStatFileBytes = std::uintmax_t{1} << 30;
inline constexpr int MaxStatRows = MaxImportSocieties;  // the program reads the case count as a 16-bit number
inline constexpr size_t MaxStatValues = size_t{MaxStatRows} * size_t{MaxImportVariables};
// "more than 65,534,000 values (32,767 cases of 2,000 variables)".
std::string tooManyValues();

// The string columns whose texts the reader keeps whatever they hold: those
// named here, the first string column and the coordinate columns. Another
// string column is kept only while its texts are codes of at most 2
// characters (such a column is a variable).
struct StatKeep {
  std::vector<std::string> names;
};

// Parses `bytes` as a file of `format`; `fileName` names it in problems.
bool readStatBytes(std::string_view bytes, StatFormat format, const std::string& fileName, const StatKeep& keep,
                   StatTable& out, Problem& problem);
// Reads the file and parses it.
bool readStatFile(const std::filesystem::path& file, StatFormat format, const StatKeep& keep, StatTable& out,
                  Problem& problem);

// Writes a new file (never over an existing one); nothing is left behind on
// failure. `notes` gets what the format could not hold.
bool writeStatFile(const StatTable& table, const std::filesystem::path& file, StatFormat format,
                   std::vector<std::string>& notes, Problem& problem);

struct StatImportOptions {
  std::filesystem::path file;
  std::filesystem::path dbFolder;
  std::string title;
  std::string labels, lat, lon, region;  // column names; empty for the defaults
  std::string glottocode;                // column of the societies' glottocodes; empty for none
};

// The dataset of a table: societies, variables, codes and data rows of the
// CLDF form, and the report's lines about the columns.
bool statToDataset(const StatTable& table, const StatImportOptions& options, CldfDataset& out,
                   std::vector<std::string>& changes, Problem& problem);

// The "read ..." line of the report.
std::string statReadLine(const StatTable& table, const StatImportOptions& options, const CldfDataset& dataset);

bool statImport(const StatImportOptions& options, std::vector<std::string>& report, Problem& problem);

// The table of a dataset, for writeStatFile().
bool statTableOf(const std::filesystem::path& dbFolder, const std::string& dataset, StatTable& out,
                 ExportResult& result, Problem& problem, StatFormat format = StatFormat::Sav);

bool statExport(const std::filesystem::path& dbFolder, const std::string& dataset, const std::filesystem::path& outFile,
                StatFormat format, ExportResult& result, std::vector<std::string>& notes, Problem& problem);

}  // namespace korvel::db
