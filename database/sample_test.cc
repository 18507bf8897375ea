// The bundled sample database, read through the whole selection chain: every
// code retrieved must be the one its README lists, for both datasets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/program.h"
#include "database/record_format.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

// Found from the path of this source file as it was compiled, two folders up, so the source tree
// must still be there when the test runs.
const std::filesystem::path SampleFolder = std::filesystem::path(__FILE__).parent_path().parent_path() / "sample";

// What the README lists: per dataset the rows of codes by case number, and
// the names of the societies.
struct Readme {
  // Whole README lines by case number; codeIn() cuts the single codes out of them later.
  std::map<int, std::string> societyCodes;
  std::map<int, std::string> communityCodes;
  std::map<int, std::string> names;
};

// Walks the README once with two pieces of state: whether the line is inside a fenced block, and
// which dataset's map the rows go to. The society map is the target until the communities heading
// is met.
Readme readReadme() {
  Readme r;
  std::ifstream in(SampleFolder / "README.md");
  std::string line;
  bool inCodes = false;
  std::map<int, std::string>* codes = &r.societyCodes;
  while (std::getline(in, line)) {
    if (line.starts_with("## The communities dataset")) codes = &r.communityCodes;
    if (line.starts_with("```")) {
      inCodes = !inCodes;
      continue;
    }
    // The heading row of a block starts with "  no" and is passed over. Every other line inside a
    // fence must begin with a case number, or std::stoi throws.
    if (inCodes && !line.starts_with("  no")) {
      (*codes)[std::stoi(line.substr(0, 4))] = line;
    }
    // Rows of the societies table: | number | name | region | latitude | longitude | row | column |
    if (!inCodes && line.starts_with("| ") && std::count(line.begin(), line.end(), '|') == 8 &&
        std::isdigit(static_cast<unsigned char>(line[2])) && line.find('`') == std::string::npos) {
      // Dropping the first bar makes the number the first cell. Eight bars and a digit after the
      // first blank have already ruled out the table's heading and rule lines.
      std::stringstream cells(line.substr(1));
      std::string number, name;
      std::getline(cells, number, '|');
      std::getline(cells, name, '|');
      // The name cell has a blank on either side, " name ", and one character is taken off each
      // end.
      r.names[std::stoi(number)] = name.substr(1, name.size() - 2);
    }
  }
  return r;
}

// Code of variable v in a README row ("%4d " and then " xx" per variable).
std::string codeIn(const std::string& row, int v) { return row.substr(static_cast<size_t>(3 * v + 3), 2); }

// The target folder must not yet hold a file of the same name, since copy_file() fails on an
// existing target.
void copySample(const testing::DiskScriptedSession& s) {
  for (const auto& entry : std::filesystem::directory_iterator(SampleFolder)) {
    std::filesystem::copy_file(entry.path(), s.folder.path() / entry.path().filename());
  }
}

TEST(SampleDatabase, EverySocietyCodeAndLabelComesBackAsItsReadmeSays) {
  // The blank answers take the first dataset and its whole sample, then come variables 1 to 80,
  // and "9" and "y" end the program.
  testing::DiskScriptedSession s{"\n\n1,-80\n9\ny\n"};
  copySample(s);
  ASSERT_EQ(runProgram(s.session), 0);
  const Readme readme = readReadme();
  const WorkingData& d = s.session.data;
  ASSERT_EQ(d.caseCount, 186);
  ASSERT_EQ(d.variableCount, 80);
  ASSERT_EQ(readme.societyCodes.size(), 186u);
  ASSERT_EQ(readme.names.size(), 186u);
  const std::string screen = s.screen();
  EXPECT_EQ(screen.find("error"), std::string::npos);
  EXPECT_EQ(screen.find("not found"), std::string::npos);
  for (int c = 1; c <= 186; ++c) {
    const std::string& row = readme.societyCodes.at(c);
    for (int v = 1; v <= 72; ++v) {
      // Position c can stand for case number c because the whole sample is listed in order.
      // Variable 1 is at offset 6 of the row and variable 72 at offset 219.
      EXPECT_EQ(d.cell(c, v).str(), codeIn(row, v)) << "case " << c << " var " << v;
    }
    std::string name = readme.names.at(c);
    name.resize(16, ' ');
    // Variables 73 to 80 are the name in pieces of two characters; piece 7 is characters 14 and 15
    // of the padded name. The case label keeps a piece as it is, while the matrix holds it
    // normalised.
    for (int p = 0; p < 8; ++p) {
      Code piece = Code::from(name.substr(static_cast<size_t>(2 * p), 2));
      EXPECT_EQ(d.caseLabels[static_cast<size_t>(c)][static_cast<size_t>(p)], piece) << "case " << c;
      EXPECT_EQ(d.cell(c, 73 + p), normaliseCode(piece)) << "case " << c;
    }
  }
  EXPECT_EQ(s.session.dataset.fileCount, 7);
  EXPECT_EQ(d.totalVariables, 80);
  EXPECT_EQ(d.datasetCases, 186);
}

TEST(SampleDatabase, TheCommunitiesFillTheWorkingDataToItsLimit) {
  testing::DiskScriptedSession s{"2\n\n1,-6\n9\ny\n"};
  copySample(s);
  ASSERT_EQ(runProgram(s.session), 0);
  const Readme readme = readReadme();
  const WorkingData& d = s.session.data;
  EXPECT_EQ(d.datasetCases, 240);
  ASSERT_EQ(d.caseCount, 225);
  ASSERT_EQ(d.variableCount, 6);
  ASSERT_EQ(readme.communityCodes.size(), 240u);
  for (int c = 1; c <= 225; ++c) {
    // The 225 cases that fit must be the first 225 of the 240, or the README rows below would
    // belong to other cases.
    ASSERT_EQ(d.caseList[static_cast<size_t>(c)], c);
    for (int v = 1; v <= 6; ++v) {
      EXPECT_EQ(d.cell(c, v).str(), codeIn(readme.communityCodes.at(c), v)) << "case " << c << " var " << v;
    }
  }
  EXPECT_NE(s.screen().find("Memory limit reached on cases. Actual number of cases is  240"), std::string::npos);
}

}  // namespace
}  // namespace korvel
