/*
 * Runs readDescriptor and chooseDataset against files written to a test folder and compares the
 * tables, the working data and the exact screen text. The descriptor tests share one head and vary
 * the entries after it, to show where the list of data files ends and what stays in use. The
 * directory tests feed typed answers to the prompts and follow them to the step that comes next.
 * Files must be in the folder before the call, since both functions open them while they run.
 */
#include "database/directory.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/format.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

// Six columns of case count, 14 of case noun, 14 that readDescriptor does not read, then the
// options file. The six auxiliary names follow one a line, in the order the reader takes them.
const std::string Head = std::string("   300") + " SOCIETY      " + "ignored       " + "OPTIONS.TXT   \r\n" +
                         "PARTS.TXT\r\nCOORDS.DAT\r\nMAPSET.TXT\r\nBASE.MAP\r\n"
                         "BIB.NDX\r\nCB.NDX\r\n";

struct Read {
  bool ok;
  std::string screen;
};

// Stores the text as D.DSC and reads it through the session's own files. The screen is returned
// with the result because most failures show only as a message there, not in `ok`.
Read readFrom(testing::ScriptedSession& s, const std::string& descriptor) {
  s.folder.write("D.DSC", descriptor);
  auto reader = s.files.openText("D.DSC");
  bool ok = readDescriptor(s.session, *reader, "D.DSC");
  return {ok, s.screen()};
}

TEST(Descriptor, ReadsTheFactsAndTheEntries) {
  testing::ScriptedSession s;
  s.folder.write("LAB.TXT", "Abcdefgh\r\nXy\r\n");
  auto r = readFrom(s, Head +
                           "ONE.DAT    10 22 0 DATA\r\n"
                           "LAB.TXT     3  0 5 LABELS\r\n(8A2)\r\n"
                           "TWO.DAT     5  5 1 DATA\r\n"
                           "FOUR.DAT    2 40 4 DATA\r\n(T3,A2,A2)\r\n"
                           "UNUSED.DAT  0  4 0 DATA\r\n"
                           "NEVER.DAT   9  4 0 DATA\r\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.screen, "# of cases =  300\n");
  const WorkingData& d = s.session.data;
  const DatasetTables& t = s.session.dataset;
  EXPECT_EQ(d.datasetCases, 300);
  // The smaller of the 300 cases in the descriptor and the 225 rows the working data can hold.
  EXPECT_EQ(d.caseCapacity, 225);
  EXPECT_EQ(d.caseNoun, " SOCIETY      ");
  EXPECT_EQ(t.optionsFile, "OPTIONS.TXT   ");
  EXPECT_EQ(t.partsFile, "PARTS.TXT     ");
  EXPECT_EQ(t.codebookIndex, "CB.NDX        ");
  ASSERT_EQ(t.fileCount, 4);
  EXPECT_EQ(t.files[1].name, "ONE.DAT       ");
  EXPECT_EQ(t.files[1].recordLength, 22);
  EXPECT_EQ(t.files[2].lastVariable, 13);  // the label entry counts
  EXPECT_EQ(t.files[3].lastVariable, 18);
  EXPECT_EQ(t.files[3].layoutKind, layout::Layout::Bytes);
  // The label entry took the first format, so the fourth entry points to the second.
  EXPECT_EQ(t.files[4].formatIndex, 2);
  EXPECT_EQ(t.formats[2], fit("(T3,A2,A2)", 81));
  // 10 + 3 + 5 + 2 = 20. UNUSED.DAT ends the list with its count of 0, so the 9 variables of
  // NEVER.DAT do not count.
  EXPECT_EQ(d.totalVariables, 20);
  // Three pieces of each label; a short line leaves blanks.
  auto label = [&](int c) {
    std::string text;
    for (Code piece : d.caseLabels[static_cast<size_t>(c)]) text += piece.str();
    return text;
  };
  // The entry's count of 3 limits the reading to three two-character pieces although the format
  // offers eight, so "gh" is left out.
  EXPECT_EQ(label(1), "Abcdef          ");
  EXPECT_EQ(label(2), "Xy              ");
  // The label file has no third line, so this label keeps the blanks set before the reading.
  EXPECT_EQ(label(3), std::string(16, ' '));
}

TEST(Descriptor, EndsTheEntriesWhereAFormatOrLabelFileFails) {
  struct Case {
    std::string entries;
    int files;
    int total;
    const char* screen;
  };
  // In turn: a count of 0, a format that does not parse, a format line missing at the end of the
  // file, a label file that is not there, and a LABELS entry of layout 0. The last layout has no
  // format, so the label file is never opened and both entries stay.
  const Case cases[] = {
      {"A.DAT       0  4 0 DATA\r\nB.DAT       2  4 0 DATA\r\n", 0, 0, ""},
      {"A.DAT       2  4 0 DATA\r\nF.DAT       2  4 4 FORMED\r\n(A2,Q)\r\nB.DAT       2  4 0 DATA\r\n", 1, 2,
       "\nError in Formats for fileFORMED         on D.DSC         "},
      {"A.DAT       2  4 0 DATA\r\nF.DAT       2  4 5 FORMED\r\n", 1, 2,
       "\nError in Formats for fileFORMED         on D.DSC         "},
      {"A.DAT       2  4 0 DATA\r\nNOLAB.TXT   2  4 5 LABELS\r\n(2A2)\r\nB.DAT       2  4 0 DATA\r\n", 1, 2,
       "\nFile NOLAB.TXT      not found"},
      {"A.DAT       2  4 0 DATA\r\nLABELS.DAT  2  4 0 LABELS\r\n", 2, 4, ""},
  };
  for (const auto& c : cases) {
    testing::ScriptedSession s;
    auto r = readFrom(s, Head + c.entries);
    // A list cut short is not the orderly stop: the result is still true and the entries before
    // the failing one remain in use.
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(s.session.dataset.fileCount, c.files) << c.entries;
    EXPECT_EQ(s.session.data.totalVariables, c.total) << c.entries;
    EXPECT_EQ(r.screen, std::string("# of cases =  300") + c.screen + "\n") << c.entries;
  }
}

TEST(Descriptor, ALabelLineThatCannotBeReadEndsTheLabels) {
  // The format runs past what one read may do: the first line fails.
  testing::ScriptedSession s;
  s.folder.write("LAB.TXT", "Abcd\r\n");
  auto r = readFrom(s, Head + "LAB.TXT     2  0 5 LABELS\r\n(9999(9999(9X)),2A2)\r\nONE.DAT     1  2 0 DATA\r\n");
  EXPECT_EQ(r.screen, "# of cases =  300\nError reading Society LABELS \n");
  EXPECT_EQ(s.session.dataset.fileCount, 2);  // the label entry stays
  // The labels are cleared before the reading, and the failed line put nothing in their place.
  EXPECT_EQ(s.session.data.caseLabels[1][0], (Code{' ', ' '}));
}

// The label file ends early, or cannot be read past its first line: the end
// just ends the labels, a read error is said.
TEST(Descriptor, AReadErrorInTheLabelsIsSaidAndTheEndIsNot) {
  const struct {
    const char* what;
    // How much of the label file can be read before the error; 6 covers "Abcd" with its CR LF, so
    // the first label arrives whole and the second fails.
    std::optional<size_t> readErrorAfter;
    const char* screen;
  } cases[] = {
      {"ends after two labels", std::nullopt, "# of cases =  300\n"},
      {"read error after the first", 6, "# of cases =  300\nError reading Society LABELS \n"},
  };
  for (const auto& c : cases) {
    testing::ScriptedSession s;
    s.folder.write("LAB.TXT", "Abcd\r\nEfgh\r\n");
    if (c.readErrorAfter) s.files.faults("LAB.TXT").readErrorAfter = *c.readErrorAfter;
    auto r = readFrom(s, Head + "LAB.TXT     2  0 5 LABELS\r\n(2A2)\r\nONE.DAT     1  2 0 DATA\r\n");
    EXPECT_EQ(r.screen, c.screen) << c.what;
    // Labels go into the working data line by line, so the first one stays even when a later line
    // fails.
    EXPECT_EQ(s.session.data.caseLabels[1][0], (Code{'A', 'b'})) << c.what;
  }
}

TEST(Descriptor, AllowsTwentyFourFormatsAndStopsAtTheTwentyFifth) {
  std::string entries;
  // Equal formats are not shared: each entry stores its own copy, so 24 identical lines fill the
  // table.
  for (int i = 1; i <= 24; ++i) entries += "F.DAT       1  4 5 DATA\r\n(A2)\r\n";
  testing::ScriptedSession s;
  auto r = readFrom(s, Head + entries);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(s.session.dataset.fileCount, 24);
  EXPECT_EQ(s.session.dataset.formatCount, 24);

  testing::ScriptedSession s2;
  // The limit is tested before the entry's format line is read, and layout 4 counts against the
  // same table as layout 5.
  r = readFrom(s2, Head + entries + "G.DAT       1  4 4 DATA\r\n(A2)\r\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.screen,
            "# of cases =  300\nNumber of Allowable formats exceeded in D.DSC         \nStop - Program terminated.\n");
}

TEST(Descriptor, ReadsSeventyOneEntriesAtMost) {
  std::string entries;
  // The 72nd entry is there to be noticed: after the 71st the reader takes one more line and
  // reports it when its variable count is above 0.
  for (int i = 1; i <= 72; ++i) entries += "F.DAT       2  4 0 DATA\r\n";
  testing::ScriptedSession s;
  auto r = readFrom(s, Head + entries);
  EXPECT_EQ(s.session.dataset.fileCount, 71);
  // 71 entries of 2 variables each; the 72nd adds nothing to the total.
  EXPECT_EQ(s.session.data.totalVariables, 142);
  EXPECT_EQ(r.screen, "# of cases =  300\nOver   71 Files: Memory Error\n");
}

// Exactly 71 entries, or 71 and a line that is no entry, fit: nothing is said.
TEST(Descriptor, SeventyOneEntriesAndNoMoreAreNoError) {
  std::string entries;
  for (int i = 1; i <= 71; ++i) entries += "F.DAT       2  4 0 DATA\r\n";
  // Neither the end of the file nor a count of 0 is a further entry, so the look past entry 71
  // must stay silent.
  for (const std::string& after : {std::string(), std::string("            0  0 0\r\n")}) {
    testing::ScriptedSession s;
    auto r = readFrom(s, Head + entries + after);
    EXPECT_EQ(s.session.dataset.fileCount, 71);
    EXPECT_EQ(r.screen, "# of cases =  300\n") << after;
  }
}

TEST(Descriptor, ACutDescriptorReadsAsFarAsItGoes) {
  // The descriptor cut after every byte, inside lines and between them: each
  // cut reads without a stop, keeps the entries before the cut one as the
  // full descriptor has them, and counts only the variables it listed. (The
  // count of entries may drop: a cut that leaves a layout kind of 5 without
  // its format line ends the entries before that one.)
  const std::string full = Head +
                           "ONE.DAT    10 22 0 DATA\r\n"
                           "LAB.TXT     3  0 5 LABELS\r\n(8A2)\r\n"
                           "FOUR.DAT    2 40 4 DATA\r\n(T3,A2,A2)\r\n"
                           "TWO.DAT     5  5 1 DATA\r\n";
  testing::ScriptedSession whole;
  whole.folder.write("LAB.TXT", "Abcdefgh\r\n");
  ASSERT_TRUE(readFrom(whole, full).ok);
  const DatasetTables& all = whole.session.dataset;
  ASSERT_EQ(all.fileCount, 4);

  // Runs up to full.size() itself, so the uncut descriptor is tried as well.
  for (size_t cut = 0; cut <= full.size(); ++cut) {
    testing::ScriptedSession s;
    // With the label file present, only the cut can end the list at the LAB.TXT entry.
    s.folder.write("LAB.TXT", "Abcdefgh\r\n");
    auto r = readFrom(s, full.substr(0, cut));
    ASSERT_TRUE(r.ok) << cut;
    const DatasetTables& t = s.session.dataset;
    ASSERT_LE(t.fileCount, all.fileCount) << cut;
    if (cut == full.size()) {
      EXPECT_EQ(t.fileCount, all.fileCount);
    }
    // Leaves out the last listed entry: its line may be the one that was cut, so its fields can
    // differ from those of the full descriptor.
    for (int i = 1; i < t.fileCount; ++i) {
      EXPECT_EQ(t.files[static_cast<size_t>(i)].name, all.files[static_cast<size_t>(i)].name) << cut;
      EXPECT_EQ(t.files[static_cast<size_t>(i)].lastVariable, all.files[static_cast<size_t>(i)].lastVariable) << cut;
    }
    // An entry dropped for its format must not leave its variables in the total, and a list
    // without entries must give 0.
    EXPECT_EQ(s.session.data.totalVariables, t.fileCount ? t.files[static_cast<size_t>(t.fileCount)].lastVariable : 0)
        << cut;
  }
}

// The first record is the title, of which only the name is printed. The other two become choices 1
// and 2, and the fixed entries follow as 3 and 4.
const char* const Directory =
    "TITLE RECORD  not shown\r\n"
    "FIRST.DSC     The first dataset\r\n"
    "GONE.DSC      A descriptor that is not there\r\n";

TEST(Directory, LeadsToAKorvelFileByNumberOrByName) {
  // The answer 4 picks A KORVEL FILE directly; 3 picks OTHER DATABASE, where typing 15 instead of
  // a name leads to the same step.
  for (const char* answers : {"4\n", "3\n15\n"}) {
    testing::ScriptedSession s{answers};
    s.folder.write("KORVEL.DIR", Directory);
    Step step = chooseDataset(s.session);
    EXPECT_EQ(step.next, Next::Dispatch) << answers;
    EXPECT_EQ(step.choice, (MenuChoice{Action::ReadDataFile})) << answers;
  }
}

TEST(Directory, ListsTheDatasetsAndReadsTheChosenOne) {
  // 9 is above the last choice, -1 is below 0 and x is no number, so each brings the prompt back.
  // 2 is a valid choice, but its descriptor is missing, which also asks again. The empty answer
  // counts as 0 and takes the first dataset.
  testing::ScriptedSession s{"9\n-1\nx\n2\n\n"};
  s.folder.write("KORVEL.DIR", Directory);
  // One line is enough: the auxiliary names that are missing read as blanks, and the list of data
  // files has no entries.
  s.folder.write("FIRST.DSC", "    12 CASE\r\n");
  Step step = chooseDataset(s.session);
  EXPECT_EQ(step.next, Next::CaseSelection);
  EXPECT_EQ(s.session.data.datasetCases, 12);
  EXPECT_EQ(s.session.dataset.descriptorName, "FIRST.DSC     ");
  const std::string prompt = "Number of Your Choice or <Rtn> for FIRST.DSC     ? ";
  EXPECT_EQ(s.screen(),
            "Press <Rtn>      This version of KORVEL is programmed for TITLE RECORD  \n"
            " <for 1st:>      The Datasets Available are:\n"
            "  1 FIRST.DSC     The first dataset                                           \n"
            "  2 GONE.DSC      A descriptor that is not there                              \n"
            "  3 OTHER DATABASE such as those listed above                                 \n"
            "  4 A KORVEL FILE  e.g., of your own making                                   \n"
            "\n" +
                prompt + "9\n " + prompt + "-1\n " + prompt + "x\n " + prompt + "2\n" +
                " File GONE.DSC       not found\n" + prompt + "\n # of cases =   12\n");
}

TEST(Directory, AnEmptyDirectoryOffersOnlyAKorvelFile) {
  testing::ScriptedSession s{"\n"};
  // An empty file differs from a missing one: no blank title is added, so OTHER DATABASE moves
  // into the title's place and A KORVEL FILE becomes choice 1. The empty answer then selects it.
  s.folder.write("KORVEL.DIR", "");
  Step step = chooseDataset(s.session);
  EXPECT_EQ(step.choice, (MenuChoice{Action::ReadDataFile}));
  EXPECT_EQ(s.screen(),
            "Press <Rtn>      This version of KORVEL is programmed for OTHER DATABASE\n"
            " <for 1st:>      The Datasets Available are:\n"
            "  1 A KORVEL FILE  e.g., of your own making                                   \n"
            "\nNumber of Your Choice or <Rtn> for A KORVEL FILE ? \n");
}

TEST(Directory, WithoutADirectoryTheFixedEntriesAreOneAndTwo) {
  // Here 1 is OTHER DATABASE, so the next answers are file names. A name that is not found asks
  // for another name and does not go back to the numbered list.
  testing::ScriptedSession s{"1\nNONE.DSC\nTHERE.DSC\n"};
  s.folder.write("THERE.DSC", "     5 CASE\r\n");
  Step step = chooseDataset(s.session);
  EXPECT_EQ(step.next, Next::CaseSelection);
  // The name is kept as typed, padded to 14 characters.
  EXPECT_EQ(s.session.dataset.descriptorName, "THERE.DSC     ");
  EXPECT_EQ(s.screen(),
            "File KORVEL.DIR     not found\n"
            "Press <Rtn>      This version of KORVEL is programmed for               \n"
            " <for 1st:>      The Datasets Available are:\n"
            "  1 OTHER DATABASE such as those listed above                                 \n"
            "  2 A KORVEL FILE  e.g., of your own making                                   \n"
            "\nNumber of Your Choice or <Rtn> for OTHER DATABASE? 1\n"
            " Name of RAPID ACCESS Database Directory to read:NONE.DSC\n"
            " File NONE.DSC       not found\n"
            "Name of RAPID ACCESS Database Directory to read:THERE.DSC\n"
            " # of cases =    5\n");
}

}  // namespace
}  // namespace korvel
