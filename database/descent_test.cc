/*
 * Checks the family file from its name to the distances drawn from it. Records are written and
 * read back, lines are broken one way at a time to pin the exact problem text, and a whole file is
 * read to show that bad lines keep their place.
 */
#include "database/descent.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Path = std::vector<std::string>;

TEST(Descent, FamilyFileNameBesideTheDescriptor) {
  // The first name carries the blank padding of a 14-character name, which must not reach the
  // result.
  const std::pair<const char*, const char*> cases[] = {
      {"SAMPLE.DSC    ", "SAMPLE.FAM"}, {"CLDF.DSC", "CLDF.FAM"}, {"NOEXT", "NOEXT.FAM"}, {"A.B.C", "A.B.FAM"}};
  for (auto [descriptor, family] : cases) EXPECT_EQ(familyFileName(descriptor), family) << descriptor;
}

TEST(Descent, ARecordReadsBackAsWritten) {
  SocietyDescent d{"diab1234", "lana1234", "Lana", "fama1234", "Famic", {"fama1234", "subg1234", "lana1234"}};
  const std::string line = familyRecord(d);
  EXPECT_EQ(line.substr(0, 26), "diab1234 lana1234 fama1234");
  // Offset 109 is column 110, where the path starts however short the names are.
  EXPECT_EQ(line.substr(109), "fama1234/subg1234/lana1234");
  const FamilyLine back = parseFamilyLine(line);
  EXPECT_EQ(back.problem, "");
  EXPECT_EQ(back.descent.language, "lana1234");
  EXPECT_EQ(back.descent.familyName, "Famic");
  EXPECT_EQ(back.descent.path, d.path);
  // A case of no family keeps only the glottocode it was given.
  const SocietyDescent none{"xxxx9999", {}, {}, {}, {}, {}};
  EXPECT_EQ(familyRecord(none), "xxxx9999");
  EXPECT_FALSE(parseFamilyLine("xxxx9999").descent.hasFamily());
  EXPECT_EQ(parseFamilyLine("").problem, "");
}

TEST(Descent, LinesThatBreakTheRulesReadAsNoFamily) {
  const std::string pad(109 - 27, ' ');
  auto line = [&](const char* language, const char* family, const char* path) {
    std::string text = std::string("abcd1234 ") + language + " " + family;
    // Fills up to column 109 with blanks, leaving the name fields empty, so that the path lands in
    // its own column.
    text.resize(109, ' ');
    return text + path;
  };
  // The language is checked first, then the family, then the path, so the lines with LANA1234 and
  // fam report the field although their paths hold the same bad code.
  const std::pair<std::string, const char*> cases[] = {
      {line("lana1234", "fama1234", "fama1234/lanb1234"), "the path does not end with the language"},
      {line("lana1234", "fama1234", "famb1234/lana1234"), "the path does not start with the family"},
      {line("lana1234", "fama1234", ""), "no classification path"},
      {line("lana1234", "fama1234", "fama1234//lana1234"), "the path holds \"\", not a glottocode"},
      {line("lana1234", "fama1234", "fama1234/lana1234/"), "the path ends in a separator"},
      {line("LANA1234", "fama1234", "fama1234/LANA1234"), "the language \"LANA1234\" is not a glottocode"},
      {line("lana1234", "fam", "fam/lana1234"), "the family \"fam\" is not a glottocode"},
      {"abcd1234          fama1234", "a family without a language"},
  };
  for (const auto& [text, why] : cases) {
    const FamilyLine read = parseFamilyLine(text);
    EXPECT_EQ(read.problem, why) << text;
    EXPECT_FALSE(read.descent.hasFamily()) << text;
    EXPECT_EQ(read.descent.glottocode, "abcd1234") << text;
  }
}

TEST(Descent, AWholeFileOneCaseALine) {
  SocietyDescent a{"lana1234", "lana1234", "Lana", "fama1234", "Famic", {"fama1234", "lana1234"}};
  // The blank line and the broken one must each keep a place, and the last line has no line end,
  // so four cases are expected.
  const std::string text = familyRecord(a) + "\r\n\r\nbroken line\n" + familyRecord(a);
  const auto cases = parseFamilyFile(text);
  ASSERT_EQ(cases.size(), 4u);
  EXPECT_TRUE(cases[0].hasFamily());
  EXPECT_FALSE(cases[1].hasFamily());
  EXPECT_FALSE(cases[2].hasFamily());
  EXPECT_TRUE(cases[3].hasFamily());
}

TEST(Descent, EdgesBetweenLanguagesOfOneFamily) {
  const Path a{"f", "g", "h", "a"}, b{"f", "g", "b"}, c{"f", "c"};
  EXPECT_EQ(treeEdges(a, a), 0);
  EXPECT_EQ(treeEdges(a, b), 3);
  EXPECT_EQ(treeEdges(b, a), 3);
  // Only f is shared: three steps up from a and one from c.
  EXPECT_EQ(treeEdges(a, c), 4);
  EXPECT_EQ(treeEdges(b, c), 3);
  EXPECT_EQ(treeEdges(Path{"f"}, Path{"f"}), 0);
}

}  // namespace
}  // namespace korvel
