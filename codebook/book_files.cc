#include "codebook/book_files.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"

namespace korvel {

std::optional<int> numberField(std::string_view line, layout::Field f) {
  const std::string_view columns = f.offset() < line.size() ? line.substr(f.offset(), f.width) : std::string_view{};
  // Most fields of these files are blanks and then digits, read here in one
  // pass (every line read comes here); any other field as every number field.
  int value = 0;
  size_t at = 0;
  while (at < columns.size() && columns[at] == ' ') ++at;
  for (; at < columns.size() && columns[at] >= '0' && columns[at] <= '9' && value <= 3276; ++at)
    value = value * 10 + (columns[at] - '0');
  if (at == columns.size() && value <= std::numeric_limits<int16_t>::max()) return value;
  if (columns.find(',') != std::string_view::npos) return std::nullopt;
  // Blanks count for nothing in a number, so the columns beyond the end of a
  // short line need not be made.
  return parseNumber(columns, static_cast<int>(f.width));
}

namespace book = layout::codebook;
namespace bib = layout::bibliography;

std::optional<ValueLine> valueLine(std::string_view text, bool shortLayout) {
  ValueLine value;
  std::string_view t = text;
  std::string_view mustBeBlank;
  if (shortLayout) {
    mustBeBlank = part(t, book::ShortBlank);
    value.code = Code::from(part(t, book::ShortCode));
    value.label = part(t, book::ShortLabel);
    value.tail = "   ";
  } else {
    mustBeBlank = part(t, book::ValueBlank);
    value.code = Code::from(part(t, book::ValueCode));
    value.label = part(t, book::ValueLabel);
    value.tail = part(t, book::ValueTail);
  }
  if (mustBeBlank != "  " || value.code == Code{' ', ' '}) return std::nullopt;
  return value;
}

std::vector<IndexLine> readIndex(TextReader& in) {
  std::vector<IndexLine> lines;
  lines.reserve(layout::index::MaxLines);
  std::string text;
  while (static_cast<int>(lines.size()) < layout::index::MaxLines && in.next(text)) {
    IndexLine line;
    auto first = numberField(text, layout::index::First);
    auto last = numberField(text, layout::index::Last);
    if (first && last) {
      line.first = *first;
      line.last = *last;
    } else {
      line.first = 1;
      line.last = 0;
    }
    line.name = layout::columnsOf(text, layout::index::File);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string indexCutMessage(std::string_view name, size_t linesRead) {
  return " File " + padTo(trimName(name), layout::NameWidth) + " cannot be read to its end: " +
         (linesRead == 0   ? std::string("none of its lines are used")
          : linesRead == 1 ? std::string("only its first line is used")
                           : "only its first " + std::to_string(linesRead) + " lines are used");
}

namespace {

struct Classified {
  BookLine::Kind kind = BookLine::Kind::Value;
  int number = 0;
};

// What a line of a codebook or bibliography file is, from its text padded to
// the line width.
Classified classify(std::string_view text, BookReader::Layout layout) {
  Classified line;
  if (layout == BookReader::Layout::Codebook) {
    // Columns 1-4: a variable number starts a header, blank (or 0) a value line.
    auto number = numberField(text, book::Number);
    if (!number) {
      line.kind = BookLine::Kind::Broken;
    } else if (*number != 0) {
      line.kind = BookLine::Kind::Header;
      line.number = *number;
    }
  } else {
    // Columns 1-5 a key, 6-8 a number; a society's entries begin at key QRSN#
    // (QRSN+ with a number in columns 6-10 for the societies above 999).
    const bool wide = part(text, bib::Key) == bib::WideSocietyKey;
    auto number = numberField(text, wide ? bib::WideNumber : bib::Number);
    if (!number) {
      line.kind = BookLine::Kind::Broken;
    } else if (wide) {
      line.kind = BookLine::Kind::Header;
      line.number = *number;
    } else if (part(text, bib::Key) == bib::SocietyKey) {
      line.kind = BookLine::Kind::Header;
      line.number = *number;
    }
  }
  return line;
}

int headerNumber(BookLine::Kind kind, int number) { return kind == BookLine::Kind::Header ? number : 0; }

// Room for the texts of a BookFile's lines, taken a piece at a time: the
// first piece small (a listing often reads only the start of a file), each
// further one twice the last, up to the largest.
constexpr size_t FirstPieceSize = 1024;
constexpr size_t LargestPieceSize = 64 * 1024;

}  // namespace

std::optional<BookLine> BookReader::next() {
  if (pushed_) {
    BookLine line = std::move(*pushed_);
    pushed_.reset();
    lastHeader_ = headerNumber(line.kind, line.number);
    return line;
  }
  auto text = in_.next();
  if (!text) return std::nullopt;
  BookLine line;
  line.text = std::move(*text);
  if (line.text.size() < book::LineWidth) line.text.resize(book::LineWidth, ' ');
  line.headerBefore = lastHeader_;
  const Classified c = classify(line.text, layout_);
  line.kind = c.kind;
  line.number = c.number;
  lastHeader_ = headerNumber(line.kind, line.number);
  return line;
}

std::optional<KeptLine> BookFile::line(size_t i) {
  while (i >= lines_.size() && !ended_) {
    if (!in_.next(read_)) {
      ended_ = true;
      break;
    }
    const size_t width = std::max(read_.size(), static_cast<size_t>(book::LineWidth));
    if (pieces_.empty() || pieces_.back().capacity() - pieces_.back().size() < width) {
      const size_t room = pieces_.empty() ? FirstPieceSize : std::min(pieces_.back().capacity() * 2, LargestPieceSize);
      pieces_.emplace_back();
      pieces_.back().reserve(std::max(width, room));
    }
    std::string& piece = pieces_.back();
    const size_t at = piece.size();
    piece += read_;
    piece.resize(at + width, ' ');
    KeptLine line;
    line.text = std::string_view(piece).substr(at, width);
    line.headerBefore = lines_.empty() ? 0 : headerNumber(lines_.back().kind, lines_.back().number);
    const Classified c = classify(line.text, layout_);
    line.kind = c.kind;
    line.number = c.number;
    lines_.push_back(line);
  }
  if (i < lines_.size()) return lines_[i];
  return std::nullopt;
}

}  // namespace korvel
