/*
 * Checks how source values become two-character codes, using small datasets built in memory. Most
 * tests fill a Fixture with codes and rows, run the whole coding once, and then look at the cells,
 * the codebook lines and the report of changes. A row names its code by the place at which that
 * code was added, so the order of the additions matters. The tests share no state, since each
 * builds its own data.
 */
#include "dbtool/coding.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel::db {
namespace {

// Text is trimmed and a single character is right-justified, so " 7 " gives " 7". Length alone is
// not enough: "05", "ab" and "-0" have two characters but no place in the code table, and "."
// turns into the missing code, which is refused.
TEST(Coding, WhichCodesFitTwoCharacters) {
  struct Case {
    const char* text;
    bool fits;
    const char* code;
  } cases[] = {
      {"1", true, " 1"}, {"12", true, "12"}, {"-9", true, "-9"}, {"A", true, " A"},  {" 7 ", true, " 7"},
      {"0", true, " 0"}, {"100", false, ""}, {"1.5", false, ""}, {"05", false, ""},  {"ab", false, ""},
      {".", false, ""},  {"", false, ""},    {"-0", false, ""},  {"-10", false, ""},
  };
  for (const auto& c : cases) {
    Code code;
    EXPECT_EQ(fitsTwoCharacters(c.text, code), c.fits) << c.text;
    if (c.fits) {
      EXPECT_EQ(code.str(), c.code) << c.text;
    }
  }
}

// A dataset of `n` societies and the given variables; rows are added by the tests.
struct Fixture {
  CldfDataset in;
  Fixture(int societies, std::vector<Variable> variables) {
    for (int s = 0; s < societies; ++s)
      in.societies.push_back(Society{s + 2, "S" + std::to_string(s + 1), "", "", {}, {}, "", "", ""});
    in.variables = std::move(variables);
  }
  // The value "NA" makes a missing entry: it gets no code of its own, and its name becomes the
  // label of the " ." line.
  void code(const std::string& var, const std::string& value, const std::string& name) {
    in.codes.push_back(CodeEntry{0, var + "-" + value, var, name, "", value, value == "NA"});
  }
  // `code` is a place in in.codes, counted from 0 in the order of the code() calls; -1 stands for
  // a row without a Code_ID, whose value is matched by its text. When a code is given, the cell
  // follows that entry and not `value`.
  void row(int society, int variable, const std::string& value, int code = -1) {
    in.data.add(static_cast<int>(in.data.size()) + 2, society, variable, code, value);
  }
  CodedDataset run() {
    CodedDataset out;
    Problem p;
    EXPECT_TRUE(codeDataset(in, out, p)) << p.text();
    return out;
  }
};

Variable variable(const std::string& id, VariableType type) {
  Variable v;
  v.id = id;
  v.name = id + " title";
  v.type = type;
  return v;
}

TEST(Coding, CodesThatDoNotFitTakeFreeNumbersAndTheCodebookNamesThem) {
  Fixture f(4, {variable("V", VariableType::Categorical)});
  f.code("V", "NA", "Not known");
  f.code("V", "100", "Hundred");
  f.code("V", "1", "One");
  f.code("V", "ab", "Letters");
  f.row(0, 0, "Hundred", 1);
  f.row(1, 0, "One", 2);
  f.row(2, 0, "Letters", 3);
  f.row(3, 0, "NA", 0);
  CodedDataset out = f.run();
  // " 1" is kept, so the two others take " 2" and " 3".
  EXPECT_EQ(out.cell(0, 0).str(), " 2");
  EXPECT_EQ(out.cell(1, 0).str(), " 1");
  EXPECT_EQ(out.cell(2, 0).str(), " 3");
  EXPECT_EQ(out.cell(3, 0), MISSING);
  const auto& values = out.coding[0].values;
  // One line for missing data and three for the codes. The lines keep the order of the entries, so
  // " 2" stands before " 1".
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0].code, MISSING);
  EXPECT_EQ(values[0].label, "Not known");
  EXPECT_EQ(values[1].code.str(), " 2");
  EXPECT_EQ(values[1].label, "was 100: Hundred");
  EXPECT_EQ(values[3].label, "was ab: Letters");
  EXPECT_EQ(out.coding[0].renumbered, 2);
}

TEST(Coding, ValuesWithoutCodeIdMatchByCodeThenByNameOrBecomeCodes) {
  Fixture f(4, {variable("V", VariableType::Ordinal)});
  f.code("V", "1", "Low");
  f.code("V", "2", "High");
  f.row(0, 0, "2");
  f.row(1, 0, "Low");
  f.row(2, 0, "7");
  f.row(3, 0, "");
  CodedDataset out = f.run();
  EXPECT_EQ(out.cell(0, 0).str(), " 2");
  EXPECT_EQ(out.cell(1, 0).str(), " 1");
  EXPECT_EQ(out.cell(2, 0).str(), " 7");  // not in codes.csv, but it fits: a code of its own
  EXPECT_EQ(out.cell(3, 0), MISSING);
  ASSERT_EQ(out.changes.size(), 1u);
  EXPECT_NE(out.changes[0].find("not among its codes"), std::string::npos);
}

TEST(Coding, FirstRowWithAValueIsUsedAndTheOthersCounted) {
  Fixture f(2, {variable("V", VariableType::Categorical)});
  f.code("V", "1", "One");
  f.code("V", "2", "Two");
  f.row(0, 0, "NA");
  f.row(0, 0, "2");
  f.row(0, 0, "1");
  f.row(1, 0, "1");
  CodedDataset out = f.run();
  EXPECT_EQ(out.cell(0, 0).str(), " 2");
  EXPECT_EQ(out.cell(1, 0).str(), " 1");
  // Each row after a pair's first one counts, whichever is chosen: society 0 has three rows, so
  // two are extra, and society 1 adds none.
  EXPECT_EQ(out.extraRows, 2);
}

TEST(Coding, ContinuousValuesAreBinnedByRankWithTiesTogether) {
  Fixture f(10, {variable("X", VariableType::Continuous)});
  const char* values[] = {"5", "1", "3", "3", "NA", "8", "2.5", "", "abc", "40"};
  // "NA" and "" are passed over when rows are chosen, while "abc" is chosen and then fails to
  // parse, so of these three only "abc" is reported.
  for (int s = 0; s < 10; ++s) f.row(s, 0, values[s]);
  CodedDataset out = f.run();
  // Seven numbers in order 1, 2.5, 3, 3, 5, 8, 40: bin = 1 + 9 * smaller / 7.
  const char* expected[] = {" 6", " 1", " 3", " 3", " .", " 7", " 2", " .", " .", " 8"};
  // For 5, four numbers are smaller: 9 * 4 / 7 is 5 in whole numbers, so the bin is 6. Both 3s
  // have two smaller numbers and share bin 3.
  for (int s = 0; s < 10; ++s) EXPECT_EQ(out.cell(s, 0).str(), expected[s]) << s;
  const auto& values2 = out.coding[0].values;
  // Bins 4, 5 and 9 stay empty and get no line, which leaves the missing line and six bins.
  ASSERT_EQ(values2.size(), 7u);
  EXPECT_EQ(values2[2].code.str(), " 2");
  EXPECT_EQ(values2[2].label, "2.5 (1 society)");
  EXPECT_EQ(values2[3].label, "3 (2 societies)");
  bool reportedNotANumber = false;
  for (const auto& c : out.changes)
    reportedNotANumber |= c.find("\"abc\" of X for S9 is not a number") != std::string::npos;
  EXPECT_TRUE(reportedNotANumber);
}

// More numbers than bins: each bin holds a range, named with the unit, and
// all nine bins are used.
TEST(Coding, ManyNumbersFillTheNineBinsWithRanges) {
  Variable size = variable("N", VariableType::Continuous);
  size.unit = "persons";
  Fixture f(18, {size});
  for (int s = 0; s < 18; ++s) f.row(s, 0, std::to_string(10 * (s + 1)));
  CodedDataset out = f.run();
  // With 18 distinct numbers, society s has s smaller ones, and 9 * s / 18 is s / 2, so each bin
  // takes two societies.
  for (int s = 0; s < 18; ++s) EXPECT_EQ(out.cell(s, 0).str(), " " + std::to_string(1 + s / 2)) << s;
  const auto& values = out.coding[0].values;
  ASSERT_EQ(values.size(), 10u);
  EXPECT_EQ(values[1].label, "10 to 20 persons (2 societies)");
  EXPECT_EQ(values[9].label, "170 to 180 persons (2 societies)");
  EXPECT_NE(std::find(out.changes.begin(), out.changes.end(),
                      "N: 18 numbers binned into 1..9 by rank (ranges in the codebook)"),
            out.changes.end());
}

// Codes -1 to -9 are missing data in the program: a scale of whole numbers
// through -1 and 0 is renumbered in its order, a negative code set apart
// stays a code of missing data.
TEST(Coding, NegativeWholeNumbersOfAScaleAreRenumberedInOrder) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> codes;  // value, name in codes.csv
    std::vector<std::string> values;                         // one row a society, without a Code_ID
    std::vector<std::string> cells;
    std::vector<std::string> codebook;  // after the " ." line
    const char* change;                 // the report's line, or nothing
  } cases[] = {
      {{{"-3", "Strongly against"}, {"-2", ""}, {"-1", ""}, {"0", "Neither"}, {"1", ""}, {"2", ""}, {"3", "For"}},
       {"3", "-3", "0", "-1", "NA"},
       {" 7", " 1", " 4", " 3", " ."},
       {" 1 was -3: Strongly against", " 2 was -2", " 3 was -1", " 4 was 0: Neither", " 5 was 1", " 6 was 2",
        " 7 was 3: For"},
       "V: values -3 to 3 renumbered 1 to 7 in their order, as codes -1 to -9 are missing data (the codebook gives "
       "each value)"},
      // Met only in data.csv, listed in the order of their values.
      {{},
       {"1", "-1", "0", "-2"},
       {" 4", " 2", " 3", " 1"},
       {" 1 was -2", " 2 was -1", " 3 was 0", " 4 was 1"},
       "V: values -2 to 1 renumbered 1 to 4 in their order, as codes -1 to -9 are missing data (the codebook gives "
       "each value)"},
      // -9 set apart from 1 to 3 stays a code of missing data.
      {{{"-9", "Not known"}, {"1", "Low"}, {"2", ""}, {"3", "High"}},
       {"-9", "2"},
       {"-9", " 2"},
       {"-9 Not known", " 1 Low", " 2 ", " 3 High"},
       nullptr},
      // No 0, or a code that is not a whole number: not a scale.
      {{{"-2", ""}, {"-1", ""}, {"1", ""}}, {"-1"}, {"-1"}, {"-2 ", "-1 ", " 1 "}, nullptr},
      {{{"-1", ""}, {"0", ""}, {"A", "Other"}}, {"A", "-1"}, {" A", "-1"}, {"-1 ", " 0 ", " A Other"}, nullptr},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.values.size());
    Fixture f(n, {variable("V", VariableType::Ordinal)});
    for (const auto& [value, name] : c.codes) f.code("V", value, name);
    // Values not among the codes join the set in row order, so the second case collects 1, -1, 0,
    // -2 and shows that the sort, not the order met, decides the new codes.
    for (int s = 0; s < n; ++s) f.row(s, 0, c.values[static_cast<size_t>(s)]);
    CodedDataset out = f.run();
    for (int s = 0; s < n; ++s) EXPECT_EQ(out.cell(s, 0).str(), c.cells[static_cast<size_t>(s)]) << c.values[0];
    std::vector<std::string> codebook;
    for (size_t k = 1; k < out.coding[0].values.size(); ++k)
      codebook.push_back(out.coding[0].values[k].code.str() + " " + out.coding[0].values[k].label);
    EXPECT_EQ(codebook, c.codebook);
    // Where no line is expected an empty text is sought, which no report line equals, so the
    // result is false as the next check wants.
    const bool renumbered =
        std::find(out.changes.begin(), out.changes.end(), c.change ? c.change : "") != out.changes.end();
    EXPECT_EQ(renumbered, c.change != nullptr) << c.values[0];
    // A scale is reported as a whole, and in the other cases every code fits, so the line for a
    // single renumbered code must not appear.
    for (const auto& line : out.changes) EXPECT_EQ(line.find("written as"), std::string::npos) << line;
  }
}

TEST(Coding, TooManyCodesForTwoCharactersIsRefused) {
  Fixture f(1, {variable("V", VariableType::Categorical)});
  // There are 99 free numbers, 1 to 99, so the hundredth code finds none. This needs c0 to c9 to
  // be unrecognised as codes, for a single one that was kept would leave numbers enough. No rows
  // are needed, since codes are assigned whether or not a cell uses them.
  for (int k = 0; k < 100; ++k) f.code("V", "c" + std::to_string(k), "code");
  CodedDataset out;
  Problem p;
  EXPECT_FALSE(codeDataset(f.in, out, p));
  EXPECT_NE(p.message.find("more codes than two characters can hold"), std::string::npos);
}

}  // namespace
}  // namespace korvel::db
