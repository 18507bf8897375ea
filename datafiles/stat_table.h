// The files of the statistics packages: SPSS system and portable files
// (.sav, .zsav, .por), Stata files (.dta) and SAS data and transport files
// (.sas7bdat, .xpt), written through ReadStat from one in-memory form, the
// StatTable: rows and columns with each column's name, label, value labels
// and missing values. korvel-db's import and export and the session's export
// of the working data share it.
//
// Contract of statFileBytes():
// - Builds the whole file in memory; nothing is written anywhere.
// - Texts are UTF-8; what a format cannot hold is cut or replaced, and
//   `notes` says so: labels cut to the format's length (Stata 80 bytes for a
//   variable label, SPSS 120 for a value label, SAS transport 40), non-ASCII
//   characters written as "?" in portable and SAS transport files (and
//   outside Latin-1 in Stata files before format 118, whose texts are
//   Latin-1), value labels of string variables left out of Stata files and
//   every value label out of SAS files.
// - An integer column is stored as 32-bit integers (Stata "long"; SPSS and SAS
//   keep every number as a double); its value labels are attached to it.
// - User-missing ranges are written where the format has them (SPSS: at most
//   one range per variable); elsewhere the values themselves are written.
//   Missing values (SystemMissing, UserMissing without a number, tagged) are
//   written as the format's missing value.
// - False with the library's reason in `why` when the file cannot be made,
//   and always false in a build without ReadStat (statFilesAvailable()).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvel {

enum class StatFormat { Sav, Por, Dta, Sas7bdat, Xpt };

// The format of a file name's extension (any letter case), or nothing.
std::optional<StatFormat> statFormatOf(const std::filesystem::path& file);
// "SPSS system file", "Stata file", ...
std::string statFormatName(StatFormat format);
// The same with its article: "an SPSS system file", "a Stata file", ...
std::string aStatFormatName(StatFormat format);

// True when this build reads and writes these formats.
bool statFilesAvailable();

// One value of a column. Texts are UTF-8. Packed: a file of the largest
// dataset holds 65 million of them.
struct [[gnu::packed]] StatValue {
  enum class Kind : unsigned char { Number, Text, SystemMissing, UserMissing, TaggedMissing };
  Kind kind = Kind::SystemMissing;
  double number = 0;
  char tag = 0;  // the letter of a tagged missing value
};
static_assert(sizeof(StatValue) == 10);

struct StatColumn {
  // The measurement level a file may give (SPSS files do).
  enum class Measure : unsigned char { Unknown, Nominal, Ordinal, Scale };
  std::string name;
  std::string label;
  bool numeric = true;
  bool integer = false;            // whole numbers, stored as integers where the format can
  int width = 0;                   // a string column's width in bytes
  std::vector<StatValue> values;   // one per row
  std::vector<std::string> texts;  // a string column's values, one per row, when kept
  bool textsKept = true;           // false: a string column of longer texts that is not needed, read past
  std::vector<std::pair<double, std::string>> valueLabels;      // numeric values in increasing order
  std::vector<std::pair<std::string, std::string>> textLabels;  // a string column's labels
  std::vector<std::pair<char, std::string>> taggedLabels;       // labels of tagged missing values
  std::vector<std::pair<double, double>> missingRanges;         // user-missing values, lo..hi
  int decimals = 0;                                             // shown decimals of a number column
  Measure measure = Measure::Unknown;
};

struct StatTable {
  StatFormat format = StatFormat::Sav;
  std::string fileLabel;
  int rows = 0;
  std::vector<StatColumn> columns;
};

struct StatWriteOptions {
  bool compressed = false;  // a .zsav file
  int stataVersion = 118;   // the .dta format: 118 (Stata 14) or 115 (Stata 12)
};

bool statFileBytes(const StatTable& table, StatFormat format, const StatWriteOptions& options, std::string& bytes,
                   std::vector<std::string>& notes, std::string& why);

}  // namespace korvel
