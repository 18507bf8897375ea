/*
 * Runs the dialogues that change the codes of working variables in place: cutting at given values,
 * reversing the order of the codes, and replacing values by pairs. runRecoding turns the typed
 * variable list into table positions, asks whether several variables are to be treated alike, and
 * hands over to one dialogue. The cutpoint and value dialogues show what they understood and wait
 * for a confirmation; inversion starts at once. Changed cells are filed in the session's recodes
 * together with the cells as they were. Prompts, medians and ranks come from the marginals cache,
 * which describes the old codes until recountMarginals runs at the end, so a variable about to be
 * written must have its varCurrent flag cleared before that.
 */
#include "recode/recode.h"

#include <string>
#include <vector>

#include "core/code_table.h"
#include "core/format.h"
#include "core/input.h"
#include "core/marginals_cache.h"
#include "recode/recoded_labels.h"

namespace korvel {

namespace {

// Ten cutpoints give the new codes 0 to 10, and 10 is the largest that fits a two-character code.
constexpr int MaxCutpoints = 10;
constexpr int MaxPairs = 20;

// Same comes from the question runRecoding asks before a dialogue starts; Reuse is set inside
// cutpointDialogue, once the first polycotomy is confirmed and its cutpoints are there to copy.
enum class Sameness { None, Same, Reuse };

// The list of variables to recode, with their positions.
struct Entry {
  // The number the user types and sees in prompts; it is not an index.
  int number;
  // The index into the cell table and the cache's per-variable arrays, found from the number by
  // variableIndex.
  int position;
};

void showIntroduction(Console& console, Action action) {
  console.line(" <Rtn> for all; <-1> to Exit; <-2> to List Variables");
  switch (action) {
    case Action::Dichotomize:
      console.line(" To dichotomize variable(s) give a value BELOW WHICH the NEW value is 0");
      console.line("  while AT THIS VALUE AND ABOVE the new value is 1");
      console.line("  (You may follow with 21: Invert to reverse 0 and 1)");
      console.stay(" Variable(s) to Dichotomize ? ");
      break;
    case Action::Polycotomize:
      console.line(" To polycotomize variable(s) give a value BELOW WHICH the NEW value is 0");
      console.line("  while AT THIS VALUE AND ABOVE the new value is 1");
      console.line(" then you give a second value BELOW WHICH the new value is 1");
      console.line("  while AT THIS VALUE AND ABOVE it is 2");
      console.line(" and so forth, for other value cutpoints - end with <Nul><Rtn>");
      console.line(" you may later RECODE non-adjacent values to collapsing further");
      console.stay(" Variable(s) to Polycotomize ? ");
      break;
    case Action::Invert:
      console.line(" To invert simply give variable number(s): their labels, e.g.,");
      console.line(" 1 2 3, will be reassigned in reverse order, as 3 2 1");
      console.stay(" Variable(s) to Invert ? ");
      break;
    default:
      console.line(" To recode variable(s) you will be asked, repeatedly, to give OLD, then NEW");
      console.line(" values (possibly on a different variable) to assign  - end with <Nul><Rtn>");
      console.line("  Review of your recoding comes before final execution");
      console.stay(" Variable(s) to (use in) Recode ? ");
      break;
  }
}

// The " Value:" and " Freq: " lines of variable position p.
void showValues(Session& session, int p) {
  const MarginalsCache& cache = session.marginals;
  const auto pi = static_cast<size_t>(p);
  std::string values = " Value:";
  std::string freqs = " Freq: ";
  // Category slots count from 1, as do cases and variable positions, so slot 0 is never read.
  for (int c = 1; c <= cache.categoryCount[pi]; ++c) {
    // Two blanks and a two-character code take four columns, the width asked for the frequency
    // below, which keeps the two lines aligned.
    values += "  " + cache.distinctCodes[pi][static_cast<size_t>(c)].str();
    freqs += rjustWide(cache.categoryFreq[pi][static_cast<size_t>(c)], 4, session.data.capacity.large);
  }
  session.console.line(values);
  session.console.line(freqs);
}

void recount(Session& session) { recountMarginals(session); }

// Clearing the flag is what makes the closing recount take up this variable again. Without it the
// next tables would go on showing the old codes.
void markChanged(Session& session, int p) { session.marginals.varCurrent[static_cast<size_t>(p)] = false; }

// The cells of variable position p, by case position (index 0 unused).
std::vector<Code> column(const WorkingData& data, int p) {
  std::vector<Code> cells(static_cast<size_t>(data.caseCount) + 1);
  for (int i = 1; i <= data.caseCount; ++i) cells[static_cast<size_t>(i)] = data.cell(i, p);
  return cells;
}

int numberAt(const WorkingData& data, int p) { return data.variableList[static_cast<size_t>(p)]; }

// Records a recoding of variable position p that read only its own cells.
void record(Session& session, RecodeKind kind, std::string how, int p, const std::vector<Code>& before) {
  // The dialogues carry positions, while the record also wants the user's number, so it is looked
  // up here.
  const int number = numberAt(session.data, p);
  // The variable is its own source, so its number and old cells are passed twice, and the per-case
  // flags that applyPairs supplies stay empty. The new cells must already be stored, since the old
  // ones come in through `before`.
  recordRecoding(session.recodes, session.data, kind, std::move(how), number, p, before, number, before, {});
}

// ---- Cutpoints -------------------------------------------------------------

struct Cutpoints {
  // Kept in the order typed, without sorting: cutpointCode numbers the new codes by this order.
  std::vector<Code> codes;
};

enum class Typed { Done, NoMedian };

// Asks the cutpoints of one variable, up to `limit`.
Typed askCutpoints(Session& session, bool dichotomy, const Entry& e, int limit, Cutpoints& cuts) {
  Console& console = session.console;
  // After an N at the confirmation the same object comes in again, and codes left over from the
  // first try would stand in front of the new ones.
  cuts.codes.clear();
  for (int k = 1; k <= limit; ++k) {
    if (k == 1) {
      console.line(" ");
      if (!dichotomy) console.stay(" First");
      console.line(" Cutpoint for Variable " + rjust(e.number, 4) + " e.g., 2 for cut at  0,1 / 2+) ");
      showValues(session, e.position);
      console.stay(" First Cutpoint <Rtn>=done ? ");
      if (dichotomy) {
        console.stay("; ME for median )");
        console.stay(" ? ");
      }
    } else {
      console.stay(" Next Cutpoint <Rtn>=done ?");
    }
    while (true) {
      const std::string answer = console.answer();
      const Code code = codeOf(answer);
      // Return ends the list of a polycotomy only. In a dichotomy a blank answer goes on to the
      // table check below and is taken as a cutpoint of two blanks, which puts every cell that is
      // not missing at 1.
      if (!dichotomy && code == Code{' ', ' '}) return Typed::Done;
      // Three spellings are taken; "mE" is not among them and is checked as an ordinary code.
      if (code == Code{'M', 'E'} || code == Code{'m', 'e'} || code == Code{'M', 'e'}) {
        // The cached median still belongs to the codes before recoding, because no recount happens
        // during the dialogue.
        auto median = medianCutpoint(session.marginals, e.position);
        if (median) {
          cuts.codes.push_back(*median);
          break;
        }
        console.line(" Variable " + rjust(e.number, 4) + " has no median cut");
      } else if (codeTablePosition(code) != 0) {
        // Position 0 means that the code is not in the table, so just the codes found there become
        // cutpoints.
        cuts.codes.push_back(code);
        break;
      }
      // Reached when there was no median or the code was unknown. The question is repeated for the
      // same k, so a refused answer uses up none of the limit.
      console.stay(" Next Cutpoint <Rtn>=done ?");
    }
  }
  return Typed::Done;
}

void recodeByCutpoints(Session& session, int p, const Cutpoints& cuts, bool dichotomy) {
  WorkingData& data = session.data;
  // Copied before the cells are overwritten, as the record needs the old codes.
  const std::vector<Code> before = column(data, p);
  std::vector<Code> fresh(static_cast<size_t>(data.caseCount) + 1);
  for (int i = 1; i <= data.caseCount; ++i) fresh[static_cast<size_t>(i)] = cutpointCode(data.cell(i, p), cuts.codes);
  session.console.line(" ...wait... recoding...");
  for (int i = 1; i <= data.caseCount; ++i) data.cell(i, p) = fresh[static_cast<size_t>(i)];
  std::string how = dichotomy ? "dichotomized at " : "polycotomized at ";
  // Puts a comma before every cutpoint but the first, so cuts at 2 and 5 are listed as "2, 5".
  for (size_t k = 0; k < cuts.codes.size(); ++k) how += (k ? ", " : "") + plainCode(cuts.codes[k]);
  record(session, dichotomy ? RecodeKind::Dichotomy : RecodeKind::Polycotomy, std::move(how), p, before);
}

// Takes the variables in turn: find the cutpoints, show them, confirm, recode. Leaving the inner
// loop with `recode` still false passes over the variable, and a "-" ends the whole dialogue. Both
// ways out recount, so variables recoded earlier keep their new codes and show them in the next
// tables.
void cutpointDialogue(Session& session, Action action, const std::vector<Entry>& list, Sameness same) {
  Console& console = session.console;
  const bool dichotomy = action == Action::Dichotomize;
  Cutpoints first;
  // A blank counts as no, so later dichotomies are confirmed one by one only after a typed Y.
  char verify = ' ';
  for (size_t index = 0; index < list.size(); ++index) {
    const Entry& e = list[index];
    const bool isFirst = index == 0;
    // Cleared before the questions, so a variable that is then cancelled is merely counted again
    // with its old codes.
    markChanged(session, e.position);
    int limit = dichotomy ? 1 : MaxCutpoints;
    Cutpoints cuts;
    bool recode = false;
    bool skip = false;
    while (true) {
      if (same == Sameness::Reuse && !isFirst) {
        // The copy is still shown for confirmation. N brings the same cutpoints up again, so it
        // takes Y, C or "-" to go on.
        cuts = first;
      } else if (dichotomy && same == Sameness::Same) {
        auto median = medianCutpoint(session.marginals, e.position);
        if (!median) {
          console.line(" Variable " + rjust(e.number, 4) + " has no median cut: left unchanged");
          skip = true;
          break;
        }
        cuts.codes = {*median};
      } else {
        askCutpoints(session, dichotomy, e, limit, cuts);
      }
      if (cuts.codes.empty()) {
        // Return at the first cutpoint of a polycotomy: nothing to cut by.
        console.line(" Variable " + rjust(e.number, 4) + " has no cutpoints: left unchanged");
        // Needed to leave the loop: asking again could not produce a median, as the cache does not
        // change here.
        skip = true;
        break;
      }
      console.stay(" Variable " + rjust(e.number, 4) + " cutpoints:");
      std::string shown = " ";
      for (Code c : cuts.codes) shown += c.str();
      console.line(shown);
      // Later variables of an all-at-median run pass without a question unless verification was
      // chosen. The first does not take this way, because the question about verifying follows its
      // own confirmation.
      if (dichotomy && same == Sameness::Same && !isFirst && verify != 'Y') {
        recode = true;
        break;
      }
      console.line(" Is this what you want?  (Y/N<Rtn>/C=cancel) ? ");
      const char answer = readYesNo(console);
      if (answer == '-') {
        // Earlier variables of the list may already be recoded, so the cache has to be brought up
        // to date before leaving.
        recount(session);
        return;
      }
      // Leaves `recode` false, so the cells stay as they are and the next variable follows.
      if (answer == 'C') break;
      if (answer == 'Y') {
        recode = true;
        break;
      }
      // After N the new try may have at most as many cutpoints as the last one: if 1, 2 and 3 were
      // refused, entry ends after the third new code without waiting for Return.
      limit = static_cast<int>(cuts.codes.size());
    }
    if (skip || !recode) continue;
    if (dichotomy && same == Sameness::Same && isFirst) {
      console.stay(" Do you want to verify each dichotomy?  Y/N<Rtrn> ");
      verify = readYesNo(console);
    }
    recodeByCutpoints(session, e.position, cuts, dichotomy);
    if (!dichotomy && isFirst && list.size() > 1) {
      // Stored only here, where `cuts` is known not to be empty, so Reuse never copies an empty
      // list.
      first = cuts;
      console.stay(" Same cutpoint(s) for every variable (Y/N)? ");
      // Replaces the answer given before the dialogue: from here on the other variables either
      // copy these cutpoints or are asked for their own.
      same = readYesNo(console) == 'Y' ? Sameness::Reuse : Sameness::None;
    }
  }
  recount(session);
}

// ---- Inverting -------------------------------------------------------------

void invertDialogue(Session& session, const std::vector<Entry>& list) {
  WorkingData& data = session.data;
  // The cache is not recounted inside the loop, so the ranks stay those of the old codes while the
  // cells are being rewritten.
  const MarginalsCache& cache = session.marginals;
  for (const Entry& e : list) {
    const auto pi = static_cast<size_t>(e.position);
    markChanged(session, e.position);
    const std::vector<Code> before = column(data, e.position);
    // Slot 0 of the cache is unused. Starting at slot 1 makes index 0 of the span the first
    // distinct code, as invertedCode expects.
    const std::span<const Code> distinct(cache.distinctCodes[pi].data() + 1,
                                         static_cast<size_t>(cache.distinctCount[pi]));
    for (int i = 1; i <= data.caseCount; ++i) {
      Code& cell = data.cell(i, e.position);
      // The code is missing from the list when the cache holds fewer distinct codes than the
      // variable has; the message then appears once per such cell.
      auto inverted = invertedCode(cell, distinct);
      if (!inverted) {
        session.console.line(" Error in Invert Routine");
        continue;  // the cell keeps its code
      }
      cell = *inverted;
    }
    record(session, RecodeKind::Inversion, "inverted", e.position, before);
  }
  recount(session);
}

// ---- Value recoding --------------------------------------------------------

struct Pair {
  Code from;
  Code to;
};

// Writes into the target the new code of each case whose source cell matches a pair; a target cell
// without a match keeps its code. Source and target may be the same variable.
void applyPairs(Session& session, int source, int target, const std::vector<Pair>& pairs) {
  WorkingData& data = session.data;
  session.console.line(" ...wait... recoding...");
  // Just the target is written, so the source's counts remain valid when it is another variable.
  markChanged(session, target);
  // Both copies are taken before the loop, because with source and target equal the loop
  // overwrites the source too.
  const std::vector<Code> sourceBefore = column(data, source), targetBefore = column(data, target);
  std::vector<bool> fromSource(sourceBefore.size(), false);
  for (int i = 1; i <= data.caseCount; ++i) {
    // A copy, not a reference: with the pairs 1 to 2 and 2 to 3 a cell " 1" becomes " 2" and is
    // not carried on to " 3", even when it is written in place.
    const Code old = data.cell(i, source);
    for (const Pair& pair : pairs)
      if (pair.from == old) {
        // The search goes on after a match, so the last pair given for an old value wins.
        data.cell(i, target) = pair.to;
        // Marks the cases whose new code came from the source, as distinct from those that kept
        // the target's own code.
        fromSource[static_cast<size_t>(i)] = true;
      }
  }
  const int sourceNumber = numberAt(data, source), targetNumber = numberAt(data, target);
  std::string how =
      source == target ? "values recoded: " : "values set from variable " + std::to_string(sourceNumber) + ": ";
  for (size_t k = 0; k < pairs.size(); ++k)
    how += (k ? ", " : "") + plainCode(pairs[k].from) + " to " + plainCode(pairs[k].to);
  recordRecoding(session.recodes, data, RecodeKind::ValueRecode, std::move(how), targetNumber, target, targetBefore,
                 sourceNumber, sourceBefore, fromSource);
}

void showVariable(Session& session, int number, int position) {
  session.console.line(" Variable" + rjust(number, 4));
  session.console.line(" ");
  showValues(session, position);
}

// Searches the cached distinct codes, so the answer refers to the cells before any pair of this
// dialogue is applied.
bool isDistinct(const MarginalsCache& cache, int p, Code code) {
  const auto pi = static_cast<size_t>(p);
  for (int d = 1; d <= cache.distinctCount[pi]; ++d)
    if (cache.distinctCodes[pi][static_cast<size_t>(d)] == code) return true;
  return false;
}

enum class Target { Named, Stop };

// The " Number of Target Variable " prompt; Stop on -1 or Return.
Target askTarget(Session& session, int& targetNumber, int& target) {
  while (true) {
    session.console.stay(" Number of Target Variable ");
    // In single-variable mode the one chosen number stands in slot 1 of the selection list, which
    // is read below. A count of 0 means that Return was pressed.
    int count = 0, mode = SingleVariableMode;
    ListEntry r = enterNumberList(session, session.variables(), count, mode, session.data.capacity.maxVars);
    if (r == ListEntry::AskAgain) continue;
    if (r == ListEntry::Cancelled || count == 0) return Target::Stop;
    targetNumber = session.data.selectionList[1];
    target = session.data.variableIndex(targetNumber);
    showVariable(session, targetNumber, target);
    return Target::Named;
  }
}

// Collects pairs for one variable at a time, shows them and applies them after a Y. Applying waits
// until entry is complete, so the values on the screen and the check of old values still fit the
// cells.
void valueDialogue(Session& session, const std::vector<Entry>& list, Sameness same) {
  Console& console = session.console;
  console.line(" Are target variables same as source variables? N/Y<Rtn> ");
  // Anything but N, Return included, recodes the variable onto itself.
  const bool named = readYesNo(console) == 'N';
  std::vector<Pair> firstPairs;
  for (size_t index = 0; index < list.size(); ++index) {
    const Entry& e = list[index];
    if (same == Sameness::Same && index > 0) {
      // The first variable's pairs are applied without a further question, with this variable as
      // both source and target.
      applyPairs(session, e.position, e.position, firstPairs);
      continue;
    }
    std::vector<Pair> pairs;
    int target = e.position, targetNumber = e.number;
    while (true) {
      // Also reached after a review not answered with Y: entry starts again from nothing, and a
      // target named before is forgotten.
      pairs.clear();
      target = e.position;
      targetNumber = e.number;
      showVariable(session, e.number, e.position);
      console.line(" Enter Old/New Recode Values:  <Rtn> when done!");
      std::string refused = "    ";  // a blank answer is never refused
      while (static_cast<int>(pairs.size()) < MaxPairs) {
        console.stay(" Old Value? ");
        const std::string answer = console.answer();
        const Code old = codeOf(answer);
        if (old == Code{' ', ' '}) break;
        const std::string typed = textField(answer, 4);
        // An old value the variable does not have is refused once and accepted when typed again at
        // once. After 7, 8, 7 the second 7 is refused too, because 8 has taken its place in
        // `refused`.
        if (!isDistinct(session.marginals, e.position, old) && typed != refused) {
          refused = typed;
          continue;
        }
        // An accepted value ends the exception, so the next unknown one must again be typed twice.
        refused = "    ";
        if (named && askTarget(session, targetNumber, target) == Target::Stop) {
          // Pairs entered for this variable are dropped, but earlier variables may have been
          // recoded and need their count.
          recount(session);
          return;
        }
        console.stay(" New Value: ");
        pairs.push_back({old, readCode(console)});
      }
      if (pairs.empty()) break;
      console.line(" Variable" + rjust(targetNumber, 4) + " recoding:");
      for (const Pair& pair : pairs) {
        if (named) console.stay(" Var" + rjust(e.number, 4) + " val ");
        console.line(" " + pair.from.str() + " becomes " + pair.to.str());
      }
      console.stay(" Is this what you want? (Y/N) ");
      if (readYesNo(console) == 'Y') break;
    }
    if (index == 0) firstPairs = pairs;
    if (pairs.empty()) continue;
    applyPairs(session, e.position, target, pairs);
  }
  recount(session);
}

}  // namespace

Code cutpointCode(Code cell, std::span<const Code> cutpoints) {
  // Tested before comparing: " ." is not below a cutpoint of two blanks and would otherwise become
  // " 1".
  if (cell == MISSING) return MISSING;
  Code v = codeTableEntry(ZeroPosition);
  // Runs through all cutpoints without stopping at the first one above the cell. Under the
  // cutpoints 5 and 3, a cell " 4" is below the first but not below the second, and so gets " 2".
  for (size_t k = 1; k <= cutpoints.size(); ++k)
    if (!(cell < cutpoints[k - 1])) v = codeTableEntry(ZeroPosition + static_cast<int>(k));
  return v;
}

std::optional<Code> invertedCode(Code cell, std::span<const Code> distinct) {
  const size_t n = distinct.size();
  // The rank counts from 1, which leaves 0 to say that the cell was not found.
  size_t k = 0;
  for (size_t d = 1; d <= n && k == 0; ++d)
    if (distinct[d - 1] == cell) k = d;
  if (k == 0) return std::nullopt;
  const bool missingFirst = n > 0 && distinct[0] == MISSING;
  // With three codes, rank 1 reads index 2 and rank 3 reads index 0; the middle one maps to
  // itself.
  if (!missingFirst) return distinct[n - k];  // position n - k + 1
  // Must come before the last line: missing has rank 1, for which n - k + 1 equals n, one past the
  // end.
  if (cell == MISSING) return cell;
  // Missing takes rank 1 and the others mirror among themselves. For " .", " 1", " 2", " 3" a cell
  // " 1" has rank 2 of 4 and gets index 3, that is " 3".
  return distinct[n - k + 1];  // position n - k + 2
}

std::optional<Code> medianCutpoint(const MarginalsCache& cache, int p) {
  const auto pi = static_cast<size_t>(p);
  // This is a slot number among the distinct codes, not a code. The range check keeps the read
  // below within the counted slots.
  const int cut = cache.medianCut[pi];
  if (cut < 1 || cut > cache.distinctCount[pi]) return std::nullopt;
  return cache.distinctCodes[pi][static_cast<size_t>(cut)];
}

void runRecoding(Session& session, Action action) {
  Console& console = session.console;
  std::vector<Entry> list;
  while (true) {
    showIntroduction(console, action);
    int count = 0, mode = 0;
    ListEntry r = enterNumberList(session, session.variables(), count, mode, session.data.capacity.maxVars);
    // Nothing has been written yet, so no recount is needed; the same holds for the "-" further
    // down.
    if (r == ListEntry::Cancelled) return;
    // Goes back to the introduction, which is shown again in full, for example after -2 has listed
    // the variables.
    if (r == ListEntry::AskAgain) continue;
    for (int i = 1; i <= count; ++i) {
      const int number = session.data.selectionList[static_cast<size_t>(i)];
      list.push_back({number, session.data.variableIndex(number)});
    }
    break;
  }
  if (action == Action::Invert) {
    invertDialogue(session, list);
    return;
  }
  Sameness same = Sameness::None;
  // With a single variable there is nothing to treat alike, and the question is left out.
  if (list.size() > 1) {
    const char* question = action == Action::Dichotomize    ? " Cutpoints all at median  Y/N <Rtn> ? "
                           : action == Action::Polycotomize ? " All same # of Cutpoints  Y/N <Rtn> ? "
                                                            : " Recodes all the same  Y/N <Rtn> ? ";
    while (true) {
      console.stay(question);
      const char answer = readYesNo(console);
      if (answer == '-') return;
      if (answer == 'Y') same = Sameness::Same;
      // Return counts as no; other answers bring the question back.
      if (answer == 'Y' || answer == 'N' || answer == ' ') break;
    }
  }
  if (action == Action::RecodeValues)
    valueDialogue(session, list, same);
  else
    cutpointDialogue(session, action, list, same);
}

}  // namespace korvel
