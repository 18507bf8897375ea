#include "dbtool/coded_cases.h"

#include <gtest/gtest.h>

#include <functional>

#include "database/directory.h"
#include "database/retrieval.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

// "     N SOCIETY ..." and the six auxiliary names, for a dataset of `cases`.
std::string head(int cases) {
  std::string n = std::to_string(cases);
  return std::string(6 - n.size(), ' ') + n +
         " SOCIETY                    OPT.TXT\r\nPARTS\r\nC\r\nM\r\nB\r\nBIB\r\nCB\r\n";
}

// The count of every variable by the program's own retrieval, case by case.
std::vector<int> byRetrieval(testing::ScriptedSession& s, int cases, const std::vector<int>& variables) {
  WorkingData& d = s.session.data;
  d.caseCount = cases;
  for (int j = 1; j <= cases; ++j) d.caseList[static_cast<size_t>(j)] = j;
  d.variableCount = static_cast<int>(variables.size());
  for (size_t i = 0; i < variables.size(); ++i) d.variableList[i + 1] = variables[i];
  s.session.selection.keptCount = 0;
  retrieveVariables(s.session);
  std::vector<int> counts;
  for (size_t i = 1; i <= variables.size(); ++i) {
    int n = 0;
    for (int j = 1; j <= cases; ++j) n += isCoded(d.cell(j, static_cast<int>(i))) ? 1 : 0;
    counts.push_back(n);
  }
  return counts;
}

// Every layout kind, with records cut short by the end of the file, blank
// and missing codes, and line ends: the counts are what the retrieval reads.
TEST(CodedCases, CountWhatTheRetrievalReads) {
  struct Case {
    const char* entry;
    std::string bytes;
    int cases;
    std::vector<int> counts;  // of variables 1 to 3
  } cases[] = {
      // Text pairs: case 2 has a blank and a missing code, case 4 is cut after one field.
      {"F.DAT       3  8 0 DATA\r\n", " 1 2 3\r\n 4   .\r\n 7 8 9\r\n 9", 5, {4, 2, 2}},
      // A line end only LF, a record that holds fewer fields than the entry says.
      {"F.DAT       3  7 0 DATA\r\n", " 1 2 3\n 4 5\n\n", 3, {2, 2, 1}},
      // One byte a variable: "." is missing, a blank is no code.
      {"F.DAT       3  0 1 DATA\r\n", "3.1 56", 2, {1, 1, 2}},
      {"F.DAT       3  0-1 DATA\r\n", "3.1 56", 2, {1, 1, 2}},
      // Raw pairs keep the line end as a code of the record.
      {"F.DAT       3  6 2 DATA\r\n", "10-9 .11 1\r\n", 2, {2, 2, 1}},
      {"F.DAT       3 11 3 DATA\r\n", " 11 22 33\r\n 44  . 66\r\n", 2, {2, 1, 2}},
      // Through a format, two blanks read as " 0", which is a code.
      {"F.DAT       3  9 4 DATA\r\n(A2,1X,A1,A2)\r\n", "05 7 . \r\n00 3   \r\n", 2, {2, 2, 1}},
      {"F.DAT       3  0 5 DATA\r\n(3A2)\r\n", " 1 . 3\r\n 4\r\n", 3, {2, 1, 2}},
      {"F.DAT       3  5 6 DATA\r\n(A1,A1,A1)\r\n", "12 \r\n340\r\n", 2, {2, 2, 2}},
      // The file is missing: nothing is coded.
      {"G.DAT       3  8 0 DATA\r\n", "", 2, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    testing::ScriptedSession s(std::string(40, '\n'));
    s.folder.write("TEST.DSC", head(c.cases) + c.entry);
    if (!c.bytes.empty() || std::string(c.entry).starts_with("F")) s.folder.write("F.DAT", c.bytes);
    auto reader = s.files.openText("TEST.DSC");
    ASSERT_TRUE(readDescriptor(s.session, *reader, "TEST.DSC"));
    std::vector<std::string> notes;
    const std::vector<int> wanted = {1, 2, 3};
    EXPECT_EQ(countCodedCases(s.files, s.session.dataset, c.cases, wanted, notes), c.counts) << c.entry;
    EXPECT_EQ(byRetrieval(s, c.cases, wanted), c.counts) << c.entry;
  }
}

// Several files, variables asked for in any order, a number no entry holds
// and a missing file, which is named once.
TEST(CodedCases, VariablesOfSeveralFiles) {
  testing::ScriptedSession s;
  s.folder.write("TEST.DSC", head(3) +
                                 "A.DAT       2  6 0 DATA\r\n"
                                 "B.DAT       2  0 5 DATA\r\n(2A2)\r\n"
                                 "M.DAT       2  6 0 DATA\r\n"
                                 "C.DAT       2  4 2 DATA\r\n");
  s.folder.write("A.DAT", " 1 .\r\n 2 3\r\n . 4\r\n");
  s.folder.write("B.DAT", " 5 6\r\n .\r\n");
  s.folder.write("C.DAT", " 7 8 9 .");
  auto reader = s.files.openText("TEST.DSC");
  ASSERT_TRUE(readDescriptor(s.session, *reader, "TEST.DSC"));
  std::vector<std::string> notes;
  EXPECT_EQ(countCodedCases(s.files, s.session.dataset, 3, {8, 1, 3, 5, 6, 2, 12, 4, 7}, notes),
            (std::vector<int>{1, 2, 1, 0, 0, 2, 0, 2, 2}));
  EXPECT_EQ(notes,
            (std::vector<std::string>{"File M.DAT not found", "Read error, case 3: check record length on file"}));
}

// Read errors of the retrieval are said once, the first in full and then
// how many more there were.
TEST(CodedCases, ReadErrorsAfterTheFirstAreCounted) {
  const struct {
    int files;
    std::vector<std::string> notes;
  } cases[] = {
      {1, {"Read error, case 3: check record length on file"}},
      {2, {"Read error, case 3: check record length on file", "and 1 more read error"}},
      {3, {"Read error, case 3: check record length on file", "and 2 more read errors"}},
  };
  for (const auto& c : cases) {
    testing::ScriptedSession s;
    std::string entries;
    std::vector<int> wanted;
    for (int f = 0; f < c.files; ++f) {
      const std::string name = std::string(1, static_cast<char>('A' + f)) + ".DAT";
      entries += name + "       1  0 5 DATA\r\n(A2)\r\n";
      s.folder.write(name, " 5\r\n 6\r\n");  // two lines for three cases
      wanted.push_back(f + 1);
    }
    s.folder.write("TEST.DSC", head(3) + entries);
    auto reader = s.files.openText("TEST.DSC");
    ASSERT_TRUE(readDescriptor(s.session, *reader, "TEST.DSC"));
    std::vector<std::string> notes;
    EXPECT_EQ(countCodedCases(s.files, s.session.dataset, 3, wanted, notes), std::vector<int>(wanted.size(), 2));
    EXPECT_EQ(notes, c.notes) << c.files << " files";
  }
}

// A file that fails part way counts what was read before and says so.
TEST(CodedCases, AReadErrorIsNamed) {
  MemoryFileSystem files;
  files.add("F.DAT", std::string(" 1 2\r\n", 6) + " 3 4\r\n" + " 5 6\r\n");
  files.faults("F.DAT").readErrorAfter = 8;
  DatasetTables t;
  t.fileCount = 1;
  t.files[1].name = "F.DAT         ";
  t.files[1].variableCount = 2;
  t.files[1].recordLength = 6;
  t.files[1].lastVariable = 2;
  std::vector<std::string> notes;
  EXPECT_EQ(countCodedCases(files, t, 3, {1, 2}, notes), (std::vector<int>{2, 1}));
  EXPECT_EQ(notes, (std::vector<std::string>{"File F.DAT cannot be read whole"}));
}

// A data file that cannot be opened, one that is not a file and one that is
// not there: each is named, and its variables count no case.
TEST(CodedCases, AFileThatCannotBeReadIsNamed) {
  const struct {
    const char* what;
    std::function<void(MemoryFileSystem&)> make;
    std::string note;
  } cases[] = {
      {"no open",
       [](MemoryFileSystem& f) {
         f.add("F.DAT", " 1 2\r\n 3 4\r\n");
         f.faults("F.DAT").failOpen = true;
       },
       "File F.DAT cannot be read"},
      {"not a file", [](MemoryFileSystem& f) { f.addOther("F.DAT"); }, "File F.DAT cannot be read"},
      {"not there", [](MemoryFileSystem&) {}, "File F.DAT not found"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    c.make(files);
    DatasetTables t;
    t.fileCount = 1;
    t.files[1].name = "F.DAT         ";
    t.files[1].variableCount = 2;
    t.files[1].recordLength = 6;
    t.files[1].lastVariable = 2;
    std::vector<std::string> notes;
    EXPECT_EQ(countCodedCases(files, t, 2, {1, 2}, notes), (std::vector<int>{0, 0})) << c.what;
    EXPECT_EQ(notes, std::vector<std::string>{c.note}) << c.what;
  }
}

}  // namespace
}  // namespace korvel::db
