#include "map/map_render.h"

namespace korvel {

void mapVariables(Session&, bool) {}

}  // namespace korvel
