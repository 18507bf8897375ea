/*
 * Drives readDataFile with typed answers and files in a test folder, then checks the working data
 * it leaves and often the exact screen. Answers are used up in the order the questions come, so a
 * script depends on the held data: as many variables as the file has brings the vertical question
 * first, another count above zero the sideways one alone. Files and working data must therefore be
 * in place before the call. fill makes the held data, and snapshot turns it into text to show that
 * a refused read changed nothing. The last test feeds written files back to the reader.
 */
#include "datafiles/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/format.h"
#include "datafiles/writer.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

using testing::ScriptedSession;

// A 2 column file with case numbers: variables 4, 8 and 9 of cases 11 and 23.
const char* const Three =
    " 1 2 3   0011\r\n"
    " 4 5 .   0023\r\n"
    " ---SOCIETY       \r\n"
    "   11   23\r\n"
    " Variables as cols\r\n"
    "    4    8    9\r\n";

// The lists count from 1, so element 0 is skipped. The range ends at the count, so a wrong count
// shows up as a vector of another length.
std::vector<int> casesOf(const WorkingData& d) {
  return {d.caseList.begin() + 1, d.caseList.begin() + 1 + d.caseCount};
}
std::vector<int> variablesOf(const WorkingData& d) {
  return {d.variableList.begin() + 1, d.variableList.begin() + 1 + d.variableCount};
}
// The codes of one case, back to back.
std::string row(const WorkingData& d, int casePosition) {
  std::string text;
  // cell takes (case, variable) whichever way the matrix is turned, so a row reads the same before
  // and after a turn. Each code adds two characters, blanks included.
  for (int q = 1; q <= d.variableCount; ++q) text += d.cell(casePosition, q).str();
  return text;
}

// Working data of `variables` variables numbered 50, 51, ... and `cases`
// cases numbered 1, 2, ...; cell (p, q) holds the code of p + q (mod 100).
void fill(WorkingData& d, int cases, int variables) {
  d.caseCount = cases;
  for (int p = 1; p <= cases; ++p) d.caseList[static_cast<size_t>(p)] = p;
  d.variableCount = variables;
  // Set before the first cell is written, because the orientation decides where a cell lies in the
  // matrix.
  d.orientation = variables > MaxCols ? 1 : 0;
  for (int q = 1; q <= variables; ++q) {
    // Numbers from 50 up differ from the positions 1, 2, ..., so a test can tell kept variable
    // numbers from renumbered ones.
    d.variableList[static_cast<size_t>(q)] = 49 + q;
    d.setVariableIndex(49 + q, q);
  }
  for (int p = 1; p <= cases; ++p) {
    for (int q = 1; q <= variables; ++q) {
      // Case 1 of three variables holds " 2 3 4"; a sum of 100 wraps round to " 0".
      int v = (p + q) % 100;
      d.cell(p, q) = Code(v < 10 ? ' ' : static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10));
    }
  }
}

// Everything the reader may change, as text, to compare before and after.
std::string snapshot(const WorkingData& d) {
  // Two cases of three variables from fill give "0|1,2,|50:1,51:2,52:3,| 2 3 4| 3 4 5#50#51#52".
  // Cells beyond the two counts are left out, as they are not part of the held data.
  std::string text = std::to_string(d.orientation) + "|";
  for (int c : casesOf(d)) text += std::to_string(c) + ",";
  text += "|";
  for (int v : variablesOf(d)) text += std::to_string(v) + ":" + std::to_string(d.variableIndex(v)) + ",";
  for (int p = 1; p <= d.caseCount; ++p) text += "|" + row(d, p);
  // Walks the whole range of numbers, not just the listed variables, so an index entry left behind
  // for a variable no longer held also changes the text.
  for (int v = 1; v <= MaxVarNumber; ++v) {
    if (d.variableIndex(v) != 0) text += "#" + std::to_string(v);
  }
  return text;
}

// A file of `rows` data lines of `variables` codes (" 1" ... " 9"), no trailer.
std::string dataLines(int rows, int variables) {
  std::string text;
  for (int j = 1; j <= rows; ++j) {
    for (int k = 1; k <= variables; ++k) text += std::string(" ") + static_cast<char>('0' + (j + k) % 10);
    // The first two of these blanks form the empty field at which the reader stops counting
    // variables. A line of 150 codes stops at the variable limit instead.
    text += "       \r\n";
  }
  return text;
}

// Five columns a number, the width at which the reader cuts its number lines. From 1 to 225 this
// makes 1125 characters, exactly the longest line accepted.
std::string numberLine(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += rjust(n, 5);
  return text + "\r\n";
}

// In the expected screens a line keeps its leading blank only when it follows the answer to a
// prompt shown with stay, such as the file name or the sideways question. After an answer to a
// prompt shown with line, or after another line, the blank is dropped.
const std::string Heading =
    "Option to Read RAW Data File, including those Created by KORVEL\n"
    "and Replace or Merge (if size correct) with Current Data File\n"
    "<-1> to Exit\n"
    "Name of KORVEL datafile to read ? ";

TEST(Reader, ReplaceKeepsOrRenumbersTheFileNumbers) {
  // With no variables held there is no merge question, so Y answers the question about keeping the
  // numbers.
  ScriptedSession s{"F.DAT\nY\n"};
  s.folder.write("F.DAT", Three);
  // Marked valid beforehand so that the check at the end can see the reader invalidate them.
  s.session.marginals.valid = true;
  readDataFile(s.session);
  const WorkingData& d = s.session.data;
  EXPECT_EQ(s.screen(), Heading +
                            "F.DAT\n"
                            " Do you want to keep the society and variable numbers from the new file (Y/N) ?\n"
                            "N or <Rtrn> will renumber all variables from 1 to     3Y\n");
  EXPECT_EQ(casesOf(d), (std::vector<int>{11, 23}));
  EXPECT_EQ(variablesOf(d), (std::vector<int>{4, 8, 9}));
  EXPECT_EQ(d.variableIndex(8), 2);
  EXPECT_EQ(row(d, 1), " 1 2 3");
  EXPECT_EQ(row(d, 2), " 4 5 .");
  EXPECT_EQ(s.session.dataSource, DataSource::BytePairs);
  EXPECT_FALSE(s.session.marginals.valid);

  // Over current data: the sideways question answered with Return replaces.
  ScriptedSession r{"f.dat\n\n\n"};
  // The name is typed in small letters and still finds this file. Three variables against two held
  // skip the vertical question; the first Return declines the sideways merge and the second
  // renumbers.
  r.folder.write("F.DAT", Three);
  fill(r.session.data, 4, 2);
  readDataFile(r.session);
  EXPECT_EQ(r.screen(),
            "Option to Read RAW Data File, including those Created by KORVEL\n"
            "and Replace or Merge (if size correct) with Current Data File\n"
            "<-1> to Exit\n"
            "Name of KORVEL datafile to read ? f.dat\n"
            " Sideways Merge Y/N=<Rtn> ? \n"
            " Do you want to keep the society and variable numbers from the new file (Y/N) ?\n"
            "N or <Rtrn> will renumber all variables from 1 to     3\n");
  EXPECT_EQ(casesOf(r.session.data), (std::vector<int>{1, 2}));
  EXPECT_EQ(variablesOf(r.session.data), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.session.data.variableIndex(3), 3);
  // 50 was a variable of the replaced data. Its entry must be gone, or a lookup would lead to a
  // column that now holds something else.
  EXPECT_EQ(r.session.data.variableIndex(50), 0);
  EXPECT_EQ(row(r.session.data, 2), " 4 5 .");
}

TEST(Reader, VerticalMergeAppendsTheRows) {
  // Three variables held and three in the file: the first Y takes the vertical merge, the second
  // keeps the file's numbers.
  ScriptedSession s{"F.DAT\nY\nY\n"};
  s.folder.write("F.DAT", Three);
  fill(s.session.data, 2, 3);
  readDataFile(s.session);
  const WorkingData& d = s.session.data;
  EXPECT_EQ(s.screen(), Heading +
                            "F.DAT\n"
                            " Vertical Merge Y/N=<Rtn> ?Y\n"
                            "Do you want to keep the society and variable numbers from the new file (Y/N) ?\n"
                            "N or <Rtrn> will renumber all variables from 1 to     3Y\n");
  // The two held cases keep 1 and 2, and the file's numbers go in after them, at positions 3 and
  // 4.
  EXPECT_EQ(casesOf(d), (std::vector<int>{1, 2, 11, 23}));
  // Both halves share the same columns, so the file's variable numbers replace 50, 51 and 52 for
  // the held cases too.
  EXPECT_EQ(variablesOf(d), (std::vector<int>{4, 8, 9}));
  EXPECT_EQ(row(d, 1), " 2 3 4");
  EXPECT_EQ(row(d, 4), " 4 5 .");

  // Renumbered: the new rows are numbered by their positions.
  ScriptedSession r{"F.DAT\ny\n\n"};
  r.folder.write("F.DAT", Three);
  fill(r.session.data, 2, 3);
  readDataFile(r.session);
  // Declining the file's numbers leaves the held cases alone; 3 and 4 are the positions the new
  // rows were given as they were read.
  EXPECT_EQ(casesOf(r.session.data), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(variablesOf(r.session.data), (std::vector<int>{1, 2, 3}));
}

TEST(Reader, SidewaysMergeAddsTheVariables) {
  ScriptedSession s{"F.DAT\nY\nY\n"};
  s.folder.write("F.DAT", Three);
  fill(s.session.data, 2, 2);
  readDataFile(s.session);
  const WorkingData& d = s.session.data;
  // The rows are shared in a sideways merge, so here the file's case numbers replace 1 and 2,
  // while the held variables keep 50 and 51.
  EXPECT_EQ(casesOf(d), (std::vector<int>{11, 23}));
  EXPECT_EQ(variablesOf(d), (std::vector<int>{50, 51, 4, 8, 9}));
  EXPECT_EQ(d.variableIndex(51), 2);
  EXPECT_EQ(d.variableIndex(9), 5);
  EXPECT_EQ(row(d, 1), " 2 3 1 2 3");
  EXPECT_EQ(row(d, 2), " 3 4 4 5 .");
}

TEST(Reader, SidewaysMergeToTheLastVariableTurnsTheMatrix) {
  ScriptedSession s{"F.DAT\nY\n\n"};
  s.folder.write("F.DAT", Three);
  // 147 and 3 make 150 variables, one more than fit as columns, so the matrix must turn. That is
  // allowed because two cases are well within the 149 a turned matrix holds.
  fill(s.session.data, 2, 147);
  const std::string old1 = row(s.session.data, 1);
  readDataFile(s.session);
  const WorkingData& d = s.session.data;
  EXPECT_EQ(d.orientation, 1);
  EXPECT_EQ(d.variableCount, 150);
  // Compared with the row taken before the read: the turn has to carry each held cell to its new
  // place before the new codes are added.
  EXPECT_EQ(row(d, 1), old1 + " 1 2 3");
  // Return at the last question renumbers held and new variables alike, so 150 is found at
  // position 150.
  EXPECT_EQ(d.variableIndex(150), 150);
}

// One row of the table of refusals. It holds pointers only, so the strings built for it must
// outlive the table.
struct Refusal {
  const char* name;
  const char* file;
  const char* answers;
  int cases, variables;  // the working data before
  const char* message;   // the last record shown, in full
};

TEST(Reader, RefusalsAndFailuresLeaveTheWorkingDataAsTheyWere) {
  // The x makes the five columns of the only case number unreadable as a number; below, 9.5 does
  // the same for a variable number.
  const std::string badRows = std::string(" 1 2 3       \r\n ---SOCIETY\r\n   1x\r\n");
  const std::string badColumns = std::string(" 1 2 3       \r\n ---SOCIETY\r\n   11\r\n Variables\r\n    4  9.5\r\n");
  // Lines longer than any file the program writes (225 case numbers of 5
  // columns): in the data, at the row numbers, at the column numbers.
  const std::string wide(1126, '1');
  // The long line comes second, so it is met after the merge question, when rows may already have
  // been stored and must be put back.
  const std::string longData = " 1 2 3       \r\n" + wide + "\r\n";
  const std::string longRows = " 1 2 3       \r\n ---SOCIETY\r\n" + wide + "\r\n";
  const std::string longColumns = " 1 2 3       \r\n ---SOCIETY\r\n   11\r\n Variables\r\n" + wide + "\r\n";
  const char* const tooLong =
      "File F.DAT has a line longer than 1125 characters: not a file KORVEL wrote, nothing read";
  // The held counts choose the path. 148 and 3 variables pass the limit of 150. 147 and 3 reach it
  // exactly, but 200 cases cannot become columns of a turned matrix, so that merge is refused as
  // well.
  const Refusal cases[] = {
      {"-1", Three, "-1\n", 2, 3, "Name of KORVEL datafile to read ? -1"},
      {"a long data line", longData.c_str(), "F.DAT\nY\n", 2, 3, tooLong},
      {"a long row-number line", longRows.c_str(), "F.DAT\nY\n", 2, 3, tooLong},
      {"a long column-number line", longColumns.c_str(), "F.DAT\nN\n\nY\n", 1, 3, tooLong},
      {"missing", Three, "NONE.DAT\n", 2, 3, " File NONE.DAT       not found"},
      {"dash at vertical", Three, "F.DAT\n-\n", 2, 3, " Vertical Merge Y/N=<Rtn> ?-"},
      {"dash at sideways", Three, "F.DAT\n-1\n", 2, 2, " Sideways Merge Y/N=<Rtn> ? -1"},
      {"case counts differ", Three, "F.DAT\nY\n", 3, 2,
       "    2 Cases in new file do not match     3 Cases in old file - merge aborted"},
      {"no trailer, counts differ", " 1\r\n 2\r\n", "F.DAT\nY\n", 3, 2,
       "    2 Cases in new file do not match     3 Cases in old file - merge aborted"},
      {"over 150", Three, "F.DAT\nY\n", 2, 148, " Over   150 Variable Limit: aborted"},
      {"150 with 200 cases", Three, "F.DAT\nY\n", 200, 147, " Over   149 Variable Limit: aborted"},
      {"empty file", "", "F.DAT\n", 2, 3, " File F.DAT          has no data on its first line: nothing read"},
      {"blank first line", "   1 2\r\n", "F.DAT\n", 2, 3,
       " File F.DAT          has no data on its first line: nothing read"},
      {"bad row numbers", badRows.c_str(), "F.DAT\nY\n", 2, 3, "Error reading the row numbers: file not read"},
      {"bad column numbers", badColumns.c_str(), "F.DAT\n\nY\n", 2, 2,
       "Error reading the column numbers: file not read"},
      {"column numbers missing", " 1 2 3       \r\n ---SOCIETY\r\n   11\r\n V\r\n    4    5\r\n", "F.DAT\nN\n\nY\n", 1,
       3, "Error reading the column numbers: file not read"},
      {"variable number out of range", " 1 2       \r\n ---SOCIETY\r\n   11\r\n V\r\n    4 2001\r\n", "F.DAT\n\nY\n", 1,
       3, "Error reading the column numbers: file not read"},
      {"no column line", " 1 2 3       \r\n ---SOCIETY\r\n   11\r\n", "F.DAT\nN\n\nY\n", 1, 3,
       "Error reading the column numbers: file not read"},
  };
  for (const auto& c : cases) {
    ScriptedSession s{c.answers};
    s.folder.write("F.DAT", c.file);
    fill(s.session.data, c.cases, c.variables);
    // A completed read clears the map; a refused one must leave it, since the cases have not
    // changed.
    s.session.map.loaded = true;
    const std::string before = snapshot(s.session.data);
    SCOPED_TRACE(c.name);
    readDataFile(s.session);
    EXPECT_EQ(snapshot(s.session.data), before) << c.name;
    // The source changes even when the user leaves at once, because it is set before the name is
    // asked for.
    EXPECT_EQ(s.session.dataSource, DataSource::BytePairs) << c.name;
    EXPECT_TRUE(s.session.map.loaded) << c.name;
    std::string screen = s.screen();
    // Takes off the final newline so that the search from the end finds the start of the last line
    // shown.
    std::string last = screen.substr(0, screen.size() - 1);
    last = last.substr(last.rfind('\n') + 1);
    EXPECT_EQ(last, c.message) << c.name;
  }
}

// A file that cannot be read to its end: the read is abandoned with where it
// stopped, and the working data stay as they were.
TEST(Reader, AReadErrorAbandonsTheReadAndSaysWhere) {
  ScriptedSession s{"F.DAT\n\n\n"};
  s.folder.write("F.DAT", Three);
  // The first line takes 15 bytes with its line end, so it can still be read and gives the three
  // variables; the failure then falls in case 2. The message names variable 4, one past the last.
  s.files.faults("F.DAT").readErrorAfter = 20;  // inside the second line
  fill(s.session.data, 2, 3);
  const std::string before = snapshot(s.session.data);
  readDataFile(s.session);
  // By then the first line has already replaced " 2 3 4" in case 1 with " 1 2 3", so this holds
  // only if the saved copy was put back.
  EXPECT_EQ(snapshot(s.session.data), before);
  EXPECT_EQ(s.screen(),
            "Option to Read RAW Data File, including those Created by KORVEL\n"
            "and Replace or Merge (if size correct) with Current Data File\n"
            "<-1> to Exit\n"
            "Name of KORVEL datafile to read ? F.DAT\n"
            " Vertical Merge Y/N=<Rtn> ?\n"
            "Sideways Merge Y/N=<Rtn> ? \n"
            " Error reading case    2 Var    4\n");
}

TEST(Reader, EndOfFileWithoutTrailerRenumbersEverything) {
  ScriptedSession s{"F.DAT\n"};
  // Without a trailer there are no numbers to keep, so the file name is the only answer needed.
  s.folder.write("F.DAT", dataLines(3, 2));
  readDataFile(s.session);
  EXPECT_EQ(s.screen(), Heading +
                            "F.DAT\n"
                            " EOF: Renumbered variables from 1 to     2\n"
                            "EOF: Renumbered cases from 1 to     3\n");
  EXPECT_EQ(casesOf(s.session.data), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(variablesOf(s.session.data), (std::vector<int>{1, 2}));

  // The end-of-data line with nothing after it: numbered the same way.
  ScriptedSession t{"F.DAT\n"};
  t.folder.write("F.DAT", dataLines(3, 2) + " ---SOCIETY       \r\n");
  readDataFile(t.session);
  EXPECT_EQ(t.screen(),
            "Option to Read RAW Data File, including those Created by KORVEL\n"
            "and Replace or Merge (if size correct) with Current Data File\n"
            "<-1> to Exit\n"
            "Name of KORVEL datafile to read ? F.DAT\n"
            " EOF: Renumbered variables from 1 to     2\n"
            "EOF: Renumbered cases from 1 to     3\n");
  EXPECT_EQ(casesOf(t.session.data), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(row(t.session.data, 2), " 3 4");

  // A vertical merge numbers every case by its position.
  ScriptedSession v{"F.DAT\nY\n"};
  v.folder.write("F.DAT", dataLines(3, 2));
  fill(v.session.data, 2, 2);
  // A number that is not its position, to show that a file without trailer renumbers the held
  // cases too, unlike declining the numbers of a trailer.
  v.session.data.caseList[1] = 40;
  readDataFile(v.session);
  EXPECT_EQ(v.screen(),
            "Option to Read RAW Data File, including those Created by KORVEL\n"
            "and Replace or Merge (if size correct) with Current Data File\n"
            "<-1> to Exit\n"
            "Name of KORVEL datafile to read ? F.DAT\n"
            " Vertical Merge Y/N=<Rtn> ?Y\n"
            "EOF: Renumbered variables from 1 to     2\n"
            "EOF: Renumbered cases from 1 to     5\n");
  EXPECT_EQ(casesOf(v.session.data), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(row(v.session.data, 1), " 2 3");
  // Position 3 is the file's first row. It equals row 1 because fill and dataLines make the same
  // codes for small sums.
  EXPECT_EQ(row(v.session.data, 3), " 2 3");
}

// Only " ---" and " Var" end the data: a row whose first code is " V" or
// " -" followed by another code is a row of data.
TEST(Reader, RowsThatOnlyStartLikeTheEndAreData) {
  ScriptedSession s{"F.DAT\n"};
  // With two variables the second code decides: " 1" after " V" is not "ar", and " 5" after " -"
  // is not "--".
  s.folder.write("F.DAT", " V 1       \r\n - 5       \r\n 2 3       \r\n");
  readDataFile(s.session);
  EXPECT_EQ(casesOf(s.session.data), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(row(s.session.data, 1), " V 1");
  EXPECT_EQ(row(s.session.data, 2), " - 5");
  EXPECT_EQ(row(s.session.data, 3), " 2 3");
}

TEST(Reader, TheFirstLineFixesTheVariableCount) {
  struct Case {
    const char* file;
    int variables;
    std::vector<int> cases;  // after renumbering
    const char* lastRow;
  };
  // In the first file the blank third field fixes two variables, so 7 and 8 on the next line are
  // ignored. With one variable there is no second code to check, and the " 4" after the end line
  // is taken as case numbers, not as a third case.
  const Case cases[] = {
      {" 1 2   3 4\r\n 5 6 7 8\r\n", 2, {1, 2}, " 5 6"},
      {" 1\r\n 2\r\n V\r\n 4\r\n", 1, {1, 2}, " 2"},  // a single variable ends at " V"
      {" 1\r\n 2\r\n -\r\n 4\r\n", 1, {1, 2}, " 2"},  // or at " -"
      {" 1 2\r\n 3\r\n", 2, {1, 2}, " 3  "},          // a short line reads as blanks
  };
  for (const auto& c : cases) {
    // The extra Return answers the question about the numbers, which comes up just for the files
    // with an end line.
    ScriptedSession s{"F.DAT\n\n"};
    s.folder.write("F.DAT", c.file);
    readDataFile(s.session);
    const WorkingData& d = s.session.data;
    EXPECT_EQ(d.variableCount, c.variables) << c.file;
    EXPECT_EQ(casesOf(d), c.cases) << c.file;
    EXPECT_EQ(row(d, d.caseCount), c.lastRow) << c.file;
  }
}

TEST(Reader, TheMatrixIsNeverOverfilled) {
  struct Case {
    const char* name;
    std::string file;
    int heldCases, heldVariables;
    int cases, variables, orientation;
    const char* message;  // nullptr: the numbers are kept
  };
  // The line after the 225th row is the end line, so no limit is reported.
  const std::string full = dataLines(225, 1) + " ---SOCIETY\r\n" + numberLine(1, 225) + " V\r\n    7\r\n";
  const std::string reversedFull =
      dataLines(149, 150) + " ---SOCIETY\r\n" + numberLine(1, 149) + " V\r\n" + numberLine(1, 150);
  // The 200 held cases are too many for a turned matrix, but a replace discards them and may turn
  // it all the same.
  const Case cases[] = {
      {"memory", dataLines(230, 1), 0, 0, 225, 1, 0, " Only   225 cases read: memory limit"},
      {"reversal", dataLines(200, 150), 0, 0, 149, 150, 1, " Only   149 cases read: reversal limit"},
      {"reversal over 200 held cases", dataLines(200, 150), 200, 3, 149, 150, 1,
       " Only   149 cases read: reversal limit"},
      {"exactly full", full, 0, 0, 225, 1, 0, nullptr},
      {"exactly full, reversed", reversedFull, 0, 0, 149, 150, 1, nullptr},
  };
  for (const auto& c : cases) {
    // Held data bring one more question, the sideways merge, declined here with Return. Y then
    // keeps the numbers where the file has a trailer; a read stopped at a limit does not ask.
    ScriptedSession s{c.heldVariables > 0 ? "F.DAT\n\nY\n" : "F.DAT\nY\n"};
    s.folder.write("F.DAT", c.file);
    fill(s.session.data, c.heldCases, c.heldVariables);
    readDataFile(s.session);
    const WorkingData& d = s.session.data;
    EXPECT_EQ(d.caseCount, c.cases) << c.name;
    EXPECT_EQ(d.variableCount, c.variables) << c.name;
    EXPECT_EQ(d.orientation, c.orientation) << c.name;
    std::string screen = s.screen();
    if (c.message) {
      // Reaching a limit counts as the end of the file: the cases read so far are kept and
      // renumbered.
      EXPECT_NE(screen.find(std::string(c.message) + "\nEOF: Renumbered variables"), std::string::npos) << c.name;
    } else {
      EXPECT_EQ(screen.find("Only"), std::string::npos) << c.name;
      // The one-variable file numbers its variable 7, so finding 7 instead of 1 shows that the
      // trailer was used.
      EXPECT_EQ(d.variableList[1], c.variables == 1 ? 7 : 1) << c.name;
    }
    // The last case must hold its own line's code: case 225 starts with " 6", from 226, and case
    // 149 with " 0", from 150.
    EXPECT_EQ(row(d, d.caseCount).substr(0, 2), std::string(" ") + static_cast<char>('0' + (d.caseCount + 1) % 10))
        << c.name;
  }
}

// Writes the working data of `s` with `answers` into OUT.DAT.
std::string writeOut(ScriptedSession& s, const std::string& answers, bool reversed) {
  s.answers(answers);
  s.session.output.file = s.files.create("OUT.DAT");
  // Padded with blanks to 14 characters, the width of a file name in the reader.
  s.session.output.name = "OUT.DAT       ";
  if (reversed)
    writeReversedFile(s.session);
  else
    writeDataFile(s.session, [](std::string_view) { return false; });
  // Closed before the text is fetched, so that all of it has been written.
  s.session.output.close();
  return s.folder.read("OUT.DAT");
}

TEST(Reader, WrittenFilesReadBackAsTheyWere) {
  for (const char* choice : {"0", "2"}) {
    ScriptedSession s;
    fill(s.session.data, 4, 3);
    // A number out of sequence, which can only come back if it is read from the trailer.
    s.session.data.caseList[2] = 170;
    s.session.data.cell(3, 2) = MISSING;
    const std::string before = snapshot(s.session.data);
    writeOut(s, std::string("\n") + choice + "\n", false);
    // A session of its own reads the copy, so nothing left in the writing session can make the
    // comparison succeed.
    ScriptedSession r{"OUT.DAT\nY\n"};
    r.folder.write("OUT.DAT", s.folder.read("OUT.DAT"));
    readDataFile(r.session);
    EXPECT_EQ(snapshot(r.session.data), before) << choice;
  }

  // The reversed file turns the variables into cases.
  ScriptedSession s;
  fill(s.session.data, 4, 3);
  writeOut(s, "\n", true);
  ScriptedSession r{"OUT.DAT\nY\n"};
  r.folder.write("OUT.DAT", s.folder.read("OUT.DAT"));
  readDataFile(r.session);
  const WorkingData& d = r.session.data;
  // The variable numbers come back as case numbers, and below, the case numbers 1 to 4 as variable
  // numbers.
  EXPECT_EQ(casesOf(d), (std::vector<int>{50, 51, 52}));
  EXPECT_EQ(variablesOf(d), (std::vector<int>{1, 2, 3, 4}));
  for (int p = 1; p <= 4; ++p) {
    // Rows and columns have changed places, so the code of case 4, variable 2 is now found at case
    // 2, variable 4.
    for (int q = 1; q <= 3; ++q) EXPECT_EQ(d.cell(q, p), s.session.data.cell(p, q)) << p << "," << q;
  }
}

}  // namespace
}  // namespace korvel
