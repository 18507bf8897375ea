#include "dbtool/variable_list.h"

#include <gtest/gtest.h>

namespace korvel::db {
namespace {

// Columns as wide as their widest entry, counted in characters (not bytes)
// for UTF-8 texts; trailing blanks of an empty title left out.
TEST(VariableList, ColumnsFitTheirWidestEntry) {
  std::vector<CatalogueEntry> v(3);
  v[0] = {1, "SAMPLE.DSC", 9, "V0-09", "Dependence on fishing", "", 186};
  v[1] = {2, "LONGER.DSC", 1234, "É042", "Économie", "", 32000};
  v[2] = {2, "LONGER.DSC", 7, "", "", "", 0};
  EXPECT_EQ(listingLines(v, "none"), (std::vector<std::string>{
                                         "DATASET      VAR  SOURCE ID  CASES  TITLE",
                                         "SAMPLE.DSC     9  V0-09        186  Dependence on fishing",
                                         "LONGER.DSC  1234  É042       32000  Économie",
                                         "LONGER.DSC     7                 0",
                                         "3 variables",
                                     }));
  EXPECT_EQ(listingLines({v[0]}, "none").back(), "1 variable");
  EXPECT_EQ(listingLines({}, "no variable holds every word"),
            (std::vector<std::string>{"no variable holds every word"}));
}

}  // namespace
}  // namespace korvel::db
