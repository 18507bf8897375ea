#include "database/retrieval.h"

namespace korvel {

void retrieveVariables(Session&) {}

}  // namespace korvel
