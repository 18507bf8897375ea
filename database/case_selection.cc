/*
 * Fills the session's case list by one of three routes and names the step that follows.
 * selectCases opens the chain once, then loops until a route reports that the list was accepted or
 * the user cancelled. The parts list leads to the whole sample, a part file or the typed numbers.
 * Each route gathers its cases in a local vector and hands it to acceptCases, so leaving a route
 * early does not touch the session's list.
 */
#include "database/case_selection.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"
#include "database/selection_chain.h"

namespace korvel {

namespace {

// What a route tells the loop in selectCases. Accepted and Cancel end it, StartOver goes back to
// the parts list, and Typed from the parts list leads to the typed numbers in the same pass.
enum class Outcome { Accepted, StartOver, Typed, Cancel };

// Only the file names are kept; the descriptions are printed as they are read.
struct PartsList {
  std::vector<std::string> names;  // by part number - 1
};

// The list counts from 1: element 0 stays 0 and the first case goes to element 1. Filling with
// zeros first removes the tail of a longer old list. The copy checks no bounds, so callers limit
// their cases to caseCapacity beforehand.
void acceptCases(Session& session, const std::vector<int>& cases) {
  WorkingData& d = session.data;
  std::fill(d.caseList.begin(), d.caseList.end(), 0);
  d.caseCount = static_cast<int>(cases.size());
  std::copy(cases.begin(), cases.end(), d.caseList.begin() + 1);
}

void showCases(Session& session) {
  session.console.line(session.data.caseNoun);
  showCaseRows(session.console, session.cases(), session.data.capacity.large);
}

Outcome wholeSample(Session& session) {
  std::vector<int> cases;
  for (int c = 1; c <= session.data.caseCapacity; ++c) cases.push_back(c);
  acceptCases(session, cases);
  showCases(session);
  if (session.data.caseCapacity < session.data.datasetCases) {
    session.console.line(" Memory limit reached on cases. Actual number of cases is" +
                         rjust(session.data.datasetCases, 5));
  }
  return Outcome::Accepted;
}

Outcome partFile(Session& session, const std::string& name) {
  auto file = openChainFile(session, trimName(name));
  if (!file) return Outcome::Typed;
  std::vector<int> cases;
  while (static_cast<int>(cases.size()) < session.data.caseCapacity) {
    auto line = file->next();
    if (!line) break;
    // Lines that hold no case number (none, or one below 1) are passed over.
    auto number = layout::parts::caseNumberOf(*line);
    // Only numbers that are kept count towards the capacity, so passed-over lines take no room.
    if (number && *number >= 1) cases.push_back(*number);
  }
  acceptCases(session, cases);
  showCases(session);
  return Outcome::Accepted;
}

// The parts list and its question; nothing when the list is missing.
Outcome fromPartsList(Session& session) {
  Console& console = session.console;
  auto list = openChainFile(session, trimName(session.dataset.partsFile));
  if (!list) return Outcome::Typed;
  PartsList parts;
  console.line(" Which part of the sample do you want:");
  while (static_cast<int>(parts.names.size()) < layout::parts::MaxLines) {
    auto line = list->next();
    if (!line) break;
    parts.names.push_back(layout::columnsOf(*line, layout::parts::Name));
    // The size after the push is the number shown, so option n belongs to names[n - 1].
    console.line(rjust(static_cast<long>(parts.names.size()), 3) + " " +
                 layout::columnsOf(*line, layout::parts::Description));
  }
  const int count = static_cast<int>(parts.names.size());
  std::optional<int> option;
  while (!option) {
    console.stay(" Option <Return>=1 ? ");
    option = readNumber(console, 4);
  }
  // Tested before the name is looked up, so the index stays within the list: with 12 parts, 13
  // asks again and 12 takes names[11].
  if (*option > count) return Outcome::StartOver;
  if (*option <= 1) return wholeSample(session);
  // Options 1 and 2 have fixed meanings whatever names their lines hold; a part file is opened
  // from option 3 on.
  if (*option == 2) return Outcome::Typed;
  return partFile(session, parts.names[static_cast<size_t>(*option - 1)]);
}

Outcome typedCases(Session& session) {
  Console& console = session.console;
  const WorkingData& d = session.data;
  console.line(" Enter Numbers of " + d.caseNoun + " separated by commas, or range of cases, ");
  console.line(" on which to retrieve Data or Bibliography;  e.g.");
  console.line(d.caseNoun + "?");
  console.line(" 170,-186      <Rtn>=all cases, for data only");
  console.stay(d.caseNoun + "?");
  auto answer = readNumbers(console, 6, MaxTypedCases);
  if (!answer) return Outcome::StartOver;
  std::vector<int> list = *answer;
  // The first number can be an answer in itself, so it is looked at before any range is expanded:
  // -1 cancels and 0 takes all cases. Any other negative starts over, as a range end needs a start
  // before it.
  if (list[0] == -1) return Outcome::Cancel;
  if (list[0] == 0) return wholeSample(session);
  if (list[0] < -1) return Outcome::StartOver;
  for (int number : list) {
    // The sign only marks the end of a range, so it is dropped for the check: with 186 cases,
    // 170,-186 passes and 170,-187 is refused.
    if (std::abs(number) > d.datasetCases) {
      console.line(rjust(number, 5) + " not valid, please re-enter");
      return Outcome::StartOver;
    }
  }
  int count = static_cast<int>(list.size());
  const int maxRows = d.capacity.maxRows;
  if (expandRanges(list, count, maxRows) == Expand::Error) return Outcome::StartOver;
  // Counts the entries before the first zero: 170, 171, 0, 0 gives 2.
  int kept = 0;
  while (kept < static_cast<int>(list.size()) && kept < maxRows && list[static_cast<size_t>(kept)] != 0) ++kept;
  // The expansion is limited by maxRows, but the case capacity may be lower; the first cases are
  // then the ones kept.
  kept = std::min({kept, count, d.caseCapacity});
  acceptCases(session, std::vector<int>(list.begin(), list.begin() + kept));
  showCases(session);
  return Outcome::Accepted;
}

}  // namespace

Step selectCases(Session& session, Next entry) {
  openChain(session);
  bool typed = entry == Next::TypedCaseEntry;
  while (true) {
    Outcome outcome;
    if (typed) {
      outcome = typedCases(session);
    } else {
      // Done on each pass through the parts list, but not when the typed entry is reached
      // directly.
      session.marginals.invalidate();
      session.map.clear();
      outcome = fromPartsList(session);
      if (outcome == Outcome::Typed) outcome = typedCases(session);
    }
    // Only the first pass can go straight to the typed numbers; a refused answer there leads to
    // the parts list.
    typed = false;
    switch (outcome) {
      case Outcome::Accepted:
        session.selection.afterCaseSelection = true;
        session.selection.keptCount = 0;
        return Step{Next::VariableSelection};
      case Outcome::Cancel:
        cancelChain(session);
        return Step{Next::MainLoop};
      case Outcome::StartOver:
      case Outcome::Typed:
        // Leaves the switch, not the loop. Typed does not get this far, since typedCases has
        // already replaced it with another outcome.
        break;
    }
  }
}

}  // namespace korvel
