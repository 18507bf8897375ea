// The CSV reader of the CLDF tables: the whole input is one file. A table it
// takes must be whole (every row as wide as the header) and must come back
// the same when written again with every field quoted and read once more, so
// that no field is misread without a word. Read a few bytes at a time (as a
// large data.csv is read, in pieces; the first byte gives their size), the
// text must give the same table or the same problem.
#include <string>

#include "dbtool/csv.h"
#include "fuzz/harness.h"

namespace {

std::string quoted(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += '"';
    for (char c : fields[i]) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line + "\r\n";
}

}  // namespace

KORVEL_FUZZ_TARGET(csv) {
  using namespace korvel::db;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CsvTable table;
  Problem problem;
  const bool taken = parseCsv(text, "data.csv", table, problem);
  CsvTable inPieces;
  Problem pieceProblem;
  const size_t piece = size > 0 ? 1 + data[0] % 16 : 1;
  if (parseCsv(text, "data.csv", inPieces, pieceProblem, piece) != taken) abort();
  if (!taken) {
    if (pieceProblem.text() != problem.text()) abort();
    return;
  }
  if (inPieces.header != table.header || inPieces.rows.size() != table.rows.size()) abort();
  for (size_t r = 0; r < table.rows.size(); ++r)
    if (inPieces.rows[r].fields != table.rows[r].fields || inPieces.rows[r].line != table.rows[r].line) abort();
  std::string again = quoted(table.header);
  int line = 0;
  for (const auto& row : table.rows) {
    if (row.fields.size() != table.header.size() || row.line <= line) abort();
    line = row.line;
    again += quoted(row.fields);
  }
  CsvTable back;
  if (!parseCsv(again, "data.csv", back, problem) || back.header != table.header ||
      back.rows.size() != table.rows.size())
    abort();
  for (size_t r = 0; r < back.rows.size(); ++r)
    if (back.rows[r].fields != table.rows[r].fields) abort();
}
