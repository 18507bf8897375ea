// The fixed-width figures of the statistics records that the
// cross-tabulations and the maps show: one record built in place in a buffer
// of FigureLine::Capacity characters, and the two fields they share.
//
// Contract:
// - `fixed` rounds to the nearest, a tie to even (as printf rounds); a
//   figure that rounds to zero has no sign; a figure that does not fit its
//   field is shown as asterisks.
// - `p` shows a p value with 4 decimals in 7 columns, "<0.0001" below 0.0001,
//   and 1 for a value above 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace korvel {

// One record built in place, in a buffer filled with blanks beforehand:
// texts, numbers in fixed fields, blanks up to a column. Every record of the
// block is shorter than the buffer.
class FigureLine {
 public:
  static constexpr size_t Capacity = 128;  // every record of a block of figures is shorter

  explicit FigureLine(char* buffer) : buf_(buffer) { std::memset(buf_, ' ', Capacity); }
  FigureLine& text(std::string_view t) {
    std::memcpy(buf_ + n_, t.data(), t.size());
    n_ += t.size();
    return *this;
  }
  FigureLine& padTo(size_t column) {
    if (n_ < column) n_ = column;
    return *this;
  }
  // `value` right-justified in `width` columns, asterisks when it does not fit.
  FigureLine& whole(long value, int width) {
    const unsigned long magnitude =
        value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    return number(magnitude, 0, value < 0, width);
  }
  // `value` with `decimals` decimals right-justified in `width` columns; a
  // figure that rounds to zero has no sign.
  FigureLine& fixed(double value, int decimals, int width) {
    long scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    // Rounded to the nearest, a tie to even, as printf rounds.
    const double scaled = std::fabs(value) * static_cast<double>(scale);
    if (!(scaled < 1e15)) return stars(width);
    auto q = static_cast<long>(scaled + 0.5);
    if (static_cast<double>(q) - scaled == 0.5 && (q & 1) != 0) --q;
    return number(static_cast<unsigned long>(q), decimals, value < 0 && q != 0, width);
  }
  FigureLine& p(double value) {
    if (value < 0.0001) return text("<0.0001");
    return fixed(value > 1.0 ? 1.0 : value, 4, 7);
  }
  size_t size() const { return n_; }
  std::string str() const { return std::string(buf_, n_); }

 private:
  // The digits of `q` with a point before the last `decimals` of them (at
  // least one digit before it), a minus sign first if `negative`,
  // right-justified in `width` columns (0: no field, the figure as it is):
  // written from the field's end backwards, the blanks before it are there
  // already.
  FigureLine& number(unsigned long q, int decimals, bool negative, int width) {
    int digits = 1;
    for (unsigned long rest = q / 10; rest > 0; rest /= 10) ++digits;
    if (digits < decimals + 1) digits = decimals + 1;
    const int len = digits + (decimals > 0 ? 1 : 0) + (negative ? 1 : 0);
    if (width == 0) width = len;
    if (len > width) return stars(width);
    char* p = buf_ + n_ + width;
    for (int k = 0; k < digits; ++k) {
      if (k == decimals && decimals > 0) *--p = '.';
      *--p = static_cast<char>('0' + q % 10);
      q /= 10;
    }
    if (negative) *--p = '-';
    n_ += static_cast<size_t>(width);
    return *this;
  }
  FigureLine& stars(int width) {
    std::memset(buf_ + n_, '*', static_cast<size_t>(width));
    n_ += static_cast<size_t>(width);
    return *this;
  }

  char* buf_;
  size_t n_ = 0;
};

// A statistic with 3 decimals in `width` columns (asterisks when it does not fit).
std::string statisticField(double value, int width = 9);
// A p value in 7 columns: 4 decimals, "<0.0001" below 0.0001.
std::string pField(double p);

}  // namespace korvel
