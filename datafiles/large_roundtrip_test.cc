// Every output layout written from 30,000 cases (--large) and read back: the
// layouts KORVEL reads come back cell for cell with their case numbers, the
// others hold every case in the form their readers expect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layout.h"
#include "datafiles/reader.h"
#include "datafiles/writer.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

using testing::ScriptedSession;

constexpr int Cases = 30000;
constexpr int Variables = 3;

Code codeOf(int p, int q) {
  const int v = (p * 7 + q * 3) % 23;
  return v == 22 ? MISSING : Code(v < 10 ? ' ' : static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10));
}

// Cases numbered 2, 3, ..., 30001 (the last ones past 9999 and 29999),
// variables 40, 41, 42.
void fill(Session& session, int cases = Cases, int first = 2) {
  WorkingData& d = session.data;
  d.caseCount = cases;
  for (int p = 1; p <= cases; ++p) d.caseList[static_cast<size_t>(p)] = first + p - 1;
  d.variableCount = Variables;
  d.clearVariableIndex();
  for (int q = 1; q <= Variables; ++q) {
    d.variableList[static_cast<size_t>(q)] = 39 + q;
    d.setVariableIndex(39 + q, q);
  }
  for (int p = 1; p <= cases; ++p)
    for (int q = 1; q <= Variables; ++q) d.cell(p, q) = codeOf(first + p - 1, q);
  d.caseNoun = "SOCIETY       ";
}

struct Large : ScriptedSession {
  Large() { session.setCapacity(Capacity::whole()); }

  // Writes the working data as `choice` of the format menu into `name`.
  std::string write(const std::string& name, const std::string& choice, bool reversed = false) {
    session.output.file = files.create(name);
    session.output.name = std::string(name).append(14 - name.size(), ' ');
    answers("\n" + choice + "\n");
    reversed ? writeReversedFile(session) : writeDataFile(session, [](std::string_view) { return false; });
    session.output.close();
    return folder.read(name);
  }
  void read(const std::string& answers) {
    this->answers(answers);
    readDataFile(session);
  }
};

std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

void expectWhole(const WorkingData& d, int cases, int first, const std::string& what) {
  ASSERT_EQ(d.caseCount, cases) << what;
  ASSERT_EQ(d.variableCount, Variables) << what;
  for (int q = 1; q <= Variables; ++q) EXPECT_EQ(d.variableList[static_cast<size_t>(q)], 39 + q) << what;
  int wrong = 0;
  for (int p = 1; p <= cases; ++p) {
    if (d.caseList[static_cast<size_t>(p)] != first + p - 1) ++wrong;
    for (int q = 1; q <= Variables; ++q)
      if (d.cell(p, q) != codeOf(first + p - 1, q)) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << what;
}

TEST(LargeRoundTrip, TheKorvelLayoutsComeBackWhole) {
  for (const char* choice : {"0", "2"}) {
    Large s;
    fill(s.session);
    const auto lines = records(s.write("WHOLE.DAT", choice));
    ASSERT_EQ(lines.size(), static_cast<size_t>(Cases + 4)) << choice;
    // The case numbers: five digits in the suffix, 6 columns in the trailer.
    if (std::string(choice) == "2") {
      EXPECT_EQ(lines[0], codeOf(2, 1).str() + codeOf(2, 2).str() + codeOf(2, 3).str() + "   00002");
      EXPECT_EQ(lines[Cases - 1].substr(6), "   30001");
    }
    EXPECT_EQ(lines[Cases + 1].size(), static_cast<size_t>(Cases) * 6) << choice;
    EXPECT_EQ(lines[Cases + 1].substr(0, 12), "     2     3");
    s.session.data.caseCount = 0;
    s.session.data.variableCount = 0;
    s.read("WHOLE.DAT\nY\n");
    expectWhole(s.session.data, Cases, 2, std::string("layout ") + choice);
  }
}

TEST(LargeRoundTrip, TheReversedFileHoldsEveryCaseOnItsRows) {
  Large s;
  fill(s.session);
  const auto lines = records(s.write("REV.DAT", "", true));
  ASSERT_EQ(lines.size(), static_cast<size_t>(Variables + 4));
  for (int q = 1; q <= Variables; ++q) {
    const std::string& row = lines[static_cast<size_t>(q - 1)];
    ASSERT_EQ(row.size(), static_cast<size_t>(Cases) * 2);
    EXPECT_EQ(row.substr(row.size() - 2), codeOf(Cases + 1, q).str());
  }
  EXPECT_EQ(lines[Variables + 3].size(), static_cast<size_t>(Cases) * 6);
}

TEST(LargeRoundTrip, MergesReachTheWholeCapacity) {
  // Two halves of 15,000 cases, one after the other.
  Large s;
  fill(s.session, Cases / 2, Cases / 2 + 2);
  s.write("SECOND.DAT", "2");
  fill(s.session, Cases / 2, 2);
  s.read("SECOND.DAT\nY\nY\n");
  expectWhole(s.session.data, Cases, 2, "vertical merge");
  // Side by side: the same 30,000 cases with three more variables (the
  // working data now come from a file: no SYSTAT question for this test).
  s.session.dataSource = DataSource::Database;
  s.write("WHOLE.DAT", "2");
  s.read("WHOLE.DAT\n\nY\n\n");
  EXPECT_EQ(s.session.data.variableCount, 2 * Variables);
  EXPECT_EQ(s.session.data.cell(Cases, Variables + 1), codeOf(Cases + 1, 1));
}

TEST(LargeRoundTrip, TheOtherLayoutsHoldEveryCase) {
  Large s;
  fill(s.session);
  // One column: a record per case, one character a code.
  auto one = records(s.write("ONE.DAT", "1"));
  ASSERT_EQ(one.size(), static_cast<size_t>(Cases + 4));
  EXPECT_EQ(one[Cases - 1], std::string(1, oneCharCode(codeOf(Cases + 1, 1))) + oneCharCode(codeOf(Cases + 1, 2)) +
                                oneCharCode(codeOf(Cases + 1, 3)));
  // Rapid Access: every case in one record.
  auto rapid = records(s.write("RAPID.DAT", "4"));
  ASSERT_EQ(rapid.size(), 1u);
  ASSERT_EQ(rapid[0].size(), static_cast<size_t>(Cases) * Variables * 2);
  EXPECT_EQ(rapid[0].substr(rapid[0].size() - 2), codeOf(Cases + 1, 3).str());
  auto rapidOne = records(s.write("RAPID1.DAT", "3"));
  ASSERT_EQ(rapidOne.size(), 5u);
  EXPECT_EQ(rapidOne[0].size(), static_cast<size_t>(Cases) * Variables);
  // The case list: every number in full, read back as a part of the sample.
  auto list = records(s.write("CASES.LST", "5"));
  ASSERT_EQ(list.size(), static_cast<size_t>(Cases));
  int wrong = 0;
  for (int p = 1; p <= Cases; ++p)
    if (layout::parts::caseNumberOf(list[static_cast<size_t>(p - 1)]) != p + 1) ++wrong;
  EXPECT_EQ(wrong, 0);
  // SYSTAT with case numbers and the PLEXA pair (from a file read back).
  s.session.dataSource = DataSource::BytePairs;
  auto systat = records(s.write("SYSTAT.DAT", "Y\n2"));
  ASSERT_EQ(systat.size(), static_cast<size_t>(Cases + 4));
  EXPECT_EQ(systat[Cases - 1].substr(systat[Cases - 1].size() - 8), "   30001");
  s.session.output.file = s.files.create("PLEXA.DAT");
  s.session.output.name = "PLEXA.DAT     ";
  s.answers("\nY\n0\n");
  writeDataFile(s.session, [](std::string_view) { return false; });
  s.session.output.close();
  auto vas = records(s.folder.read("PLEXA.vas"));
  ASSERT_EQ(vas.size(), static_cast<size_t>(1 + Variables + 1 + Cases));
  EXPECT_EQ(vas[Variables + 1], "30000");
  EXPECT_EQ(vas.back(), "30001");
  EXPECT_EQ(records(s.folder.read("PLEXA.DAT")).size(), static_cast<size_t>(Cases));
}

}  // namespace
}  // namespace korvel
