// The layout of the codes and value labels of the selected societies: how
// many societies stand on a line and how wide their names and labels are.
#pragma once

#include "core/working_data.h"

namespace korvel {

struct SocietiesLayout {
  int perLine = 15;
  int labelWidth = 0;  // characters of a value label under each society
  int nameWidth = 0;   // characters of a society's name in the number header
};

// The layout for `societies` selected societies; `labels` is false for code
// numbers only. Fewer than one society is laid out as one.
SocietiesLayout societiesLayout(int societies, bool labels);

// The slot of ValueLabelCache (1..20) that holds the label of `code`:
// " ." and the negative codes 1, " 0".." 9" 2..11, "10".."17" 12..19, every
// other code 20.
int valueLabelSlot(Code code);

}  // namespace korvel
