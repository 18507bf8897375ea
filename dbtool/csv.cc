/*
 * Splits CSV text into a header and rows in one forward pass. parseCsv checks the whole text for
 * UTF-8 first, then reads field by field while a line counter follows the line ends, so that rows
 * and problems can name their line. The first row that is not empty becomes the header, and its
 * field count is the measure for every later row.
 */
#include "dbtool/csv.h"

#include "dbtool/charset.h"

namespace korvel::db {

// The comparison is exact, so case matters, and the first of two equal names wins.
int CsvTable::column(std::string_view name) const {
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return static_cast<int>(i);
  return -1;
}

namespace {

// Counts the line ends before `offset`; one at `offset` itself still belongs to its line.
int lineAt(std::string_view text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

}  // namespace

bool parseCsv(std::string_view text, const std::string& fileName, CsvTable& out, Problem& problem) {
  out = {};
  // Left in place, the mark would become part of the first column's name and column() would not
  // find it. It holds no line end, so line numbers stay right.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (size_t bad = invalidUtf8At(text); bad != std::string_view::npos) {
    problem = {fileName, lineAt(text, bad), "not UTF-8 text"};
    return false;
  }
  auto fail = [&](int line, std::string message) {
    problem = {fileName, line, std::move(message)};
    return false;
  };

  int line = 1;
  size_t i = 0;
  bool haveHeader = false;
  while (i < text.size()) {
    CsvRow row;
    row.line = line;
    // An empty line holds no row.
    if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      i += text[i] == '\r' ? 2 : 1;
      ++line;
      continue;
    }
    bool rowEnded = false;
    // After a comma the loop runs once more even at the end of the text, so "x," gives two fields,
    // the second empty.
    while (!rowEnded) {
      std::string field;
      if (i < text.size() && text[i] == '"') {
        // Kept because `line` moves on through the quoted text and would name the last line by the
        // time the open quote is noticed.
        int openedOn = line;
        ++i;
        bool closed = false;
        while (i < text.size()) {
          char c = text[i];
          if (c == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          if (c == '\n') ++line;
          field += c;
          ++i;
        }
        if (!closed) return fail(openedOn, "a quoted field is not closed");
        if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
          return fail(line, "text after the closing quote of a field");
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
          if (text[i] == '"') return fail(line, "a quote inside a field that does not start with one");
          field += text[i++];
        }
      }
      row.fields.push_back(std::move(field));
      if (i >= text.size()) {
        rowEnded = true;
      } else if (text[i] == ',') {
        ++i;
      } else if (text[i] == '\r') {
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
        rowEnded = true;
      } else {  // '\n'
        ++i;
        ++line;
        rowEnded = true;
      }
    }
    if (!haveHeader) {
      out.header = std::move(row.fields);
      haveHeader = true;
    } else if (row.fields.size() != out.header.size()) {
      // Uses row.line, as `line` already stands on the line after the row.
      return fail(row.line, std::to_string(row.fields.size()) + " fields where the header has " +
                                std::to_string(out.header.size()));
    } else {
      out.rows.push_back(std::move(row));
    }
  }
  if (!haveHeader) return fail(0, "no header line");
  return true;
}

}  // namespace korvel::db
