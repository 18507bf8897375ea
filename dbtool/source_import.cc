#include "dbtool/source_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
  ++at;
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
  return std::nullopt;
}

std::string lastWord(const std::string& id) {
  std::string word;
  size_t end = id.size();
  while (end > 0) {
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

std::string fieldOf(const std::vector<std::string>& fields, int column) {
  return column >= 0 && static_cast<size_t>(column) < fields.size() ? fields[static_cast<size_t>(column)] : "";
}

}  // namespace

std::optional<std::string> topLevelJsonString(std::string_view json, std::string_view key) {
  int depth = 0;
  size_t at = 0;
  while (at < json.size()) {
    const char c = json[at];
    if (c == '"') {
      auto text = jsonString(json, at);
      if (!text) return std::nullopt;
      if (depth != 1 || *text != key) continue;
      size_t k = at;
      while (k < json.size() && std::isspace(static_cast<unsigned char>(json[k]))) ++k;
      if (k >= json.size() || json[k] != ':') continue;  // a value, not a key
      ++k;
      while (k < json.size() && std::isspace(static_cast<unsigned char>(json[k]))) ++k;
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
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string tail = "-metadata.json";
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0 &&
        entry.is_regular_file(ec))
      candidates.push_back(entry.path());
  }
  std::sort(candidates.begin(), candidates.end());
  if (!candidates.empty()) {
    auto size = fs::file_size(candidates.front(), ec);
    if (!ec && size <= MaxMetadataBytes) {
      std::ifstream in(candidates.front(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      const std::string json = text.str();
      if (auto title = topLevelJsonString(json, "dc:title")) dataset.title = trim(*title);
      if (auto id = topLevelJsonString(json, "rdf:ID")) dataset.datasetId = trim(*id);
    }
  }
  if (!dataset.datasetId.empty()) {
    dataset.filesName = lastWord(dataset.datasetId);
  } else if (!dataset.title.empty()) {
    dataset.filesName = dataset.title;
  }
  // Without either, the files are named from the folder's name.
}

bool readSocietyColumns(const std::filesystem::path& folder, CldfDataset& dataset, Problem& problem) {
  std::ifstream in(folder / dataset.societiesFile, std::ios::binary);
  if (!in) return true;  // read before; nothing more to keep
  std::ostringstream text;
  text << in.rdbuf();
  CsvTable table;
  if (!parseCsv(text.str(), dataset.societiesFile, table, problem)) return false;
  const int id = table.column("ID");
  std::map<std::string, size_t> rowOf;
  for (size_t r = 0; r < table.rows.size(); ++r) rowOf.emplace(trim(fieldOf(table.rows[r].fields, id)), r);
  dataset.societyHeader = table.header;
  dataset.societyFields.assign(dataset.societies.size(), {});
  for (size_t s = 0; s < dataset.societies.size(); ++s)
    if (auto r = rowOf.find(dataset.societies[s].id); r != rowOf.end())
      dataset.societyFields[s] = table.rows[r->second].fields;
  return true;
}

std::vector<BuiltFile> sourceTableFiles(const CldfDataset& in, const CodedDataset& coded,
                                        const std::string& descriptor) {
  std::vector<BuiltFile> files;
  const std::string end = "\r\n";
  // The columns of the source that the fixed ones do not already hold.
  std::vector<int> others;
  for (size_t k = 0; k < in.societyHeader.size(); ++k) {
    std::string h = in.societyHeader[k];
    for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (h == "id" || h == "name" || h == "glottocode" || h == "region" || h == "latitude" || h == "longitude") continue;
    others.push_back(static_cast<int>(k));
  }
  if (auto name = sourceTableName(descriptor, SourceTable::Societies)) {
    std::vector<std::string> header = csvFields(SocietiesHeader);
    for (int k : others) header.push_back(in.societyHeader[static_cast<size_t>(k)]);
    std::string bytes = csvRecord(header) + end;
    for (size_t s = 0; s < in.societies.size(); ++s) {
      const Society& society = in.societies[s];
      // The case numbers of another kind of source are no IDs of its own.
      const std::string id = in.sourceKind == "CLDF" ? society.id : "";
      std::vector<std::string> f = {
          std::to_string(s + 1), id, society.name, society.glottocode, society.region, society.latitudeText,
          society.longitudeText};
      for (int k : others) f.push_back(s < in.societyFields.size() ? fieldOf(in.societyFields[s], k) : "");
      bytes += csvRecord(f) + end;
    }
    files.push_back({*name, std::move(bytes),
                     "societies table: " + std::to_string(in.societies.size()) + " societies, " +
                         std::to_string(header.size()) + " columns"});
  }
  if (auto name = sourceTableName(descriptor, SourceTable::Variables)) {
    std::string bytes = std::string(VariablesHeader) + end;
    for (size_t v = 0; v < in.variables.size(); ++v) {
      const bool binned = v < coded.coding.size() && coded.coding[v].binned;
      bytes += csvRecord({std::to_string(v + 1), in.variables[v].id, in.variables[v].name, binned ? "1" : "0"}) + end;
    }
    files.push_back(
        {*name, std::move(bytes),
         "variables table: the source IDs and titles of " + std::to_string(in.variables.size()) + " variables"});
  }
  // The raw values of binned variables: the row each society's code was made from.
  if (auto name = sourceTableName(descriptor, SourceTable::Raw)) {
    // The first row with a value of each (variable, society), in that order;
    // a variable binned from numbers without rows gives its numbers.
    struct Raw {
      int variable, society;
      size_t row;
    };
    std::vector<Raw> rows;
    for (size_t r = 0; r < in.data.size(); ++r) {
      const DataRow& d = in.data[r];
      const auto v = static_cast<size_t>(d.variable);
      if (v >= coded.coding.size() || !coded.coding[v].binned) continue;
      if (d.code >= 0 && in.codes[static_cast<size_t>(d.code)].missing) continue;
      const std::string value = trim(d.value);
      if (value.empty() || value == "NA") continue;
      rows.push_back({d.variable, d.society, r});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Raw& a, const Raw& b) {
      return a.variable != b.variable ? a.variable < b.variable : a.society < b.society;
    });
    // Kept whole, the raw values of a large file of numbers would take many
    // times the memory of their codes: the file is made as it is written.
    size_t count = 0;
    for (size_t at = 0; at < rows.size(); ++at)
      if (at == 0 || rows[at - 1].variable != rows[at].variable || rows[at - 1].society != rows[at].society) ++count;
    for (const auto& coding : coded.coding)
      for (double x : coding.rawNumbers) count += std::isnan(x) ? 0 : 1;
    FilePieces pieces = [&in, &coded, rows = std::move(rows), end](const std::function<bool(std::string_view)>& put) {
      std::string bytes = std::string(RawHeader) + end;
      auto record = [&](int society, int variable, const std::string& value) {
        bytes += csvRecord({std::to_string(society + 1), std::to_string(variable + 1), value}) + end;
        if (bytes.size() < (1u << 20)) return true;
        const bool ok = put(bytes);
        bytes.clear();
        return ok;
      };
      size_t at = 0;
      for (size_t v = 0; v < coded.coding.size(); ++v) {
        for (size_t s = 0; s < coded.coding[v].rawNumbers.size(); ++s) {
          const double x = coded.coding[v].rawNumbers[s];
          if (std::isnan(x)) continue;
          // Numbers need no quotes: the record made directly.
          char line[96];
          char* to = std::to_chars(line, line + 24, s + 1).ptr;
          *to++ = ',';
          to = std::to_chars(to, to + 24, v + 1).ptr;
          *to++ = ',';
          to = std::to_chars(to, to + 40, x, std::chars_format::general, 17).ptr;
          bytes.append(line, to);
          bytes += end;
          if (bytes.size() >= (1u << 20)) {
            if (!put(bytes)) return false;
            bytes.clear();
          }
        }
        for (; at < rows.size() && rows[at].variable == static_cast<int>(v); ++at) {
          if (at > 0 && rows[at - 1].variable == rows[at].variable && rows[at - 1].society == rows[at].society)
            continue;
          if (!record(rows[at].society, rows[at].variable, trim(in.data[rows[at].row].value))) return false;
        }
      }
      return put(bytes);
    };
    files.push_back(
        {*name, {}, "raw values of the binned variables: " + std::to_string(count) + " values", std::move(pieces)});
  }
  return files;
}

std::vector<std::pair<std::string, int>> unusedRowsByVariable(const CldfDataset& in) {
  std::map<std::pair<int, int>, int> rows;  // (variable, society) -> rows
  for (const DataRow& d : in.data) ++rows[{d.variable, d.society}];
  std::map<int, int> unused;
  for (const auto& [pair, n] : rows)
    if (n > 1) unused[pair.first] += n - 1;
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [v, n] : unused) out.emplace_back(in.variables[static_cast<size_t>(v)].id, n);
  return out;
}

}  // namespace korvel::db
