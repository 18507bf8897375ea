#include "codebook/value_labels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "codebook/codebook.h"
#include "core/console.h"
#include "core/files.h"
#include "core/format.h"
#include "core/session.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

const std::filesystem::path SampleFolder = std::filesystem::path(__FILE__).parent_path().parent_path() / "sample";

struct SampleSession {
  std::istringstream in;
  std::ostringstream out;
  Console console{in, out, true};
  DiskFileSystem files{SampleFolder};
  Session session{console, files};
  std::string shown() {
    console.flush();
    return out.str();
  }
  SampleSession() { session.dataset.codebookIndex = fit("SAMPCB.NDX", 14); }
};

// For every variable of the sample (a block of five, label variables without
// values, variables in both codebook files), the quiet reading gives the
// title and value lines that the codebook listing shows, and nothing on the
// screen.
TEST(ValueLabels, TheSameLabelsAsTheListing) {
  for (int v = 1; v <= 80; ++v) {
    SampleSession listed;
    listed.session.data.variableList[1] = v;
    listed.session.data.setVariableIndex(v, 1);
    listed.session.data.variableCount = 1;
    listCodebook(listed.session);

    SampleSession quiet;
    auto entry = findCodebookEntry(quiet.session, v);
    ASSERT_TRUE(entry) << v;
    EXPECT_EQ(quiet.shown(), "") << v;
    const std::string screen = listed.shown();
    const size_t title = screen.find(entry->title);
    ASSERT_NE(title, std::string::npos) << v;
    std::string values;
    for (const auto& value : entry->values) values += "   " + value.code.str() + " " + value.label;
    std::string shown;
    for (size_t at = screen.find("\n   ", title); at != std::string::npos; at = screen.find("\n   ", at + 1))
      shown += screen.substr(at + 1, 3 + 2 + 1 + LabelWidth);
    EXPECT_EQ(values, shown) << v;
    if (v >= 7 && v <= 11) {
      EXPECT_EQ(entry->values.size(), 10u) << v;
    }
  }
}

TEST(ValueLabels, NothingForAVariableTheCodebookLacks) {
  SampleSession s;
  EXPECT_FALSE(findCodebookEntry(s.session, 81));  // beyond every index range
  s.session.dataset.codebookIndex = fit("NOINDEX.NDX", 14);
  EXPECT_FALSE(findCodebookEntry(s.session, 1));
  EXPECT_EQ(s.shown(), "");
}

// A broken line (no number in columns 1-4) ends the values it stands among
// and the search for a header after it; an index line naming a file that is
// missing gives nothing. None of it shows on the screen.
TEST(ValueLabels, ABrokenCodebookGivesWhatStandsBeforeTheBreak) {
  testing::ScriptedSession s;
  s.session.dataset.codebookIndex = fit("CB.NDX", 14);
  s.folder.write("CB.NDX", "   1   9 CB1.TXT\r\n  10  19 GONE.TXT\r\n");
  s.folder.write("CB1.TXT",
                 "   1 V1-1      One\r\n"
                 "           1   yes\r\n"
                 "  x2 broken\r\n"
                 "           2   no\r\n"
                 "   3 V1-3      Three\r\n"
                 "           1   a\r\n");
  const auto one = findCodebookEntry(s.session, 1);
  ASSERT_TRUE(one);
  EXPECT_NE(one->title.find("One"), std::string::npos) << one->title;
  ASSERT_EQ(one->values.size(), 1u);
  EXPECT_EQ(one->values[0].code, Code(' ', '1'));
  EXPECT_EQ(trimName(one->values[0].label), "yes");
  EXPECT_FALSE(findCodebookEntry(s.session, 3));   // behind the broken line
  EXPECT_FALSE(findCodebookEntry(s.session, 12));  // in a file that is missing
  EXPECT_EQ(s.screen(), "");
}

// An index that is there but cannot be read to its end: the entry is looked
// for in the lines read before the fault, and the shortfall holds what the
// codebook listing says of the index. A missing index is no fault.
TEST(ValueLabels, AnIndexCutByAReadErrorIsSaidAsTheListingSaysIt) {
  const std::string index = "   1   9 CB1.TXT\r\n  10  19 CB2.TXT\r\n  20  29 CB3.TXT\r\n";
  const struct {
    std::optional<size_t> readErrorAfter;  // nothing: the index opens but reads nothing
    bool failOpen;
    int variable;
    bool found;
    const char* shortfall;
  } cases[] = {
      {std::nullopt, false, 12, true, ""},
      {10, false, 12, false, " File CB.NDX         cannot be read to its end: none of its lines are used"},
      {10, false, 1, false, " File CB.NDX         cannot be read to its end: none of its lines are used"},
      {18, false, 1, true, " File CB.NDX         cannot be read to its end: only its first line is used"},
      {18, false, 12, false, " File CB.NDX         cannot be read to its end: only its first line is used"},
      {36, false, 12, true, " File CB.NDX         cannot be read to its end: only its first 2 lines are used"},
      {36, false, 22, false, " File CB.NDX         cannot be read to its end: only its first 2 lines are used"},
      {0, false, 1, false, " File CB.NDX         cannot be read"},
      {std::nullopt, true, 1, false, " File CB.NDX         cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shortfall);
    SCOPED_TRACE(c.variable);
    testing::ScriptedSession s;
    s.session.dataset.codebookIndex = fit("CB.NDX", 14);
    s.folder.write("CB.NDX", index);
    for (const char* name : {"CB1.TXT", "CB2.TXT", "CB3.TXT"})
      s.folder.write(name,
                     "   1 V-1       One\r\n           1   yes\r\n"
                     "  12 V-12      Twelve\r\n           1   yes\r\n"
                     "  22 V-22      Twenty-two\r\n           1   yes\r\n");
    auto& faults = s.files.faults("CB.NDX");
    faults.readErrorAfter = c.readErrorAfter;
    faults.failOpen = c.failOpen;
    std::string shortfall;
    EXPECT_EQ(findCodebookEntry(s.session, c.variable, &shortfall).has_value(), c.found);
    EXPECT_EQ(shortfall, c.shortfall);
    EXPECT_EQ(s.screen(), "");
  }
  testing::ScriptedSession none;
  none.session.dataset.codebookIndex = fit("GONE.NDX", 14);
  std::string shortfall;
  EXPECT_FALSE(findCodebookEntry(none.session, 1, &shortfall));
  EXPECT_EQ(shortfall, "");
}

// The lookup handed to the outputs shows the shortfall once however many
// variables it looks up; a new lookup (the next action) shows it again.
TEST(ValueLabels, TheLookupSaysAShortfallOnce) {
  testing::ScriptedSession s;
  s.session.dataset.codebookIndex = fit("CB.NDX", 14);
  s.folder.write("CB.NDX", "   1   9 CB1.TXT\r\n  10  19 CB2.TXT\r\n");
  s.folder.write("CB1.TXT", "   1 V-1       One\r\n           1   yes\r\n");
  s.files.faults("CB.NDX").readErrorAfter = 18;
  // (a record's first character is its carriage control)
  const std::string said = "File CB.NDX         cannot be read to its end: only its first line is used\n";
  CodebookLookup first = codebookLookup(s.session);
  const CodebookLookup copy = first;  // outputs keep copies of the lookup
  EXPECT_TRUE(first(1));
  EXPECT_FALSE(copy(12));
  EXPECT_FALSE(first(12));
  EXPECT_EQ(s.screen(), said);
  EXPECT_TRUE(codebookLookup(s.session)(1));
  EXPECT_EQ(s.screen(), said + said);
}

}  // namespace
}  // namespace korvel
