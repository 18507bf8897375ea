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
        "   I  -0.0545   expected  -0.3333   sd (randomization)  0.2021   p =  0.1678"}},
      {"three societies with a number",
       {" 1", " .", " 5", " 2", " 9"},
       {" Moran's I of variable    7 over    3 societies, weights 1/distance",
        "   I  -0.5897   expected  -0.5000   (sd and p need 4 societies or more)"}},
      {"a letter",
       {" 1", " A", " 5", " 2", " 9"},
       {" Moran's I of variable    7 not computed: its codes are not all numbers"}},
      {"missing codes and no coordinates",
       {"-9", " .", " 5", " 2", " 9"},
       {" Moran's I of variable    7 not computed: fewer than 3 societies with a number"}},
      {"all equal",
       {" 3", " 3", " 3", " 3", " 9"},
       {" Moran's I of variable    7 not computed: every society has the same code"}},
  };
  for (const Case& k : cases) {
    testing::ScriptedSession s;
    writeCoordinates(s);
    fillWorkingData(s.session.data, {7}, {k.codes});
    EXPECT_EQ(moranRecords(s.session, 1, 7), k.records) << k.what;
  }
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

}  // namespace
}  // namespace korvel
