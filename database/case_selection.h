// The case selection: fills the case list from the whole sample, a part of
// the sample or typed case numbers. `entry` is CaseSelection (from the start)
// or TypedCaseEntry (the typed case numbers).
#pragma once

#include "core/session.h"

namespace korvel {

Step selectCases(Session& session, Next entry);

}  // namespace korvel
