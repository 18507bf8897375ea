#include "codebook/codebook.h"

namespace korvel {

Step listCodebook(Session&) { return Step{Next::MainLoop}; }
Step showCaseValues(Session&, bool) { return Step{Next::MainLoop}; }
Step listBibliography(Session&) { return Step{Next::VariableSelection}; }

}  // namespace korvel
