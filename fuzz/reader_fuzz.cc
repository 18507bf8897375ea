// The data-file reader of the read-back, run by the program itself on the
// database of the data-file sessions, with the writers of the files it reads
// back: pieces 1-3 replace the data files R3.DAT, R2.DAT and NT.DAT that the
// answers name. The first line of piece 0 says where the run starts:
//
//   D  the main menu after the database's one dataset was selected and
//      retrieved whole (6 societies, 5 variables)
//   anything else: the reading of a data file as the choice of A KORVEL FILE
//      in the directory starts it, with no working data
//
// and the other lines are the answers. The run takes the menu codes that
// show, write and read data files, the analyses on what was read (a
// cross-tabulation while it has at most 8 variables) and a new selection. The session is made once for the process, and
// the two starts once each (fuzz/kept_session.h).
#include "fuzz/kept_session.h"

namespace {

struct Starts {
  korvel::fuzz::KeptSession kept{korvel::fuzz::sourcePath("tests/sessions/file-read-merge/db"),
                                 {"R3.DAT", "R2.DAT", "NT.DAT"}};
  size_t dataFile = kept.keep("3\n", korvel::Step{korvel::Next::Directory}, korvel::fuzz::toTheMainMenu);
  size_t retrieved = kept.keep("1\n\n1,-5\n", korvel::Step{korvel::Next::Directory}, korvel::fuzz::toTheMainMenu);
  Starts() {
    // A chain that no longer retrieves the whole dataset would leave every
    // run from the menu without working data.
    const korvel::WorkingData& d = kept.state(retrieved).data;
    if (d.caseCount != 6 || d.variableCount != 5) abort();
  }
};

}  // namespace

KORVEL_FUZZ_TARGET(reader) {
  using namespace korvel;
  static Starts starts;
  static const StepFilter actions = fuzz::withActions(
      {Action::ShowCodes, Action::WriteCodes, Action::ShowReversed, Action::WriteReversed, Action::ReadDataFile});
  const fuzz::Started input = fuzz::startOf(data, size);
  const bool fromMenu = input.start == 'D';
  const Session& session = starts.kept.start(fromMenu ? starts.retrieved : starts.dataFile, input.data, input.size);
  // A data file read may hold dozens of variables, and a cross-tabulation of
  // all of them by all of them is thousands of tables: the tabulation's own
  // work, the same for every table, which took a run to 180 ms. What was
  // read is cross-tabulated while it has at most MaxCrossTabulated
  // variables (the database's files have 3 to 5); the run ends at a
  // cross-tabulation of more.
  constexpr int MaxCrossTabulated = 8;
  const StepFilter filter = [&session](const Step& step) {
    if (step.next == Next::Dispatch && step.choice.action == Action::CrossTabs &&
        session.data.variableCount > MaxCrossTabulated)
      return false;
    return actions(step);
  };
  starts.kept.run(fromMenu ? Step{Next::MainLoop} : Step{Next::Dispatch, MenuChoice{Action::ReadDataFile}}, filter);
}
