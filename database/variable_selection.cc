#include "database/variable_selection.h"

#include <optional>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"
#include "database/selection_chain.h"

namespace korvel {

namespace {

// Where a part of the dialogue leads: back to the variable prompt, to a step
// elsewhere, or to a list of numbers to be taken like a typed answer.
struct Turn {
  enum Kind { Entry, Go, Take } kind = Entry;
  Step step{};
  std::vector<int> numbers;
};

Turn entry() { return Turn{}; }
Turn go(Step step) { return Turn{Turn::Go, step, {}}; }
Turn take(std::vector<int> numbers) { return Turn{Turn::Take, {}, std::move(numbers)}; }

void refuse(Session& session, const std::string& message) { session.console.line(message); }

// Checks an answer of variable numbers; nothing means: ask again.
std::optional<Turn> checkList(Session& session, std::vector<int> list) {
  WorkingData& d = session.data;
  session.bibliographyMode = false;
  if (list.empty() || list[0] == 0) return std::nullopt;  // callers handle 0 themselves
  if (list[0] == -1) return go(Step{Next::CaseSelection});
  if (list[0] < -1) return std::nullopt;
  int count = static_cast<int>(list.size());
  const Capacity& capacity = d.capacity;
  if (expandRanges(list, count, capacity.maxVars) == Expand::Error) return std::nullopt;
  const int kept = session.selection.keptCount;
  const int total = kept + count;
  int orientation = chooseOrientation(total, d.caseCount, capacity);
  int entries = 0;
  while (entries < static_cast<int>(list.size()) && entries < capacity.maxVars &&
         list[static_cast<size_t>(entries)] != 0) {
    ++entries;
  }
  for (int i = 0; i < entries; ++i) {
    int v = list[static_cast<size_t>(i)];
    if (v > d.totalVariables || v > MaxVarNumber) {
      // The limit named is the one that refused the number: the dataset's
      // variables, or the highest variable number the program holds.
      refuse(session, " OVER *Datafile* LIMIT OF " + rjust(std::min(d.totalVariables, MaxVarNumber), 4) + " VARIABLES");
      return std::nullopt;
    }
  }
  // Added variables never turn the matrix: the kept cells stand in the normal
  // layout.
  if (orientation == 1 && kept > 0) orientation = 0;
  if (orientation == 0 && total > capacity.maxVars) {
    refuse(session, " OVER MEMORY LIMIT OF " + rjust(capacity.maxVars, 4) + " VARIABLES");
    session.casesOnly = false;
    return std::nullopt;
  }
  if (orientation == 0 && total > capacity.maxCols) {
    refuse(session, " OVER MEMORY LIMIT OF " + rjust(capacity.maxCols, 4) + " VARIABLES");
    session.casesOnly = false;
    return std::nullopt;
  }
  // Accepted: the kept variables, then the new ones.
  const auto& keptList = session.selection.keptList;
  d.clearVariableIndex();
  d.orientation = orientation;
  std::fill(d.variableList.begin(), d.variableList.end(), 0);
  for (int i = 1; i <= kept; ++i) d.variableList[static_cast<size_t>(i)] = keptList[static_cast<size_t>(i)];
  for (int i = 0; i < entries; ++i) d.variableList[static_cast<size_t>(kept + 1 + i)] = list[static_cast<size_t>(i)];
  d.variableCount = kept + entries;
  session.console.line(" Variables");
  showNumberRows(
      session.console,
      std::span<const int>(d.variableList).subspan(static_cast<size_t>(kept + 1), static_cast<size_t>(entries)));
  return go(Step{Next::Retrieval});
}

Turn bibliography(Session& session) {
  Console& console = session.console;
  if (session.data.caseCount > 3) {
    console.line(rjustWide(session.data.caseCount, 4, session.data.capacity.large) + session.data.caseNoun +
                 " will produce a very long bibliography that is slow to print");
    console.stay(" Procede? Y <Rtrn>; N <Rtrn> to cancel? ");
    if (readYesNo(console) != 'Y') return go(Step{Next::CaseSelection});
  }
  session.bibliographyMode = true;
  return go(Step{Next::Bibliography});
}

// The answer to one of the two option questions; nothing means: ask again.
// `last` is the number of the last option listed; `pageEnd` tells which of the
// two questions it is.
std::optional<int> optionAnswer(Session& session, bool pageEnd, int last) {
  Console& console = session.console;
  console.stay(pageEnd ? " Give No. of Option or <Rtn> to continue ? " : " Option <Return>=0 ? ");
  auto answer = readNumber(console, 4);
  if (!answer) return std::nullopt;
  int k = *answer;
  if (k == 0 || k == 1 || (k >= 2 && k <= last) || (pageEnd && k == -1)) return k;
  console.line(" Option not recognized");
  return std::nullopt;
}

// The numbers of option k, read from its second line.
Turn takeOption(Session& session, int k, bool& reachedEnd) {
  auto file = openChainFile(session, trimName(session.dataset.optionsFile));
  if (!file) return go(Step{Next::TypedCaseEntry});
  std::optional<std::string> line;
  for (int i = 0; i < 2 * k + 2; ++i) {
    line = file->next();
    if (!line) {
      reachedEnd = true;
      return entry();
    }
  }
  auto numbers = parseFields(*line, layout::options::NumberWidth, session.data.capacity.maxVars);
  if (!numbers) return entry();
  return take(*numbers);
}

Turn optionsDialogue(Session& session) {
  Console& console = session.console;
  auto file = openChainFile(session, trimName(session.dataset.optionsFile));
  if (!file) return go(Step{Next::TypedCaseEntry});
  console.line(" Following selection of variables, use option 5 from main menu ");
  console.line(" to review or save the relevant codes");
  console.line(" ");
  int counter = 0;
  bool atEnd = false;
  while (true) {
    console.line(" Which option do you want to use to get Vars ?");
    int listed = 0;
    while (!atEnd && listed < OptionsPerPage) {
      auto title = file->next();
      std::optional<std::string> second;
      if (title) second = file->next();
      if (!second) {
        atEnd = true;
        break;
      }
      namespace options = layout::options;
      std::string head = rjust(counter, 3) + " " + fit(*title, options::TitleWidth);
      if (counter >= options::FixedOptions) {
        console.stay(head);
        console.line(fit(*second, options::ShownList));
      } else {
        console.line(head);
      }
      ++counter;
      ++listed;
    }
    if (atEnd) file.reset();
    std::optional<int> k;
    while (!k) k = optionAnswer(session, !atEnd, counter - 1);
    if (*k == 0) {
      if (atEnd) return entry();
      continue;  // the next page
    }
    if (*k == -1) return entry();
    if (*k == 1) {
      file.reset();
      return bibliography(session);
    }
    file.reset();
    bool reachedEnd = false;
    Turn t = takeOption(session, *k, reachedEnd);
    if (!reachedEnd) return t;
    // The file ended before the option: back to the listing, at its end.
    atEnd = true;
  }
}

}  // namespace

Step selectVariables(Session& session, Next next) {
  openChain(session);
  SelectionState& state = session.selection;
  WorkingData& d = session.data;
  if (next == Next::VariableSelection) {
    bool add = session.variant == Variant::AddVariables && !state.afterCaseSelection;
    state.afterCaseSelection = false;
    session.selection.keptCount = 0;
    if (add) {
      state.keptList = d.variableList;
      session.selection.keptCount = d.variableCount;
    }
    // New cases for the same variables: retrieved again as they are.
    if (session.casesOnly && d.orientation == 0) return Step{Next::Retrieval};
  }
  Console& console = session.console;
  std::optional<std::vector<int>> pending;
  while (true) {
    session.marginals.invalidate();
    std::vector<int> numbers;
    if (pending) {
      numbers = std::move(*pending);
      pending.reset();
    } else {
      console.line(" Variable Numbers in ranges (e.g.   8, - 15, 85, 27)");
      console.line(" <Return> for HELP or BIBLIOGRAPHY");
      console.stay(" ?");
      auto answer = readNumbers(console, 6, d.capacity.maxVars);
      if (!answer) continue;
      numbers = std::move(*answer);
    }
    if (numbers[0] == 0) {
      session.bibliographyMode = false;
      Turn t = optionsDialogue(session);
      if (t.kind == Turn::Go) return t.step;
      if (t.kind == Turn::Take) pending = std::move(t.numbers);
      continue;
    }
    if (auto t = checkList(session, std::move(numbers))) return t->step;
  }
}

}  // namespace korvel
