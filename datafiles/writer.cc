#include "datafiles/writer.h"

namespace korvel {

void writeDataFile(Session&, bool) {}

}  // namespace korvel
