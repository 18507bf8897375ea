// What the codebook display keeps between calls.
#pragma once

namespace korvel {

struct CodebookState {
  int diskFailures = 0;  // failed disk requests, counted over the whole run
};

}  // namespace korvel
