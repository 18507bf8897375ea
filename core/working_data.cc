/*
 * Makes a two-character code from text, blank-padding what is short.
 */
#include "core/working_data.h"

namespace korvel {

Code Code::from(std::string_view text) {
  return Code{text.size() > 0 ? text[0] : ' ', text.size() > 1 ? text[1] : ' '};
}

}  // namespace korvel
