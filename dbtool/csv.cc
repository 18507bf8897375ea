#include "dbtool/csv.h"

#include "dbtool/charset.h"

#include <algorithm>

namespace korvel::db {

int CsvTable::column(std::string_view name) const {
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return static_cast<int>(i);
  return -1;
}

namespace {

int lineAt(std::string_view text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

}  // namespace

bool parseCsv(std::string_view text, const std::string& fileName, CsvTable& out, Problem& problem) {
  out = {};
  return parseCsvRows(
      text, fileName,
      [&](std::vector<std::string>& header) {
        out.header = header;
        return true;
      },
      [&](const CsvRow& row) {
        out.rows.push_back(row);
        return true;
      },
      problem);
}

bool parseCsvRows(std::string_view text, const std::string& fileName,
                  const std::function<bool(std::vector<std::string>& header)>& header,
                  const std::function<bool(const CsvRow& row)>& takeRow, Problem& problem) {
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
  size_t headerSize = 0;
  CsvRow row;  // its fields are reused from row to row
  while (i < text.size()) {
    row.line = line;
    // An empty line holds no row.
    if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      i += text[i] == '\r' ? 2 : 1;
      ++line;
      continue;
    }
    size_t fields = 0;
    bool rowEnded = false;
    while (!rowEnded) {
      if (fields == row.fields.size()) row.fields.emplace_back();
      std::string& field = row.fields[fields++];
      field.clear();
      if (i < text.size() && text[i] == '"') {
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
        const size_t end = std::min(text.find_first_of(",\n\r\"", i), text.size());
        if (end < text.size() && text[end] == '"')
          return fail(line, "a quote inside a field that does not start with one");
        field.assign(text.substr(i, end - i));
        i = end;
      }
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
    row.fields.resize(fields);
    if (!haveHeader) {
      haveHeader = true;
      headerSize = fields;
      if (!header(row.fields)) return false;
    } else if (fields != headerSize) {
      return fail(row.line, std::to_string(fields) + " fields where the header has " + std::to_string(headerSize));
    } else if (!takeRow(row)) {
      return false;
    }
  }
  if (!haveHeader) return fail(0, "no header line");
  return true;
}

}  // namespace korvel::db
