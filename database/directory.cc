#include "database/directory.h"

namespace korvel {

// Until databases can be read, the run starts on empty working data.
Step chooseDataset(Session&) { return Step{Next::MainLoop}; }

}  // namespace korvel
