#include "dbtool/stat_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "dbtool/stat_check.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

namespace fs = std::filesystem;
using korvel::testing::TempFolder;

const fs::path Root = fs::path(__FILE__).parent_path().parent_path();
const fs::path Files = Root / "tests" / "dbtool" / "stat-files";

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A numeric column; NaN stands for a system-missing value.
StatColumn numbers(const std::string& name, std::vector<double> values,
                   std::vector<std::pair<double, std::string>> labels = {}) {
  StatColumn c;
  c.name = name;
  c.label = "Title of " + name;
  for (double x : values) {
    StatValue v;
    if (!std::isnan(x)) v = {StatValue::Kind::Number, x, 0};
    c.values.push_back(v);
  }
  c.valueLabels = std::move(labels);
  return c;
}

StatColumn texts(const std::string& name, std::vector<std::string> values) {
  StatColumn c;
  c.name = name;
  c.numeric = false;
  for (auto& t : values) {
    c.values.push_back({t.empty() ? StatValue::Kind::SystemMissing : StatValue::Kind::Text, 0, 0});
    c.texts.push_back(std::move(t));
  }
  return c;
}

StatTable tableOf(std::vector<StatColumn> columns) {
  StatTable t;
  t.rows = static_cast<int>(columns.front().values.size());
  t.columns = std::move(columns);
  return t;
}

struct Converted {
  CldfDataset dataset;
  std::vector<std::string> changes;
  Problem problem;
  bool ok = false;
  Converted(const StatTable& t, StatImportOptions options = {}) {
    options.file = "survey.sav";
    ok = statToDataset(t, options, dataset, changes, problem);
  }
  const Variable* variable(const std::string& id) const {
    for (const auto& v : dataset.variables)
      if (v.id == id) return &v;
    return nullptr;
  }
  bool changed(const std::string& text) const {
    for (const auto& c : changes)
      if (c == text) return true;
    return false;
  }
};

std::vector<double> range(int from, int to) {
  std::vector<double> out;
  for (int k = from; k <= to; ++k) out.push_back(k);
  return out;
}

TEST(StatImport, NumericColumnsAreCodedOrBinnedByTheirValues) {
  std::vector<std::pair<double, std::string>> many;
  for (int k = 1; k <= 100; ++k) many.emplace_back(k, "v" + std::to_string(k));
  std::vector<double> fractions = range(1, 100);
  fractions[0] = 0.5;
  StatTable t = tableOf({
      texts("name", std::vector<std::string>(100, "Aluna")),  // the case labels
      numbers("case", range(1, 100)),                         // the row numbers: no variable
      numbers("labelled", range(1, 100), many),               // 100 labelled values: binned
      numbers("thirty",
              [] {
                auto v = range(1, 100);
                for (auto& x : v) x = std::fmod(x, 30);
                return v;
              }()),
      numbers("many", range(1, 100)),                                                       // 100 whole numbers: binned
      numbers("fractions", fractions), texts("short", std::vector<std::string>(100, "A")),  // codes: a variable
      texts("long", std::vector<std::string>(100, "a long text")),                          // left out
  });
  t.columns[1].name = "CASE";
  Converted c(t);
  ASSERT_TRUE(c.ok) << c.problem.text();
  ASSERT_EQ(c.dataset.variables.size(), 5u);
  EXPECT_EQ(c.variable("labelled")->type, VariableType::Continuous);
  EXPECT_EQ(c.variable("thirty")->type, VariableType::Ordinal);  // whole numbers without labels: in order
  EXPECT_EQ(c.variable("many")->type, VariableType::Continuous);
  EXPECT_EQ(c.variable("fractions")->type, VariableType::Continuous);
  EXPECT_EQ(c.variable("short")->type, VariableType::Categorical);
  EXPECT_EQ(c.variable("labelled")->name, "Title of labelled");
  EXPECT_TRUE(c.changed("column CASE holds the case numbers 1 to 100: not a variable"));
  EXPECT_TRUE(c.changed("labelled: its 100 value labels are not used: with 100 values the column is binned"));
  EXPECT_TRUE(c.changed("1 string column not imported (texts longer than 2 characters are no codes): long"));
}

// The type kept for the pages: the file's measurement level where it gives
// one, else value labels make a column nominal.
TEST(StatImport, TheVariableTypeFollowsTheMeasurementLevelThenTheLabels) {
  using Measure = StatColumn::Measure;
  const std::vector<std::pair<double, std::string>> labels = {{1, "Low"}, {2, "Middle"}, {3, "High"}};
  const struct {
    const char* name;
    Measure measure;
    bool labelled;
    VariableType type;
  } cases[] = {
      {"unknownlabelled", Measure::Unknown, true, VariableType::Categorical},
      {"unknownbare", Measure::Unknown, false, VariableType::Ordinal},
      {"nominalbare", Measure::Nominal, false, VariableType::Categorical},
      {"ordinallabelled", Measure::Ordinal, true, VariableType::Ordinal},
      {"scalelabelled", Measure::Scale, true, VariableType::Ordinal},
  };
  StatTable t;
  t.rows = 6;
  for (const auto& k : cases) {
    StatColumn col = k.labelled ? numbers(k.name, {1, 2, 3, 1, 2, 3}, labels) : numbers(k.name, {1, 2, 3, 1, 2, 3});
    col.measure = k.measure;
    t.columns.push_back(col);
  }
  Converted c(t);
  ASSERT_TRUE(c.ok) << c.problem.text();
  for (const auto& k : cases) EXPECT_EQ(c.variable(k.name)->type, k.type) << k.name;
}

TEST(StatImport, LabelledCodesKeepTheirLabelsAndMissingValuesGoToTheMissingLine) {
  StatColumn v =
      numbers("marriage", {1, 2, -9, 150, NAN}, {{-9, "Not known"}, {1, "Monogamy"}, {3, "Polyandry"}, {150, "Other"}});
  v.missingRanges = {{-9, -9}};
  v.values[2].kind = StatValue::Kind::UserMissing;
  StatTable t = tableOf({v});
  Converted c(t);
  ASSERT_TRUE(c.ok) << c.problem.text();
  CodedDataset coded;
  Problem problem;
  ASSERT_TRUE(codeDataset(c.dataset, coded, problem)) << problem.text();
  std::vector<std::string> lines;
  for (const auto& value : coded.coding[0].values) lines.push_back(value.code.str() + " " + value.label);
  // Codes not in the data keep their lines; a code without a label has none.
  EXPECT_EQ(lines, (std::vector<std::string>{" . Missing data: -9 Not known", " 1 Monogamy", " 2 ", " 3 Polyandry",
                                             " 4 was 150: Other"}));
  EXPECT_FALSE(c.dataset.listsUnlabelledCodes);
  EXPECT_EQ(coded.cell(2, 0), MISSING);
  EXPECT_EQ(coded.cell(4, 0), MISSING);
  EXPECT_EQ(coded.cell(3, 0), (Code{' ', '4'}));
  EXPECT_TRUE(c.changed("marriage: 1 user-missing value written as missing (\" .\")"));
}

TEST(StatImport, NegativeWholeNumbersAreRenumberedInOrderAndNeverBecomeMissingCodes) {
  // -3 to 3 on a scale: kept as they are, -3 to -1 would be missing data.
  StatTable t = tableOf({numbers("scale", {-3, -2, -1, 0, 1, 2, 3, NAN}, {{-3, "Strongly against"}, {3, "For"}}),
                         numbers("plain", {0, 1, 2, 3, 4, 5, 6, 7}), numbers("apart", {-9, 1, 2, 3, 4, 5, 6, -9})});
  Converted c(t);
  ASSERT_TRUE(c.ok) << c.problem.text();
  CodedDataset coded;
  Problem problem;
  ASSERT_TRUE(codeDataset(c.dataset, coded, problem)) << problem.text();
  std::vector<std::string> lines;
  for (const auto& value : coded.coding[0].values) lines.push_back(value.code.str() + " " + value.label);
  EXPECT_EQ(lines, (std::vector<std::string>{" . Missing data", " 1 was -3: Strongly against", " 2 was -2", " 3 was -1",
                                             " 4 was 0", " 5 was 1", " 6 was 2", " 7 was 3: For"}));
  for (int row = 0; row < 7; ++row) EXPECT_EQ(coded.cell(row, 0), (Code{' ', static_cast<char>('1' + row)})) << row;
  EXPECT_EQ(coded.cell(7, 0), MISSING);
  EXPECT_TRUE(
      c.changed("scale: values -3 to 3 renumbered 1 to 7 in their order, as codes -1 to -9 are missing data "
                "(the codebook gives each value)"));
  // Columns without such a run keep their codes and get no such line.
  EXPECT_EQ(coded.cell(0, 1), (Code{' ', '0'}));
  // A negative value set apart from the others stays a code of missing data, as the export writes it.
  EXPECT_EQ(coded.cell(0, 2), (Code{'-', '9'}));
  EXPECT_EQ(c.changes.size(), 1u);
}

TEST(StatImport, ChosenColumnsGiveLabelsPlacesAndParts) {
  StatTable t = tableOf({
      texts("name", {"Aluna", ""}),
      numbers("region", {1, 2}, {{1, "Lakes"}}),
      texts("Latitude", {"10.5", "x"}),
      numbers("LON", {20, 30}),
      numbers("v", {1, 2}),
  });
  StatImportOptions options;
  options.region = "REGION";
  Converted c(t, options);
  ASSERT_TRUE(c.ok) << c.problem.text();
  ASSERT_EQ(c.dataset.variables.size(), 1u);
  const auto& s = c.dataset.societies;
  EXPECT_EQ(s[0].name, "Aluna");
  EXPECT_EQ(s[1].name, "Case 2");
  EXPECT_EQ(s[0].region, "Lakes");
  EXPECT_EQ(s[1].region, "2");
  EXPECT_EQ(s[0].latitude, 10.5);
  EXPECT_EQ(s[0].longitude, 20);
  EXPECT_FALSE(s[1].latitude.has_value());
  EXPECT_EQ(s[1].latitudeText, "x");

  options = {};
  options.labels = "nosuch";
  Converted unknown(t, options);
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.problem.text(), "survey.sav: has no column nosuch");
  Converted none(tableOf({texts("name", {"a"})}));
  EXPECT_EQ(none.problem.message, "has no numeric columns to import as variables");
}

TEST(StatHeader, CountsBeyondTheFileAndUnterminatedNamesAreRefused) {
  const std::string sav = readAll(Files / "survey.sav"), dta = readAll(Files / "survey.dta"),
                    dta13 = readAll(Files / "survey13.dta");
  std::string manyCases = sav;
  manyCases[82] = '\x10';  // the case count, little-endian, at byte 80: now above a million
  std::string oldName = dta;
  // The last value-label name of the old format fills its 33 bytes.
  const size_t variables = 6,
               labels = 4 + 2 + 4 + 81 + 18 + variables + variables * 33 + 2 * (variables + 1) + variables * 49;
  std::fill(oldName.begin() + labels + 5 * 33, oldName.begin() + labels + 6 * 33, 'x');
  std::string newName = dta13;
  size_t at = newName.find("<value_label_names>") + 19;
  std::fill(newName.begin() + static_cast<long>(at), newName.begin() + static_cast<long>(at) + 33, 'x');
  const std::string cutDta = dta.substr(0, 300);
  // Cut inside the value labels, inside the rows, and before the end tag.
  const std::string cutLabels = dta.substr(0, dta.size() - 20), cutRows = dta.substr(0, 1400),
                    cutDta13 = dta13.substr(0, dta13.size() - 40);
  std::string xpt(80 * 12, ' '), cutXpt = xpt.substr(0, 80 * 12 - 17);
  struct Case {
    const std::string* bytes;
    StatFormat format;
    std::string problem;
  } cases[] = {
      {&sav, StatFormat::Sav, ""},
      {&dta, StatFormat::Dta, ""},
      {&dta13, StatFormat::Dta, ""},
      {&manyCases, StatFormat::Sav, "cases of"},
      {&oldName, StatFormat::Dta, "has a value-label name without its terminating zero (variable 6)"},
      {&newName, StatFormat::Dta, "has a value-label name without its terminating zero (variable 1)"},
      {&cutDta, StatFormat::Dta, "ends inside its dictionary (the variable names of its 6 variables)"},
      {&cutLabels, StatFormat::Dta, "is incomplete: it ends after 1681 bytes, where its contents need"},
      {&cutRows, StatFormat::Dta, "is incomplete: it ends after 1400 bytes, where its contents need 1495"},
      {&cutDta13, StatFormat::Dta, "is incomplete: it does not end with the closing tag </stata_dta>"},
      {&xpt, StatFormat::Xpt, ""},
      {&cutXpt, StatFormat::Xpt, "is incomplete: a transport file is made of 80-byte records, and it ends 63 bytes"},
  };
  for (const auto& c : cases) {
    std::string why = statHeaderProblem(*c.bytes, c.format);
    if (c.problem.empty()) {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(c.problem), std::string::npos) << why;
    }
  }
}

TEST(StatHeader, RepeatedBytesOfAPortableTableAreMadeUnused) {
  std::string file(200, 'h');
  std::string table = "0123456789$-0000" + std::string(40, '0') + "0123$-ab" + std::string(200, '0');
  table.resize(256, '0');
  file += table.substr(0, 60) + "\r\n" + table.substr(60) + "SPSSPORT";
  // The repeats of 1, 2, 3, $ and - (on both sides of the line end) become unused.
  EXPECT_EQ(repairPortableTable(file), 5);
  EXPECT_EQ(file.substr(200, 12), "0123456789$-");
  EXPECT_EQ(file.substr(256, 6), "0000\r\n");
  EXPECT_EQ(file.substr(262, 4), "00ab");
  EXPECT_EQ(repairPortableTable(file), 0);
}

#ifdef KORVEL_HAVE_READSTAT

std::string csvOf(const fs::path& db) {
  ExportResult result;
  Problem problem;
  fs::path out = db.parent_path() / (db.filename().string() + ".csv");
  EXPECT_TRUE(exportDataset(db, "1", out, result, problem)) << problem.text();
  return readAll(out);
}

TEST(StatFiles, TheSampleComesBackFromEveryFormatWithItsCodesTitlesAndLabels) {
  const fs::path sample = Root / "sample";
  StatTable original;
  ExportResult result;
  Problem problem;
  ASSERT_TRUE(statTableOf(sample, "1", original, result, problem)) << problem.text();
  const std::string codes = csvOf(sample);
  for (const char* extension : {".sav", ".zsav", ".por", ".dta", ".xpt", ".sas7bdat"}) {
    SCOPED_TRACE(extension);
    TempFolder tmp;
    fs::path file = tmp.path() / (std::string("sample") + extension), db = tmp.path() / "db";
    fs::create_directory(db);
    std::vector<std::string> notes, report;
    ASSERT_TRUE(statExport(sample, "1", file, *statFormatOf(file), result, notes, problem)) << problem.text();
    // The region column gives the sample parts back.
    ASSERT_TRUE(statImport({file, db, "", "", "", "", "region", ""}, report, problem)) << problem.text();
    EXPECT_EQ(csvOf(db), codes);
    StatTable back;
    ASSERT_TRUE(statTableOf(db, "1", back, result, problem)) << problem.text();
    ASSERT_EQ(back.columns.size(), original.columns.size());
    const StatFormat format = *statFormatOf(file);
    const bool numericLabels = format != StatFormat::Xpt && format != StatFormat::Sas7bdat;
    const bool textLabels = numericLabels && format != StatFormat::Dta;
    for (size_t k = 0; k < back.columns.size(); ++k) {
      const StatColumn &a = original.columns[k], &b = back.columns[k];
      EXPECT_EQ(b.name, a.name);
      EXPECT_EQ(b.label, a.label) << a.name;
      if (numericLabels) {
        // Codes -1 to -9 are missing values in the files, so the import reads
        // them as missing data and their labels go to the " ." line.
        auto valid = [](std::vector<std::pair<double, std::string>> labels) {
          std::erase_if(labels, [](const auto& l) { return l.first <= -1 && l.first >= -9; });
          return labels;
        };
        EXPECT_EQ(valid(b.valueLabels), valid(a.valueLabels)) << a.name;
      }
      if (textLabels && !a.numeric) {
        EXPECT_EQ(b.textLabels, a.textLabels) << a.name;
      }
    }
  }
}

TEST(StatFiles, ExportNeverWritesOverAFile) {
  TempFolder tmp;
  fs::path out = tmp.path() / "x.sav";
  std::ofstream(out) << "keep";
  ExportResult result;
  Problem problem;
  std::vector<std::string> notes;
  EXPECT_FALSE(statExport(Root / "sample", "1", out, StatFormat::Sav, result, notes, problem));
  EXPECT_EQ(problem.message, "exists already: it is not overwritten");
  EXPECT_EQ(readAll(out), "keep");
}

#endif

}  // namespace
}  // namespace korvel::db

namespace korvel::db {
namespace {

// An SPSS system file (zlib-compressed, so no size check applies) whose
// header gives `cases` cases and which declares `columns` numeric columns,
// the first named `first`; it ends after its dictionary.
std::string declaredSav(int cases, int columns, const std::string& first = "v") {
  std::string b;
  auto int32 = [&](int32_t x) { b.append(reinterpret_cast<const char*>(&x), 4); };
  b += "$FL2";
  b += std::string(60, ' ');
  int32(2);        // layout
  int32(columns);  // segments of a case
  int32(2);        // zlib compression
  int32(0);        // no weight
  int32(cases);    // the case count
  const double bias = 100;
  b.append(reinterpret_cast<const char*>(&bias), 8);
  b += "01 Jan 2612:00:00";  // the date and the time
  b += std::string(64 + 3, ' ');
  for (int k = 0; k < columns; ++k) {
    int32(2);  // a variable record
    int32(0);  // numeric
    int32(0);
    int32(0);
    int32(0x050800);
    int32(0x050800);
    std::string name = k == 0 ? first : "v" + std::to_string(k);
    name.resize(8, ' ');
    b += name;
  }
  int32(999);
  int32(0);
  return b;
}

// The limit of the values held is that of the largest dataset, 32,767 cases
// of 2,000 variables; a header that promises more is refused before a value
// is read, with the limit the message and the documentation of korvel-db
// state. The columns that
// cannot become variables (coordinates, case numbers, ...) do not count.
TEST(StatImport, AFileThatPromisesMoreThanTheLargestDatasetIsRefusedBeforeItsValues) {
  if (!statFilesAvailable()) GTEST_SKIP() << "this build has no ReadStat";
  EXPECT_EQ(MaxStatValues, 65'534'000u);
  EXPECT_EQ(tooManyValues(), "more than 65,534,000 values (32,767 cases of 2,000 variables)");
  const std::string page = readAll(Root / "docs" / "korvel-db.md");
  EXPECT_NE(page.find("65,534,000 values"), std::string::npos);
  struct Case {
    int cases, columns;
    std::string first, problem;
  } cases[] = {
      {32767, 2001, "v", tooManyValues()},
      {32767, 2001, "lat", ""},  // 2,000 counted
      {32767, 2001, "case", ""},
      {20000, 3000, "v", ""},
      {22000, 3000, "v", tooManyValues()},
      {32768, 10, "v", "more than 32,767 rows: a dataset holds at most 32,767 cases"},
  };
  for (const auto& c : cases) {
    StatTable table;
    Problem problem;
    const bool read =
        readStatBytes(declaredSav(c.cases, c.columns, c.first), StatFormat::Sav, "big.sav", {}, table, problem);
    EXPECT_FALSE(read) << c.cases << " x " << c.columns;
    if (c.problem.empty()) {
      // Not refused for its size: the library finds the file ends early.
      EXPECT_EQ(problem.text().find("values ("), std::string::npos) << problem.text();
      EXPECT_EQ(problem.text().find("rows:"), std::string::npos) << problem.text();
    } else {
      EXPECT_EQ(problem.text(), "big.sav: " + c.problem) << c.cases << " x " << c.columns;
    }
    // Nothing was held: no value of any column.
    for (const auto& column : table.columns) EXPECT_TRUE(column.values.empty());
  }
}

}  // namespace
}  // namespace korvel::db
