/*
 * Runs retrieveVariables() on small datasets written to a test folder and checks the codes, index,
 * flags and screen text it leaves. A test builds a Dataset from descriptor text, adds data files
 * with file(), then calls retrieve(), which parses the descriptor, fills the case and variable
 * lists from slot 1 and starts the retrieval. Data files have to be written before that call.
 */
#include "database/retrieval.h"

#include <gtest/gtest.h>

#include <vector>

#include "database/directory.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

// A dataset read from a descriptor written into the test folder.
struct Dataset {
  explicit Dataset(const std::string& descriptor, std::string answers = {}) : s(std::move(answers)) {
    s.folder.write("TEST.DSC", descriptor);
  }
  void file(const std::string& name, const std::string& bytes) { s.folder.write(name, bytes); }
  bool read() {
    auto reader = s.files.openText("TEST.DSC");
    return readDescriptor(s.session, *reader, "TEST.DSC");
  }
  // Retrieves the variables for the cases, as the selection leaves them.
  void retrieve(std::vector<int> cases, std::vector<int> variables, int kept = 0) {
    // The descriptor is parsed on every call, so matrix codes or an orientation that a test sets
    // beforehand must survive this reading.
    read();
    WorkingData& d = s.session.data;
    d.caseCount = static_cast<int>(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) d.caseList[i + 1] = cases[i];
    d.variableCount = static_cast<int>(variables.size());
    for (size_t i = 0; i < variables.size(); ++i) d.variableList[i + 1] = variables[i];
    s.session.selection.keptCount = kept;
    retrieveVariables(s.session);
  }
  // The codes of variable position q for every case, "|" after each.
  std::string codes(int q) const {
    std::string out;
    for (int j = 1; j <= s.session.data.caseCount; ++j) out += s.session.data.cell(j, q).str() + "|";
    return out;
  }
  testing::ScriptedSession s;
};

const std::string Head = "     9 SOCIETY                    OPT.TXT\r\nPARTS\r\nC\r\nM\r\nB\r\nBIB\r\nCB\r\n";

TEST(Retrieval, ReadsEveryLayoutKind) {
  struct Case {
    const char* entry;  // the descriptor's entry line(s)
    std::string bytes;  // the data file
    std::vector<int> cases;
    const char* codes;  // of field 2
    DataSource source;
  };
  // After the name an entry gives the variable count, the record length and the layout kind. The
  // length includes the line end: in the first row 6 characters and CR LF make 8, so case 3 starts
  // at byte 16. Kinds 1 and -1 take one byte a variable instead, so case 2 is "456". For kind 5,
  // case 7 is reached by skipping 7 - 3 - 1 = 3 lines after case 3.
  const Case cases[] = {
      {"F.DAT       3  8 0 DATA\r\n", " 1 2 3\r\n 4 5 6\r\n 7 8 9\r\n", {3, 1}, " 8| 2|", DataSource::Database},
      {"F.DAT       3  0 1 DATA\r\n", "3.1456", {1, 2}, " .| 5|", DataSource::Database},
      {"F.DAT       3  0-1 DATA\r\n", "3.1456", {2}, " 5|", DataSource::Database},
      {"F.DAT       3  6 2 DATA\r\n", "10-9 .11 1 2", {2, 1}, " 1|-9|", DataSource::BytePairs},
      {"F.DAT       3 11 3 DATA\r\n", " 11 22 33\r\n 44 55 66\r\n", {2}, "55|", DataSource::Formatted},
      {"F.DAT       3  9 4 DATA\r\n(A2,1X,A1,A2)\r\n",
       "05 7  .\r\n00 3   \r\n",
       {1, 2},
       " 7| 3|",
       DataSource::Formatted},
      {"F.DAT       3  0 5 DATA\r\n(3A2)\r\n",
       "l1\r\nl2\r\n0112\r\nl4\r\nl5\r\nl6\r\n 7 8 9\r\n",
       {3, 7},
       "12| 8|",
       DataSource::FormattedLines},
      {"F.DAT       3  5 6 DATA\r\n(A1,A1,A1)\r\n", "12 \r\n340\r\n567\r\n", {2, 3}, " 4| 6|", DataSource::Formatted},
  };
  for (const auto& c : cases) {
    Dataset db{Head + c.entry};
    db.file("F.DAT", c.bytes);
    db.retrieve(c.cases, {2});
    EXPECT_EQ(db.codes(1), c.codes) << c.entry;
    EXPECT_EQ(db.s.session.dataSource, c.source) << c.entry;
    EXPECT_EQ(db.s.session.data.variableIndex(2), 1);
  }
}

TEST(Retrieval, NormalisesFieldsReadThroughAFormat) {
  Dataset db{Head + "F.DAT       4  0 5 DATA\r\n(4A2)\r\n"};
  // Layout 5 passes the fields through normaliseCode(); layouts 0 to 3 store their characters
  // without it.
  db.file("F.DAT", std::string("05") + "7 " + "  " + " ." + "\r\n");
  db.retrieve({1}, {1, 2, 3, 4});
  EXPECT_EQ(db.codes(1) + db.codes(2) + db.codes(3) + db.codes(4), " 5| 7| 0| .|");
}

TEST(Retrieval, FindsEachVariableInItsFile) {
  // Variables 1-2 in A, 3 (the labels) in L, 4-6 in B.
  Dataset db{Head + "A.DAT       2  4 0 DATA\r\nL.TXT       1  0 5 LABELS\r\n(A2)\r\nB.DAT       3  6 0 DATA\r\n"};
  db.file("A.DAT", "a1a2");
  db.file("L.TXT", "n1\r\n");
  db.file("B.DAT", "b4b5b6");
  // The entries end at variables 2, 3 and 6, so variable 6 is field 6 - 3 = 3 of B.DAT. The files
  // are still read in descriptor order.
  db.retrieve({1}, {6, 1, 3, 4});
  EXPECT_EQ(db.codes(1) + db.codes(2) + db.codes(3) + db.codes(4), "b6|a1|n1|b4|");
  EXPECT_EQ(db.s.screen(),
            "# of cases =    9\n"
            "...wait... retrieving variables...\n"
            "Reading file A.DAT         \n"
            "Reading file L.TXT         \n"
            "Reading file B.DAT         \n");
}

TEST(Retrieval, MissingFilesLeaveMissingCodes) {
  // The "\n" answers the prompt shown because the first data file is absent; the retrieval then
  // goes on without A.DAT.
  Dataset db{Head + "A.DAT       2  4 0 DATA\r\nB.DAT       2  4 0 DATA\r\n", "\n"};
  db.file("B.DAT", "b3b4");
  db.retrieve({1}, {1, 3});
  EXPECT_EQ(db.codes(1) + db.codes(2), " .|b3|");
  // The flag tells of the last file checked, B.DAT, not of the missing one.
  EXPECT_TRUE(db.s.session.selection.lastFileFound);
  EXPECT_EQ(db.s.screen(),
            "# of cases =    9\n"
            "INSERT VN DATA DISKETTE\n"
            "Press <Return>  when ready\n"
            " ...wait... retrieving variables...\n"
            "File A.DAT          not found\n"
            "Reading file B.DAT         \n");
}

TEST(Retrieval, ReportsRecordsThatCannotBeRead) {
  // Record 3 lies beyond the end; the other cases are read.
  Dataset db{Head + "F.DAT       2  6 0 DATA\r\n"};
  // A record is 6 bytes with its line end, so record 3 would start at byte 12, where the file
  // ends. Records are fetched by number, so case 1 can still be read after the failure.
  db.file("F.DAT", " 1 2\r\n 3 4\r\n");
  db.retrieve({2, 3, 1}, {2});
  EXPECT_EQ(db.codes(1), " 4| .| 2|");
  EXPECT_EQ(db.s.screen(),
            "# of cases =    9\n"
            "...wait... retrieving variables...\n"
            "Reading file F.DAT         \n"
            "Read error, case   3: check record length on file\n");
}

TEST(Retrieval, ARecordShorterThanItsFieldsIsAReadError) {
  // Record length 4 holds two fields of the three.
  Dataset db{Head + "F.DAT       3  4 0 DATA\r\n"};
  db.file("F.DAT", " 1 2 3 4");
  // Field 1 of case 2 is stored although the case is reported, since split() reaches 2 fields
  // where the entry promises 3.
  db.retrieve({2}, {1, 3});
  EXPECT_EQ(db.codes(1) + db.codes(2), " 3| .|");
  EXPECT_EQ(db.s.screen(),
            "# of cases =    9\n"
            "...wait... retrieving variables...\n"
            "Reading file F.DAT         \n"
            "Read error, case   2: check record length on file\n");
}

TEST(Retrieval, ALayoutFiveFileThatEndsEarlyStopsOnce) {
  Dataset db{Head + "F.DAT       1  0 5 DATA\r\n(A2)\r\n"};
  db.file("F.DAT", " 1\r\n 2\r\n");
  // Case 5 needs 5 - 2 - 1 = 2 lines skipped, and the first of them is already past the end. A
  // forward read stops there, so case 6 gets no message of its own.
  db.retrieve({2, 5, 6}, {1});
  EXPECT_EQ(db.codes(1), " 2| .| .|");
  EXPECT_EQ(db.s.screen(),
            "# of cases =    9\n"
            "...wait... retrieving variables...\n"
            "Reading file F.DAT         \n"
            "Read error, case   5: check record length on file\n");
}

TEST(Retrieval, ShowsADotPerCaseOfLayoutFour) {
  Dataset db{Head + "F.DAT       1  4 4 DATA\r\n(A2)\r\n"};
  db.file("F.DAT", " 1\r\n 2\r\n 3\r\n");
  db.retrieve({1, 2, 3}, {1});
  EXPECT_EQ(db.codes(1), " 1| 2| 3|");
  // The expected text lacks the first character of a fresh screen line: " Reading file" loses its
  // blank and three dots show as two. The blank after them is the line that run() prints last.
  EXPECT_EQ(db.s.screen(),
            "# of cases =    9\n"
            "...wait... retrieving variables...\n"
            "Reading file F.DAT         \n"
            ".. \n");
}

TEST(Retrieval, AddModePutsTheNewVariablesAfterTheKeptOnes) {
  Dataset db{Head + "F.DAT       9 18 0 DATA\r\n"};
  db.file("F.DAT", "a1a2a3a4a5a6a7a8a9");
  db.read();
  WorkingData& d = db.s.session.data;
  // Kept variables 9, 8, 7, 6 hold codes of their own.
  for (int q = 1; q <= 4; ++q) d.matrix.at(1, q) = Code{'k', static_cast<char>('0' + q)};
  // Positions 1 to 4 are kept and not read. Variable 6 stands in the list twice, so it holds k4 in
  // position 4 and a6 from the file in position 7.
  db.retrieve({1}, {9, 8, 7, 6, 1, 2, 6}, 4);
  EXPECT_EQ(db.codes(1) + db.codes(4) + db.codes(5) + db.codes(7), "k1|k4|a1|a6|");
  EXPECT_EQ(d.variableCount, 7);
  EXPECT_EQ(d.variableIndex(6), 4);  // the kept place wins
  EXPECT_EQ(d.variableIndex(2), 6);
  EXPECT_EQ(db.s.session.selection.keptCount, 0);
}

TEST(Retrieval, FillsTheReversedLayout) {
  Dataset db{Head + "F.DAT       2  4 0 DATA\r\n"};
  db.file("F.DAT", " 1 2 3 4");
  // With orientation 1 the row is the variable position and the column the case position, so cell
  // (1, 1) is variable 2 of case 2.
  db.s.session.data.orientation = 1;
  db.retrieve({2, 1}, {2, 1});
  EXPECT_EQ(db.s.session.data.matrix.at(1, 1).str(), " 4");  // variable position 1, case position 1
  EXPECT_EQ(db.s.session.data.matrix.at(2, 1).str(), " 3");
  EXPECT_EQ(db.s.session.data.matrix.at(1, 2).str(), " 2");
}

}  // namespace
}  // namespace korvel
