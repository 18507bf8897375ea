// From a StatTable to the dataset form of the CLDF import, and the import.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "core/format.h"
#include "dbtool/descent_import.h"
#include "dbtool/stat_files.h"

namespace korvel::db {

namespace {

// The most codes a column's texts and labels can be given: 1 to 99.
constexpr size_t MaxColumnCodes = 99;

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 have where char is signed.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A text of a column of codes that stands for a missing value: empty, or the program's ".".
bool missingText(const std::string& text) {
  std::string t = trim(text);
  return t.empty() || t == ".";
}

// False for NaN and infinities too. The bound of 1e15 stays below 2^53, up to which a double holds
// each whole number exactly, and keeps the text from "%.0f" within 15 digits and a sign.
bool whole(double x) { return std::floor(x) == x && std::fabs(x) < 1e15; }

// A number as a code: whole numbers without decimals, others as short as they read back.
std::string codeText(double x) {
  char b[40];
  if (whole(x))
    std::snprintf(b, sizeof b, "%.0f", x);
  else
    std::snprintf(b, sizeof b, "%.15g", x);
  return b;
}

std::string plural(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A binary search, so valueLabels must be sorted by ascending value. The match is exact, without
// rounding. The pointer leads into the column and holds only while its labels stay unchanged; null
// means no label.
const std::string* labelOf(const StatColumn& c, double x) {
  auto it = std::lower_bound(c.valueLabels.begin(), c.valueLabels.end(), x,
                             [](const auto& entry, double v) { return entry.first < v; });
  return it != c.valueLabels.end() && it->first == x ? &it->second : nullptr;
}

// Both ends of a range belong to it, so a single missing value such as -9 is the range from -9 to
// -9.
bool userMissing(const StatColumn& c, double x) {
  return std::any_of(c.missingRanges.begin(), c.missingRanges.end(),
                     [&](const auto& r) { return x >= r.first && x <= r.second; });
}

// The text a row has in a column: its string, or its number (the value label
// when there is one); empty when missing.
std::string cellText(const StatColumn& c, size_t row) {
  // A row past the end of a short column counts as missing.
  if (row >= c.values.size()) return "";
  const StatValue& v = c.values[row];
  if (!c.numeric) return v.kind == StatValue::Kind::Text && row < c.texts.size() ? trim(c.texts[row]) : "";
  if (v.kind != StatValue::Kind::Number) return "";
  if (const std::string* label = labelOf(c, v.number)) return trim(*label);
  return codeText(v.number);
}

std::optional<double> cellNumber(const StatColumn& c, size_t row) {
  if (row >= c.values.size()) return std::nullopt;
  const StatValue& v = c.values[row];
  if (c.numeric) return v.kind == StatValue::Kind::Number ? std::optional<double>(double{v.number}) : std::nullopt;
  return parseNumber(cellText(c, row));
}

// How a column's values become the data rows of its variable.
struct ColumnPlan {
  enum class Kind { Texts, Binned, Codes };
  size_t column = 0;
  int variable = 0;
  Kind kind = Kind::Codes;
  std::map<std::string, int> textCode;  // Texts: a code's text and its entry in the codes
  std::map<double, int> numberCode;     // Codes: a value and its entry in the codes
};

// The data rows of one column, after those already in `data`.
void rowsOf(const StatTable& t, const ColumnPlan& plan, const CldfDataset& out, DataRows& data) {
  const StatColumn& c = t.columns[plan.column];
  for (size_t r = 0; r < c.values.size(); ++r) {
    const StatValue::Kind kind = c.values[r].kind;
    const int line = static_cast<int>(r + 1), society = static_cast<int>(r);
    if (plan.kind == ColumnPlan::Kind::Texts) {
      if (kind != StatValue::Kind::Text || missingText(c.texts[r])) continue;
      const int code = plan.textCode.at(trim(c.texts[r]));
      data.add(line, society, plan.variable, code, out.codes[static_cast<size_t>(code)].value);
    } else {
      if (kind != StatValue::Kind::Number) continue;
      const double x = c.values[r].number;
      if (plan.kind == ColumnPlan::Kind::Binned) {
        data.add(line, society, plan.variable, -1, exactNumber(x));
      } else {
        const int code = plan.numberCode.at(x);
        data.add(line, society, plan.variable, code, out.codes[static_cast<size_t>(code)].value);
      }
    }
  }
}

// The columns that describe the societies rather than being variables; -1
// for none.
struct SocietyColumns {
  int labels = -1, lat = -1, lon = -1, region = -1, glottocode = -1;
  int caseNumbers = -1;  // the case numbers 1, 2, ... of the rows, as "CASE"

  bool holds(int at) const {
    return at == labels || at == lat || at == lon || at == region || at == glottocode || at == caseNumbers;
  }
};

// A column "CASE" that holds the row numbers 1, 2, ... and nothing else.
bool holdsRowNumbers(const StatColumn& c) {
  for (size_t r = 0; r < c.values.size(); ++r)
    if (c.values[r].kind != StatValue::Kind::Number || c.values[r].number != static_cast<double>(r + 1)) return false;
  return true;
}

// The columns the options name, then those found by their names and kind
// where the options name none.
bool findSocietyColumns(const StatTable& t, const StatImportOptions& options, const std::string& where,
                        SocietyColumns& found, std::vector<std::string>& changes, Problem& problem) {
  auto find = [&](const std::string& name, int& at) {
    at = -1;
    for (size_t k = 0; k < t.columns.size(); ++k)
      if (lower(t.columns[k].name) == lower(name)) {
        at = static_cast<int>(k);
        return true;
      }
    return failWith(problem, {where, 0, "has no column " + name});
  };
  if (!options.labels.empty() && !find(options.labels, found.labels)) return false;
  if (!options.lat.empty() && !find(options.lat, found.lat)) return false;
  if (!options.lon.empty() && !find(options.lon, found.lon)) return false;
  if (!options.region.empty() && !find(options.region, found.region)) return false;
  if (!options.glottocode.empty() && !find(options.glottocode, found.glottocode)) return false;
  for (size_t k = 0; k < t.columns.size(); ++k) {
    const StatColumn& c = t.columns[k];
    std::string n = lower(c.name);
    int at = static_cast<int>(k);
    if (options.labels.empty() && found.labels < 0 && !c.numeric) found.labels = at;
    if (options.lat.empty() && found.lat < 0 && latitudeName(n)) found.lat = at;
    if (options.lon.empty() && found.lon < 0 && longitudeName(n)) found.lon = at;
    if (found.caseNumbers < 0 && n == "case" && c.numeric && holdsRowNumbers(c)) found.caseNumbers = at;
  }
  if (found.lat < 0 || found.lon < 0) found.lat = found.lon = -1;
  if (found.caseNumbers >= 0 && (found.caseNumbers == found.labels || found.caseNumbers == found.region))
    found.caseNumbers = -1;
  if (found.caseNumbers >= 0)
    changes.push_back("column " + t.columns[static_cast<size_t>(found.caseNumbers)].name +
                      " holds the case numbers 1 to " + std::to_string(t.rows) + ": not a variable");
  return true;
}

// One society a row, named by the labels column ("Case N" without one).
void addSocieties(const StatTable& t, const SocietyColumns& columns, CldfDataset& out) {
  auto column = [&](int at) -> const StatColumn& { return t.columns[static_cast<size_t>(at)]; };
  out.societies.reserve(out.societies.size() + static_cast<size_t>(std::max(t.rows, 0)));
  for (size_t r = 0; r < static_cast<size_t>(t.rows); ++r) {
    Society s;
    s.line = static_cast<int>(r + 1);
    s.id = std::to_string(r + 1);
    if (columns.labels >= 0) s.name = cellText(column(columns.labels), r);
    if (s.name.empty()) s.name = "Case " + s.id;
    if (columns.region >= 0) s.region = cellText(column(columns.region), r);
    if (columns.glottocode >= 0) s.glottocode = cellText(column(columns.glottocode), r);
    if (columns.lat >= 0) {
      const StatColumn &a = column(columns.lat), &b = column(columns.lon);
      s.latitude = cellNumber(a, r);
      s.longitude = cellNumber(b, r);
      s.latitudeText = a.numeric ? (s.latitude ? codeText(*s.latitude) : "") : cellText(a, r);
      s.longitudeText = b.numeric ? (s.longitude ? codeText(*s.longitude) : "") : cellText(b, r);
    }
    out.societies.push_back(std::move(s));
  }
}

// A column of codes: numbers, or texts of at most 2 characters.
bool holdsShortCodes(const StatColumn& c) {
  if (c.numeric) return true;
  if (!c.textsKept) return false;
  return std::all_of(c.texts.begin(), c.texts.end(), [](const std::string& x) { return trim(x).size() <= 2; });
}

// The variable of column k: its ID the column's name, made unique.
Variable newVariable(const StatColumn& c, size_t k, std::set<std::string>& ids, std::vector<std::string>& changes) {
  Variable v;
  v.line = static_cast<int>(k) + 1;
  const std::string base = c.name.empty() ? "col" + std::to_string(k + 1) : c.name;
  v.id = base;
  for (int n = 2; ids.count(lower(v.id)); ++n) v.id = base + "_" + std::to_string(n);
  if (v.id != c.name)
    changes.push_back("column " + std::to_string(k + 1) + " (\"" + c.name + "\") is variable " + v.id +
                      ": its name is empty or taken");
  ids.insert(lower(v.id));
  v.name = trim(c.label);
  return v;
}

std::string userMissingNote(const std::string& id, size_t count) {
  return id + ": " + plural(count, "user-missing value", "user-missing values") + " written as missing (\" .\")";
}

// Codes that are not numbers: each text a code, its value label the codebook
// line.
bool addTextCodes(const StatColumn& c, const Variable& v, CldfDataset& out, std::vector<std::string>& changes,
                  ColumnPlan& plan, const std::string& where, Problem& problem) {
  std::map<std::string, std::string> labelOfText;
  for (const auto& [x, label] : c.textLabels)
    if (!trim(x).empty()) labelOfText.emplace(trim(x), trim(label));
  std::map<std::string, int> codeAt;
  size_t userMissingCount = 0;
  for (size_t r = 0; r < c.values.size(); ++r) {
    if (c.values[r].kind == StatValue::Kind::UserMissing) ++userMissingCount;
    if (c.values[r].kind == StatValue::Kind::Text && !missingText(c.texts[r])) codeAt.emplace(trim(c.texts[r]), 0);
  }
  for (const auto& [x, label] : labelOfText)
    if (x.size() <= 2 && !missingText(x)) codeAt.emplace(x, 0);
  if (codeAt.size() > MaxColumnCodes)
    return failWith(
        problem, {where, 0, "column " + c.name + " holds more than " + grouped(MaxColumnCodes) + " different codes"});
  for (auto& [x, position] : codeAt) {
    CodeEntry e;
    e.value = x;
    e.id = v.id + "-" + x;
    e.variableId = v.id;
    auto label = labelOfText.find(x);
    e.name = label != labelOfText.end() ? label->second : "";
    position = static_cast<int>(out.codes.size());
    out.codes.push_back(std::move(e));
  }
  if (userMissingCount > 0) changes.push_back(userMissingNote(v.id, userMissingCount));
  plan.kind = ColumnPlan::Kind::Texts;
  plan.textCode = std::move(codeAt);
  return true;
}

// What a numeric column holds: its values, those with labels, and the
// labels of its missing values.
struct NumberSummary {
  std::set<double> distinct;  // the values, up to 100 of a column without labels
  bool allWhole = true;
  size_t userMissingCount = 0;
  std::set<double> labelled;               // values with a label that are not missing
  std::vector<std::string> missingLabels;  // "VALUE LABEL" of each missing value's label
  std::set<double> codes;                  // distinct and labelled together
};

NumberSummary summarise(const StatColumn& c) {
  NumberSummary s;
  // Past 99 values a column without labels is binned whatever else it
  // holds: its values need not all be told apart.
  const bool countAll = !c.valueLabels.empty();
  for (const auto& value : c.values) {
    if (value.kind == StatValue::Kind::Number) {
      const double x = value.number;
      if (countAll || s.distinct.size() <= 99) s.distinct.insert(x);
      s.allWhole = s.allWhole && whole(x);
    } else if (value.kind == StatValue::Kind::UserMissing) {
      ++s.userMissingCount;
    }
  }
  for (const auto& [x, label] : c.valueLabels) {
    if (userMissing(c, x))
      s.missingLabels.push_back(codeText(x) + " " + trim(label));
    else
      s.labelled.insert(x);
  }
  for (const auto& [tag, label] : c.taggedLabels) s.missingLabels.push_back(std::string(".") + tag + " " + trim(label));
  s.codes = s.distinct;
  s.codes.insert(s.labelled.begin(), s.labelled.end());
  return s;
}

// The code "NA" whose codebook line lists the labels of the missing values.
void addMissingEntry(const Variable& v, const std::vector<std::string>& missingLabels, CldfDataset& out) {
  CodeEntry m;
  m.id = v.id + "-NA";
  m.variableId = v.id;
  m.value = "NA";
  m.missing = true;
  m.name = "Missing data:";
  for (size_t i = 0; i < missingLabels.size(); ++i) m.name += (i ? "; " : " ") + missingLabels[i];
  out.codes.push_back(std::move(m));
}

// The codes of a categorical or ordinal numeric column.
void addNumberCodes(const StatColumn& c, const NumberSummary& s, Variable& v, CldfDataset& out,
                    std::vector<std::string>& changes, ColumnPlan& plan) {
  using Measure = StatColumn::Measure;
  v.type = c.measure == Measure::Ordinal || c.measure == Measure::Scale ? VariableType::Ordinal
           : c.measure == Measure::Nominal                              ? VariableType::Categorical
           : s.labelled.empty()                                         ? VariableType::Ordinal
                                                                        : VariableType::Categorical;
  // Negative codes are missing data unless they are part of a scale
  // (dbtool/coding.h).
  const bool renumbered = isSignedScale(s.codes);
  std::map<double, int> codeAt;
  int rank = 0;
  for (double x : s.codes) {
    CodeEntry e;
    e.value = renumbered ? std::to_string(++rank) : codeText(x);
    e.id = v.id + "-" + e.value;
    e.variableId = v.id;
    const std::string* label = labelOf(c, x);
    e.name = label ? trim(*label) : "";
    if (renumbered) e.name = wasLabel(codeText(x), e.name);
    codeAt[x] = static_cast<int>(out.codes.size());
    out.codes.push_back(std::move(e));
  }
  if (renumbered)
    changes.push_back(
        signedScaleChange(v.id, codeText(*s.codes.begin()), codeText(*s.codes.rbegin()), static_cast<size_t>(rank)));
  plan.kind = ColumnPlan::Kind::Codes;
  plan.numberCode = std::move(codeAt);
}

// Values, missing values and their labels: codes when the column is
// categorical (few whole values, or labelled ones), binned otherwise.
void addNumberVariable(const StatColumn& c, Variable& v, CldfDataset& out, std::vector<std::string>& changes,
                       ColumnPlan& plan) {
  const NumberSummary s = summarise(c);
  const bool categorical =
      (!s.labelled.empty() && s.codes.size() <= 99) || (s.allWhole && s.labelled.empty() && s.codes.size() <= 30);
  if (s.userMissingCount > 0) changes.push_back(userMissingNote(v.id, s.userMissingCount));
  if (!s.missingLabels.empty()) addMissingEntry(v, s.missingLabels, out);
  if (categorical) {
    addNumberCodes(c, s, v, out, changes, plan);
    return;
  }
  v.type = VariableType::Continuous;
  if (!s.labelled.empty())
    changes.push_back(v.id + ": its " + plural(s.labelled.size(), "value label is", "value labels are") +
                      " not used: with " + std::to_string(s.codes.size()) + " values the column is binned");
  plan.kind = ColumnPlan::Kind::Binned;
}

// The variables: every column of codes that does not describe the societies;
// the string columns left out are named in the report.
bool addVariables(const StatTable& t, const SocietyColumns& societyColumns, const std::string& where, CldfDataset& out,
                  std::vector<std::string>& changes, Problem& problem, std::vector<ColumnPlan>& plans) {
  std::vector<std::string> leftOut;
  std::set<std::string> ids;
  for (size_t k = 0; k < t.columns.size(); ++k) {
    const StatColumn& c = t.columns[k];
    if (societyColumns.holds(static_cast<int>(k))) continue;
    if (!holdsShortCodes(c)) {
      leftOut.push_back(c.name);
      continue;
    }
    if (out.variables.size() == static_cast<size_t>(MaxImportVariables))
      return failWith(problem,
                      {where, 0,
                       "more than " + grouped(MaxImportVariables) + " numeric columns: a dataset holds at most " +
                           grouped(MaxImportVariables) + " variables"});
    Variable v = newVariable(c, k, ids, changes);
    ColumnPlan plan;
    plan.column = k;
    plan.variable = static_cast<int>(out.variables.size());
    if (!c.numeric) {
      if (!addTextCodes(c, v, out, changes, plan, where, problem)) return false;
    } else {
      addNumberVariable(c, v, out, changes, plan);
    }
    plans.push_back(std::move(plan));
    out.variables.push_back(std::move(v));
  }
  if (out.variables.empty()) return failWith(problem, {where, 0, "has no numeric columns to import as variables"});
  if (!leftOut.empty()) {
    std::string names;
    for (size_t i = 0; i < leftOut.size() && i < 20; ++i) names += (i ? ", " : "") + leftOut[i];
    if (leftOut.size() > 20) names += ", ...";
    changes.push_back(plural(leftOut.size(), "string column", "string columns") +
                      " not imported (texts longer than 2 characters are no codes): " + names);
  }
  return true;
}

// Everything of the dataset but its data rows, and how each variable's rows
// are made.
bool statSkeleton(const StatTable& t, const StatImportOptions& options, CldfDataset& out,
                  std::vector<std::string>& changes, Problem& problem, std::vector<ColumnPlan>& plans) {
  out = {};
  plans.clear();
  const std::string fileName = options.file.filename().string();
  out.folderName = options.file.stem().string();
  out.sourceKind = t.format == StatFormat::Dta                                         ? "STATA"
                   : (t.format == StatFormat::Sas7bdat || t.format == StatFormat::Xpt) ? "SAS"
                                                                                       : "SPSS";
  out.societiesFile = fileName;
  out.listsUnlabelledCodes = false;
  const std::string& where = options.file.string();
  if (t.rows == 0) return failWith(problem, {where, 0, "holds no cases"});
  SocietyColumns columns;
  if (!findSocietyColumns(t, options, where, columns, changes, problem)) return false;
  out.glottocodeColumn = columns.glottocode >= 0;
  out.coordinateColumns = columns.lat >= 0;
  addSocieties(t, columns, out);
  return addVariables(t, columns, where, out, changes, problem, plans);
}

}  // namespace

std::string tooManyValues() {
  return "more than " + grouped(MaxStatValues) + " values (" + grouped(static_cast<size_t>(MaxStatRows)) +
         " cases of " + grouped(static_cast<size_t>(MaxImportVariables)) + " variables)";
}

bool statToDataset(const StatTable& t, const StatImportOptions& options, CldfDataset& out,
                   std::vector<std::string>& changes, Problem& problem) {
  std::vector<ColumnPlan> plans;
  if (!statSkeleton(t, options, out, changes, problem, plans)) return false;
  for (const ColumnPlan& plan : plans) rowsOf(t, plan, out, out.data);
  return true;
}

// The label count covers numeric, tagged and text labels of all columns in the table, including
// columns that did not become variables.
std::string statReadLine(const StatTable& t, const StatImportOptions& options, const CldfDataset& d) {
  size_t labels = 0;
  for (const auto& c : t.columns) labels += c.valueLabels.size() + c.taggedLabels.size() + c.textLabels.size();
  return "read " + options.file.string() + " (" + statFormatName(t.format) +
         "): " + plural(static_cast<size_t>(t.rows), "row", "rows") + ", " +
         plural(t.columns.size(), "column", "columns") + ", " + plural(labels, "value label", "value labels") + "; " +
         plural(d.societies.size(), "society", "societies") + ", " +
         plural(d.variables.size(), "variable", "variables");
}

namespace {

// A column's values are dropped once its rows are made.
void dropValues(StatTable& table, const ColumnPlan& plan) {
  StatColumn& c = table.columns[plan.column];
  std::vector<StatValue>().swap(c.values);
  std::vector<std::string>().swap(c.texts);
}

// A binned variable, binned from the numbers themselves, with no rows.
void binColumn(StatTable& table, const ColumnPlan& plan, const CldfDataset& dataset, CodedDataset& coded) {
  const StatColumn& c = table.columns[plan.column];
  std::vector<std::pair<double, int>> numbers;
  for (size_t r = 0; r < c.values.size(); ++r)
    if (c.values[r].kind == StatValue::Kind::Number)
      numbers.emplace_back(double{c.values[r].number}, static_cast<int>(r));
  dropValues(table, plan);
  const int v = plan.variable;
  std::vector<double>& raw = coded.coding[static_cast<size_t>(v)].rawNumbers;
  raw.assign(static_cast<size_t>(coded.societies), std::nan(""));
  for (const auto& [x, society] : numbers) raw[static_cast<size_t>(society)] = x;
  binNumbers(dataset.variables[static_cast<size_t>(v)], v, std::move(numbers), coded);
}

// The variables of the table's columns are coded a block at a time, each
// block's data rows made from the table just before and dropped after, and
// each column's values dropped once its rows are made: the memory stays near
// the table's.
bool codeColumns(StatTable& table, const std::vector<ColumnPlan>& plans, CldfDataset& dataset, CodedDataset& coded,
                 Problem& problem) {
  constexpr size_t RowsPerBlock = 1u << 20;
  for (size_t first = 0; first < plans.size();) {
    if (plans[first].kind == ColumnPlan::Kind::Binned) {
      binColumn(table, plans[first], dataset, coded);
      ++first;
      continue;
    }
    size_t last = first;
    dataset.data.clear();
    while (last < plans.size() && plans[last].kind != ColumnPlan::Kind::Binned &&
           (last == first || dataset.data.size() + table.columns[plans[last].column].values.size() <= RowsPerBlock)) {
      rowsOf(table, plans[last], dataset, dataset.data);
      ++last;
    }
    for (size_t k = first; k < last; ++k) dropValues(table, plans[k]);
    if (!codeVariables(dataset, plans[first].variable, plans[last - 1].variable + 1, coded, problem)) return false;
    first = last;
  }
  return true;
}

}  // namespace

bool statImport(const StatImportOptions& options, std::vector<std::string>& report, Problem& problem) {
  std::error_code ec;
  auto format = statFormatOf(options.file);
  if (!format)
    return failWith(problem, {options.file.string(), 0, "is not a .sav, .zsav, .por, .dta, .sas7bdat or .xpt file"});
  if (!std::filesystem::is_directory(options.dbFolder, ec))
    return failWith(problem, {options.dbFolder.string(), 0, "is not a folder (create it first)"});
  StatKeep keep;
  for (const auto* name : {&options.labels, &options.lat, &options.lon, &options.region, &options.glottocode})
    if (!name->empty()) keep.names.push_back(*name);
  StatTable table;
  if (!readStatFile(options.file, *format, keep, table, problem)) return false;
  CldfDataset dataset;
  std::vector<std::string> changes;
  std::vector<ColumnPlan> plans;
  if (!statSkeleton(table, options, dataset, changes, problem, plans)) return false;
  const int statVariables = static_cast<int>(dataset.variables.size());
  addLanguageFamilies(dataset, glottolog(), changes);
  DataRows familyRows = std::move(dataset.data);
  CodedDataset coded;
  startCoding(dataset, coded);
  const std::string readLine = statReadLine(table, options, dataset);
  if (!codeColumns(table, plans, dataset, coded, problem)) {
    problem.file = options.file.string();
    return false;
  }
  dataset.data.clear();
  dataset.data = std::move(familyRows);
  if (!codeVariables(dataset, statVariables, coded.variables, coded, problem)) {
    problem.file = options.file.string();
    return false;
  }
  dataset.data.clear();
  coded.changes.insert(coded.changes.end(), changes.begin(), changes.end());
  std::string title = options.title;
  if (title.empty()) title = trim(table.fileLabel);
  if (title.empty())
    title = options.file.filename().string() + ": " + plural(dataset.societies.size(), "society", "societies") + ", " +
            plural(dataset.variables.size(), "variable", "variables");
  ImportOptions write{options.file, options.dbFolder, title};
  return writeDataset(write, dataset, coded, readLine, report, problem);
}

}  // namespace korvel::db
