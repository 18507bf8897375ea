/*
 * Builds a StatTable from case and variable selections and writes it as CSV or as a statistics
 * file. writeWorkingExport calls workingTable, which wraps the session's working data in an
 * ExportRows and passes it to exportTable. That function puts the society columns first and then a
 * column per variable, with one Names object keeping all column names distinct. The finished table
 * goes through csvRecords or statFileBytes to the session's output, which is closed before success
 * is reported.
 */
#include "datafiles/working_export.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "core/console.h"
#include "core/format.h"
#include "core/layout.h"
#include "database/coordinates.h"
#include "database/source_tables.h"

namespace korvel {

namespace {

std::string trimmed(std::string_view text) {
  const size_t from = text.find_first_not_of(' ');
  if (from == std::string_view::npos) return {};
  return std::string(text.substr(from, text.find_last_not_of(' ') - from + 1));
}

// A text of the database files (code page 437) in UTF-8, trimmed.
std::string utf8Of(std::string_view text) {
  std::string out;
  for (unsigned char c : trimmed(text)) {
    // ASCII bytes pass unchanged except control characters, which become blanks. The upper half
    // takes more than one byte each in UTF-8, so a column's width has to be measured after this
    // conversion.
    if (c < 128)
      out += static_cast<char>(c < 32 ? ' ' : c);
    else
      out += cp437Utf8(c);
  }
  return out;
}

// True for MISSING and for "-1" to "-9", the same span that fillCodes declares as the missing
// range.
bool missingOrNotKnown(Code c) { return c == MISSING || (c.first == '-' && c.second >= '1' && c.second <= '9'); }

// A code as a whole number in its plain form (" 5", "12", "-3"); nothing for
// " ." and for codes such as "05" or " A".
std::optional<int> codeNumber(Code c) {
  const std::string t = trimmed(c.str());
  if (t.empty()) return std::nullopt;
  const bool negative = t[0] == '-';
  const std::string digits = negative ? t.substr(1) : t;
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  for (char d : digits)
    if (d < '0' || d > '9') return std::nullopt;
  // "05" would fall together with " 5" as the number 5, and "-0" with " 0". Refusing them makes
  // fillCodes keep the whole column as text, where they stay distinct.
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
  if (negative && digits == "0") return std::nullopt;
  return std::atoi(t.c_str());
}

std::optional<double> numberOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double x = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12.5 km" gives nothing, and neither do "nan", "inf" or an
  // overflowing "1e999".
  if (end != text.c_str() + text.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

// The smallest limit, 8, still leaves Names room for a suffix such as "_2".
size_t nameLimit(const ExportTarget& target) {
  if (target.csv) return 64;
  return target.format == StatFormat::Por || target.format == StatFormat::Xpt ? 8 : 32;
}

// Column names every reader takes: letters, digits and "_", a letter first,
// cut to the format's length, each once (letter case aside).
class Names {
 public:
  explicit Names(size_t limit) : limit_(limit) {}
  // Cleans, prefixes and cuts the name first, then looks for a free one. At limit 8 "glottocode"
  // becomes "glottoco"; asked for again, it is shortened to make room for the suffix and gives
  // "glotto_2".
  std::string take(const std::string& wanted) {
    std::string name;
    for (char c : wanted) name += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
    // "12a" becomes "V12a", "_x" becomes "V_x", and an empty name becomes "V".
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) name = "V" + name;
    name.resize(std::min(name.size(), limit_));
    std::string candidate = name;
    for (int k = 2; taken_.count(lower(candidate)); ++k) {
      const std::string suffix = "_" + std::to_string(k);
      // The suffix must stay shorter than the limit, because the subtraction is unsigned.
      candidate = name.substr(0, std::min(name.size(), limit_ - suffix.size())) + suffix;
    }
    // Stored in lower case but returned as written, so "Name" and "name" clash; in a portable
    // file, whose names are upper-cased, they would be the same.
    taken_.insert(lower(candidate));
    return candidate;
  }

 private:
  static std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  size_t limit_;
  std::set<std::string> taken_;
};

StatColumn textColumn(std::string name, std::string label, const std::vector<std::string>& texts) {
  StatColumn c;
  c.name = std::move(name);
  c.label = std::move(label);
  c.numeric = false;
  c.texts = texts;
  c.values.resize(texts.size());
  // Starts at 1 so that a column of empty texts still has a width. The width is that of the
  // longest text in UTF-8 bytes; the writer's conversions never lengthen a text, so no cell of
  // this column is cut.
  c.width = 1;
  for (size_t r = 0; r < texts.size(); ++r) {
    c.values[r].kind = texts[r].empty() ? StatValue::Kind::SystemMissing : StatValue::Kind::Text;
    c.width = std::max(c.width, static_cast<int>(texts[r].size()));
  }
  return c;
}

StatColumn numberColumn(std::string name, std::string label, const std::vector<std::optional<double>>& numbers,
                        int decimals) {
  StatColumn c;
  c.name = std::move(name);
  c.label = std::move(label);
  c.decimals = decimals;
  // New values start as SystemMissing, so only rows that have a number need filling.
  c.values.resize(numbers.size());
  for (size_t r = 0; r < numbers.size(); ++r)
    if (numbers[r]) c.values[r] = {StatValue::Kind::Number, *numbers[r], 0};
  return c;
}

bool anyText(const std::vector<std::string>& texts) {
  return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
}
bool anyNumber(const std::vector<std::optional<double>>& numbers) {
  return std::any_of(numbers.begin(), numbers.end(), [](const auto& x) { return x.has_value(); });
}

// The first sample part that lists each case number, by the part's title
// ("Africa (31 societies)" gives "Africa").
std::map<int, std::string> partsOfCases(const FileSystem& files, const DatasetTables& dataset) {
  std::map<int, std::string> regions;
  auto list = files.openText(trimName(dataset.partsFile));
  // Without a parts file the map is empty, and the region column is then left out.
  if (!list) return regions;
  namespace parts = layout::parts;
  for (int line = 1; line <= parts::MaxLines; ++line) {
    auto text = list->next();
    if (!text) break;
    // The fixed lines at the top hold no part, but they do count towards MaxLines.
    if (line <= parts::FixedLines) continue;
    std::string title = trimmed(layout::columnsOf(*text, parts::Description));
    if (!title.empty() && title.back() == ')') {
      // The parenthesis is dropped only if a digit follows its opening: "Africa (31 societies)"
      // becomes "Africa", while "Asia (East)" stays whole.
      const size_t open = title.rfind(" (");
      if (open != std::string::npos && title.find_first_of("0123456789", open) != std::string::npos)
        title = trimmed(title.substr(0, open));
    }
    auto file = files.openText(trimName(layout::columnsOf(*text, parts::Name)));
    // A part whose own file cannot be opened is passed over; later parts still count.
    if (!file) continue;
    for (int read = 0; read < MaxSourceRecords; ++read) {
      auto entry = file->next();
      if (!entry) break;
      auto number = parts::caseNumberOf(*entry);
      // The first part wins: a case listed under "Africa" and later under "World" keeps "Africa".
      // Numbers below 1 are ignored.
      if (number && *number >= 1 && !regions.count(*number)) regions[*number] = utf8Of(title);
    }
  }
  return regions;
}

std::string numberText(double x) {
  char buffer[40];
  // Whole numbers are printed in full, as "%.10g" would turn 12345678901 into 1.23456789e+10. The
  // bound of 1e15 keeps the digits well within the buffer.
  if (x == std::floor(x) && std::fabs(x) < 1e15)
    std::snprintf(buffer, sizeof buffer, "%.0f", x);
  else
    std::snprintf(buffer, sizeof buffer, "%.10g", x);
  return buffer;
}

}  // namespace

std::optional<ExportTarget> exportTargetOf(std::string_view outputName) {
  std::string name = trimmed(outputName);
  const size_t dot = name.rfind('.');
  // A name with no extension, or one that is nothing but an extension such as ".csv", gives no
  // target.
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  std::string extension = name.substr(dot);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ExportTarget target;
  if (extension == ".csv") {
    target.csv = true;
    return target;
  }
  // The "x" is needed because std::filesystem sees a bare ".sav" as a file name without an
  // extension.
  auto format = statFormatOf(extension == ".zsav" ? "x.zsav" : "x" + extension);
  if (!format) return std::nullopt;
  target.format = *format;
  // statFormatOf gives Sav for both SPSS extensions, so the difference is kept here.
  target.compressed = extension == ".zsav";
  return target;
}

StatTable workingTable(const Session& session, std::span<const int> numbers, std::span<const int> positions,
                       const CodebookLookup& labels, const ExportTarget& target) {
  const WorkingData& data = session.data;
  ExportRows rows;
  // caseList counts from 1 and rows.cases from 0, which is why the cell callback below adds 1 to
  // the row.
  for (int i = 1; i <= data.caseCount; ++i) rows.cases.push_back(data.caseList[static_cast<size_t>(i)]);
  // Numbers and positions are read in pairs; if one list is longer, its surplus is ignored.
  const size_t width = std::min(numbers.size(), positions.size());
  rows.variables.assign(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(width));
  std::vector<int> at(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(width));
  rows.cell = [&data, at](size_t row, size_t column) { return data.cell(static_cast<int>(row) + 1, at[column]); };
  // Refers to the local `rows` itself, so the callback is good only during this call. exportTable
  // uses it before returning and keeps nothing of it.
  rows.caseLabel = [&data, &rows](size_t row) {
    const int number = rows.cases[row];
    std::string label;
    // Labels are indexed by case number, not by row; a number outside the list gives an empty
    // label.
    if (number >= 1 && number < static_cast<int>(data.caseLabels.size()))
      for (Code piece : data.caseLabels[static_cast<size_t>(number)]) label += piece.str();
    return label;
  };
  return exportTable(session.files, session.dataset, rows, labels, target);
}

namespace {

// What the table says of each case beside its codes: from the source tables
// where the import left them, else from the database's own files (the
// case labels, the sample parts, the coordinates).
struct SocietyFields {
  // Parallel lists with one entry per row of the table. What is not found stays empty, and
  // addSocietyColumns leaves out a field that is empty throughout.
  std::vector<std::string> id, name, glottocode, region;
  std::vector<std::optional<double>> lat, lon;
  explicit SocietyFields(size_t rows) : id(rows), name(rows), glottocode(rows), region(rows), lat(rows), lon(rows) {}
};

void societiesFromSource(const SourceTables& source, const std::vector<int>& cases, SocietyFields& f) {
  for (size_t r = 0; r < cases.size(); ++r) {
    auto s = source.societies.find(cases[r]);
    // A case the source does not list keeps its row with empty fields, so the rows stay aligned
    // with the codes.
    if (s == source.societies.end()) continue;
    f.id[r] = s->second.id;
    f.name[r] = s->second.name;
    f.glottocode[r] = s->second.glottocode;
    f.region[r] = s->second.region;
    f.lat[r] = numberOf(s->second.latitude);
    f.lon[r] = numberOf(s->second.longitude);
  }
}

void societiesFromDatabase(const FileSystem& files, const DatasetTables& dataset, const ExportRows& input,
                           SocietyFields& f) {
  const std::map<int, std::string> parts = partsOfCases(files, dataset);
  auto coordinates = files.openRecords(trimName(dataset.coordinatesFile), layout::coordinates::RecordLength);
  for (size_t r = 0; r < input.cases.size(); ++r) {
    const int number = input.cases[r];
    if (input.caseLabel) f.name[r] = utf8Of(input.caseLabel(r));
    if (auto p = parts.find(number); p != parts.end()) f.region[r] = p->second;
    std::string record;
    // The case number is also the record number. With no coordinates file, or no such record, the
    // case has no place.
    if (number >= 1 && coordinates && coordinates->read(number, record)) {
      namespace coords = layout::coordinates;
      std::string_view view(record);
      auto a = readCoordinate(view.substr(coords::Latitude.offset(), coords::Latitude.width));
      auto b = readCoordinate(view.substr(coords::Longitude.offset(), coords::Longitude.width));
      // 90 N 0 E is where the import puts a society without a known place.
      if (a && b && !(*a == 90.0f && *b == 0.0f)) {
        // Widening a float shows its error: 12.3f becomes 12.30000019. Rounding to thousandths
        // brings back 12.3, which matches the three decimals of the columns.
        f.lat[r] = std::round(static_cast<double>(*a) * 1000) / 1000;
        f.lon[r] = std::round(static_cast<double>(*b) * 1000) / 1000;
      }
    }
  }
}

// The case number, then each of the society fields that any case has.
void addSocietyColumns(const FileSystem& files, const DatasetTables& dataset, const ExportRows& input,
                       const SourceTables& source, Names& names, StatTable& table) {
  const size_t rows = input.cases.size();
  std::vector<std::optional<double>> n(rows);
  for (size_t r = 0; r < rows; ++r) n[r] = input.cases[r];
  // These names are taken before those of the variables and so stay plain; a variable whose ID is
  // "case" becomes "case_2".
  StatColumn c = numberColumn(names.take("case"), "Case number", n, 0);
  c.integer = true;
  table.columns.push_back(std::move(c));

  SocietyFields f(rows);
  // The two origins are not mixed: once the source has societies, gaps in it are not filled from
  // the database.
  if (source.hasSocieties())
    societiesFromSource(source, input.cases, f);
  else
    societiesFromDatabase(files, dataset, input, f);
  if (anyText(f.id)) table.columns.push_back(textColumn(names.take("id"), "ID in the source", f.id));
  if (anyText(f.name)) table.columns.push_back(textColumn(names.take("name"), "Name", f.name));
  if (anyText(f.glottocode)) table.columns.push_back(textColumn(names.take("glottocode"), "Glottocode", f.glottocode));
  if (anyText(f.region)) table.columns.push_back(textColumn(names.take("region"), "Region", f.region));
  // Latitude and longitude appear together or not at all.
  if (anyNumber(f.lat) && anyNumber(f.lon)) {
    table.columns.push_back(numberColumn(names.take("lat"), "Latitude", f.lat, 3));
    table.columns.push_back(numberColumn(names.take("lon"), "Longitude", f.lon, 3));
  }
}

// The codes of variable k: numbers where every code is one, texts otherwise.
// A blank code is no value in either kind, so it leaves a column of numbers
// numeric.
void fillCodes(const ExportRows& input, size_t k, const ExportTarget& target, StatColumn& c) {
  const size_t rows = input.cases.size();
  // A first pass over all rows settles the type, since a single code such as " A" or "05" turns
  // the whole column into text. The second pass then fills the cells.
  bool numeric = true;
  for (size_t r = 0; r < rows && numeric; ++r) {
    const Code code = input.cell(r, k);
    numeric = code == MISSING || trimmed(code.str()).empty() || codeNumber(code).has_value();
  }
  c.numeric = numeric;
  c.integer = numeric;
  c.values.resize(rows);
  if (!numeric) c.texts.resize(rows);
  c.width = 2;
  bool userMissing = false;
  for (size_t r = 0; r < rows; ++r) {
    const Code code = input.cell(r, k);
    // Such cells keep the SystemMissing they were created with.
    if (code == MISSING || trimmed(code.str()).empty()) continue;
    if (numeric) {
      // Always holds a value here: the first pass would otherwise have made this a text column.
      const int x = *codeNumber(code);
      const bool missing = missingOrNotKnown(code);
      userMissing = userMissing || missing;
      // Only SPSS system files keep user-missing values (the library writes
      // none into portable files); elsewhere the value itself is missing.
      if (missing && !target.csv && target.format != StatFormat::Sav) continue;
      // A CSV file cannot mark a value as missing, so the field is left empty. Codes -1 to -9 thus
      // reach only .sav and .zsav files as numbers.
      if (missing && target.csv) continue;
      c.values[r] = {StatValue::Kind::Number, static_cast<double>(x), 0};
    } else if (!missingOrNotKnown(code)) {
      c.values[r].kind = StatValue::Kind::Text;
      c.texts[r] = utf8Of(code.str());
    }
  }
  // Declared only when such a code occurs. In an SPSS system file the cell keeps, say, -8, and
  // this range marks it as missing.
  if (numeric && userMissing) c.missingRanges.push_back({-9, -1});
}

// The codebook's value labels of the column's codes, one a value.
void addValueLabels(const std::optional<CodebookEntry>& entry, StatColumn& c) {
  if (entry)
    for (const auto& value : entry->values) {
      if (value.code == MISSING) continue;
      std::string label = utf8Of(value.label);
      if (label.empty()) continue;
      if (c.numeric) {
        // A code that is not a plain number cannot occur in a numeric column, so its label is
        // dropped. Labels of -1 to -9 are kept.
        if (auto x = codeNumber(value.code)) c.valueLabels.emplace_back(*x, label);
      } else if (!missingOrNotKnown(value.code)) {
        c.textLabels.emplace_back(utf8Of(value.code.str()), label);
      }
    }
  // std::unique removes only neighbours, so equal values must be brought together first. The
  // stable sort keeps the codebook's order among them: of two labels for 1, the first stays.
  std::stable_sort(c.valueLabels.begin(), c.valueLabels.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  c.valueLabels.erase(std::unique(c.valueLabels.begin(), c.valueLabels.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; }),
                      c.valueLabels.end());
}

// Variable k's column, named by its ID in the source where there is one,
// and after it the raw values of a binned variable.
void addVariableColumns(const ExportRows& input, size_t k, const SourceTables& source, const CodebookLookup& labels,
                        const ExportTarget& target, Names& names, StatTable& table) {
  const int number = input.variables[k];
  const auto from = source.variables.find(number);
  // `labels` may be an empty function, as for CSV; the title then comes from the source or stays
  // empty.
  const std::optional<CodebookEntry> entry = labels ? labels(number) : std::nullopt;
  StatColumn c;
  c.name = names.take(from != source.variables.end() && !from->second.id.empty() ? from->second.id
                                                                                 : "V" + std::to_string(number));
  std::string title = from != source.variables.end() && !from->second.title.empty() ? from->second.title
                      : entry                                                       ? utf8Of(entry->title)
                                                                                    : std::string();
  if (entry && !entry->recoded.empty())
    title += (title.empty() ? "" : " ") + ("(recoded: " + utf8Of(entry->recoded) + ")");
  c.label = title;
  fillCodes(input, k, target, c);
  addValueLabels(entry, c);
  // Copied now because the next line moves the column away, and the raw column's name is built
  // from it.
  const std::string columnName = c.name;
  table.columns.push_back(std::move(c));
  if (from == source.variables.end() || !from->second.binned) return;
  const size_t rows = input.cases.size();
  auto raw = source.raw.find(number);
  std::vector<std::optional<double>> values(rows);
  // Cases without a raw value, or with one that is not a number, stay missing; the column is added
  // even if all are.
  if (raw != source.raw.end())
    for (size_t r = 0; r < rows; ++r)
      if (auto v = raw->second.find(input.cases[r]); v != raw->second.end()) values[r] = numberOf(v->second);
  // The name passes through the same limit and check: at 8 characters "V12_raw" fits, but
  // "marriage_raw" is cut to "marriage", which is taken, and ends as "marria_2".
  table.columns.push_back(
      numberColumn(names.take(columnName + "_raw"), (title.empty() ? columnName : title) + ": raw value", values, 2));
}

}  // namespace

StatTable exportTable(const FileSystem& files, const DatasetTables& dataset, const ExportRows& input,
                      const CodebookLookup& labels, const ExportTarget& target) {
  const SourceTables source = readSourceTables(files, trimName(dataset.descriptorName));
  // The table's own format field stays at its default. The target decides, and statFileBytes takes
  // the format as a separate argument.
  StatTable table;
  table.rows = static_cast<int>(input.cases.size());
  // Shared by both steps below, so names are distinct across the whole table.
  Names names(nameLimit(target));
  addSocietyColumns(files, dataset, input, source, names, table);
  for (size_t k = 0; k < input.variables.size(); ++k)
    addVariableColumns(input, k, source, labels, target, names, table);
  return table;
}

std::vector<std::string> csvRecords(const StatTable& table) {
  std::vector<std::string> records;
  std::vector<std::string> fields;
  for (const StatColumn& c : table.columns) fields.push_back(c.name);
  // The header comes first. Each later record has as many fields as it, because a missing value
  // adds an empty field instead of none.
  records.push_back(csvRecord(fields));
  for (size_t r = 0; r < static_cast<size_t>(table.rows); ++r) {
    fields.clear();
    for (const StatColumn& c : table.columns) {
      const StatValue& v = c.values[r];
      if (v.kind == StatValue::Kind::Number)
        fields.push_back(numberText(v.number));
      else if (v.kind == StatValue::Kind::Text)
        fields.push_back(c.texts[r]);
      else
        fields.emplace_back();
    }
    records.push_back(csvRecord(fields));
  }
  return records;
}

void writeWorkingExport(Session& session, const ExportTarget& target, std::span<const int> numbers,
                        std::span<const int> positions, const CodebookLookup& labels) {
  Console& console = session.console;
  const std::string name = trimName(session.output.name);
  // Checked before the table is built, so an unavailable format costs no reading.
  if (!target.csv && !statFilesAvailable()) {
    console.line(" " + statFormatName(target.format) +
                 "s are not available in this build of KORVEL (it was built without ReadStat):");
    console.line(" nothing was written to " + name + "; a name ending in .csv writes a CSV file");
    return;
  }
  // A CSV file has no place for titles and value labels: the codebook is
  // not read for it.
  const StatTable table = workingTable(session, numbers, positions, target.csv ? CodebookLookup{} : labels, target);
  std::vector<std::string> notes;
  if (target.csv) {
    for (const std::string& record : csvRecords(table)) session.output.toFile(record);
  } else {
    std::string bytes, why;
    StatWriteOptions options;
    options.compressed = target.compressed;
    // With 115, statFileBytes writes Latin-1 texts and cuts value labels at 80 bytes; `notes`
    // tells of both.
    options.stataVersion = 115;
    // The bytes arrive only when the file is complete, so on failure none of them has gone to the
    // output.
    if (!statFileBytes(table, target.format, options, bytes, notes, why)) {
      console.line(" " + name + " cannot be written as " + aStatFormatName(target.format) + ": " + why);
      return;
    }
    // The output may have no file by now, in which case the check below ends the export without a
    // success message.
    if (session.output.file) {
      session.output.file->raw(bytes);
      if (session.output.file->failed()) session.output.abandon();
    }
  }
  if (!session.output.file) return;  // the failure was reported
  // Closed before the report, so that a write that fails at the end is said
  // in place of it.
  if (!session.output.file->close()) {
    session.output.abandon();
    return;
  }
  session.output.file.reset();
  // Counts the variables asked for, not the columns: society and raw value columns are not
  // included.
  console.line(" Wrote " + std::to_string(table.rows) + (table.rows == 1 ? " case and " : " cases and ") +
               std::to_string(numbers.size()) + (numbers.size() == 1 ? " variable" : " variables") + " to " + name +
               (target.csv ? " as a CSV file" : " as " + aStatFormatName(target.format)));
  // Empty for CSV, as only statFileBytes adds notes.
  for (const std::string& note : notes) console.line("   " + note);
}

}  // namespace korvel
