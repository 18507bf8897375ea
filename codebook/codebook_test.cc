/*
 * Runs the three displays on a scripted session and checks what reaches the screen or the output
 * file, padding blanks included. The builder functions come in two groups: one makes the lines of
 * an input file, the other the records a display should make of them. Fixture holds the
 * selections, codes and typed answers. A test must write its index and book files and set the
 * selections before it calls a display, and then compares the finished screen with a Screen built
 * record by record. The tests of a file named on many index lines compare two runs with each other
 * instead.
 */
#include "codebook/codebook.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/format.h"
#include "tests/screen.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

using testing::crlf;
using testing::Screen;

// Codebook lines in the standard layout.
std::string header(int number, std::string six, std::string two, std::string three, std::string title) {
  // Columns 1-4 hold the number, 5-10 `six`, 11-12 `two`, 13-15 `three`, and the title starts in
  // column 16. fit pads each part to its width, so an empty part still keeps the later ones in
  // their columns.
  return rjust(number, 4) + fit(six, 6) + fit(two, 2) + fit(three, 3) + title;
}
// Columns 1-4 must stay blank, since a number there would make the line a header. The tail stands
// in columns 5-7, the code in 11-12 and the label from column 16; columns 8-10 and 13-15 are the
// blanks the layout demands.
std::string value(std::string code, std::string label, std::string tail = "   ") {
  return "    " + fit(tail, 3) + "   " + code + "   " + label;
}
// A value line after a block.
std::string shortValue(std::string code, std::string label) { return "      " + code + "   " + label; }

// Expected records.
std::string title(int number, std::string shown, std::string text) {
  // `shown` is what the display makes of the 11 columns between number and title, and its width
  // varies. "ABC", "XY", "Z" is expected as the 7 characters "ABXYZ  ", while "DEF123" and "GHI4"
  // are expected with all 11 columns. Seven blanks stand for a header whose three parts are empty.
  return " " + rjust(number, 4) + shown + fit(text, 68);
}
// A value line as listCodebook shows it: 4 + 2 + 1 + 68 + 3 = 78 characters. The label is padded
// to 68 so that the tail always lands in the last three.
std::string listed(std::string code, std::string label, std::string tail = "   ") {
  return "    " + code + " " + fit(label, 68) + tail;
}
// The same value line as showCaseValues shows it: the code stands four columns further right and
// the tail is dropped.
std::string labelled(std::string code, std::string label) { return "        " + code + " " + fit(label, 68); }

// The name is shown in its full 14 columns: the 6 characters of CB.NDX, 8 blanks of padding and
// the blank before "not".
const std::string NotFound3 = " File CB.NDX         not found";

// A scripted session whose user types `answers`, one line for each prompt. The index names are
// padded to the 14 columns of a file name, and lastFileFound starts true so that the missing-file
// warning stays away unless a test asks for it.
struct Fixture : testing::ScriptedSession {
  explicit Fixture(std::string answers = {}) : ScriptedSession(std::move(answers)) {
    session.dataset.codebookIndex = fit("CB.NDX", 14);
    session.dataset.bibliographyIndex = fit("BIB.NDX", 14);
    session.selection.lastFileFound = true;
  }
  // Selects the variables in the order given. Positions count from 1, and slot 0 of the list is
  // left alone. The list and the reverse index must agree: variables({14, 3}) puts 14 at position
  // 1 and 3 at position 2, and the position is what the second argument of data.cell means.
  void variables(std::initializer_list<int> numbers) {
    int p = 0;
    for (int n : numbers) {
      session.data.variableList[static_cast<size_t>(++p)] = n;
      session.data.setVariableIndex(n, p);
    }
    session.data.variableCount = p;
  }
  // Selects the societies, also from position 1. A position is the first argument of data.cell, so
  // after cases({1, 12}) society 12 is reached as cell(2, ...).
  void cases(std::initializer_list<int> numbers) {
    int p = 0;
    for (int n : numbers) session.data.caseList[static_cast<size_t>(++p)] = n;
    session.data.caseCount = p;
  }
  // Labels are kept by society number, not by position in the selection. The name is padded or cut
  // to 16 characters and stored as eight pairs: "Abrani" becomes "Ab", "ra", "ni" and five blank
  // pairs.
  void label(int society, const std::string& name) {
    for (size_t k = 0; k < 8; ++k)
      session.data.caseLabels[static_cast<size_t>(society)][k] = Code::from(fit(name, 16).substr(2 * k, 2));
  }
};

// Section 3 holds two lines that must not be listed. One has a blank code; the other has "XX" in
// columns 9-10, where the standard layout wants blanks, although its code " 2" stands correctly in
// columns 11-12. If that line were used, code 2 would show up twice.
const std::string Book1 = crlf({
    header(3, "ABC", "XY", "Z", "Title three"),
    value(" 1", "One", "a1"),
    value("  ", "a blank code is skipped"),
    "    "
    "    "
    "XX"
    " 2"
    "   "
    "text where blanks belong is skipped",
    value(" 2", "Two"),
    header(4, "DEF123", "PQ", "RST", "Title four"),
    value(" 1", "Yes"),
    header(14, "GHI4", "", "", "Title fourteen"),
    value("-9", "Missing"),
});

// The selection order 14, 3 is deliberately the reverse of the file's order, and the listing must
// still come out as 3, 14. Variable 4 lies between them in the file and is passed over, as it is
// not selected.
TEST(Codebook, ListsAFileInAscendingOrderWhateverTheSelection) {
  Fixture f;
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n");
  f.folder.write("CB1.TXT", Book1);
  f.variables({14, 3});
  EXPECT_EQ(listCodebook(f.session).next, Next::MainLoop);
  Screen want;
  want.lines({" ",
              title(3,
                    "AB"
                    "XY"
                    "Z  ",
                    "Title three"),
              listed(" 1", "One", "a1 "), listed(" 2", "Two"), " ",
              title(14,
                    "GHI4  "
                    "  "
                    "   ",
                    "Title fourteen"),
              listed("-9", "Missing")});
  EXPECT_EQ(f.screen(), want.end());
}

// Here the selected sections are neighbours. Only the header of 4 tells that section 3 is over, so
// by then it has been read; without putting it back, the search for 4 would start behind its own
// header and fail.
TEST(Codebook, AHeaderThatEndedTheLastSectionIsReadAgain) {
  Fixture f;
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n");
  f.folder.write("CB1.TXT", Book1);
  f.variables({4, 3});
  listCodebook(f.session);
  Screen want;
  want.lines({" ",
              title(3,
                    "AB"
                    "XY"
                    "Z  ",
                    "Title three"),
              listed(" 1", "One", "a1 "), listed(" 2", "Two"), " ",
              title(4,
                    "DEF123"
                    "PQ"
                    "RST",
                    "Title four"),
              listed(" 1", "Yes")});
  EXPECT_EQ(f.screen(), want.end());
}

// Headers 5, 6 and 7 follow each other directly and so form a block. The value lines after them
// use the short layout, with the code in columns 7-8 and the label from column 12; the line with
// "XX" in columns 5-6 breaks that layout and is skipped. Header 8 follows a value line, so its own
// values are in the standard layout again.
const std::string BlockBook = crlf({
    header(5, "", "", "", "Block five"),
    header(6, "", "", "", "Block six"),
    header(7, "", "", "", "Block seven"),
    shortValue(" 1", "Yes"),
    "    XX 2   text where blanks belong",
    shortValue(" 2", "No"),
    header(8, "", "", "", "Eight"),
    value(" 1", "Only", "abc"),
});

// Each selected variable of the block must show the same two value lines, whether it is the first,
// a middle or the last header. For {5, 7} they appear twice, although the file holds them once.
// {7} alone must still be read in the short layout, which only the headers before it reveal.
TEST(Codebook, ValueLinesAfterABlockBelongToEveryVariableOfIt) {
  struct Case {
    std::initializer_list<int> selection;
    std::vector<int> shown;
  };
  // The initializer_list members refer to arrays that live as long as this table, because the
  // table is initialized directly from braces. Rows copied to somewhere that outlives it would
  // refer to arrays that are gone.
  const Case cases[] = {{{6, 8}, {6, 8}}, {{7}, {7}}, {{5, 7}, {5, 7}}, {{8, 5, 6, 7}, {5, 6, 7, 8}}};
  const char* const titles[] = {"Block five", "Block six", "Block seven", "Eight"};
  for (const auto& c : cases) {
    Fixture f;
    f.folder.write("CB.NDX", "   5   8 BLOCK.TXT\r\n");
    f.folder.write("BLOCK.TXT", BlockBook);
    f.variables(c.selection);
    listCodebook(f.session);
    Screen want;
    for (int v : c.shown) {
      want.lines({" ", title(v, "       ", titles[v - 5])});
      if (v == 8)
        want.line(listed(" 1", "Only", "abc"));
      else
        want.lines({listed(" 1", "Yes"), listed(" 2", "No")});
    }
    EXPECT_EQ(f.screen(), want.end()) << c.shown.size();
  }
}

// Variable 9 falls in the range 1-20 of CB1.TXT, but the file has no header for it. The error ends
// the whole listing: 21 is not shown, although CB2.TXT holds it.
TEST(Codebook, AVariableMissingFromItsFileEndsTheListing) {
  Fixture f;
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n  21  40 CB2.TXT\r\n");
  f.folder.write("CB1.TXT", Book1);
  f.folder.write("CB2.TXT", crlf({header(21, "", "", "", "Twenty-one")}));
  f.variables({3, 9, 21});
  EXPECT_EQ(listCodebook(f.session).next, Next::MainLoop);
  Screen want;
  want.lines({" ",
              title(3,
                    "AB"
                    "XY"
                    "Z  ",
                    "Title three"),
              listed(" 1", "One", "a1 "), listed(" 2", "Two"), " Error in finding Variable    9",
              " See VN KORVEL Manual"});
  EXPECT_EQ(f.screen(), want.end());
}

// The letters in columns 1-4 make the second line broken. It ends section 2 with a message, and
// the listing goes on at header 3. It also keeps 2 and 3 from counting as a block: the value line
// after 3 is read in the standard layout, and in the short one its code columns 7-8 would be
// blank. Variable 4 then shows the difference between a broken line and a missing variable.
TEST(Codebook, ABrokenLineSkipsToTheNextVariable) {
  Fixture f;
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n");
  f.folder.write("CB1.TXT", crlf({header(2, "", "", "", "Two"), "ab  this line is broken",
                                  header(3, "", "", "", "Three"), value(" 1", "One")}));
  f.variables({2, 3, 4});
  listCodebook(f.session);
  Screen want;
  want.lines({" ", title(2, "       ", "Two"), " Document Format Error", " ", title(3, "       ", "Three"),
              listed(" 1", "One"), " Error in finding Variable    4", " See VN KORVEL Manual"});
  EXPECT_EQ(f.screen(), want.end());
}

// The first call tries three times and leaves the count at 3. The second starts from there, so a
// single failure, the fourth message, is enough for it to give up. Opening CB1.TXT in the third
// call sets the count back to 0. None of these failures may touch lastFileFound, which belongs to
// the data files.
TEST(Codebook, MissingIndexFailuresCarryOverUntilABookIsOpened) {
  Fixture f;
  f.variables({3});
  listCodebook(f.session);
  EXPECT_EQ(f.session.codebook.diskFailures, 3);
  listCodebook(f.session);
  EXPECT_EQ(f.session.codebook.diskFailures, 4);
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n");
  f.folder.write("CB1.TXT", Book1);
  listCodebook(f.session);
  EXPECT_EQ(f.session.codebook.diskFailures, 0);
  EXPECT_TRUE(f.session.selection.lastFileFound);
  Screen want;
  want.lines({NotFound3, NotFound3, NotFound3, NotFound3, " ",
              title(3,
                    "AB"
                    "XY"
                    "Z  ",
                    "Title three"),
              listed(" 1", "One", "a1 "), listed(" 2", "Two")});
  EXPECT_EQ(f.screen(), want.end());
}

// The three Returns answer the first prompt for the codebook disk and the two prompts that name
// the file. The file is reported missing three times, and after the third report no further prompt
// follows.
TEST(Codebook, AMissingBookAsksForItsDiskTwiceThenGivesUp) {
  Fixture f{"\n\n\n"};
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n");
  f.variables({3});
  EXPECT_EQ(listCodebook(f.session).next, Next::MainLoop);
  EXPECT_TRUE(f.session.selection.lastFileFound);
  const std::string missing = " File CB1.TXT        not found";
  const std::string insert = " INSERT DISK CB1.TXT        IN DEFAULT OR SPECIFIED DRIVE";
  Screen want;
  want.line(" INSERT DISK with CODEBOOK(S) you wish to use IN DEFAULT OR SPECIFIED DRIVE")
      .stay(" press <Return> when ready")
      .answer("");
  for (int k = 0; k < 2; ++k) want.line(missing).line(insert).stay(" press <Return> when ready").answer("");
  want.line(missing);
  EXPECT_EQ(f.screen(), want.end());
}

// CB9.TXT is not in the folder, yet no message says that it is missing: "  x1" is no number, so
// its line holds no variables and the file is never needed. Variable 4 comes from the second line.
// The general disk prompt is still expected once, which is what the one answer is for.
TEST(Codebook, AnIndexLineThatIsNotNumbersHoldsNoVariables) {
  Fixture f{"\n"};
  f.folder.write("CB.NDX", "  x1  20 CB9.TXT\r\n   1  20 CB1.TXT\r\n");
  f.folder.write("CB1.TXT", Book1);
  f.variables({4});
  listCodebook(f.session);
  Screen want;
  want.line(" INSERT DISK with CODEBOOK(S) you wish to use IN DEFAULT OR SPECIFIED DRIVE")
      .stay(" press <Return> when ready")
      .answer("");
  want.lines({" ",
              title(4,
                    "DEF123"
                    "PQ"
                    "RST",
                    "Title four"),
              listed(" 1", "Yes")});
  EXPECT_EQ(f.screen(), want.end());
}

// With an output file open the screen must stay empty, and the call itself must close the file,
// which the test sees by session.output.file being empty afterwards. The records in the file keep
// their leading blank.
TEST(Codebook, IntoTheOutputFile) {
  Fixture f;
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n");
  f.folder.write("CB1.TXT", Book1);
  f.variables({4});
  f.session.output.file = f.files.create("OUT.TXT");
  listCodebook(f.session);
  EXPECT_FALSE(f.session.output.file);
  EXPECT_EQ(f.screen(), "");
  EXPECT_EQ(f.folder.read("OUT.TXT"), crlf({" ",
                                            title(4,
                                                  "DEF123"
                                                  "PQ"
                                                  "RST",
                                                  "Title four"),
                                            listed(" 1", "Yes")}));
}

// The index `lines` and the files they name (by their names in capitals) in
// the fixture, `fault` the bytes of CB1.TXT read before its reads fail. With
// `copies`, each line names a copy of its own of its file, faults and all:
// a listing then reads every line's file anew, which is what a listing must
// show when the lines name one file.
void writeBooks(Fixture& f, const char* index, const std::vector<std::string>& lines,
                const std::map<std::string, std::string>& files, std::optional<size_t> fault, bool copies) {
  std::string text;
  int copy = 0;
  for (const std::string& line : lines) {
    // Columns 1-9 of an index line are the range and a blank, so the name starts at offset 9. A
    // shorter line has no name.
    std::string name = line.size() > 9 ? line.substr(9) : std::string();
    // Capitals make "cb1.txt" and "Cb1.Txt" find the entry CB1.TXT of `files`. The cast to
    // unsigned char is needed because toupper is undefined for negative values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string named = line;
    if (copies && files.count(name)) {
      // The counter runs over all lines, so two lines that name the same file get COPY1.TXT and
      // COPY2.TXT. Range and blank stay as they were, and only the name is exchanged.
      const std::string own = "COPY" + std::to_string(++copy) + ".TXT";
      f.folder.write(own, files.at(name));
      if (fault && name == "CB1.TXT") f.files.faults(own).readErrorAfter = fault;
      named = line.substr(0, 9) + own;
    }
    text += named + "\r\n";
  }
  f.folder.write(index, text);
  for (const auto& [name, bytes] : files) f.folder.write(name, bytes);
  if (fault) f.files.faults("CB1.TXT").readErrorAfter = fault;
}

const std::map<std::string, std::string> Books = {
    {"CB1.TXT", Book1},
    {"CB2.TXT", crlf({header(21, "", "", "", "Twenty-one"), value(" 1", "Yes"), value(" 2", "No")})},
    {"BIB1.TXT", crlf({"QRSN#  1Abrani", "        Smith.", "QRSN# 12Ilgesh", "        Green."})},
};

// A file that several index lines name is read once for the listing, and the
// listing is what it is when each line reads its file anew: where the lines
// name it three times, between another file, in other spellings, with
// ranges that split it or reach further into it, with lines that hold
// nothing, with a variable it lacks (which ends the listing), and where a
// read fails part of the way (every line then reads up to the fault).
TEST(Codebook, AFileNamedOnManyIndexLinesListsAsIfReadForEach) {
  // The two faults are byte counts within Book1. Its lines take 28, 20, 40 and 52 bytes with their
  // line ends, 140 together, so a fault after 150 bytes falls in the line of code 2 and header 4
  // is never reached. A fault after 20 bytes falls in the first line, so not even header 3 can be
  // found. A change to the start of Book1 shifts both places.
  const struct Case {
    const char* what;
    std::vector<std::string> index;
    std::initializer_list<int> variables;
    std::optional<size_t> faultAfter;
    const char* shown;  // a part of the listing, so that it is seen to list
  } cases[] = {
      {"three times", {"   1  20 CB1.TXT", "   1  20 CB1.TXT", "   1  20 CB1.TXT"}, {14, 3, 4}, {}, "Title fourteen"},
      {"between another file",
       {"   1  20 CB1.TXT", "  21  40 CB2.TXT", "   1  20 CB1.TXT", "  21  40 CB2.TXT"},
       {3, 21},
       {},
       "Twenty-one"},
      {"other spellings", {"   1  20 cb1.txt", "   1  20 CB1.TXT", "   1  20 Cb1.Txt"}, {3, 14}, {}, "Missing"},
      {"ranges that split it",
       {"   1   3 CB1.TXT", "   4  20 CB1.TXT", "   1  20 CB1.TXT"},
       {3, 4, 14},
       {},
       "Title four"},
      {"a later line reads further", {"   1   3 CB1.TXT", "   1  20 CB1.TXT"}, {3, 14}, {}, "Title fourteen"},
      {"lines that hold nothing",
       {"   1  20 CB1.TXT", "  50  60 CB1.TXT", "  x1  20 CB1.TXT", "   1  20 CB1.TXT"},
       {4},
       {},
       "Title four"},
      {"a variable it lacks",
       {"   1  20 CB1.TXT", "   1  20 CB1.TXT", "  21  40 CB2.TXT"},
       {3, 9, 21},
       {},
       "Error in finding Variable    9"},
      {"a fault within it",
       {"   1   3 CB1.TXT", "   1  20 CB1.TXT", "   4  20 CB1.TXT"},
       {3, 4, 14},
       150,
       "Error in finding Variable"},
      {"a fault at its first line",
       {"   1  20 CB1.TXT", "   1  20 CB1.TXT"},
       {3},
       20,
       "Error in finding Variable    3"},
  };
  for (const auto& c : cases) {
    // Indexed by `copies`: 0 is the run in which the lines share a file, 1 the run in which each
    // has its own copy. Each run gets a new Fixture, so no failure count or open file carries
    // over.
    std::string screens[2];
    for (const bool copies : {false, true}) {
      Fixture f;
      writeBooks(f, "CB.NDX", c.index, Books, c.faultAfter, copies);
      f.variables(c.variables);
      listCodebook(f.session);
      screens[copies] = f.screen();
    }
    EXPECT_EQ(screens[0], screens[1]) << c.what;
    EXPECT_NE(screens[0].find(c.shown), std::string::npos) << c.what << "\n" << screens[0];
  }
}

// The same for the codes of the societies, on the screen and into the output
// file, and for the bibliography.
TEST(Codebook, AFileNamedOnManyIndexLinesInEveryUse) {
  const std::vector<std::string> index = {"   1  20 CB1.TXT", "   1   3 CB1.TXT", "   1  20 cb1.txt"};
  std::string screens[2], written[2], bibliographies[2];
  for (const bool copies : {false, true}) {
    // One empty answer for each of the two showCaseValues calls; an empty answer asks for codes
    // and labels.
    Fixture f{"\n\n"};
    writeBooks(f, "CB.NDX", index, Books, {}, copies);
    f.variables({3, 4});
    f.cases({1, 12});
    f.label(1, "Abrani");
    f.session.data.cell(1, 1) = Code{' ', '1'};
    f.session.data.cell(2, 2) = Code{' ', '1'};
    showCaseValues(f.session, false);
    // The file is opened only now, because the call before it closes the session's output when it
    // ends.
    f.session.output.file = f.files.create("OUT.TXT");
    showCaseValues(f.session, true);
    screens[copies] = f.screen();
    written[copies] = f.folder.read("OUT.TXT");

    // A second fixture, so that the bibliography's screen does not start with the records of the
    // two calls above.
    Fixture b;
    writeBooks(b, "BIB.NDX", {"   1  20 BIB1.TXT", "   1   9 BIB1.TXT", "  10  20 bib1.txt"}, Books, {}, copies);
    b.cases({12, 1});
    listBibliography(b.session);
    bibliographies[copies] = b.screen();
  }
  EXPECT_EQ(screens[0], screens[1]);
  EXPECT_EQ(written[0], written[1]);
  EXPECT_EQ(bibliographies[0], bibliographies[1]);
  for (const std::string* text : {&screens[0], &written[0]}) EXPECT_NE(text->find("Title four"), std::string::npos);
  EXPECT_NE(bibliographies[0].find("Green."), std::string::npos);
}

// A file is read only as far as the listing needs: a line past the last
// section listed is never read, so an over-long line there is not told of,
// however many index lines name the file.
TEST(Codebook, AFileIsReadNoFurtherThanTheListingNeeds) {
  // The label alone is MaxLineLength characters long, and the 15 columns before it take the line
  // over the limit. A listing of 3 stops at header 4, one line before it; a listing with 4 has to
  // read it and reports it.
  const std::string book = crlf({header(3, "", "", "", "Three"), value(" 1", "One"), header(4, "", "", "", "Four"),
                                 value(" 1", std::string(MaxLineLength, 'x'))});
  const struct {
    std::initializer_list<int> variables;
    bool told;
  } cases[] = {{{3}, false}, {{4}, true}, {{3, 4}, true}};
  for (const auto& c : cases) {
    Fixture f;
    f.folder.write("CB.NDX", crlf({"   1  20 CB1.TXT", "   1  20 CB1.TXT"}));
    f.folder.write("CB1.TXT", book);
    f.variables(c.variables);
    listCodebook(f.session);
    const std::string screen = f.screen();
    EXPECT_EQ(screen.find("has a line of more than") != std::string::npos, c.told) << screen;
  }
}

// The second section has a code written as "1 ", with the blank behind the digit, and a last line
// for code 0 that is skipped because "XX" stands where blanks belong. Code 0 must therefore keep
// the label "Zero".
const std::string ValuesBook = crlf({
    header(3, "", "", "", "Size"),
    value(" 1", "Small"),
    value("25", "Twenty-five"),
    value("40", "Forty"),
    header(4, "", "", "", "Odd codes"),
    value("1 ", "Left-justified"),
    value(" 0", "Zero"),
    "    "
    "    "
    "XX"
    " 0"
    "   "
    "skipped, so never the label of 0",
});

// The selection {4, 3} puts variable 4 at position 1 and 3 at position 2, so cell(1, 2) is society
// 1's code for variable 3. Society 1 has code 25 there but is expected with the label "Forty": 25
// and 40 share a label, and 40 was read later. For variable 4, " Value not found" comes before the
// line of "1 ", whose label still appears beside society 1's code.
TEST(CaseValues, CodesAndLabelsOfTwoSocieties) {
  Fixture f{"\n"};
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n");
  f.folder.write("CB1.TXT", ValuesBook);
  f.variables({4, 3});
  f.cases({1, 12});
  f.label(1, "Abrani");
  f.label(12, "Ilgesh");
  f.session.data.cell(1, 2) = Code{'2', '5'};
  f.session.data.cell(2, 2) = Code{'4', '0'};
  f.session.data.cell(1, 1) = Code{'1', ' '};
  f.session.data.cell(2, 1) = Code{' ', '0'};
  EXPECT_EQ(showCaseValues(f.session, false).next, Next::MainLoop);
  Screen want;
  want.stay(" Code numbers only? Y/N=Codes & Labels=<Rtn> ").answer("");
  want.lines({" CASE     ", " NUMBER    1" + fit("Abrani", 30) + "  " + "  12" + fit("Ilgesh", 30) + " ", "         "});
  // Codes from "18" up share one label: the last one read.
  want.lines({" ", title(3, "       ", "Size"), labelled(" 1", "Small"), labelled("25", "Twenty-five"),
              labelled("40", "Forty"), " CASE", " VALUES   25 " + fit("Forty", 31) + " 40 " + fit("Forty", 31) + " ",
              "          "});
  want.lines({" ", title(4, "       ", "Odd codes"), " Value not found", labelled("1 ", "Left-justified"),
              labelled(" 0", "Zero"), " CASE",
              " VALUES   1  " + fit("Left-justified", 31) + "  0 " + fit("Zero", 31) + " ", "          "});
  EXPECT_EQ(f.screen(), want.end());
}

// Every variable of a block shows the societies' own codes under the block's
// shared value lines, with the labels those lines give.
TEST(CaseValues, EachVariableOfABlockShowsItsOwnCodes) {
  // After variables({7, 5}) the cells (p, 1) belong to variable 7 and (p, 2) to variable 5, while
  // the screen shows 5 first. Mixed-up positions would therefore show the codes under the wrong
  // title. The MISSING cell is expected as a dot with a blank label.
  Fixture f{"\n"};
  f.folder.write("CB.NDX", "   5   8 BLOCK.TXT\r\n");
  f.folder.write("BLOCK.TXT", BlockBook);
  f.variables({7, 5});
  f.cases({1, 2});
  f.session.data.cell(1, 1) = Code{' ', '1'};
  f.session.data.cell(2, 1) = Code{' ', '2'};
  f.session.data.cell(1, 2) = Code{' ', '2'};
  f.session.data.cell(2, 2) = MISSING;
  showCaseValues(f.session, false);
  const std::string screen = f.screen();
  auto values = [](const char* first, const char* firstLabel, const char* second, const char* secondLabel) {
    // as the screen shows the record, after its carriage control
    return "VALUES  " + std::string(first) + fit(firstLabel, 31) + std::string(second) + fit(secondLabel, 31) + " ";
  };
  // substr(1) drops the carriage control character, which the screen does not show. The searches
  // for the values below start at these places, so a record that stands only before its title is
  // not accepted.
  const size_t five = screen.find(title(5, "       ", "Block five").substr(1));
  const size_t seven = screen.find(title(7, "       ", "Block seven").substr(1));
  ASSERT_NE(five, std::string::npos) << screen;
  ASSERT_NE(seven, std::string::npos) << screen;
  EXPECT_LT(five, seven);
  EXPECT_NE(screen.find(values("  2 ", "No", "  . ", ""), five), std::string::npos) << screen;
  EXPECT_NE(screen.find(values("  1 ", "Yes", "  2 ", "No"), seven), std::string::npos) << screen;
}

TEST(CaseValues, CodeNumbersOnlyIntoTheFileFifteenALine) {
  // The answer "y" leaves the labels out of the societies' records, but the variable's own value
  // lines are still listed with theirs.
  Fixture f{"y\n"};
  f.folder.write("CB.NDX", "   1  20 CB1.TXT\r\n");
  f.folder.write("CB1.TXT", ValuesBook);
  f.variables({3});
  f.cases({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  for (int p = 1; p <= 17; ++p) f.session.data.cell(p, 1) = p == 2 ? MISSING : Code{' ', '1'};
  // Set to false to show that no warning appears when the listing goes into the file: the screen
  // holds the prompt and its answer only.
  f.session.selection.lastFileFound = false;
  f.session.output.file = f.files.create("OUT.TXT");
  showCaseValues(f.session, true);
  Screen want;
  want.stay(" Code numbers only? Y/N=Codes & Labels=<Rtn> ").answer("y");
  EXPECT_EQ(f.screen(), want.end());
  // Each society takes four columns in both records. The heading is one column shorter in the
  // first, since a number is written as "   1" and a code as "  1 "; that way the last digits
  // stand under each other. Societies 16 and 17 go over to a second line.
  std::string numbers = " NUMBER ";
  std::string codes = " VALUES  ";
  for (int p = 1; p <= 15; ++p) {
    numbers += rjust(p, 4);
    codes += p == 2 ? "  . " : "  1 ";
  }
  EXPECT_EQ(
      f.folder.read("OUT.TXT"),
      crlf({" CASE     ", numbers + " ", "          16  17 ", " ", title(3, "       ", "Size"), labelled(" 1", "Small"),
            labelled("25", "Twenty-five"), labelled("40", "Forty"), " CASE", codes + " ", "           1   1  "}));
}

TEST(CaseValues, TheScreenFormWarnsOfMissingDataFiles) {
  Fixture f{"y\n"};
  // The index is empty, so no line holds variable 3. Unlike a variable missing from the file that
  // should hold it, this gives no error, and the output ends after the heading.
  f.folder.write("CB.NDX", "");
  f.variables({3});
  f.cases({1});
  f.session.selection.lastFileFound = false;
  showCaseValues(f.session, false);
  Screen want;
  want.lines({" The file for some or all of your variables does not exist, so some of the ",
              " columns listed are filled wit h missing data (.) symbols"});
  want.stay(" Code numbers only? Y/N=Codes & Labels=<Rtn> ").answer("y").lines({" CASE     ", " NUMBER    1 "});
  EXPECT_EQ(f.screen(), want.end());
}

// With the key QRSN# the number takes columns 6-8 and the heading starts in column 9; the entries
// below it start in column 9 too, after eight blanks.
const std::string Bib1 = crlf({
    "QRSN#  1Abrani sources",
    "        Smith 1950. Notes on the Abrani.",
    "        Jones 1961.",
    "QRSN#  5Tanzugi",
    "        Brown 1970.",
    "QRSN# 12Ilgesh sources",
    "        Green 1982.",
});

TEST(Bibliography, SectionsOfTheSelectedSocietiesInNumberOrder) {
  Fixture f;
  f.folder.write("BIB.NDX", "   1  20 BIB1.TXT\r\n");
  f.folder.write("BIB1.TXT", Bib1);
  // Society 12 is selected twice and before 1. Its section must appear once, after that of 1, and
  // society 5 between them is left out.
  f.cases({12, 1, 12});
  f.session.bibliographyMode = true;
  EXPECT_EQ(listBibliography(f.session).next, Next::VariableSelection);
  EXPECT_FALSE(f.session.bibliographyMode);
  Screen want;
  want.lines({" QRSN#  1" + fit("Abrani sources", 68), " " + fit("Smith 1950. Notes on the Abrani.", 68),
              " " + fit("Jones 1961.", 68), " QRSN# 12" + fit("Ilgesh sources", 68), " " + fit("Green 1982.", 68)});
  EXPECT_EQ(f.screen(), want.end());
}

// Societies above 999 start under the key QRSN+ with a number of 5 columns;
// the two keys stand in one file in rising order.
TEST(Bibliography, SocietiesAbove999UnderTheWideKey) {
  Fixture f;
  // In the second index line the two numbers touch: columns 1-4 are " 900" and columns 5-8 are
  // "1200", so the range is 900 to 1200.
  f.folder.write("BIB.NDX", "   1  20 BIB1.TXT\r\n 9001200 BIB2.TXT\r\n");
  f.folder.write("BIB1.TXT", Bib1);
  // The narrow section 999 comes first and has to be passed over on the way to 1000. Under QRSN+
  // the number fills columns 6-10 and the heading starts in column 11.
  f.folder.write("BIB2.TXT", crlf({"QRSN#999Last narrow", "        One.", "QRSN+ 1000Kaweri (S1000)", "        Two.",
                                   "QRSN+ 1200Tolun", "        Three.", "        Four."}));
  f.cases({5, 1000, 1200});
  f.session.bibliographyMode = true;
  EXPECT_EQ(listBibliography(f.session).next, Next::VariableSelection);
  Screen want;
  want.lines({" QRSN#  5" + fit("Tanzugi", 68), " " + fit("Brown 1970.", 68), " QRSN+ 1000" + fit("Kaweri (S1000)", 68),
              " " + fit("Two.", 68), " QRSN+ 1200" + fit("Tolun", 68), " " + fit("Three.", 68),
              " " + fit("Four.", 68)});
  EXPECT_EQ(f.screen(), want.end());
}

// A line whose number columns hold no number breaks the file: met within a
// society's entries it ends them, met in the search for a society it gives
// up that society, with " Document Format Error" either way; the next
// society is looked for after it.
TEST(Bibliography, ABrokenLineIsADocumentFormatError) {
  // "Lost." follows the broken line and must not appear in either case. In the second case society
  // 5 is not listed, although its section stands further down in the same file.
  const std::string file = crlf(
      {"QRSN#  1Abrani", "        Smith.", "QRSN# x2Broken", "        Lost.", "QRSN#  5Tanzugi", "        Brown."});
  const std::string error = " Document Format Error";
  const struct {
    std::vector<int> cases;
    std::vector<std::string> shown;
  } cases[] = {
      {{1, 5},
       {" QRSN#  1" + fit("Abrani", 68), " " + fit("Smith.", 68), error, " QRSN#  5" + fit("Tanzugi", 68),
        " " + fit("Brown.", 68)}},
      {{5}, {error}},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.folder.write("BIB.NDX", "   1  20 BIB1.TXT\r\n");
    f.folder.write("BIB1.TXT", file);
    int p = 0;
    for (int n : c.cases) f.session.data.caseList[static_cast<size_t>(++p)] = n;
    f.session.data.caseCount = p;
    EXPECT_EQ(listBibliography(f.session).next, Next::VariableSelection);
    Screen want;
    for (const auto& record : c.shown) want.line(record);
    EXPECT_EQ(f.screen(), want.end()) << c.cases.size();
  }
}

TEST(Bibliography, MissingFilesAndSocieties) {
  {
    // A missing bibliography file is given up after one prompt and one message, where a missing
    // codebook is asked for twice more. The way still leads back to the variable selection.
    Fixture f{"\n"};
    f.folder.write("BIB.NDX", "   1  20 BIB1.TXT\r\n");
    f.cases({1});
    EXPECT_EQ(listBibliography(f.session).next, Next::VariableSelection);
    Screen want;
    want.line(" INSERT BIBLIOGRAPHY DISK  Volume 2 No. 1  IN DEFAULT DRIVE")
        .stay(" press <Return> when ready")
        .answer("");
    want.line(" File BIB1.TXT       not found");
    EXPECT_EQ(f.screen(), want.end());
  }
  {
    Fixture f;
    f.folder.write("BIB.NDX", "   1  20 BIB1.TXT\r\n");
    f.folder.write("BIB1.TXT", Bib1);
    // Society 7 is in the range of the index line, but the file has no section for it. Of the
    // three cases here, only this one leads to the main menu.
    f.cases({7});
    EXPECT_EQ(listBibliography(f.session).next, Next::MainLoop);
    Screen want;
    want.lines({" Error in finding Variable    7", " See VN KORVEL Manual"});
    EXPECT_EQ(f.screen(), want.end());
  }
  {
    // No index exists, so the three attempts fail and are counted in the same diskFailures that
    // the codebook uses.
    Fixture f;
    f.cases({1});
    EXPECT_EQ(listBibliography(f.session).next, Next::VariableSelection);
    EXPECT_EQ(f.session.codebook.diskFailures, 3);
  }
}

}  // namespace
}  // namespace korvel
