#include "stats/moran.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/stats_fixtures.h"

namespace korvel {
namespace {

TEST(Moran, GreatCircle) {
  // A quarter of the equator, a pole to the equator, and a point to itself.
  EXPECT_NEAR(greatCircleKm(0, 0, 0, 90), EarthRadiusKm * std::numbers::pi / 2, 1e-9);
  EXPECT_NEAR(greatCircleKm(90, 0, 0, 123), EarthRadiusKm * std::numbers::pi / 2, 1e-9);
  EXPECT_NEAR(greatCircleKm(0, 179.5, 0, -179.5), EarthRadiusKm * std::numbers::pi / 180, 1e-9);
  EXPECT_EQ(greatCircleKm(12.5, -40, 12.5, -40), 0.0);
  // Antipodes: half the circumference, no NaN from rounding.
  EXPECT_NEAR(greatCircleKm(30, 20, -30, -160), EarthRadiusKm * std::numbers::pi, 1e-6);
}

TEST(Moran, WeightsAreInverseDistanceFromOneKm) {
  const GeoPoint sites[] = {{0, 0}, {0, 1}, {0, 0}, {0, 0.001}};
  const InverseDistanceWeights w = inverseDistanceWeights(sites);
  ASSERT_EQ(w.size(), 4);
  EXPECT_EQ(w.at(0, 0), 0.0);
  EXPECT_NEAR(w.at(0, 1), 1.0 / greatCircleKm(0, 0, 0, 1), 1e-15);
  EXPECT_EQ(w.at(1, 0), w.at(0, 1));
  EXPECT_EQ(w.at(0, 2), 1.0);  // the same place
  EXPECT_EQ(w.at(0, 3), 1.0);  // 111 m away
}

// I, its expected value, standard deviation and p as ape::Moran.I gives them
// with the same weights, over the sample's societies.
TEST(Moran, AgreesWithApeOnTheSample) {
  const auto societies = testing::sampleSocieties();
  ASSERT_EQ(societies.size(), 186u);
  const auto expected = testing::fixtureRecords("moran_expected.txt");
  struct Case {
    const char* name;
    std::vector<int> cases;  // society numbers, in order
    int variable;
  };
  std::vector<int> all, africa;
  for (const auto& s : societies) {
    all.push_back(s.number);
    if (s.part == 1) africa.push_back(s.number);
  }
  const Case cases[] = {
      {"variable 2 over all societies", all, 2},    // clustered by region
      {"variable 9 over all societies", all, 9},    // scattered
      {"variable 3 over all societies", all, 3},    // with missing codes
      {"variable 12 over all societies", all, 12},  // with -9 codes
      {"variable 2 over Africa", africa, 2},
      {"variable 4 over 1,1,2-6", {1, 1, 2, 3, 4, 5, 6}, 4},  // one society twice
  };
  ASSERT_EQ(expected.size(), std::size(cases));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(expected.count(k.name));
    const auto& want = expected.at(k.name);
    std::vector<GeoPoint> sites;
    std::vector<std::optional<double>> values;
    for (int number : k.cases) {
      const auto& s = societies[static_cast<size_t>(number - 1)];
      sites.push_back({s.latitude, s.longitude});
      const Code code = s.codes[static_cast<size_t>(k.variable - 1)];
      if (code == MISSING || code.first == '-')
        values.emplace_back();
      else
        values.emplace_back(std::stoi(code.str()));
    }
    const MoranResult got = moransI(inverseDistanceWeights(sites), values);
    ASSERT_TRUE(got.computed());
    ASSERT_TRUE(got.sdDefined);
    EXPECT_EQ(got.n, std::stoi(want[2]));
    EXPECT_NEAR(got.observed, std::stod(want[3]), 1e-10);
    EXPECT_NEAR(got.expected, std::stod(want[4]), 1e-10);
    EXPECT_NEAR(got.sd, std::stod(want[5]), 1e-10);
    EXPECT_NEAR(got.p, std::stod(want[6]), 1e-9);
  }
}

TEST(Moran, TooFewOrAllEqual) {
  const GeoPoint sites[] = {{0, 0}, {10, 10}, {20, 5}, {-5, 40}};
  const InverseDistanceWeights w = inverseDistanceWeights(sites);
  const std::optional<double> two[] = {1.0, std::nullopt, 2.0, std::nullopt};
  EXPECT_EQ(moransI(w, two).outcome, MoranOutcome::FewSites);
  const std::optional<double> same[] = {3.0, 3.0, std::nullopt, 3.0};
  EXPECT_EQ(moransI(w, same).outcome, MoranOutcome::AllEqual);
  // Three: I and its expected value, but no standard deviation.
  const std::optional<double> three[] = {1.0, 2.0, std::nullopt, 4.0};
  const MoranResult got = moransI(w, three);
  ASSERT_TRUE(got.computed());
  EXPECT_FALSE(got.sdDefined);
  EXPECT_DOUBLE_EQ(got.expected, -0.5);
}

// Without the matrix of weights (many societies) the figures are those of the
// matrix, on one thread or several, with sites left out, sites at one place
// (distances below 1 km) and the special outcomes alike.
TEST(Moran, WithoutTheMatrixAgreesWithIt) {
  std::vector<GeoPoint> sites;
  std::vector<std::optional<double>> values;
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 100000) / 100000.0;
  };
  for (int i = 0; i < 700; ++i) {
    sites.push_back({-60 + 130 * next(), -180 + 360 * next()});
    // Every tenth society has no value; the values lean with latitude.
    if (i % 10 == 3)
      values.emplace_back();
    else
      values.emplace_back(std::floor(sites.back().latitude / 20 + 4 * next()));
  }
  sites[5] = sites[4];  // two societies at one place
  const InverseDistanceWeights w = inverseDistanceWeights(sites);
  const MoranResult dense = moransI(w, values);
  ASSERT_TRUE(dense.computed());
  ASSERT_TRUE(dense.sdDefined);
  for (int threads : {1, 3, 8}) {
    const MoranResult direct = moransIOf(sites, values, threads);
    ASSERT_TRUE(direct.computed()) << threads;
    EXPECT_EQ(direct.n, dense.n);
    EXPECT_NEAR(direct.observed, dense.observed, 1e-12) << threads;
    EXPECT_DOUBLE_EQ(direct.expected, dense.expected);
    EXPECT_NEAR(direct.sd, dense.sd, 1e-12) << threads;
    EXPECT_NEAR(direct.p, dense.p, 1e-9) << threads;
  }
  const std::optional<double> two[] = {1.0, std::nullopt, 2.0, std::nullopt};
  EXPECT_EQ(moransIOf(std::span(sites).first(4), two).outcome, MoranOutcome::FewSites);
  const std::optional<double> same[] = {3.0, 3.0, std::nullopt, 3.0};
  EXPECT_EQ(moransIOf(std::span(sites).first(4), same).outcome, MoranOutcome::AllEqual);
}

}  // namespace
}  // namespace korvel
