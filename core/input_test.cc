/*
 * Checks the console readers against typed answers and expected results, from single fields up to
 * the whole question for a variable list. The parsing tests call the functions directly on strings
 * and vectors; the others run on a ScriptedSession, or on a Console over string streams, and
 * compare what was shown. Scripted lines are used up in order, so a test that asks several times
 * must make its calls in the order of its lines. The tests of enterNumberList first call retrieve
 * to set up the variables that answers are checked against, except where having none is the point.
 */
#include "core/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/scripted_session.h"

namespace korvel {
namespace {

struct FieldCase {
  const char* line;
  int width;
  int count;
  std::optional<std::vector<int>> expected;
};

// Rows with count 1 also run through parseNumber, which keeps the two parsers in step. In "8, -
// 15, 85, 27" the commas close the fields before 6 columns are full, and the fifth number, past
// the end of the line, is 0.
TEST(Fields, FollowTheColumnAndCommaRules) {
  const FieldCase cases[] = {
      {"", 5, 1, std::vector<int>{0}},
      {"170,-186", 6, 3, std::vector<int>{170, -186, 0}},
      {"8, - 15, 85, 27", 6, 5, std::vector<int>{8, -15, 85, 27, 0}},
      {"5,,7", 6, 3, std::vector<int>{5, 0, 7}},
      {"1 2", 6, 2, std::vector<int>{12, 0}},                // one field of 6 columns
      {"123456789", 4, 3, std::vector<int>{1234, 5678, 9}},  // cut by column only
      {"  7", 4, 1, std::vector<int>{7}},
      {"+3", 4, 1, std::vector<int>{3}},
      {"x", 4, 1, std::nullopt},
      {"1.5", 4, 1, std::nullopt},
      {"-", 4, 1, std::nullopt},
      {"5-", 4, 1, std::nullopt},
      {"40000", 6, 1, std::nullopt},  // beyond 16 bits
      {"-32768", 6, 1, std::vector<int>{-32768}},
      {"32767", 6, 1, std::vector<int>{32767}},
      {"-32769", 6, 1, std::nullopt},
      {"999999999", 9, 1, std::nullopt},  // far beyond, without overflow
      {"--5", 4, 1, std::nullopt},        // one sign only
      {"+-5", 4, 1, std::nullopt},
      {"- 5", 4, 1, std::vector<int>{-5}},
      {"3,x", 4, 1, std::vector<int>{3}},  // fields beyond the count are ignored
      {"3,x", 4, 2, std::nullopt},
      {",5", 4, 1, std::vector<int>{0}},     // an empty first field
      {"12345", 0, 1, std::vector<int>{0}},  // no columns
      {"1234567", -1, 1, std::nullopt},      // no column limit: 1234567 is too big
      {"12 34", -1, 1, std::vector<int>{1234}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseFields(c.line, c.width, c.count), c.expected) << '"' << c.line << '"';
    // The first field alone reads the same.
    if (c.count == 1) {
      std::optional<int> first;
      if (c.expected) first = c.expected->front();
      EXPECT_EQ(parseNumber(c.line, c.width), first) << '"' << c.line << '"' << " width " << c.width;
    }
  }
}

// count is what the call must leave behind, not what goes in; in the Error rows expanded and count
// are not looked at.
struct ExpandCase {
  std::vector<int> list;
  int capacity;
  Expand result;
  std::vector<int> expanded;  // the entries before the first 0
  int count;
};

// {8, -15, 85, 27} counts 10: the 8, seven values for 9 to 15, then 85 and 27. {1, -10, 20} walks
// 11 entries, of which capacity 4 keeps the first four.
TEST(ExpandRanges, ExpandsChecksAndCounts) {
  const ExpandCase cases[] = {
      {{170, -186, 0},
       225,
       Expand::Ok,
       {170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186},
       17},
      {{8, -15, 85, 27}, 150, Expand::Ok, {8, 9, 10, 11, 12, 13, 14, 15, 85, 27}, 10},
      {{5, -8, -10}, 150, Expand::Ok, {5, 6, 7, 8, 9, 10}, 6},
      {{8, -8}, 150, Expand::Error, {}, 0},
      {{15, -8}, 150, Expand::Error, {}, 0},
      {{5, 0, 7}, 150, Expand::Ok, {5}, 1},
      {{5, 3, 5}, 150, Expand::Ok, {5, 3, 5}, 3},
      {{1, -10, 20}, 4, Expand::Ok, {1, 2, 3, 4}, 11},
      {{-3, 5}, 150, Expand::Error, {}, 0},  // counted in full, cut at the capacity
  };
  for (const auto& c : cases) {
    std::vector<int> list = c.list;
    int count = static_cast<int>(list.size());
    ASSERT_EQ(expandRanges(list, count, c.capacity), c.result);
    if (c.result == Expand::Error) continue;
    std::vector<int> got;
    // Stops at the end too, as a list that is full, such as {5, 3, 5}, has no 0 behind it.
    for (int v : list) {
      if (v == 0) break;
      got.push_back(v);
    }
    EXPECT_EQ(got, c.expanded);
    EXPECT_EQ(count, c.count);
  }
}

TEST(Readers, CodesYesNoAndDigits) {
  EXPECT_EQ(codeOf("7"), Code(' ', '7'));
  EXPECT_EQ(codeOf("-9"), Code('-', '9'));
  EXPECT_EQ(codeOf(" ."), MISSING);
  EXPECT_EQ(codeOf("12 and more"), Code('1', '2'));
  EXPECT_EQ(codeOf(""), Code(' ', ' '));
  EXPECT_EQ(codeOf("A"), Code(' ', 'A'));

  // Five calls take these five lines in order; the third is empty and reads as a blank, and x is
  // not among the folded letters.
  testing::ScriptedSession s{"yes\nx\n\nn\nl\n"};
  EXPECT_EQ(readYesNo(s.console), 'Y');
  EXPECT_EQ(readYesNo(s.console), 'x');
  EXPECT_EQ(readYesNo(s.console), ' ');
  EXPECT_EQ(readYesNo(s.console), 'N');
  EXPECT_EQ(readYesNo(s.console), 'L');

  EXPECT_EQ(digits4(7), "0007");
  EXPECT_EQ(digits4(42), "0042");
  EXPECT_EQ(digits4(1234), "1234");
}

TEST(OpenExisting, ReportsAMissingFile) {
  testing::ScriptedSession s;
  // Stored in upper case and asked for in lower case with blanks behind, so the lookup must
  // disregard both; the two kinds of line ending must not show in what next() returns.
  s.folder.write("PARTS.TXT", "a\r\nb\n");
  auto found = openExisting(s.session, "parts.txt     ");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->next(), "a");
  EXPECT_EQ(found->next(), "b");
  EXPECT_EQ(found->next(), std::nullopt);

  EXPECT_FALSE(openExisting(s.session, "NOSUCH.TXT"));
  EXPECT_EQ(s.screen(), "File NOSUCH.TXT     not found\n");
}

// Working variables 1..n registered at positions 1..n.
void retrieve(Session& session, int n) {
  session.data.variableCount = n;
  for (int i = 1; i <= n; ++i) {
    session.data.variableList[static_cast<size_t>(i)] = i;
    // enterNumberList takes index 0 for a variable that is not retrieved, so positions must start
    // at 1.
    session.data.setVariableIndex(i, i);
  }
}

// Slot 0 is skipped, as enterNumberList fills from slot 1. Pass only a count that a Done has set.
std::vector<int> selection(const Session& session, int count) {
  return {session.data.selectionList.begin() + 1, session.data.selectionList.begin() + 1 + count};
}

// With three variables, three fields are read. "3,-2" fails in expandRanges because 2 is not above
// 3, and no message is printed; "2,9" gets past it and fails at the index, which the screen
// reports. Of these rows only the plain Return moves mode from 0 to 1.
TEST(EnterNumberList, ListModeAnswers) {
  // screen holds the echoed answer along with the program's lines; chosen and modeAfter count only
  // for Done.
  struct Case {
    const char* answer;
    ListEntry result;
    std::vector<int> chosen;
    int modeAfter;
    const char* screen;
  };
  const Case cases[] = {
      {"\n", ListEntry::Done, {1, 2, 3}, 1, "\nVariables\n   1    2    3\n"},
      {"3,1\n", ListEntry::Done, {3, 1}, 0, "3,1\nVariables\n   3    1\n"},
      {"1,-3\n", ListEntry::Done, {1, 2, 3}, 0, "1,-3\nVariables\n   1    2    3\n"},
      {"-1\n", ListEntry::Cancelled, {}, 0, "-1\n"},
      {"-7\n", ListEntry::Cancelled, {}, 0, "-7\n"},
      {"3,-2\n", ListEntry::AskAgain, {}, 0, "3,-2\n"},
      {"abc\n", ListEntry::AskAgain, {}, 0, "abc\n"},
      {"2,9\n", ListEntry::AskAgain, {}, 0, "2,9\nVariable     9 not retrieved\nVariables\n   1    2    3\n"},
      {"-2\n2\n",
       ListEntry::Done,
       {2},
       0,
       "-2\nVariables\n   1    2    3\nSelected Variables (comma separated)\n2\n Variables\n   2\n"},
  };
  for (const auto& c : cases) {
    testing::ScriptedSession s{c.answer};
    retrieve(s.session, 3);
    int count = -1, mode = 0;
    EXPECT_EQ(enterNumberList(s.session, s.session.variables(), count, mode, MaxVars), c.result) << c.answer;
    if (c.result == ListEntry::Done) {
      EXPECT_EQ(selection(s.session, count), c.chosen) << c.answer;
      EXPECT_EQ(mode, c.modeAfter) << c.answer;
    }
    EXPECT_EQ(s.screen(), c.screen) << c.answer;
  }
}

// A list is read in at most 200 fields, however many variables there are
// (--large): the 201st number typed is not seen. With no variable, one field
// is read.
TEST(EnterNumberList, AtMostTwoHundredFieldsAndAtLeastOne) {
  // Every number closes with a comma, so each takes one field. With 250 variables, 201 would be a
  // valid choice; only the limit on fields keeps it out.
  std::string answer;
  for (int i = 1; i <= 201; ++i) answer += std::to_string(i) + ",";
  testing::ScriptedSession s{answer + "\n"};
  s.session.setCapacity(Capacity::whole());
  retrieve(s.session, 250);
  int count = 0, mode = 0;
  // The raised capacity goes in as well: with 150, the 200 entries read would be refused as over
  // the limit.
  EXPECT_EQ(enterNumberList(s.session, s.session.variables(), count, mode, s.session.data.capacity.maxVars),
            ListEntry::Done);
  ASSERT_EQ(count, 200);
  EXPECT_EQ(s.session.data.selectionList[200], 200);

  // With nothing available the field count is raised from 0 to 1, so the 4 is read and then
  // refused by the index.
  testing::ScriptedSession none{"4\n"};
  count = 0;
  mode = 0;
  EXPECT_EQ(enterNumberList(none.session, none.session.variables(), count, mode, MaxVars), ListEntry::AskAgain);
  EXPECT_NE(none.screen().find("Variable     4 not retrieved"), std::string::npos) << none.screen();
}

// Three calls use up four lines: Return, then -2 and 2 within one call because -2 asks again, then
// 2500, which has no index.
TEST(EnterNumberList, SingleVariableMode) {
  testing::ScriptedSession s{"\n-2\n2\n2500\n"};
  retrieve(s.session, 3);
  // Starts at -1 so that the 0 after Return is known to come from the call.
  int count = -1, mode = SingleVariableMode;
  EXPECT_EQ(enterNumberList(s.session, s.session.variables(), count, mode, MaxVars), ListEntry::Done);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(enterNumberList(s.session, s.session.variables(), count, mode, MaxVars), ListEntry::Done);
  EXPECT_EQ(selection(s.session, count), std::vector<int>{2});
  EXPECT_EQ(enterNumberList(s.session, s.session.variables(), count, mode, MaxVars), ListEntry::AskAgain);
  // The 22500 is the row ending in 2 followed at once by the echoed 2500, as no line break comes
  // between.
  EXPECT_EQ(s.screen(),
            "\n-2\nVariables\n   1    2    3\nVariable? 2\n Variables\n   22500\nVariable  2500 not retrieved\n"
            "Variables\n   1    2    3\n");
}

TEST(EnterNumberList, RefusesMoreThanTheCapacity) {
  // Only as many fields as there are working variables are read, so the
  // 151st number typed is not seen; ranges count in full.
  std::string answer;
  for (int i = 1; i <= 150; ++i) answer += std::to_string(i) + ",";
  // The first answer makes 150 values plus the 5, the second 151; what is kept is 1 to 150, all
  // retrieved, so the limit is what refuses them.
  testing::ScriptedSession s{"1,-150,5\n1,-151\n" + answer + "5\n"};
  retrieve(s.session, 150);
  int count = 0, mode = 0;
  EXPECT_EQ(enterNumberList(s.session, s.session.variables(), count, mode, MaxVars), ListEntry::AskAgain);
  EXPECT_EQ(enterNumberList(s.session, s.session.variables(), count, mode, MaxVars), ListEntry::AskAgain);
  EXPECT_EQ(enterNumberList(s.session, s.session.variables(), count, mode, MaxVars), ListEntry::Done);
  EXPECT_EQ(count, 150);
  EXPECT_EQ(s.screen(),
            "1,-150,5\n"
            "OVER LIMIT OF  150 VARIABLES1,-151\n"
            "OVER LIMIT OF  150 "
            "VARIABLES1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,"
            "36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,65,66,67,68,69,70,"
            "71,72,73,74,75,76,77,78,79,80,81,82,83,84,85,86,87,88,89,90,91,92,93,94,95,96,97,98,99,100,101,102,103,"
            "104,105,106,107,108,109,110,111,112,113,114,115,116,117,118,119,120,121,122,123,124,125,126,127,128,129,"
            "130,131,132,133,134,135,136,137,138,139,140,141,142,143,144,145,146,147,148,149,150,5\n"
            "Variables\n"
            "   1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16\n"
            "  17   18   19   20   21   22   23   24   25   26   27   28   29   30   31   32\n"
            "  33   34   35   36   37   38   39   40   41   42   43   44   45   46   47   48\n"
            "  49   50   51   52   53   54   55   56   57   58   59   60   61   62   63   64\n"
            "  65   66   67   68   69   70   71   72   73   74   75   76   77   78   79   80\n"
            "  81   82   83   84   85   86   87   88   89   90   91   92   93   94   95   96\n"
            "  97   98   99  100  101  102  103  104  105  106  107  108  109  110  111  112\n"
            " 113  114  115  116  117  118  119  120  121  122  123  124  125  126  127  128\n"
            " 129  130  131  132  133  134  135  136  137  138  139  140  141  142  143  144\n"
            " 145  146  147  148  149  150\n");
}

// The script has no line at all, unlike an empty line, which reads as a blank: the exception must
// pass through readYesNo.
TEST(EndOfInput, IsRaisedWhereAnAnswerIsNeeded) {
  testing::ScriptedSession s{""};
  EXPECT_THROW(readYesNo(s.console), EndOfInput);
}

// A cut that changes a typed file name is said on standard error; a name that
// fits, or whose cut part is blanks, passes without a word.
TEST(Input, ACutFileNameIsSaid) {
  // The field is 14 wide. "world-maps.html" has 15 characters and loses its l, which still leaves
  // a page name; "world-maps-1.HTML" has 17 and keeps only .H, so the note says more.
  const struct {
    const char* typed;
    const char* field;
    const char* note;
  } cases[] = {
      {"OUT.TXT", "OUT.TXT       ", ""},
      {"ABCDEFGHIJ.TXT", "ABCDEFGHIJ.TXT", ""},
      {"ABCDEFGHIJ.TXT     ", "ABCDEFGHIJ.TXT", ""},
      {"ABCDEFGHIJKL.TXT", "ABCDEFGHIJKL.T",
       "korvel: the file name \"ABCDEFGHIJKL.TXT\" is cut to its first 14 characters: \"ABCDEFGHIJKL.T\"\n"},
      {"worldmaps.html", "worldmaps.html", ""},
      {"world-maps.html", "world-maps.htm",  // still a page
       "korvel: the file name \"world-maps.html\" is cut to its first 14 characters: \"world-maps.htm\"\n"},
      {"world-maps-1.HTML", "world-maps-1.H",
       "korvel: the file name \"world-maps-1.HTML\" is cut to its first 14 characters: \"world-maps-1.H\" (no longer "
       "an .html name: no web page is written)\n"},
  };
  for (const auto& c : cases) {
    std::istringstream in(std::string(c.typed) + "\n");
    std::ostringstream out, notes;
    Console console{in, out, false};
    // Notes go to a stream of their own, so the note is compared without the console's other
    // output.
    console.setNotes(notes);
    EXPECT_EQ(readFileName(console, 14), c.field) << c.typed;
    EXPECT_EQ(notes.str(), c.note) << c.typed;
  }
}

}  // namespace
}  // namespace korvel
