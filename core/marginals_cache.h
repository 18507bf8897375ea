// The per-variable category counts that tabulation, recoding and the SYSTAT
// writers share, one entry per variable position (1-based), and their
// counting.
//
// `valid` tells that the cache matches the working data; varCurrent[v] that
// the entry of variable position v is current (recoding clears it for each
// variable it changes).
//
// countMarginals() leaves the cache valid and every entry 1..variableCount
// current: when the cache is already valid nothing is counted; otherwise
// " ...computing marginals for..." is shown and every variable is counted
// again. recountMarginals() (after a recoding) counts only the entries whose
// varCurrent is clear, without the heading. Both show the progress line of
// variable numbers.
#pragma once

#include <array>
#include <vector>

#include "core/working_data.h"

namespace korvel {

inline constexpr int MaxCategories = 18;  // categories kept per variable
inline constexpr int MaxFrequencySlots = 50;

struct MarginalsCache {
  bool valid = false;
  // Entries 0..maxVars of the capacity (setCapacity).
  std::vector<bool> varCurrent;
  std::vector<int> highestCodeIndex;
  std::vector<int> nonMissingCount;
  // Slots 1..17: the k-th occurring code; 18: the overflow sum; 19..50 kept.
  std::vector<std::array<int, MaxFrequencySlots + 1>> categoryFreq;
  std::vector<std::array<Code, MaxCategories + 1>> categoryLabel;
  std::vector<int> categoryCount;
  std::vector<std::array<Code, MaxDistinctCodes + 1>> distinctCodes;
  std::vector<int> distinctCount;
  std::vector<int> medianCut;
  // The frequency of the 18th code alone (slot 18 of categoryFreq holds the
  // sum of the 18th and every later code once a variable has more codes).
  std::vector<int> eighteenthFreq;
  // The progress counter of the " ...computing marginals for..." lines; it
  // lives for the whole run.
  int progressCounter = 0;

  explicit MarginalsCache(int maxVars = MaxVars) { setCapacity(maxVars); }
  // Empties the cache and sizes it for `maxVars` variable positions.
  void setCapacity(int maxVars) {
    const size_t n = static_cast<size_t>(maxVars) + 1;
    valid = false;
    varCurrent.assign(n, false);
    highestCodeIndex.assign(n, 0);
    nonMissingCount.assign(n, 0);
    categoryFreq.assign(n, {});
    categoryLabel.assign(n, {});
    categoryCount.assign(n, 0);
    distinctCodes.assign(n, {});
    distinctCount.assign(n, 0);
    medianCut.assign(n, 0);
    eighteenthFreq.assign(n, 0);
  }

  void invalidate() { valid = false; }
};

struct Session;

void countMarginals(Session& session);
void recountMarginals(Session& session);

// Counts variable position v (1..variableCount) of the working data into its
// cache entry, median cut included; leaves varCurrent alone.
void countVariable(const WorkingData& data, MarginalsCache& cache, int v);

// The category index at which the median dichotomy of v cuts, from the
// categories already in the cache; 0 when there is none.
int medianCutOf(const MarginalsCache& cache, int v);

// The integer part of count * 100 / denominator + 0.5, in single precision;
// 0 when the denominator is not above 0.
int roundedPercent(int count, int denominator);

}  // namespace korvel
