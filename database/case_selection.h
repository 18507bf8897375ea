// The case selection: fills the case list from the whole sample, a part of
// the sample (a file of case numbers named in the sample-parts list) or typed
// case numbers with ranges, shows it, and goes on to the variable selection.
//
// `entry` is CaseSelection (from the start: the parts list) or TypedCaseEntry
// (straight to the typed case numbers). -1 at the typed entry goes back to the
// main loop with the working data as it was before the chain began. A new
// case list replaces the old one only when it has been accepted. Starting
// clears the marginals cache and the map flags.
#pragma once

#include <optional>
#include <string_view>

#include "core/session.h"

namespace korvel {

inline constexpr int MaxTypedCases = 40;

Step selectCases(Session& session, Next entry);

}  // namespace korvel
