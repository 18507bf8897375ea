/*
 * Maps file extensions to the statistics formats and the formats to the names used in messages.
 * Without KORVEL_HAVE_READSTAT it also supplies a statFileBytes that always fails with a reason.
 */
#include "datafiles/stat_table.h"

#include <cctype>

namespace korvel {

std::optional<StatFormat> statFormatOf(const std::filesystem::path& file) {
  std::string e = file.extension().string();
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Both extensions give the same format, so a caller that wants compression must look at the
  // extension itself, as exportTargetOf does.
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

std::string aStatFormatName(StatFormat format) {
  std::string name = statFormatName(format);
  // "SPSS" is spoken letter by letter and starts with a vowel sound; "SAS" and "Stata" do not,
  // hence the test of the second letter.
  return (name[0] == 'S' && name[1] == 'P' ? "an " : "a ") + name;
}

#ifndef KORVEL_HAVE_READSTAT

// A build without ReadStat (the Windows build has none).
bool statFilesAvailable() { return false; }

bool statFileBytes(const StatTable&, StatFormat, const StatWriteOptions&, std::string&, std::vector<std::string>&,
                   std::string& why) {
  why = "this build has no writer of these files (it was built without ReadStat)";
  return false;
}

#endif

}  // namespace korvel
