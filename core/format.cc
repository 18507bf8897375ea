/*
 * Lays out numbers and texts in fixed columns for records, and counts and sizes for messages.
 * putRjust does the digit work: rjust sizes a string and lets it fill that, and rjustWide picks a
 * width and calls rjust. showCaseRows chooses the layout for a list, then showNumberRows joins
 * rjust fields and hands each full record to the console.
 */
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
      // The last column gets a digit even when nothing is left, so 0 gives "   0"; 42 gives '2',
      // '4', then two blanks.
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
  // Exactly w characters are written either way, with no terminator; -1000 in 4 columns needs 5,
  // so it becomes "****".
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

int digitsOf(long value) {
  int n = value < 0 ? 2 : 1;
  for (long m = value < 0 ? -value : value; m >= 10; m /= 10) ++n;
  return n;
}

std::string rjustWide(long value, int width, bool widen) {
  const int digits = digitsOf(value);
  return rjust(value, widen && digits >= width ? digits + 1 : width);
}

void showCaseRows(Console& console, std::span<const int> numbers, bool widen) {
  bool wide = false;
  // 9999 and -999 are the longest that leave a blank in 5 columns; one number beyond them widens
  // the whole list.
  if (widen)
    for (int n : numbers) wide = wide || n > 9999 || n < -999;
  if (wide) {
    showNumberRows(console, numbers, 13, 6);
  } else {
    showNumberRows(console, numbers);
  }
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

std::string grouped(unsigned long long n) {
  std::string digits = std::to_string(n);
  // Working from the right keeps the positions still to come valid: "1000000" becomes "1000,000",
  // then "1,000,000".
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

std::string bytesNamed(unsigned long long bytes) {
  constexpr unsigned long long MiB = 1ull << 20, GiB = 1ull << 30;
  if (bytes >= GiB && bytes % GiB == 0) return grouped(bytes / GiB) + " GiB";
  if (bytes >= MiB && bytes % MiB == 0) return grouped(bytes / MiB) + " MiB";
  return grouped(bytes) + " bytes";
}

}  // namespace korvel
