#include "codebook/book_files.h"

#include "core/format.h"
#include "core/input.h"

namespace korvel {

std::optional<int> numberField(std::string_view line, size_t column, size_t width) {
  std::string field = fit(column < line.size() ? line.substr(column) : std::string_view{}, width);
  if (field.find(',') != std::string::npos) return std::nullopt;
  return parseNumber(field, static_cast<int>(width));
}

std::optional<ValueLine> valueLine(const std::string& text, bool shortLayout) {
  ValueLine value;
  std::string_view t{text};
  std::string_view mustBeBlank;
  if (shortLayout) {
    mustBeBlank = t.substr(4, 2);
    value.code = Code::from(t.substr(6, 2));
    value.label = std::string(t.substr(11, LabelWidth));
    value.tail = "   ";
  } else {
    mustBeBlank = t.substr(8, 2);
    value.code = Code::from(t.substr(10, 2));
    value.label = std::string(t.substr(15, LabelWidth));
    value.tail = std::string(t.substr(4, 3));
  }
  if (mustBeBlank != "  " || value.code == Code{' ', ' '}) return std::nullopt;
  return value;
}

std::vector<IndexLine> readIndex(TextReader& in) {
  std::vector<IndexLine> lines;
  while (static_cast<int>(lines.size()) < MaxIndexLines) {
    auto text = in.next();
    if (!text) break;
    IndexLine line;
    auto first = numberField(*text, 0, 4);
    auto last = numberField(*text, 4, 4);
    if (first && last) {
      line.first = *first;
      line.last = *last;
    } else {
      line.first = 1;
      line.last = 0;
    }
    line.name = fit(text->size() > 9 ? std::string_view(*text).substr(9) : std::string_view{}, 14);
    lines.push_back(std::move(line));
  }
  return lines;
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
  line.text = padTo(*text, 83);
  line.headerBefore = lastHeader_;
  if (layout_ == Layout::Codebook) {
    // Columns 1-4: a variable number starts a header, blank (or 0) a value line.
    auto number = numberField(line.text, 0, 4);
    if (!number) {
      line.kind = BookLine::Kind::Broken;
    } else if (*number != 0) {
      line.kind = BookLine::Kind::Header;
      line.number = *number;
    }
  } else {
    // Columns 1-5 a key, 6-8 a number; a society's entries begin at key QRSN#.
    auto number = numberField(line.text, 5, 3);
    if (!number) {
      line.kind = BookLine::Kind::Broken;
    } else if (line.text.compare(0, 5, "QRSN#") == 0) {
      line.kind = BookLine::Kind::Header;
      line.number = *number;
    }
  }
  lastHeader_ = line.kind == BookLine::Kind::Header ? line.number : 0;
  return line;
}

}  // namespace korvel
