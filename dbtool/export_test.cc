#include "dbtool/export.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "database/source_tables.h"
#include "dbtool/check.h"
#include "dbtool/import.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

namespace fs = std::filesystem;
using korvel::testing::TempFolder;

// Two steps up from this source file, then down to the test data, so the sources must still be in
// place when the test runs.
const fs::path Fixture = fs::path(__FILE__).parent_path().parent_path() / "tests" / "dbtool" / "cldf";

struct Database {
  TempFolder tmp;
  // Declared after `tmp`, because members are initialised in the order of declaration and this one
  // needs the folder's path.
  fs::path db = tmp.path() / "db";
  Database() { fs::create_directory(db); }
  void import(const fs::path& cldf) {
    std::vector<std::string> report;
    Problem problem;
    // A fatal assertion leaves only this method; the calling test still goes on with its next
    // line.
    ASSERT_TRUE(importDataset({cldf, db, ""}, report, problem)) << problem.text();
  }
  bool exportTo(const std::string& dataset, const fs::path& out, ExportResult& result, Problem& problem) {
    return exportDataset(db, dataset, out, result, problem);
  }
};

TEST(Export, ImportThenExportGivesTheCodesBack) {
  Database d;
  d.import(Fixture);
  for (const char* dataset : {"1", "cldf.dsc"}) {
    ExportResult result;
    Problem problem;
    fs::path out = d.tmp.path() / "out.csv";
    ASSERT_TRUE(d.exportTo(dataset, out, result, problem)) << problem.text();
    EXPECT_TRUE(result.messages.empty()) << result.messages[0];
    EXPECT_EQ(result.cases, 5);
    EXPECT_EQ(result.variables, 5);  // the case-label pieces are not exported
    // The columns of the session's export: the societies table's, the source
    // names, the raw values of the binned V3, missing codes empty.
    EXPECT_EQ(d.tmp.read("out.csv"),
              "case,id,name,region,lat,lon,V1,V2,V3,V3_raw,V4,V5\r\n"
              "1,S1,Aramu,Western Lowlands,12.5,-3.25,2,1,1,40,1,\r\n"
              "2,S2,\"Belk, Northern\",Northern Coast,61.01,-161.55,1,2,7,250.5,2,\r\n"
              "3,S3,Tj\xC3\xABva,Western Lowlands,-33.9,18.4,3,0,1,40,3,\r\n"
              "4,S4,Osko\xC5\x82 River people,Northern Coast,,,3,,,,,\r\n"
              "5,S5,Wunai,,0,179.9,,,,,,2\r\n")
        << dataset;
  }
}

// More cases and variables than one retrieval holds: the export reads them block by block.
TEST(Export, ADatasetLargerThanTheWorkingMatrix) {
  Database d;
  const int societies = 230, variables = 160;
  fs::path cldf = d.tmp.path() / "wide";
  fs::create_directory(cldf);
  auto value = [](int s, int v) { return (s * 7 + v * 3) % 9 + 1; };
  {
    std::ofstream soc(cldf / "societies.csv"), var(cldf / "variables.csv"), cod(cldf / "codes.csv"),
        dat(cldf / "data.csv");
    soc << "ID,Name\n";
    for (int s = 1; s <= societies; ++s) soc << "S" << s << ",Society " << s << "\n";
    var << "ID,Name\n";
    cod << "ID,Var_ID,Name\n";
    dat << "Soc_ID,Var_ID,Value,Code_ID\n";
    for (int v = 1; v <= variables; ++v) {
      var << "V" << v << ",Variable " << v << "\n";
      for (int c = 1; c <= 9; ++c) cod << "V" << v << "-" << c << ",V" << v << ",code " << c << "\n";
      for (int s = 1; s <= societies; ++s)
        dat << "S" << s << ",V" << v << ",code,"
            << "V" << v << "-" << value(s, v) << "\n";
    }
  }
  d.import(cldf);
  ExportResult result;
  Problem problem;
  ASSERT_TRUE(d.exportTo("1", d.tmp.path() / "wide.csv", result, problem)) << problem.text();
  EXPECT_TRUE(result.messages.empty()) << result.messages[0];
  std::string expected = "case,id,name";
  for (int v = 1; v <= variables; ++v) expected += ",V" + std::to_string(v);
  expected += "\r\n";
  for (int s = 1; s <= societies; ++s) {
    expected += std::to_string(s) + ",S" + std::to_string(s) + ",Society " + std::to_string(s);
    for (int v = 1; v <= variables; ++v) expected += "," + std::to_string(value(s, v));
    expected += "\r\n";
  }
  EXPECT_EQ(d.tmp.read("wide.csv"), expected);
}

TEST(Export, AMissingDataFileIsReportedAndLeavesMissingCodes) {
  Database d;
  d.import(Fixture);
  fs::remove(d.db / "CLDF01.DAT");
  ExportResult result;
  Problem problem;
  ASSERT_TRUE(d.exportTo("1", d.tmp.path() / "out.csv", result, problem)) << problem.text();
  std::string messages;
  for (const auto& m : result.messages) messages += m + "\n";
  EXPECT_NE(messages.find("File CLDF01.DAT     not found"), std::string::npos) << messages;
  // The codes are missing; the raw value of the binned V3 comes from the source tables.
  const std::string start =
      "case,id,name,region,lat,lon,V1,V2,V3,V3_raw,V4,V5\r\n"
      "1,S1,Aramu,Western Lowlands,12.5,-3.25,,,,40,,\r\n";
  EXPECT_EQ(d.tmp.read("out.csv").substr(0, start.size()), start);
}

// The cut-down real dataset of the shared data folder, when this machine has it.
TEST(Export, TheRealCutDownDatasetRoundTrip) {
  const fs::path real = "/work/shared/data/cldf-sample";
  if (!fs::exists(real / "data.csv")) GTEST_SKIP() << "no " << real;
  Database d;
  d.import(real);
  CheckReport report;
  checkDatabase(d.db, report);
  EXPECT_TRUE(report.problems.empty()) << report.problems[0].text();
  ExportResult result;
  Problem problem;
  ASSERT_TRUE(d.exportTo("1", d.tmp.path() / "real.csv", result, problem)) << problem.text();
  EXPECT_EQ(result.cases, 24);
  EXPECT_EQ(result.variables, 41);  // its 40 and the language family
  std::istringstream lines(d.tmp.read("real.csv"));
  std::string header, first, second;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  const std::vector<std::string> columns = csvFields(header.substr(0, header.find('\r')));
  auto field = [&](const std::string& line, const std::string& column) {
    const auto at = std::find(columns.begin(), columns.end(), column);
    if (at == columns.end()) return std::string("(no column ") + column + ")";
    return csvFields(line.substr(0, line.find('\r')))[static_cast<size_t>(at - columns.begin())];
  };
  // B72 (case 1) gathers most (B004-2) and is mobile (B009-1); B296 (case 2) fishes most (B004-3).
  EXPECT_EQ(field(first, "id"), "B72");
  EXPECT_EQ(field(first, "glottocode"), "juho1239");
  EXPECT_EQ(field(first, "region"), "Southern Africa");
  EXPECT_EQ(field(first, "B004"), "2");
  EXPECT_EQ(field(first, "B009"), "1");
  EXPECT_EQ(field(second, "B004"), "3");
  EXPECT_EQ(field(second, "name"), "Kuskowagmut");
}

TEST(Export, Refusals) {
  Database d;
  d.import(Fixture);
  std::string descriptor = d.tmp.read("db/CLDF.DSC");
  // A descriptor the program stops on (25 format lines), and a folder where
  // the export would go.
  std::string many = descriptor;
  std::string more;
  for (int k = 0; k < 24; ++k) more += "CLDF.LAB    1 18 5 DATA\r\n(A2)\r\n";
  many.insert(many.find("CLDF.LAB    8"), more);
  d.tmp.write("db/MANY.DSC", many);
  fs::create_directory(d.tmp.path() / "a-folder");
  struct Case {
    std::string dataset;
    fs::path out;
    std::string problem;
  } cases[] = {
      {"2", d.tmp.path() / "out.csv", "KORVEL.DIR: has no dataset number 2"},
      {"0", d.tmp.path() / "out.csv", "KORVEL.DIR: has no dataset number 0"},
      {"NONE.DSC", d.tmp.path() / "out.csv", "NONE.DSC: not found"},
      {"1234567", d.tmp.path() / "out.csv", "KORVEL.DIR: has no dataset number 1234567"},
      {"MANY.DSC", d.tmp.path() / "out.csv", "MANY.DSC: holds more than 24 format lines: KORVEL stops on it"},
      {"1", d.tmp.path() / "a-folder",
       (d.tmp.path() / "a-folder").string() + ": is not a regular file: it is not written"},
      {"1", d.db / "CLDF.DSC",
       (d.db / "CLDF.DSC").string() + ": is a file of the database folder: it is not overwritten"},
  };
  for (const auto& c : cases) {
    ExportResult result;
    Problem problem;
    EXPECT_FALSE(d.exportTo(c.dataset, c.out, result, problem)) << c.dataset;
    EXPECT_EQ(problem.text(), c.problem);
  }
  // The real cause of a write that fails, in the system's words, not a guess.
  ExportResult result;
  Problem problem;
  const fs::path nowhere = d.tmp.path() / "no-such-folder" / "out.csv";
  EXPECT_FALSE(d.exportTo("1", nowhere, result, problem));
  EXPECT_EQ(problem.text().rfind(nowhere.string() + ": cannot be written: its folder does not let a file be made (", 0),
            0u)
      << problem.text();
  EXPECT_TRUE(problem.text().ends_with(") (nothing is left behind)")) << problem.text();
  EXPECT_EQ(d.tmp.read("db/CLDF.DSC"), descriptor);
  EXPECT_FALSE(d.tmp.has("out.csv"));

  // A folder that is not there, and one without its list of datasets.
  EXPECT_FALSE(exportDataset(d.tmp.path() / "nosuch", "1", d.tmp.path() / "out.csv", result, problem));
  EXPECT_EQ(problem.text(), (d.tmp.path() / "nosuch").string() + ": is not a folder");
  fs::create_directory(d.tmp.path() / "empty");
  EXPECT_FALSE(exportDataset(d.tmp.path() / "empty", "1", d.tmp.path() / "out.csv", result, problem));
  EXPECT_EQ(problem.text(), "KORVEL.DIR: not found");
  EXPECT_FALSE(d.tmp.has("out.csv"));
}

// A link to a database file, a hard link and a name the database lists but
// lacks, outside the folder or in it: none is written.
TEST(Export, NoDatabaseFileUnderAnyName) {
  Database d;
  d.import(Fixture);
  const std::string data = d.tmp.read("db/CLDF01.DAT");
  // The hard link lies outside the folder, so the check for existing files there lets it through.
  // The second name differs in case from the listed CLDFMAP.SET, which is removed below, so it can
  // only be caught by its name.
  std::vector<fs::path> outs{d.tmp.path() / "hard.csv", d.db / "cldfmap.set"};
  std::error_code noLinks;  // the Windows build makes no symbolic links
  // The form with an error code does not throw, so where links cannot be made the test goes on
  // without this case.
  fs::create_symlink(d.db / "CLDF01.DAT", d.tmp.path() / "soft.csv", noLinks);
  if (!noLinks) outs.push_back(d.tmp.path() / "soft.csv");
  fs::create_hard_link(d.db / "CLDF01.DAT", d.tmp.path() / "hard.csv");
  fs::remove(d.db / "CLDFMAP.SET");
  for (const fs::path& out : outs) {
    ExportResult result;
    Problem problem;
    EXPECT_FALSE(d.exportTo("1", out, result, problem)) << out;
    // The wording is that of the second check, not the one about existing files of the folder.
    EXPECT_EQ(problem.text(), out.string() + ": is a file of the database: it is not written");
  }
  // The links share this file's contents, so a write through either would show here.
  EXPECT_EQ(d.tmp.read("db/CLDF01.DAT"), data);
  EXPECT_FALSE(fs::exists(d.db / "CLDFMAP.SET"));
}

}  // namespace
}  // namespace korvel::db
