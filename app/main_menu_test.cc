/*
 * Drives mainMenu and confirmExit with scripted answers, one line of the script for each question
 * asked, then checks the returned choice, the session state, the screen text and the files left
 * behind. A refused or cancelled answer leads to a further question, so a script has to carry on
 * until a choice returns; many end with 9 for that reason. The expected screens hold the prompts
 * together with the echoed answers, so rewording a prompt in the menu means changing the text here
 * as well.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "core/platform.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

// The menu as it appears at the start of a session. The code prints a blank before each of these
// lines, but the expected screens drop one leading blank at the start and after a finished line,
// and keep it after an echoed answer. That is why the options line further down begins with a
// blank and the text printed after it does not.
const char* const Menu =
    "__________________________________________________________________\n"
    "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
    "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
    "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
    "2_Get___Bibliography__|________________|___________|______________ CHOICE? ";

// A script and the choice it must lead to. A result written with an action alone leaves the
// variant at its default, so such a case also checks that no variant was set by mistake.
struct MenuCase {
  const char* answers;
  MenuChoice result;
};

// Covers the way from a menu number and sub-option to an action and variant, including the answers
// that cause another question.
TEST(MainMenu, ChoicesGiveTheirActions) {
  using enum Action;
  using enum Variant;
  // Out-of-range answers differ by choice. In "1\n3\n" the 3 passes the common limit of -1 to 3
  // and is not 1, so NewCases stands; in "1\n4\n\n" the 4 is beyond it, and the empty line answers
  // the repeated question. Choice 8 has its own limit of 1, so "8\n2\n\n" asks twice. A -1 returns
  // to the menu, where the 9 then gives Exit. Numbers outside the menu, such as 12 or -3, end as
  // None, whereas x is no number and shows the menu again.
  const MenuCase cases[] = {
      {"1\n\n", {NewCases}},
      {"1\n1\n", {FindOrDelete}},
      {"1\n3\n", {NewCases}},
      {"1\n-1\n9\n", {Exit}},
      {"2\n\n", {NewVariables}},
      {"2\n1\n", {NewCasesAndVariables}},
      {"2\n2\n", {NewVariables, AddVariables}},
      {"3\n\n\n", {ShowCodes, ValueLabels}},
      {"3\n1\n\n", {ShowCodes}},
      {"3\n2\n\n", {ShowReversed}},
      {"4\n\n", {ReadDataFile}},
      {"4\n1\n", {NewDatabase}},
      {"5\n\n", {Codebook}},
      {"6\n\n", {RecodeValues}},
      {"6\n1\n", {Dichotomize}},
      {"6\n4\n3\n", {Invert}},
      {"7\n\n", {Map}},
      {"7\n-1\n9\n", {Exit}},
      {"8\n\n", {Marginals}},
      {"8\n1\n\n", {CrossTabs}},
      {"8\n2\n\n", {Marginals}},
      {"8\n-1\n9\n", {Exit}},
      {"9\n", {Exit}},
      {"\n", {None}},
      {"12\n", {None}},
      {"-3\n", {None}},
      {"x\n9\n", {Exit}},
      {"1\nx\n1\n", {FindOrDelete}},
      {"3\nx\n-1\n9\n", {Exit}},
      {"1\n4\n\n", {NewCases}},
      {"2\n-2\n2\n", {NewVariables, AddVariables}},
      {"6\n-1\n9\n", {Exit}},
  };
  for (const auto& c : cases) {
    testing::ScriptedSession s{c.answers};
    EXPECT_EQ(mainMenu(s.session), c.result) << c.answers;
    // mainMenu reports the variant twice, in its result and in the session, and the two must
    // agree.
    EXPECT_EQ(s.session.variant, c.result.variant) << c.answers;
    // No script here names a usable file. Even "7\n-1\n9\n", where the -1 is read as a file name,
    // takes it as a cancel before anything is created.
    EXPECT_FALSE(s.session.output.file) << c.answers;
  }
}

// An empty answer counts as a number that matches no menu choice, unlike x, which would bring the
// menu back. The options line is printed before the choice is looked at, so it appears although no
// options follow.
TEST(MainMenu, ReturnAloneShowsTheOptionsLine) {
  testing::ScriptedSession s{"\n"};
  EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::None}));
  EXPECT_EQ(s.screen(), std::string(Menu) + "\n ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n");
}

// Choice 6 checks the range inside askSubOption: 4 is above its last option 3, so the recode
// prompts are repeated by that loop. Control does not get back to mainMenu in between, hence a
// single options line on the screen.
TEST(MainMenu, SubOptionPromptsAndReasks) {
  testing::ScriptedSession s{"6\n4\n3\n"};
  EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::Invert}));
  const std::string recode =
      "<Rtn> recode specific categories of variables\n"
      " 1    dichotomize variables into  0-1 scale\n"
      " 2    polycotomize variables into 0-1-...K scale\n"
      " 3    reverse the numbering of the categories of variables;    Option: ";
  EXPECT_EQ(s.screen(), std::string(Menu) + "6\n ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n" + recode +
                            "4\n " + recode + "3\n");
}

// Here selectCasesOptions accepts 7 as a number and readOptions rejects it afterwards, as 7 is
// above 3. The repeat is therefore made by the loop in mainMenu, which prints the options line
// again before the prompts, in contrast to the recode case above.
TEST(MainMenu, OutOfRangeSubOptionShowsTheOptionsLineAgain) {
  testing::ScriptedSession s{"1\n7\n\n"};
  EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::NewCases}));
  const std::string options =
      " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
      "<Rtn> selects new cases, keeps the current variables\n"
      " 1    finds or deletes cases with certain values;     Option: ";
  EXPECT_EQ(s.screen(), std::string(Menu) + "1\n" + options + "7\n" + options + "\n");
}

// The file exists as soon as mainMenu returns, before the action has run. A missing file without a
// drive letter is created with no further question, so three answers are enough.
TEST(MainMenu, CreatesANewOutputFile) {
  testing::ScriptedSession s{"3\n2\nout.dat\n"};
  EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::WriteReversed}));
  ASSERT_TRUE(s.session.output.file);
  EXPECT_TRUE(s.folder.has("out.dat"));
  // The stored name is padded with blanks to the fixed name width: the 7 characters of out.dat are
  // followed by 7 blanks, 14 in all.
  EXPECT_EQ(s.session.output.name, "out.dat       ");
}

// The empty last answer is the Return that the disk prompt waits for. The prompt repeats the drive
// letter as typed, here in lower case, and the file ends up in the test folder under its name
// without the drive.
TEST(MainMenu, DriveLetterAsksForTheDisk) {
  if (platform::driveLetterNamesDrive()) GTEST_SKIP() << "a: is drive A here (session file-write-systat)";
  testing::ScriptedSession s{"7\na:map.txt\n\n"};
  EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::MapIntoFile}));
  EXPECT_TRUE(s.folder.has("map.txt"));
  EXPECT_EQ(s.screen(),
            "__________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 7\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
            "<Rtn> maps your variables\n"
            "or WRITE the file to disk, with filename:  a:map.txt\n"
            " Make sure your FORMATTED disk is in Drive a and Hit <Rtn> to continue\n");
}

TEST(MainMenu, ExistingFileAsksBeforeWritingOver) {
  {
    // A lower-case y is accepted as consent.
    testing::ScriptedSession s{"5\nbook.txt\ny\n"};
    s.folder.write("book.txt", "old");
    EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::CodebookIntoFile}));
    // The output must be closed before the folder is read back. The result holds the new record
    // alone, ended by CR LF, which shows that opening replaced the old contents instead of
    // appending to them.
    s.session.output.file->record("new");
    s.session.output.close();
    EXPECT_EQ(s.folder.read("book.txt"), "new\r\n");
    EXPECT_EQ(s.screen(),
              "__________________________________________________________________\n"
              "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
              "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
              "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
              "2_Get___Bibliography__|________________|___________|______________ CHOICE? 5\n"
              " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
              "<Rtn> shows codebook for your variables\n"
              "or WRITE the file to disk, with filename:  book.txt\n"
              " File book.txt       exists. Are you sure you want to write over it? (Y/N) y\n");
  }
  {
    // N, then an empty name (asked again), then -1: back to the menu, nothing opened.
    testing::ScriptedSession s{"5\nbook.txt\nN\n\n-1\n9\n"};
    s.folder.write("book.txt", "old");
    // The refusal leads to the file name question, where an empty name is asked for again and -1
    // leaves openOutput with false. The menu then starts afresh, so the codebook choice is dropped
    // and the 9 decides the result.
    EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::Exit}));
    EXPECT_FALSE(s.session.output.file);
    EXPECT_EQ(s.folder.read("book.txt"), "old");
    EXPECT_EQ(s.screen(),
              "__________________________________________________________________\n"
              "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
              "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
              "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
              "2_Get___Bibliography__|________________|___________|______________ CHOICE? 5\n"
              " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
              "<Rtn> shows codebook for your variables\n"
              "or WRITE the file to disk, with filename:  book.txt\n"
              " File book.txt       exists. Are you sure you want to write over it? (Y/N) N\n"
              " <-1 cancel> New filename? \n"
              " <-1 cancel> New filename? -1\n"
              " __________________________________________________________________\n"
              "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
              "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
              "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
              "2_Get___Bibliography__|________________|___________|______________ CHOICE? 9\n"
              " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n");
  }
  {
    // N, then a new name.
    testing::ScriptedSession s{"8\n1\nbook.txt\nn\nother.txt\n"};
    s.folder.write("book.txt", "old");
    // Cross-tabulation has the same action with and without a file, unlike the codebook or the
    // map, so the open output file is what tells the two apart.
    EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::CrossTabs}));
    EXPECT_TRUE(s.session.output.file);
    EXPECT_TRUE(s.folder.has("other.txt"));
    EXPECT_EQ(s.folder.read("book.txt"), "old");
  }
}

// A name that is no regular file (a folder, a FIFO) is refused and asked
// again; Return alone at the question before writing over a file is no; only
// the drives A and B are asked for.
TEST(MainMenu, OutputNamesThatAreRefusedOrAskedAbout) {
  // In the folder case the -1 answers the new question for a name and the 9 answers the menu; in
  // the FIFO case new.txt is accepted at once. Drive C gets no disk question, so its script has no
  // extra Return.
  const struct {
    const char* what;
    const char* answers;
    const char* shown;   // nothing: only that no disk is asked for
    const char* opened;  // the file opened at the end; nothing: none
  } cases[] = {
      {"a folder", "5\nPLACE\n-1\n9\n", " File PLACE is not a regular file: choose another name\n", nullptr},
      {"a FIFO", "5\nPIPE\nnew.txt\n", " File PIPE is not a regular file: choose another name\n", "new.txt"},
      {"Return at writing over", "5\nold.txt\n\n-1\n9\n", "write over it? (Y/N) \n <-1 cancel> New filename? -1\n",
       nullptr},
      {"drive B", "5\nB:book.txt\n\n", " Make sure your FORMATTED disk is in Drive B and Hit <Rtn>", "book.txt"},
      {"drive b", "5\nb:book.txt\n\n", " Make sure your FORMATTED disk is in Drive b and Hit <Rtn>", "book.txt"},
      {"drive C is no floppy", "5\nc:book.txt\n", nullptr, "book.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The test goes by the start of the description, so a new case about drive letters needs a
    // text beginning with "drive" to be skipped where such letters name real drives.
    if (platform::driveLetterNamesDrive() && std::string(c.what).rfind("drive", 0) == 0) continue;
    testing::ScriptedSession s{c.answers};
    s.files.addFolder("PLACE");
    s.files.addOther("PIPE");
    s.folder.write("old.txt", "old");
    // The returned choice is ignored; these cases are about the questions asked and the file
    // opened.
    mainMenu(s.session);
    const std::string screen = s.screen();
    if (c.shown)
      EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
    else
      EXPECT_EQ(screen.find("FORMATTED disk"), std::string::npos) << screen;
    EXPECT_EQ(s.session.output.file.has_value(), c.opened != nullptr);
    if (c.opened) {
      EXPECT_TRUE(s.folder.has(c.opened));
    }
    // Checked after every case, though it matters most for Return at the overwrite question: the
    // empty answer is treated as a blank, which is not Y, so the old contents must survive.
    EXPECT_EQ(s.folder.read("old.txt"), "old");
    EXPECT_EQ(s.files.kind("PLACE"), FileKind::Folder);
  }
}

// Two ways in which a file name leads back to the menu: -1 cancels silently, while a failed
// creation prints a message and sets writeFailed. Neither asks for another name.
TEST(MainMenu, FileNameMinusOneAndUncreatableFiles) {
  // A name in a folder that does not exist, on the disk.
  testing::DiskScriptedSession s{"7\n-1\n3\n1\nno/such/dir\n9\n"};
  EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::Exit}));
  EXPECT_FALSE(s.session.output.file);
  // The second menu follows the echoed -1 and keeps its leading blank; the third follows a
  // finished message line and loses it.
  EXPECT_EQ(s.screen(),
            "__________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 7\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
            "<Rtn> maps your variables\n"
            "or WRITE the file to disk, with filename:  -1\n"
            " __________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 3\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n"
            "<Rtn> show/write codes and value labels for societies \n"
            " 1    show/write numeric codes in current file\n"
            " 2    show/write numeric codes with REVERSED rows and columns;   Option: 1\n"
            " press <Rtn>, or WRITE the file to disk with filename:  no/such/dir\n"
            " File no/such/dir cannot be written: check the name and the disk\n"
            "__________________________________________________________________\n"
            "_SELECT DATA__________|_View & FILE____|_CODE______|_MAP_&_COUNT__\n"
            "1 New \\ Find Cases    |3 Show or Write |5 Codebook |7 Map(s)  \n"
            "2 New \\ Add Variables |4 Read\\Add File |6 Recode   |8 Tabulate    9 Exit\n"
            "2_Get___Bibliography__|________________|___________|______________ CHOICE? 9\n"
            " ENTER ONE OF THE FOLLOWING OPTIONS OR -1 <Rtn> to cancel \n");
  // The flag outlasts the return to the menu and the later Exit choice, since mainMenu sets it but
  // does not clear it.
  EXPECT_TRUE(s.session.output.writeFailed);  // the run ends with status 3
}

// A file that cannot be made (a map page into a read-only folder): said, and a
// failed write for the run's exit status, whatever the output.
TEST(MainMenu, AnOutputFileThatCannotBeMadeIsAFailedWrite) {
  // A map, a codebook and a cross-tabulation, each followed by the 9 that the menu needs once the
  // creation has failed.
  for (const char* answers : {"7\nMAPS.HTML\n9\n", "5\nBOOK.TXT\n9\n", "8\n1\nXT.TXT\n9\n"}) {
    testing::ScriptedSession s{answers};
    for (const char* name : {"MAPS.HTML", "BOOK.TXT", "XT.TXT"}) s.files.faults(name).failOpen = true;
    EXPECT_EQ(mainMenu(s.session), (MenuChoice{Action::Exit})) << answers;
    EXPECT_FALSE(s.session.output.file) << answers;
    EXPECT_TRUE(s.session.output.writeFailed) << answers;
    EXPECT_NE(s.screen().find(" cannot be written: check the name and the disk\n"), std::string::npos) << answers;
  }
}

// A full "yes" confirms just as a single y in either case does, and Return alone declines.
TEST(ExitConfirmation, OnlyYEnds) {
  for (auto [answer, exits] : {std::pair{"y\n", true}, {"Y\n", true}, {"N\n", false}, {"\n", false}, {"yes\n", true}}) {
    testing::ScriptedSession s{answer};
    EXPECT_EQ(confirmExit(s.session), exits) << answer;
  }
}

}  // namespace
}  // namespace korvel
