#include "stats/descent_moran.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

using Path = std::vector<int>;

TEST(DescentMoran, EdgesBetweenTwoLanguages) {
  const struct {
    Path a, b;
    int edges;
  } cases[] = {
      {{1, 2, 3}, {1, 2, 3}, 0},                                            // one language
      {{1, 2, 3}, {1, 2, 4}, 2},                                            // sisters
      {{1, 2, 3}, {1, 5}, 3},    {{1, 2, 3, 6}, {1, 5}, 4}, {{1}, {1}, 0},  // an isolate spoken twice
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pathEdges(c.a, c.b), c.edges);
    EXPECT_EQ(pathEdges(c.b, c.a), c.edges);
  }
}

// Two families of two sister languages: each society's one relative has the
// whole weight, so I is +1 where relatives agree and -1 where they differ.
TEST(DescentMoran, RelativesAloneCount) {
  const Path a1{1, 2}, a2{1, 3}, b1{4, 5}, b2{4, 6};
  int leftOut = -1;
  const std::vector<DescentSite> agree{{1, 0, a1}, {1, 0, a2}, {0, 1, b1}, {0, 1, b2}};
  MoranResult r = moransIByDescent(agree, leftOut);
  ASSERT_TRUE(r.computed());
  EXPECT_EQ(leftOut, 0);
  EXPECT_EQ(r.n, 4);
  EXPECT_DOUBLE_EQ(r.observed, 1.0);
  EXPECT_DOUBLE_EQ(r.expected, -1.0 / 3.0);
  const std::vector<DescentSite> differ{{1, 0, a1}, {0, 0, a2}, {1, 1, b1}, {0, 1, b2}};
  r = moransIByDescent(differ, leftOut);
  EXPECT_DOUBLE_EQ(r.observed, -1.0);
  // A society without a relative changes nothing but the count.
  std::vector<DescentSite> more = agree;
  const Path c{7};
  more.push_back({5, 2, c});
  r = moransIByDescent(more, leftOut);
  EXPECT_EQ(leftOut, 1);
  EXPECT_EQ(r.n, 4);
  EXPECT_DOUBLE_EQ(r.observed, 1.0);
}

// The nearer relative weighs more: x and its sister are 2 edges apart
// (weight 1/3), each of them 4 from the cousin (1/5), before the scaling.
TEST(DescentMoran, WeightsFallWithTheEdges) {
  const Path x{1, 2, 3}, sister{1, 2, 4}, cousin{1, 5, 6};
  int leftOut = 0;
  // Only x deviates in a way the lag can show: values 1 (x), 1 (sister), -2 (cousin).
  const std::vector<DescentSite> sites{{1, 0, x}, {1, 0, sister}, {-2, 0, cousin}};
  const MoranResult r = moransIByDescent(sites, leftOut);
  ASSERT_TRUE(r.computed());
  // Rows: x: 1/3 to the sister, 1/5 to the cousin (edges 2 and 4), scaled by 15/8.
  const double wxs = (1.0 / 3) / (1.0 / 3 + 1.0 / 5), wxc = 1 - wxs;
  const double wsc = wxc;  // the sister sees x and the cousin alike
  const double wcx = 0.5;  // the cousin is 4 edges from both
  const double y[] = {1, 1, -2};
  const double cross =
      y[0] * (wxs * y[1] + wxc * y[2]) + y[1] * (wxs * y[0] + wsc * y[2]) + y[2] * (wcx * y[0] + wcx * y[1]);
  EXPECT_NEAR(r.observed, cross / 6.0, 1e-12);
  EXPECT_FALSE(r.sdDefined);  // three societies only
}

TEST(DescentMoran, WhatCannotBeComputed) {
  const Path a{1, 2}, b{1, 3}, c{9};
  int leftOut = 0;
  const std::vector<DescentSite> two{{1, 0, a}, {2, 0, b}, {3, 1, c}};
  EXPECT_EQ(moransIByDescent(two, leftOut).outcome, MoranOutcome::FewSites);
  EXPECT_EQ(leftOut, 1);
  const std::vector<DescentSite> equal{{2, 0, a}, {2, 0, b}, {2, 0, a}, {2, 0, b}};
  EXPECT_EQ(moransIByDescent(equal, leftOut).outcome, MoranOutcome::AllEqual);
  EXPECT_EQ(moransIByDescent({}, leftOut).outcome, MoranOutcome::FewSites);
}

}  // namespace
}  // namespace korvel
