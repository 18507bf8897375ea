// Cross-tabulation (the CrossTabs action): every chosen row variable crossed with every
// chosen column variable, optionally once per category of a control
// variable, as frequencies, row percentages or row means and standard
// deviations, on the screen and, when the menu opened one, in the output file.
//
// Contract:
// - crossTabulate REQUIRES the marginals cache to be valid and current for
//   every variable position; it only reads the working data and the cache.
// - It returns when the user answers -1 at a variable prompt; the output file
//   stays open (the menu step of the program closes it).
#pragma once

#include <span>
#include <string>

#include "core/session.h"

namespace korvel {

// `labels` gives the value labels that a page of the tables shows beside
// the codes (none: no labels).
void crossTabulate(Session& session, const CodebookLookup& labels = {});

// The statistics of one printed row over its shown columns: `codes` and
// `counts` side by side. With `numeric` (means requested) only columns coded
// "-9" to "99" enter, with their values; otherwise every column but " ."
// counts towards S only.
struct RowStatistics {
  float s = 0.0f;
  float sx = 0.0f;
  float sxx = 0.0f;
  float mean = 0.0f;
  float sd = 0.0f;
};
RowStatistics rowStatistics(std::span<const Code> codes, std::span<const int> counts, bool numeric);

// `value` with two decimals right-justified in `width` columns; asterisks when
// it does not fit.
std::string fixed2(float value, int width);

}  // namespace korvel
