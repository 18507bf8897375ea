#include "core/format.h"

#include <algorithm>
#include <charconv>

#include "core/console.h"

namespace korvel {

namespace {

constexpr std::array<char, 1000 * 4> smallNumbers() {
  std::array<char, 1000 * 4> text{};
  for (int n = 0; n < 1000; ++n) {
    char* field = text.data() + n * 4;
    int rest = n;
    for (int i = 3; i >= 0; --i) {
      field[i] = i == 3 || rest > 0 ? static_cast<char>('0' + rest % 10) : ' ';
      rest /= 10;
    }
  }
  return text;
}

}  // namespace

const std::array<char, 1000 * 4> SmallNumbers4 = smallNumbers();

char* putRjust(char* at, long value, int width) {
  char digits[24];
  const auto n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  const int w = width > 0 ? width : 0;
  if (n > w) return std::fill_n(at, w, '*');
  at = std::fill_n(at, w - n, ' ');
  return std::copy(digits, digits + n, at);
}

std::string rjust(long value, int width) {
  std::string text(static_cast<size_t>(width > 0 ? width : 0), ' ');
  putRjust(text.data(), value, width);
  return text;
}

std::string fit(std::string_view text, size_t width) {
  std::string out{text.substr(0, width)};
  out.resize(width, ' ');
  return out;
}

std::string padTo(std::string_view text, size_t width) {
  std::string out{text};
  if (out.size() < width) out.resize(width, ' ');
  return out;
}

void showNumberRows(Console& console, std::span<const int> numbers, int perLine, int width) {
  std::string record;
  int inLine = 0;
  for (int n : numbers) {
    record += rjust(n, width);
    if (++inLine == perLine) {
      console.line(record);
      record.clear();
      inLine = 0;
    }
  }
  if (inLine > 0) console.line(record);
}

}  // namespace korvel
