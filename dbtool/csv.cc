/*
 * Turns CSV text into rows of fields, each with the line it starts on. CsvReader::next tries to
 * parse a row from the bytes held; when the row is not complete there, fill reads more and the
 * parse starts again at the row's first byte. The place and line of the reader move on only past
 * whole rows or empty lines, so a retry counts nothing twice. readCsvRows drives the reader, sets
 * the header apart and checks the field counts, and parseCsv uses it to keep copies of the rows.
 */
#include "dbtool/csv.h"

#include "dbtool/charset.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace korvel::db {

// The match is exact, capitals included, and the first of two columns with the same name wins.
int CsvTable::column(std::string_view name) const {
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return static_cast<int>(i);
  return -1;
}

namespace {

// The bytes that end an unquoted field, or are wrong in one.
constexpr std::array<bool, 256> FieldEnd = [] {
  std::array<bool, 256> ends{};
  // The quote is in the set so that the scan of an unquoted field stops at it and parseRow can
  // refuse it.
  for (unsigned char c : {',', '\n', '\r', '"'}) ends[c] = true;
  return ends;
}();

int lineEnds(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The bytes a UTF-8 sequence with this first byte has (1 for a byte that
// starts none).
size_t sequenceBytes(unsigned char b) {
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

// Gives at most what is left, so at the end of the text it returns 0, which CsvReader::fill takes
// as the end.
long TextSource::read(char* to, size_t size) {
  const size_t n = std::min(size, text_.size() - at_);
  std::memcpy(to, text_.data() + at_, n);
  at_ += n;
  return static_cast<long>(n);
}

bool TextSource::seek(std::uint64_t offset) {
  // The offset just past the last byte is allowed; a read there gives 0. A refused seek leaves the
  // place as it was.
  if (offset > text_.size()) return false;
  at_ = static_cast<size_t>(offset);
  return true;
}

// The source is held by reference and must outlive the reader. A piece is at least one byte, since
// a read into an empty buffer would return 0 and pass for the end of the text.
CsvReader::CsvReader(ByteSource& source, std::string fileName, std::uint64_t maxBytes, std::string tooLarge,
                     size_t pieceBytes)
    : source_(source),
      fileName_(std::move(fileName)),
      maxBytes_(maxBytes),
      tooLarge_(std::move(tooLarge)),
      pieceBytes_(std::max<size_t>(pieceBytes, 1)) {}

bool CsvReader::fault(int line, std::string message, Problem& problem) {
  return failWith(problem, {fileName_, line, std::move(message)});
}

bool CsvReader::checkText(Problem& problem) {
  size_t cut = end_;
  // Looks back over at most four bytes for the start of the last character. With E2 80 at the end,
  // 80 is a continuation byte and E2 needs three bytes where two are held, so the cut falls before
  // E2. Once the text has ended nothing more can come, and a character cut short is a fault.
  if (!ended_) {
    // A character whose last bytes are not read yet is checked with them.
    for (size_t k = end_, back = 1; k > checked_ && back <= 4; ++back) {
      const auto b = static_cast<unsigned char>(buffer_[--k]);
      if ((b & 0xC0) == 0x80) continue;
      if (sequenceBytes(b) > back) cut = k;
      break;
    }
  }
  const std::string_view piece(buffer_.data() + checked_, cut - checked_);
  if (size_t bad = invalidUtf8At(piece); bad != std::string_view::npos) {
    textFault_ = true;
    return fault(checkedLines_ + lineEnds(piece.substr(0, bad)) + 1, "not UTF-8 text", problem);
  }
  checkedLines_ += lineEnds(piece);
  checked_ = cut;
  return true;
}

// Moves bytes within buffer_ and may reallocate it, so views given out for an earlier row are
// lost, and the parse functions must fetch buffer_.data() anew after it.
bool CsvReader::fill(Problem& problem) {
  if (ended_) return true;
  // The bytes not yet taken (and not yet checked) move to the front.
  const size_t from = std::min(begin_, checked_);
  if (from > 0) {
    std::memmove(buffer_.data(), buffer_.data() + from, end_ - from);
    begin_ -= from;
    checked_ -= from;
    end_ -= from;
  }
  // The buffer is still full after the move only when the unfinished row takes all of it. Doubling
  // keeps the number of retries low for a long row.
  if (end_ == buffer_.size()) buffer_.resize(std::max(pieceBytes_, 2 * buffer_.size()));
  const long n = source_.read(buffer_.data() + end_, buffer_.size() - end_);
  if (n < 0) return fault(0, "cannot be read", problem);
  if (n == 0) ended_ = true;
  readBytes_ += static_cast<std::uint64_t>(n);
  if (readBytes_ > maxBytes_) return fault(0, tooLarge_, problem);
  end_ += static_cast<size_t>(n);
  return checkText(problem);
}

CsvReader::Parse CsvReader::skipEmptyLines() {
  const char* text = buffer_.data();
  while (true) {
    if (begin_ >= end_) return ended_ ? Parse::End : Parse::NeedMore;
    size_t after = begin_ + 1;
    if (text[begin_] == '\r') {
      if (after >= end_ && !ended_) return Parse::NeedMore;
      // A carriage return without a line feed is not an empty line: it goes to parseRow, which
      // makes it a row of one empty field.
      if (after >= end_ || text[after] != '\n') return Parse::Row;
      ++after;
    } else if (text[begin_] != '\n') {
      return Parse::Row;
    }
    begin_ = after;
    ++line_;
  }
}

// The field stays a view of buffer_ unless it holds a doubled quote; then it is put together in
// unquoted_. For "say ""hi""" the parts added are say ", then hi", then nothing.
CsvReader::Parse CsvReader::quotedField(size_t& i, int& line, Span& span, Problem& problem) {
  const char* text = buffer_.data();
  const int openedOn = line;
  size_t from = ++i;  // the bytes from here to the next quote are the field's
  while (true) {
    if (i >= end_) {
      if (!ended_) return Parse::NeedMore;
      // Names the line of the opening quote, as by now the scan has run to the end of the text.
      fault(openedOn, "a quoted field is not closed", problem);
      return Parse::Fault;
    }
    if (text[i] == '"') {
      // A quote as the last byte held may close the field or be the first of two, so the next byte
      // is needed to decide.
      if (i + 1 >= end_ && !ended_) return Parse::NeedMore;
      if (i + 1 >= end_ || text[i + 1] != '"') break;
      if (!span.own) span = {unquoted_.size(), 0, true};
      unquoted_.append(text + from, i + 1 - from);  // the first quote stands for both
      i += 2;
      from = i;
      continue;
    }
    if (text[i] == '\n') ++line;
    ++i;
  }
  if (span.own) {
    unquoted_.append(text + from, i - from);
    span.size = unquoted_.size() - span.at;
  } else {
    span = {from, i - from, false};
  }
  ++i;
  if (i >= end_ && !ended_) return Parse::NeedMore;
  if (i < end_ && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
    fault(line, "text after the closing quote of a field", problem);
    return Parse::Fault;
  }
  return Parse::Row;
}

CsvReader::Parse CsvReader::parseRow(CsvFields& row, Problem& problem) {
  if (Parse p = skipEmptyLines(); p != Parse::Row) return p;
  const char* text = buffer_.data();
  size_t i = begin_;
  int line = line_;
  row.line = line;
  // An earlier try at this row may have left fields behind before it ran out of bytes.
  spans_.clear();
  unquoted_.clear();
  while (true) {
    Span span;
    if (i < end_ && text[i] == '"') {
      if (Parse p = quotedField(i, line, span, problem); p != Parse::Row) return p;
    } else {
      size_t e = i;
      while (e < end_ && !FieldEnd[static_cast<unsigned char>(text[e])]) ++e;
      if (e >= end_ && !ended_) return Parse::NeedMore;
      if (e < end_ && text[e] == '"') {
        fault(line, "a quote inside a field that does not start with one", problem);
        return Parse::Fault;
      }
      span = {i, e - i, false};
      i = e;
    }
    spans_.push_back(span);
    // The end of the text ends a row as a line end does. After a comma the loop comes round once
    // more, so "x," gives two fields, the second empty.
    if (i >= end_) break;
    if (text[i] == ',') {
      ++i;
      continue;
    }
    if (text[i] == '\r') {
      if (i + 1 >= end_ && !ended_) return Parse::NeedMore;
      if (i + 1 < end_ && text[i + 1] == '\n') ++i;
    }
    ++i;
    ++line;
    break;
  }
  begin_ = i;
  line_ = line;
  // Views are made only now: unquoted_ may have been reallocated while it grew, which is why the
  // spans hold offsets and not pointers.
  row.fields.resize(spans_.size());
  for (size_t k = 0; k < spans_.size(); ++k)
    row.fields[k] = std::string_view((spans_[k].own ? unquoted_.data() : text) + spans_[k].at, spans_[k].size);
  return Parse::Row;
}

CsvReader::Step CsvReader::next(CsvFields& row, Problem& problem) {
  if (!started_) {
    // The mark can be split between pieces, so three bytes are gathered first, or all there are in
    // a shorter text. It is dropped only at the start of the text.
    while (end_ - begin_ < 3 && !ended_)
      if (!fill(problem)) return Step::Fault;
    if (std::string_view(buffer_.data() + begin_, end_ - begin_).substr(0, 3) == "\xEF\xBB\xBF") begin_ += 3;
    started_ = true;
  }
  while (true) {
    switch (parseRow(row, problem)) {
      case Parse::Row:
        return Step::Row;
      case Parse::End:
        return Step::End;
      case Parse::Fault:
        preferTextFault(problem);
        return Step::Fault;
      case Parse::NeedMore:
        if (!fill(problem)) return Step::Fault;
        break;
    }
  }
}

// Reads on to the end without parsing, just for the check in fill. A read error or a text over the
// limit met on the way leaves the caller's problem in place.
void CsvReader::preferTextFault(Problem& problem) {
  if (textFault_) return;
  Problem later;
  while (!ended_) {
    begin_ = end_;  // nothing held is needed any more
    if (!fill(later)) {
      if (textFault_) problem = later;
      return;
    }
  }
}

bool readCsvRows(CsvReader& reader, const std::function<bool(const CsvFields& header)>& header,
                 const std::function<bool(const CsvFields& row)>& takeRow, Problem& problem) {
  CsvFields row;
  bool haveHeader = false;
  size_t headerSize = 0;
  while (true) {
    switch (reader.next(row, problem)) {
      case CsvReader::Step::Fault:
        return false;
      case CsvReader::Step::End:
        // Reached for an empty text or one of empty lines only. With a header and no rows the
        // result is true.
        if (!haveHeader) problem = {reader.fileName(), 0, "no header line"};
        return haveHeader;
      case CsvReader::Step::Row:
        break;
    }
    bool taken = true;
    if (!haveHeader) {
      haveHeader = true;
      headerSize = row.fields.size();
      taken = header(row);
    } else if (row.fields.size() != headerSize) {
      problem = {reader.fileName(), row.line,
                 std::to_string(row.fields.size()) + " fields where the header has " + std::to_string(headerSize)};
      taken = false;
    } else {
      taken = takeRow(row);
    }
    // Faults found by next have been through preferTextFault already; this covers a wrong field
    // count and the problems of the callbacks.
    if (!taken) {
      reader.preferTextFault(problem);
      return false;
    }
  }
}

bool parseCsv(std::string_view text, const std::string& fileName, CsvTable& out, Problem& problem, size_t pieceBytes) {
  out = {};
  TextSource source(text);
  // The limit is the text's own size, so it is never passed. The spare byte in the single piece
  // leaves room for the read that finds the end, which would otherwise double the buffer.
  CsvReader reader(source, fileName, text.size(), "", pieceBytes == 0 ? text.size() + 1 : pieceBytes);
  // The views in a row last only until the next one is read, so the kept rows need strings of
  // their own.
  auto copy = [](const CsvFields& row) {
    CsvRow kept;
    kept.line = row.line;
    kept.fields.assign(row.fields.begin(), row.fields.end());
    return kept;
  };
  return readCsvRows(
      reader,
      [&](const CsvFields& header) {
        out.header = copy(header).fields;
        return true;
      },
      [&](const CsvFields& row) {
        out.rows.push_back(copy(row));
        return true;
      },
      problem);
}

}  // namespace korvel::db
