#include "datafiles/reader.h"

namespace korvel {

void readDataFile(Session&) {}

}  // namespace korvel
