/*
 * Prints the marginals from counts already in the session's cache and counts nothing itself. After
 * the answers to its questions it writes a heading, then three lines per variable: header cells,
 * category labels and values. All three start with 8 columns, so the cells line up.
 */
#include "tabulate/marginals.h"

#include <algorithm>
#include <string>

#include "core/format.h"
#include "core/input.h"

namespace korvel {

namespace {

std::string headerCells(int n, int width) {
  std::string record(8, ' ');
  for (int k = 0; k < n; ++k) record += headerCell(width);
  return record;
}

}  // namespace

void showMarginals(Session& session) {
  Console& console = session.console;
  const WorkingData& data = session.data;
  const MarginalsCache& cache = session.marginals;

  console.line(" Marginals as Frequencies?  Y<Rtrn>/N for Percents/C for Cancel");
  char answer = readYesNo(console);
  if (answer == 'C') return;
  const bool percents = answer == 'N';

  console.line(" VARS   VALUE LABELS  AND  MARGINALS");
  console.line(" ");
  const bool large = data.capacity.large;
  console.line("                                  NUMBER OF OBSERVATIONS =" + rjustWide(data.caseCount, 5, large));

  bool exclude = false;
  if (percents) {
    console.stay(" Do you want to exclude missing data? ");
    exclude = readYesNo(console) == 'Y';
    console.line(" PERCENTS: Summing to 100");
  }

  for (int v = 1; v <= data.variableCount; ++v) {
    const auto vi = static_cast<size_t>(v);
    const int n = cache.categoryCount[vi];
    const auto& labels = cache.categoryLabel[vi];
    const auto& freq = cache.categoryFreq[vi];

    int largest = 0;
    // Percents skip this loop and keep the width of 4, which holds both 100 and -99.
    for (int k = 1; !percents && k <= n; ++k) largest = std::max(largest, freq[static_cast<size_t>(k)]);
    const int width = countCellWidth(large, largest);
    console.line(headerCells(n, width));
    console.stay("        ");
    for (int k = 1; k <= n; ++k) console.stay(separatorPiece(width) + labels[static_cast<size_t>(k)].str());
    console.line("|");

    // The missing category, if there is one, stands first. With 4 cases of which 1 is missing,
    // exclusion divides by 3, so a count of 2 shows 67, and the missing cell shows -99.
    // Unrecognised cells have no category but stay in the divisor.
    const bool missingFirst = n >= 1 && labels[1] == MISSING;
    const int excluded = exclude && missingFirst ? freq[1] : 0;
    std::string values = rjust(data.variableList[vi], 7) + " ";
    for (int k = 1; k <= n; ++k) {
      int shown = freq[static_cast<size_t>(k)];
      if (percents) shown = exclude && missingFirst && k == 1 ? -99 : roundedPercent(shown, data.caseCount - excluded);
      values += rjust(shown, width);
    }
    console.line(values);
  }
}

}  // namespace korvel
