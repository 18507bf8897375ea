// The files of the selection chain, read by the program itself on fuzz/db:
// pieces 1-4 replace the sample's case-label file, its list of sample parts,
// one part file and the variable-options file. The first line of piece 0 says
// where the run starts:
//
//   L  the banner: the answers choose the dataset, whose descriptor reads the
//      case labels of piece 1, and go on into the selection chain
//   anything else: the case selection, the sample chosen with its own case
//      labels (piece 1 is not read)
//
// and the other lines are the answers. The run ends where the retrieval of
// the codes would begin (the retrieval reads none of these files). The
// session is made once for the process, and the sample's choice once
// (fuzz/kept_session.h).
#include "fuzz/kept_session.h"

namespace {

struct Starts {
  korvel::fuzz::KeptSession kept{korvel::fuzz::sourcePath("fuzz/db"),
                                 {"SAMPLB.TXT", "SAMPPART.TXT", "SAMPAFR.TXT", "SAMPOPT.TXT"}};
  size_t chosen = kept.keep("\n", korvel::Step{korvel::Next::Directory},
                            [](const korvel::Step& step) { return step.next == korvel::Next::Directory; });
  Starts() {
    // The sample's choice must leave its 40 societies to select from.
    if (kept.state(chosen).data.datasetCases != 40) abort();
  }
};

}  // namespace

KORVEL_FUZZ_TARGET(selection) {
  using namespace korvel;
  static Starts starts;
  const fuzz::Started input = fuzz::startOf(data, size);
  const bool fromBanner = input.start == 'L';
  starts.kept.start(fromBanner ? 0 : starts.chosen, input.data, input.size);
  starts.kept.run(Step{fromBanner ? Next::Directory : Next::CaseSelection},
                  [](const Step& step) { return step.next != Next::Retrieval && fuzz::toTheMainMenu(step); });
}
