/*
 * Runs addLanguageFamilies over small datasets made from lists of glottocodes, with a Glottolog
 * table held in memory, and compares the families, the added variable and the lines of `changes`
 * with the expected ones. Where codes matter, the dataset first goes through codeDataset, so the
 * family variable is seen in the two-character form a coded dataset holds. The remaining cases
 * cover the limits: an ID already taken, a dataset with no room for a variable, no usable
 * glottocode, and more families than codes. The last test writes the family file and reads it back
 * with its parser.
 */
#include "dbtool/descent_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "dbtool/coding.h"

namespace korvel::db {
namespace {

// A line with 0f opens a family and the 1l lines below it are its languages; 0l is a language
// without a family above it, which the tests expect as an isolate. The code after the tab is a
// dialect of that line's language, so alph1299 counts as alph1235.
constexpr std::string_view Catalogue =
    "0f zeta1234 Zetic\n"
    "1l zeta1235 Zeta One\n"
    "1l zeta1236 Zeta Two\n"
    "0f alph1234 Alphic\n"
    "1l alph1235 Alpha\talph1299\n"
    "0f beta1234 Betic\n"
    "1l beta1235 Beta\n"
    "0l isol1234 Isola\n";

CldfDataset withGlottocodes(const std::vector<std::string>& codes) {
  CldfDataset in;
  in.glottocodeColumn = true;
  for (size_t s = 0; s < codes.size(); ++s) {
    Society society;
    society.line = static_cast<int>(s) + 2;
    society.id = "S" + std::to_string(s + 1);
    society.name = society.id;
    society.glottocode = codes[s];
    in.societies.push_back(society);
  }
  return in;
}

// The codes the coded dataset gives the family variable, by society.
std::vector<std::string> familyCodes(const CldfDataset& in) {
  CodedDataset coded;
  Problem problem;
  EXPECT_TRUE(codeDataset(in, coded, problem)) << problem.text();
  std::vector<std::string> out;
  // The family variable is added last, so the last column is its column. This holds only when
  // addLanguageFamilies did add it.
  for (int s = 0; s < coded.societies; ++s) out.push_back(coded.cell(s, coded.variables - 1).str());
  return out;
}

TEST(DescentImport, FamiliesByTheirSizeWithTheNamesAsLabels) {
  const GlottologCatalogue catalogue = parseGlottologTable(Catalogue);
  // Alphic 2 (one by a dialect), Betic 2, Zetic 3, the isolate 1; one unknown, one missing.
  CldfDataset in = withGlottocodes(
      {"beta1235", "ALPH1299", "zeta1235", "zzzz0000", "", "zeta1236", "alph1235", "isol1234", "zeta1235", "beta1235"});
  std::vector<std::string> changes;
  addLanguageFamilies(in, catalogue, changes);
  ASSERT_EQ(in.descent.size(), 10u);
  // The input is ALPH1299 in capitals: it is found all the same, the entry keeps the dialect's
  // code in small letters, and `language` names the language the dialect belongs to.
  EXPECT_EQ(in.descent[1].language, "alph1235");
  EXPECT_EQ(in.descent[1].glottocode, "alph1299");
  EXPECT_FALSE(in.descent[3].hasFamily());
  // An unknown glottocode is kept in the entry although it gives no family.
  EXPECT_EQ(in.descent[3].glottocode, "zzzz0000");
  EXPECT_FALSE(in.descent[4].hasFamily());
  ASSERT_EQ(in.variables.size(), 1u);
  EXPECT_EQ(in.variables[0].name, "Language family");
  // Zetic (3) first, then Alphic and Betic (2 each) by name, the isolate last.
  EXPECT_EQ(familyCodes(in), (std::vector<std::string>{" 3", " 2", " 1", " .", " .", " 1", " 2", " 4", " 1", " 3"}));
  std::map<std::string, std::string> labels;
  for (const CodeEntry& c : in.codes) labels[c.value] = c.name;
  EXPECT_EQ(labels["1"], "Zetic");
  EXPECT_EQ(labels["2"], "Alphic");
  EXPECT_EQ(labels["3"], "Betic");
  EXPECT_EQ(labels["4"], "Isola (isolate)");
  EXPECT_EQ(labels["NA"], "No known language family");
  // Ten societies less the unknown and the missing glottocode give the 8 in the first line, and
  // the isolate counts among the 4 families. The vectors are compared whole, so the order of the
  // lines is tested too.
  const std::vector<std::string> expected = {
      "language families (Glottolog 5.1): 8 of 10 societies in 4 families (1 isolate among them), the largest Zetic "
      "with 3",
      "1 glottocode of a dialect counted as the language of the dialect", "1 society has no glottocode: no family",
      "societies.csv:5: society S4 has the glottocode \"zzzz0000\", which Glottolog does not list: no family",
      "variable 1 (FAMILY) Language family: codes 1 to 4 by family size, the family names as value labels"};
  EXPECT_EQ(changes, expected);
}

TEST(DescentImport, TheFamilyVariableTakesAFreeIdAndNeverAVariableBeyondTheLimit) {
  const GlottologCatalogue catalogue = parseGlottologTable(Catalogue);
  // A dataset that has the ID FAMILY (and FAMILY2) already.
  CldfDataset taken = withGlottocodes({"zeta1235", "alph1235"});
  // With FAMILY and FAMILY2 both taken, the next number has to be tried, which gives FAMILY3.
  for (const char* id : {"FAMILY", "FAMILY2"}) {
    Variable v;
    v.id = id;
    v.name = id;
    taken.variables.push_back(v);
  }
  std::vector<std::string> changes;
  addLanguageFamilies(taken, catalogue, changes);
  ASSERT_EQ(taken.variables.size(), 3u);
  EXPECT_EQ(taken.variables.back().id, "FAMILY3");
  EXPECT_EQ(taken.descent.size(), 2u);

  // 2,000 variables already: the families are kept for the family file, no variable is added.
  CldfDataset full = withGlottocodes({"zeta1235", "alph1235"});
  // Fills the dataset exactly to the limit, so a single variable more would exceed it.
  for (int k = 1; k <= MaxImportVariables; ++k) {
    Variable v;
    v.id = "V" + std::to_string(k);
    full.variables.push_back(v);
  }
  // Emptied so that the search below can match only a line of the second call.
  changes.clear();
  addLanguageFamilies(full, catalogue, changes);
  EXPECT_EQ(full.variables.size(), static_cast<size_t>(MaxImportVariables));
  EXPECT_EQ(full.descent.size(), 2u);
  EXPECT_NE(std::find(changes.begin(), changes.end(),
                      "the variable Language family is not added: the dataset has 2,000 variables already"),
            changes.end());
}

TEST(DescentImport, NothingWithoutGlottocodesOrWithoutAKnownOne) {
  const GlottologCatalogue catalogue = parseGlottologTable(Catalogue);
  CldfDataset none = withGlottocodes({"beta1235"});
  // The glottocode itself is a listed one, so only the flag can be what stops the import.
  none.glottocodeColumn = false;
  std::vector<std::string> changes;
  addLanguageFamilies(none, catalogue, changes);
  EXPECT_TRUE(none.descent.empty());
  EXPECT_TRUE(none.variables.empty());
  EXPECT_TRUE(changes.empty());

  // Here the column exists but one society has no code and the other an unlisted one. Unlike the
  // case above this is reported, yet neither entries nor a variable are made.
  CldfDataset unknown = withGlottocodes({"", "abcd1234"});
  addLanguageFamilies(unknown, catalogue, changes);
  EXPECT_TRUE(unknown.descent.empty());
  EXPECT_TRUE(unknown.variables.empty());
  EXPECT_EQ(changes,
            (std::vector<std::string>{"no society has a glottocode that Glottolog lists: no language families"}));
}

TEST(DescentImport, BeyondNinetyEightFamiliesTheSmallestShareCode99) {
  std::string table;
  std::vector<std::string> codes;
  for (int k = 0; k < 120; ++k) {
    char code[16];
    // The last four digits are k itself, which keeps the codes apart although k % 100 repeats from
    // 100 on: k = 19 gives is190019 and k = 119 gives is190119.
    std::snprintf(code, sizeof code, "is%02d%04d", k % 100, k);
    table += "0l " + std::string(code) + " Isolate " + std::to_string(k) + "\n";
    codes.push_back(code);
  }
  codes.push_back(codes[0]);  // the first family has two societies
  const GlottologCatalogue catalogue = parseGlottologTable(table);
  CldfDataset in = withGlottocodes(codes);
  std::vector<std::string> changes;
  addLanguageFamilies(in, catalogue, changes);
  const auto coded = familyCodes(in);
  EXPECT_EQ(coded.front(), " 1");
  EXPECT_EQ(coded.back(), " 1");
  std::map<std::string, int> count;
  for (const auto& c : coded) ++count[c];
  // Codes 1 to 98 for families of their own and 99 for the shared rest; no society is without a
  // family here.
  EXPECT_EQ(count.size(), 99u);
  // Each family after the first has one society, so the 22 families that share the code are also
  // 22 societies.
  EXPECT_EQ(count["99"], 120 - 98);
  EXPECT_EQ(changes.back(),
            "variable 1 (FAMILY) Language family: codes 1 to 99 by family size, the family names as value labels; "
            "the 22 smallest families share code 99");
}

TEST(DescentImport, TheFamilyFileHasALineASociety) {
  const GlottologCatalogue catalogue = parseGlottologTable(Catalogue);
  CldfDataset in = withGlottocodes({"alph1299", ""});
  std::vector<std::string> changes;
  addLanguageFamilies(in, catalogue, changes);
  TextLog log;
  const std::string bytes = familyFileBytes(in, log);
  const auto back = parseFamilyFile(bytes);
  ASSERT_EQ(back.size(), 2u);
  // The path runs from the family down to the language; the dialect alph1299 is not a step of it.
  EXPECT_EQ(back[0].path, (std::vector<std::string>{"alph1234", "alph1235"}));
  EXPECT_EQ(back[0].familyName, "Alphic");
  // The society without a glottocode still has its line, so the entries of the file stay in step
  // with the societies.
  EXPECT_FALSE(back[1].hasFamily());
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

}  // namespace
}  // namespace korvel::db
