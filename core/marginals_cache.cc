/*
 * Tallies how often each code occurs in each variable and keeps the result in the session's cache.
 * countMarginals() marks every entry stale unless the cache is valid, while recountMarginals()
 * trusts the entries still marked current; both then run countStale(), which shows progress and
 * has countVariable() fill each stale entry.
 */
#include "core/marginals_cache.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/code_table.h"
#include "core/format.h"
#include "core/session.h"

namespace korvel {

namespace {

constexpr int ProgressPerLine = 15;

// The counter returns to 0 at the last variable as well as after 15 numbers, so
// recountMarginals(), which does not reset it, starts on a fresh line.
void showProgress(Session& session, int v) {
  MarginalsCache& cache = session.marginals;
  ++cache.progressCounter;
  session.console.stay(rjust(session.data.variableList[static_cast<size_t>(v)], 5));
  if (cache.progressCounter == ProgressPerLine || v == session.data.variableCount) {
    session.console.line(" ");
    cache.progressCounter = 0;
  }
}

// Counts every variable whose entry is not current, with the progress line.
void countStale(Session& session) {
  MarginalsCache& cache = session.marginals;
  const WorkingData& data = session.data;
  for (int v = 1; v <= data.variableCount; ++v) {
    showProgress(session, v);
    if (cache.varCurrent[static_cast<size_t>(v)]) continue;
    countVariable(data, cache, v);
    cache.varCurrent[static_cast<size_t>(v)] = true;
  }
}

}  // namespace

int roundedPercent(int count, int denominator) {
  if (denominator <= 0) return 0;
  const float product = static_cast<float>(count) * 100.0f;
  const float p = product / static_cast<float>(denominator);
  // The cast truncates, so adding 0.5 rounds halves up: 1 of 8 gives 12.5, then 13.
  return static_cast<int>(p + 0.5f);
}

// Adds up the non-missing frequencies until they reach half, then cuts before or after that
// category, whichever splits the cases more evenly; a tie cuts before it. Frequencies 2, 4, 4 give
// shares 0.2 and 0.6; the smaller side 0.4 beats 0.2, so the result is 3.
int medianCutOf(const MarginalsCache& cache, int v) {
  const auto vi = static_cast<size_t>(v);
  const float n = static_cast<float>(cache.nonMissingCount[vi]);
  const float half = n / 2.0f;
  float cum = 0.0f;
  float prev = 0.0f;
  bool first = true;
  const int count = cache.categoryCount[vi];
  for (int k = 1; k <= count; ++k) {
    if (cache.distinctCodes[vi][static_cast<size_t>(k)] == MISSING) continue;
    cum += static_cast<float>(cache.categoryFreq[vi][static_cast<size_t>(k)]);
    if (first && cum >= half) return k + 1;
    first = false;
    const float p = cum / n;
    const float bal = p <= 0.5f ? p : 1.0f - p;
    if (p < 0.5f) {
      prev = bal;
      continue;
    }
    if (k == count) return k;
    return bal > prev ? k + 1 : k;
  }
  return 0;
}

void countVariable(const WorkingData& data, MarginalsCache& cache, int v) {
  const auto vi = static_cast<size_t>(v);
  std::array<int, CodeTableSize + 1> counters{};
  int highest = 0;
  for (int i = 1; i <= data.caseCount; ++i) {
    const int j = codeTablePosition(data.cell(i, v));
    if (j == 0) continue;
    ++counters[static_cast<size_t>(j)];
    if (j > highest) highest = j;
  }
  cache.highestCodeIndex[vi] = highest;
  cache.nonMissingCount[vi] = data.caseCount - counters[1];

  auto& freq = cache.categoryFreq[vi];
  auto& labels = cache.categoryLabel[vi];
  auto& distinct = cache.distinctCodes[vi];
  freq.fill(0);
  labels.fill(Code{});
  distinct.fill(Code{});
  cache.eighteenthFreq[vi] = 0;
  int k = 0;
  for (int j = 1; j <= highest; ++j) {
    const int c = counters[static_cast<size_t>(j)];
    if (c == 0) continue;
    ++k;
    const Code code = codeTableEntry(j);
    if (k <= MaxCategories) {
      freq[static_cast<size_t>(k)] = c;
      labels[static_cast<size_t>(k)] = code;
      if (k == MaxCategories) cache.eighteenthFreq[vi] = c;
    } else {
      // From the 19th code on, slot 18 collects a sum: when codes 18, 19 and 20 occur 4, 3 and 2
      // times, slot 18 ends at 9, slots 19 and 20 hold 3 and 2, and eighteenthFreq stays 4.
      freq[MaxCategories] += c;
      if (k <= MaxFrequencySlots) freq[static_cast<size_t>(k)] = c;
    }
    if (k <= MaxDistinctCodes) distinct[static_cast<size_t>(k)] = code;
  }
  cache.categoryCount[vi] = k < MaxCategories ? k : MaxCategories;
  cache.distinctCount[vi] = k < MaxDistinctCodes ? k : MaxDistinctCodes;
  // Must come last: medianCutOf() reads the counts, frequencies and codes stored above.
  cache.medianCut[vi] = medianCutOf(cache, v);
}

void countMarginals(Session& session) {
  MarginalsCache& cache = session.marginals;
  if (cache.valid) return;
  cache.valid = true;
  std::fill(cache.varCurrent.begin(), cache.varCurrent.end(), false);
  session.console.line(" ...computing marginals for...");
  cache.progressCounter = 0;
  countStale(session);
}

void recountMarginals(Session& session) { countStale(session); }

}  // namespace korvel
