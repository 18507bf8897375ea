#include "tabulate/marginals.h"

namespace korvel {

Refresh refreshMarginals(Session&, int actionCode, bool recomputeOnly) {
  if (recomputeOnly || actionCode == 17) return Refresh::Menu;
  return Refresh::Continue;
}

}  // namespace korvel
