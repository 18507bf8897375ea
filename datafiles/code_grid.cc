#include "datafiles/code_grid.h"

#include <span>
#include <string>

#include "core/format.h"

namespace korvel {
namespace {

// Cells per screen line of a row: 36 on the first line, 38 on each further one.
constexpr int FirstLineCells = 36;
constexpr int FurtherLineCells = 38;

// A case number of 10000 and more over its two cells (--large): its last four
// digits (10417 shows as 0417), as a 4-digit number fills the field; the
// case lists and the rows of the grid show the numbers in full.
std::string lastDigits(int n) {
  std::string out = std::to_string(n);
  return out.substr(out.size() - 4);
}

// The header numbers of every second position, starting at `first` (0 or 1
// in 0-based terms): the first record after `firstIndent` blanks, then
// records of 19 after `laterIndent` blanks.
void showStaggered(Console& console, std::span<const int> numbers, size_t first, int firstIndent, int laterIndent,
                   bool large) {
  constexpr size_t FirstRecord = 18;
  constexpr size_t LaterRecord = 19;
  std::string record(static_cast<size_t>(firstIndent), ' ');
  size_t inRecord = 0;
  size_t limit = FirstRecord;
  bool firstRecordFull = false;
  for (size_t p = first; p < numbers.size(); p += 2) {
    if (inRecord == limit) {
      console.line(record);
      record.assign(static_cast<size_t>(laterIndent), ' ');
      inRecord = 0;
      limit = LaterRecord;
    }
    record += large && numbers[p] > 9999 ? lastDigits(numbers[p]) : rjust(numbers[p], 4);
    ++inRecord;
    firstRecordFull = limit == FirstRecord && inRecord == FirstRecord;
  }
  console.line(record);
  // The record after the first one is begun even when no number is left for it.
  if (firstRecordFull) console.line(" ");
}

// One row: its number, then the codes of `count` positions, read by `code`.
template <typename CodeAt>
void showRow(Console& console, std::string& buffer, int number, int numberWidth, int count, CodeAt code) {
  buffer = rjust(number, numberWidth);
  buffer += ' ';
  int lineEnd = FirstLineCells;
  for (int i = 1; i <= count; ++i) {
    Code c = code(i);
    buffer += c.first;
    buffer += c.second;
    if (i == lineEnd) {
      console.stay(buffer);
      console.breakLine();
      buffer = "  ";
      lineEnd += FurtherLineCells;
    }
  }
  // The closing blank is written in full after the cells, which stayed on the line.
  console.stay(buffer);
  console.line(" ");
}

}  // namespace

void displayCodeGrid(Session& session, bool reversed) {
  Console& console = session.console;
  const WorkingData& data = session.data;
  std::span<const int> cases = session.cases();
  std::span<const int> variables = session.variables();
  std::span<const int> columns = reversed ? cases : variables;
  std::span<const int> rows = reversed ? variables : cases;

  if (!reversed) warnIfFileMissing(session);
  // With --large, row numbers of 10000 and more take a sixth column, and the
  // heading moves with the codes.
  bool wideRows = false;
  if (data.capacity.large)
    for (int n : rows) wideRows = wideRows || n > 9999;
  const int shift = wideRows ? 1 : 0;
  console.line(reversed ? "  Soc# " : "  Var#");
  showStaggered(console, columns, 0, 4 + shift, 0, data.capacity.large);
  showStaggered(console, columns, 1, 6 + shift, 2, data.capacity.large);
  console.line(reversed ? " Var#" : " Soc#");

  std::string buffer;
  const int count = static_cast<int>(columns.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    const int position = static_cast<int>(r) + 1;
    if (reversed)
      showRow(console, buffer, rows[r], 5 + shift, count, [&](int j) { return data.cell(j, position); });
    else
      showRow(console, buffer, rows[r], 5 + shift, count, [&](int i) { return data.cell(position, i); });
  }
}

}  // namespace korvel
