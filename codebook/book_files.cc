#include "codebook/book_files.h"

#include "core/format.h"
#include "core/input.h"
#include "core/layout.h"

namespace korvel {

std::optional<int> numberField(std::string_view line, layout::Field f) {
  std::string field = fit(f.offset() < line.size() ? line.substr(f.offset()) : std::string_view{}, f.width);
  if (field.find(',') != std::string::npos) return std::nullopt;
  return parseNumber(field, static_cast<int>(f.width));
}

namespace book = layout::codebook;
namespace bib = layout::bibliography;

std::optional<ValueLine> valueLine(const std::string& text, bool shortLayout) {
  ValueLine value;
  std::string_view t{text};
  std::string_view mustBeBlank;
  if (shortLayout) {
    mustBeBlank = part(t, book::ShortBlank);
    value.code = Code::from(part(t, book::ShortCode));
    value.label = std::string(part(t, book::ShortLabel));
    value.tail = "   ";
  } else {
    mustBeBlank = part(t, book::ValueBlank);
    value.code = Code::from(part(t, book::ValueCode));
    value.label = std::string(part(t, book::ValueLabel));
    value.tail = std::string(part(t, book::ValueTail));
  }
  if (mustBeBlank != "  " || value.code == Code{' ', ' '}) return std::nullopt;
  return value;
}

std::vector<IndexLine> readIndex(TextReader& in) {
  std::vector<IndexLine> lines;
  while (static_cast<int>(lines.size()) < layout::index::MaxLines) {
    auto text = in.next();
    if (!text) break;
    IndexLine line;
    auto first = numberField(*text, layout::index::First);
    auto last = numberField(*text, layout::index::Last);
    if (first && last) {
      line.first = *first;
      line.last = *last;
    } else {
      line.first = 1;
      line.last = 0;
    }
    line.name = layout::columnsOf(*text, layout::index::File);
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

std::optional<BookLine> BookReader::next() {
  if (pushed_) {
    BookLine line = std::move(*pushed_);
    pushed_.reset();
    lastHeader_ = line.kind == BookLine::Kind::Header ? line.number : 0;
    return line;
  }
  auto text = in_.next();
  if (!text) return std::nullopt;
  BookLine line;
  line.text = std::move(*text);
  if (line.text.size() < book::LineWidth) line.text.resize(book::LineWidth, ' ');
  line.headerBefore = lastHeader_;
  if (layout_ == Layout::Codebook) {
    // Columns 1-4: a variable number starts a header, blank (or 0) a value line.
    auto number = numberField(line.text, book::Number);
    if (!number) {
      line.kind = BookLine::Kind::Broken;
    } else if (*number != 0) {
      line.kind = BookLine::Kind::Header;
      line.number = *number;
    }
  } else {
    // Columns 1-5 a key, 6-8 a number; a society's entries begin at key QRSN#
    // (QRSN+ with a number in columns 6-10 for the societies above 999).
    const bool wide = part(line.text, bib::Key) == bib::WideSocietyKey;
    auto number = numberField(line.text, wide ? bib::WideNumber : bib::Number);
    if (!number) {
      line.kind = BookLine::Kind::Broken;
    } else if (wide) {
      line.kind = BookLine::Kind::Header;
      line.number = *number;
    } else if (part(line.text, bib::Key) == bib::SocietyKey) {
      line.kind = BookLine::Kind::Header;
      line.number = *number;
    }
  }
  lastHeader_ = line.kind == BookLine::Kind::Header ? line.number : 0;
  return line;
}

}  // namespace korvel
