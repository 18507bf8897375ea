/*
 * Imports a small dataset into a temporary folder, damages one or more of its files, and compares
 * the checker's whole problem list with the one expected. The two table tests run the same cycle
 * for each row: a fresh import, the row's damage, a check, then a comparison of texts and their
 * order. Two plain tests cover an import left as it is and a folder without KORVEL.DIR. Many
 * expected line numbers, sizes and variable ranges follow from the imported files, so a change to
 * the fixture or the importer can shift them.
 */
#include "dbtool/check.h"

#include <gtest/gtest.h>

#include <functional>

#include "dbtool/import.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

namespace fs = std::filesystem;
using korvel::testing::TempFolder;

// Built from the path of this source file, two folders up and then down into tests. If the build
// passes a relative path, the tests find the fixture only when run from the folder that path
// starts at.
const fs::path Fixture = fs::path(__FILE__).parent_path().parent_path() / "tests" / "dbtool" / "cldf";

// A database made by importing the made-up CLDF folder, to be damaged by a test.
struct ImportedDatabase {
  // Holds the imported files for as long as the struct lives. The helpers below change files in
  // this folder and not the member itself, which is why they can be const and a damage function
  // can take a const reference.
  TempFolder tmp;
  // The import is tested with EXPECT_TRUE because the ASSERT forms return from the function, which
  // a constructor does not allow. After a failed import the test therefore goes on, and the
  // comparisons that follow may fail as well.
  ImportedDatabase() {
    std::vector<std::string> report;
    Problem problem;
    EXPECT_TRUE(importDataset({Fixture, tmp.path(), ""}, report, problem)) << problem.text();
  }
  std::string read(const std::string& name) const { return tmp.read(name); }
  // The bytes become the whole content of the file: a case that wants to add to a file reads it
  // first and writes the sum.
  void write(const std::string& name, const std::string& bytes) const { tmp.write(name, bytes); }
  // Changes the first occurrence only, so the search text must be long enough to hit the intended
  // line. Line ends inside it are spelled \r\n, as the files hold them.
  void replace(const std::string& name, const std::string& from, const std::string& to) const {
    std::string text = read(name);
    size_t at = text.find(from);
    // A text that is not found ends this helper with the file unchanged, but not the damage
    // function or the test that called it. The case then goes on with less damage than planned,
    // and this failure names the text that was searched for.
    ASSERT_NE(at, std::string::npos) << from;
    write(name, text.replace(at, from.size(), to));
  }
  // Starts from an empty report on each call and keeps the checker's order, so a comparison with
  // the result also notices a problem too many or two that changed places.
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
  // The streamed text is evaluated only when the expectation fails, so problems[0] is not touched
  // while the list is empty.
  EXPECT_TRUE(report.problems.empty()) << report.problems[0].text();
  EXPECT_EQ(report.datasets, 1);
  // Must be an ASSERT: with an empty list the next line would index past the end.
  ASSERT_EQ(report.checked.size(), 1u);
  // The 13 variables are the 5 of CLDF01.DAT and the 8 of CLDF.LAB. The codebook cases below speak
  // of variables 1-5 only, since labels need no section.
  EXPECT_EQ(report.checked[0], "CLDF.DSC: 5 cases, 13 variables (8 of them case labels) in 2 files");
}

// Damage that shows in how files relate: counts against record sizes, formats against entries,
// indexes against the data. One change often gives several problems, and a row must list the
// consequences too.
TEST(Check, FindsEachDamage) {
  struct Case {
    // Printed when the comparison fails; it is the only thing that tells which row it was.
    const char* what;
    // Runs once on a database imported for this row alone, so it can rely on the untouched files
    // and need not restore anything.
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
         // The format line goes together with the kind. An entry of kind 0 has none after it, so a
         // (8A2) left behind would be taken for the next data-file entry.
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
         // The reverse of the case before: six fields of 2 bytes fit the 12-byte record exactly,
         // so only the count, 6 against 5, is wrong.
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
         // Cuts from the heading of variable 3 up to that of variable 4, so the sections on both
         // sides stay whole and still rise. The bibliography is cut the same way between cases 4
         // and 5.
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
         // With the second heading turned into 9, the next one, 3, is the one that falls back and
         // is reported. Variable 3 still counts as having its section; 2 has lost its number here,
         // and 4 loses it through the next replacement.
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
         // The path starts in column 110, after 109 columns of which the first 26 are filled. The
         // text put in is exactly 26 characters long, so the replacement keeps the width and the
         // path stays in place.
         std::string line(109, ' ');
         line.replace(0, 26, "abcd1234 lana1234 fama1234");
         db.write("CLDF.FAM", "\r\n" + line + "fama1234/lanb1234\r\n\r\n");
       },
       {"CLDF.FAM:2: the path does not end with the language: KORVEL reads no family",
        "CLDF.FAM: 3 lines for 5 cases: the cases after the last line have no family"}},
      {"a directory of 72 records",
       [](const ImportedDatabase& db) {
         // The imported directory has 2 lines, the title and one dataset, so 70 more make 72, one
         // past the limit. The repeats name a sound descriptor and therefore add no problems of
         // their own.
         std::string dir = db.read("KORVEL.DIR");
         for (int k = 0; k < 70; ++k) dir += "CLDF.DSC      again\r\n";
         db.write("KORVEL.DIR", dir);
       },
       {"KORVEL.DIR:72: beyond the 71 records KORVEL reads: this dataset is never offered"}},
  };
  // The database is built inside the loop because damage stays on disk: sharing one would carry a
  // row's problems into the next. EXPECT_EQ lets the remaining rows run after a mismatch.
  for (const auto& c : cases) {
    ImportedDatabase db;
    c.damage(db);
    EXPECT_EQ(db.problems(), c.problems) << c.what;
  }
}

// Lines and files that break the program's column rules, one file at a time.
TEST(Check, FindsEachBrokenLine) {
  struct Case {
    const char* what;
    std::function<void(const ImportedDatabase&)> damage;
    std::vector<std::string> problems;  // all of them, in order
  } cases[] = {
      {"an empty directory",
       [](const ImportedDatabase& db) { db.write("KORVEL.DIR", ""); },
       {"KORVEL.DIR: empty: no title record and no dataset"}},
      {"a directory with its title only",
       [](const ImportedDatabase& db) { db.write("KORVEL.DIR", "I29B-DB       Datasets\r\n"); },
       {"KORVEL.DIR: lists no dataset (line 1 is the title record)"}},
      {"a directory line without a name, and a title longer than a line",
       [](const ImportedDatabase& db) {
         db.write("KORVEL.DIR", std::string(9000, 'T') + "\r\n              no name\r\n" + "CLDF.DSC      cldf\r\n");
       },
       {"KORVEL.DIR:1: longer than 8192 characters: KORVEL passes over the rest of the line",
        "KORVEL.DIR:2: no descriptor name in columns 1-14"}},
      {"an empty descriptor", [](const ImportedDatabase& db) { db.write("CLDF.DSC", ""); }, {"CLDF.DSC: empty"}},
      {"more cases than the field holds",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "     5 SOCIETIES", " 40000 SOCIETIES"); },
       // The parts are then measured against the 0 cases the program reads.
       {"CLDF.DSC:1: the number of cases 40000 is above 32767, the most the field holds: KORVEL reads it as 0",
        "CLDF01.LST:1: case 1 is not one of 1-0", "CLDF01.LST:2: case 3 is not one of 1-0",
        "CLDF02.LST:1: case 2 is not one of 1-0", "CLDF02.LST:2: case 4 is not one of 1-0"}},
      {"no number of cases",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "     5 SOCIETIES", "  five SOCIETIES"); },
       {"CLDF.DSC:1: columns 1-6 do not hold the number of cases", "CLDF01.LST:1: case 1 is not one of 1-0",
        "CLDF01.LST:2: case 3 is not one of 1-0", "CLDF02.LST:1: case 2 is not one of 1-0",
        "CLDF02.LST:2: case 4 is not one of 1-0"}},
      {"an entry without its variable count",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0", "CLDF01.DAT  x 12 0"); },
       {"CLDF.DSC:8: columns 11-13 do not hold the number of variables", "CLDF.DSC:8: no data-file entry",
        "CLDFOPT.LST:6: variable 1 is beyond the 0 of the dataset",
        "CLDFOPT.LST:8: variable 1 is beyond the 0 of the dataset",
        "CLDFOPT.LST:10: variable 1 is beyond the 0 of the dataset",
        "CLDFOPT.LST:12: variable 2 is beyond the 0 of the dataset",
        "CLDFOPT.LST:14: variable 3 is beyond the 0 of the dataset",
        "CLDFOPT.LST:16: variable 4 is beyond the 0 of the dataset",
        "CLDFOPT.LST:18: variable 5 is beyond the 0 of the dataset"}},
      {"an entry without its record length and layout kind",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0", "CLDF01.DAT  5 xx x"); },
       {"CLDF.DSC:8: columns 14-16 do not hold the record length",
        "CLDF.DSC:8: columns 17-18 do not hold the layout kind",
        "CLDF.DSC:8: records of 0 bytes cannot hold 5 fields (they need 10)",
        "CLDF.DSC:8: record length 0 for CLDF01.DAT"}},
      {"a layout kind beyond 5",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF.LAB    8 18 5", "CLDF.LAB    8 18 7"); },
       {"CLDF.DSC:9: layout kind 7 is none of 0-5 (KORVEL reads its records one after another)"}},
      {"a record length of 0",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0", "CLDF01.DAT  5  0 0"); },
       {"CLDF.DSC:8: records of 0 bytes cannot hold 5 fields (they need 10)",
        "CLDF.DSC:8: record length 0 for CLDF01.DAT"}},
      {"a record that ends before its fields",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0", "CLDF01.DAT  6 12 0"); },
       {"CLDF01.DAT:1: record 1 holds 10 bytes before its line end, the 6 fields need 12",
        "CLDFCBK.IDX: variable 6 is in no range of the index"}},
      {"the last entry without its format line",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "LABELS\r\n(8A2)\r\n", "LABELS\r\n"); },
       {"CLDF.DSC:9: the format line of CLDF.LAB is missing; KORVEL ends the list of data files before this entry"}},
      {"a format line that does not parse",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "(8A2)", "(8Q2)"); },
       {"CLDF.DSC:10: the format line of CLDF.LAB does not parse: (8Q2); KORVEL ends the list of data files before "
        "this entry"}},
      {"72 data files",
       [](const ImportedDatabase& db) {
         std::string more;
         for (int k = 0; k < 71; ++k) more += "CLDF01.DAT  5 12 0 DATA\r\n";
         db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0 DATA\r\n", more);
       },
       {"CLDF.DSC:79: more than 71 data files: this entry and those after it are not read",
        "CLDFCBK.IDX: variables 6-355 are in no range of the index"}},
      {"variables past 2000",
       [](const ImportedDatabase& db) {
         // 150 variables is the most one file may have, so no entry breaks that limit, but 14 of
         // them make 2100 and pass 2000. Their records do break a rule: 150 fields of 2 bytes need
         // 300 bytes, and 12 are given.
         std::string more;
         for (int k = 0; k < 14; ++k) more += "CLDF01.DAT150 12 0 DATA\r\n";
         db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0 DATA\r\n", more);
       },
       [] {
         // The list is built by a function called on the spot, since 14 of its texts differ only
         // in the line number. The problem of the total comes before those of the entries.
         std::vector<std::string> out = {"CLDF.DSC: data variables up to 2100: those above 2000 cannot be chosen"};
         for (int line = 8; line <= 21; ++line)
           out.push_back("CLDF.DSC:" + std::to_string(line) +
                         ": records of 12 bytes cannot hold 150 fields (they need 300)");
         out.push_back("CLDFCBK.IDX: variables 6-2100 are in no range of the index");
         return out;
       }()},
      {"variable options short of their fixed lines, and a title without its list",
       [](const ImportedDatabase& db) { db.write("CLDFOPT.LST", "Variables typed\r\n 1,-5\r\nBibliography\r\n"); },
       {"CLDFOPT.LST: fewer than the two fixed options (4 lines)", "CLDFOPT.LST:3: a title line without its list"}},
      {"variable options whose lists are broken",
       [](const ImportedDatabase& db) {
         db.replace("CLDFOPT.LST", " 1,-5\r\nSettlement", " x\r\nSettlement");
         db.replace("CLDFOPT.LST", "Settlement (1)\r\n 1\r\n", "Settlement (1)\r\n\r\n");
         // From 4 to 2 is a range that falls. Both numbers are variables of the dataset, so
         // nothing else is reported for the line.
         db.replace("CLDFOPT.LST", "Economy (1)\r\n 1\r\n", "Economy (1)\r\n 4,-2\r\n");
         std::string many;
         // The values run 2, 3, 4, 5, 1 and over again, so they stay within the 5 data variables
         // and only the count of 150 is wrong. The first has a blank before it instead of a comma.
         for (int v = 1; v <= 150; ++v) many += (v > 1 ? "," : " ") + std::to_string(v % 5 + 1);
         db.replace("CLDFOPT.LST", "Politics (1)\r\n 2\r\n", "Politics (1)\r\n" + many + "\r\n");
       },
       {"CLDFOPT.LST:6: not a list of numbers in fields of 6 columns", "CLDFOPT.LST:8: an empty list",
        "CLDFOPT.LST:10: a range that does not rise", "CLDFOPT.LST:12: 150 variables: at most 149 can be taken"}},
      {"a parts list short of its fixed lines",
       [](const ImportedDatabase& db) { db.write("CLDFPRT.LST", "ALL\r\n"); },
       {"CLDFPRT.LST: fewer than the two fixed lines (whole sample, typed numbers)"}},
      {"parts without a file, with a missing file, and past the last line read",
       [](const ImportedDatabase& db) {
         std::string parts = db.read("CLDFPRT.LST") + "              no file\r\nGONE.LST      gone\r\n";
         for (int k = 0; k < 100; ++k) parts += "CLDF01.LST    again\r\n";
         db.write("CLDFPRT.LST", parts);
       },
       {"CLDFPRT.LST:5: no part file named", "CLDFPRT.LST:6: part file GONE.LST not found",
        "CLDFPRT.LST:101: beyond the 100 lines KORVEL reads"}},
      {"coordinates that are not whole records",
       [](const ImportedDatabase& db) { db.write("CLDFCRD.DAT", db.read("CLDFCRD.DAT") + "  1.0"); },
       {"CLDFCRD.DAT: the file size 85 is not a whole number of 16-byte records"}},
      {"a base map cut short",
       [](const ImportedDatabase& db) { db.write("CLDFWLD.MAP", db.read("CLDFWLD.MAP").substr(0, 100)); },
       {"CLDFWLD.MAP: 4 lines: a base map has 28 (3 title lines, 24 rows, 1 title)"}},
      {"index lines without numbers, with an empty range, without a file and with a missing file",
       [](const ImportedDatabase& db) {
         // Four lines, each broken in its own way. The last two do give the range 1-5, so its
         // variables are reported as without a section; where no line gives a range, the text is
         // "in no range of the index" instead.
         db.write("CLDFCBK.IDX", "   1   x CLDFC01.TXT\r\n   5   1 CLDFC01.TXT\r\n   1   5\r\n   1   5 GONE.TXT\r\n");
       },
       {"CLDFCBK.IDX:1: columns 1-8 are not two numbers of 4 columns", "CLDFCBK.IDX:2: the range 5-1 is empty",
        "CLDFCBK.IDX:3: no file named in columns 10-23", "CLDFCBK.IDX:4: codebook GONE.TXT not found",
        "CLDFCBK.IDX: variables 1-5 are without a codebook section"}},
      {"an auxiliary file that is not there",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDFCRD.DAT", "GONE.DAT"); },
       {"CLDF.DSC:3: coordinates file GONE.DAT not found"}},
      {"a bibliography index naming a file that is not there",
       [](const ImportedDatabase& db) { db.write("CLDFBIB.IDX", "   1   5 GONE.TXT\r\n"); },
       {"CLDFBIB.IDX:1: bibliography GONE.TXT not found", "CLDFBIB.IDX: cases 1-5 are without a bibliography entry"}},
      {"a map set naming a negative society, a blank part line, a blank latitude and a negative option",
       [](const ImportedDatabase& db) {
         // Only the society is wrong: -1 is a readable number, so the line passes as three numbers
         // and fails against the range 1-5.
         db.write("CLDFMAP.SET", " -1  5  9\r\n");
         db.write("CLDF01.LST", "1\r\n   \r\n");
         // Eight blanks keep the record at 16 bytes, so the file size still fits. A blank
         // coordinate counts as no number, not as 0.
         db.replace("CLDFCRD.DAT", "  12.500", "        ");
         // A negative number closes a range, and here none was opened before it, so it is reported
         // as a range that does not rise.
         db.replace("CLDFOPT.LST", "Settlement (1)\r\n 1\r\n", "Settlement (1)\r\n -3\r\n");
       },
       {"CLDFOPT.LST:8: a range that does not rise", "CLDF01.LST:2: not a case number",
        "CLDFCRD.DAT: record 1 is not two numbers of 8 characters", "CLDFMAP.SET:1: society -1 is not one of 1-5"}},
      {"a data-file entry without its file name",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0", "            5 12 0"); },
       {"CLDF.DSC:8: no data file named in columns 1-10"}},
      {"a map set whose row is not a number, a part naming case 0, an index line without its first number",
       [](const ImportedDatabase& db) {
         // Breaks the middle field of the three; a later case breaks the first and the last.
         db.write("CLDFMAP.SET", "  1  x  9\r\n");
         db.write("CLDF01.LST", "0\r\n");
         // The only line of the index gives no range, so the cases are in no range at all, unlike
         // a line with a good range and a file that is not there.
         db.write("CLDFBIB.IDX", "   x   5 CLDFB01.TXT\r\n");
       },
       {"CLDF01.LST:1: case 0 is not one of 1-5", "CLDFMAP.SET:1: columns 1-9 are not three numbers of 3 columns",
        "CLDFBIB.IDX:1: columns 1-8 are not two numbers of 4 columns",
        "CLDFBIB.IDX: cases 1-5 are in no range of the index"}},
      {"a bibliography whose case number is not a number",
       [](const ImportedDatabase& db) { db.replace("CLDFB01.TXT", "QRSN#  4", "QRSN# x4"); },
       {"CLDFB01.TXT:11: columns 6-8 are neither blank nor a number",
        "CLDFBIB.IDX: case 4 is without a bibliography entry"}},
      {"a wide bibliography key whose case number is not a number, and one that is",
       [](const ImportedDatabase& db) {
         // The sign after QRSN sets the width of the number: columns 6-8 after #, columns 6-10
         // after +. Here the x stands in column 8, and the 4 in column 10 does not rescue the
         // field.
         db.replace("CLDFB01.TXT", "QRSN#  4", "QRSN+  x 4");
         // A well-formed wide key, with its 3 in column 10. Case 3 is absent from the expected
         // list, which shows that the wide form is read.
         db.replace("CLDFB01.TXT", "QRSN#  3", "QRSN+    3");
       },
       {"CLDFB01.TXT:11: columns 6-10 are neither blank nor a number",
        "CLDFBIB.IDX: case 4 is without a bibliography entry"}},
      {"a blank number of cases",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "     5 SOCIETIES", "       SOCIETIES"); },
       {"CLDF.DSC:1: columns 1-6 do not hold the number of cases", "CLDF01.LST:1: case 1 is not one of 1-0",
        "CLDF01.LST:2: case 3 is not one of 1-0", "CLDF02.LST:1: case 2 is not one of 1-0",
        "CLDF02.LST:2: case 4 is not one of 1-0"}},
      {"a number of cases of 0",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "     5 SOCIETIES", "     0 SOCIETIES"); },
       {"CLDF.DSC:1: columns 1-6 do not hold the number of cases", "CLDF01.LST:1: case 1 is not one of 1-0",
        "CLDF01.LST:2: case 3 is not one of 1-0", "CLDF02.LST:1: case 2 is not one of 1-0",
        "CLDF02.LST:2: case 4 is not one of 1-0"}},
      // The program ends the list of data files at a count below 1; the check
      // once took the entry, and a count below the variables before it made
      // the dataset's variable count negative.
      {"a negative variable count",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "CLDF.LAB    8", "CLDF.LAB   -8"); },
       {"CLDF.DSC:9: the number of variables -8 in columns 11-13 is below 0: KORVEL ends the list of data files "
        "here"}},
      {"an empty data file",
       [](const ImportedDatabase& db) { db.write("CLDF01.DAT", ""); },
       {"CLDF01.DAT: 0 records for 5 cases: the others cannot be read"}},
      {"data read a line a case, with lines for fewer cases",
       [](const ImportedDatabase& db) {
         // Kind 5 takes a format line, so one is added after the entry. (5A2) gives the 5 fields
         // the entry states, which leaves the number of lines as the only problem.
         db.replace("CLDF.DSC", "CLDF01.DAT  5 12 0 DATA", "CLDF01.DAT  5 12 5 DATA\r\n(5A2)");
         // A record is 10 bytes of fields and 2 of line end, so 36 bytes are 3 whole lines out of
         // the 5.
         db.write("CLDF01.DAT", db.read("CLDF01.DAT").substr(0, 36));
       },
       {"CLDF01.DAT: 3 lines for 5 cases"}},
      {"a label format that takes more steps than KORVEL allows",
       [](const ImportedDatabase& db) { db.replace("CLDF.DSC", "(8A2)", "(999(999(1X)),8A2)"); },
       {"CLDF.DSC: KORVEL cannot read a line of the case-label file (\" Error reading Society LABELS \")"}},
      {"a base map larger than is checked",
       [](const ImportedDatabase& db) {
         // With its line end the line has 8002 bytes, and 8400 of them make 67,216,800, just over
         // the 67,108,864 of 64 MiB. The count must rise if the line is made shorter.
         const std::string line = std::string(8000, 'x') + "\r\n";
         std::string big;
         // Takes the full size at once, so that the text is not copied again and again while it
         // grows past 64 MiB.
         big.reserve(8400 * line.size());
         for (int k = 0; k < 8400; ++k) big += line;
         db.write("CLDFWLD.MAP", big);
       },
       {"CLDFWLD.MAP: larger than 64 MiB: only its first 64 MiB are checked"}},
      {"map-set lines whose society or column is not a number, and a longitude left blank",
       [](const ImportedDatabase& db) {
         db.write("CLDFMAP.SET", "  x  5  9\r\n  1  5  x\r\n");
         // The second half of a coordinates record is tested for blanks too; the earlier case
         // blanked the first half of record 1.
         db.replace("CLDFCRD.DAT", "-161.550", "        ");
       },
       {"CLDFCRD.DAT: record 2 is not two numbers of 8 characters",
        "CLDFMAP.SET:1: columns 1-9 are not three numbers of 3 columns",
        "CLDFMAP.SET:2: columns 1-9 are not three numbers of 3 columns"}},
  };
  // Same loop as in the test above, with a fresh import for each row.
  for (const auto& c : cases) {
    ImportedDatabase db;
    c.damage(db);
    EXPECT_EQ(db.problems(), c.problems) << c.what;
  }
}

// Uses a bare temporary folder, since an imported database has a directory file. Without that file
// nothing else can be found, so a single problem is expected and no follow-up ones.
TEST(Check, AMissingDirectory) {
  TempFolder empty;
  CheckReport report;
  checkDatabase(empty.path(), report);
  // Stops the test when the count is wrong, so that the next line does not index an empty list.
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].text(), "KORVEL.DIR: not found");
}

}  // namespace
}  // namespace korvel::db
