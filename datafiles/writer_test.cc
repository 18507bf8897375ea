/*
 * Checks the writers by running them on a small fixture with scripted console answers and
 * comparing the bytes of the resulting files, and in places the screen text. The function fill
 * sets up the data, openOutput stands in for the main menu that opens the output, and written
 * joins both into one run that returns the file. Tests that need altered cells, other file names
 * or a failing disk build their own ScriptedSession, and must close the output before reading the
 * file back. The last test calls the number and code formatting functions directly.
 */
#include "datafiles/writer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>
#include "database/database_files.h"

#include "core/platform.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

// The returned check holds a reference to the session, so it must not outlive it.
NameCheck databaseFiles(const Session& session) {
  return [&session](std::string_view name) { return isDatabaseFile(session.files, name, &session.dataset); };
}

using testing::ScriptedSession;

// Two cases (170 and 7) and two variables: 3 (codes " 3", " 5"; last
// category " 5") and 12 (codes "10", " ."; last category "12").
void fill(Session& session) {
  WorkingData& d = session.data;
  d.caseCount = 2;
  d.caseList[1] = 170;
  d.caseList[2] = 7;
  d.variableCount = 2;
  d.variableList[1] = 3;
  d.variableList[2] = 12;
  // The index is the inverse of variableList and must agree with it: a typed variable number finds
  // its column through it.
  d.setVariableIndex(3, 1);
  d.setVariableIndex(12, 2);
  d.cell(1, 1) = Code(' ', '3');
  d.cell(1, 2) = Code('1', '0');
  d.cell(2, 1) = Code(' ', '5');
  d.cell(2, 2) = MISSING;
  d.caseNoun = "SOCIETY       ";
  MarginalsCache& m = session.marginals;
  // Marked valid so that the writer keeps these categories and does not count its own. The label
  // "12" occurs in no cell, so the width of variable 12 comes from the label alone.
  m.valid = true;
  m.categoryCount[1] = 2;
  m.categoryLabel[1][1] = Code(' ', '3');
  m.categoryLabel[1][2] = Code(' ', '5');
  m.categoryCount[2] = 2;
  m.categoryLabel[2][1] = MISSING;
  m.categoryLabel[2][2] = Code('1', '2');
}

// Pads the name with blanks to 14 characters; a longer name would make the subtraction wrap
// around, so names must stay within 14.
void openOutput(ScriptedSession& s, const std::string& name) {
  s.session.output.file = s.files.create(name);
  s.session.output.name = std::string(name).append(14 - name.size(), ' ');
}

// Runs the writer on the fixture with `answers`; the output file's bytes.
std::string written(const std::string& answers, DataSource source, bool reversed = false,
                    std::string* screen = nullptr) {
  // The answers are consumed in the order of the questions: variables, then the SYSTAT question if
  // `source` is not Database, then the format.
  ScriptedSession s{answers};
  fill(s.session);
  s.session.dataSource = source;
  openOutput(s, "OUT.DAT");
  reversed ? writeReversedFile(s.session) : writeDataFile(s.session, databaseFiles(s.session));
  // Closed before the read below. A cancelled run has opened the file but written nothing, so the
  // result is an empty string.
  s.session.output.close();
  if (screen) *screen = s.screen();
  return s.folder.read("OUT.DAT");
}

// The trailer when both variables are saved; a test that saves one of them spells out its own. The
// noun takes 14 columns and each number five.
const std::string Trailer =
    " ---SOCIETY       \r\n"
    "  170    7\r\n"
    " Variables as cols\r\n"
    "    3   12\r\n";

TEST(Writer, EveryLayoutOfTheFormatMenus) {
  // The first answer picks the variables, an empty one meaning all, and the second the format.
  // Choices 1 and 3 differ for "10": the former keeps the "1", the latter the "0", hence "31"
  // against "305.". The two "-1" rows leave at the first and at the second question.
  const std::pair<const char*, std::string> n[] = {
      {"\n0\n", " 310       \r\n 5 .       \r\n" + Trailer},
      {"\n\n", " 310       \r\n 5 .       \r\n" + Trailer},
      {"\n1\n", "31\r\n5.\r\n" + Trailer},
      {"\n2\n", " 310   0170\r\n 5 .   0007\r\n" + Trailer},
      {"\n3\n", "305.\r\n" + Trailer},
      {"\n4\n", " 310 5 .\r\n"},
      {"\n5\n", "170\r\n7\r\n"},
      {"\n6\n", "3\r\n12\r\n"},
      {"12\n0\n", "10       \r\n .       \r\n ---SOCIETY       \r\n  170    7\r\n Variables as cols\r\n   12\r\n"},
      {"-1\n", ""},
      {"\n-1\n", ""},
  };
  // With this source no SYSTAT question comes up, so the second answer goes straight to the menu.
  for (const auto& [answers, file] : n) EXPECT_EQ(written(answers, DataSource::Database), file) << answers;

  // The SYSTAT rows: variable 3 is 2 columns wide, variable 12 three.
  const std::pair<const char*, std::string> y[] = {
      {"\nY\n1\n", " 3 10\r\n 5  .\r\n" + Trailer},
      {"\ny\n2\n", " 3 10    0170\r\n 5  .    0007\r\n" + Trailer},
      {"\nY\n3\n", "305.\r\n" + Trailer},
      {"\nY\n4\n5\n6\n2\n", " 3 10    0170\r\n 5  .    0007\r\n" + Trailer},
      {"\nN\n1\n", "31\r\n5.\r\n" + Trailer},
      {"\nx\n0\n", " 310       \r\n 5 .       \r\n" + Trailer},
  };
  // This source brings the SYSTAT question, hence the extra answer. A small "y" counts as yes,
  // while "N" and "x" lead to the plain menu. In the fourth row 4, 5 and 6 are refused in turn
  // before 2 is taken.
  for (const auto& [answers, file] : y) EXPECT_EQ(written(answers, DataSource::BytePairs), file) << answers;
}

TEST(Writer, SystatRowsOfTheWorkedExample) {
  // Case 170 with A = " 3" (last category " 5") and B = "10" (last "12").
  EXPECT_EQ(written("\nY\n1\n", DataSource::Formatted).substr(0, 7), " 3 10\r\n");
  // The record is a blank, "3 ", "10 " and the suffix "   0170", 13 characters, and CR LF makes
  // 15. Without case numbers the last blank is dropped, which gives the 7 bytes above.
  EXPECT_EQ(written("\nY\n2\n", DataSource::FormattedLines).substr(0, 15), " 3 10    0170\r\n");
}

TEST(Writer, NegativeCodesKeepTheirSignInSystatRows) {
  ScriptedSession s{"\nY\n1\n"};
  fill(s.session);
  // The cell alone must widen variable 3 from 2 to 3 columns, since its categories still ask for
  // 2.
  s.session.data.cell(2, 1) = Code('-', '1');  // last category stays " 5"
  s.session.dataSource = DataSource::BytePairs;
  openOutput(s, "OUT.DAT");
  writeDataFile(s.session, databaseFiles(s.session));
  s.session.output.close();
  // Case 170 now reads blank, " 3 ", "10" and case 7 blank, "-1 ", " .": six characters each, 16
  // bytes with the line ends. At width 2 the sign would be lost.
  EXPECT_EQ(s.folder.read("OUT.DAT").substr(0, 16), "  3 10\r\n -1  .\r\n");
}

TEST(Writer, FormatMenusAndTheirRefusals) {
  // The expected texts have one leading blank fewer than the strings in the writer. After an
  // echoed answer the next text does start with a blank, which the comparisons below add as "\n ".
  const std::string prompt =
      "Variables to Save ?\n"
      "<Rtn> for all; <-1> to Exit; <-2> to List Variables\n"
      " Variables\n"
      "   3   12";
  const std::string systat =
      "Choose as output format: \n"
      "-1          = Cancel and return to menu\n"
      " 0 or <Rtn> = PLEXA (.dat and .vas) files- Lorvan VN Programs\n"
      "              [your file name must have .DAT extension]\n"
      "              variable and case numbers written to .vas file\n"
      " 1          = SYSTAT 2-3 column file\n"
      " 2          = SYSTAT 2-3 column file with Case Numbers added \n"
      "\n"
      "Choice ? ";
  std::string screen;
  // After "Y" the choices 4 to 6 are refused, as is a non-number.
  EXPECT_EQ(written("\nY\n4\nx\n-1\n", DataSource::BytePairs, false, &screen), "");
  // The menu shows three times: for the refused 4, the refused x and the -1 that leaves.
  EXPECT_EQ(screen, prompt + "\nMake PLEXA files or SYSTAT.dat file? (KORVEL cannot read)Y\n " + systat + "4\n " +
                        systat + "x\n " + systat + "-1\n");

  const std::string plain =
      "Choose as output format: \n"
      "-1          = Cancel and return to menu\n"
      " 0 or <Rtn> = 2 column KORVEL file\n"
      " 1          = 1 column file\n"
      " 2          = 2 column KORVEL file, Case Numbers added \n"
      " 3 = Rapid Access 1 column file (no end-of-line)\n"
      " 4 = Rapid Access 2 column file (no end-of-line)\n"
      " 5 = Labels file for cases (for use in sample selection)\n"
      " 6 = Labels file for variables\n"
      "\n"
      "Choice ? ";
  // Without SYSTAT data the question is not asked; 7 and -2 are refused.
  EXPECT_EQ(written("\n7\n-2\n-1\n", DataSource::Database, false, &screen), "");
  // The menu follows the variable list directly, and again after each of the two refusals.
  EXPECT_EQ(screen, prompt + "\n" + plain + "7\n " + plain + "-2\n " + plain + "-1\n");
}

TEST(Writer, AVariableNotRetrievedAsksAgain) {
  std::string screen;
  // The refused 99 leaves no trace in the file: cells and trailer hold variable 3 alone.
  EXPECT_EQ(written("99\n3\n0\n", DataSource::Database, false, &screen),
            " 3       \r\n 5       \r\n ---SOCIETY       \r\n  170    7\r\n Variables as cols\r\n    3\r\n");
  const std::string expected =
      "Variables to Save ?\n"
      "<Rtn> for all; <-1> to Exit; <-2> to List Variables99\n"
      " Variable    99 not retrieved\n"
      "Variables\n"
      "   3   12\n"
      "Variables to Save ?\n"
      "<Rtn> for all; <-1> to Exit; <-2> to List Variables3\n"
      " Variables\n"
      "   3\n"
      "Choose as output format: \n";
  // Only the start is compared, up to the heading of the format menu; the menu itself is checked
  // in the test above.
  EXPECT_EQ(screen.substr(0, expected.size()), expected);
}

TEST(Writer, PlexaPairNamesTheVasFileAfterTheOutput) {
  struct Case {
    const char* name;
    const char* vas;  // nullptr: refused
  };
  // The extension must be three characters behind a dot, with a name before it, all within the
  // first 11 characters. "ABCDEFGH.DAT" has 12, so the cut leaves "ABCDEFGH.DA" with an "H" where
  // the dot should be. ".DAT" has no name, "TEST" no dot, and "TEST.DA" is one character short.
  const Case cases[] = {
      {"A:TEST.DAT", "TEST.vas"}, {"OUT.DAT", "OUT.vas"}, {"X.DAT", "X.vas"},   {"TEST", nullptr},
      {"ABCDEFGH.DAT", nullptr},  {".DAT", nullptr},      {"TEST.DA", nullptr},
  };
  for (const auto& c : cases) {
    // On Windows "A:" names drive A (session file-write-systat).
    if (c.name[1] == ':' && platform::driveLetterNamesDrive()) continue;
    // All variables, yes to SYSTAT, then Return for choice 0, the PLEXA pair.
    ScriptedSession s{"\nY\n\n"};
    fill(s.session);
    s.session.dataSource = DataSource::BytePairs;
    openOutput(s, c.name);
    writeDataFile(s.session, databaseFiles(s.session));
    // The .vas file stays open for the main loop; a refusal closes the output.
    EXPECT_EQ(s.session.output.file.has_value(), c.vas != nullptr) << c.name;
    // Closes the .vas file where there is one, so that its contents can be read below.
    s.session.output.close();
    // The folder holds the file without its drive prefix, so "A:" is cut off before reading.
    std::string written = s.folder.read(std::string(c.name).substr(c.name[1] == ':' ? 2 : 0));
    EXPECT_EQ(written, " 3 10\r\n 5  .\r\n") << c.name;  // no trailer
    bool refused = s.screen().find("\n Must use filename.DAT to write .vas file") != std::string::npos;
    EXPECT_EQ(refused, c.vas == nullptr) << c.name;
    if (c.vas) {
      // Two variables, 3 and 12, then two cases, 170 and 7, each in a record of its own.
      EXPECT_EQ(s.folder.read(c.vas), "2\r\n3\r\n12\r\n2\r\n170\r\n7\r\n") << c.name;
    }
  }
}

// The .vas file is never a file of the database, and a .vas file that cannot
// be made is a failed write; the .dat file stays as written either way.
TEST(Writer, AVasFileThatCannotBeWrittenIsSaid) {
  // The two refusals differ in writeFailed: a database name is turned down before anything is
  // tried, while a file that cannot be made counts as a failed write.
  const struct {
    const char* what;
    bool ofTheDatabase;
    bool failOpen;
    const char* message;
    bool writeFailed;
  } cases[] = {
      {"a file of the database", true, false, "File OUT.vas is part of the database: the .vas file is not written",
       false},
      {"a file that cannot be made", false, true, "File OUT.vas cannot be written: check the name and the disk", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession s{"\nY\n\n"};
    fill(s.session);
    s.session.dataSource = DataSource::BytePairs;
    // An existing file under the .vas name, whose contents show at the end that neither path has
    // replaced it.
    s.folder.write("OUT.VAS", "kept");
    if (c.failOpen) s.files.faults("OUT.VAS").failOpen = true;
    openOutput(s, "OUT.DAT");
    const std::string vasKey = "OUT.VAS";
    // The writer passes the name padded with blanks and with a small "vas", so it is put in
    // capitals and trimmed before the comparison.
    writeDataFile(s.session, [&](std::string_view name) {
      std::string upper(name);
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return c.ofTheDatabase && trimName(upper) == vasKey;
    });
    // The output was closed after the rows and nothing took its place, in both cases.
    EXPECT_FALSE(s.session.output.file.has_value());
    EXPECT_EQ(s.session.output.writeFailed, c.writeFailed);
    EXPECT_NE(s.screen().find(c.message), std::string::npos) << s.screen();
    EXPECT_EQ(s.folder.read("OUT.VAS"), "kept");
    EXPECT_EQ(s.folder.read("OUT.DAT"), " 3 10\r\n 5  .\r\n");
  }
}

TEST(Writer, ReversedWriterGivesOneRecordPerVariable) {
  // Each record holds one variable over the cases 170 and 7: " 3" and " 5", then "10" and " .".
  // The trailer names the variables before the cases, the other way round from Trailer.
  EXPECT_EQ(written("\n", DataSource::Database, true),
            " 3 5\r\n10 .\r\n"
            " Variables as rows\r\n"
            "    3   12\r\n"
            " ---SOCIETY        as cols\r\n"
            "  170    7\r\n");
  EXPECT_EQ(written("12\n", DataSource::Database, true),
            "10 .\r\n Variables as rows\r\n   12\r\n ---SOCIETY        as cols\r\n  170    7\r\n");
  EXPECT_EQ(written("-1\n", DataSource::Database, true), "");
}

TEST(Writer, AllVariablesAreWrittenByPosition) {
  // A number held twice (as a merge can leave it) still writes both columns.
  ScriptedSession s{"\n0\n"};
  fill(s.session);
  // Both columns now carry number 3, and its index points to the second. Looking the number up
  // would write that column twice, "1010" for case 170; going by position gives " 310".
  s.session.data.variableList[2] = 3;
  s.session.data.setVariableIndex(3, 2);
  s.session.data.setVariableIndex(12, 0);
  openOutput(s, "OUT.DAT");
  writeDataFile(s.session, databaseFiles(s.session));
  s.session.output.close();
  // Two records of 4 cell characters, 7 blanks and CR LF, 26 bytes; the trailer is left out of the
  // comparison.
  EXPECT_EQ(s.folder.read("OUT.DAT").substr(0, 26), " 310       \r\n 5 .       \r\n");
}

TEST(Writer, VariablesAsRowsWriteTheSameFiles) {
  ScriptedSession s{"\n2\n"};
  // Set before fill, so the cells are stored and read under the same orientation. The file must
  // equal that of choice 2 in the first test.
  s.session.data.orientation = 1;
  fill(s.session);
  openOutput(s, "OUT.DAT");
  writeDataFile(s.session, databaseFiles(s.session));
  s.session.output.close();
  EXPECT_EQ(s.folder.read("OUT.DAT"), " 310   0170\r\n 5 .   0007\r\n" + Trailer);
}

TEST(Writer, NumberWidths) {
  // Values on both sides of the width steps. 12345 has only four columns without `large`, and -5
  // only one, as it is below 10.
  const std::pair<int, const char*> cases[] = {{7, "7"},       {42, "42"},      {999, "999"}, {1000, "1000"},
                                               {9999, "9999"}, {12345, "****"}, {-5, "*"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(narrowNumber(value), text) << value;
  EXPECT_EQ(caseNumberSuffix(7), "   0007");
  EXPECT_EQ(caseNumberSuffix(-3), "   ****");
  EXPECT_EQ(caseNumberSuffix(9999), "   9999");
  EXPECT_EQ(caseNumberSuffix(10000), "   ****");  // past four digits
  // --large: five digits where a number passes 9999.
  const std::pair<int, const char*> wide[] = {{9999, "9999"}, {10000, "10000"}, {32767, "32767"}, {-5, "*"}};
  for (const auto& [value, text] : wide) EXPECT_EQ(narrowNumber(value, true), text) << value;
  // The flag alone sets the five digits, even for a small number; the limit then moves from 9999
  // to 99999.
  EXPECT_EQ(caseNumberSuffix(7, true), "   00007");
  EXPECT_EQ(caseNumberSuffix(32767, true), "   32767");
  EXPECT_EQ(caseNumberSuffix(-3, true), "   *****");
  EXPECT_EQ(caseNumberSuffix(99999, true), "   99999");
  EXPECT_EQ(caseNumberSuffix(100000, true), "   *****");
  EXPECT_EQ(oneCharCode(Code(' ', '5')), '5');
  EXPECT_EQ(oneCharCode(MISSING), '.');
  EXPECT_EQ(oneCharCode(Code('1', '0')), '1');
  EXPECT_EQ(oneCharCode(Code('-', '3')), '-');
}

}  // namespace
}  // namespace korvel
