// From a dataset of a database to a StatTable, and the export.
#include <algorithm>
#include <cmath>
#include <map>

#include "codebook/book_files.h"
#include "core/console.h"
#include "core/files.h"
#include "core/format.h"
#include "database/database_files.h"
#include "database/layout.h"
#include "dbtool/stat_files.h"
#include "map/map_grid.h"

namespace korvel::db {

namespace {

// A text of the database files (code page 437) in UTF-8, blanks at either end removed.
std::string utf8Of(std::string_view text) {
  // Control characters become blanks, so a title or label cannot contain a line break. Bytes from
  // 128 up go through cp437Utf8, so the result can have more bytes than the text.
  std::string out;
  for (unsigned char c : trim(text)) {
    if (c < 128)
      out += static_cast<char>(c < 32 ? ' ' : c);
    else
      out += cp437Utf8(c);
  }
  return out;
}

struct BookEntry {
  std::string title;
  std::vector<std::pair<Code, std::string>> values;
};

// The codebook's title and value lines of every variable it holds.
std::map<int, BookEntry> readCodebook(const FileSystem& files, const std::string& indexName) {
  // An index that cannot be opened gives an empty map, and a listed file that cannot be opened is
  // skipped: the variables concerned then lack titles and value labels, but the export goes on.
  std::map<int, BookEntry> book;
  auto index = files.openText(trimName(indexName));
  if (!index) return book;
  for (const auto& line : readIndex(*index)) {
    auto file = files.openText(trimName(line.name));
    if (!file) continue;
    BookReader reader(std::move(*file), BookReader::Layout::Codebook);
    BookEntry* current = nullptr;
    while (auto l = reader.next()) {
      if (l->kind == BookLine::Kind::Header) {
        // A header counts when the index line gives its number to this file and no earlier header
        // has taken it, so the first of duplicate entries wins. Otherwise `current` is null and
        // the value lines that follow are dropped instead of joining the previous variable. The
        // pointer survives later insertions because map nodes do not move.
        current = line.holds(l->number) && !book.count(l->number) ? &book[l->number] : nullptr;
        if (current) current->title = utf8Of(part(l->text, layout::codebook::Title));
      } else if (l->kind == BookLine::Kind::Value && current) {
        Code code = Code::from(part(l->text, layout::codebook::ValueCode));
        current->values.emplace_back(code, utf8Of(part(l->text, layout::codebook::ValueLabel)));
      } else if (l->kind == BookLine::Kind::Broken) {
        // Value lines after a broken line are dropped until the next accepted header, since it is
        // no longer certain which variable they describe.
        current = nullptr;
      }
    }
  }
  return book;
}

// A code as a number: "12", " 5", "-3"; nothing for " ." and anything else.
std::optional<double> codeNumber(Code c) {
  std::string t = trim(c.str());
  if (t.empty() || t == ".") return std::nullopt;
  size_t digits = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(t[i])))
      ++digits;
    else if (!(i == 0 && t[i] == '-'))
      return std::nullopt;
  }
  // Only the plain form of a number: "05" stays a code of its own.
  if (digits == 0 || digits > 2 || (t.size() > 1 && t[t[0] == '-' ? 1 : 0] == '0') || t == "-0") return std::nullopt;
  // What is left is an optional minus and one or two digits, so stod cannot throw. "0" and "-3"
  // get here; "-05" does not, as its first digit is a leading zero.
  return std::stod(t);
}

// The rows start as system-missing, the default of StatValue, so a caller fills in the values it
// has and skips the others.
StatColumn numberColumn(const std::string& name, const std::string& label, size_t rows) {
  StatColumn c;
  c.name = name;
  c.label = label;
  c.values.resize(rows);
  return c;
}

}  // namespace

// Retrieval is the one step whose failure is reported; without coordinates or a codebook the table
// just lacks those columns or labels. `out` is cleared first, so it holds no old columns after a
// failure.
bool statTableOf(const std::filesystem::path& dbFolder, const std::string& dataset, StatTable& out,
                 ExportResult& result, Problem& problem) {
  out = {};
  RetrievedDataset d;
  if (!retrieveDataset(dbFolder, dataset, true, d, problem)) return false;
  result.messages = d.messages;
  result.cases = d.cases;
  result.variables = static_cast<int>(d.variables.size());
  const size_t rows = static_cast<size_t>(std::max(d.cases, 0));
  const size_t width = d.variables.size();
  out.rows = static_cast<int>(rows);
  DiskFileSystem files(dbFolder);

  StatColumn caseNumbers = numberColumn("case", "Case number", rows);
  for (size_t r = 0; r < rows; ++r) caseNumbers.values[r] = {StatValue::Kind::Number, static_cast<double>(r + 1), 0};
  out.columns.push_back(std::move(caseNumbers));
  StatColumn labels;
  labels.name = "label";
  labels.label = "Case label";
  labels.numeric = false;
  labels.values.resize(rows);
  labels.texts.resize(rows);
  for (size_t r = 0; r < rows; ++r) {
    std::string text = r < d.labels.size() ? utf8Of(d.labels[r]) : "";
    labels.values[r].kind = text.empty() ? StatValue::Kind::SystemMissing : StatValue::Kind::Text;
    labels.width = std::max(labels.width, static_cast<int>(text.size()));
    labels.texts[r] = std::move(text);
  }
  // The width is the longest label in UTF-8 bytes, not characters. With no rows or only empty
  // labels it would be 0, hence the minimum of 1.
  labels.width = std::max(labels.width, 1);
  out.columns.push_back(std::move(labels));

  // Coordinates, when the dataset has its file.
  namespace coords = layout::coordinates;
  if (auto coordinates = files.openRecords(trimName(d.tables.coordinatesFile), coords::RecordLength)) {
    StatColumn lat = numberColumn("lat", "Latitude", rows), lon = numberColumn("lon", "Longitude", rows);
    std::string record;
    for (size_t r = 0; r < rows; ++r) {
      // Records count from 1, so row 0 reads record 1. An unreadable record, or one with just one
      // of the two coordinates, leaves both system-missing.
      if (!coordinates->read(static_cast<long>(r + 1), record)) continue;
      auto a = readCoordinate(std::string_view(record).substr(coords::Latitude.offset(), coords::Latitude.width));
      auto b = readCoordinate(std::string_view(record).substr(coords::Longitude.offset(), coords::Longitude.width));
      // 90 N 0 E is where the import puts a society without a known place.
      if (!a || !b || (*a == 90.0f && *b == 0.0f)) continue;
      // A float such as 12.345 widened to double shows stray digits further on; scaled, it rounds
      // to 12345 and divides back to the double nearest 12.345.
      lat.values[r] = {StatValue::Kind::Number, std::round(static_cast<double>(*a) * 1000) / 1000, 0};
      lon.values[r] = {StatValue::Kind::Number, std::round(static_cast<double>(*b) * 1000) / 1000, 0};
    }
    out.columns.push_back(std::move(lat));
    out.columns.push_back(std::move(lon));
  }

  const std::map<int, BookEntry> book = readCodebook(files, d.tables.codebookIndex);
  for (size_t v = 0; v < width; ++v) {
    const int number = d.variables[v];
    StatColumn c;
    c.name = "V" + std::to_string(number);
    auto entry = book.find(number);
    if (entry != book.end()) c.label = entry->second.title;
    bool numeric = true;
    // The type is settled over the whole column before a value is stored: with codes "1", "2" and
    // "05" the column is text, and "1" is stored as text too. Missing and blank cells do not
    // count, so a column of nothing else stays numeric. Cells lie row by row: with 10 variables,
    // row 2 and variable 3 are at index 23.
    for (size_t r = 0; r < rows && numeric; ++r) {
      Code code = d.cells[r * width + v];
      numeric = code == MISSING || trim(code.str()).empty() || codeNumber(code).has_value();
    }
    c.numeric = numeric;
    c.values.resize(rows);
    if (!numeric) c.texts.resize(rows);
    for (size_t r = 0; r < rows; ++r) {
      Code code = d.cells[r * width + v];
      std::string text = trim(code.str());
      if (code == MISSING || text.empty()) continue;
      if (numeric) {
        c.values[r] = {StatValue::Kind::Number, *codeNumber(code), 0};
      } else {
        c.values[r].kind = StatValue::Kind::Text;
        c.texts[r] = utf8Of(text);
      }
    }
    c.width = 2;
    if (entry != book.end()) {
      for (const auto& [code, label] : entry->second.values) {
        if (code == MISSING) continue;
        if (numeric) {
          // A label whose code is not a number still goes into textLabels, because statExport
          // counts these for its note.
          if (auto x = codeNumber(code))
            c.valueLabels.emplace_back(*x, label);
          else
            c.textLabels.emplace_back(utf8Of(code.str()), label);  // not written: the column is numeric
        } else {
          c.textLabels.emplace_back(utf8Of(code.str()), label);
        }
      }
      // StatColumn wants the values increasing, while the codebook may list 10, 2, 1. The stable
      // sort keeps labels of the same value in codebook order.
      std::stable_sort(c.valueLabels.begin(), c.valueLabels.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    out.columns.push_back(std::move(c));
  }
  return true;
}

bool statExport(const std::filesystem::path& dbFolder, const std::string& dataset, const std::filesystem::path& outFile,
                StatFormat format, ExportResult& result, std::vector<std::string>& notes, Problem& problem) {
  result = {};
  std::error_code ec;
  // Checked before the retrieval, so an existing target costs no work. exists() follows links, so
  // is_symlink() is needed to catch a link whose target is gone.
  if (std::filesystem::exists(outFile, ec) || std::filesystem::is_symlink(outFile, ec)) {
    problem = {outFile.string(), 0, "exists already: it is not overwritten"};
    return false;
  }
  StatTable table;
  if (!statTableOf(dbFolder, dataset, table, result, problem)) return false;
  DiskFileSystem files(dbFolder);
  if (isDatabasePath(files, outFile)) {
    problem = {outFile.string(), 0, "is a file of the database: it is not written"};
    return false;
  }
  // statTableOf leaves the default format in the table, so the chosen one is set here before
  // writing.
  table.format = format;
  for (const auto& c : table.columns)
    if (c.numeric && !c.textLabels.empty())
      notes.push_back(c.name + ": " + std::to_string(c.textLabels.size()) +
                      " value labels of codes that are not numbers not written (the column is numeric)");
  if (!writeStatFile(table, outFile, format, notes, problem)) return false;
  return true;
}

}  // namespace korvel::db
