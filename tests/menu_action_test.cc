// The session that the codebook and map fuzz targets keep for the whole
// process is put back before every input: what an input writes must not
// depend on the inputs that ran before it, or a finding would not replay by
// itself.
#include "fuzz/menu_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "codebook/codebook.h"
#include "map/map_render.h"

namespace korvel {
namespace {

// The output file of one input: its first use writes into OUT.LST.
using Use = void (*)(Session&);

std::string outputOf(fuzz::MenuAction& action, const std::string& input, Use use) {
  action.start(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  Session& session = action.session();
  action.openOutput("OUT.LST");
  try {
    use(session);
  } catch (const EndOfInput&) {
  }
  session.output.close();
  std::string written = static_cast<MemoryFileSystem&>(session.files).contents("OUT.LST");
  action.finish();
  return written;
}

void codebookIntoFile(Session& session) { listCodebook(session); }
void mapsIntoFile(Session& session) { mapVariables(session, true, currentLabels(session)); }

const std::vector<std::string> CodebookFiles = {"SAMPCB.NDX", "SAMPCB1.TXT", "SAMPBIB.NDX", "SAMPBIB1.TXT"};
const std::vector<std::string> MapFiles = {"SAMPCOOR.DAT", "SAMPMAPS.TXT", "SAMPBASE.MAP"};

struct Sequence {
  const char* what;
  Use use;
  const std::vector<std::string>& files;  // that the pieces replace
  std::string probe;                      // the input whose output is compared
  std::vector<std::string> before;        // inputs that leave state behind if they can
};

TEST(MenuAction, AnInputWritesTheSameWhateverRanBefore) {
  const std::vector<Sequence> sequences = {
      {"codebook after a missing index and replaced files",
       codebookIntoFile,
       CodebookFiles,
       "F * 1,2,21\n",
       {"F\n%%\n!", "F * 22\n%%\n   1  40 SAMPCB1.TXT\n%%\n   1 V0-01     Only\n           1   One\n",
        "F 1-3 20-23\n%%\n!\n%%\n!\n%%\n!\n%%\n!"}},
      {"codebook after other selections", codebookIntoFile, CodebookFiles, "F\n", {"F 1-2 30\n", "F 40 7-9\n"}},
      {"maps after a zoom kept and other coordinates",
       mapsIntoFile,
       MapFiles,
       "F * 1,2\n\n\nN\n",
       {"F * 1\nY\n\n\n\n", "F 1-5 3\n\nN\n%%\n  10.000  10.000\n%%\n!\n%%\n!\n"}},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.what);
    fuzz::MenuAction fresh{fuzz::sourcePath("fuzz/db"), "\n\n1,-30\n", s.files};
    const std::string expected = outputOf(fresh, s.probe, s.use);
    ASSERT_FALSE(expected.empty());
    for (const std::string& input : s.before) outputOf(fresh, input, s.use);
    EXPECT_EQ(outputOf(fresh, s.probe, s.use), expected);
  }
}

TEST(MenuAction, TheFirstLineNamesTheCasesAndVariables) {
  struct Case {
    const char* line;
    std::vector<int> cases;
    std::vector<int> variables;
  };
  const Case cases[] = {
      {"C", {}, {1, 2, 3, 4}},                         // all cases, the first variables
      {"C * 30,2,30", {}, {30, 2}},                    // each once, in the order given
      {"C 9,1-3,99 5-9", {1, 2, 3, 9}, {5, 6, 7, 8}},  // cases ascending, at most four variables
      {"C x-y 0", {}, {1, 2, 3, 4}},                   // no position named
      {"CFSWBQ 40-38", {38, 39, 40}, {1, 2, 3, 4}},    // a range either way round
  };
  for (const auto& c : cases) {
    const fuzz::ActionOptions options = fuzz::readOptions(c.line, 40, 30);
    EXPECT_EQ(options.cases, c.cases) << c.line;
    EXPECT_EQ(options.variables, c.variables) << c.line;
    EXPECT_LE(options.actions.size(), fuzz::MaxActions) << c.line;
  }
}

}  // namespace
}  // namespace korvel
