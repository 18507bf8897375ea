#include "core/format.h"

#include "core/console.h"

namespace korvel {

std::string rjust(long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) > width) return std::string(static_cast<size_t>(width), '*');
  return std::string(static_cast<size_t>(width) - digits.size(), ' ') + digits;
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

}  // namespace korvel
