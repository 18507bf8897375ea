/*
 * Checks the whole way between statistics files and datasets: the header check, the reader, the
 * conversion to a dataset, the coding and the export. Most conversion tests build a StatTable in
 * memory with small helpers, run it through statToDataset() and, where codes matter, through
 * codeDataset(), then compare variables, codebook lines and report lines. The header tests build
 * files byte by byte, so each expected size can be computed from the layout. Tests that read or
 * write real files need ReadStat and are compiled or run only with it.
 */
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

// Found from the path the compiler was given for this source file: the folder above its own
// folder. The test data, the sample and the documentation must therefore still be at that place
// when the tests run.
const fs::path Root = fs::path(__FILE__).parent_path().parent_path();
const fs::path Files = Root / "tests" / "dbtool" / "stat-files";

// Binary mode keeps line ends and zero bytes as they are, which the byte offsets in these tests
// rely on. A file that cannot be opened gives an empty string rather than an error.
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
  // The title differs from the name, so a test can tell which of the two became the variable's
  // name.
  c.label = "Title of " + name;
  for (double x : values) {
    StatValue v;
    // A NaN keeps the kind a StatValue has when built. Tests that need a user-missing or tagged
    // value put a NaN or a number here and set the kind afterwards.
    if (!std::isnan(x)) v = {StatValue::Kind::Number, x, 0};
    c.values.push_back(v);
  }
  c.valueLabels = std::move(labels);
  return c;
}

// A string column; an empty text is a system-missing value. It still gets its entry in `texts`, so
// the two lists keep one entry for each row and share their index.
StatColumn texts(const std::string& name, std::vector<std::string> values) {
  StatColumn c;
  c.name = name;
  c.numeric = false;
  for (auto& t : values) {
    // The kind has to be taken before the next line moves the text away.
    c.values.push_back({t.empty() ? StatValue::Kind::SystemMissing : StatValue::Kind::Text, 0, 0});
    c.texts.push_back(std::move(t));
  }
  return c;
}

// The row count is the length of the first column, so the list must not be empty and the columns
// should all be equally long. It is read before the columns are moved into the table.
StatTable tableOf(std::vector<StatColumn> columns) {
  StatTable t;
  t.rows = static_cast<int>(columns.front().values.size());
  t.columns = std::move(columns);
  return t;
}

// Runs the conversion as it is constructed and keeps everything that came out, so a test is one
// declaration followed by its expectations. A failed conversion shows in `ok` and `problem`.
struct Converted {
  CldfDataset dataset;
  std::vector<std::string> changes;
  Problem problem;
  bool ok = false;
  Converted(const StatTable& t, StatImportOptions options = {}) {
    // Set over whatever the caller gave, so each problem text of these tests begins with
    // "survey.sav: ". No such file is opened: the table is already in memory.
    options.file = "survey.sav";
    ok = statToDataset(t, options, dataset, changes, problem);
  }
  // Points into `dataset`, so the result lives no longer than this object; null when no variable
  // has the id.
  const Variable* variable(const std::string& id) const {
    for (const auto& v : dataset.variables)
      if (v.id == id) return &v;
    return nullptr;
  }
  // Compares whole lines of the report: a line with other words before or after the text does not
  // count.
  bool changed(const std::string& text) const {
    for (const auto& c : changes)
      if (c == text) return true;
    return false;
  }
};

// Both ends are included: range(1, 100) has 100 values. With `from` above `to` it is empty.
std::vector<double> range(int from, int to) {
  std::vector<double> out;
  for (int k = from; k <= to; ++k) out.push_back(k);
  return out;
}

// All columns have 100 rows, one more than the 99 distinct values a labelled column may have and
// still be coded. The columns sit on either side of the limits: "labelled" has 100 labelled values
// and is binned, "thirty" has exactly the 30 whole numbers still allowed without labels, and
// "many" has 100.
TEST(StatImport, NumericColumnsAreCodedOrBinnedByTheirValues) {
  std::vector<std::pair<double, std::string>> many;
  for (int k = 1; k <= 100; ++k) many.emplace_back(k, "v" + std::to_string(k));
  std::vector<double> fractions = range(1, 100);
  // One value that is not whole is enough to take the column out of the rule for whole numbers.
  fractions[0] = 0.5;
  StatTable t = tableOf({
      texts("name", std::vector<std::string>(100, "Aluna")),  // the case labels
      numbers("case", range(1, 100)),                         // the row numbers: no variable
      numbers("labelled", range(1, 100), many),               // 100 labelled values: binned
      numbers("thirty",
              [] {
                auto v = range(1, 100);
                // The remainders of 1 to 100 by 30 are 0 to 29, so 30 distinct values: the most
                // that are coded without labels.
                for (auto& x : v) x = std::fmod(x, 30);
                return v;
              }()),
      numbers("many", range(1, 100)),                                                       // 100 whole numbers: binned
      numbers("fractions", fractions), texts("short", std::vector<std::string>(100, "A")),  // codes: a variable
      texts("long", std::vector<std::string>(100, "a long text")),                          // left out
  });
  // The name is found in any case, and the report line repeats it as the file spells it.
  t.columns[1].name = "CASE";
  Converted c(t);
  ASSERT_TRUE(c.ok) << c.problem.text();
  // Eight columns less three: the names serve as case labels, the case numbers are recognised, and
  // the long texts are left out.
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
  // The variables are looked up by name, so their order in the dataset plays no part.
  for (const auto& k : cases) EXPECT_EQ(c.variable(k.name)->type, k.type) << k.name;
}

// Five rows cover the cases of one column: labelled 1, unlabelled 2, user-missing -9, 150, which
// does not fit a code of two characters, and a system-missing value. 150 gets the number after the
// labelled 3, so its line reads " 4 was 150: Other". The label of -9 moves to the missing line, as
// no case keeps that value.
TEST(StatImport, LabelledCodesKeepTheirLabelsAndMissingValuesGoToTheMissingLine) {
  StatColumn v =
      numbers("marriage", {1, 2, -9, 150, NAN}, {{-9, "Not known"}, {1, "Monogamy"}, {3, "Polyandry"}, {150, "Other"}});
  v.missingRanges = {{-9, -9}};
  // The range alone does not mark a value here: in a table made by hand the kind of the value has
  // to be set too.
  v.values[2].kind = StatValue::Kind::UserMissing;
  StatTable t = tableOf({v});
  Converted c(t);
  ASSERT_TRUE(c.ok) << c.problem.text();
  CodedDataset coded;
  Problem problem;
  ASSERT_TRUE(codeDataset(c.dataset, coded, problem)) << problem.text();
  std::vector<std::string> lines;
  // The code is always two characters wide, so a line is the code, a space and the label; " 2 " is
  // code 2 with an empty label.
  for (const auto& value : coded.coding[0].values) lines.push_back(value.code.str() + " " + value.label);
  // Codes not in the data keep their lines; a code without a label has none.
  EXPECT_EQ(lines, (std::vector<std::string>{" . Missing data: -9 Not known", " 1 Monogamy", " 2 ", " 3 Polyandry",
                                             " 4 was 150: Other"}));
  EXPECT_FALSE(c.dataset.listsUnlabelledCodes);
  // Cells are addressed by row, then variable: row 2 is the -9, row 4 the NaN and row 3 the 150.
  EXPECT_EQ(coded.cell(2, 0), MISSING);
  EXPECT_EQ(coded.cell(4, 0), MISSING);
  EXPECT_EQ(coded.cell(3, 0), (Code{' ', '4'}));
  EXPECT_TRUE(c.changed("marriage: 1 user-missing value written as missing (\" .\")"));
}

// Three columns show when the renumbering applies. "scale" runs without a gap from -3 to 3, so
// each value moves up by 4, to 1 to 7. "plain" has no negative value, and in "apart" the -9 stands
// away from 1 to 6, so both stay as they are.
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
  // Row 0 holds -3 and expects code 1, row 6 holds 3 and expects code 7: the new codes follow the
  // order of the values.
  for (int row = 0; row < 7; ++row) EXPECT_EQ(coded.cell(row, 0), (Code{' ', static_cast<char>('1' + row)})) << row;
  EXPECT_EQ(coded.cell(7, 0), MISSING);
  EXPECT_TRUE(
      c.changed("scale: values -3 to 3 renumbered 1 to 7 in their order, as codes -1 to -9 are missing data "
                "(the codebook gives each value)"));
  // Columns without such a run keep their codes and get no such line.
  EXPECT_EQ(coded.cell(0, 1), (Code{' ', '0'}));
  // A negative value set apart from the others stays a code of missing data, as the export writes it.
  EXPECT_EQ(coded.cell(0, 2), (Code{'-', '9'}));
  // Exactly one line, the one for "scale": the other two columns add nothing to the report.
  EXPECT_EQ(c.changes.size(), 1u);
}

// The coordinates are found by their default names in any case, the parts by the option, also in
// another case. A value that cannot serve has a fallback: the empty name becomes "Case 2" by its
// row, region 2 has no label and gives "2", and the latitude "x" gives no number but its text is
// kept. Only "v" is left as a variable.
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

  // A column an option names must be there, whichever option names it.
  for (std::string StatImportOptions::*option :
       {&StatImportOptions::labels, &StatImportOptions::lat, &StatImportOptions::lon, &StatImportOptions::region,
        &StatImportOptions::glottocode}) {
    // Starts afresh each time, so exactly one option names a missing column; a name left from the
    // round before could produce the same message and hide an option that is not checked.
    options = {};
    options.*option = "nosuch";
    Converted unknown(t, options);
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.problem.text(), "survey.sav: has no column nosuch");
  }
  // The only string column becomes the case labels, which leaves nothing to import.
  Converted none(tableOf({texts("name", {"a"})}));
  EXPECT_EQ(none.problem.message, "has no numeric columns to import as variables");
}

// The export takes the titles and value labels from the codebook as the
// program reads it: a header line that breaks the codebook's layout ends
// its section, and its values belong to no variable.
TEST(StatExport, ABrokenCodebookHeaderEndsItsSection) {
  TempFolder tmp;
  std::vector<std::string> report;
  Problem problem;
  ASSERT_TRUE(importDataset({Root / "tests" / "dbtool" / "cldf", tmp.path(), ""}, report, problem)) << problem.text();
  StatTable whole, broken;
  ExportResult result;
  ASSERT_TRUE(statTableOf(tmp.path(), "1", whole, result, problem)) << problem.text();
  std::string codebook = tmp.read("CLDFC01.TXT");
  const size_t at = codebook.find("   4    V4");
  ASSERT_NE(at, std::string::npos);
  // Four characters replace four, so all later text keeps its place and the header line itself is
  // the only thing that differs.
  tmp.write("CLDFC01.TXT", codebook.replace(at, 4, "  4x"));
  ASSERT_TRUE(statTableOf(tmp.path(), "1", broken, result, problem)) << problem.text();
  ASSERT_EQ(broken.columns.size(), whole.columns.size());
  int v4 = 0;
  for (size_t k = 0; k < whole.columns.size(); ++k) {
    const StatColumn &a = whole.columns[k], &b = broken.columns[k];
    SCOPED_TRACE(a.name);
    if (a.name == "V4") {
      ++v4;
      // V4 must have labels to begin with; otherwise finding none afterwards would prove nothing.
      EXPECT_FALSE(a.valueLabels.empty() && a.textLabels.empty());
      EXPECT_TRUE(b.valueLabels.empty() && b.textLabels.empty());
    } else {
      EXPECT_EQ(b.label, a.label);
      EXPECT_EQ(b.valueLabels, a.valueLabels);
      EXPECT_EQ(b.textLabels, a.textLabels);
    }
  }
  // Without this the test would also pass if no column were called V4 and that branch never ran.
  EXPECT_EQ(v4, 1);
}

// Starts from real files and damages one thing in each: a count, the end of a name, or the length
// of the file. Each untouched file must pass, which shows that the refusal comes from the damage.
TEST(StatHeader, CountsBeyondTheFileAndUnterminatedNamesAreRefused) {
  const std::string sav = readAll(Files / "survey.sav"), dta = readAll(Files / "survey.dta"),
                    dta13 = readAll(Files / "survey13.dta");
  std::string manyCases = sav;
  // Byte 82 counts in units of 65,536, so 0x10 there adds 16 x 65,536 = 1,048,576 cases.
  manyCases[82] = '\x10';  // the case count, little-endian, at byte 80: now above a million
  std::string oldName = dta;
  // The last value-label name of the old format fills its 33 bytes.
  const size_t variables = 6,
               labels = 4 + 2 + 4 + 81 + 18 + variables + variables * 33 + 2 * (variables + 1) + variables * 49;
  std::fill(oldName.begin() + labels + 5 * 33, oldName.begin() + labels + 6 * 33, 'x');
  std::string newName = dta13;
  // 19 is the length of the tag itself, so `at` is the first byte of the first name.
  size_t at = newName.find("<value_label_names>") + 19;
  std::fill(newName.begin() + static_cast<long>(at), newName.begin() + static_cast<long>(at) + 33, 'x');
  // The variable names take bytes 115 to 312, so a file of 300 bytes ends inside them.
  const std::string cutDta = dta.substr(0, 300);
  // Cut inside the value labels, inside the rows, and before the end tag.
  const std::string cutLabels = dta.substr(0, dta.size() - 20), cutRows = dta.substr(0, 1400),
                    cutDta13 = dta13.substr(0, dta13.size() - 40);
  // Twelve records of 80 bytes, then the same less 17: 943 bytes are 11 whole records and 63 bytes
  // over, the number in the message.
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
    // The expected texts are parts of the messages. An empty one needs its own branch, because
    // find() with an empty text succeeds on any message.
    if (c.problem.empty()) {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(c.problem), std::string::npos) << why;
    }
  }
}

// Seven columns bring the naming and missing-value rules together. Names are compared without
// regard to case, so "size" after "SIZE" becomes size_2, and an empty name becomes "col" with the
// column's position in the file, here 6. Positions count the columns that are no variables as
// well.
TEST(StatImport, ColumnsGetUsableNamesAndTheirMissingValuesAreSaid) {
  StatColumn codes = texts("kin", {"p", "m", "", "p"});
  // texts() made the empty text system-missing; as user-missing it is counted in the report.
  codes.values[2].kind = StatValue::Kind::UserMissing;
  codes.textLabels = {{"p", "Patrilineal"}, {"b", "Bilateral"}, {"long text", "never a code"}};
  StatColumn tagged = numbers("size", {1, 2, NAN, 1});
  tagged.values[2].kind = StatValue::Kind::TaggedMissing;
  tagged.values[2].tag = 'r';
  tagged.taggedLabels = {{'r', "Refused"}};
  StatTable t =
      tableOf({texts("name", {"A", "B", "C", "D"}), numbers("case", {1, 2, 3, 4}), codes, numbers("SIZE", {5, 6, 7, 8}),
               tagged, numbers("", {1, 1, 2, 2}), numbers("Lat", {10, 20, 30, 40})});
  Converted c(t);
  ASSERT_TRUE(c.ok) << c.problem.text();
  std::vector<std::string> ids;
  for (const auto& v : c.dataset.variables) ids.push_back(v.id);
  // The case numbers are no variable; a latitude without a longitude is a plain variable.
  EXPECT_EQ(ids, (std::vector<std::string>{"kin", "SIZE", "size_2", "col6", "Lat"}));
  EXPECT_FALSE(c.dataset.coordinateColumns);
  EXPECT_EQ(c.changes, (std::vector<std::string>{
                           "column case holds the case numbers 1 to 4: not a variable",
                           "kin: 1 user-missing value written as missing (\" .\")",
                           "column 5 (\"size\") is variable size_2: its name is empty or taken",
                           "column 6 (\"\") is variable col6: its name is empty or taken",
                       }));
  CodedDataset coded;
  Problem problem;
  ASSERT_TRUE(codeDataset(c.dataset, coded, problem)) << problem.text();
  // The number is the variable's place in the dataset, not the column's in the file: 0 is kin and
  // 2 is size_2.
  auto lines = [&](int variable) {
    std::vector<std::string> out;
    for (const auto& value : coded.coding[static_cast<size_t>(variable)].values)
      out.push_back(value.code.str() + " " + value.label);
    return out;
  };
  // A text label of a code that no case has keeps its line; a long text is no code.
  EXPECT_EQ(lines(0), (std::vector<std::string>{" . Missing data", " b Bilateral", " m ", " p Patrilineal"}));
  EXPECT_EQ(coded.cell(2, 0), MISSING);
  EXPECT_EQ(lines(2), (std::vector<std::string>{" . Missing data: .r Refused", " 1 ", " 2 "}));
  EXPECT_EQ(coded.cell(2, 2), MISSING);

  // A case column that does not count 1, 2, ... is a variable.
  Converted counted(tableOf({numbers("case", {1, 3}), numbers("v", {1, 2})}));
  ASSERT_TRUE(counted.ok) << counted.problem.text();
  EXPECT_EQ(counted.dataset.variables.size(), 2u);
  // A case column that gives the parts is not a variable twice over, and not the case numbers.
  StatImportOptions parts;
  parts.region = "case";
  Converted region(tableOf({numbers("case", {1, 2}), numbers("v", {1, 2})}), parts);
  ASSERT_TRUE(region.ok) << region.problem.text();
  EXPECT_EQ(region.dataset.variables.size(), 1u);
  EXPECT_TRUE(region.changes.empty());
  EXPECT_EQ(region.dataset.societies[1].region, "2");

  // The texts "0" to "99" are 100 different codes of at most two characters, one more than a
  // variable may have. The same texts in "name" do no harm, since the first string column only
  // gives the case labels.
  std::vector<std::string> many;
  for (int k = 0; k < 100; ++k) many.push_back(std::to_string(k));
  Converted tooMany(tableOf({texts("name", many), texts("code", many)}));
  EXPECT_FALSE(tooMany.ok);
  EXPECT_EQ(tooMany.problem.text(), "survey.sav: column code holds more than 99 different codes");
  // A table built by default has no rows, and that is reported as the problem.
  Converted empty(StatTable{});
  EXPECT_EQ(empty.problem.text(), "survey.sav: holds no cases");
  StatImportOptions noColumn;
  noColumn.glottocode = "glottocode";
  Converted withoutGlottocodes(tableOf({numbers("v", {1})}), noColumn);
  EXPECT_EQ(withoutGlottocodes.problem.text(), "survey.sav: has no column glottocode");
}

// Checks the two places where a list gets long. 21 columns of long texts give one report line that
// counts all of them but names only the first 20, with "..." for the rest. The numeric column is
// there so that the conversion succeeds and the report can be looked at.
TEST(StatImport, StringColumnsLeftOutAreNamedAndTooManyVariablesAreRefused) {
  std::vector<StatColumn> columns = {texts("name", {"A", "B"}), numbers("v", {1, 2})};
  for (int k = 1; k <= 21; ++k) columns.push_back(texts("t" + std::to_string(k), {"long text", "more text"}));
  Converted c(tableOf(columns));
  ASSERT_TRUE(c.ok) << c.problem.text();
  EXPECT_EQ(c.changes, (std::vector<std::string>{"21 string columns not imported (texts longer than 2 characters are "
                                                 "no codes): t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, "
                                                 "t14, t15, t16, t17, t18, t19, t20, ..."}));
  Converted one(tableOf({texts("name", {"A"}), numbers("v", {1}), texts("note", {"a note"})}));
  EXPECT_EQ(
      one.changes,
      (std::vector<std::string>{"1 string column not imported (texts longer than 2 characters are no codes): note"}));

  std::vector<StatColumn> many;
  // One column more than a dataset can hold; taking it off again below gives the largest count
  // that must still be accepted.
  for (int k = 1; k <= MaxImportVariables + 1; ++k) many.push_back(numbers("v" + std::to_string(k), {1}));
  Converted tooMany(tableOf(many));
  EXPECT_FALSE(tooMany.ok);
  EXPECT_EQ(tooMany.problem.text(),
            "survey.sav: more than 2,000 numeric columns: a dataset holds at most 2,000 variables");
  many.pop_back();
  Converted full(tableOf(many));
  EXPECT_TRUE(full.ok) << full.problem.text();
}

// Goes one step further than the other conversion tests and writes the dataset, since the lines
// about coordinates come from the writer's report. A file with no coordinate columns must give one
// line for all societies, not one for each.
TEST(StatImport, AFileWithoutCoordinatesPutsEverySocietyOffTheMapInOneLine) {
  Converted c(tableOf({texts("name", {"A", "B", "C"}), numbers("v", {1, 2, 1})}));
  ASSERT_TRUE(c.ok) << c.problem.text();
  CodedDataset coded;
  Problem problem;
  ASSERT_TRUE(codeDataset(c.dataset, coded, problem)) << problem.text();
  TempFolder db;
  std::vector<std::string> report;
  ASSERT_TRUE(writeDataset({"survey.sav", db.path(), ""}, c.dataset, coded, "read survey.sav", report, problem))
      << problem.text();
  EXPECT_EQ(std::count(report.begin(), report.end(),
                       "  no coordinates given: all 3 societies written as 90 N 0 E, off the map"),
            1);
  EXPECT_EQ(std::count_if(report.begin(), report.end(),
                          [](const std::string& line) { return line.find("no usable coordinates") != line.npos; }),
            0);
  // The first two fields of the first record are 8 characters wide each: latitude 90 and longitude
  // 0, the place that stands for off the map.
  EXPECT_EQ(db.read("SURVCRD.DAT").substr(0, 16), "  90.000   0.000");
}

// Little-endian numbers of `width` bytes, as the headers store them.
std::string le(uint64_t v, size_t width) {
  std::string out;
  for (size_t k = 0; k < width; ++k) out += static_cast<char>((v >> (8 * k)) & 0xff);
  return out;
}

// The same bytes in the opposite order: be(5000, 2) gives 0x13 0x88.
std::string be(uint64_t v, size_t width) {
  std::string out = le(v, width);
  return {out.rbegin(), out.rend()};
}

// A whole Stata file of an old format (105 to 115), little-endian: the
// header, the dictionary, the expansion fields, `cases` rows of zeros and one
// value-label table of `table` bytes.
std::string oldDta(unsigned version, const std::string& types, uint64_t cases, uint64_t table,
                   const std::string& expansion = "") {
  const uint64_t n = types.size();
  const size_t nameWidth = version >= 110 ? 33 : 9, labelWidth = version >= 108 ? 81 : 32,
               formatWidth = version >= 114 ? 49 : 12, lengthWidth = version >= 108 ? 4 : 2;
  std::string b;
  b += static_cast<char>(version);
  b += "\x02\x01";
  // Added by itself, because a zero inside the literal above would end it there.
  b += '\0';
  b += le(n, 2) + le(cases, 4) + std::string(labelWidth + 18, '\0');
  // Types, variable names, sort list, formats, label names and variable labels, in this order. All
  // but the types are zeros, so each name counts as empty and terminated.
  b += types + std::string(n * nameWidth + 2 * (n + 1) + n * formatWidth + n * nameWidth + n * labelWidth, '\0');
  // A field of type 0 and length 0 closes the expansion fields: 5 bytes in all from format 108 on,
  // 3 before.
  b += expansion + std::string(1 + lengthWidth, '\0');
  uint64_t row = 0;
  for (char t : types) {
    // A plain char may be signed, and then a type such as 0xfb would compare as a negative number.
    auto c = static_cast<unsigned char>(t);
    // The width of one row. From 111 on a type up to 244 is a string of that length, and 253 and
    // 254 take 4 bytes. Before that the types are letters, and a string has its length added to
    // 0x7f: 0x85 is a string of 6 bytes, so "bid\x85" makes rows of 1 + 2 + 8 + 6 = 17.
    if (version >= 111)
      row += c <= 244 ? c : c == 251 ? 1 : c == 252 ? 2 : c == 255 ? 8 : 4;
    else
      row += c == 'b' ? 1 : c == 'i' ? 2 : c == 'd' ? 8 : c > 0x7f ? c - 0x7f : 4;
  }
  b += std::string(cases * row, '\0');
  // The table's length, its name and 3 bytes of padding come before its content: 4 + 33 + 3 = 40
  // bytes from format 110 on. Format 105 gets no table.
  if (version >= 106) b += le(table, 4) + std::string(nameWidth + 3, '\0') + std::string(table, '\0');
  return b;
}

// Builds the full message, so that tests which compare whole texts have to state both the size and
// the needed length.
std::string incomplete(size_t size, uint64_t need) {
  return "is incomplete: it ends after " + std::to_string(size) + " bytes, where its contents need " +
         std::to_string(need) + " or more";
}

// A whole tagged Stata file (formats 117 to 119) of `variables` numeric
// columns and no rows, in either byte order; `name` fills the first variable
// name's entry.
std::string taggedDta(unsigned version, uint64_t variables, bool bigEndian = false, const std::string& name = "") {
  // Only the binary counts depend on the byte order; the tags and the release number are plain
  // text.
  auto n = [&](uint64_t v, size_t width) { return bigEndian ? be(v, width) : le(v, width); };
  const size_t nameWidth = version >= 118 ? 129 : 33;
  // `name` must not be longer than all entries together, or the subtraction would wrap round to a
  // huge length. A name of exactly `nameWidth` bytes leaves its entry without a zero.
  std::string names = name + std::string(variables * nameWidth - name.size(), '\0');
  // The widths grow with the format: the variable count has 4 bytes in 119 and 2 before, the case
  // count 8 bytes from 118 on and 4 before. The map's 14 offsets stay zero and the sections after
  // the value-label names are empty, which the header check is expected to accept.
  return "<stata_dta><header><release>" + std::to_string(version) + "</release><byteorder>" +
         (bigEndian ? "MSF" : "LSF") + "</byteorder><K>" + n(variables, version >= 119 ? 4 : 2) + "</K><N>" +
         n(0, version >= 118 ? 8 : 4) + "</N><label>" + n(0, version >= 118 ? 2 : 1) + "</label><timestamp>" +
         std::string(1, '\0') + "</timestamp></header><map>" + std::string(14 * 8, '\0') + "</map><variable_types>" +
         std::string(variables * 2, '\0') + "</variable_types><varnames>" + names + "</varnames><sortlist>" +
         std::string((variables + 1) * (version >= 119 ? 4 : 2), '\0') + "</sortlist><formats>" +
         std::string(variables * (version >= 118 ? 57 : 49), '\0') + "</formats><value_label_names>" +
         std::string(variables * nameWidth, '\0') + "</value_label_names><variable_labels></variable_labels>" +
         "<data></data><value_labels></value_labels></stata_dta>";
}

// The tagged sections are walked to the value-label names; a file whose
// sections are not where they belong is left to the library, which says what
// it cannot read.
TEST(StatHeader, TaggedStataFilesAreWalkedToTheirValueLabelNames) {
  // Puts "<x>" in place of the first such tag. The tag has to be in the file: replace() throws
  // when find() has found nothing.
  auto without = [](std::string b, const std::string& tag) { return b.replace(b.find(tag), tag.size(), "<x>"); };
  // 129 bytes are the whole entry of a name in format 118, so no room is left for the zero.
  const std::string unterminated(129, 'v');
  // The file cut in its names keeps 10 bytes after the tag where 3 names of format 117 need 99. It
  // gets the closing tag back, so that the refusal is for the names and not for the missing end.
  // The file without a closing tag lacks only the last ">".
  struct Case {
    const char* what;
    std::string bytes;
    std::string problem;
  } cases[] = {
      {"format 117", taggedDta(117, 2), ""},
      {"format 118", taggedDta(118, 3), ""},
      {"format 119, big-endian", taggedDta(119, 2, true), ""},
      {"a variable name that fills its entry", taggedDta(118, 2, false, unterminated),
       "has a variable name without its terminating zero (variable 1)"},
      {"names cut short", taggedDta(117, 3).substr(0, taggedDta(117, 3).find("<varnames>") + 20) + "</stata_dta>",
       "ends inside its dictionary (the variable names of its 3 variables)"},
      {"no closing tag", taggedDta(118, 1).substr(0, taggedDta(118, 1).size() - 1),
       "is incomplete: it does not end with the closing tag </stata_dta> of a Stata file"},
  };
  for (const auto& c : cases) EXPECT_EQ(statHeaderProblem(c.bytes, StatFormat::Dta), c.problem) << c.what;
  // Takes the tags away one at a time. The first name has 10 characters and ends properly, so
  // nothing but the missing tag could be complained of, and for that the answer must be empty.
  for (const char* tag : {"<label>", "</label>", "<timestamp>", "</timestamp>", "</header>", "<map>", "</map>",
                          "<variable_types>", "</variable_types>", "<varnames>", "</varnames>", "<sortlist>",
                          "</sortlist>", "<formats>", "</formats>", "<value_label_names>"})
    EXPECT_EQ(statHeaderProblem(without(taggedDta(118, 2, false, unterminated.substr(0, 10)), tag), StatFormat::Dta),
              "")
        << tag;
  // The value-label names are checked last of all.
  std::string lastName = taggedDta(117, 1);
  const size_t at = lastName.find("<value_label_names>") + 19;
  lastName.replace(at, 33, std::string(33, 'x'));
  EXPECT_EQ(statHeaderProblem(lastName, StatFormat::Dta),
            "has a value-label name without its terminating zero (variable 1)");
}

// Headers made byte by byte: each count that the file cannot hold, each
// format that is not read, and each place where an old Stata file can end.
TEST(StatHeader, MadeHeadersAreMeasuredAgainstTheirFile) {
  // System files: the layout code at 64 gives the byte order; segments at 68,
  // compression at 72, cases at 80.
  auto sav = [](bool big, uint64_t segments, uint64_t compression, uint64_t cases, size_t size) {
    auto n = [&](uint64_t v) { return big ? be(v, 4) : le(v, 4); };
    std::string b = "$FL2" + std::string(60, ' ') + n(2) + n(segments) + n(compression) + n(0) + n(cases);
    // Zeros fill the file up to `size`. A size below the 84 bytes written so far would cut the
    // header instead.
    b.resize(size, '\0');
    return b;
  };
  // Row widths: v110 has 1 + 2 + 8 + 6 = 17 bytes, v114 has 4 + 4 + 5 = 13. In v113 an expansion
  // field declares 5000 bytes that are not there, so the contents need 5278 bytes while the file
  // has 330.
  const std::string v110 = oldDta(110, "bid\x85", 3, 10), v114 = oldDta(114, std::string("\xfe\xfd\x05", 3), 2, 4),
                    v105 = oldDta(105, "d", 2, 0), v113 = oldDta(113, "\xfb", 1, 6, "\x01" + le(5000, 4));
  // 109 header bytes and the dictionary of 4 variables of format 110 (types,
  // names, sort list, formats, label names, variable labels).
  const size_t dictionary110 = 109 + 4 + 4 * 33 + 10 + 4 * 12 + 4 * 33 + 4 * 81;
  // 759 + 5 for the closing expansion field + 3 rows of 17 = 815, where the value-label table
  // begins. Its head takes 40 bytes, so a file cut 10 bytes into it needs 855.
  const size_t rows110 = dictionary110 + 5 + 3 * (1 + 2 + 8 + 6);
  // An expansion field of 3 bytes; types 252 (2 bytes) and 255 (8 bytes) of
  // format 111; a float ('f', 4 bytes) of format 108 with its 9-byte names.
  const std::string v113Fits = oldDta(113, "\xfb", 1, 6, "\x01" + le(3, 4) + "abc"),
                    v111 = oldDta(111, "\xfc\xff", 2, 3), v108 = oldDta(108, "f", 1, 0);
  // Adds up to 460: the dictionary ends at 435, then come 5 bytes that close the expansion fields
  // and 2 rows of 10.
  const size_t rows111 = 109 + 2 + 2 * 33 + 6 + 2 * 12 + 2 * 33 + 2 * 81 + 5 + 2 * (2 + 8);
  // Adds up to 234. Only the names are narrower than in format 110, 9 bytes; the label already has
  // 81.
  const size_t rows108 = 109 + 1 + 9 + 4 + 12 + 9 + 81 + 5 + 4;
  // Just the start of a tagged file, with the counts given as raw bytes. For format 118 the text
  // up to and including the N tag has 79 bytes, so a cut at 80 leaves one byte where the count
  // needs 8.
  auto tagged = [](const std::string& release, const std::string& k, const std::string& n) {
    return "<stata_dta><header><release>" + release + "</release><byteorder>LSF</byteorder><K>" + k + "</K><N>" + n +
           "</N><label>";
  };
  // The header size is at byte 196 and the page size at 200, each in 4 bytes. For a size of 200
  // the second replace() adds its bytes at the end, which makes 204, still far below the 1024
  // declared.
  auto sas = [](uint64_t header, uint64_t page, size_t size) {
    std::string b(size, '\0');
    b[37] = 1;  // little-endian
    b.replace(196, 4, le(header, 4));
    b.replace(200, 4, le(page, 4));
    return b;
  };
  // The least sizes for system files: a variable record takes 32 bytes, so 1000 need 32,000; with
  // bytecode 3000 cases of 2 segments need one byte each, 6000; uncompressed, 200 cases of 2
  // segments need 8 bytes each, 3200. An empty text means that the header passes or cannot be
  // measured.
  struct Case {
    const char* what;
    std::string bytes;
    StatFormat format;
    std::string problem;  // the whole of it
  } cases[] = {
      {"a system file shorter than its header", sav(false, 1000, 0, 1000, 100), StatFormat::Sav, ""},
      {"big-endian, more variable records than bytes", sav(true, 1000, 0, 1, 2000), StatFormat::Sav,
       "is too short for what its header declares (1000 variable records need at least 32000 bytes, the file has "
       "2000)"},
      {"bytecode: a command byte a segment of a case", sav(false, 2, 1, 3000, 2000), StatFormat::Sav,
       "is too short for what its header declares (3000 cases of 2 segments need at least 6000 bytes, the file has "
       "2000)"},
      {"uncompressed: eight bytes a segment of a case", sav(false, 2, 0, 200, 2000), StatFormat::Sav,
       "is too short for what its header declares (200 cases of 2 segments need at least 3200 bytes, the file has "
       "2000)"},
      {"zlib: not measurable from the header", sav(false, 2, 2, 1000000, 2000), StatFormat::Sav, ""},
      {"layout code 3 is little-endian too", sav(false, 1000, 0, 1, 2000).replace(64, 4, le(3, 4)), StatFormat::Sav,
       "is too short for what its header declares (1000 variable records need at least 32000 bytes, the file has "
       "2000)"},
      {"no segments declared: nothing to measure", sav(false, 0, 0, 1000000, 2000), StatFormat::Sav, ""},
      {"no cases declared: only the dictionary is measured", sav(false, 2, 0, 0, 2000), StatFormat::Sav, ""},
      {"old Stata format 104", oldDta(104, "d", 1, 0), StatFormat::Dta,
       "is not a Stata file of a format that is read (format 104; formats 105 to 115 and 117 to 119 are read)"},
      {"old Stata format 116", oldDta(116, "d", 1, 0), StatFormat::Dta,
       "is not a Stata file of a format that is read (format 116; formats 105 to 115 and 117 to 119 are read)"},
      {"tagged format 116", tagged("116", le(1, 2), le(1, 4)), StatFormat::Dta,
       "is not a Stata file of a format that is read (format 116; formats 105 to 115 and 117 to 119 are read)"},
      {"tagged format 120", tagged("120", le(1, 4), le(1, 8)), StatFormat::Dta,
       "is not a Stata file of a format that is read (format 120; formats 105 to 115 and 117 to 119 are read)"},
      {"tagged without its count of cases", "<stata_dta><header><release>117</release><byteorder>LSF</byteorder>",
       StatFormat::Dta, ""},
      {"tagged, cut inside the count of cases", tagged("118", le(1, 2), "").substr(0, 80), StatFormat::Dta, ""},
      {"cases but no variables", oldDta(114, "", 5, 0), StatFormat::Dta, "declares 5 cases but no variables"},
      {"neither cases nor variables", oldDta(114, "", 0, 0), StatFormat::Dta, ""},
      {"more variables than bytes", oldDta(114, "d", 1, 0).substr(0, 10).replace(4, 2, le(5000, 2)), StatFormat::Dta,
       "is too short for what its header declares (5000 variables need at least 5000 bytes, the file has 10)"},
      {"format 110, whole", v110, StatFormat::Dta, ""},
      {"format 110, cut in its dictionary", v110.substr(0, dictionary110 - 1), StatFormat::Dta,
       incomplete(dictionary110 - 1, dictionary110)},
      {"format 110, cut in its expansion fields", v110.substr(0, dictionary110 + 2), StatFormat::Dta,
       incomplete(dictionary110 + 2, dictionary110 + 5)},
      {"format 110, cut in its rows", v110.substr(0, rows110 - 1), StatFormat::Dta, incomplete(rows110 - 1, rows110)},
      {"format 110, cut in the head of a value-label table", v110.substr(0, rows110 + 10), StatFormat::Dta,
       incomplete(rows110 + 10, rows110 + 4 + 33 + 3)},
      {"format 110, cut in a value-label table", v110.substr(0, v110.size() - 1), StatFormat::Dta,
       incomplete(v110.size() - 1, v110.size())},
      {"format 114, numeric types of 4 bytes", v114, StatFormat::Dta, ""},
      {"format 114, a row short", v114.substr(0, v114.size() - 4 - 33 - 3 - 4 - 13), StatFormat::Dta,
       incomplete(v114.size() - 4 - 33 - 3 - 4 - 13, v114.size() - 4 - 33 - 3 - 4)},
      {"format 105 has no value labels to walk", v105, StatFormat::Dta, ""},
      {"an expansion field longer than the file", v113, StatFormat::Dta,
       incomplete(v113.size(), 109 + 1 + 33 + 4 + 12 + 33 + 81 + 5 + 5000)},
      {"an expansion field that fits is passed over", v113Fits, StatFormat::Dta, ""},
      {"format 111, types of 2 and 8 bytes, cut in its rows", v111.substr(0, rows111 - 1), StatFormat::Dta,
       incomplete(rows111 - 1, rows111)},
      {"format 108, a float of 4 bytes, cut in its rows", v108.substr(0, rows108 - 1), StatFormat::Dta,
       incomplete(rows108 - 1, rows108)},
      {"a SAS file shorter than its header", sas(1024, 4096, 200), StatFormat::Sas7bdat, ""},
      {"a SAS header larger than the file", sas(8192, 4096, 4096), StatFormat::Sas7bdat,
       "is too short for what its header declares (a header of 8192 bytes need at least 8192 bytes, the file has "
       "4096)"},
      {"SAS pages larger than the file", sas(1024, 65536, 4096), StatFormat::Sas7bdat,
       "is too short for what its header declares (pages of 65536 bytes need at least 65536 bytes, the file has "
       "4096)"},
      {"a SAS file whose header and page fit", sas(1024, 4096, 4096), StatFormat::Sas7bdat, ""},
      {"a portable file is not measured", std::string(10, 'x'), StatFormat::Por, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(statHeaderProblem(c.bytes, c.format), c.problem) << c.what;
}

// The line end falls after 60 characters, between the repeated "0123" and "$-ab", so the repair
// must skip it without losing count of the positions. The repeated "0" is already the mark of an
// unused position and is not counted: 1, 2, 3, "$" and "-" make 5.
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
  // A second run finds nothing left to change.
  EXPECT_EQ(repairPortableTable(file), 0);
}

#ifdef KORVEL_HAVE_READSTAT

// The CSV is written beside the database's folder, not in it, under the folder's name. Equal texts
// from two databases mean that the exported cases and codes agree.
std::string csvOf(const fs::path& db) {
  ExportResult result;
  Problem problem;
  fs::path out = db.parent_path() / (db.filename().string() + ".csv");
  EXPECT_TRUE(exportDataset(db, "1", out, result, problem)) << problem.text();
  return readAll(out);
}

// Writes the sample in each format, imports that file into an empty database and compares twice:
// the CSV exports for the codes, and the tables for names, titles and labels.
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
    // Value labels are compared only for the formats expected to give them back: neither of the
    // two SAS formats, and for text codes not Stata either. The column titles above are compared
    // for all six.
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

// What the reader makes of files that are not whole or not files, and of
// texts that are not UTF-8.
TEST(StatFiles, ReadingRefusesWhatIsNoFileAndMendsTextsThatAreNotUtf8) {
  TempFolder tmp;
  StatTable table;
  Problem problem;
  fs::create_directory(tmp.path() / "folder.sav");
  EXPECT_FALSE(readStatFile(tmp.path() / "folder.sav", StatFormat::Sav, {}, table, problem));
  EXPECT_EQ(problem.message, "is not a file");
  // An empty file goes to the library whole; noise is refused by the header's counts or by the library.
  tmp.write("empty.dta", "");
  EXPECT_FALSE(readStatFile(tmp.path() / "empty.dta", StatFormat::Dta, {}, table, problem));
  EXPECT_EQ(problem.message, "cannot be read as a Stata file: Unable to read from file");
  // Four bytes of 0x7f read as 2,139,062,143 in either byte order. At 32 bytes a variable record
  // that makes the 68,449,988,576 of the message, against 4 + 400 bytes in the file.
  tmp.write("noise.sav", "$FL2" + std::string(400, '\x7f'));
  EXPECT_FALSE(readStatFile(tmp.path() / "noise.sav", StatFormat::Sav, {}, table, problem));
  EXPECT_EQ(problem.message,
            "is too short for what its header declares (2139062143 variable records need at least 68449988576 "
            "bytes, the file has 404)");
  // 800 bytes are exactly ten records of 80, so the size check has nothing to say and the
  // library's own message is seen.
  tmp.write("noise.xpt", std::string(800, 'x'));
  EXPECT_FALSE(readStatFile(tmp.path() / "noise.xpt", StatFormat::Xpt, {}, table, problem));
  EXPECT_EQ(problem.message, "cannot be read as a SAS transport file: Invalid file, or file has unsupported features");

  // A Stata file holds its texts as they are given: bytes that are not
  // UTF-8 come back as U+FFFD, the rest of the text kept.
  StatColumn v = numbers("v", {1, 2, NAN}, {{1, "caf\xe9"}, {2, "ok"}});
  // Two bad bytes side by side become two replacement characters, one for each byte.
  v.label = "Title \xff\xfe of v";
  StatTable t = tableOf({texts("name", {"A", "B", "C"}), v});
  const fs::path file = tmp.path() / "texts.dta";
  std::vector<std::string> notes;
  ASSERT_TRUE(writeStatFile(t, file, StatFormat::Dta, notes, problem)) << problem.text();
  StatTable back;
  ASSERT_TRUE(readStatFile(file, StatFormat::Dta, {}, back, problem)) << problem.text();
  ASSERT_EQ(back.columns.size(), 2u);
  EXPECT_EQ(back.columns[1].label, "Title \uFFFD\uFFFD of v");
  EXPECT_EQ(back.columns[1].valueLabels, (std::vector<std::pair<double, std::string>>{{1, "caf\uFFFD"}, {2, "ok"}}));
}

// What the readers refuse, with the library's own words where it gives
// them: a file larger than is read, a portable file cut in its data, a
// file without a row count in its header whose rows pass the limit.
TEST(StatFiles, ReadingRefusesFilesBeyondTheLimitsAndSaysTheLibrarysCause) {
  TempFolder tmp;
  StatTable table;
  Problem problem;
  {
    // Sparse: nothing is written to the disk.
    std::ofstream(tmp.path() / "huge.sav", std::ios::binary) << "$FL2";
    // One byte above the limit, so the refusal is for the size and not for the content.
    fs::resize_file(tmp.path() / "huge.sav", MaxStatFileBytes + 1);
    EXPECT_FALSE(readStatFile(tmp.path() / "huge.sav", StatFormat::Sav, {}, table, problem));
    EXPECT_EQ(problem.message, "is larger than 1 GiB");
    fs::remove(tmp.path() / "huge.sav");
  }
  {
    const std::string whole = readAll(Files / "survey.por");
    // Makes sure that the cut below really shortens the file.
    ASSERT_GT(whole.size(), 1401u);
    tmp.write("cut.por", whole.substr(0, 1401));
    EXPECT_FALSE(readStatFile(tmp.path() / "cut.por", StatFormat::Por, {}, table, problem));
    EXPECT_EQ(problem.message,
              "cannot be read as an SPSS portable file: Invalid file, or file has unsupported features (Error in "
              "POPUL (row=3))");
  }
  {
    // A portable file gives no row count: its rows are counted as they are read.
    std::vector<std::string> notes;
    // The last count that is accepted and the first that is not. The writer takes both, so the
    // limit seen here is the reader's.
    for (int rows : {MaxStatRows, MaxStatRows + 1}) {
      const fs::path file = tmp.path() / ("rows" + std::to_string(rows) + ".por");
      ASSERT_TRUE(writeStatFile(tableOf({numbers("v", std::vector<double>(static_cast<size_t>(rows), 1.0))}), file,
                                StatFormat::Por, notes, problem))
          << problem.text();
      const bool read = readStatFile(file, StatFormat::Por, {}, table, problem);
      if (rows == MaxStatRows) {
        EXPECT_TRUE(read) << problem.text();
        EXPECT_EQ(table.rows, MaxStatRows);
      } else {
        EXPECT_FALSE(read);
        EXPECT_EQ(problem.text(), file.string() + ": more than 32,767 rows: a dataset holds at most 32,767 cases");
      }
    }
  }
}

// Stata's tagged missing values (tagged.dta, made by tagged.R): each is
// missing data, and the labels of the tags go to the " ." line.
TEST(StatFiles, TaggedMissingValuesAndTheirLabelsGoToTheMissingLine) {
  StatTable table;
  Problem problem;
  ASSERT_TRUE(readStatFile(Files / "tagged.dta", StatFormat::Dta, {}, table, problem)) << problem.text();
  ASSERT_EQ(table.columns.size(), 2u);
  const StatColumn& answer = table.columns[1];
  EXPECT_EQ(answer.taggedLabels, (std::vector<std::pair<char, std::string>>{{'a', "Refused"}, {'b', "Not asked"}}));
  ASSERT_EQ(answer.values.size(), 4u);
  EXPECT_EQ(answer.values[2].kind, StatValue::Kind::TaggedMissing);
  EXPECT_EQ(answer.values[2].tag, 'a');
  EXPECT_EQ(answer.values[3].tag, 'b');
  Converted c(table);
  ASSERT_TRUE(c.ok) << c.problem.text();
  CodedDataset coded;
  ASSERT_TRUE(codeDataset(c.dataset, coded, problem)) << problem.text();
  std::vector<std::string> lines;
  // The answers are the second column of the file but the first variable, hence index 0 here.
  for (const auto& value : coded.coding[0].values) lines.push_back(value.code.str() + " " + value.label);
  EXPECT_EQ(lines, (std::vector<std::string>{" . Missing data: .a Refused; .b Not asked", " 1 Yes", " 2 No"}));
  EXPECT_EQ(coded.cell(2, 0), MISSING);
  EXPECT_EQ(coded.cell(3, 0), MISSING);
}

TEST(StatFiles, ExportNeverWritesOverAFile) {
  TempFolder tmp;
  fs::path out = tmp.path() / "x.sav";
  // The unnamed stream closes at the end of the statement, so the text is on the disk before the
  // export looks at the file.
  std::ofstream(out) << "keep";
  ExportResult result;
  Problem problem;
  std::vector<std::string> notes;
  EXPECT_FALSE(statExport(Root / "sample", "1", out, StatFormat::Sav, result, notes, problem));
  EXPECT_EQ(problem.message, "exists already: it is not overwritten");
  // The message alone would not show that the file was left as it was.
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
  // Numbers are written in the byte order of the machine; a reader can tell that order from the
  // layout code, which is written the same way.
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
    // Names have exactly 8 bytes: shorter ones are filled with blanks, and a longer `first` would
    // be cut.
    name.resize(8, ' ');
    b += name;
  }
  // The record that ends the dictionary, with its one filler number.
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
  // Asked at run time, since this part is compiled in a build without ReadStat too.
  if (!statFilesAvailable()) GTEST_SKIP() << "this build has no ReadStat";
  EXPECT_EQ(MaxStatValues, 65'534'000u);
  EXPECT_EQ(tooManyValues(), "more than 65,534,000 values (32,767 cases of 2,000 variables)");
  // Ties the documentation to the constant: changing the limit without the page fails here.
  const std::string page = readAll(Root / "docs" / "korvel-db.md");
  EXPECT_NE(page.find("65,534,000 values"), std::string::npos);
  // 32,767 cases of 2,001 columns are 65,566,767 values, too many, but with "lat" or "case" first
  // only 2,000 columns count and the limit is met exactly. 20,000 x 3,000 makes 60,000,000 and
  // stays below it; 22,000 x 3,000 makes 66,000,000 and does not. An empty text means that no
  // limit is passed.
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
      {0, 100001, "v", "more than 100,000 columns"},
  };
  for (const auto& c : cases) {
    StatTable table;
    Problem problem;
    const bool read =
        readStatBytes(declaredSav(c.cases, c.columns, c.first), StatFormat::Sav, "big.sav", {}, table, problem);
    // False for every case, as even a file within the limits has no data after its dictionary; the
    // problem text tells the two kinds of refusal apart.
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
