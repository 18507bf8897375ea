// From a StatTable to the dataset form of the CLDF import, and the import.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "dbtool/descent_import.h"
#include "dbtool/stat_files.h"

namespace korvel::db {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A text of a column of codes that stands for a missing value: empty, or the program's ".".
bool missingText(const std::string& text) {
  std::string t = trim(text);
  return t.empty() || t == ".";
}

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

const std::string* labelOf(const StatColumn& c, double x) {
  auto it = std::lower_bound(c.valueLabels.begin(), c.valueLabels.end(), x,
                             [](const auto& entry, double v) { return entry.first < v; });
  return it != c.valueLabels.end() && it->first == x ? &it->second : nullptr;
}

bool userMissing(const StatColumn& c, double x) {
  return std::any_of(c.missingRanges.begin(), c.missingRanges.end(),
                     [&](const auto& r) { return x >= r.first && x <= r.second; });
}

// The text a row has in a column: its string, or its number (the value label
// when there is one); empty when missing.
std::string cellText(const StatColumn& c, size_t row) {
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
  if (t.rows == 0) return problem = {where, 0, "holds no cases"}, false;

  auto find = [&](const std::string& name, int& at) {
    at = -1;
    for (size_t k = 0; k < t.columns.size(); ++k)
      if (lower(t.columns[k].name) == lower(name)) {
        at = static_cast<int>(k);
        return true;
      }
    problem = {where, 0, "has no column " + name};
    return false;
  };
  int labels = -1, lat = -1, lon = -1, region = -1, glottocode = -1, caseColumn = -1;
  if (!options.labels.empty() && !find(options.labels, labels)) return false;
  if (!options.lat.empty() && !find(options.lat, lat)) return false;
  if (!options.lon.empty() && !find(options.lon, lon)) return false;
  if (!options.region.empty() && !find(options.region, region)) return false;
  if (!options.glottocode.empty() && !find(options.glottocode, glottocode)) return false;
  out.glottocodeColumn = glottocode >= 0;
  for (size_t k = 0; k < t.columns.size(); ++k) {
    const StatColumn& c = t.columns[k];
    std::string n = lower(c.name);
    int at = static_cast<int>(k);
    if (options.labels.empty() && labels < 0 && !c.numeric) labels = at;
    if (options.lat.empty() && lat < 0 && latitudeName(n)) lat = at;
    if (options.lon.empty() && lon < 0 && longitudeName(n)) lon = at;
    if (caseColumn < 0 && n == "case" && c.numeric) {
      bool rowNumbers = true;
      for (size_t r = 0; r < c.values.size() && rowNumbers; ++r)
        rowNumbers = c.values[r].kind == StatValue::Kind::Number && c.values[r].number == static_cast<double>(r + 1);
      if (rowNumbers) caseColumn = at;
    }
  }
  if (lat < 0 || lon < 0) lat = lon = -1;
  out.coordinateColumns = lat >= 0;
  if (caseColumn >= 0 && (caseColumn == labels || caseColumn == region)) caseColumn = -1;
  if (caseColumn >= 0)
    changes.push_back("column " + t.columns[static_cast<size_t>(caseColumn)].name + " holds the case numbers 1 to " +
                      std::to_string(t.rows) + ": not a variable");

  // The societies.
  const size_t rows = static_cast<size_t>(t.rows);
  for (size_t r = 0; r < rows; ++r) {
    Society s;
    s.line = static_cast<int>(r + 1);
    s.id = std::to_string(r + 1);
    if (labels >= 0) s.name = cellText(t.columns[static_cast<size_t>(labels)], r);
    if (s.name.empty()) s.name = "Case " + s.id;
    if (region >= 0) s.region = cellText(t.columns[static_cast<size_t>(region)], r);
    if (glottocode >= 0) s.glottocode = cellText(t.columns[static_cast<size_t>(glottocode)], r);
    if (lat >= 0) {
      const StatColumn &a = t.columns[static_cast<size_t>(lat)], &b = t.columns[static_cast<size_t>(lon)];
      s.latitude = cellNumber(a, r);
      s.longitude = cellNumber(b, r);
      s.latitudeText = a.numeric ? (s.latitude ? codeText(*s.latitude) : "") : cellText(a, r);
      s.longitudeText = b.numeric ? (s.longitude ? codeText(*s.longitude) : "") : cellText(b, r);
    }
    out.societies.push_back(std::move(s));
  }

  // The variables: every other numeric column.
  std::vector<std::string> leftOut;
  std::set<std::string> ids;
  for (size_t k = 0; k < t.columns.size(); ++k) {
    const StatColumn& c = t.columns[k];
    int at = static_cast<int>(k);
    if (at == labels || at == lat || at == lon || at == region || at == glottocode || at == caseColumn) continue;
    bool shortCodes = c.numeric || c.textsKept;
    for (size_t r = 0; r < c.texts.size() && shortCodes && !c.numeric; ++r) shortCodes = trim(c.texts[r]).size() <= 2;
    if (!shortCodes) {
      leftOut.push_back(c.name);
      continue;
    }
    if (out.variables.size() == static_cast<size_t>(MaxImportVariables))
      return problem = {where, 0, "more than 2,000 numeric columns: a dataset holds at most 2,000 variables"}, false;
    Variable v;
    v.line = at + 1;
    v.id = c.name.empty() ? "col" + std::to_string(k + 1) : c.name;
    for (int n = 2; ids.count(lower(v.id)); ++n)
      v.id = (c.name.empty() ? "col" + std::to_string(k + 1) : c.name) + "_" + std::to_string(n);
    if (v.id != c.name)
      changes.push_back("column " + std::to_string(k + 1) + " (\"" + c.name + "\") is variable " + v.id +
                        ": its name is empty or taken");
    ids.insert(lower(v.id));
    v.name = trim(c.label);
    const int variable = static_cast<int>(out.variables.size());

    if (!c.numeric) {
      // Codes that are not numbers: each text a code, its value label the codebook line.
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
      if (codeAt.size() > 99)
        return problem = {where, 0, "column " + c.name + " holds more than 99 different codes"}, false;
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
      if (userMissingCount > 0)
        changes.push_back(v.id + ": " + plural(userMissingCount, "user-missing value", "user-missing values") +
                          " written as missing (\" .\")");
      ColumnPlan plan;
      plan.column = k;
      plan.variable = variable;
      plan.kind = ColumnPlan::Kind::Texts;
      plan.textCode = std::move(codeAt);
      plans.push_back(std::move(plan));
      out.variables.push_back(std::move(v));
      continue;
    }

    // Values, missing values and their labels.
    std::set<double> distinct;
    bool allWhole = true;
    size_t userMissingCount = 0;
    std::vector<std::string> missingLabels;
    // Past 99 values a column without labels is binned whatever else it
    // holds: its values need not all be told apart.
    const bool countAll = !c.valueLabels.empty();
    for (const auto& value : c.values) {
      if (value.kind == StatValue::Kind::Number) {
        const double x = value.number;
        if (countAll || distinct.size() <= 99) distinct.insert(x);
        allWhole = allWhole && whole(x);
      } else if (value.kind == StatValue::Kind::UserMissing) {
        ++userMissingCount;
      }
    }
    std::set<double> labelled;
    for (const auto& [x, label] : c.valueLabels) {
      if (userMissing(c, x))
        missingLabels.push_back(codeText(x) + " " + trim(label));
      else
        labelled.insert(x);
    }
    for (const auto& [tag, label] : c.taggedLabels) missingLabels.push_back(std::string(".") + tag + " " + trim(label));
    std::set<double> codes = distinct;
    codes.insert(labelled.begin(), labelled.end());
    bool categorical =
        (!labelled.empty() && codes.size() <= 99) || (allWhole && labelled.empty() && codes.size() <= 30);
    if (userMissingCount > 0)
      changes.push_back(v.id + ": " + plural(userMissingCount, "user-missing value", "user-missing values") +
                        " written as missing (\" .\")");
    if (!missingLabels.empty()) {
      CodeEntry m;
      m.id = v.id + "-NA";
      m.variableId = v.id;
      m.value = "NA";
      m.missing = true;
      m.name = "Missing data:";
      for (size_t i = 0; i < missingLabels.size(); ++i) m.name += (i ? "; " : " ") + missingLabels[i];
      out.codes.push_back(std::move(m));
    }

    if (!categorical) {
      v.type = VariableType::Continuous;
      if (!labelled.empty())
        changes.push_back(v.id + ": its " + plural(labelled.size(), "value label is", "value labels are") +
                          " not used: with " + std::to_string(codes.size()) + " values the column is binned");
      ColumnPlan plan;
      plan.column = k;
      plan.variable = variable;
      plan.kind = ColumnPlan::Kind::Binned;
      plans.push_back(std::move(plan));
    } else {
      using Measure = StatColumn::Measure;
      v.type = c.measure == Measure::Ordinal || c.measure == Measure::Scale ? VariableType::Ordinal
               : c.measure == Measure::Nominal                              ? VariableType::Categorical
               : labelled.empty()                                           ? VariableType::Ordinal
                                                                            : VariableType::Categorical;
      // Codes -1 to -9 are missing data in the program. Negative values set
      // apart from the others (as -9 "Not known" beside 1 to 6, and as the
      // export writes such codes) stay codes of missing data. A column whose
      // values run on from -1 to 0 (a scale such as -3 to 3) is renumbered
      // 1, 2, ... in the order of its values, each code's label saying which
      // value it stands for.
      const bool renumbered = codes.count(-1) && codes.count(0);
      std::map<double, int> codeAt;
      int rank = 0;
      for (double x : codes) {
        CodeEntry e;
        e.value = renumbered ? std::to_string(++rank) : codeText(x);
        e.id = v.id + "-" + e.value;
        e.variableId = v.id;
        const std::string* label = labelOf(c, x);
        e.name = label ? trim(*label) : "";
        if (renumbered) e.name = "was " + codeText(x) + (e.name.empty() ? "" : ": " + e.name);
        codeAt[x] = static_cast<int>(out.codes.size());
        out.codes.push_back(std::move(e));
      }
      if (renumbered)
        changes.push_back(v.id + ": values " + codeText(*codes.begin()) + " to " + codeText(*codes.rbegin()) +
                          " renumbered 1 to " + std::to_string(rank) +
                          " in their order, as codes -1 to -9 are missing data (the codebook gives each value)");
      ColumnPlan plan;
      plan.column = k;
      plan.variable = variable;
      plan.kind = ColumnPlan::Kind::Codes;
      plan.numberCode = std::move(codeAt);
      plans.push_back(std::move(plan));
    }
    out.variables.push_back(std::move(v));
  }
  if (out.variables.empty()) return problem = {where, 0, "has no numeric columns to import as variables"}, false;
  if (!leftOut.empty()) {
    std::string names;
    for (size_t i = 0; i < leftOut.size() && i < 20; ++i) names += (i ? ", " : "") + leftOut[i];
    if (leftOut.size() > 20) names += ", ...";
    changes.push_back(plural(leftOut.size(), "string column", "string columns") +
                      " not imported (texts longer than 2 characters are no codes): " + names);
  }
  return true;
}

}  // namespace

std::string tooManyValues() {
  auto grouped = [](size_t n) {
    std::string digits = std::to_string(n);
    for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
  };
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

std::string statReadLine(const StatTable& t, const StatImportOptions& options, const CldfDataset& d) {
  size_t labels = 0;
  for (const auto& c : t.columns) labels += c.valueLabels.size() + c.taggedLabels.size() + c.textLabels.size();
  return "read " + options.file.string() + " (" + statFormatName(t.format) +
         "): " + plural(static_cast<size_t>(t.rows), "row", "rows") + ", " +
         plural(t.columns.size(), "column", "columns") + ", " + plural(labels, "value label", "value labels") + "; " +
         plural(d.societies.size(), "society", "societies") + ", " +
         plural(d.variables.size(), "variable", "variables");
}

bool statImport(const StatImportOptions& options, std::vector<std::string>& report, Problem& problem) {
  std::error_code ec;
  auto format = statFormatOf(options.file);
  if (!format) {
    problem = {options.file.string(), 0, "is not a .sav, .zsav, .por, .dta, .sas7bdat or .xpt file"};
    return false;
  }
  if (!std::filesystem::is_directory(options.dbFolder, ec)) {
    problem = {options.dbFolder.string(), 0, "is not a folder (create it first)"};
    return false;
  }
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
  // The variables are coded a block at a time, each block's data rows made
  // from the table just before and dropped after, and each column's values
  // dropped once its rows are made: the memory stays near the table's.
  constexpr size_t RowsPerBlock = 1u << 20;
  CodedDataset coded;
  startCoding(dataset, coded);
  const std::string readLine = statReadLine(table, options, dataset);
  auto drop = [&](const ColumnPlan& plan) {
    StatColumn& c = table.columns[plan.column];
    std::vector<StatValue>().swap(c.values);
    std::vector<std::string>().swap(c.texts);
  };
  for (size_t first = 0; first < plans.size();) {
    if (plans[first].kind == ColumnPlan::Kind::Binned) {
      // Binned from the numbers themselves, with no rows.
      const StatColumn& c = table.columns[plans[first].column];
      std::vector<std::pair<double, int>> numbers;
      for (size_t r = 0; r < c.values.size(); ++r)
        if (c.values[r].kind == StatValue::Kind::Number)
          numbers.emplace_back(double{c.values[r].number}, static_cast<int>(r));
      drop(plans[first]);
      const int v = plans[first].variable;
      std::vector<double>& raw = coded.coding[static_cast<size_t>(v)].rawNumbers;
      raw.assign(static_cast<size_t>(coded.societies), std::nan(""));
      for (const auto& [x, society] : numbers) raw[static_cast<size_t>(society)] = x;
      binNumbers(dataset.variables[static_cast<size_t>(v)], v, std::move(numbers), coded);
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
    for (size_t k = first; k < last; ++k) drop(plans[k]);
    if (!codeVariables(dataset, plans[first].variable, plans[last - 1].variable + 1, coded, problem)) {
      problem.file = options.file.string();
      return false;
    }
    first = last;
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
