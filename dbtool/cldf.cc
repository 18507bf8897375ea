#include "dbtool/cldf.h"

#include "dbtool/write_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>

#include "dbtool/csv.h"
#include "dbtool/write_files.h"

namespace korvel::db {

std::string trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

std::optional<double> parseNumber(const std::string& text) {
  std::string t = trim(text);
  if (t.empty()) return std::nullopt;
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  // from_chars reads as strtod does (correctly rounded), only faster; a
  // leading "+" or any text it leaves is read by strtod.
  double v = 0;
  const auto [at, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (error != std::errc{} || at != t.data() + t.size()) {
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return std::nullopt;
  }
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

namespace {

// A CSV file of the folder, with the columns it must have.
struct Sheet {
  std::string name;
  CsvTable table;
  std::vector<int> columns;  // positions of the wanted columns, -1 for absent optional ones
};

bool readSheet(const std::filesystem::path& folder, const std::string& name, const std::vector<std::string>& required,
               const std::vector<std::string>& optional, Sheet& sheet, Problem& problem) {
  sheet.name = name;
  std::string text, why;
  if (!std::filesystem::is_regular_file(folder / name)) {
    problem = {name, 0, "cannot be read (the folder must hold it)"};
    return false;
  }
  if (!readWhole(folder / name, text, why)) {
    problem = {name, 0, why == "cannot be read" ? "cannot be read (the folder must hold it)" : why};
    return false;
  }
  if (!parseCsv(text, name, sheet.table, problem)) return false;
  for (const auto& column : required) {
    int at = sheet.table.column(column);
    if (at < 0) {
      problem = {name, 1, "no column " + column};
      return false;
    }
    sheet.columns.push_back(at);
  }
  for (const auto& column : optional) sheet.columns.push_back(sheet.table.column(column));
  return true;
}

// The same for a file whose rows are taken one at a time as they are read
// (data.csv, by far the largest): `row` gets each with the positions of the
// wanted columns.
bool readSheetRows(const std::filesystem::path& folder, const std::string& name,
                   const std::vector<std::string>& required, const std::vector<std::string>& optional,
                   std::vector<int>& columns, const std::function<bool(const CsvRow&)>& row, Problem& problem) {
  std::string text, why;
  if (!std::filesystem::is_regular_file(folder / name)) {
    problem = {name, 0, "cannot be read (the folder must hold it)"};
    return false;
  }
  if (!readWhole(folder / name, text, why)) {
    problem = {name, 0, why == "cannot be read" ? "cannot be read (the folder must hold it)" : why};
    return false;
  }
  auto header = [&](const std::vector<std::string>& fields) {
    auto at = [&](const std::string& column) {
      for (size_t k = 0; k < fields.size(); ++k)
        if (fields[k] == column) return static_cast<int>(k);
      return -1;
    };
    columns.clear();
    for (const auto& column : required) {
      columns.push_back(at(column));
      if (columns.back() < 0) {
        problem = {name, 1, "no column " + column};
        return false;
      }
    }
    for (const auto& column : optional) columns.push_back(at(column));
    return true;
  };
  return parseCsvRows(text, name, header, row, problem);
}

std::string cell(const CsvRow& row, int column) {
  return column < 0 ? std::string{} : row.fields[static_cast<size_t>(column)];
}

std::vector<std::string> splitList(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    std::string part = trim(text.substr(0, end));
    if (!part.empty()) parts.push_back(std::move(part));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

}  // namespace

bool readCldfFolder(const std::filesystem::path& folder, CldfDataset& out, Problem& problem) {
  out = {};
  out.folderName = std::filesystem::absolute(folder).lexically_normal().filename().string();
  if (out.folderName.empty()) out.folderName = std::filesystem::absolute(folder).parent_path().filename().string();

  Sheet soc, var, cod, dat;
  if (!readSheet(folder, "societies.csv", {"ID", "Name"}, {"Latitude", "Longitude", "region", "Glottocode"}, soc,
                 problem) ||
      !readSheet(folder, "variables.csv", {"ID", "Name"}, {"Description", "category", "type", "unit"}, var, problem) ||
      !readSheet(folder, "codes.csv", {"ID", "Var_ID", "Name"}, {"Description"}, cod, problem))
    return false;

  std::unordered_map<std::string, int> societyAt, variableAt, codeAt;
  for (const auto& row : soc.table.rows) {
    Society s;
    s.line = row.line;
    s.id = trim(cell(row, soc.columns[0]));
    s.name = trim(cell(row, soc.columns[1]));
    s.latitudeText = trim(cell(row, soc.columns[2]));
    s.longitudeText = trim(cell(row, soc.columns[3]));
    s.latitude = parseNumber(s.latitudeText);
    s.longitude = parseNumber(s.longitudeText);
    s.region = trim(cell(row, soc.columns[4]));
    s.glottocode = trim(cell(row, soc.columns[5]));
    if (s.id.empty()) return failWith(problem, {soc.name, row.line, "a society without an ID"});
    if (!societyAt.emplace(s.id, static_cast<int>(out.societies.size())).second)
      return failWith(problem, {soc.name, row.line, "society " + s.id + " is listed twice"});
    out.societies.push_back(std::move(s));
    if (out.societies.size() > static_cast<size_t>(MaxImportSocieties))
      return failWith(problem,
                      {soc.name, row.line,
                       "more than 32,767 societies: a dataset holds at most 32,767 (the case count of its descriptor "
                       "has 6 columns and is a 16-bit number)"});
  }
  if (out.societies.empty()) return failWith(problem, {soc.name, 0, "no societies"});
  out.glottocodeColumn = soc.columns[5] >= 0;

  for (const auto& row : var.table.rows) {
    Variable v;
    v.line = row.line;
    v.id = trim(cell(row, var.columns[0]));
    v.name = trim(cell(row, var.columns[1]));
    v.description = trim(cell(row, var.columns[2]));
    v.categories = splitList(cell(row, var.columns[3]), ',');
    std::string type = trim(cell(row, var.columns[4]));
    if (type == "Continuous")
      v.type = VariableType::Continuous;
    else if (type == "Ordinal")
      v.type = VariableType::Ordinal;
    else if (type == "Categorical" || type.empty())
      v.type = VariableType::Categorical;
    else
      return failWith(
          problem, {var.name, row.line, "variable type \"" + type + "\" is none of Categorical, Ordinal, Continuous"});
    v.unit = trim(cell(row, var.columns[5]));
    if (v.id.empty()) return failWith(problem, {var.name, row.line, "a variable without an ID"});
    if (!variableAt.emplace(v.id, static_cast<int>(out.variables.size())).second)
      return failWith(problem, {var.name, row.line, "variable " + v.id + " is listed twice"});
    out.variables.push_back(std::move(v));
    if (out.variables.size() > static_cast<size_t>(MaxImportVariables))
      return failWith(problem, {var.name, row.line, "more than 2,000 variables: a dataset holds at most 2,000"});
  }
  if (out.variables.empty()) return failWith(problem, {var.name, 0, "no variables"});

  for (const auto& row : cod.table.rows) {
    CodeEntry c;
    c.line = row.line;
    c.id = trim(cell(row, cod.columns[0]));
    c.variableId = trim(cell(row, cod.columns[1]));
    c.name = trim(cell(row, cod.columns[2]));
    c.description = trim(cell(row, cod.columns[3]));
    if (!variableAt.count(c.variableId))
      return failWith(problem, {cod.name, row.line, "variable " + c.variableId + " is not in variables.csv"});
    std::string prefix = c.variableId + "-";
    c.value = c.id.compare(0, prefix.size(), prefix) == 0 ? c.id.substr(prefix.size()) : c.id;
    c.missing = c.value == "NA";
    if (c.id.empty()) return failWith(problem, {cod.name, row.line, "a code without an ID"});
    if (!codeAt.emplace(c.id, static_cast<int>(out.codes.size())).second)
      return failWith(problem, {cod.name, row.line, "code " + c.id + " is listed twice"});
    out.codes.push_back(std::move(c));
  }

  // data.csv: each row taken as it is read, none kept as text.
  dat.name = "data.csv";
  auto dataRow = [&](const CsvRow& row) {
    DataRow d;
    d.line = row.line;
    std::string socId = trim(cell(row, dat.columns[0])), varId = trim(cell(row, dat.columns[1]));
    auto s = societyAt.find(socId);
    if (s == societyAt.end())
      return failWith(problem, {dat.name, row.line, "society " + socId + " is not in societies.csv"});
    auto v = variableAt.find(varId);
    if (v == variableAt.end())
      return failWith(problem, {dat.name, row.line, "variable " + varId + " is not in variables.csv"});
    d.society = s->second;
    d.variable = v->second;
    d.value = trim(cell(row, dat.columns[2]));
    std::string codeId = trim(cell(row, dat.columns[3]));
    if (!codeId.empty()) {
      auto c = codeAt.find(codeId);
      if (c == codeAt.end() || out.codes[static_cast<size_t>(c->second)].variableId != varId)
        return failWith(problem,
                        {dat.name, row.line, "code " + codeId + " of variable " + varId + " is not in codes.csv"});
      d.code = c->second;
    }
    d.sources = splitList(cell(row, dat.columns[4]), ';');
    out.data.push_back(std::move(d));
    return true;
  };
  if (!readSheetRows(folder, dat.name, {"Soc_ID", "Var_ID", "Value"}, {"Code_ID", "Source"}, dat.columns, dataRow,
                     problem))
    return false;

  if (std::filesystem::exists(folder / "sources.bib")) {
    std::string text, why;
    if (!readWhole(folder / "sources.bib", text, why)) return failWith(problem, {"sources.bib", 0, why});
    if (!parseBibtex(text, "sources.bib", out.sources, problem)) return false;
    out.hasSources = true;
  }
  return true;
}

}  // namespace korvel::db
