#include "database/variable_selection.h"

namespace korvel {

Step selectVariables(Session&, Next) { return Step{Next::MainLoop}; }

}  // namespace korvel
