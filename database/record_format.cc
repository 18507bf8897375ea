#include "database/record_format.h"

#include <algorithm>
#include <cctype>

namespace korvel {

namespace {

using Item = RecordFormat::Item;

constexpr int MaxNumber = 9999;
// Groups nested deeper than a format line of 81 characters can hold are
// refused, so that no text can make the parser run out of stack.
constexpr int MaxDepth = 40;
// Items carried out in one read at most: repeat counts cannot make a read run
// away.
constexpr long MaxSteps = 200000;

// One method per level of the notation: format() takes the outer parentheses, list() the items
// between them, one() a single item, calling list() again for a group. After a false return the
// position is left where it stood, so the parse has to be given up.
class Parser {
 public:
  explicit Parser(std::string text) : s_(std::move(text)) {}

  bool format(std::vector<Item>& items) {
    if (!take('(')) return false;
    // The flag is needed because number() also returns nothing for a number that is absent. In
    // "(99999A2)" the digits are consumed and the item parses as a plain A2; only tooLarge_
    // refuses it.
    return list(items) && take(')') && !tooLarge_;
  }

 private:
  // The '\0' past the end matches no item, digit or separator, so the loops stop there without a
  // length check of their own.
  char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
  bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  std::optional<int> number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
    int value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      value = value * 10 + (s_[pos_++] - '0');
      if (value > MaxNumber) {
        // A count or width out of range makes the whole format unusable,
        // rather than reading as if it had been left out.
        tooLarge_ = true;
        return std::nullopt;
      }
    }
    return value;
  }

  // Items separated by commas; a "/" separates by itself.
  bool list(std::vector<Item>& items) {
    bool needComma = false;
    while (true) {
      char c = peek();
      // The closing parenthesis is left for the caller to take.
      if (c == ')') return !items.empty();
      // Tested before the comma rule, so "A2/A2" needs no comma on either side of the slash.
      if (c == '/') {
        ++pos_;
        items.push_back(Item{Item::Slash, 1, 0, {}});
        take(',');
        needComma = false;
        continue;
      }
      if (needComma) {
        // A comma must lead to another item, which refuses "(A2,)".
        if (!take(',') || peek() == ')') return false;
        needComma = false;
        continue;
      }
      Item item;
      if (!one(item)) return false;
      needComma = item.kind != Item::Slash;
      items.push_back(std::move(item));
    }
  }

  bool one(Item& item) {
    auto count = number();
    if (count && *count == 0) return false;
    char c = peek();
    if (c == 'A') {
      ++pos_;
      auto width = number();
      if (width && *width == 0) return false;
      item = Item{Item::Field, count.value_or(1), width.value_or(2), {}};
      return true;
    }
    if (c == 'X') {
      ++pos_;
      // The count becomes the distance, not a repeat: 3X is one step of 3 columns, while 3A2 is
      // three steps.
      item = Item{Item::Skip, 1, count.value_or(1), {}};
      return true;
    }
    if (c == '/') {
      ++pos_;
      item = Item{Item::Slash, count.value_or(1), 0, {}};
      return true;
    }
    if (c == '(') {
      ++pos_;
      if (++depth_ > MaxDepth) return false;
      item = Item{Item::Group, count.value_or(1), 0, {}};
      bool ok = list(item.items) && take(')');
      --depth_;
      return ok;
    }
    if (c == 'T' && !count) {
      ++pos_;
      Item::Kind kind = Item::Tab;
      if (take('L')) {
        kind = Item::TabLeft;
      } else if (take('R')) {
        kind = Item::TabRight;
      }
      auto n = number();
      // T0 is refused because columns count from 1 and the reader subtracts 1; TL0 and TR0 simply
      // do not move.
      if (!n || (kind == Item::Tab && *n == 0)) return false;
      item = Item{kind, 1, *n, {}};
      return true;
    }
    return false;
  }

  std::string s_;
  size_t pos_ = 0;
  bool tooLarge_ = false;
  int depth_ = 0;
};

bool hasField(const std::vector<Item>& items) {
  return std::any_of(items.begin(), items.end(), [](const Item& i) {
    return i.kind == Item::Field || (i.kind == Item::Group && hasField(i.items));
  });
}

class Reader {
 public:
  // The count is cut to the size of the span, so read_ never indexes past it. `next` is held by
  // reference and must outlive the Reader.
  Reader(const RecordFormat::NextRecord& next, int count, std::span<Code> fields, bool padShort)
      : next_(next), count_(std::min<int>(count, static_cast<int>(fields.size()))), fields_(fields), pad_(padShort) {}

  bool start() { return newRecord(); }
  bool done() const { return read_ >= count_; }
  bool failed() const { return failed_; }
  int fieldsRead() const { return read_; }
  bool newRecord() {
    if (!next_(record_)) {
      failed_ = true;
      return false;
    }
    pos_ = 0;
    return true;
  }

  // Carries out the items; false when the read stops (list full at an A
  // item, or a failure).
  bool walk(const std::vector<Item>& items) {
    for (const Item& item : items) {
      for (int r = 0; r < item.repeat; ++r) {
        // steps_ runs on through nested groups and repeated passes, so the limit holds for the
        // whole read.
        if (++steps_ > MaxSteps) {
          failed_ = true;
          return false;
        }
        if (!step(item)) return false;
      }
    }
    return true;
  }

 private:
  bool step(const Item& item) {
    switch (item.kind) {
      case Item::Field:
        return field(item.n);
      case Item::Skip:
      case Item::TabRight:
        pos_ += static_cast<size_t>(item.n);
        return true;
      case Item::TabLeft:
        pos_ = pos_ > static_cast<size_t>(item.n) ? pos_ - static_cast<size_t>(item.n) : 0;
        return true;
      case Item::Tab:
        pos_ = static_cast<size_t>(item.n - 1);
        return true;
      case Item::Slash:
        return newRecord();
      case Item::Group:
        return walk(item.items);
    }
    return false;
  }

  bool field(int width) {
    if (done()) return false;
    size_t w = static_cast<size_t>(width);
    if (pos_ + w > record_.size() && !pad_) {
      failed_ = true;
      return false;
    }
    // The field's last two characters (its only one for a width of 1),
    // blanks beyond the end of the record; no text is made.
    auto at = [&](size_t i) { return i < record_.size() ? record_[i] : ' '; };
    Code code = w == 1 ? Code{at(pos_), ' '} : Code{at(pos_ + w - 2), at(pos_ + w - 1)};
    pos_ += w;
    fields_[static_cast<size_t>(read_++)] = code;
    return true;
  }

  const RecordFormat::NextRecord& next_;
  int count_;
  std::span<Code> fields_;
  bool pad_;
  std::string record_;
  size_t pos_ = 0;
  int read_ = 0;
  bool failed_ = false;
  long steps_ = 0;
};

}  // namespace

std::optional<RecordFormat> RecordFormat::parse(std::string_view text) {
  std::string compact;
  // Digits parted by blanks join: "A2 2" is read as width 22.
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    compact.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  RecordFormat format;
  Parser parser{compact};
  if (!parser.format(format.items_) || !hasField(format.items_)) return std::nullopt;
  for (size_t i = 0; i < format.items_.size(); ++i) {
    // Later groups overwrite earlier ones, so the last remains: index 1 for "(A2,2(1X,A1))".
    if (format.items_[i].kind == Item::Group) format.reversion_ = static_cast<int>(i);
  }
  return format;
}

RecordFormat::Result RecordFormat::read(const NextRecord& next, int count, std::span<Code> fields,
                                        bool padShort) const {
  Reader reader{next, count, fields, padShort};
  if (!reader.start()) return Result{false, 0};
  bool goOn = reader.walk(items_);
  // The items ran out with fields still to fill: a new record, from the last
  // top-level group on. A pass that fills nothing would never end.
  std::vector<Item> again;
  if (reversion_ >= 0) {
    again.push_back(items_[static_cast<size_t>(reversion_)]);
    for (size_t i = static_cast<size_t>(reversion_) + 1; i < items_.size(); ++i) again.push_back(items_[i]);
  }
  const std::vector<Item>& rest = reversion_ >= 0 ? again : items_;
  while (goOn && !reader.done() && !reader.failed()) {
    int before = reader.fieldsRead();
    if (!reader.newRecord()) break;
    goOn = reader.walk(rest);
    if (goOn && reader.fieldsRead() == before) break;
  }
  // Success depends on the count alone, so a failure after the last field does not spoil the
  // result.
  return Result{reader.done(), reader.fieldsRead()};
}

Code normaliseCode(Code code) {
  if (code.first == '0') code.first = ' ';
  if (code.second == ' ' && code.first != ' ') code = Code{' ', code.first};
  // Has to follow the first step: "0 " becomes two blanks there and " 0" here.
  if (code.first == ' ' && code.second == ' ') code.second = '0';
  return code;
}

}  // namespace korvel
