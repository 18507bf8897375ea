#include "codebook/societies_layout.h"

#include <algorithm>
#include <cmath>

#include "core/code_table.h"

namespace korvel {

SocietiesLayout societiesLayout(int societies, bool labels) {
  SocietiesLayout layout;
  if (!labels) return layout;
  const int n = std::max(societies, 1);
  // Lines of at most five societies each, in single precision; the small
  // offset keeps an exact multiple of five from taking one line too many.
  const int rows = static_cast<int>(std::trunc(static_cast<float>(n) / 5.0f - 0.0001f)) + 1;
  const float q = static_cast<float>(n) / static_cast<float>(rows);
  layout.perLine = static_cast<int>(std::trunc(q));
  int extra = 0;
  if (q != std::trunc(q) && n > 1) {
    ++layout.perLine;
    extra = 1;
  }
  const int rest = n % layout.perLine;
  layout.labelWidth = std::min((rows - extra) * 71 / (n - rest) - 4, 66);
  layout.nameWidth = std::min(layout.labelWidth, 30);
  return layout;
}

int valueLabelSlot(Code code) {
  // Table positions: 1 " .", 2..10 "-9".."-1", 11..28 " 0".."17".
  const int position = codeTablePosition(code);
  if (position >= 1 && position <= 10) return 1;
  if (position >= 11 && position <= 28) return position - 9;
  return 20;
}

}  // namespace korvel
