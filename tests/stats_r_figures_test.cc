// The figures that the --stats sessions on the sample database print for the
// association within strata and Moran's I are R's figures
// (tests/fixtures/stats-r) to the decimals printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/statistics_records.h"
#include "tests/stats_fixtures.h"

namespace korvel {
namespace {

std::vector<std::string> sessionLines(const std::string& session) {
  std::ifstream in(std::filesystem::path(KORVEL_SOURCE_DIR) / "tests" / "sessions" / session / "expected.txt",
                   std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The line after the `nth` (from 0) line that contains `text`.
std::string after(const std::vector<std::string>& lines, const std::string& text, int nth) {
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos && nth-- == 0) return lines[i + 1];
  ADD_FAILURE() << "no line with " << text;
  return {};
}

std::string decimals(double value, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  return buffer;
}

std::string trimmed(const std::string& s) { return words(s).empty() ? "" : words(s)[0]; }

TEST(StatsFiguresOfR, WithinStrata) {
  const auto lines = sessionLines("stats-strata-sample");
  const auto r = testing::fixtureRecords("cmh_expected.txt");
  struct Case {
    const char* block;  // the heading of the block
    int nth;            // which block of the session with that heading
    const char* name;
  };
  const char* parts = "Within the sample parts (Cochran-Mantel-Haenszel)";
  const Case cases[] = {
      {parts, 0, "rows 2 by columns 4 within the parts"},
      {"Within the control's codes (Cochran-Mantel-Haenszel)", 0, "rows 2 by columns 4 within the codes of 3"},
      {parts, 1, "2 x 2: farming by jurisdiction within the parts"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto& want = r.at(k.name);
    const auto got = words(after(lines, k.block, k.nth));
    // General association M2 df D p = P, and Odds ratio R for 2 x 2 tables
    ASSERT_EQ(got.size(), want[7].empty() ? 8u : 11u);
    EXPECT_EQ(got[2], decimals(std::stod(want[2]), 3));
    EXPECT_EQ(got[4], want[3]);
    EXPECT_EQ(got[7], trimmed(pField(std::stod(want[4]))));
    if (!want[7].empty()) {
      EXPECT_EQ(got[10], decimals(std::stod(want[7]), 3));
    }
  }
  // The tables R finds singular are the ones the session says are.
  EXPECT_EQ(r.at("singular: farming by settlement within the codes of 6")[1], "singular");
  int singular = 0;
  for (const auto& line : lines) singular += line.find("the covariance matrix is singular") != std::string::npos;
  EXPECT_EQ(singular, 2);
}

TEST(StatsFiguresOfR, Moran) {
  const auto lines = sessionLines("stats-moran-sample");
  const auto r = testing::fixtureRecords("moran_expected.txt");
  struct Case {
    const char* header;
    const char* name;
  };
  const Case cases[] = {
      {"Moran's I of variable    2 over  186", "variable 2 over all societies"},
      {"Moran's I of variable    9 over  186", "variable 9 over all societies"},
      {"Moran's I of variable    3 over  172", "variable 3 over all societies"},
      {"Moran's I of variable   12 over  142", "variable 12 over all societies"},
      {"Moran's I of variable    2 over   31", "variable 2 over Africa"},
      {"Moran's I of variable    4 over    7", "variable 4 over 1,1,2-6"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto& want = r.at(k.name);
    const auto got = words(after(lines, k.header, 0));
    // I v expected E sd (randomization) S p = P
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[1], decimals(std::stod(want[3]), 4));
    EXPECT_EQ(got[3], decimals(std::stod(want[4]), 4));
    EXPECT_EQ(got[6], decimals(std::stod(want[5]), 4));
    EXPECT_EQ(got[9], trimmed(pField(std::stod(want[6]))));
  }
}

}  // namespace
}  // namespace korvel
