#include "dbtool/glottolog.h"

#include <gtest/gtest.h>

namespace korvel::db {
namespace {

using Path = std::vector<std::string>;

// A small catalogue: a family with a subgroup, an isolate, a pseudo-family.
constexpr std::string_view Small =
    "0f fama1234 Famic\n"
    "1f subg1234\n"
    "2l lana1234 Lana\tdiaa1234 diab1234\n"
    "2l lanb1234 Lanb\n"
    "1l lanc1234 Lanc\r\n"
    "0l isol1234 Isola\tisod1234\n"
    "0p uncl1493 Unclassifiable\n"
    "1l lone1234 Lone\n";

TEST(Glottolog, LooksUpLanguagesDialectsIsolatesAndPseudoFamilies) {
  const GlottologCatalogue c = parseGlottologTable(Small);
  EXPECT_EQ(c.skippedLines(), 0);
  EXPECT_EQ(c.languages(), 5);
  struct Case {
    const char* code;
    const char* language;
    const char* family;
    const char* familyName;
    Path path;
    bool dialect, own;
  };
  const Case cases[] = {
      {"lana1234", "lana1234", "fama1234", "Famic", {"fama1234", "subg1234", "lana1234"}, false, false},
      {"diab1234", "lana1234", "fama1234", "Famic", {"fama1234", "subg1234", "lana1234"}, true, false},
      {"LANC1234", "lanc1234", "fama1234", "Famic", {"fama1234", "lanc1234"}, false, false},
      {"isol1234", "isol1234", "isol1234", "Isola", {"isol1234"}, false, true},
      {"isod1234", "isol1234", "isol1234", "Isola", {"isol1234"}, true, true},
      {"lone1234", "lone1234", "lone1234", "Lone", {"lone1234"}, false, true},
  };
  for (const Case& k : cases) {
    auto d = c.lookup(k.code);
    ASSERT_TRUE(d) << k.code;
    EXPECT_EQ(d->language, k.language) << k.code;
    EXPECT_EQ(d->family, k.family) << k.code;
    EXPECT_EQ(d->familyName, k.familyName) << k.code;
    EXPECT_EQ(d->path, k.path) << k.code;
    EXPECT_EQ(d->dialect, k.dialect) << k.code;
    EXPECT_EQ(d->ownFamily, k.own) << k.code;
  }
  // Families and subgroups are no languages; unknown codes find nothing.
  for (const char* code : {"fama1234", "subg1234", "uncl1493", "abcd1234", "", "lana12345"})
    EXPECT_FALSE(c.lookup(code)) << code;
}

TEST(Glottolog, SkipsLinesThatBreakTheLayoutAndWhatHangsUnderThem) {
  const GlottologCatalogue c = parseGlottologTable(
      "0f fama1234 Famic\n"
      "2l deep1234 Too deep\n"  // a depth more than one below the line before
      "1x odds1234 Odd kind\n"
      "1l BADC1234 Upper case\n"
      "1f subg1234\n"
      "2l lana1234 Lana\n"
      "1f subg1234\n"  // seen before: keeps its first place
      "zz\n"
      "1p pseu1234 Pseudo below the top\n"
      "0f famb1234 Famb\n"
      "1l lanb1234 Lanb\n");
  EXPECT_EQ(c.skippedLines(), 6);
  EXPECT_FALSE(c.lookup("deep1234"));
  EXPECT_FALSE(c.lookup("odds1234"));
  ASSERT_TRUE(c.lookup("lana1234"));
  EXPECT_EQ(c.lookup("lana1234")->path, (Path{"fama1234", "subg1234", "lana1234"}));
  ASSERT_TRUE(c.lookup("lanb1234"));
  EXPECT_EQ(c.lookup("lanb1234")->family, "famb1234");
}

// One line alone: read when it has the shape of a line of the table,
// skipped otherwise.
TEST(Glottolog, ALineIsReadOnlyInTheShapeOfTheTable) {
  const struct {
    const char* line;
    bool read;
  } cases[] = {
      {"0f abcd1234 Name", true},
      {"0f abcd1234", true},                  // no name
      {"0l abcd1234\tdiaa1234", true},        // dialects after a tab
      {"0p abcd1234 A pseudo-family", true},  // at the top
      {"1234", false},                        // a depth and nothing else
      {"f abcd1234 No depth", false},
      {"00000f abcd1234 Five digits", false},
      {"0f abcd1234x", false},  // the code runs on
      {"0f abcd123", false},    // too short for a code
      {"0f\tabcd1234 Tab", false},
  };
  for (const auto& c : cases) {
    const GlottologCatalogue catalogue = parseGlottologTable(c.line);
    EXPECT_EQ(catalogue.skippedLines(), c.read ? 0 : 1) << c.line;
    EXPECT_EQ(catalogue.lookup("abcd1234").has_value(), c.read && c.line[1] == 'l') << c.line;
  }
}

TEST(Glottolog, NeverFailsOnArbitraryBytes) {
  for (std::string_view text :
       {std::string_view(""), std::string_view("\n\n\t"), std::string_view("9999999999f"), std::string_view("0l"),
        std::string_view("0l abcd1234\t\t \t"), std::string_view("\0\0\0", 3)}) {
    const GlottologCatalogue c = parseGlottologTable(text);
    EXPECT_FALSE(c.lookup("abcd1234").has_value() && c.lookup("abcd1234")->path.empty());
  }
}

// The table compiled into korvel-db: Glottolog 5.1 as it stands.
TEST(Glottolog, TheCompiledCatalogue) {
  const GlottologCatalogue& c = glottolog();
  EXPECT_EQ(c.skippedLines(), 0);
  EXPECT_EQ(c.languages(), 8605);
  auto kung = c.lookup("juho1239");
  ASSERT_TRUE(kung);
  EXPECT_EQ(kung->familyName, "Kxa");
  EXPECT_EQ(kung->path, (Path{"kxaa1236", "juku1256", "juho1239"}));
  auto yupik = c.lookup("kusk1241");  // a dialect of Central Alaskan Yupik
  ASSERT_TRUE(yupik);
  EXPECT_TRUE(yupik->dialect);
  EXPECT_EQ(yupik->language, "cent2127");
  EXPECT_EQ(yupik->familyName, "Eskimo-Aleut");
  auto basque = c.lookup("basq1248");
  ASSERT_TRUE(basque);
  EXPECT_TRUE(basque->ownFamily);
  EXPECT_EQ(basque->path, (Path{"basq1248"}));
  auto unclassified = c.lookup("ambe1246");  // in the pseudo-family Unclassifiable
  ASSERT_TRUE(unclassified);
  EXPECT_TRUE(unclassified->ownFamily);
  EXPECT_EQ(unclassified->family, "ambe1246");
  EXPECT_FALSE(c.lookup("indo1319"));  // a family
}

}  // namespace
}  // namespace korvel::db
