// Fixed-width layouts shared by every screen and file: right-justified
// numbers, padded texts and the "16 per line" rows of numbers.
#pragma once

#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace korvel {

class Console;

// `value` right-justified in `width` columns; a value that does not fit fills
// the field with asterisks.
std::string rjust(long value, int width);
// With `widen` (--large), a number that fills its field or needs more (no
// blank left before it) gets its digits and one blank before them;
// otherwise as rjust.
std::string rjustWide(long value, int width, bool widen);
// The digits (and sign) of `value`.
int digitsOf(long value);
// The same written at `at` (no string made); returns the end of the field.
// Used where many numbers go into one record, as in the tables' rows.
char* putRjust(char* at, long value, int width);
// The numbers 0 to 999 right-justified in 4 columns, one after the other.
extern const std::array<char, 1000 * 4> SmallNumbers4;
// putRjust() for a field of at least 4 columns, quicker for 0 to 999.
inline char* putRjust4(char* at, long value, int width) {
  if (value < 0 || value >= 1000 || width < 4) return putRjust(at, value, width);
  for (int i = 4; i < width; ++i) *at++ = ' ';
  std::memcpy(at, SmallNumbers4.data() + value * 4, 4);
  return at + 4;
}
// A count with a comma between every three digits from the right ("32,767"),
// as messages name their limits.
std::string grouped(unsigned long long n);

// A size in bytes as messages name their limits: "64 MiB" or "1 GiB" for a
// whole number of them, otherwise grouped bytes ("1,500 bytes").
std::string bytesNamed(unsigned long long bytes);

// `text` cut or blank-padded to exactly `width` characters.
std::string fit(std::string_view text, size_t width);
// `text` blank-padded to at least `width` characters (never cut).
std::string padTo(std::string_view text, size_t width);

// Records of numbers, `perLine` to a record, each in `width` columns.
void showNumberRows(Console& console, std::span<const int> numbers, int perLine = 16, int width = 5);
// A list of case numbers: 16 to a record in 5 columns; with `widen` (--large)
// and a number above 9999 in the list, 13 to a record in 6 columns.
void showCaseRows(Console& console, std::span<const int> numbers, bool widen);

}  // namespace korvel
