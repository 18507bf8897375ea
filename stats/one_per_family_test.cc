#include "stats/one_per_family.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace korvel {
namespace {

TEST(OnePerFamily, DrawsAreEvenAndBelowTheLimit) {
  std::mt19937 random(7);
  for (std::uint32_t k : {1u, 2u, 3u, 7u, 1000u}) {
    std::map<std::uint32_t, int> seen;
    const int draws = 3000 * static_cast<int>(std::min(k, 10u));
    for (int i = 0; i < draws; ++i) ++seen[drawBelow(random, k)];
    EXPECT_LE(seen.rbegin()->first, k - 1);
    if (k <= 7) {
      for (const auto& [value, count] : seen) EXPECT_NEAR(count, draws / static_cast<int>(k), draws / 20) << k;
    }
  }
}

TEST(OnePerFamily, EachSampleTakesOneCaseOfEachFamily) {
  // Cases 0-2 family 5, 3-4 family 9, 5 family 1: families in order of first case.
  const std::vector<int> row{0, 1, 0, 1, 0, 1}, column{0, 1, 1, 0, 0, 1}, family{5, 5, 5, 9, 9, 1};
  std::vector<std::vector<int>> drawn;
  const OnePerFamilyResult r = onePerFamily(row, column, family, 2, 2, 200, 3, &drawn);
  EXPECT_EQ(r.families, 3);
  ASSERT_EQ(drawn.size(), 200u);
  std::set<int> firsts;
  for (const auto& sample : drawn) {
    ASSERT_EQ(sample.size(), 3u);
    EXPECT_LE(sample[0], 2);
    EXPECT_TRUE(sample[1] == 3 || sample[1] == 4);
    EXPECT_EQ(sample[2], 5);
    firsts.insert(sample[0]);
  }
  EXPECT_EQ(firsts.size(), 3u);
  // The same seed gives the same samples and figures.
  std::vector<std::vector<int>> again;
  const OnePerFamilyResult same = onePerFamily(row, column, family, 2, 2, 200, 3, &again);
  EXPECT_EQ(again, drawn);
  EXPECT_EQ(same.medianP, r.medianP);
  EXPECT_EQ(same.leftOut, r.leftOut);
}

TEST(OnePerFamily, FamiliesOfOneSocietyAreInEverySample) {
  // Four families of one society: every sample is the whole table
  // [[2, 0], [0, 2]], chi-square 4 with 1 df, p = 0.0455.
  const std::vector<int> row{0, 0, 1, 1}, column{0, 0, 1, 1}, family{1, 2, 3, 4};
  const OnePerFamilyResult r = onePerFamily(row, column, family, 2, 2);
  ASSERT_TRUE(r.computed());
  EXPECT_EQ(r.samples, FamilySamples);
  EXPECT_EQ(r.leftOut, 0);
  EXPECT_NEAR(r.medianP, 0.0455003, 1e-6);
  EXPECT_EQ(r.shareBelow05, 1.0);
}

TEST(OnePerFamily, WhatCannotBeComputed) {
  const std::vector<int> one{0, 1}, oneFamily{3, 3};
  EXPECT_EQ(onePerFamily(one, one, oneFamily, 2, 2).outcome, OnePerFamilyOutcome::FewFamilies);
  EXPECT_EQ(onePerFamily({}, {}, {}, 1, 1).outcome, OnePerFamilyOutcome::FewFamilies);
  // Every sample one column only.
  const std::vector<int> rows{0, 1, 1}, columns{0, 0, 0}, families{1, 2, 2};
  const OnePerFamilyResult none = onePerFamily(rows, columns, families, 2, 1, 50);
  EXPECT_EQ(none.outcome, OnePerFamilyOutcome::NoSample);
  EXPECT_EQ(none.leftOut, 50);
  // Family 2 gives row 0 or row 1: the samples with both rows only count.
  const std::vector<int> r2{0, 0, 1}, c2{0, 0, 1}, f2{1, 2, 2};
  const OnePerFamilyResult some = onePerFamily(r2, c2, f2, 2, 2, 400);
  ASSERT_TRUE(some.computed());
  EXPECT_GT(some.leftOut, 100);
  EXPECT_LT(some.leftOut, 300);
}

}  // namespace
}  // namespace korvel
