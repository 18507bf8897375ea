/*
 * Lays out numbers and texts in fixed-width columns by building new strings, and prints rows of
 * numbers by joining rjust fields into one record per console line.
 */
#include "core/format.h"

#include "core/console.h"

namespace korvel {

std::string rjust(long value, int width) {
  std::string digits = std::to_string(value);
  // A minus sign takes a column too: -1234 in width 4 gives ****.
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
  // A last row shorter than perLine is still pending here; an empty list shows no line.
  if (inLine > 0) console.line(record);
}

}  // namespace korvel
