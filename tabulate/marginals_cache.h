// The per-variable category counts that tabulation, recoding and the SYSTAT
// writers share. `valid` tells that the cache matches the working data.
#pragma once

namespace korvel {

struct MarginalsCache {
  bool valid = false;

  void invalidate() { valid = false; }
};

}  // namespace korvel
