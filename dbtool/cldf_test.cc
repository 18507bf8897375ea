#include "dbtool/cldf.h"

#include <gtest/gtest.h>

namespace korvel::db {
namespace {

// Values of every length come back as they were added, whatever was added
// between (a value met before is stored once, a long one with a longer
// length).
TEST(DataRows, EveryValueComesBackAsItWasAdded) {
  const std::vector<std::string> values = {"",
                                           "1",
                                           "NA",
                                           std::string(127, 'a'),
                                           std::string(128, 'b'),
                                           std::string(16383, 'c'),
                                           std::string(16384, 'd'),
                                           std::string(300000, 'e'),
                                           "1",
                                           "12.5",
                                           std::string(128, 'b'),
                                           std::string("a\0b", 3)};
  DataRows rows;
  for (int round = 0; round < 3; ++round)
    for (size_t k = 0; k < values.size(); ++k)
      rows.add(static_cast<int>(k) + 2, round, static_cast<int>(k), round - 1, values[k]);
  ASSERT_EQ(rows.size(), 3 * values.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    const DataRow& d = rows[r];
    const size_t k = r % values.size();
    EXPECT_EQ(rows.value(d), values[k]) << r;
    EXPECT_EQ(d.line, static_cast<int>(k) + 2);
    EXPECT_EQ(d.society, static_cast<int>(r / values.size()));
    EXPECT_EQ(d.variable, static_cast<int>(k));
    EXPECT_EQ(d.code, static_cast<int>(r / values.size()) - 1);
  }
  rows.clear();
  EXPECT_TRUE(rows.empty());
  rows.add(0, 0, 0, -1, "again");
  EXPECT_EQ(rows.value(rows[0]), "again");
}

}  // namespace
}  // namespace korvel::db
