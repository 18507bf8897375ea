// The tables that join a dataset back to its source, kept by korvel-db
// import beside the dataset's files (database/FORMAT.md, "The source
// tables"): the societies table, the variables table and the raw values of
// binned variables. A dataset made by hand has none of them; every reader
// here then gives empty tables and the outputs use what the database has.
//
// The files of a dataset whose descriptor is P.DSC are P.SOC, P.VRS and P.RAW
// (the descriptor's name with these extensions): UTF-8 CSV text, one record a line, a header line first, fields
// separated by commas, a field that holds a comma or a double quote put in
// double quotes (a quote inside doubled). No field holds a line end.
//
// Contract:
// - The readers read through the file system seam, only read, never write to
//   the screen, and pass over records they cannot use (too few fields, a
//   number field that is not a number in range); they stop after MaxRecords.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"

namespace korvel {

inline constexpr int MaxSourceRecords = 1'000'000;

// The society of one case, as its source gives it. Texts are UTF-8.
struct SourceSociety {
  std::string id;
  std::string name;
  std::string glottocode;
  std::string region;
  std::string latitude;  // as written in the source ("-12.5"), empty when unknown
  std::string longitude;
};

struct SourceVariable {
  std::string id;     // the variable's ID in its source ("B004")
  std::string title;  // its full title
  bool binned = false;
};

struct SourceTables {
  std::map<int, SourceSociety> societies;   // by case number
  std::map<int, SourceVariable> variables;  // by variable number
  // Raw values of binned variables: by variable number, then case number.
  std::map<int, std::map<int, std::string>> raw;
  bool hasSocieties() const { return !societies.empty(); }
};

enum class SourceTable { Societies, Variables, Raw };

// The descriptor's name with the extension SOC, VRS or RAW ("CLDF.DSC":
// "CLDF.SOC"); nothing when that is longer than 14 characters.
std::optional<std::string> sourceTableName(std::string_view descriptorName, SourceTable table);

// The header lines of the three files.
inline constexpr std::string_view SocietiesHeader = "case,id,name,glottocode,region,latitude,longitude";
inline constexpr std::string_view VariablesHeader = "variable,id,title,binned";
inline constexpr std::string_view RawHeader = "case,variable,value";

// The fields of one record.
std::vector<std::string> csvFields(std::string_view line);
// One record of `fields`, without its line end.
std::string csvRecord(const std::vector<std::string>& fields);

// Reads whichever of the dataset's three files exist.
SourceTables readSourceTables(const FileSystem& files, std::string_view descriptorName);

// What is wrong with one of the files, as "line N: ..." texts (empty when it
// is sound); `cases` and `variables` are the dataset's counts. For the check.
std::vector<std::string> checkSourceTable(TextReader& file, SourceTable table, int cases, int variables);

}  // namespace korvel
