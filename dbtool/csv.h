// A reader of CSV text with a header line (RFC 4180): fields separated by
// commas, optionally in double quotes; inside quotes commas and line breaks
// are part of the field and "" is one quote. Either line end is accepted, a
// byte-order mark at the start is skipped, and empty lines are passed over.
//
// The reader is strict, because a quietly misread row would put codes into
// the wrong cells: a quote inside an unquoted field, text after a closing
// quote, a quote left open at the end, a row whose field count differs from
// the header's, and bytes that are not UTF-8 are refused with the line.
// Bytes that are not UTF-8 anywhere in the text are the problem named, even
// when an earlier row has another fault.
//
// The text is read a piece at a time (CsvReader), so that a large file is
// never whole in memory: the fields of a row are views of the piece that
// holds it, valid until the next row is read. A row longer than a piece
// makes the piece grow to hold it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "dbtool/problem.h"

namespace korvel::db {

struct CsvRow {
  int line = 0;  // the line on which the row starts
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;

  // The position of the named column, or -1.
  int column(std::string_view name) const;
};

// One row as read: its fields are views of the reader's piece.
struct CsvFields {
  int line = 0;  // the line on which the row starts
  std::vector<std::string_view> fields;
};

// The rows of the CSV text of `source`, the header line first.
class CsvReader {
 public:
  static constexpr size_t PieceBytes = size_t{1} << 20;

  // At most `maxBytes` are read: a longer text is refused with `tooLarge`
  // as its problem (the file's size is added).
  CsvReader(ByteSource& source, std::string fileName, std::uint64_t maxBytes, std::string tooLarge,
            size_t pieceBytes = PieceBytes);

  enum class Step { Row, End, Fault };
  // The next row that is not an empty line; on Fault, `problem` says what
  // is wrong.
  Step next(CsvFields& row, Problem& problem);
  // For a problem the caller found in a row: when the rest of the text holds
  // bytes that are not UTF-8, `problem` becomes that, the first fault of
  // the file.
  void preferTextFault(Problem& problem);
  const std::string& fileName() const { return fileName_; }

 private:
  enum class Parse { Row, End, NeedMore, Fault };
  struct Span;
  Parse parseRow(CsvFields& row, Problem& problem);
  // Passes over empty lines before the next row (Row: one is there).
  Parse skipEmptyLines();
  // The quoted field at `i`, up to the byte after its closing quote.
  Parse quotedField(size_t& i, int& line, Span& span, Problem& problem);
  // More bytes after those held; false on a fault (in `problem`). At the end
  // of the text `ended_` is set.
  bool fill(Problem& problem);
  // Checks the bytes read since the last check (a character cut by the end of
  // the piece waits for the next).
  bool checkText(Problem& problem);
  bool fault(int line, std::string message, Problem& problem);

  ByteSource& source_;
  std::string fileName_;
  std::uint64_t maxBytes_;
  std::string tooLarge_;
  size_t pieceBytes_;
  std::string buffer_;  // bytes begin_ .. end_ are not yet taken
  size_t begin_ = 0, end_ = 0;
  size_t checked_ = 0;           // bytes before it in buffer_ are known to be UTF-8
  int checkedLines_ = 0;         // line ends before checked_, in the whole text
  std::uint64_t readBytes_ = 0;  // of the whole text
  bool ended_ = false;
  bool started_ = false;  // the byte-order mark is dealt with
  int line_ = 1;          // the line at begin_
  // A quoted field with "" in it, made whole; fields_ says where each field is.
  std::string unquoted_;
  bool textFault_ = false;  // the last fault was bytes that are not UTF-8
  struct Span {
    size_t at = 0, size = 0;
    bool own = false;  // in unquoted_, not in buffer_
  };
  std::vector<Span> spans_;
};

// Reads `text` (the contents of `fileName`) into `out`. On a malformed input
// returns false with the problem in `problem`; `out` is then incomplete.
// `pieceBytes` 0 reads the text in one piece.
bool parseCsv(std::string_view text, const std::string& fileName, CsvTable& out, Problem& problem,
              size_t pieceBytes = 0);

// The rows of `reader` without keeping them: `header` gets the header line,
// then `row` each row of as many fields. A false from `header` or `row`
// stops the reading with false, and the problem is theirs to give (unless
// the text is not UTF-8, which is named first).
bool readCsvRows(CsvReader& reader, const std::function<bool(const CsvFields& header)>& header,
                 const std::function<bool(const CsvFields& row)>& row, Problem& problem);

// A ByteSource over bytes in memory (which must outlive it).
class TextSource : public ByteSource {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  long read(char* to, size_t size) override;
  bool seek(std::uint64_t offset) override;

 private:
  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace korvel::db
