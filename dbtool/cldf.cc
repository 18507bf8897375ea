/*
 * Turns a folder of societies.csv, variables.csv, codes.csv, data.csv and an optional sources.bib
 * into one CldfDataset, stopping with false and a Problem at the first thing it cannot accept. The
 * first three sheets are parsed whole, while data.csv is passed row by row through DataReader. The
 * order is fixed: codes are checked against variables, and data rows against societies, variables
 * and codes, through the Indexes that the earlier steps fill. Those indexes hold views into the
 * dataset's own strings, so its lists must not change size until reading ends. Kept rows go to
 * DataRows, which stores repeated value texts once where it can.
 */
#include "dbtool/cldf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "core/files.h"
#include "core/format.h"
#include "dbtool/csv.h"
#include "dbtool/write_files.h"

namespace korvel::db {

std::string trim(std::string_view text) { return std::string(trimmed(text)); }

// The result points into `text`, so it lives no longer than that buffer. Only spaces and tabs are
// cut; a line break inside a quoted field stays.
std::string_view trimmed(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

std::optional<double> parseNumber(std::string_view text) {
  const std::string_view t = trimmed(text);
  if (t.empty()) return std::nullopt;
  // This filter keeps out forms strtod would accept, such as "inf", "nan" and hexadecimal "0x1F".
  // Text such as "1-2" passes here but fails below, because neither parser uses it up.
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  // from_chars reads as strtod does (correctly rounded), only faster; a
  // leading "+" or any text it leaves is read by strtod.
  double v = 0;
  const auto [at, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (error != std::errc{} || at != t.data() + t.size()) {
    // strtod needs a terminating zero, which a view into a larger buffer does not have.
    const std::string copy(t);
    char* end = nullptr;
    v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
  }
  // An overflowing number such as "1e999" comes back from strtod as infinity and is treated as no
  // number.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

namespace {

// The texts stored last, by a hash of each: a table of up to RecentTexts
// slots that grows with the rows (from FirstRecentTexts), so that a small
// table of data does not pay for the room of a large one.
constexpr size_t RecentTexts = 4096;
constexpr size_t FirstRecentTexts = 64;

// The mask works as a remainder only when `slots` is a power of two, which doubling from 64 to
// 4096 keeps true.
size_t textHash(std::string_view text, size_t slots) { return std::hash<std::string_view>{}(text) & (slots - 1); }

}  // namespace

// Appends a row whose text is either found in the recent table or added to texts_. Two texts that
// share a slot push each other out, so a text can be stored more than once; that costs room but
// never gives a wrong value.
void DataRows::add(int line, int society, int variable, int code, std::string_view value) {
  // The first call finds a size of 0 and makes 64 slots; the 65th row makes 128, and so on up to
  // 4096. Growing empties the table, since a text's slot depends on the table size.
  if (recent_.size() < RecentTexts && rows_.size() >= recent_.size())
    recent_.assign(std::clamp(2 * recent_.size(), FirstRecentTexts, RecentTexts), 0);
  // A slot holds the text's offset in texts_ plus one, so that 0 can mean empty. Offsets have 32
  // bits, which requires texts_ to stay below 4 GiB.
  std::uint32_t& slot = recent_[textHash(value, recent_.size())];
  // Equal hashes do not prove equal texts, so the stored text is read back through a throwaway row
  // and compared.
  if (slot == 0 || this->value(DataRow{0, 0, 0, 0, slot - 1}) != value) {
    slot = static_cast<std::uint32_t>(texts_.size()) + 1;
    // The length goes before the text in groups of 7 bits, lowest first, with the high bit set
    // while more follow. A length of 5 takes one byte; 300 takes two, 0xAC and 0x02. An empty text
    // still writes one zero byte.
    for (size_t n = value.size();; n >>= 7) {
      texts_ += static_cast<char>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0));
      if (n < 0x80) break;
    }
    texts_ += value;
  }
  rows_.push_back(DataRow{line, society, variable, code, slot - 1});
}

void DataRows::clear() {
  // Swapping with empty temporaries gives the memory back, which clear() on each member need not
  // do. With recent_ at size 0, the next add starts again at 64 slots.
  std::vector<DataRow>().swap(rows_);
  std::string().swap(texts_);
  std::vector<std::uint32_t>().swap(recent_);
}

namespace {

// A CSV file of the folder, with the columns it must have.
struct Sheet {
  std::string name;
  CsvTable table;
  std::vector<int> columns;  // positions of the wanted columns, -1 for absent optional ones
};

const char* const MustHoldIt = "cannot be read (the folder must hold it)";

// The positions of the wanted columns in `header`; false with the problem
// when a required one is missing.
bool findColumns(const std::string& name, const std::vector<std::string_view>& header,
                 const std::vector<std::string>& required, const std::vector<std::string>& optional,
                 std::vector<int>& columns, Problem& problem) {
  auto at = [&](const std::string& column) {
    for (size_t k = 0; k < header.size(); ++k)
      if (header[k] == column) return static_cast<int>(k);
    return -1;
  };
  columns.clear();
  for (const auto& column : required) {
    columns.push_back(at(column));
    if (columns.back() < 0) return failWith(problem, {name, 1, "no column " + column});
  }
  for (const auto& column : optional) columns.push_back(at(column));
  return true;
}

bool readSheet(const FileSystem& files, const std::filesystem::path& folder, const std::string& name,
               const std::vector<std::string>& required, const std::vector<std::string>& optional, Sheet& sheet,
               Problem& problem) {
  sheet.name = name;
  std::string text, why;
  if (files.kindOf(folder / name) != FileKind::Regular) return failWith(problem, {name, 0, MustHoldIt});
  // The plain "cannot be read" is replaced by the text that says the folder must hold the file;
  // any other reason is passed on as it is.
  if (!readWhole(files, folder / name, text, why))
    return failWith(problem, {name, 0, why == "cannot be read" ? MustHoldIt : why});
  if (!parseCsv(text, name, sheet.table, problem)) return false;
  const std::vector<std::string_view> header(sheet.table.header.begin(), sheet.table.header.end());
  return findColumns(name, header, required, optional, sheet.columns, problem);
}

// An absent optional column reads as an empty text, the same as an empty field. The row must be at
// least as wide as the header, since the position is not checked here.
std::string cell(const CsvRow& row, int column) {
  return column < 0 ? std::string{} : trim(row.fields[static_cast<size_t>(column)]);
}

std::string_view cell(const CsvFields& row, int column) {
  return column < 0 ? std::string_view{} : trimmed(row.fields[static_cast<size_t>(column)]);
}

// Parts are trimmed and empty ones dropped, so "a, ,b," split at a comma gives "a" and "b".
std::vector<std::string> splitList(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    std::string part = trim(text.substr(0, end));
    if (!part.empty()) parts.push_back(std::move(part));
    // Without the limit, the last part, which has no separator after it, would ask to remove one
    // character more than is left.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

// IDs and their places, looked up by text.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
class IdIndex {
 public:
  // False when the ID is there already.
  bool add(const std::string& id, int place) { return places_.emplace(id, place).second; }
  // The place of `id`, or -1. Rows mostly name the same ID as the row before
  // or the one after it, which are tried first.
  int find(std::string_view id, const std::vector<std::string_view>& ids) {
    for (int guess : {last_, last_ + 1})
      if (guess >= 0 && static_cast<size_t>(guess) < ids.size() && ids[static_cast<size_t>(guess)] == id)
        return last_ = guess;
    const auto at = places_.find(id);
    return at == places_.end() ? -1 : (last_ = at->second);
  }

 private:
  std::unordered_map<std::string, int, TextHash, std::equal_to<>> places_;
  int last_ = -1;
};

// The maps own copies of the IDs, while the vectors hold views of the strings inside the dataset,
// at the same positions.
struct Indexes {
  IdIndex societies, variables, codes;
  std::vector<std::string_view> societyIds, variableIds, codeIds;
};

bool readSocieties(const Sheet& soc, Indexes& ids, CldfDataset& out, Problem& problem) {
  for (const auto& row : soc.table.rows) {
    Society s;
    s.line = row.line;
    s.id = cell(row, soc.columns[0]);
    s.name = cell(row, soc.columns[1]);
    s.latitudeText = cell(row, soc.columns[2]);
    s.longitudeText = cell(row, soc.columns[3]);
    // A coordinate that is not a number is no error: the number stays unset and its text is kept
    // beside it.
    s.latitude = parseNumber(s.latitudeText);
    s.longitude = parseNumber(s.longitudeText);
    s.region = cell(row, soc.columns[4]);
    s.glottocode = cell(row, soc.columns[5]);
    if (s.id.empty()) return failWith(problem, {soc.name, row.line, "a society without an ID"});
    // The place is the size before the push, which is the position this society is about to take.
    if (!ids.societies.add(s.id, static_cast<int>(out.societies.size())))
      return failWith(problem, {soc.name, row.line, "society " + s.id + " is listed twice"});
    out.societies.push_back(std::move(s));
    // Checked after the push, so the row reported is the first one over the limit.
    if (out.societies.size() > static_cast<size_t>(MaxImportSocieties))
      return failWith(problem, {soc.name, row.line,
                                "more than " + grouped(MaxImportSocieties) + " societies: a dataset holds at most " +
                                    grouped(MaxImportSocieties) +
                                    " (the case count of its descriptor has 6 columns and is a 16-bit number)"});
  }
  if (out.societies.empty()) return failWith(problem, {soc.name, 0, "no societies"});
  out.glottocodeColumn = soc.columns[5] >= 0;
  // The views are taken only once the list is complete: growing the vector moves the Society
  // objects, and a short string kept inside its object would move with them.
  for (const auto& s : out.societies) ids.societyIds.push_back(s.id);
  return true;
}

bool variableType(const std::string& type, VariableType& out) {
  if (type == "Continuous")
    out = VariableType::Continuous;
  else if (type == "Ordinal")
    out = VariableType::Ordinal;
  else if (type == "Categorical" || type.empty())
    out = VariableType::Categorical;
  else
    return false;
  return true;
}

bool readVariables(const Sheet& var, Indexes& ids, CldfDataset& out, Problem& problem) {
  for (const auto& row : var.table.rows) {
    Variable v;
    v.line = row.line;
    v.id = cell(row, var.columns[0]);
    v.name = cell(row, var.columns[1]);
    v.description = cell(row, var.columns[2]);
    // The raw field is enough here, since splitList trims each part.
    v.categories = splitList(var.columns[3] < 0 ? "" : row.fields[static_cast<size_t>(var.columns[3])], ',');
    const std::string type = cell(row, var.columns[4]);
    // An empty type, or a sheet without that column, counts as Categorical; the spelling,
    // including capitals, must otherwise match.
    if (!variableType(type, v.type))
      return failWith(
          problem, {var.name, row.line, "variable type \"" + type + "\" is none of Categorical, Ordinal, Continuous"});
    v.unit = cell(row, var.columns[5]);
    if (v.id.empty()) return failWith(problem, {var.name, row.line, "a variable without an ID"});
    if (!ids.variables.add(v.id, static_cast<int>(out.variables.size())))
      return failWith(problem, {var.name, row.line, "variable " + v.id + " is listed twice"});
    out.variables.push_back(std::move(v));
    if (out.variables.size() > static_cast<size_t>(MaxImportVariables))
      return failWith(problem, {var.name, row.line,
                                "more than " + grouped(MaxImportVariables) + " variables: a dataset holds at most " +
                                    grouped(MaxImportVariables)});
  }
  if (out.variables.empty()) return failWith(problem, {var.name, 0, "no variables"});
  for (const auto& v : out.variables) ids.variableIds.push_back(v.id);
  return true;
}

bool readCodes(const Sheet& cod, Indexes& ids, CldfDataset& out, Problem& problem) {
  for (const auto& row : cod.table.rows) {
    CodeEntry c;
    c.line = row.line;
    c.id = cell(row, cod.columns[0]);
    c.variableId = cell(row, cod.columns[1]);
    c.name = cell(row, cod.columns[2]);
    c.description = cell(row, cod.columns[3]);
    if (ids.variables.find(c.variableId, ids.variableIds) < 0)
      return failWith(problem, {cod.name, row.line, "variable " + c.variableId + " is not in variables.csv"});
    std::string prefix = c.variableId + "-";
    // The value is the ID without its variable's prefix: "V1-3" of variable "V1" gives "3", and
    // "V1-NA" gives "NA" and so marks the code as missing. An ID without the prefix is its own
    // value.
    c.value = c.id.compare(0, prefix.size(), prefix) == 0 ? c.id.substr(prefix.size()) : c.id;
    c.missing = c.value == "NA";
    if (c.id.empty()) return failWith(problem, {cod.name, row.line, "a code without an ID"});
    if (!ids.codes.add(c.id, static_cast<int>(out.codes.size())))
      return failWith(problem, {cod.name, row.line, "code " + c.id + " is listed twice"});
    out.codes.push_back(std::move(c));
  }
  // As with the other lists, views are taken after the last push. Unlike societies and variables,
  // an empty list of codes is accepted.
  for (const auto& c : out.codes) ids.codeIds.push_back(c.id);
  return true;
}

// The rows of data.csv as they are read: each is checked, its sources are
// noted for its society, and only the first row with a value of each society
// and variable is kept.
class DataReader {
 public:
  // Societies and variables must be complete before this runs, because their counts fix the size
  // of the pair table and of the per-variable and per-society lists.
  DataReader(Indexes& ids, CldfDataset& out, std::uintmax_t bytes)
      : ids_(ids), out_(out), variables_(out.variables.size()), pairs_(out.societies.size() * out.variables.size(), 0) {
    out.unusedRows.assign(out.variables.size(), 0);
    // A row has at least 6 bytes ("S,V,1" and its line end), and one row a
    // pair is kept.
    out.data.reserve(std::min<std::uintmax_t>(pairs_.size(), bytes / 6 + 1));
    out.societySources.assign(out.societies.size(), {});
  }

  bool take(const CsvFields& row, const std::vector<int>& columns, Problem& problem) {
    const std::string_view socId = cell(row, columns[0]), varId = cell(row, columns[1]);
    const int s = ids_.societies.find(socId, ids_.societyIds);
    if (s < 0)
      return failWith(problem, {"data.csv", row.line, "society " + std::string(socId) + " is not in societies.csv"});
    const int v = ids_.variables.find(varId, ids_.variableIds);
    if (v < 0)
      return failWith(problem, {"data.csv", row.line, "variable " + std::string(varId) + " is not in variables.csv"});
    const std::string_view value = cell(row, columns[2]), codeId = cell(row, columns[3]);
    int code = -1;
    if (!codeId.empty()) {
      code = ids_.codes.find(codeId, ids_.codeIds);
      // A code that exists but belongs to another variable is refused with the same message as an
      // unknown one.
      if (code < 0 || out_.codes[static_cast<size_t>(code)].variableId != varId)
        return failWith(
            problem, {"data.csv", row.line,
                      "code " + std::string(codeId) + " of variable " + std::string(varId) + " is not in codes.csv"});
    }
    // Sources are noted before the row is judged, so a row that is not kept still adds its sources
    // to the society.
    noteSources(s, cell(row, columns[4]));
    keep(row.line, s, v, code, value);
    return true;
  }

 private:
  enum : unsigned char { Seen = 1, Kept = 2 };

  // For one pair with the values "NA", "5" and "7", "5" is kept. The first row counts in
  // rowsNotKept, the second in unusedRows, and the third in both: unusedRows counts rows after the
  // first of a pair, kept or not.
  void keep(int line, int s, int v, int code, std::string_view value) {
    // One byte per pair, laid out society by society: with 10 variables, society 3 and variable 4
    // use entry 34.
    unsigned char& pair = pairs_[static_cast<size_t>(s) * variables_ + static_cast<size_t>(v)];
    if (pair & Seen) ++out_.unusedRows[static_cast<size_t>(v)];
    pair |= Seen;
    // When the row names a code, that code alone decides whether there is a value; the value text
    // counts only without one.
    const bool hasValue =
        code >= 0 ? !out_.codes[static_cast<size_t>(code)].missing : !(value.empty() || value == "NA");
    if (!hasValue || (pair & Kept)) {
      ++out_.rowsNotKept;
      return;
    }
    pair |= Kept;
    out_.data.add(line, s, v, code, value);
  }

  // "key[12-15]" cites pages of key.
  void noteSources(int s, std::string_view field) {
    // Neighbouring rows often repeat both society and source text, and this skips splitting the
    // same field again.
    if (field.empty() || (s == lastSociety_ && field == lastSources_)) return;
    lastSociety_ = s;
    lastSources_.assign(field);
    for (const std::string& key : splitList(field, ';')) {
      std::string k = key.substr(0, key.find('['));
      // The number in front ends at the first space, so two different pairs of society and key
      // cannot form the same entry. Keys stay in the order they were first cited.
      if (seenSources_.emplace(std::to_string(s) + ' ' + k).second)
        out_.societySources[static_cast<size_t>(s)].push_back(std::move(k));
    }
  }

  Indexes& ids_;
  CldfDataset& out_;
  size_t variables_;
  std::vector<unsigned char> pairs_;             // by society and variable
  std::unordered_set<std::string> seenSources_;  // "society key"
  int lastSociety_ = -1;
  std::string lastSources_;
};

bool readData(const FileSystem& files, const std::filesystem::path& folder, Indexes& ids, CldfDataset& out,
              Problem& problem) {
  const std::string name = "data.csv";
  const std::filesystem::path path = folder / name;
  const auto size = files.sizeOf(path);
  if (files.kindOf(path) != FileKind::Regular || !size) return failWith(problem, {name, 0, MustHoldIt});
  const std::string tooLarge = "is larger than " + bytesNamed(MaxCldfDataBytes);
  const std::string most = ", the most korvel-db reads of data.csv";
  // Refused by its size before any of it is read; the reader gets the same limit and message for
  // use while reading.
  if (*size > MaxCldfDataBytes)
    return failWith(problem, {name, 0, tooLarge + " (" + std::to_string(*size) + " bytes)" + most});
  auto source = files.openForReading(path);
  if (!source) return failWith(problem, {name, 0, MustHoldIt});
  // A file smaller than a piece is read in one piece of its own size.
  CsvReader reader(*source, name, MaxCldfDataBytes, tooLarge + most,
                   static_cast<size_t>(std::min<std::uint64_t>(*size + 1, CsvReader::PieceBytes)));
  std::vector<int> columns;
  DataReader rows(ids, out, *size);
  // The header callback fills `columns`, which the row callback then uses, so it has to run before
  // the first row.
  auto header = [&](const CsvFields& fields) {
    return findColumns(name, fields.fields, {"Soc_ID", "Var_ID", "Value"}, {"Code_ID", "Source"}, columns, problem);
  };
  auto row = [&](const CsvFields& fields) { return rows.take(fields, columns, problem); };
  if (readCsvRows(reader, header, row, problem)) return true;
  // Gives a failed read the same wording readSheet uses; the test relies on the exact text "cannot
  // be read".
  if (problem.line == 0 && problem.message == "cannot be read") problem.message = MustHoldIt;
  return false;
}

}  // namespace

bool readCldfFolder(const std::filesystem::path& folder, CldfDataset& out, Problem& problem) {
  const DiskFileSystem files{folder};
  return readCldfFolder(files, folder, out, problem);
}

bool readCldfFolder(const FileSystem& files, const std::filesystem::path& folder, CldfDataset& out, Problem& problem) {
  // Starts from an empty dataset, so nothing of an earlier read remains. After a failure `out` may
  // be partly filled.
  out = {};
  out.folderName = std::filesystem::absolute(folder).lexically_normal().filename().string();
  // A path such as "/x/data/" has an empty file name once normalized; its parent path is
  // "/x/data", which gives "data".
  if (out.folderName.empty()) out.folderName = std::filesystem::absolute(folder).parent_path().filename().string();

  Sheet soc, var, cod;
  // All three sheets are loaded and their headers checked before any row is interpreted, so a
  // missing codes.csv is reported ahead of a bad society row.
  if (!readSheet(files, folder, "societies.csv", {"ID", "Name"}, {"Latitude", "Longitude", "region", "Glottocode"}, soc,
                 problem) ||
      !readSheet(files, folder, "variables.csv", {"ID", "Name"}, {"Description", "category", "type", "unit"}, var,
                 problem) ||
      !readSheet(files, folder, "codes.csv", {"ID", "Var_ID", "Name"}, {"Description"}, cod, problem))
    return false;
  Indexes ids;
  if (!readSocieties(soc, ids, out, problem) || !readVariables(var, ids, out, problem) ||
      !readCodes(cod, ids, out, problem) || !readData(files, folder, ids, out, problem))
    return false;

  // Only a missing sources.bib is accepted silently; one that is there but cannot be read or
  // parsed fails the whole folder. hasSources tells an absent file from one without entries.
  if (files.kindOf(folder / "sources.bib") != FileKind::Missing) {
    std::string text, why;
    if (!readWhole(files, folder / "sources.bib", text, why)) return failWith(problem, {"sources.bib", 0, why});
    if (!parseBibtex(text, "sources.bib", out.sources, problem)) return false;
    out.hasSources = true;
  }
  return true;
}

}  // namespace korvel::db
