// The codebook and bibliography files and their indexes, read by the
// codebook display itself on a session at the main menu after all 40
// societies and variables 1-30 of fuzz/db were retrieved (fuzz/menu_action.h).
// The first line names the uses, one character each, carried out in turn:
//
//   C  the codebook of the working variables on the screen
//   F  the codebook into the output file CB.LST
//   S  the codes and value labels of the selected societies on the screen
//   W  the same into CB.LST
//   B  the bibliography of the selected societies
//   Q  the quiet look-up of the first working variable's entry (the value
//      labels of the other outputs)
//
// and after it the cases and variables to keep; the other lines are the
// answers (a disk to insert, codes only or with labels). Pieces 1-4 replace
// the sample's codebook index, its first codebook file, the bibliography
// index and its first bibliography file.
#include "codebook/codebook.h"
#include "codebook/value_labels.h"
#include "fuzz/menu_action.h"

KORVEL_FUZZ_TARGET(codebook) {
  using namespace korvel;
  static fuzz::MenuAction action{
      fuzz::sourcePath("fuzz/db"), "\n\n1,-30\n", {"SAMPCB.NDX", "SAMPCB1.TXT", "SAMPBIB.NDX", "SAMPBIB1.TXT"}};
  const fuzz::ActionOptions options = action.start(data, size);
  Session& session = action.session();
  try {
    for (char c : options.actions) {
      switch (fuzz::actionOf(c, "CFSWBQ", 6)) {
        case 0:
          listCodebook(session);
          break;
        case 1:
          action.openOutput("CB.LST");
          listCodebook(session);
          break;
        case 2:
          showCaseValues(session, false);
          break;
        case 3:
          action.openOutput("CB.LST");
          showCaseValues(session, true);
          break;
        case 4:
          listBibliography(session);
          break;
        default: {
          (void)codebookLookup(session)(session.variables().front());
          break;
        }
      }
    }
  } catch (const EndOfInput&) {
    // How every run without its last answers ends.
  }
  action.finish();
}
