// The bundled sample database, read through the whole selection chain: every
// code retrieved must be the one its README lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/main_loop.h"
#include "database/record_format.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

const std::filesystem::path SampleFolder = std::filesystem::path(__FILE__).parent_path().parent_path() / "sample";

struct Readme {
  std::map<int, std::string> names;       // by society number
  std::map<int, std::string> codeRows;    // by society number: the row of codes
};

Readme readReadme() {
  Readme r;
  std::ifstream in(SampleFolder / "README.md");
  std::string line;
  bool inCodes = false;
  while (std::getline(in, line)) {
    if (line.starts_with("```")) {
      inCodes = !inCodes;
      continue;
    }
    if (inCodes && !line.starts_with("  no")) {
      r.codeRows[std::stoi(line.substr(0, 4))] = line;
    }
    // Rows of the societies table: | number | name | region | latitude | longitude |
    if (!inCodes && line.starts_with("| ") && std::count(line.begin(), line.end(), '|') == 6 &&
        std::isdigit(static_cast<unsigned char>(line[2])) && line.find('`') == std::string::npos) {
      std::stringstream cells(line.substr(1));
      std::string number, name;
      std::getline(cells, number, '|');
      std::getline(cells, name, '|');
      r.names[std::stoi(number)] = name.substr(1, name.size() - 2);
    }
  }
  return r;
}

TEST(SampleDatabase, EveryCodeComesBackAsItsReadmeSays) {
  testing::ScriptedSession s{"\n\n1,-38\n9\ny\n"};
  for (const auto& entry : std::filesystem::directory_iterator(SampleFolder)) {
    std::filesystem::copy_file(entry.path(), s.folder.path() / entry.path().filename());
  }
  ASSERT_EQ(runProgram(s.session), 0);
  const Readme readme = readReadme();
  const WorkingData& d = s.session.data;
  ASSERT_EQ(d.caseCount, 40);
  ASSERT_EQ(d.variableCount, 38);
  ASSERT_EQ(readme.codeRows.size(), 40u);
  ASSERT_EQ(readme.names.size(), 40u);
  for (int c = 1; c <= 40; ++c) {
    const std::string& row = readme.codeRows.at(c);
    for (int v = 1; v <= 30; ++v) {
      EXPECT_EQ(d.cell(c, v).str(), row.substr(static_cast<size_t>(3 * v + 3), 2)) << "case " << c << " var " << v;
    }
    std::string name = readme.names.at(c);
    name.resize(16, ' ');
    for (int p = 0; p < 8; ++p) {
      Code piece = Code::from(name.substr(static_cast<size_t>(2 * p), 2));
      EXPECT_EQ(d.caseLabels[static_cast<size_t>(c)][static_cast<size_t>(p)], piece) << "case " << c;
      EXPECT_EQ(d.cell(c, 31 + p), normaliseCode(piece)) << "case " << c;
    }
  }
  EXPECT_EQ(s.session.dataset.fileCount, 7);
  EXPECT_EQ(d.totalVariables, 38);
}

}  // namespace
}  // namespace korvel
