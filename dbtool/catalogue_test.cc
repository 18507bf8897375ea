#include "dbtool/catalogue.h"

#include <gtest/gtest.h>

#include "core/memory_files.h"
#include "database/source_tables.h"
#include "dbtool/import.h"
#include "dbtool/words.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

// Two datasets and a third that the list names but the folder lacks. A.DSC
// has a codebook in two files (the second missing), a block of headers whose
// short value lines belong to both, a note line, and a header in a file
// whose index range does not hold it.
struct Database {
  MemoryFileSystem files;
  Database() {
    files.add("KORVEL.DIR",
              "TEST DATABASE\r\nA.DSC         First dataset\r\nGONE.DSC      Not there\r\nB.DSC         Second\r\n");
    files.add("A.DSC",
              "     3 SOCIETY                    AOPT.TXT\r\nAPARTS\r\nAC\r\nAM\r\nAB\r\nABIB\r\nACB.NDX\r\n"
              "A1.DAT      4 10 0 DATA\r\n"
              "ALB.TXT     2  0 5 LABELS\r\n(2A2)\r\n"
              "A2.DAT      2  6 0 DATA\r\n");
    files.add("A1.DAT", " 1 2 3 4\r\n . 2 3 4\r\n 1 . . 4\r\n");
    files.add("A2.DAT", " 1 2\r\n 1  \r\n");
    files.add("ALB.TXT", "Zo\r\nYi\r\nXu\r\n");
    files.add("ACB.NDX", "   1   4 ACB1.TXT\r\n   5   8 ACB2.TXT\r\n");
    files.add("ACB1.TXT",
              "   1 X-1       Dependence on Fishing\r\n"
              "           1   Absent\r\n"
              "           2   Shellfish and \x82levage\r\n"
              "   2 X-2       Settlement pattern\r\n"
              "   3 X-3       Community size\r\n"
              "      1    Nomadic bands\r\n"
              "      2    Hamlets\r\n"
              "    Counts from the census of 1950\r\n"
              "   7 X-7       Hunting, out of this file's range\r\n"
              "   4           Untitled code 4\r\n");
    files.add("B.DSC",
              "     2 SOCIETY                    BOPT.TXT\r\nBPARTS\r\nBC\r\nBM\r\nBB\r\nBBIB\r\nBCB.NDX\r\n"
              "B1.DAT      1  4 0 DATA\r\n");
    files.add("B1.DAT", " 5\r\n 6\r\n");
    files.add("BCB.NDX", "   1   1 BCB1.TXT\r\n");
    files.add("BCB1.TXT", "   1 EA042     Fishing\r\n");
  }
  Catalogue read(const std::string& dataset, std::optional<std::vector<std::string>> words = std::nullopt) {
    Catalogue out;
    Problem problem;
    EXPECT_TRUE(readCatalogue(files, dataset, words, out, problem)) << problem.text();
    return out;
  }
};

std::string row(const CatalogueEntry& e) {
  return std::to_string(e.dataset) + " " + e.descriptor + " " + std::to_string(e.number) + " [" + e.sourceId + "] [" +
         e.title + "] " + std::to_string(e.coded);
}

std::vector<std::string> rows(const Catalogue& c) {
  std::vector<std::string> out;
  for (const auto& e : c.variables) out.push_back(row(e));
  return out;
}

TEST(Catalogue, ListsEveryVariableOfEveryDataset) {
  Database db;
  Catalogue c = db.read("");
  // The case-label entry holds variables 5 and 6: they are not listed.
  EXPECT_EQ(rows(c), (std::vector<std::string>{
                         "1 A.DSC 1 [X-1] [Dependence on Fishing] 2",
                         "1 A.DSC 2 [X-2] [Settlement pattern] 2",
                         "1 A.DSC 3 [X-3] [Community size] 2",
                         "1 A.DSC 4 [] [Untitled code 4] 3",
                         "1 A.DSC 7 [] [] 2",
                         "1 A.DSC 8 [] [] 1",
                         "3 B.DSC 1 [EA042] [Fishing] 2",
                     }));
  EXPECT_EQ(c.notes, (std::vector<std::string>{"A.DSC: codebook file ACB2.TXT not found", "GONE.DSC: not found"}));
}

TEST(Catalogue, SectionsHoldTheirValueLabelsAndNotes) {
  Database db;
  Catalogue c = db.read("1");
  ASSERT_GE(c.variables.size(), 4u);
  EXPECT_EQ(c.variables[0].words, " x 1 dependence on fishing absent shellfish and elevage");
  // A block of two headers: the short value lines and the note belong to both.
  EXPECT_EQ(c.variables[1].words, " x 2 settlement pattern nomadic bands hamlets counts from the census of 1950");
  EXPECT_EQ(c.variables[2].words, " x 3 community size nomadic bands hamlets counts from the census of 1950");
  // Variable 7's header stands in a file whose range ends at 4.
  EXPECT_EQ(c.variables[3].words, " untitled code 4");
}

TEST(Catalogue, KeepsTheVariablesThatHoldEveryWord) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> found;
  } cases[] = {
      {{"fish"}, {"1 A.DSC 1 [X-1] [Dependence on Fishing] 2", "3 B.DSC 1 [EA042] [Fishing] 2"}},
      {{"elevage", "absent"}, {"1 A.DSC 1 [X-1] [Dependence on Fishing] 2"}},
      {{"hamlets", "size"}, {"1 A.DSC 3 [X-3] [Community size] 2"}},
      {{"ea042"}, {"3 B.DSC 1 [EA042] [Fishing] 2"}},
      {{"hunting"}, {}},
  };
  for (const auto& c : cases) {
    Database db;
    EXPECT_EQ(rows(db.read("", c.words)), c.found) << ::testing::PrintToString(c.words);
  }
}

// The variables table the import keeps gives the source ID and the whole
// title, and its words are found; records it cannot use are passed over.
TEST(Catalogue, TakesIdAndTitleFromTheVariablesTable) {
  Database db;
  db.files.add(*sourceTableName("B.DSC", SourceTable::Variables),
               "variable,id,title,binned\r\n"
               "x,BAD,not a number,0\r\n"
               "1,EA042-Whaling,\"Fishing, whaling and sealing: \xc3\xa9levage marin\",0\r\n");
  Catalogue c = db.read("B.DSC");
  ASSERT_EQ(c.variables.size(), 1u);
  EXPECT_EQ(c.variables[0].sourceId, "EA042-Whaling");
  EXPECT_EQ(c.variables[0].title, "Fishing, whaling and sealing: \xc3\xa9levage marin");
  EXPECT_EQ(
      rows(db.read("", typedWords("sealing élevage"))),
      (std::vector<std::string>{"3 B.DSC 1 [EA042-Whaling] [Fishing, whaling and sealing: \xc3\xa9levage marin] 2"}));
}

// A record of the variables table that cannot be used leaves the
// codebook's ID and title; an empty ID or title leaves that one.
TEST(Catalogue, UnusableRecordsOfTheVariablesTableLeaveTheCodebooksTexts) {
  const struct {
    const char* record;
    const char* row;
  } cases[] = {
      {"", "3 B.DSC 1 [EA042] [Fishing] 2"},
      {"1,EA042-W", "3 B.DSC 1 [EA042] [Fishing] 2"},
      {",EA042-W,Whaling", "3 B.DSC 1 [EA042] [Fishing] 2"},
      {"00001,EA042-W,Whaling", "3 B.DSC 1 [EA042] [Fishing] 2"},
      {"0,EA042-W,Whaling", "3 B.DSC 1 [EA042] [Fishing] 2"},
      {"1,EA042-\xff,Whaling", "3 B.DSC 1 [EA042] [Fishing] 2"},
      {"1,EA042-W,Whal\xffing", "3 B.DSC 1 [EA042] [Fishing] 2"},
      {"1,,", "3 B.DSC 1 [EA042] [Fishing] 2"},
      {"1,EA042-W,", "3 B.DSC 1 [EA042-W] [Fishing] 2"},
      {"1,,Whaling", "3 B.DSC 1 [EA042] [Whaling] 2"},
  };
  for (const auto& c : cases) {
    Database db;
    db.files.add(*sourceTableName("B.DSC", SourceTable::Variables),
                 std::string("variable,id,title,binned\r\n") + c.record + "\r\n");
    EXPECT_EQ(rows(db.read("B.DSC")), std::vector<std::string>{c.row}) << c.record;
  }
}

TEST(Catalogue, ChoosesADatasetByNumberOrName) {
  struct Case {
    std::string dataset;
    size_t variables;  // 0: refused
  } cases[] = {{"3", 1}, {"b.dsc", 1}, {"A.DSC", 6}, {"2", 0}, {"4", 0}, {"0", 0}, {"NONE.DSC", 0}};
  for (const auto& c : cases) {
    Database db;
    Catalogue out;
    Problem problem;
    const bool ok = readCatalogue(db.files, c.dataset, std::nullopt, out, problem);
    if (c.variables == 0 && c.dataset != "2") {
      EXPECT_FALSE(ok) << c.dataset;
      EXPECT_EQ(problem.text(), "KORVEL.DIR: has no dataset " + c.dataset);
    } else {
      EXPECT_TRUE(ok) << c.dataset;
      EXPECT_EQ(out.variables.size(), c.variables) << c.dataset;
    }
  }
}

TEST(Catalogue, WithoutTheListNothingIsRead) {
  MemoryFileSystem files;
  Catalogue out;
  Problem problem;
  EXPECT_FALSE(readCatalogue(files, "", std::nullopt, out, problem));
  EXPECT_EQ(problem.text(), "KORVEL.DIR: not found");
}

TEST(Catalogue, ACodebookIndexThatIsNotThereIsANote) {
  Database d;
  d.files.erase("memory/BCB.NDX");
  const Catalogue c = d.read("3");
  EXPECT_EQ(rows(c), (std::vector<std::string>{"3 B.DSC 1 [] [] 2"}));
  EXPECT_EQ(c.notes, (std::vector<std::string>{"B.DSC: codebook index BCB.NDX not found"}));
}

// A descriptor the program stops on (more than 24 format lines) gives a
// note and no variables; the other datasets are listed as before.
TEST(Catalogue, ADescriptorTheProgramStopsOnIsANote) {
  Database d;
  std::string formats;
  for (int k = 0; k < 25; ++k) formats += "B1.DAT      1  4 4 DATA\r\n(A2)\r\n";
  d.files.add("B.DSC", "     2 SOCIETY                    BOPT.TXT\r\nBPARTS\r\nBC\r\nBM\r\nBB\r\nBBIB\r\nBCB.NDX\r\n" +
                           formats);
  const Catalogue c = d.read("");
  EXPECT_EQ(c.notes, (std::vector<std::string>{"A.DSC: codebook file ACB2.TXT not found", "GONE.DSC: not found",
                                               "B.DSC: holds more than 24 format lines: KORVEL stops on it"}));
  ASSERT_EQ(c.variables.size(), 6u);
  EXPECT_EQ(c.variables.back().descriptor, "A.DSC");
}

// A dataset imported from the made-up CLDF folder is found by the words of
// its titles and value labels, with the source IDs and counts it was given.
TEST(Catalogue, FindsTheVariablesOfAnImportedDataset) {
  testing::TempFolder tmp;
  const auto cldf = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "dbtool" / "cldf";
  std::vector<std::string> report;
  Problem problem;
  ASSERT_TRUE(importDataset({cldf, tmp.path(), ""}, report, problem)) << problem.text();
  DiskFileSystem files(tmp.path());
  struct Case {
    std::vector<std::string> words;
    std::vector<int> numbers;
  } cases[] = {
      {typedWords("SEDENTARY"), {1}},   // a value label
      {typedWords("settlement"), {1}},  // the title
      {typedWords("v4"), {4}},          // the source ID
      {typedWords("rites passage"), {5}},
      {typedWords("nomadic whale"), {}},
  };
  for (const auto& c : cases) {
    Catalogue out;
    ASSERT_TRUE(readCatalogue(files, "", c.words, out, problem)) << problem.text();
    std::vector<int> numbers;
    for (const auto& e : out.variables) numbers.push_back(e.number);
    EXPECT_EQ(numbers, c.numbers) << ::testing::PrintToString(c.words);
    EXPECT_TRUE(out.notes.empty()) << ::testing::PrintToString(out.notes);
  }
  Catalogue all;
  ASSERT_TRUE(readCatalogue(files, "1", std::nullopt, all, problem));
  ASSERT_FALSE(all.variables.empty());
  EXPECT_EQ(all.variables[0].sourceId, "V1");
  EXPECT_EQ(all.variables[0].title, "Settlement pattern");
}

}  // namespace
}  // namespace korvel::db
