#include "database/case_selection.h"

namespace korvel {

Step selectCases(Session&, Next) { return Step{Next::MainLoop}; }

}  // namespace korvel
