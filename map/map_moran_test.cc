#include "map/map_moran.h"

#include <gtest/gtest.h>

#include "tests/scripted_session.h"
#include "tests/working_data.h"

namespace korvel {
namespace {

using testing::fillWorkingData;

// Five societies in a row along the equator, 1 degree apart; society 5 has
// no coordinates record.
void writeCoordinates(testing::ScriptedSession& s) {
  s.folder.write("COORDS.DAT",
                 "   0.000   0.000"
                 "   0.000   1.000"
                 "   0.000   2.000"
                 "   0.000   3.000");
  s.session.dataset.coordinatesFile = "COORDS.DAT";
}

TEST(MapMoran, Records) {
  struct Case {
    const char* what;
    std::vector<std::string> codes;  // of societies 1-5
    std::vector<std::string> records;
  };
  const Case cases[] = {
      // R: ape::Moran.I(c(1, 1, 5, 5), w), w the row-scaled inverse distances
      // (1 degree of the equator is 111.19 km).
      {"a gradient",
       {" 1", " 1", " 5", " 5", " 9"},
       {" Moran's I of variable    7 over    4 societies, weights 1/distance",
        "   I  -0.0545   expected  -0.3333   sd (randomization)  0.2021   p =  0.1678",
        "   Left out:    1 society without usable coordinates"}},
      {"three societies with a number",
       {" 1", " .", " 5", " 2", " 9"},
       {" Moran's I of variable    7 over    3 societies, weights 1/distance",
        "   I  -0.5897   expected  -0.5000   (sd and p need 4 societies or more)",
        "   Left out:    1 society without usable coordinates"}},
      {"a letter",
       {" 1", " A", " 5", " 2", " 9"},
       {" Moran's I of variable    7 not computed: its codes are not all numbers"}},
      {"missing codes and no coordinates",
       {"-9", " .", " 5", " 2", " 9"},
       {" Moran's I of variable    7 not computed: fewer than 3 societies with a number",
        "   Left out:    1 society without usable coordinates"}},
      {"all equal",
       {" 3", " 3", " 3", " 3", " ."},
       {" Moran's I of variable    7 not computed: every society has the same code"}},
  };
  for (const Case& k : cases) {
    testing::ScriptedSession s;
    writeCoordinates(s);
    fillWorkingData(s.session.data, {7}, {k.codes});
    EXPECT_EQ(moranRecords(s.session, 1, 7), k.records) << k.what;
  }
}

// Places that are no real places are left out of I and counted: the 90 N 0 E
// of a society whose place is not known, blank fields, and latitudes beyond
// 90 or longitudes beyond 180. The rest are read in double precision.
TEST(MapMoran, SocietiesWithoutARealPlaceAreLeftOutAndCounted) {
  testing::ScriptedSession s;
  s.folder.write("COORDS.DAT",
                 "   0.000   0.000"
                 "   0.000   1.000"
                 "   0.000   2.000"
                 "   0.000   3.000"
                 "  90.000   0.000"
                 "                "
                 "  95.000  10.000"
                 "  10.000 200.000");
  s.session.dataset.coordinatesFile = "COORDS.DAT";
  fillWorkingData(s.session.data, {7}, {{" 1", " 1", " 5", " 5", " 9", " 9", " 1", " 1"}});
  // The same figures as the four societies alone (R as in Records).
  EXPECT_EQ(moranRecords(s.session, 1, 7),
            (std::vector<std::string>{" Moran's I of variable    7 over    4 societies, weights 1/distance",
                                      "   I  -0.0545   expected  -0.3333   sd (randomization)  0.2021   p =  0.1678",
                                      "   Left out:    4 societies without usable coordinates"}));
}

// Fields that are no number, and numbers too large for degrees, are no
// place either.
TEST(MapMoran, FieldsThatAreNoDegreesAreNoPlace) {
  testing::ScriptedSession s;
  s.folder.write("COORDS.DAT",
                 "   0.000   0.000"
                 "   0.000   1.000"
                 "   0.000   2.000"
                 "   0.000   3.000"
                 "  12a.00   0.000"
                 "   0.000  1x.000"
                 "12345678   0.000"
                 "   0.000-9999999");
  s.session.dataset.coordinatesFile = "COORDS.DAT";
  fillWorkingData(s.session.data, {7}, {{" 1", " 1", " 5", " 5", " 9", " 9", " 1", " 1"}});
  EXPECT_EQ(moranRecords(s.session, 1, 7),
            (std::vector<std::string>{" Moran's I of variable    7 over    4 societies, weights 1/distance",
                                      "   I  -0.0545   expected  -0.3333   sd (randomization)  0.2021   p =  0.1678",
                                      "   Left out:    4 societies without usable coordinates"}));
}

// Ten societies at one place: every weight the same, so I cannot vary and the
// variance under randomization is 0 (not a matter of too few societies).
TEST(MapMoran, NoVarianceIsSaidForWhatItIs) {
  testing::ScriptedSession s;
  std::string records;
  for (int k = 0; k < 10; ++k) records += "  12.500  30.250";
  s.folder.write("COORDS.DAT", records);
  s.session.dataset.coordinatesFile = "COORDS.DAT";
  fillWorkingData(s.session.data, {7}, {{" 1", " 2", " 3", " 4", " 5", " 1", " 2", " 3", " 4", " 9"}});
  EXPECT_EQ(
      moranRecords(s.session, 1, 7),
      (std::vector<std::string>{" Moran's I of variable    7 over   10 societies, weights 1/distance",
                                "   I  -0.1111   expected  -0.1111   (no sd and p: the variance is not positive)"}));
}

// The weights follow the case list: after a cull the societies left are
// weighed again by their own coordinates.
TEST(MapMoran, WeightsFollowTheCases) {
  testing::ScriptedSession s;
  writeCoordinates(s);
  fillWorkingData(s.session.data, {7}, {{" 1", " 1", " 5", " 5"}});
  const auto before = moranRecords(s.session, 1, 7);
  // Drop society 2: the others move up one position.
  WorkingData& d = s.session.data;
  d.caseList[2] = 3;
  d.caseList[3] = 4;
  d.cell(2, 1) = Code::from(" 5");
  d.cell(3, 1) = Code::from(" 5");
  d.caseList[4] = 1;
  d.cell(4, 1) = Code::from(" 1");
  const auto after = moranRecords(s.session, 1, 7);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_NE(after, before);
  // Societies 1, 3, 4, 1 (society 1 twice, in one place); R as above.
  EXPECT_EQ(after[0], " Moran's I of variable    7 over    4 societies, weights 1/distance");
  EXPECT_EQ(after[1], "   I   0.5426   expected  -0.3333   sd (randomization)  0.6194   p =  0.1573");
  s.session.map.clear();
  EXPECT_EQ(moranRecords(s.session, 1, 7), after);
}

// A line of the family file: the society's language and family, and the
// classification path from the family down to the language.
std::string familyLine(const std::string& language, const std::string& family, const std::string& path) {
  std::string line = language + " " + language + " " + family + " ";
  line.resize(109, ' ');
  return line + path + "\n";
}

// Moran's I by descent: societies of no family and those alone in theirs are
// left out and counted (and said which), too few or all-equal societies are
// said for what they are, and a variable of letters or a dataset without a
// family file gives no record (the record over distance says the first).
TEST(MapMoran, ByDescentSaysWhoIsLeftOutAndWhy) {
  const std::string families = familyLine("aaaa1234", "fama1234", "fama1234/aaaa1234") +
                               familyLine("bbbb1234", "fama1234", "fama1234/bbbb1234") +
                               familyLine("cccc1234", "fama1234", "fama1234/xxxx1234/cccc1234") +
                               familyLine("dddd1234", "fama1234", "fama1234/xxxx1234/dddd1234") +
                               familyLine("eeee1234", "famb1234", "famb1234/eeee1234") + "\n";
  const struct {
    const char* what;
    std::vector<std::string> codes;  // of societies 1-6 (6 has no family)
    bool familyFile;
    std::vector<std::string> records;  // the figures' record is not compared
  } cases[] = {
      {"a letter", {" 1", " A", " 2", " 3", " 4", " 5"}, true, {}},
      {"no family file", {" 1", " 2", " 3", " 4", " 5", " 6"}, false, {}},
      {"one alone, one of no family",
       {" 1", " 2", " 3", " 5", " 4", " 6"},
       true,
       {" Moran's I of variable    7 over    4 societies, weights by descent", "",
        "   Left out:    2 societies with no relative among them (1 of no family)"}},
      {"one alone",
       {" 1", " 2", " 3", " 5", " 4", " ."},
       true,
       {" Moran's I of variable    7 over    4 societies, weights by descent", "",
        "   Left out:    1 society with no relative among them"}},
      {"too few with a relative",
       {" 1", " .", "-9", " 5", " 4", " 6"},
       true,
       {" Moran's I of variable    7 by descent not computed: fewer than 3 societies with a relative",
        "   Left out:    2 societies with no relative among them (1 of no family)"}},
      {"all equal",
       {" 3", " 3", " 3", " 3", " .", " ."},
       true,
       {" Moran's I of variable    7 by descent not computed: every society has the same code"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScriptedSession s;
    s.session.dataset.descriptorName = "FAMS.DSC";
    if (c.familyFile) s.folder.write("FAMS.FAM", families);
    fillWorkingData(s.session.data, {7}, {c.codes});
    std::vector<std::string> records = descentMoranRecords(s.session, 1, 7);
    if (records.size() == 3) records[1].clear();
    EXPECT_EQ(records, c.records);
  }
}

}  // namespace
}  // namespace korvel
