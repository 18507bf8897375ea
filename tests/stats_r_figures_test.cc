// The figures that the --stats sessions on the sample database print for the
// association within strata and Moran's I, over distance and over descent,
// and for the samples of one society per family are R's figures
// (stats/fixtures/r) to the decimals printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/descent.h"
#include "stats/one_per_family.h"
#include "tabulate/statistics_records.h"
#include "tests/stats_fixtures.h"

namespace korvel {
namespace {

// Checks the statistics that stored session transcripts print against figures R computed for the
// same tables. A test loads a transcript with sessionLines, finds a block by its heading with
// after, and splits the line below it with words. R's numbers come from fixture records and are
// put through decimals or pField first, so the two sides are compared as printed text, at printed
// precision. The last test also redoes the random draw itself, because R's medians and shares hold
// only for the very samples R was given.
std::vector<std::string> sessionLines(const std::string& session) {
  std::ifstream in(std::filesystem::path(KORVEL_SOURCE_DIR) / "tests" / "sessions" / session / "expected.txt",
                   std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Splits at runs of white space, so the padding of the printed columns does not shift the
// positions the tests index. A blank or empty line gives an empty vector.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The line after the `nth` (from 0) line that contains `text`.
std::string after(const std::vector<std::string>& lines, const std::string& text, int nth) {
  // The && leaves nth alone on lines without the text, so it counts down matches only: with nth =
  // 1 the first match finds 1 and lowers it to 0, and the second match returns. The bound i + 1
  // keeps the following line within the vector.
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos && nth-- == 0) return lines[i + 1];
  // ADD_FAILURE does not stop the test. The empty string returned next splits into no words, so
  // the callers' ASSERT on the word count ends the test before any word is indexed.
  ADD_FAILURE() << "no line with " << text;
  return {};
}

// Fixed notation rounded to `places`, so 0.12345 with 3 places becomes "0.123". A text over 63
// characters would be cut to fit the buffer.
std::string decimals(double value, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  return buffer;
}

// Keeps only the first word of a padded field, since the printed line has already lost its padding
// in words. An empty field gives "".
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
    // Field 0 is the record's name, so the figures start after it. A name that the fixture lacks
    // makes at() throw, which fails the test rather than skipping the case.
    const auto& want = r.at(k.name);
    const auto got = words(after(lines, k.block, k.nth));
    // General association M2 df D p = P, and Odds ratio R for 2 x 2 tables
    ASSERT_EQ(got.size(), want[7].empty() ? 8u : 11u);
    // Word 2 is the statistic, 4 its degrees of freedom and 7 the p value, and the words between
    // are labels. For a 2 x 2 table three more words follow, the odds ratio last at 10.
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
  // Each matching line adds 1, as the bool converts to an int. The total is checked exactly, so a
  // further singular table in the session fails the test too.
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
    // The header holds the number of societies as well as the variable, which tells variable 2
    // over 186 from variable 2 over 31. When several lines contain the header, the first one is
    // used.
    const auto got = words(after(lines, k.header, 0));
    // I v expected E sd (randomization) S p = P
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[1], decimals(std::stod(want[3]), 4));
    EXPECT_EQ(got[3], decimals(std::stod(want[4]), 4));
    EXPECT_EQ(got[6], decimals(std::stod(want[5]), 4));
    EXPECT_EQ(got[9], trimmed(pField(std::stod(want[6]))));
  }
}

// The records of the sample's families (make_descent_fixtures.R), by kind and name.
std::map<std::string, std::vector<std::string>> descentRecords(const std::string& kind) {
  std::map<std::string, std::vector<std::string>> out;
  std::ifstream in(testing::statsFixtures() / "descent_expected.txt");
  std::string line;
  while (std::getline(in, line)) {
    auto fields = testing::splitBars(line);
    // The kind is dropped from the stored fields, so "cmh|name|computed|M2" is kept as name,
    // computed, M2 and the name is at index 0, as in fixtureRecords. A later record with the same
    // kind and name replaces the earlier one.
    if (fields.size() > 2 && fields[0] == kind)
      out[fields[1]] = std::vector<std::string>(fields.begin() + 1, fields.end());
  }
  return out;
}

TEST(StatsFiguresOfR, WithinFamilies) {
  const auto lines = sessionLines("stats-strata-sample");
  const auto r = descentRecords("cmh");
  struct Case {
    int nth;  // which "Within language families" block of the session
    const char* name;
  };
  // The numbers are positions among all blocks with this heading, so 1 and 2 are passed over. A
  // table added to or taken from the session ahead of these moves them.
  const Case cases[] = {
      {0, "rows 2 by columns 4 within families"},
      {3, "2 x 2: farming by jurisdiction within families"},
      {4, "farming by settlement within families"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto& want = r.at(k.name);
    // name|computed|M2|df|p|strata|n|odds
    const auto got = words(after(lines, "Within language families (Cochran-Mantel-Haenszel)", k.nth));
    ASSERT_EQ(got.size(), want[7].empty() ? 8u : 11u);
    EXPECT_EQ(got[2], decimals(std::stod(want[2]), 3));
    EXPECT_EQ(got[4], want[3]);
    EXPECT_EQ(got[7], trimmed(pField(std::stod(want[4]))));
    if (!want[7].empty()) {
      EXPECT_EQ(got[10], decimals(std::stod(want[7]), 3));
    }
  }
}

TEST(StatsFiguresOfR, MoranByDescent) {
  const auto lines = sessionLines("stats-moran-sample");
  const auto r = descentRecords("moran");
  for (const char* name : {"variable 2", "variable 9", "variable 3", "variable 12"}) {
    SCOPED_TRACE(name);
    const auto& want = r.at(name);  // name|n|observed|expected|sd|p|left out
    // "variable " is 9 characters long, so "variable 12" leaves "12". The header below pads it to
    // width 5, and the blanks must agree with the session's because after looks for the exact
    // text.
    const std::string number = std::string(name).substr(9);
    char header[80];
    std::snprintf(header, sizeof header, "Moran's I of variable%5s over%5s societies, weights by descent",
                  number.c_str(), want[1].c_str());
    const auto got = words(after(lines, header, 0));
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[1], decimals(std::stod(want[2]), 4));
    EXPECT_EQ(got[3], decimals(std::stod(want[3]), 4));
    EXPECT_EQ(got[6], decimals(std::stod(want[4]), 4));
    EXPECT_EQ(got[9], trimmed(pField(std::stod(want[5]))));
    // The societies left out: those of no family and those alone in theirs.
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.find(header) != std::string::npos; });
    // after has already found this header with a line below it, so at + 2 is at most end(). The
    // check makes sure that the second line below is there before it is read.
    ASSERT_LT(at + 2, lines.end());
    const auto leftOut = words(*(at + 2));
    ASSERT_GE(leftOut.size(), 3u);
    EXPECT_EQ(leftOut[2], want[6]);
  }
}

// The samples of one society per family that the program draws for three
// tables of the session: the same as the file R read, and R's median p and
// share below 0.05 over them are the program's.
TEST(StatsFiguresOfR, OnePerFamilySamples) {
  const auto societies = testing::sampleSocieties();
  std::ifstream famIn(std::filesystem::path(KORVEL_SOURCE_DIR) / "sample" / "SAMPLE.FAM", std::ios::binary);
  std::ostringstream famText;
  famText << famIn.rdbuf();
  const auto descent = parseFamilyFile(famText.str());
  // The descent records are indexed by society number - 1 below, so there must be at least as many
  // of them as societies.
  ASSERT_GE(descent.size(), societies.size());
  // Besides MISSING, a code of '-' followed by a digit from 1 to 9 counts as missing.
  const auto missing = [](Code c) { return c == MISSING || (c.first == '-' && c.second >= '1' && c.second <= '9'); };
  const auto farming = [](Code c) {
    return c == Code::from(" 4") || c == Code::from(" 5") || c == Code::from(" 6") || c == Code::from(" 7");
  };
  const auto jurisdiction = [](Code c) {
    return c == Code::from(" 2") || c == Code::from(" 3") || c == Code::from(" 4");
  };
  struct Table {
    const char* name;
    int rowVar, colVar;
    bool dichotomies;  // variable 1 as farming, variable 4 as two levels of jurisdiction or more
  };
  const Table tables[] = {
      {"rows 2 by columns 4", 2, 4, false},
      {"farming by jurisdiction", 1, 4, true},
      {"farming by settlement", 1, 2, true},
  };
  std::string written;
  std::map<std::string, std::vector<std::string>> fromFile;
  {
    std::ifstream in(testing::statsFixtures() / "family_samples.txt");
    for (std::string line; std::getline(in, line);) {
      const auto bar = line.find('|');
      // Lines are grouped by the table name before the first bar and keep their file order, so the
      // comparison below covers the order of the samples as well as their members.
      fromFile[line.substr(0, bar)].push_back(line);
    }
  }
  const auto r = descentRecords("samples");
  const auto lines = sessionLines("stats-strata-sample");
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    // The cases in the order of the selection, as the program takes them.
    std::vector<int> row, column, family, number;
    std::map<std::string, int> familyNumber;
    std::map<std::string, int> rowCodes, columnCodes;
    for (const auto& s : societies) {
      const SocietyDescent& d = descent[static_cast<size_t>(s.number - 1)];
      const Code a = s.codes[static_cast<size_t>(t.rowVar - 1)], b = s.codes[static_cast<size_t>(t.colVar - 1)];
      // Left out before any code or family is numbered, so a code found only in skipped societies
      // does not add a row or column to the table.
      if (!d.hasFamily() || missing(a) || missing(b)) continue;
      const std::string ra = t.dichotomies ? (farming(a) ? "1" : "0") : a.str();
      const std::string cb = t.dichotomies && t.colVar == 4 ? (jurisdiction(b) ? "1" : "0") : b.str();
      // emplace leaves an existing key alone, and the size is taken before the insertion, so codes
      // are numbered from 0 as they first appear: " 3", " 1", " 3" give 0, 1, 0. The map's final
      // size is then the number of rows. Columns and families are numbered in the same way.
      row.push_back(rowCodes.emplace(ra, static_cast<int>(rowCodes.size())).first->second);
      column.push_back(columnCodes.emplace(cb, static_cast<int>(columnCodes.size())).first->second);
      family.push_back(familyNumber.emplace(d.family, static_cast<int>(familyNumber.size())).first->second);
      number.push_back(s.number);
    }
    std::vector<std::vector<int>> drawn;
    const OnePerFamilyResult got =
        onePerFamily(row, column, family, static_cast<int>(rowCodes.size()), static_cast<int>(columnCodes.size()),
                     FamilySamples, FamilySampleSeed, &drawn);
    ASSERT_TRUE(got.computed());
    std::vector<std::string> mine;
    for (const auto& sample : drawn) {
      std::string line = t.name;
      // A sample holds positions in the row, column and family vectors. The parallel number vector
      // turns them back into society numbers, giving lines such as "name|12|40", the form of the
      // fixture file.
      for (int i : sample) line += "|" + std::to_string(number[static_cast<size_t>(i)]);
      mine.push_back(line);
      written += line + "\n";
    }
    // With the variable set, the tables are only drawn and collected, and the comparisons are
    // passed over. This has to come after the lines are added to `written`, which is saved once
    // the loop has gone through all tables.
    if (std::getenv("KORVEL_WRITE_SAMPLES")) continue;
    EXPECT_EQ(mine, fromFile[t.name]);
    const auto& want = r.at(t.name);  // name|samples|median|share
    EXPECT_EQ(std::stoi(want[1]), FamilySamples);
    EXPECT_EQ(trimmed(pField(got.medianP)), trimmed(pField(std::stod(want[2]))));
    // The share is a fraction on both sides and is compared as a percentage with one decimal, as
    // the session prints it.
    EXPECT_EQ(decimals(100.0 * got.shareBelow05, 1), decimals(100.0 * std::stod(want[3]), 1));
  }
  if (const char* path = std::getenv("KORVEL_WRITE_SAMPLES")) {
    std::ofstream(path, std::ios::binary) << written;
    return;
  }
  // The session prints the same figures as R, table by table.
  const struct {
    int nth;
    const char* name;
  } printed[] = {{0, "rows 2 by columns 4"}, {3, "farming by jurisdiction"}, {4, "farming by settlement"}};
  int seen = 0;
  for (const auto& line : lines) {
    // rfind with position 0 can match only at the start of the line, so text further along does
    // not count.
    if (line.rfind("One per family (", 0) != 0) continue;
    for (const auto& p : printed) {
      if (p.nth != seen) continue;
      const auto& want = r.at(p.name);
      char expected[120];
      // pField's result goes in untrimmed here because the whole line is compared, blanks
      // included. The temporary string behind c_str() lives until the call is over.
      std::snprintf(expected, sizeof expected,
                    "One per family (1000 samples of   44): median p = %s, p < 0.05 in %5.1f%%",
                    pField(std::stod(want[2])).c_str(), 100.0 * std::stod(want[3]));
      EXPECT_EQ(line, expected) << p.name;
    }
    // Counts every such line, compared or not, so that it stays in step with nth. The final total
    // also fails the test if the session has lost these lines, when the loop would have compared
    // nothing.
    ++seen;
  }
  EXPECT_EQ(seen, 5);
}

}  // namespace
}  // namespace korvel
