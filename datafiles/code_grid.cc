#include "datafiles/code_grid.h"

namespace korvel {

void displayCodeGrid(Session&, bool) {}

}  // namespace korvel
