#include "database/retrieval.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/console.h"
#include "core/format.h"
#include "database/record_format.h"
#include "database/selection_chain.h"

namespace korvel {

namespace {

constexpr int MaxFields = 150;  // fields of one record that can be used
using RecordBuffer = std::array<Code, MaxFields>;

// A text record without its line end.
void stripLineEnd(std::string& record) {
  if (!record.empty() && record.back() == '\n') record.pop_back();
  if (!record.empty() && record.back() == '\r') record.pop_back();
}

// The file that holds variable v: the first entry f >= 2 whose range holds it,
// else entry 1.
int fileOf(const DatasetTables& t, int v) {
  for (int f = 2; f <= t.fileCount; ++f) {
    if (t.files[static_cast<size_t>(f - 1)].lastVariable < v && v <= t.files[static_cast<size_t>(f)].lastVariable) {
      return f;
    }
  }
  return 1;
}

struct Wanted {
  int position;  // variable position in the working data
  int field;     // field number in the file's records (from 1)
};

class FileRetrieval {
 public:
  FileRetrieval(Session& session, const DataFileEntry& entry)
      : s_(session),
        e_(entry),
        layout_(entry.layoutKind),
        kind_(static_cast<int>(entry.layoutKind)),
        lines_(layout_ == Layout::FormattedLines),
        sequential_(kind_ >= static_cast<int>(Layout::FormattedLines)),
        bytes_(layout_ == Layout::Bytes || kind_ < 0),
        // A record length that cannot hold anything makes every read fail.
        noLength_(!lines_ && !bytes_ && entry.recordLength <= 0) {
    fields_ = std::clamp(entry.variableCount, 0, MaxFields);
    if (entry.formatIndex > 0)
      format_ = RecordFormat::parse(session.dataset.formats[static_cast<size_t>(entry.formatIndex)]);
  }

  // Opens the file, reads the record of every listed case and stores the
  // wanted fields.
  void run(const std::vector<Wanted>& wanted) {
    if (!open()) {
      // The file is there (the caller found it) but cannot be opened.
      s_.selection.lastFileFound = false;
      s_.console.line(" File " + e_.name + " cannot be read");
      return;
    }
    noteSource();
    s_.console.line(" Reading file " + e_.name);
    if (sequential_)
      readForward(wanted);
    else
      readDirect(wanted);
    if (layout_ == Layout::Formatted) s_.console.line(" ");
  }

 private:
  using Layout = layout::Layout;

  // Opens the file as its layout kind says: lines, or records of the record
  // length (of the variable count for one byte a variable).
  bool open() {
    const std::string name = trimName(e_.name);
    if (lines_) {
      text_ = s_.files.openText(name);
      return text_.has_value();
    }
    records_ = s_.files.openRecords(name, bytes_ ? e_.variableCount : e_.recordLength);
    return records_.has_value();
  }

  // What kind of file the working data now came from.
  void noteSource() {
    if (layout_ == Layout::BytePairs) s_.dataSource = DataSource::BytePairs;
    if (layout_ == Layout::SpacedPairs || layout_ == Layout::Formatted ||
        kind_ > static_cast<int>(Layout::FormattedLines))
      s_.dataSource = DataSource::Formatted;
    if (layout_ == Layout::FormattedLines) s_.dataSource = DataSource::FormattedLines;
  }

  // The next line or record of a file read forward.
  bool forward(std::string& out) {
    if (lines_) {
      auto line = text_->next();
      if (!line) return false;
      out = std::move(*line);
      return true;
    }
    if (noLength_ || !records_->readNext(out)) return false;
    stripLineEnd(out);
    return true;
  }

  // Layout kinds 5 and above: the lines (or records) read forward through the
  // format, skipping those of the cases not listed.
  void readForward(const std::vector<Wanted>& wanted) {
    auto next = [this](std::string& out) { return forward(out); };
    int last = 0;  // case number read last
    const auto cases = s_.cases();
    for (size_t j = 0; j < cases.size(); ++j) {
      const int c = cases[j];
      RecordBuffer buffer;
      bool ended = false;
      for (int skip = c - last - 1; skip > 0 && !ended; --skip) {
        std::string ignored;
        ended = !forward(ignored);
      }
      auto result = ended || !format_ ? RecordFormat::Result{false, 0} : format_->read(next, fields_, buffer, lines_);
      last = c;
      const int reached = result.fieldsRead;
      normalise(buffer, reached);
      store(wanted, static_cast<int>(j) + 1, buffer, reached);
      if (!result.ok) {
        // The file ended early (or a record is short): the rest of its cases
        // stay missing.
        readError(c);
        break;
      }
    }
  }

  // Layout kinds 0 to 4: the record of each listed case read by its number.
  void readDirect(const std::vector<Wanted>& wanted) {
    const auto cases = s_.cases();
    for (size_t j = 0; j < cases.size(); ++j) {
      const int c = cases[j];
      RecordBuffer buffer;
      int reached = 0;
      bool ok = true;
      if (layout_ == Layout::Formatted) {
        s_.console.stay(".");
        long next = c;
        auto direct = [&](std::string& out) {
          if (noLength_ || next < 1 || !records_->read(next++, out)) return false;
          stripLineEnd(out);
          return true;
        };
        auto result = format_ ? format_->read(direct, fields_, buffer, false) : RecordFormat::Result{false, 0};
        reached = result.fieldsRead;
        ok = result.ok;
        normalise(buffer, reached);
      } else {
        std::string record;
        ok = !noLength_ && c >= 1 && records_->read(c, record);
        if (noLength_) record.clear();
        if (layout_ == Layout::TextPairs || layout_ == Layout::SpacedPairs) stripLineEnd(record);
        reached = split(record, buffer);
        ok = ok && reached == fields_;
      }
      store(wanted, static_cast<int>(j) + 1, buffer, reached);
      if (!ok) readError(c);
    }
  }

  // The fields of a record of layouts 0 to 3; returns how many it holds.
  int split(const std::string& record, RecordBuffer& buffer) const {
    const int size = static_cast<int>(record.size());
    auto at = [&](int i) { return record[static_cast<size_t>(i)]; };
    int n = 0;
    if (bytes_) {
      for (; n < fields_ && n < size; ++n) buffer[static_cast<size_t>(n)] = Code{' ', at(n)};
    } else if (layout_ == Layout::SpacedPairs) {
      for (; n < fields_ && 3 * n + 3 <= size; ++n) buffer[static_cast<size_t>(n)] = Code{at(3 * n + 1), at(3 * n + 2)};
    } else {
      for (; n < fields_ && 2 * n + 2 <= size; ++n) buffer[static_cast<size_t>(n)] = Code{at(2 * n), at(2 * n + 1)};
    }
    return n;
  }

  static void normalise(RecordBuffer& buffer, int reached) {
    for (int k = 0; k < reached; ++k) buffer[static_cast<size_t>(k)] = normaliseCode(buffer[static_cast<size_t>(k)]);
  }

  // The fields that were read go to their cells; the others stay missing.
  void store(const std::vector<Wanted>& wanted, int casePosition, const RecordBuffer& buffer, int reached) {
    for (const Wanted& w : wanted) {
      if (w.field > reached) continue;
      Cell cell = s_.data.cellOf(casePosition, w.position);
      if (cell.row > s_.data.matrix.rows() || cell.column > s_.data.matrix.columns()) continue;
      s_.data.matrix.at(cell) = buffer[static_cast<size_t>(w.field - 1)];
    }
  }

  void readError(int c) { s_.console.line(" Read error, case" + rjust(c, 4) + ": check record length on file"); }

  Session& s_;
  const DataFileEntry& e_;
  const Layout layout_;
  const int kind_;
  const bool lines_;       // lines read forward (kind 5)
  const bool sequential_;  // read forward (kinds 5 and above)
  const bool bytes_;       // one byte a variable (kind 1, or negative)
  const bool noLength_;
  std::optional<RecordFile> records_;
  std::optional<TextReader> text_;
  int fields_ = 0;
  std::optional<RecordFormat> format_;
};

}  // namespace

void retrieveVariables(Session& session) {
  WorkingData& d = session.data;
  const DatasetTables& t = session.dataset;
  Console& console = session.console;
  const int kept = std::clamp(session.selection.keptCount, 0, d.variableCount);
  const int n = d.caseCount;

  for (int i = kept + 1; i <= d.variableCount; ++i) {
    d.setVariableIndex(d.variableList[static_cast<size_t>(i)], i);
    // Codes read anew carry the codebook's labels again.
    session.recodes.forget(d.variableList[static_cast<size_t>(i)]);
  }

  // The data diskette: asked for once when the first data file is not there.
  if (t.fileCount >= 1) {
    session.selection.lastFileFound = session.files.exists(trimName(t.files[1].name));
    if (!session.selection.lastFileFound) {
      console.line(" INSERT VN DATA DISKETTE");
      console.stay(" Press <Return>  when ready");
      console.answer();
    }
  }
  console.line(" ...wait... retrieving variables...");

  std::array<std::vector<Wanted>, MaxFiles + 1> wanted;
  for (int i = kept + 1; i <= d.variableCount; ++i) {
    for (int j = 1; j <= n; ++j) {
      Cell cell = d.cellOf(j, i);
      if (cell.row <= d.matrix.rows() && cell.column <= d.matrix.columns()) d.matrix.at(cell) = MISSING;
    }
    if (t.fileCount < 1) continue;
    const int v = d.variableList[static_cast<size_t>(i)];
    const int f = fileOf(t, v);
    const int base = f == 1 ? 0 : t.files[static_cast<size_t>(f - 1)].lastVariable;
    const int field = v - base;
    // A number outside the file's range has no field in it.
    if (field >= 1 && field <= std::min(t.files[static_cast<size_t>(f)].variableCount, MaxFields)) {
      wanted[static_cast<size_t>(f)].push_back(Wanted{i, field});
    } else {
      wanted[static_cast<size_t>(f)].push_back(Wanted{i, MaxFields + 1});
    }
  }

  session.dataSource = DataSource::Database;
  for (int f = 1; f <= t.fileCount; ++f) {
    const auto& list = wanted[static_cast<size_t>(f)];
    if (list.empty()) continue;
    const DataFileEntry& entry = t.files[static_cast<size_t>(f)];
    const FileKind kind = session.files.kind(trimName(entry.name));
    session.selection.lastFileFound = kind == FileKind::Regular;
    if (!session.selection.lastFileFound) {
      // A FIFO or a device in its place is never opened.
      console.line(" File " + entry.name + (kind == FileKind::Other ? " cannot be read" : " not found"));
      continue;
    }
    FileRetrieval{session, entry}.run(list);
  }

  // The kept variables keep their places.
  for (int i = 1; i <= kept; ++i) d.setVariableIndex(d.variableList[static_cast<size_t>(i)], i);
  session.selection.keptCount = 0;
  closeChain(session);
}

}  // namespace korvel
