// Reading the files of the codebook display: the index files that say which
// file holds which range of numbers, and the codebook and bibliography files
// read forward a line at a time.
//
// Every reader here pads a line with blanks to the widest column it uses, so
// short lines read as lines with blank fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codebook_state.h"
#include "core/files.h"
#include "core/layout.h"
#include "core/working_data.h"

namespace korvel {

// One index line: columns 1-4 and 5-8 the range, 10-23 the file name.
struct IndexLine {
  int first = 0;
  int last = 0;
  std::string name = std::string(14, ' ');
  bool holds(int number) const { return number >= first && number <= last; }
};

// The first layout::index::MaxLines lines of an open index file. A line whose range
// cannot be read as numbers holds no numbers (first 1, last 0); its name is
// kept.
std::vector<IndexLine> readIndex(TextReader& in);

// What the screen says of the index `name` when a read error stopped it after
// `linesRead` lines: the files of the lines after them are not used.
std::string indexCutMessage(std::string_view name, size_t linesRead);

// A number field: blank or a whole number. Nothing when it is anything else.
std::optional<int> numberField(std::string_view line, layout::Field field);

// The columns of a field of a line padded to the widest field it reads.
inline std::string_view part(std::string_view padded, layout::Field field) {
  return padded.substr(field.offset(), field.width);
}

// A line of a codebook file, classified by columns 1-4.
struct BookLine {
  enum class Kind { Header, Value, Broken };
  Kind kind = Kind::Value;
  int number = 0;        // the variable number of a header line
  std::string text;      // padded to 83 characters
  int headerBefore = 0;  // number of the header line just before, 0 if none
};

// One value line of a codebook section, as it is used: its label and tail
// are columns of the line's text, valid as long as that text.
struct ValueLine {
  Code code;
  std::string_view label;  // 68 characters
  std::string_view tail;   // columns 5-7 of a standard line, blanks after a block
};

// The value line (a BookLine's text) in the layout it stands in: the short
// layout after a block of header lines, else the standard one. Nothing when
// the line is not used: a blank code, or text where the layout wants blanks.
std::optional<ValueLine> valueLine(std::string_view text, bool shortLayout);

// Codebook or bibliography lines read forward, with one line of look-back:
// the line that ended a section can be put back and is then read again.
class BookReader {
 public:
  enum class Layout { Codebook, Bibliography };
  BookReader(TextReader in, Layout layout) : in_(std::move(in)), layout_(layout) {}

  // The next line, or nothing at the end of the file.
  std::optional<BookLine> next();
  // REQUIRES: `line` is the line last returned by next().
  void unread(BookLine line) { pushed_ = std::move(line); }

 private:
  TextReader in_;
  Layout layout_;
  std::optional<BookLine> pushed_;
  int lastHeader_ = 0;
};

// A line of a BookFile: a BookLine whose text is the BookFile's.
struct KeptLine {
  BookLine::Kind kind = BookLine::Kind::Value;
  int number = 0;
  int headerBefore = 0;
  std::string_view text;  // padded to 83 characters; valid as long as the BookFile
};

// A codebook or bibliography file whose lines are kept as they are read, for
// several readers that each go through it from its first line: a listing
// whose index names one file on many lines reads that file once. Lines are
// read from the file only as far as a reader asks, so that the reading ends
// where one reader alone would have ended it (at a read error too: the lines
// before it are kept, and after them the file ends), and they are classified
// as BookReader classifies them.
class BookFile {
 public:
  BookFile(TextReader in, BookReader::Layout layout) : in_(std::move(in)), layout_(layout) {
    lines_.reserve(16);
    pieces_.reserve(2);
  }
  BookFile(const BookFile&) = delete;
  BookFile& operator=(const BookFile&) = delete;

  // Line `i` (from 0), or nothing past the end of the file.
  std::optional<KeptLine> line(size_t i);

 private:
  TextReader in_;
  BookReader::Layout layout_;
  std::vector<KeptLine> lines_;
  // The texts of the lines, one after another in pieces that are never
  // moved: a piece is only appended to within its room.
  std::vector<std::string> pieces_;
  std::string read_;  // the line last read, before it is kept
  bool ended_ = false;
};

// The lines of a BookFile read forward from its first, with one line of
// look-back, as BookReader reads a file.
class BookCursor {
 public:
  explicit BookCursor(BookFile& file) : file_(file) {}
  std::optional<KeptLine> next() {
    auto line = file_.line(at_);
    if (line) ++at_;
    return line;
  }
  // REQUIRES: the last next() gave a line.
  void unread() { --at_; }

 private:
  BookFile& file_;
  size_t at_ = 0;
};

}  // namespace korvel
