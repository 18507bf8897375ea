/*
 * Checks the wording of code lists directly, and the labels by running real recoding dialogues on
 * a small data set. Labelled sets up a session with a codebook and ten cases; recode() feeds
 * scripted answers to a dialogue, and labels() then asks for what the session would show. Steps
 * run on one Labelled build on each other, so a test that needs untouched data makes its own.
 */
#include "recode/recoded_labels.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/program.h"
#include "core/format.h"
#include "recode/recode.h"
#include "tabulate/marginals.h"
#include "tests/scripted_session.h"
#include "tests/working_data.h"

namespace korvel {
namespace {

Code c(const char* text) { return Code::from(text); }

// The run 9-11 passes from one digit to two, which shows that numbers are compared and not
// characters. A and B follow each other but are not numbers, so they stay apart.
TEST(RecodedLabels, CodesNamed) {
  const struct {
    std::vector<Code> codes;
    const char* named;
  } cases[] = {
      {{c(" 3")}, "code 3"},
      {{c(" 1"), c(" 2")}, "codes 1-2"},
      {{c(" 1"), c(" 2"), c(" 3"), c(" 5")}, "codes 1-3, 5"},
      {{c(" 9"), c("10"), c("11")}, "codes 9-11"},
      {{c(" 2"), c(" 4")}, "codes 2, 4"},
      {{c(" 1"), c(" A"), c(" B")}, "codes 1, A, B"},
      {{c(" ."), c(" 0")}, "codes ., 0"},
      {{c("  ")}, "code (blank)"},
  };
  for (const auto& k : cases) EXPECT_EQ(codesNamed(k.codes), k.named) << k.named;
}

// The gaps are deliberate test data: variable 6 has no label for -1, 4, 9 and 10, variable 8 none
// for ".", and variable 9 is not listed at all.
const char* const Codebook =
    "   4 V0-4      Settlement\r\n"
    "           1   nomadic\r\n"
    "           2   seminomadic\r\n"
    "           3   sedentary\r\n"
    "   6 V0-6      Size\r\n"
    "           .   Missing data\r\n"
    "           0   none\r\n"
    "           1   one\r\n"
    "           2   two\r\n"
    "           5   five\r\n"
    "   8 V0-8      Fishing\r\n"
    "           1   little\r\n"
    "           2   some\r\n"
    "           5   much\r\n";

// Variables 4, 6, 8 and 9 of ten cases with a codebook for 4, 6 and 8; the
// recodings run through their dialogues.
struct Labelled {
  Labelled() {
    s.folder.write("CB.NDX", "   1  99 CB1.TXT\r\n");
    s.folder.write("CB1.TXT", Codebook);
    s.session.dataset.codebookIndex = fit("CB.NDX", 14);
    // One row per variable, in the order of the numbers before it; the columns are the cases.
    // Variable 9 starts out all missing, so any other code in it later was set by a recoding.
    testing::fillWorkingData(s.session.data, {4, 6, 8, 9},
                             {
                                 {" 1", " 1", " 1", " 2", " 2", " 2", " 3", " 3", " 3", " 3"},
                                 {" .", " 5", "-1", " 9", "10", " 2", " 5", " 0", " 1", " 4"},
                                 {" 1", " 2", " 5", " 1", " 2", " 5", " .", " 1", " 2", " 5"},
                                 {" .", " .", " .", " .", " .", " .", " .", " .", " .", " ."},
                             });
  }
  void recode(Action action, const std::string& answers) {
    Session& session = s.session;
    // `v` is a position, not a variable number: 1 to 4 stand for variables 4, 6, 8 and 9. The
    // counts are made anew before every recoding, so that an inversion after a dichotomy finds the
    // classes 0 and 1 and not the old codes.
    for (int v = 1; v <= 4; ++v) {
      countVariable(session.data, session.marginals, v);
      session.marginals.varCurrent[static_cast<size_t>(v)] = true;
    }
    session.marginals.valid = true;
    // The answers must be in place before the dialogue starts. An empty line among them is an
    // answer too.
    s.answers(answers);
    runRecoding(session, action);
  }
  std::optional<CodebookEntry> labels(int variable) { return currentLabels(s.session)(variable); }
  testing::ScriptedSession s;
};

using Labels = std::vector<std::pair<std::string, std::string>>;

// Codes keep their leading blank here, so expected lists say " 0" and not "0".
Labels listed(const CodebookEntry& entry) {
  Labels out;
  for (const auto& v : entry.values) out.emplace_back(v.code.str(), v.label);
  return out;
}

// In the polycotomy at 2 and 5, class 1 holds 2 and 4, but just 2 has a label, hence "codes 2, 4:
// two". In the inversion after a dichotomy, new code 0 comes from class 1 and takes over its whole
// text, "code 3: sedentary".
TEST(RecodedLabels, FollowEachRecoding) {
  struct Step {
    Action action;
    const char* answers;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
    int variable;
    const char* title;
    const char* recoded;
    Labels labels;
  } cases[] = {
      {"a dichotomy names the codes of each class",
       {{Action::Dichotomize, "4\n3\ny\n"}},
       4,
       "Settlement",
       "dichotomized at 3",
       {{" 0", "codes 1-2: nomadic, seminomadic"}, {" 1", "code 3: sedentary"}}},
      {"a polycotomy: missing keeps its label, codes without labels are named only",
       {{Action::Polycotomize, "6\n2\n5\n\ny\n"}},
       6,
       "Size",
       "polycotomized at 2, 5",
       {{" .", "Missing data"},
        {" 0", "codes 0-1: none, one"},
        {" 1", "codes 2, 4: two"},
        {" 2", "codes -1, 5, 9-10: five"}}},
      {"an inversion moves the labels with the codes, after a dichotomy",
       {{Action::Dichotomize, "4\n3\ny\n"}, {Action::Invert, "4\n"}},
       4,
       "Settlement",
       "dichotomized at 3, then inverted",
       {{" 0", "code 3: sedentary"}, {" 1", "codes 1-2: nomadic, seminomadic"}}},
      {"an inversion alone",
       {{Action::Invert, "8\n"}},
       8,
       "Fishing",
       "inverted",
       {{" .", ""}, {" 1", "much"}, {" 2", "some"}, {" 5", "little"}}},
      {"a value recode names the codes it merged and keeps the others",
       {{Action::RecodeValues, "8\n\n1\n2\n\ny\n"}},
       8,
       "Fishing",
       "values recoded: 1 to 2",
       {{" .", ""}, {" 2", "codes 1-2: little, some"}, {" 5", "much"}}},
      {"a value recode that moves a code moves its label",
       {{Action::RecodeValues, "8\n\n5\n3\n\ny\n"}},
       8,
       "Fishing",
       "values recoded: 5 to 3",
       {{" .", ""}, {" 1", "little"}, {" 2", "some"}, {" 3", "much"}}},
      {"codes set from another variable are named with it",
       {{Action::RecodeValues, "8\nN\n1\n9\n7\n\ny\n"}},
       9,
       "",
       "values set from variable 8: 1 to 7",
       {{" .", ""}, {" 7", "variable 8 code 1: little"}}},
  };
  for (const auto& k : cases) {
    // A new session per case, so that no recoding of one case shows up in the next.
    Labelled l;
    for (const Step& step : k.steps) l.recode(step.action, step.answers);
    auto entry = l.labels(k.variable);
    // Stops the whole test if there is no entry, as the lines below read from it.
    ASSERT_TRUE(entry) << k.what;
    // Drops trailing blanks before comparing. With an empty title find_last_not_of() gives npos,
    // npos + 1 wraps to 0 and the result is the empty text expected for variable 9.
    EXPECT_EQ(entry->title.substr(0, entry->title.find_last_not_of(' ') + 1), k.title) << k.what;
    EXPECT_EQ(entry->recoded, k.recoded) << k.what;
    // Compares the order of the codes as well as their labels.
    EXPECT_EQ(listed(*entry), k.labels) << k.what;
  }
}

TEST(RecodedLabels, UnrecodedVariablesKeepTheCodebook) {
  Labelled l;
  l.recode(Action::Dichotomize, "4\n3\ny\n");
  auto entry = l.labels(8);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->recoded, "");
  EXPECT_EQ(entry->values.size(), 3u);
  // An unrecoded variable's label is passed on as the codebook gives it, without trimming, so just
  // its beginning is compared.
  EXPECT_EQ(entry->values[2].label.substr(0, 4), "much");
  EXPECT_FALSE(l.labels(9));  // not in the codebook, never recoded
}

TEST(RecodedLabels, ForgottenWhenTheCodesAreReadAgain) {
  Labelled l;
  l.recode(Action::Dichotomize, "4\n3\ny\n");
  // This drops the recordings alone; the cells of variable 4 still hold the classes 0 and 1.
  l.s.session.recodes.forget(4);
  EXPECT_EQ(l.labels(4)->recoded, "");
  EXPECT_EQ(l.labels(4)->values[0].label.substr(0, 7), "nomadic");
  // Codes taken from a recoding that is gone are named without labels.
  l.recode(Action::Invert, "8\n");
  l.recode(Action::RecodeValues, "8\nN\n5\n9\n7\n\ny\n");
  // The inversion turned 1 into 5, so code 5 of variable 8 now means "little". values[0] is the
  // missing code that the other cases kept.
  EXPECT_EQ(l.labels(9)->values[1].label, "variable 8 code 5: little");
  l.s.session.recodes.forget(8);
  // The origin still names stage 1 of variable 8, which no longer exists, so the code remains and
  // its label goes.
  EXPECT_EQ(l.labels(9)->values[1].label, "variable 8 code 5");
}

TEST(RecodedLabels, ARecodingShowsNothingNewAndReadsNoFile) {
  Labelled plain, labelled;
  // No file of this name is written, so this session has no codebook while the other one has;
  // equal screens then show that the recoding does not depend on it.
  plain.s.session.dataset.codebookIndex = fit("NONE.NDX", 14);
  plain.recode(Action::Dichotomize, "4\n3\ny\n");
  labelled.recode(Action::Dichotomize, "4\n3\ny\n");
  EXPECT_EQ(plain.s.screen(), labelled.s.screen());
  // Without a codebook the classes are still named.
  EXPECT_EQ(plain.labels(4)->values[0].label, "codes 1-2");
}

}  // namespace
}  // namespace korvel
