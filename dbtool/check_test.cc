#include "dbtool/check.h"

#include <gtest/gtest.h>

#include <functional>

#include "dbtool/import.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

namespace fs = std::filesystem;
using korvel::testing::TempFolder;

const fs::path Fixture = fs::path(__FILE__).parent_path().parent_path() / "tests" / "dbtool" / "cldf";

// A database made by importing the made-up CLDF folder, to be damaged by a test.
struct ImportedDatabase {
  TempFolder tmp;
  ImportedDatabase() {
    std::vector<std::string> report;
    Problem problem;
    EXPECT_TRUE(importDataset({Fixture, tmp.path(), ""}, report, problem)) << problem.text();
  }
  std::string read(const std::string& name) const { return tmp.read(name); }
  void write(const std::string& name, const std::string& bytes) const { tmp.write(name, bytes); }
  void replace(const std::string& name, const std::string& from, const std::string& to) const {
    std::string text = read(name);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    write(name, text.replace(at, from.size(), to));
  }
  std::vector<std::string> problems() const {
    CheckReport report;
    checkDatabase(tmp.path(), report);
    std::vector<std::string> out;
    for (const auto& p : report.problems) out.push_back(p.text());
    return out;
  }
};

TEST(Check, AnImportedDatabaseIsClean) {
  ImportedDatabase db;
  CheckReport report;
  checkDatabase(db.tmp.path(), report);
  EXPECT_TRUE(report.problems.empty()) << report.problems[0].text();
  EXPECT_EQ(report.datasets, 1);
  ASSERT_EQ(report.checked.size(), 1u);
  EXPECT_EQ(report.checked[0], "CLDF.DSC: 5 cases, 13 variables (8 of them case labels) in 2 files");
}

TEST(Check, FindsEachDamage) {
  struct Case {
    const char* what;
    std::function<void(const ImportedDatabase&)> damage;
    std::vector<std::string> problems;  // all of them, in order
  } cases[] = {
      {"kind 2 records too short",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0", "CLDF01.DAT  5  8 2"); },
       {"CLDF.DSC:8: records of 8 bytes cannot hold 5 fields of 2 bytes",
        "CLDF01.DAT: the record length 8 does not divide the file size 60"}},
      {"source tables naming cases and variables the dataset lacks",
       [](const ImportedDatabase& db) {
         db.replace("CLDF.RAW", "5,3,many", "6,3,many\r\n5,14,1\r\n5");
         db.replace("CLDF.VRS", "variable,id", "number,id");
         db.replace("CLDF.SOC", "4,S4,", "x,S4,");
       },
       {"CLDF.SOC:5: case x is not a case of the dataset (1 to 5)",
        "CLDF.VRS:1: the header must begin variable,id,title,binned",
        "CLDF.RAW:5: case 6 is not a case of the dataset (1 to 5)",
        "CLDF.RAW:6: variable 14 is not a variable of the dataset (1 to 13)", "CLDF.RAW:7: fewer than 3 fields"}},
      {"labels without a format",
       [](const ImportedDatabase& db) {
         db.replace("CLDF.DSC", "CLDF.LAB    8 18 5 LABELS\r\n(8A2)", "CLDF.LAB    8 18 0 LABELS");
       },
       {"CLDF.DSC:9: the case-label entry has layout kind 0: labels are read only through a format (kind 4 or 5)"}},
      {"a format reading beyond the record",
       [](const ImportedDatabase& db) {
         db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0 DATA", "CLDF01.DAT  5 12 4 DATA\r\n(4A2,T20,A2)");
       },
       {"CLDF.DSC:9: the format reads beyond the 12 bytes of a record"}},
      {"a format giving more fields than the entry",
       [](const ImportedDatabase& db) {
         db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0 DATA", "CLDF01.DAT  5 12 4 DATA\r\n(6A2)");
       },
       {"CLDF.DSC:9: the format gives more than 5 fields a record, the entry 5 variables"}},
      {"a 25th format line",
       [](const ImportedDatabase& db) {
         std::string more;
         for (int k = 0; k < 24; ++k) more += "CLDF.LAB    1 18 5 DATA\r\n(A2)\r\n";
         db.replace("CLDF.DSC", "CLDF.LAB    8", more + "CLDF.LAB    8");
       },
       {"CLDF.DSC:57: a 25th format line: KORVEL stops the program here",
        "CLDFCBK.IDX: variables 6-29 are in no range of the index"}},
      {"151 variables in one file",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0", "CLDF01.DAT151 12 0"); },
       {"CLDF.DSC:8: 151 variables in CLDF01.DAT: a data file holds at most 150",
        "CLDF.DSC:8: records of 12 bytes cannot hold 151 fields (they need 302)",
        "CLDFCBK.IDX: variables 6-151 are in no range of the index"}},
      {"a codebook section and a bibliography entry missing",
       [](const ImportedDatabase& db) {
         std::string c = db.read("CLDFC01.TXT");
         size_t from = c.find("   3    V3"), to = c.find("   4    V4");
         db.write("CLDFC01.TXT", c.erase(from, to - from));
         std::string b = db.read("CLDFB01.TXT");
         from = b.find("QRSN#  4");
         to = b.find("QRSN#  5");
         db.write("CLDFB01.TXT", b.erase(from, to - from));
       },
       {"CLDFBIB.IDX: case 4 is without a bibliography entry",
        "CLDFCBK.IDX: variable 3 is without a codebook section"}},
      {"a codebook out of order and a line that breaks its layout",
       [](const ImportedDatabase& db) {
         db.replace("CLDFC01.TXT", "   2    V2", "   9    V2");
         db.replace("CLDFC01.TXT", "   4    V4", "  4x    V4");
       },
       {"CLDFC01.TXT:11: 3 after 9: the sections must rise, a search reads forward only",
        "CLDFC01.TXT:15: columns 1-4 are neither blank nor a number",
        "CLDFCBK.IDX: variables 2, 4 are without a codebook section"}},
      {"a part file with a case beyond the dataset",
       [](const ImportedDatabase& db) { db.write("CLDF01.LST", "1\r\n9\r\nx\r\n"); },
       {"CLDF01.LST:2: case 9 is not one of 1-5", "CLDF01.LST:3: not a case number"}},
      {"a coordinates record that is not numbers",
       [](const ImportedDatabase& db) { db.replace("CLDFCRD.DAT", "  61.010", "  61,010"); },
       {"CLDFCRD.DAT: record 2 is not two numbers of 8 characters"}},
      {"a descriptor cut after line 4",
       [](const ImportedDatabase& db) { db.write("CLDF.DSC", db.read("CLDF.DSC").substr(0, 86)); },
       {"CLDF.DSC:5: missing: the line of the base map", "CLDF.DSC:6: missing: the line of the bibliography index",
        "CLDF.DSC:7: missing: the line of the codebook index", "CLDF.DSC:8: no data-file entry",
        // Without data files the dataset has no variables for the options to name.
        "CLDFOPT.LST:6: variable 1 is beyond the 0 of the dataset",
        "CLDFOPT.LST:8: variable 1 is beyond the 0 of the dataset",
        "CLDFOPT.LST:10: variable 1 is beyond the 0 of the dataset",
        "CLDFOPT.LST:12: variable 2 is beyond the 0 of the dataset",
        "CLDFOPT.LST:14: variable 3 is beyond the 0 of the dataset",
        "CLDFOPT.LST:16: variable 4 is beyond the 0 of the dataset",
        "CLDFOPT.LST:18: variable 5 is beyond the 0 of the dataset", "CLDF.DSC:5: no base map named",
        "CLDF.DSC:6: no bibliography index named", "CLDF.DSC:7: no codebook index named"}},
      {"a missing label file",
       [](const ImportedDatabase& db) { fs::remove(db.tmp.path() / "CLDF.LAB"); },
       {"CLDF.DSC:9: case-label file CLDF.LAB not found; KORVEL ends the list of data files before this entry"}},
      {"a family file with a broken line, and too short",
       [](const ImportedDatabase& db) {
         std::string line(109, ' ');
         line.replace(0, 26, "abcd1234 lana1234 fama1234");
         db.write("CLDF.FAM", "\r\n" + line + "fama1234/lanb1234\r\n\r\n");
       },
       {"CLDF.FAM:2: the path does not end with the language: KORVEL reads no family",
        "CLDF.FAM: 3 lines for 5 cases: the cases after the last line have no family"}},
      {"a directory of 72 records",
       [](const ImportedDatabase& db) {
         std::string dir = db.read("KORVEL.DIR");
         for (int k = 0; k < 70; ++k) dir += "CLDF.DSC      again\r\n";
         db.write("KORVEL.DIR", dir);
       },
       {"KORVEL.DIR:72: beyond the 71 records KORVEL reads: this dataset is never offered"}},
  };
  for (const auto& c : cases) {
    ImportedDatabase db;
    c.damage(db);
    EXPECT_EQ(db.problems(), c.problems) << c.what;
  }
}

TEST(Check, AMissingDirectory) {
  TempFolder empty;
  CheckReport report;
  checkDatabase(empty.path(), report);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].text(), "KORVEL.DIR: not found");
}

}  // namespace
}  // namespace korvel::db
