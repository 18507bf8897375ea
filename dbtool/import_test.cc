#include "dbtool/import.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "core/memory_files.h"
#include "dbtool/export.h"
#include "dbtool/write_files.h"
#include "tests/memory_write_folder.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

namespace fs = std::filesystem;
using korvel::testing::TempFolder;

// Found from the path of this source file, two levels up and then down into the tests, so the
// source tree must still be in place when the tests run.
const fs::path Fixture = fs::path(__FILE__).parent_path().parent_path() / "tests" / "dbtool" / "cldf";

// Binary mode keeps CR LF as it stands, which the exact comparisons need. A file that cannot be
// opened reads as an empty string.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The order of the members matters: `db` is made from tmp.path(), so `tmp` has to come first. The
// folder's name shows up in upper case as the title MYDB.
struct Imported {
  TempFolder tmp;
  fs::path db = tmp.path() / "mydb";
  std::vector<std::string> report;
  Problem problem;

  // The import refuses a database folder that does not exist, so it is created before any run.
  Imported() { fs::create_directory(db); }
  bool run(const fs::path& cldf, const std::string& title = "") {
    // importDataset() appends to the report, so a second run in the same folder would otherwise
    // still show the lines of the first.
    report.clear();
    return importDataset({cldf, db, title}, report, problem);
  }
  std::string file(const std::string& name) const { return readAll(db / name); }
};

TEST(Import, WritesADatasetTheProgramCanRead) {
  Imported im;
  ASSERT_TRUE(im.run(Fixture)) << im.problem.text();
  EXPECT_EQ(im.file("KORVEL.DIR"),
            "MYDB          Datasets imported with korvel-db\r\n"
            "CLDF.DSC      cldf: 5 societies, 5 variables\r\n");
  // The record lengths follow from the counts: 5 variables give 2 * 5 + 2 = 12, and 8 label pieces
  // give 2 * 8 + 2 = 18.
  EXPECT_EQ(im.file("CLDF.DSC"),
            "     5 SOCIETIES    CLDF CLDF     CLDFOPT.LST\r\n"
            "CLDFPRT.LST\r\nCLDFCRD.DAT\r\nCLDFMAP.SET\r\nCLDFWLD.MAP\r\nCLDFBIB.IDX\r\nCLDFCBK.IDX\r\n"
            "CLDF01.DAT  5 12 0 DATA\r\n"
            "CLDF.LAB    8 18 5 LABELS\r\n"
            "(8A2)\r\n");
  // V1: the first row with a value; V2: "100" and "ab" renumbered after the kept " 0";
  // V3: 40, 40, 250.5 binned by rank; V4: by code, by name, and a value of its own.
  EXPECT_EQ(im.file("CLDF01.DAT"),
            " 2 1 1 1 .\r\n"
            " 1 2 7 2 .\r\n"
            " 3 0 1 3 .\r\n"
            " 3 . . . .\r\n"
            " . . . . 2\r\n");
  // Each label is 16 bytes before its line end: short names are padded, the fourth is cut, and the
  // accented letter counts as one byte.
  EXPECT_EQ(im.file("CLDF.LAB"),
            "Aramu           \r\nBelk, Northern  \r\nTj\x89va           \r\nOskol River peop\r\nWunai           \r\n");
  // Five records of 16 bytes with nothing between them. The fourth is the 90 N 0 E that stands in
  // for unusable coordinates, and -161.550 fills its 8 columns completely, so it touches the value
  // before it.
  EXPECT_EQ(im.file("CLDFCRD.DAT"), "  12.500  -3.250  61.010-161.550 -33.900  18.400  90.000   0.000   0.000 179.900");
  // The two regions cover four of the five societies; the fifth belongs to no region and appears
  // only under ALL.
  EXPECT_EQ(im.file("CLDFPRT.LST"),
            "ALL           All 5 societies of the dataset\r\n"
            "TYPED         Societies typed by their case numbers, ranges such as 3,-9 allowed\r\n"
            "CLDF01.LST    Western Lowlands (2 societies)\r\n"
            "CLDF02.LST    Northern Coast (2 societies)\r\n");
  EXPECT_EQ(im.file("CLDF01.LST"), "1\r\n3\r\n");
  EXPECT_EQ(im.file("CLDF02.LST"), "2\r\n4\r\n");
  // Variables 1 and 5 each have two categories and so appear in two sets. The pair 4,5 is not
  // shortened to a range, while 1 to 5 is.
  EXPECT_EQ(im.file("CLDFOPT.LST"),
            "Variables typed by their numbers\r\n such as 1,-5,12\r\n"
            "Bibliography of the chosen societies\r\n\r\n"
            "All variables (5)\r\n 1,-5\r\n"
            "Settlement (1)\r\n 1\r\n"
            "Economy (1)\r\n 1\r\n"
            "Politics (1)\r\n 2\r\n"
            "Demography (1)\r\n 3\r\n"
            "Kinship (2)\r\n 4,5\r\n"
            "Ritual (1)\r\n 5\r\n");
  EXPECT_EQ(im.file("CLDFMAP.SET"), "");
  EXPECT_EQ(im.file("CLDFCBK.IDX"), "   1   5 CLDFC01.TXT\r\n");
  std::string codebook = im.file("CLDFC01.TXT");
  EXPECT_NE(codebook.find("   2    V2     Ranked leadership\r\n"
                          "           .   Missing data\r\n"
                          "           0   None: No leaders\r\n"
                          "           1   was 100: Hereditary: Leaders by descent\r\n"
                          "           2   was ab: Elected: Leaders chosen by vote\r\n"
                          "   3    V3     Group size\r\n"
                          "           .   Missing data\r\n"
                          "           1   40 persons (2 societies)\r\n"
                          "           7   250.5 persons (1 society)\r\n"),
            std::string::npos)
      << codebook;
  EXPECT_EQ(im.file("CLDFBIB.IDX"), "   1   5 CLDFB01.TXT\r\n");
  std::string bibliography = im.file("CLDFB01.TXT");
  // Covers a source with an entry, a society without sources, and a key with no entry, which is
  // printed as it is.
  EXPECT_NE(bibliography.find("QRSN#  3Tj\x89va (S3)\r\n"
                              "        M\x81ller, K. and Malek, P. (1931) Notes on the Tj\x89va. Field Notes\r\n"
                              "QRSN#  4Oskol River people (S4)\r\n"
                              "        No sources given\r\n"
                              "QRSN#  5Wunai (S5)\r\n"
                              "        nosuchkey\r\n"
                              "        Ortiz, M. (2001) Rites of Passage\r\n"),
            std::string::npos)
      << bibliography;
  std::string base = im.file("CLDFWLD.MAP");
  // Three title lines, 24 rows of land and the line below the map make 28.
  EXPECT_EQ(std::count(base.begin(), base.end(), '\n'), 28);

  // The report names what changed.
  std::string report;
  // Joined into one text, so that the search below depends neither on the order of the lines nor
  // on their full wording.
  for (const auto& line : im.report) report += line + "\n";
  for (const char* expected :
       {"V2: code \"100\" written as \" 1\"", "V2: code \"ab\" written as \" 2\"",
        "data.csv:16: value \"many\" of V3 for S5 is not a number: written as missing", "2 data rows not used",
        "society S4 has no usable coordinates", "source nosuchkey is not in sources.bib",
        "character \xC5\x82 (U+0142) written as \"l\", 3 times"})
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
}

// In the second run all names starting with "cldf" are taken, so the prefix gives up its last
// letter for a number and becomes CLD2. The first run's data must come out unchanged.
TEST(Import, ASecondDatasetExtendsTheDirectoryAndOverwritesNothing) {
  Imported im;
  ASSERT_TRUE(im.run(Fixture)) << im.problem.text();
  std::string firstData = im.file("CLDF01.DAT");
  ASSERT_TRUE(im.run(Fixture, "The same societies again")) << im.problem.text();
  EXPECT_EQ(im.file("KORVEL.DIR"),
            "MYDB          Datasets imported with korvel-db\r\n"
            "CLDF.DSC      cldf: 5 societies, 5 variables\r\n"
            "CLD2.DSC      The same societies again\r\n");
  EXPECT_EQ(im.file("CLDF01.DAT"), firstData);
  EXPECT_EQ(im.file("CLD201.DAT"), firstData);
  // The first 48 bytes are the first line, its CR LF and one byte of the next. In the title CLDF
  // CLD2, the second word is the new prefix.
  EXPECT_EQ(im.file("CLD2.DSC").substr(0, 48), "     5 SOCIETIES    CLDF CLD2     CLD2OPT.LST\r\nC");
}

TEST(Import, ANewListIsTitledWithTheFolderNameHoweverItIsTyped) {
  for (const char* spelling : {"", "/", "/.", "/./", "/../mydb"}) {
    Imported im;
    std::vector<std::string> report;
    Problem problem;
    ASSERT_TRUE(importDataset({Fixture, im.db.string() + spelling, ""}, report, problem)) << problem.text();
    EXPECT_EQ(im.file("KORVEL.DIR").substr(0, 16), "MYDB          Da") << spelling;
  }
}

TEST(Import, ADirectoryWithoutALineEndIsExtendedOnANewLine) {
  Imported im;
  {
    // Written in lower case and without a final line end, to test both the search for the
    // directory under any case and the line end added before the new record.
    std::ofstream out(im.db / "korvel.dir", std::ios::binary);
    out << "OLD TITLE     title\r\nOLD.DSC       an old dataset";
  }
  ASSERT_TRUE(im.run(Fixture)) << im.problem.text();
  EXPECT_EQ(im.file("korvel.dir"),
            "OLD TITLE     title\r\nOLD.DSC       an old dataset\r\nCLDF.DSC      cldf: 5 societies, 5 variables\r\n");
  // Where the file system ignores letter case, both names lead to the same file, and equivalent()
  // lets that pass; a separate second file fails the test.
  EXPECT_FALSE(fs::exists(im.db / "KORVEL.DIR") && !fs::equivalent(im.db / "KORVEL.DIR", im.db / "korvel.dir"));
}

// A copy of the fixture with one file replaced.
fs::path brokenCopy(const TempFolder& tmp, const std::string& file, const std::string& content) {
  fs::path copy = tmp.path() / "cldf";
  fs::create_directory(copy);
  for (const auto& e : fs::directory_iterator(Fixture)) fs::copy_file(e.path(), copy / e.path().filename());
  if (content == "<none>") {
    fs::remove(copy / file);
  } else if (content == "<folder>") {
    fs::remove(copy / file);
    fs::create_directory(copy / file);
  } else if (content == "<too large>") {
    // Sparse: nothing is written to the disk.
    std::ofstream(copy / file, std::ios::binary | std::ios::trunc) << "ID,Name\n";
    fs::resize_file(copy / file, MaxWholeFileBytes + 1);
  } else {
    std::ofstream out(copy / file, std::ios::binary | std::ios::trunc);
    out << content;
  }
  return copy;
}

TEST(Import, MalformedInputIsRefusedAndNothingIsWritten) {
  struct Case {
    const char* file;
    const char* content;
    const char* problem;
  } cases[] = {
      {"codes.csv", "<none>", "codes.csv: cannot be read (the folder must hold it)"},
      {"data.csv", "Soc_ID,Var_ID,Value\nS1,V1,1\nS9,V1,1\n", "data.csv:3: society S9 is not in societies.csv"},
      {"data.csv", "Soc_ID,Var_ID,Value\nS1,V7,1\n", "data.csv:2: variable V7 is not in variables.csv"},
      {"data.csv", "Soc_ID,Var_ID,Value,Code_ID\nS1,V1,1,V2-0\n",
       "data.csv:2: code V2-0 of variable V1 is not in codes.csv"},
      {"data.csv", "Soc_ID,Value\nS1,1\n", "data.csv:1: no column Var_ID"},
      {"societies.csv", "ID,Name\nS1,\"Aramu\nS2,Belk\n", "societies.csv:2: a quoted field is not closed"},
      {"societies.csv", "ID,Name\nS1,A\nS1,B\n", "societies.csv:3: society S1 is listed twice"},
      {"variables.csv", "ID,Name,type\nV1,x,Nominal\n",
       "variables.csv:2: variable type \"Nominal\" is none of Categorical, Ordinal, Continuous"},
      {"sources.bib", "@book{a,\n  title = {open\n", "sources.bib:2: the value of title in entry a is not closed"},
      {"societies.csv", "ID,Name\nS1,A\n,B\n", "societies.csv:3: a society without an ID"},
      {"societies.csv", "ID,Name\n", "societies.csv: no societies"},
      {"variables.csv", "ID,Name\nV1,x\n,y\n", "variables.csv:3: a variable without an ID"},
      {"variables.csv", "ID,Name\nV1,x\nV1,y\n", "variables.csv:3: variable V1 is listed twice"},
      {"variables.csv", "ID,Name\n", "variables.csv: no variables"},
      {"codes.csv", "ID,Var_ID,Name\nV9-1,V9,x\n", "codes.csv:2: variable V9 is not in variables.csv"},
      {"codes.csv", "ID,Var_ID,Name\n,V1,x\n", "codes.csv:2: a code without an ID"},
      {"codes.csv", "ID,Var_ID,Name\nV1-1,V1,x\nV1-1,V1,y\n", "codes.csv:3: code V1-1 is listed twice"},
      {"sources.bib", "@book{a, title = {caf\xe9}}\n", "sources.bib:1: not UTF-8 text"},
      {"data.csv", "Soc_ID,Var_ID,Value,Code_ID\nS1,V1,1,V1-99\n",
       "data.csv:2: code V1-99 of variable V1 is not in codes.csv"},
      // A folder where a file should be, and a file larger than is read whole.
      {"societies.csv", "<folder>", "societies.csv: cannot be read (the folder must hold it)"},
      {"data.csv", "<folder>", "data.csv: cannot be read (the folder must hold it)"},
      {"sources.bib", "<folder>", "sources.bib: cannot be read"},
      {"variables.csv", "<too large>",
       "variables.csv: is larger than 64 MiB (67108865 bytes), the most korvel-db reads of one file"},
  };
  for (const auto& c : cases) {
    Imported im;
    fs::path cldf = brokenCopy(im.tmp, c.file, c.content);
    EXPECT_FALSE(im.run(cldf)) << c.file;
    EXPECT_EQ(im.problem.text(), c.problem);
    EXPECT_TRUE(fs::is_empty(im.db)) << c.problem;
  }
}

// What the files cannot hold is said in the report, and a dataset that
// fits says so.
TEST(Import, TheReportSaysWhatTheFilesCannotHold) {
  {
    // 10,001 societies in 100 regions.
    Imported im;
    std::string societies = "ID,Name,region\n", data = "Soc_ID,Var_ID,Value\n";
    for (int k = 1; k <= 10001; ++k) {
      societies += "S" + std::to_string(k) + ",n,r" + std::to_string(k % 100) + "\n";
      data += "S" + std::to_string(k) + ",V1,1\n";
    }
    fs::path cldf = brokenCopy(im.tmp, "societies.csv", societies);
    std::ofstream(cldf / "data.csv", std::ios::binary | std::ios::trunc) << data;
    ASSERT_TRUE(im.run(cldf)) << im.problem.text();
    auto said = [&](const std::string& line) {
      return std::find(im.report.begin(), im.report.end(), line) != im.report.end();
    };
    EXPECT_TRUE(said("  2 regions not listed as parts of the sample: the list holds at most 98 regions"));
    EXPECT_TRUE(
        said("  2 societies above number 9999 have no bibliography entry (the bibliography index has 4 columns)"));
    // The 98 regions listed are the parts 3 to 100 of the list.
    const std::string parts = im.file("CLDFPRT.LST");
    EXPECT_EQ(std::count(parts.begin(), parts.end(), '\n'), 100);
  }
  {
    // A source key longer than a bibliography line is cut into pieces of a line.
    Imported im;
    const std::string word(150, 'w');
    fs::path cldf = brokenCopy(im.tmp, "data.csv", "Soc_ID,Var_ID,Value,Source\nS1,V1,1,short;" + word + "\n");
    ASSERT_TRUE(im.run(cldf)) << im.problem.text();
    EXPECT_NE(im.file("CLDFB01.TXT")
                  .find("        short\r\n        " + word.substr(0, 66) + "\r\n          " + word.substr(0, 66) +
                        "\r\n          " + word.substr(0, 18) + "\r\n"),
              std::string::npos)
        << im.file("CLDFB01.TXT");
  }
  {
    // A source that is not in sources.bib stands by its key: a long word of
    // it goes on lines of its own.
    Imported im;
    const std::string word(70, 'w');
    fs::path cldf = brokenCopy(im.tmp, "data.csv", "Soc_ID,Var_ID,Value,Source\nS1,V1,1,Notes " + word + " end\n");
    ASSERT_TRUE(im.run(cldf)) << im.problem.text();
    EXPECT_NE(
        im.file("CLDFB01.TXT").find("        Notes\r\n          " + word.substr(0, 66) + "\r\n          wwww end\r\n"),
        std::string::npos)
        << im.file("CLDFB01.TXT");
  }
  {
    // Societies with coordinates, codes with labels, values that are codes already.
    Imported im;
    TempFolder clean;
    std::ofstream(clean.path() / "societies.csv") << "ID,Name,Latitude,Longitude\nS1,A,1.5,2.5\nS2,B,-3,4\n";
    std::ofstream(clean.path() / "variables.csv") << "ID,Name,Description\nV1,Rule,Who rules\n";
    std::ofstream(clean.path() / "codes.csv") << "ID,Var_ID,Name,Description\nV1-1,V1,One,One\nV1-2,V1,Two,Two\n";
    std::ofstream(clean.path() / "data.csv") << "Soc_ID,Var_ID,Value,Code_ID\nS1,V1,1,V1-1\nS2,V1,2,V1-2\n";
    ASSERT_TRUE(im.run(clean.path())) << im.problem.text();
    EXPECT_EQ(im.report.back(), "no value had to change");
  }
}

TEST(Import, FoldersThatAreNotThereAreRefused) {
  Imported im;
  EXPECT_FALSE(im.run(im.tmp.path() / "nosuch"));
  EXPECT_EQ(im.problem.text(), (im.tmp.path() / "nosuch").string() + ": is not a folder");
  std::vector<std::string> report;
  Problem problem;
  EXPECT_FALSE(importDataset({Fixture, im.tmp.path() / "nodb", ""}, report, problem));
  EXPECT_EQ(problem.text(), (im.tmp.path() / "nodb").string() + ": is not a folder (create it first)");
  EXPECT_FALSE(fs::exists(im.tmp.path() / "nodb"));
}

TEST(Import, CountsAndSizesBeyondTheLimitsAreRefused) {
  {
    // The case count of a descriptor is a 16-bit number.
    Imported im;
    std::string societies = "ID,Name\n";
    for (int k = 1; k <= 32768; ++k) societies += "S" + std::to_string(k) + ",n\n";
    fs::path cldf = brokenCopy(im.tmp, "societies.csv", societies);
    EXPECT_FALSE(im.run(cldf));
    EXPECT_EQ(im.problem.text(),
              "societies.csv:32769: more than 32,767 societies: a dataset holds at most 32,767 (the "
              "case count of its descriptor has 6 columns and is a 16-bit number)");
    EXPECT_TRUE(fs::is_empty(im.db));
  }
  {
    // A dataset holds at most 2,000 variables.
    Imported im;
    std::string variables = "ID,Name\n";
    for (int k = 1; k <= 2001; ++k) variables += "V" + std::to_string(k) + ",n\n";
    fs::path cldf = brokenCopy(im.tmp, "variables.csv", variables);
    EXPECT_FALSE(im.run(cldf));
    EXPECT_EQ(im.problem.text(), "variables.csv:2002: more than 2,000 variables: a dataset holds at most 2,000");
    EXPECT_TRUE(fs::is_empty(im.db));
  }
  {
    // A data.csv larger than korvel-db reads (sparse: nothing is written to the disk).
    Imported im;
    fs::path cldf = brokenCopy(im.tmp, "data.csv", "Soc_ID,Var_ID,Value\n");
    fs::resize_file(cldf / "data.csv", MaxCldfDataBytes + 1);
    EXPECT_FALSE(im.run(cldf));
    EXPECT_EQ(im.problem.text(),
              "data.csv: is larger than 1 GiB (1073741825 bytes), the most korvel-db reads of data.csv");
    EXPECT_TRUE(fs::is_empty(im.db));
  }
  {
    // data.csv is read a piece at a time, not whole: one larger than a file
    // read whole is read to its end (its second line is one field of NULs).
    Imported im;
    fs::path cldf = brokenCopy(im.tmp, "data.csv", "Soc_ID,Var_ID,Value\n");
    fs::resize_file(cldf / "data.csv", MaxWholeFileBytes + 1);
    EXPECT_FALSE(im.run(cldf));
    EXPECT_EQ(im.problem.text(), "data.csv:2: 1 fields where the header has 3");
    EXPECT_TRUE(fs::is_empty(im.db));
  }
}

// korvel-db's writes on files in memory (tests/memory_write_folder.h): a
// disk that fills up part of the way, a folder that lets no file be made, a
// file that cannot be put in place. The import and the export say the cause
// and leave nothing behind.
using testing::MemoryWriteFolder;

TEST(Import, AFailedWriteSaysItsCauseAndLeavesNothingBehind) {
  const struct {
    const char* what;
    std::optional<size_t> capacity;
    bool refuseCreate, refuseRename;
    const char* cause;
  } cases[] = {
      {"a disk that fills up", 600, false, false, "not every byte could be written (No space left on device)"},
      {"a folder that lets no file be made", std::nullopt, true, false,
       "its folder does not let a file be made (Permission denied)"},
      {"a file that cannot be put in place", std::nullopt, false, true,
       "it could not be put in place (Device or resource busy)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Imported im;
    MemoryWriteFolder folder(im.db);
    if (c.capacity) folder.files.setCapacity(*c.capacity);
    folder.refuseCreate = c.refuseCreate;
    folder.refuseRename = c.refuseRename;
    ImportOptions options{Fixture, im.db, "", &folder};
    std::vector<std::string> report;
    Problem problem;
    EXPECT_FALSE(importDataset(options, report, problem));
    EXPECT_NE(problem.text().find(std::string(": cannot be written: ") + c.cause +
                                  " (nothing of the dataset is left behind)"),
              std::string::npos)
        << problem.text();
    EXPECT_EQ(folder.files.used(), 0u);
    EXPECT_TRUE(fs::is_empty(im.db));

    // The export of a dataset on the disk into the same files.
    ASSERT_TRUE(im.run(Fixture)) << im.problem.text();
    if (c.capacity) folder.files.setCapacity(40);  // the export is smaller
    ExportResult result;
    const fs::path out = im.db / "out.csv";
    EXPECT_FALSE(exportDataset(im.db, "1", out, result, problem, folder));
    EXPECT_EQ(problem.text(), out.string() + ": cannot be written: " + c.cause + " (nothing is left behind)");
    EXPECT_EQ(folder.files.used(), 0u);
    EXPECT_FALSE(folder.files.has("out.csv"));
    EXPECT_FALSE(fs::exists(out));
  }
}

// The same on the files in memory without a fault: what the import writes
// there is what it writes on the disk.
TEST(Import, WritesTheSameFilesIntoMemoryAsOnTheDisk) {
  Imported disk, memory;
  ASSERT_TRUE(disk.run(Fixture)) << disk.problem.text();
  MemoryWriteFolder folder(memory.db);
  ImportOptions options{Fixture, memory.db, "", &folder};
  std::vector<std::string> report;
  Problem problem;
  ASSERT_TRUE(importDataset(options, report, problem)) << problem.text();
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(disk.db)) {
    ++files;
    EXPECT_EQ(folder.files.contents(entry.path().filename().string()), readAll(entry.path()))
        << entry.path().filename();
  }
  EXPECT_GT(files, 3u);
}

TEST(Import, AFullDirectoryIsRefused) {
  Imported im;
  std::string full;
  // 71 records, which the import reads as a title and 70 datasets, the most it accepts.
  for (int k = 0; k < 71; ++k) full += "D" + std::to_string(k) + ".DSC      x\r\n";
  {
    std::ofstream out(im.db / "KORVEL.DIR", std::ios::binary);
    out << full;
  }
  EXPECT_FALSE(im.run(Fixture));
  // A full directory is reported with its number of records as the line.
  EXPECT_EQ(im.problem.line, 71);
  EXPECT_EQ(im.file("KORVEL.DIR"), full);
  // The directory file is still the only one in the folder, so no dataset file was written before
  // the refusal.
  EXPECT_EQ(std::distance(fs::directory_iterator(im.db), fs::directory_iterator{}), 1);
}

TEST(Import, PrefixComesFromTheFolderNameAndAvoidsTakenNames) {
  EXPECT_EQ(choosePrefix("cldf-sample", {}), "CLDF");
  EXPECT_EQ(choosePrefix("ea", {"ea.dsc"}), "EA2");
  EXPECT_EQ(choosePrefix("--", {}), "DATA");
  EXPECT_EQ(choosePrefix("binford", {"binf.dsc", "bin2.dsc"}), "BIN3");
  // Every prefix from BINF and BIN2 to BI99 taken: none is left.
  std::vector<std::string> taken = {"binf.dsc"};
  for (int n = 2; n <= 99; ++n) taken.push_back((n < 10 ? "bin" : "bi") + std::to_string(n) + ".dsc");
  EXPECT_EQ(choosePrefix("binford", taken), "");
  taken.pop_back();
  EXPECT_EQ(choosePrefix("binford", taken), "BI99");
}

// What the database folder holds can refuse an import before anything is
// written: a folder where the list of datasets should be, and names that
// leave the dataset no prefix for its files.
TEST(Import, ADatabaseFolderThatCannotTakeTheDatasetIsRefused) {
  {
    Imported im;
    fs::create_directory(im.db / "KORVEL.DIR");
    EXPECT_FALSE(im.run(Fixture));
    EXPECT_EQ(im.problem.text(), "KORVEL.DIR: cannot be read");
  }
  {
    Imported im;
    std::ofstream(im.db / "CLDF.DSC") << "taken";
    for (int n = 2; n <= 99; ++n) std::ofstream(im.db / ((n < 10 ? "CLD" : "CL") + std::to_string(n) + ".DSC"));
    EXPECT_FALSE(im.run(Fixture));
    EXPECT_EQ(im.problem.text(), im.db.string() + ": no free name prefix for the dataset's files");
    EXPECT_FALSE(fs::exists(im.db / "KORVEL.DIR"));
  }
}

// A file that another program makes while the import writes is not written
// over, and a list of datasets that cannot be replaced at the end takes the
// dataset's files away again.
TEST(Import, ALateFaultLeavesNothingBehind) {
  Imported sized;
  MemoryWriteFolder whole(sized.db);
  std::vector<std::string> report;
  Problem problem;
  ASSERT_TRUE(importDataset({Fixture, sized.db, "", &whole}, report, problem)) << problem.text();
  const size_t all = whole.files.used();
  const struct {
    const char* what;
    std::string file;
    std::function<void(MemoryWriteFolder&)> fault;
    std::string cause;
  } cases[] = {
      {"a data file made meanwhile", "CLDF01.DAT",
       [](MemoryWriteFolder& f) {
         f.kindOf = [](const fs::path& p) -> std::optional<FileKind> {
           if (p.filename() == "CLDF01.DAT") return FileKind::Regular;
           return std::nullopt;
         };
       },
       "exists already"},
      {"a disk that fills up with the last file", "KORVEL.DIR",
       [all](MemoryWriteFolder& f) { f.files.setCapacity(all - 1); },
       "cannot be replaced: not every byte could be written (No space left on device)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Imported im;
    MemoryWriteFolder folder(im.db);
    c.fault(folder);
    EXPECT_FALSE(importDataset({Fixture, im.db, "", &folder}, report, problem));
    EXPECT_EQ(problem.text(), (im.db / c.file).string() + ": " + c.cause + " (nothing of the dataset is left behind)");
    EXPECT_EQ(folder.files.used(), 0u);
    EXPECT_TRUE(fs::is_empty(im.db));
  }
}

}  // namespace
}  // namespace korvel::db
