/*
 * Reads a dataset's own description and its societies' columns into a CldfDataset, then builds the
 * societies, variables and raw value files from it and the coded data. The two readers fill fields
 * that the builders use later: the header and fields of the societies file supply the extra
 * columns of the societies table. Two of the files are built whole in memory, while the raw values
 * are made block by block when the writer asks for them. That last file refers to the dataset and
 * its coding, so both must stay alive and unchanged until it is written.
 */
#include "dbtool/source_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "database/source_tables.h"
#include "dbtool/charset.h"
#include "dbtool/csv.h"

namespace korvel::db {

namespace {

constexpr std::uintmax_t MaxMetadataBytes = 16u << 20;

// The JSON string that starts at json[at] (a quote); `at` ends after it.
// Nothing when it is not a whole string.
std::optional<std::string> jsonString(std::string_view json, size_t& at) {
  std::string out;
  // Steps over the opening quote. From here `at` is past whatever has been consumed, so a caller
  // can go on scanning from it after a whole string.
  ++at;
  // Reads four hex digits without moving `at`, so that the second half of a surrogate pair can be
  // looked at before it is accepted.
  auto hex4 = [&](size_t from) -> std::optional<unsigned long> {
    if (from + 4 > json.size()) return std::nullopt;
    unsigned long v = 0;
    for (size_t k = from; k < from + 4; ++k) {
      const char c = json[k];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<unsigned long>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<unsigned long>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<unsigned long>(c - 'A' + 10);
      else
        return std::nullopt;
    }
    return v;
  };
  while (at < json.size()) {
    const char c = json[at++];
    if (c == '"') return out;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (at >= json.size()) return std::nullopt;
    const char e = json[at++];
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      // Backspace and form feed become a space, which keeps these control bytes out of titles and
      // IDs.
      case 'b':
      case 'f':
        out += ' ';
        break;
      case 'u': {
        auto v = hex4(at);
        if (!v) return std::nullopt;
        at += 4;
        if (*v >= 0xD800 && *v < 0xDC00 && at + 6 <= json.size() && json[at] == '\\' && json[at + 1] == 'u') {
          auto low = hex4(at + 2);
          if (low && *low >= 0xDC00 && *low < 0xE000) {
            *v = 0x10000 + ((*v - 0xD800) << 10) + (*low - 0xDC00);
            at += 6;
          }
        }
        // A surrogate without its other half is no character: U+FFFD stands for it.
        if (*v >= 0xD800 && *v < 0xE000) *v = 0xFFFD;
        appendUtf8(out, static_cast<char32_t>(*v));
        break;
      }
      default:
        out += e;  // \" \\ \/
    }
  }
  // The text ended before a closing quote.
  return std::nullopt;
}

// Goes back from the end, word by word, to the last one with a letter: "atlas-2020-12" tries "12",
// then "2020", then gives "atlas". An ID without letters, such as "2020-12", comes back whole.
std::string lastWord(const std::string& id) {
  std::string word;
  size_t end = id.size();
  while (end > 0) {
    // `end` is above 0 here, so end - 1 cannot wrap around. A separator at the very end gives an
    // empty word, which has no letter and is passed over.
    size_t start = id.find_last_of("-_ ", end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    word = id.substr(start, end - start);
    if (std::any_of(word.begin(), word.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
      return word;
    if (start == 0) break;
    end = start - 1;
  }
  return id;
}

// A negative column or a row shorter than the header gives an empty field, so callers need not
// check either.
std::string fieldOf(const std::vector<std::string>& fields, int column) {
  return column >= 0 && static_cast<size_t>(column) < fields.size() ? fields[static_cast<size_t>(column)] : "";
}

}  // namespace

// Scans the text once, counting brackets, without checking that the rest is valid JSON. The first
// key of that name directly in the outer object with a string value wins.
std::optional<std::string> topLevelJsonString(std::string_view json, std::string_view key) {
  int depth = 0;
  size_t at = 0;
  while (at < json.size()) {
    const char c = json[at];
    if (c == '"') {
      // Strings at every depth are read whole, so brackets and escaped quotes inside them never
      // reach the depth count below.
      auto text = jsonString(json, at);
      if (!text) return std::nullopt;
      if (depth != 1 || *text != key) continue;
      size_t k = at;
      while (k < json.size() && std::isspace(static_cast<unsigned char>(json[k]))) ++k;
      if (k >= json.size() || json[k] != ':') continue;  // a value, not a key
      ++k;
      while (k < json.size() && std::isspace(static_cast<unsigned char>(json[k]))) ++k;
      // A value that is no string is passed over. `at` still stands just after the key, so the
      // scan goes on through that value and keeps its depth right.
      if (k >= json.size() || json[k] != '"') continue;
      return jsonString(json, k);
    }
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    ++at;
  }
  return std::nullopt;
}

void readDatasetMetadata(const std::filesystem::path& folder, CldfDataset& dataset) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> candidates;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string tail = "-metadata.json";
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0 &&
        entry.is_regular_file(ec))
      candidates.push_back(entry.path());
  }
  // A directory is listed in no fixed order; sorting makes the choice the same on every run.
  std::sort(candidates.begin(), candidates.end());
  if (!candidates.empty()) {
    auto size = fs::file_size(candidates.front(), ec);
    // When the first candidate is too large or its size cannot be had, no other is tried, and
    // title and ID stay as they were.
    if (!ec && size <= MaxMetadataBytes) {
      std::ifstream in(candidates.front(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      const std::string json = text.str();
      if (auto title = topLevelJsonString(json, "dc:title")) dataset.title = trim(*title);
      if (auto id = topLevelJsonString(json, "rdf:ID")) dataset.datasetId = trim(*id);
    }
  }
  // The ID is preferred over the title: "dplace-dataset-ea" gives "ea" whatever the title says.
  if (!dataset.datasetId.empty()) {
    dataset.filesName = lastWord(dataset.datasetId);
  } else if (!dataset.title.empty()) {
    dataset.filesName = dataset.title;
  }
  // Without either, the files are named from the folder's name.
}

// Needs dataset.societies filled already: the rows of the file are matched to it by ID. Returns
// false only when the CSV cannot be parsed.
bool readSocietyColumns(const std::filesystem::path& folder, CldfDataset& dataset, Problem& problem) {
  std::ifstream in(folder / dataset.societiesFile, std::ios::binary);
  if (!in) return true;  // read before; nothing more to keep
  std::ostringstream text;
  text << in.rdbuf();
  CsvTable table;
  if (!parseCsv(text.str(), dataset.societiesFile, table, problem)) return false;
  const int id = table.column("ID");
  std::map<std::string, size_t> rowOf;
  // emplace keeps the first row of a repeated ID; later ones are ignored.
  for (size_t r = 0; r < table.rows.size(); ++r) rowOf.emplace(trim(fieldOf(table.rows[r].fields, id)), r);
  dataset.societyHeader = table.header;
  // One entry for each society, in the order of dataset.societies. A society without a row keeps
  // an empty list, which fieldOf() turns into empty fields.
  dataset.societyFields.assign(dataset.societies.size(), {});
  for (size_t s = 0; s < dataset.societies.size(); ++s)
    if (auto r = rowOf.find(dataset.societies[s].id); r != rowOf.end())
      dataset.societyFields[s] = table.rows[r->second].fields;
  return true;
}

namespace {

// Sorts `rows` by a key from 0 to keys-1, keeping the order of equal keys.
template <typename Key>
void sortRows(std::vector<std::uint32_t>& rows, size_t keys, const Key& keyOf) {
  // Counts go one place up, so that after the running sum start[k] is the first position for key
  // k. Keys 1, 0, 1 give starts 0 and 1, and the rows land at 1, 0 and 2. A key outside 0 to
  // keys-1 would index out of range.
  std::vector<size_t> start(keys + 1, 0);
  for (std::uint32_t r : rows) ++start[static_cast<size_t>(keyOf(r)) + 1];
  for (size_t k = 1; k <= keys; ++k) start[k] += start[k - 1];
  std::vector<std::uint32_t> sorted(rows.size());
  for (std::uint32_t r : rows) sorted[start[static_cast<size_t>(keyOf(r))]++] = r;
  rows.swap(sorted);
}

}  // namespace

namespace {

const std::string LineEnd = "\r\n";

BuiltFile societiesTable(const CldfDataset& in, const std::string& name) {
  // The columns of the source that the fixed ones do not already hold.
  std::vector<int> others;
  for (size_t k = 0; k < in.societyHeader.size(); ++k) {
    std::string h = in.societyHeader[k];
    // Only the comparison is in lower case; the header written keeps the source's spelling.
    for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (h == "id" || h == "name" || h == "glottocode" || h == "region" || h == "latitude" || h == "longitude") continue;
    others.push_back(static_cast<int>(k));
  }
  std::vector<std::string> header = csvFields(SocietiesHeader);
  for (int k : others) header.push_back(in.societyHeader[static_cast<size_t>(k)]);
  std::string bytes = csvRecord(header) + LineEnd;
  for (size_t s = 0; s < in.societies.size(); ++s) {
    const Society& society = in.societies[s];
    // The case numbers of another kind of source are no IDs of its own.
    const std::string id = in.sourceKind == "CLDF" ? society.id : "";
    // The case number is the society's position counted from 1, the same number RawRecords writes.
    std::vector<std::string> f = {
        std::to_string(s + 1), id, society.name, society.glottocode, society.region, society.latitudeText,
        society.longitudeText};
    // societyFields can be shorter than the societies when the columns were not read; the extra
    // fields are then empty.
    for (int k : others) f.push_back(s < in.societyFields.size() ? fieldOf(in.societyFields[s], k) : "");
    bytes += csvRecord(f) + LineEnd;
  }
  return {name, std::move(bytes),
          "societies table: " + std::to_string(in.societies.size()) + " societies, " + std::to_string(header.size()) +
              " columns"};
}

BuiltFile variablesTable(const CldfDataset& in, const CodedDataset& coded, const std::string& name) {
  std::string bytes = std::string(VariablesHeader) + LineEnd;
  for (size_t v = 0; v < in.variables.size(); ++v) {
    // A variable beyond the end of the coding counts as not binned.
    const bool binned = v < coded.coding.size() && coded.coding[v].binned;
    bytes += csvRecord({std::to_string(v + 1), in.variables[v].id, in.variables[v].name, binned ? "1" : "0"}) + LineEnd;
  }
  return {name, std::move(bytes),
          "variables table: the source IDs and titles of " + std::to_string(in.variables.size()) + " variables"};
}

// The records of the raw values, handed to `put` a block at a time.
class RawRecords {
 public:
  // Keeps a reference to `put`, which must outlive this object. The header waits in the buffer, so
  // even a file without values gets it at the last flush.
  explicit RawRecords(const std::function<bool(std::string_view)>& put) : put_(put) {
    bytes_ = std::string(RawHeader) + LineEnd;
  }
  bool add(size_t society, size_t variable, std::string_view value) {
    // Most of the cost of csvRecord() is avoided for values that need no quotes; both branches
    // write the same three columns.
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
      numbers(society, variable);
      bytes_ += value;
      bytes_ += LineEnd;
    } else {
      bytes_ += csvRecord({std::to_string(society + 1), std::to_string(variable + 1), std::string(value)}) + LineEnd;
    }
    return flush(false);
  }
  bool add(size_t society, size_t variable, double x) {
    numbers(society, variable);
    char text[40];
    // 17 significant digits are enough for a double to read back as the same number, and the
    // longest such text fits well within 40 characters.
    bytes_.append(text, std::to_chars(text, text + sizeof text, x, std::chars_format::general, 17).ptr);
    bytes_ += LineEnd;
    return flush(false);
  }
  bool flush(bool last) {
    // Blocks go out once they reach 1 MiB, or at the end whatever their size. A false from `put`
    // is passed up so that the writing stops.
    if (!last && bytes_.size() < (1u << 20)) return true;
    const bool ok = put_(bytes_);
    bytes_.clear();
    return ok;
  }

 private:
  // "society,variable," (numbers need no quotes).
  void numbers(size_t society, size_t variable) {
    // Two 64-bit numbers of at most 20 digits and two commas take 42 characters.
    char text[48];
    char* to = std::to_chars(text, text + 20, society + 1).ptr;
    *to++ = ',';
    to = std::to_chars(to, to + 20, variable + 1).ptr;
    *to++ = ',';
    bytes_.append(text, to);
  }

  const std::function<bool(std::string_view)>& put_;
  std::string bytes_;
};

// The raw values of binned variables: the row each society's code was made
// from. Kept whole, the raw values of a large file of numbers would take many
// times the memory of their codes: the file is made as it is written.
BuiltFile rawValuesFile(const CldfDataset& in, const CodedDataset& coded, const std::string& name) {
  // The first row with a value of each (variable, society), in that order;
  // a variable binned from numbers without rows gives its numbers.
  std::vector<std::uint32_t> rows;  // by row number
  for (size_t r = 0; r < in.data.size(); ++r) {
    const DataRow& d = in.data[r];
    const auto v = static_cast<size_t>(d.variable);
    // A negative variable turns into a huge number in the cast and is skipped here as well.
    if (v >= coded.coding.size() || !coded.coding[v].binned) continue;
    if (d.code >= 0 && in.codes[static_cast<size_t>(d.code)].missing) continue;
    const std::string_view value = trimmed(in.data.value(d));
    if (value.empty() || value == "NA") continue;
    rows.push_back(static_cast<std::uint32_t>(r));
  }
  // In order of variable and society, rows of one pair in their order: by
  // society, then by variable, each a stable counting sort.
  sortRows(rows, in.societies.size(), [&in](std::uint32_t r) { return in.data[r].society; });
  sortRows(rows, in.variables.size(), [&in](std::uint32_t r) { return in.data[r].variable; });
  auto pairOf = [&in](std::uint32_t r) { return std::pair(in.data[r].variable, in.data[r].society); };
  size_t count = 0;
  // Repeated pairs now stand side by side, so comparing neighbours counts each once, by the same
  // test the writer below uses.
  for (size_t at = 0; at < rows.size(); ++at)
    if (at == 0 || pairOf(rows[at - 1]) != pairOf(rows[at])) ++count;
  // NaN marks a society without a number; it is neither counted nor written.
  for (const auto& coding : coded.coding)
    for (double x : coding.rawNumbers) count += std::isnan(x) ? 0 : 1;
  // The row numbers move into the function, but `in` and `coded` are held by reference. `at`
  // starts at 0 on each call, so each call makes the file from its beginning.
  FilePieces pieces = [&in, &coded, rows = std::move(rows), pairOf](const std::function<bool(std::string_view)>& put) {
    RawRecords records(put);
    size_t at = 0;
    for (size_t v = 0; v < coded.coding.size(); ++v) {
      const std::vector<double>& numbers = coded.coding[v].rawNumbers;
      for (size_t s = 0; s < numbers.size(); ++s)
        if (!std::isnan(numbers[s]) && !records.add(s, v, numbers[s])) return false;
      // The rows are in order of variable, so one index moves through them alongside `v`. Repeated
      // pairs are stepped over, leaving the earliest row of each.
      for (; at < rows.size() && in.data[rows[at]].variable == static_cast<int>(v); ++at) {
        if (at > 0 && pairOf(rows[at - 1]) == pairOf(rows[at])) continue;
        const DataRow& d = in.data[rows[at]];
        if (!records.add(static_cast<size_t>(d.society), v, trimmed(in.data.value(d)))) return false;
      }
    }
    return records.flush(true);
  };
  return {name, {}, "raw values of the binned variables: " + std::to_string(count) + " values", std::move(pieces)};
}

}  // namespace

// A table for which sourceTableName() gives no name is left out, so the result can hold fewer than
// three files.
std::vector<BuiltFile> sourceTableFiles(const CldfDataset& in, const CodedDataset& coded,
                                        const std::string& descriptor) {
  std::vector<BuiltFile> files;
  if (auto name = sourceTableName(descriptor, SourceTable::Societies)) files.push_back(societiesTable(in, *name));
  if (auto name = sourceTableName(descriptor, SourceTable::Variables))
    files.push_back(variablesTable(in, coded, *name));
  if (auto name = sourceTableName(descriptor, SourceTable::Raw)) files.push_back(rawValuesFile(in, coded, *name));
  return files;
}

std::vector<std::pair<std::string, int>> unusedRowsByVariable(const CldfDataset& in) {
  // The rows kept after the first of their society and variable, and those
  // the reader left out for that.
  std::vector<int> unused = in.unusedRows;
  // Variables the reader counted nothing for start at 0.
  unused.resize(in.variables.size(), 0);
  std::vector<bool> seen(in.societies.size() * in.variables.size(), false);
  for (const DataRow& d : in.data) {
    // Each pair has its own place in one flat list: with 5 variables, society 2 and variable 3
    // (from 0) give 2 * 5 + 3 = 13.
    const size_t pair = static_cast<size_t>(d.society) * in.variables.size() + static_cast<size_t>(d.variable);
    if (seen[pair]) ++unused[static_cast<size_t>(d.variable)];
    seen[pair] = true;
  }
  std::vector<std::pair<std::string, int>> out;
  for (size_t v = 0; v < unused.size(); ++v)
    if (unused[v] > 0) out.emplace_back(in.variables[v].id, unused[v]);
  return out;
}

}  // namespace korvel::db
