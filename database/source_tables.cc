/*
 * Names, reads and checks the CSV tables kept beside a dataset. readSourceTables derives each file
 * name with sourceTableName, and eachRecord splits the lines with csvFields for storing by number.
 * Reading silently drops a record it cannot use, while checkSourceTable reads the same format
 * against the dataset's real counts and reports problems by line. csvRecord is the writing
 * counterpart of csvFields.
 */
#include "database/source_tables.h"

#include <charconv>

namespace korvel {

namespace {

// The whole text must be the number: from_chars takes no leading blank or plus sign, and the test
// on `end` refuses 12x. Empty text and a value too big for int come back as errors.
std::optional<int> wholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::string_view headerOf(SourceTable table) {
  switch (table) {
    case SourceTable::Societies:
      return SocietiesHeader;
    case SourceTable::Variables:
      return VariablesHeader;
    case SourceTable::Raw:
      return RawHeader;
  }
  return {};
}

// The least number of fields, equal to the columns of each header. readSourceTables tests for the
// same 7, 4 and 3 itself, so a change of columns touches both.
size_t fieldsOf(SourceTable table) {
  return table == SourceTable::Societies ? 7 : table == SourceTable::Variables ? 4 : 3;
}

// Reads the records of one file; `use` gets the fields of each record after
// the header, with its line number.
template <typename Use>
void eachRecord(TextReader& file, Use use) {
  int line = 0;
  while (line <= MaxSourceRecords) {
    auto text = file.next();
    if (!text) break;
    if (++line == 1) continue;
    use(csvFields(*text), line);
  }
}

}  // namespace

std::optional<std::string> sourceTableName(std::string_view descriptorName, SourceTable table) {
  std::string name(descriptorName);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return std::nullopt;
  // The extension of the name itself, not of a drive letter.
  const size_t dot = name.find_last_of('.');
  // In A.B:CLDF the dot at 1 lies before the colon at 3, so nothing is cut; in B:CLDF.DSC the dot
  // at 6 follows the colon at 1, leaving B:CLDF.
  const size_t colon = name.find_last_of(':');
  if (dot != std::string::npos && (colon == std::string::npos || dot > colon)) name.resize(dot);
  name += table == SourceTable::Societies ? ".SOC" : table == SourceTable::Variables ? ".VRS" : ".RAW";
  if (name.size() > 14) return std::nullopt;
  return name;
}

std::vector<std::string> csvFields(std::string_view line) {
  // Starting with one field means an empty line gives one empty field, not none.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (quoted) {
      // Tested before the closing quote: a doubled quote stands for one, and ++k passes over its
      // second half, which would otherwise end the quoting.
      if (c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
        fields.back() += '"';
        ++k;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string csvRecord(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k) out += ',';
    std::string f = fields[k];
    // A line end inside a field would split the record in two when read back. Each character
    // becomes a blank, so CR LF leaves two.
    for (char& c : f)
      if (c == '\r' || c == '\n') c = ' ';
    if (f.find_first_of(",\"") == std::string::npos) {
      out += f;
      continue;
    }
    out += '"';
    for (char c : f) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

SourceTables readSourceTables(const FileSystem& files, std::string_view descriptorName) {
  SourceTables t;
  auto open = [&](SourceTable table) -> std::optional<TextReader> {
    auto name = sourceTableName(descriptorName, table);
    if (!name || !files.exists(*name)) return std::nullopt;
    return files.openText(*name);
  };
  if (auto file = open(SourceTable::Societies))
    eachRecord(*file, [&](const std::vector<std::string>& f, int) {
      if (f.size() < 7) return;
      auto number = wholeNumber(f[0], 1, 32767);
      if (!number) return;
      // A case listed twice keeps its last record.
      t.societies[*number] = SourceSociety{f[1], f[2], f[3], f[4], f[5], f[6]};
    });
  if (auto file = open(SourceTable::Variables))
    eachRecord(*file, [&](const std::vector<std::string>& f, int) {
      if (f.size() < 4) return;
      auto number = wholeNumber(f[0], 1, 32767);
      if (!number) return;
      t.variables[*number] = SourceVariable{f[1], f[2], f[3] == "1"};
    });
  if (auto file = open(SourceTable::Raw))
    eachRecord(*file, [&](const std::vector<std::string>& f, int) {
      if (f.size() < 3) return;
      auto c = wholeNumber(f[0], 1, 32767), v = wholeNumber(f[1], 1, 32767);
      if (!c || !v) return;
      // The file gives the case first; the map is keyed by variable first.
      t.raw[*v][*c] = f[2];
    });
  return t;
}

std::vector<std::string> checkSourceTable(TextReader& file, SourceTable table, int cases, int variables) {
  std::vector<std::string> problems;
  auto first = file.next();
  // Only the beginning is compared, so a header with further columns passes. After another header
  // the check ends, as the fields below could not be matched to columns.
  if (!first || first->substr(0, headerOf(table).size()) != headerOf(table)) {
    problems.push_back("line 1: the header must begin " + std::string(headerOf(table)));
    return problems;
  }
  int line = 1;
  while (auto text = file.next()) {
    ++line;
    if (line > MaxSourceRecords + 1) {
      problems.push_back("line " + std::to_string(line) + ": more than " + std::to_string(MaxSourceRecords) +
                         " records");
      break;
    }
    const auto f = csvFields(*text);
    const std::string at = "line " + std::to_string(line) + ": ";
    if (f.size() < fieldsOf(table)) {
      problems.push_back(at + "fewer than " + std::to_string(fieldsOf(table)) + " fields");
      continue;
    }
    if (table != SourceTable::Variables && !wholeNumber(f[0], 1, cases))
      problems.push_back(at + "case " + f[0] + " is not a case of the dataset (1 to " + std::to_string(cases) + ")");
    // Field 0 is the variable in the variables table but the case in the other two; a raw record
    // is tested for both and can add two problems.
    const std::string& v = table == SourceTable::Variables ? f[0] : f[1];
    if (table != SourceTable::Societies && !wholeNumber(v, 1, variables))
      problems.push_back(at + "variable " + v + " is not a variable of the dataset (1 to " + std::to_string(variables) +
                         ")");
    if (problems.size() >= 20) break;
  }
  return problems;
}

}  // namespace korvel
