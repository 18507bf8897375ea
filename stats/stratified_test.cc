#include "stats/stratified.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/code_table.h"
#include "stats/table_statistics.h"
#include "tabulate/strata.h"
#include "tabulate/stratified_records.h"
#include "tests/scripted_session.h"
#include "tests/stats_fixtures.h"

namespace korvel {
namespace {

using testing::SampleSociety;

using CodeOf = std::function<Code(const SampleSociety&)>;

CodeOf variable(int v) {
  return [v](const SampleSociety& s) { return s.codes[static_cast<size_t>(v - 1)]; };
}

// A code of `v` turned into " 1" when it is one of `high`, " 0" otherwise
// (missing codes stay as they are), as a recode with one cutpoint leaves it.
CodeOf dichotomy(int v, std::vector<std::string> high) {
  return [v, high](const SampleSociety& s) {
    const Code code = s.codes[static_cast<size_t>(v - 1)];
    if (missingForStatistics(code)) return code;
    return std::find(high.begin(), high.end(), code.str()) != high.end() ? Code::from(" 1") : Code::from(" 0");
  };
}

// The distinct codes of a column in table order, and each case's position
// among them (1-based, cases from 1), as the cross-tabulation indexes them.
struct Indexed {
  std::vector<Code> codes;
  std::vector<std::uint8_t> of;
};

Indexed indexed(const std::vector<SampleSociety>& societies, const CodeOf& codeOf) {
  Indexed out;
  for (const auto& s : societies) {
    const Code c = codeOf(s);
    if (std::find(out.codes.begin(), out.codes.end(), c) == out.codes.end()) out.codes.push_back(c);
  }
  std::sort(out.codes.begin(), out.codes.end(),
            [](Code a, Code b) { return codeTablePosition(a) < codeTablePosition(b); });
  out.of.push_back(0);
  for (const auto& s : societies) {
    const auto at = std::find(out.codes.begin(), out.codes.end(), codeOf(s)) - out.codes.begin();
    out.of.push_back(static_cast<std::uint8_t>(at + 1));
  }
  return out;
}

enum class By { Control, Parts, FirstPartOnly };

struct Case {
  const char* name;
  CodeOf row;
  CodeOf column;
  By by;
  CodeOf control = nullptr;
};

// Every figure as R's mantelhaen.test(table(x, y, z), correct = FALSE) gives
// it on the sample's codes, the strata made as the program makes them.
TEST(Stratified, AgreesWithRonTheSample) {
  const auto societies = testing::sampleSocieties();
  ASSERT_EQ(societies.size(), 186u);
  const auto expected = testing::fixtureRecords("cmh_expected.txt");
  const std::vector<std::string> farming = {" 4", " 5", " 6", " 7"};
  const Case cases[] = {
      {"rows 2 by columns 4 within the codes of 3", variable(2), variable(4), By::Control, variable(3)},
      {"rows 12 by columns 2 within the codes of 1", variable(12), variable(2), By::Control, variable(1)},
      {"rows 2 by columns 4 within the codes of 5", variable(2), variable(4), By::Control, variable(5)},
      {"rows 2 by columns 4 within the parts", variable(2), variable(4), By::Parts},
      {"rows 14 by columns 13 within the parts", variable(14), variable(13), By::Parts},
      {"2 x 2: farming by jurisdiction within the parts", dichotomy(1, farming), dichotomy(4, {" 2", " 3", " 4"}),
       By::Parts},
      {"singular: farming by settlement within the codes of 6", dichotomy(1, farming), variable(2), By::Control,
       variable(6)},
      {"one stratum: rows 2 by columns 4 within one part", variable(2), variable(4), By::FirstPartOnly},
  };
  ASSERT_EQ(expected.size(), std::size(cases));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(expected.count(k.name));
    const auto& want = expected.at(k.name);
    const Indexed rows = indexed(societies, k.row);
    const Indexed columns = indexed(societies, k.column);
    CaseStrata strata;
    if (k.by == By::Control) {
      const Indexed control = indexed(societies, k.control);
      strata = strataOfControl(control.codes, control.of);
    } else {
      SampleParts parts;
      parts.parts = 6;
      parts.partOf.push_back(0);
      for (const auto& s : societies) parts.partOf.push_back(k.by == By::Parts || s.part == 1 ? s.part : 0);
      strata = strataOfParts(parts);
      if (k.by == By::FirstPartOnly)
        for (int& of : strata.of) of = of == 0 ? 0 : -1;
    }
    const CmhResult got =
        cochranMantelHaenszel(countWithinStrata(rows.codes, columns.codes, rows.of, columns.of, strata));
    EXPECT_EQ(got.strata, std::stoi(want[5]));
    EXPECT_EQ(got.n, std::stoi(want[6]));
    if (want[1] == "singular") {
      EXPECT_EQ(got.outcome, CmhOutcome::Singular);
      continue;
    }
    if (want[1] == "one stratum") {
      EXPECT_EQ(got.outcome, CmhOutcome::OneStratum);
      continue;
    }
    ASSERT_EQ(want[1], "computed");
    ASSERT_TRUE(got.computed());
    EXPECT_NEAR(got.m2, std::stod(want[2]), 1e-8 * std::stod(want[2]));
    EXPECT_EQ(got.df, std::stoi(want[3]));
    EXPECT_NEAR(got.p, std::stod(want[4]), 1e-9);
    if (want[7].empty()) {
      EXPECT_FALSE(got.commonOddsRatio);
    } else {
      ASSERT_TRUE(got.commonOddsRatio);
      EXPECT_NEAR(*got.commonOddsRatio, std::stod(want[7]), 1e-9 * std::stod(want[7]));
    }
  }
}

// Strata of a single case and rows or columns empty in every stratum left
// are dropped before anything is computed; a table left too small says so.
TEST(Stratified, WhatIsLeftOut) {
  // Two strata of a 3 x 3 table; the third stratum holds one case, in the
  // only case of row 3.
  StratifiedCounts counts(3, 3, 3);
  const int cells[2][2][2] = {{{5, 1}, {2, 6}}, {{4, 3}, {1, 7}}};
  for (int k = 0; k < 2; ++k)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) counts.at(k, r, c) = cells[k][r][c];
  counts.at(2, 2, 2) = 1;
  CmhResult got = cochranMantelHaenszel(counts);
  ASSERT_TRUE(got.computed());
  EXPECT_EQ(got.strata, 2);
  EXPECT_EQ(got.leftOut, 1);
  EXPECT_EQ(got.n, 29);
  EXPECT_EQ(got.rows, 2);
  EXPECT_EQ(got.columns, 2);
  EXPECT_EQ(got.df, 1);
  // R: mantelhaen.test(array(c(5,2,1,6, 4,1,3,7), c(2,2,2)), correct = FALSE)
  EXPECT_NEAR(got.m2, 7.41981132075472, 1e-12);
  EXPECT_NEAR(got.p, 0.00645095798809, 1e-12);
  EXPECT_NEAR(*got.commonOddsRatio, 11.69444444444444, 1e-12);
  // One column left: nothing to compute.
  StratifiedCounts oneColumn(2, 2, 2);
  oneColumn.at(0, 0, 0) = 3;
  oneColumn.at(0, 1, 0) = 2;
  oneColumn.at(1, 1, 0) = 4;
  EXPECT_EQ(cochranMantelHaenszel(oneColumn).outcome, CmhOutcome::FewColumns);
  // A 2 x 2 whose off-diagonal cells are empty: the odds ratio is infinite.
  StratifiedCounts diagonal(2, 2, 2);
  for (int k = 0; k < 2; ++k) {
    diagonal.at(k, 0, 0) = 3;
    diagonal.at(k, 1, 1) = 2;
  }
  got = cochranMantelHaenszel(diagonal);
  ASSERT_TRUE(got.computed());
  EXPECT_TRUE(std::isinf(*got.commonOddsRatio));
}

// A covariance matrix that the rows and columns of each stratum do not show
// to be singular: row 2 has cases in the third stratum only, where it is the
// only row. One more case of row 2 in the first stratum mends it.
TEST(Stratified, SingularBeyondTheRowsAndColumnsOfTheStrata) {
  StratifiedCounts counts(3, 2, 3);
  counts.at(0, 0, 0) = 3;
  counts.at(0, 0, 1) = 1;
  counts.at(0, 2, 0) = 1;
  counts.at(0, 2, 1) = 2;
  counts.at(1, 0, 0) = 2;
  counts.at(1, 0, 1) = 2;
  counts.at(1, 2, 0) = 1;
  counts.at(1, 2, 1) = 3;
  counts.at(2, 1, 0) = 2;
  counts.at(2, 1, 1) = 1;
  // R: "singular matrix 'a' in solve"
  EXPECT_EQ(cochranMantelHaenszel(counts).outcome, CmhOutcome::Singular);
  counts.at(0, 1, 0) = 1;
  const CmhResult got = cochranMantelHaenszel(counts);
  ASSERT_TRUE(got.computed());
  EXPECT_EQ(got.df, 2);
  EXPECT_NEAR(got.m2, 2.082051282051, 1e-10);
  EXPECT_NEAR(got.p, 0.353092350179, 1e-10);
}

// The sample parts as read from the bundled database agree with R's reading
// of the part files; a case listed by two parts is in the first, and the
// cases of no part are a stratum of their own.
TEST(Stratified, SampleParts) {
  {
    std::istringstream in;
    std::ostringstream out;
    Console console(in, out, true);
    DiskFileSystem files(std::filesystem::path(KORVEL_SOURCE_DIR) / "sample");
    Session session(console, files);
    session.dataset.partsFile = "SAMPPART.TXT";
    session.data.caseCapacity = 186;
    session.data.caseCount = 186;
    for (int i = 1; i <= 186; ++i) session.data.caseList[static_cast<size_t>(i)] = 187 - i;
    const SampleParts parts = readSampleParts(session);
    EXPECT_EQ(parts.parts, 6);
    const auto societies = testing::sampleSocieties();
    for (int i = 1; i <= 186; ++i)
      EXPECT_EQ(parts.partOf[static_cast<size_t>(i)], societies[static_cast<size_t>(186 - i)].part);
    console.flush();
    EXPECT_EQ(out.str(), "");
  }
  testing::ScriptedSession s;
  s.folder.write("PARTS.TXT", "all\r\ntyped\r\nA.TXT         first\r\nMISSING.TXT   gone\r\nB.TXT         second\r\n");
  s.folder.write("A.TXT", "2\r\n5 trailing words\r\n");
  s.folder.write("B.TXT", "x\r\n5\r\n3\r\n");
  s.session.dataset.partsFile = "PARTS.TXT";
  s.session.data.caseCapacity = 10;
  s.session.data.caseCount = 5;
  const int list[] = {5, 3, 4, 2, 5};
  for (int i = 1; i <= 5; ++i) s.session.data.caseList[static_cast<size_t>(i)] = list[i - 1];
  const SampleParts parts = readSampleParts(s.session);
  EXPECT_EQ(parts.parts, 3);
  EXPECT_EQ(parts.partOf, (std::vector<int>{0, 1, 3, 0, 1, 1}));
  const CaseStrata strata = strataOfParts(parts);
  EXPECT_EQ(strata.count, 4);
  EXPECT_EQ(strata.of, (std::vector<int>{-1, 0, 2, 3, 0, 0}));
  EXPECT_EQ(s.screen(), "");
}

TEST(Stratified, Records) {
  const auto computed = [](int df, double m2, double p, std::optional<double> odds, int leftOut) {
    CmhResult r;
    r.n = 57;
    r.strata = 4;
    r.df = df;
    r.m2 = m2;
    r.p = p;
    r.commonOddsRatio = odds;
    r.leftOut = leftOut;
    return r;
  };
  const auto failed = [](CmhOutcome outcome) {
    CmhResult r;
    r.outcome = outcome;
    return r;
  };
  struct RecordCase {
    CmhResult result;
    StrataSource source;
    std::vector<std::string> records;
  };
  const RecordCase cases[] = {
      {computed(6, 12.3456, 0.05478, std::nullopt, 0),
       StrataSource::SampleParts,
       {" Within the sample parts (Cochran-Mantel-Haenszel): N =   57 in  4 strata",
        "   General association  12.346 df   6  p =  0.0548"}},
      {computed(1, 0.5, 0.00001, 2.5, 2),
       StrataSource::ControlCodes,
       {" Within the control's codes (Cochran-Mantel-Haenszel): N =   57 in  4 strata",
        "   General association   0.500 df   1  p = <0.0001  Odds ratio  2.500",
        "   Left out: 2 strata of a single case"}},
      {computed(1, 3.0, 0.08, std::numeric_limits<double>::infinity(), 1),
       StrataSource::SampleParts,
       {" Within the sample parts (Cochran-Mantel-Haenszel): N =   57 in  4 strata",
        "   General association   3.000 df   1  p =  0.0800  Odds ratio  infinite",
        "   Left out: 1 stratum of a single case"}},
      {computed(1, 3.0, 0.08, std::numeric_limits<double>::quiet_NaN(), 0),
       StrataSource::SampleParts,
       {" Within the sample parts (Cochran-Mantel-Haenszel): N =   57 in  4 strata",
        "   General association   3.000 df   1  p =  0.0800  Odds ratio undefined"}},
      {failed(CmhOutcome::FewRows),
       StrataSource::SampleParts,
       {" Within the sample parts: not computed, fewer than 2 rows with cases"}},
      {failed(CmhOutcome::FewColumns),
       StrataSource::ControlCodes,
       {" Within the control's codes: not computed, fewer than 2 columns with cases"}},
      {failed(CmhOutcome::OneStratum),
       StrataSource::SampleParts,
       {" Within the sample parts: not computed, fewer than 2 strata of 2 cases or more"}},
      {failed(CmhOutcome::Singular),
       StrataSource::ControlCodes,
       {" Within the control's codes: not computed, the covariance matrix is singular"}},
  };
  for (const RecordCase& k : cases) {
    std::vector<std::string> records;
    appendStratifiedRecords(k.result, k.source, records);
    EXPECT_EQ(records, k.records);
    for (const auto& record : records) EXPECT_LE(record.size(), 80u) << record;
  }
}

}  // namespace
}  // namespace korvel
