#include "database/find_delete.h"

namespace korvel {

bool findOrDeleteCases(Session&) { return false; }

}  // namespace korvel
