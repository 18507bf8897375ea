#include "dbtool/coded_cases.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "core/console.h"
#include "core/layout.h"
#include "core/session.h"
#include "database/retrieval.h"

namespace korvel::db {

namespace {

using layout::Layout;

constexpr int MaxFields = 150;           // fields of one record that the retrieval uses
constexpr size_t ChunkBytes = 1u << 20;  // bytes read at a time, in whole records

// The entry that holds variable v, by the retrieval's rule: the first entry
// from the second on whose range holds it, else the first.
int entryOf(const DatasetTables& t, int v) {
  for (int f = 2; f <= t.fileCount; ++f)
    if (t.files[static_cast<size_t>(f - 1)].lastVariable < v && v <= t.files[static_cast<size_t>(f)].lastVariable)
      return f;
  return 1;
}

struct Wanted {
  size_t slot;  // into the result
  int field;    // from 1
};

// Layouts 0 to 3 and negative kinds: records of a fixed length, read in runs.
void countDirect(FileSystem& files, const DataFileEntry& e, int cases, const std::vector<Wanted>& wanted,
                 std::vector<int>& counts, std::vector<std::string>& notes) {
  const int kind = static_cast<int>(e.layoutKind);
  const bool bytes = e.layoutKind == Layout::Bytes || kind < 0;
  const bool spaced = e.layoutKind == Layout::SpacedPairs;
  const bool text = e.layoutKind == Layout::TextPairs || spaced;
  const long length = bytes ? e.variableCount : e.recordLength;
  if (length <= 0) return;
  const std::string name = trimName(e.name);
  auto path = files.resolve(name);
  auto source = path ? files.openForReading(*path) : nullptr;
  if (!source) {
    notes.push_back("File " + name + " cannot be read");
    return;
  }
  const size_t len = static_cast<size_t>(length);
  const size_t perChunk = std::max<size_t>(1, ChunkBytes / len);
  std::string buffer(perChunk * len, '\0');
  // Where each wanted code stands in a record, and how long a record must be
  // to hold it; a blank-and-one-byte code for one byte a variable.
  std::vector<size_t> at(wanted.size()), need(wanted.size());
  size_t longest = 0;
  for (size_t w = 0; w < wanted.size(); ++w) {
    const size_t k = static_cast<size_t>(wanted[w].field - 1);
    at[w] = bytes ? k : spaced ? 3 * k + 1 : 2 * k;
    need[w] = bytes ? k + 1 : spaced ? 3 * k + 3 : 2 * k + 2;
    longest = std::max(longest, need[w]);
  }
  std::vector<int> local(wanted.size(), 0);
  const size_t count = wanted.size();
  for (long first = 1; first <= cases;) {
    const size_t records = std::min(perChunk, static_cast<size_t>(cases - first + 1));
    const size_t want = records * len;
    size_t got = 0;
    bool failed = false;
    while (got < want) {
      long n = source->read(buffer.data() + got, want - got);
      if (n < 0) failed = true;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    for (size_t r = 0; r * len < got; ++r) {
      std::string_view record(buffer.data() + r * len, std::min(len, got - r * len));
      if (text && !record.empty() && record.back() == '\n') record.remove_suffix(1);
      if (text && !record.empty() && record.back() == '\r') record.remove_suffix(1);
      const char* p = record.data();
      const size_t size = record.size();
      if (bytes) {
        for (size_t w = 0; w < count; ++w)
          if (need[w] <= size) local[w] += p[at[w]] != '.' && p[at[w]] != ' ';
      } else if (size >= longest) {
        // The whole record is there: no length test per code.
        for (size_t w = 0; w < count; ++w) {
          const char a = p[at[w]], b = p[at[w] + 1];
          local[w] += !(a == ' ' && (b == '.' || b == ' '));
        }
      } else {
        for (size_t w = 0; w < count; ++w)
          if (need[w] <= size) local[w] += isCoded(Code{p[at[w]], p[at[w] + 1]});
      }
    }
    if (failed) notes.push_back("File " + name + " cannot be read whole");
    if (got < want) break;
    first += static_cast<long>(records);
  }
  for (size_t w = 0; w < wanted.size(); ++w) counts[wanted[w].slot] += local[w];
}

// Layouts read through a format: the program's retrieval, on a console that
// nobody reads, a block of at most MaxRows cases and MaxCols variables at a time.
void countRetrieved(FileSystem& files, const DatasetTables& t, int cases, const std::vector<int>& variables,
                    const std::vector<size_t>& slots, std::vector<int>& counts, std::vector<std::string>& notes) {
  std::istringstream in;
  std::ostringstream screen;
  Console console(in, screen, false);
  Session session(console, files);
  session.dataset = t;
  WorkingData& d = session.data;
  d.datasetCases = cases;
  const size_t width = variables.size();
  const int blocks = ((cases + MaxRows - 1) / MaxRows) * static_cast<int>((width + MaxCols - 1) / MaxCols);
  // Each retrieval may ask for the data diskette once.
  in.str(std::string(static_cast<size_t>(blocks) + 8, '\n'));
  for (int c0 = 0; c0 < cases; c0 += MaxRows) {
    const int n = std::min(MaxRows, cases - c0);
    for (size_t v0 = 0; v0 < width; v0 += MaxCols) {
      const int m = static_cast<int>(std::min(static_cast<size_t>(MaxCols), width - v0));
      d.orientation = 0;
      d.clearVariableIndex();
      d.caseCount = n;
      for (int j = 1; j <= n; ++j) d.caseList[static_cast<size_t>(j)] = c0 + j;
      d.variableCount = m;
      for (int i = 1; i <= m; ++i) d.variableList[static_cast<size_t>(i)] = variables[v0 + static_cast<size_t>(i) - 1];
      session.selection.keptCount = 0;
      retrieveVariables(session);
      for (int i = 1; i <= m; ++i) {
        int coded = 0;
        for (int j = 1; j <= n; ++j) coded += isCoded(d.cell(j, i)) ? 1 : 0;
        counts[slots[v0 + static_cast<size_t>(i) - 1]] += coded;
      }
    }
  }
  // What the retrieval said about its files: each file once, the first read
  // error and how many more there were.
  console.flush();
  std::istringstream lines(screen.str());
  std::string line;
  int readErrors = 0;
  while (std::getline(lines, line)) {
    std::string said;
    for (char c : line)
      if (c != '\r' && !(c == ' ' && (said.empty() || said.back() == ' '))) said += c;
    while (!said.empty() && said.back() == ' ') said.pop_back();
    if (said.rfind("Read error", 0) == 0 && readErrors++ > 0) continue;
    if (said.rfind("File ", 0) == 0 || said.rfind("Read error", 0) == 0)
      if (std::find(notes.begin(), notes.end(), said) == notes.end()) notes.push_back(said);
  }
  if (readErrors > 1)
    notes.push_back("and " + std::to_string(readErrors - 1) +
                    (readErrors == 2 ? " more read error" : " more read errors"));
}

}  // namespace

std::vector<int> countCodedCases(FileSystem& files, const DatasetTables& t, int cases, const std::vector<int>& wanted,
                                 std::vector<std::string>& notes) {
  std::vector<int> counts(wanted.size(), 0);
  if (cases <= 0 || t.fileCount < 1) return counts;
  std::map<int, std::vector<Wanted>> direct;
  std::vector<int> formatted;
  std::vector<size_t> formattedSlots;
  for (size_t slot = 0; slot < wanted.size(); ++slot) {
    const int v = wanted[slot];
    const int f = entryOf(t, v);
    const DataFileEntry& e = t.files[static_cast<size_t>(f)];
    const int base = f == 1 ? 0 : t.files[static_cast<size_t>(f - 1)].lastVariable;
    const int field = v - base;
    if (field < 1 || field > std::min(e.variableCount, MaxFields)) continue;
    const int kind = static_cast<int>(e.layoutKind);
    if (kind <= static_cast<int>(Layout::SpacedPairs)) {
      direct[f].push_back({slot, field});
    } else {
      formatted.push_back(v);
      formattedSlots.push_back(slot);
    }
  }
  for (const auto& [f, list] : direct) {
    const DataFileEntry& e = t.files[static_cast<size_t>(f)];
    const FileKind kind = files.kind(trimName(e.name));
    if (kind != FileKind::Regular) {
      notes.push_back("File " + trimName(e.name) + (kind == FileKind::Other ? " cannot be read" : " not found"));
      continue;
    }
    countDirect(files, e, cases, list, counts, notes);
  }
  if (!formatted.empty()) countRetrieved(files, t, cases, formatted, formattedSlots, counts, notes);
  return counts;
}

}  // namespace korvel::db
