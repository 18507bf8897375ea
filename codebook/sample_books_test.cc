// The sample database's codebook and bibliography cover every variable and
// every society it describes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "codebook/codebook.h"
#include "core/console.h"
#include "core/files.h"
#include "core/format.h"
#include "core/session.h"

namespace korvel {
namespace {

// Runs the codebook and bibliography listings on the sample files and searches the captured screen
// text. Each test fills the session's selection by hand, runs one listing and counts the expected
// headings, so a repeated section fails as well as a missing one. The folder is found from this
// source file's own path, two levels up.
const std::filesystem::path SampleFolder = std::filesystem::path(__FILE__).parent_path().parent_path() / "sample";

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The members depend on this order: the console is built from the two streams, and the session
// from the console and the files. The input is empty, so a prompt gets no typed answer.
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
  SampleSession() {
    session.dataset.codebookIndex = fit("SAMPCB.NDX", 14);
    session.dataset.bibliographyIndex = fit("SAMPBIB.NDX", 14);
  }
};

TEST(SampleBooks, EveryVariableHasItsCodebookEntry) {
  SampleSession s;
  // Filled backwards, slot 1 holding 80 and slot 80 holding 1, so the selection is not already in
  // ascending order.
  for (int v = 1; v <= 80; ++v) {
    s.session.data.variableList[static_cast<size_t>(v)] = 81 - v;
    s.session.data.setVariableIndex(81 - v, v);
  }
  s.session.data.variableCount = 80;
  listCodebook(s.session);
  const std::string screen = s.shown();
  EXPECT_EQ(count(screen, "Error"), 0);
  EXPECT_EQ(count(screen, "not found"), 0);
  for (int v = 1; v <= 80; ++v) EXPECT_EQ(count(screen, "\n" + rjust(v, 4) + " V"), v <= 72 ? 1 : 0) << v;
  for (int v = 73; v <= 80; ++v) EXPECT_EQ(count(screen, "\n" + rjust(v, 4) + " LB-"), 1) << v;
  // Variables 7-11 share one block of value lines.
  EXPECT_EQ(count(screen, " 9 90 percent or more"), 5);
}

TEST(SampleBooks, EverySocietyHasItsBibliography) {
  SampleSession s;
  for (int c = 1; c <= 186; ++c) s.session.data.caseList[static_cast<size_t>(c)] = c;
  s.session.data.caseCount = 186;
  EXPECT_EQ(listBibliography(s.session).next, Next::VariableSelection);
  const std::string screen = s.shown();
  EXPECT_EQ(count(screen, "Error"), 0);
  EXPECT_EQ(count(screen, "not found"), 0);
  // Padding to three columns keeps society 1 from also matching 10 or 100.
  for (int c = 1; c <= 186; ++c) EXPECT_EQ(count(screen, "QRSN#" + rjust(c, 3)), 1) << c;
}

}  // namespace
}  // namespace korvel
