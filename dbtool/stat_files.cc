/*
 * Maps file extensions to formats, gives the formats their names for messages and recognises
 * coordinate columns by name. When KORVEL_HAVE_READSTAT is not defined, it also defines the
 * reading and writing functions, which then fail with one common message, so callers link and run
 * the same way in either build.
 */
#include "dbtool/stat_files.h"

#include <cctype>

namespace korvel::db {

// Just the last extension counts: "a.SAV" gives Sav, "a.sav.gz" nothing. The cast to unsigned char
// is needed because tolower is undefined for negative values.
std::optional<StatFormat> statFormatOf(const std::filesystem::path& file) {
  std::string e = file.extension().string();
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (e == ".sav" || e == ".zsav") return StatFormat::Sav;
  if (e == ".por") return StatFormat::Por;
  if (e == ".dta") return StatFormat::Dta;
  if (e == ".sas7bdat") return StatFormat::Sas7bdat;
  if (e == ".xpt") return StatFormat::Xpt;
  return std::nullopt;
}

std::string statFormatName(StatFormat format) {
  switch (format) {
    case StatFormat::Sav:
      return "SPSS system file";
    case StatFormat::Por:
      return "SPSS portable file";
    case StatFormat::Dta:
      return "Stata file";
    case StatFormat::Sas7bdat:
      return "SAS data file";
    case StatFormat::Xpt:
      return "SAS transport file";
  }
  return "file";
}

// Of the names above, the SPSS ones alone begin with "SP" and take "an"; "Stata" and "SAS" take
// "a".
std::string aStatFormatName(StatFormat format) {
  std::string name = statFormatName(format);
  return (name[0] == 'S' && name[1] == 'P' ? "an " : "a ") + name;
}

// The comparison is exact, so a caller must lower the case first.
bool latitudeName(std::string_view n) { return n == "lat" || n == "latitude"; }
bool longitudeName(std::string_view n) { return n == "lon" || n == "long" || n == "lng" || n == "longitude"; }

#ifndef KORVEL_HAVE_READSTAT

// A build without ReadStat (the Windows build has none).
namespace {
constexpr const char* NotInBuild =
    "SPSS, Stata and SAS files are not in this build of korvel-db (it was built without ReadStat)";
}

bool statFilesAvailable() { return false; }

bool readStatBytes(std::string_view, StatFormat, const std::string& fileName, const StatKeep&, StatTable&,
                   Problem& problem) {
  problem = {fileName, 0, NotInBuild};
  return false;
}

bool readStatFile(const std::filesystem::path& file, StatFormat, const StatKeep&, StatTable&, Problem& problem) {
  problem = {file.string(), 0, NotInBuild};
  return false;
}

// Fails before touching the disk: no file is created and the notes stay as they were.
bool writeStatFile(const StatTable&, const std::filesystem::path& file, StatFormat, std::vector<std::string>&,
                   Problem& problem) {
  problem = {file.string(), 0, NotInBuild};
  return false;
}

#endif

}  // namespace korvel::db
