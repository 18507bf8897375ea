#include "core/statistics_records.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "core/format.h"

namespace korvel {

namespace {

constexpr size_t LabelEnd = 22;      // the indent of 3 and a label of 19
constexpr size_t PColumn = 39;       // where "p = " starts
constexpr size_t MeasureValue = 62;  // where the value field of phi, V or gamma starts

// One record built in place, in a buffer filled with blanks beforehand:
// texts, numbers in fixed fields, blanks up to a column. Every record of the
// block is shorter than the buffer.
class Line {
 public:
  explicit Line(char* buffer) : buf_(buffer) { std::memset(buf_, ' ', StatisticsRecords::Capacity); }
  Line& text(std::string_view t) {
    std::memcpy(buf_ + n_, t.data(), t.size());
    n_ += t.size();
    return *this;
  }
  Line& padTo(size_t column) {
    if (n_ < column) n_ = column;
    return *this;
  }
  // `value` right-justified in `width` columns, asterisks when it does not fit.
  Line& whole(long value, int width) {
    const unsigned long magnitude =
        value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    return number(magnitude, 0, value < 0, width);
  }
  // `value` with `decimals` decimals right-justified in `width` columns; a
  // figure that rounds to zero has no sign.
  Line& fixed(double value, int decimals, int width) {
    long scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    // Rounded to the nearest, a tie to even, as printf rounds.
    const double scaled = std::fabs(value) * static_cast<double>(scale);
    if (!(scaled < 1e15)) return stars(width);
    auto q = static_cast<long>(scaled + 0.5);
    if (static_cast<double>(q) - scaled == 0.5 && (q & 1) != 0) --q;
    return number(static_cast<unsigned long>(q), decimals, value < 0 && q != 0, width);
  }
  Line& p(double value) {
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
  Line& number(unsigned long q, int decimals, bool negative, int width) {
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
  Line& stars(int width) {
    std::memset(buf_ + n_, '*', static_cast<size_t>(width));
    n_ += static_cast<size_t>(width);
    return *this;
  }

  char* buf_;
  size_t n_ = 0;
};

}  // namespace

std::string statisticField(double value, int width) {
  char buffer[StatisticsRecords::Capacity];
  return Line(buffer).fixed(value, 3, width).str();
}

std::string pField(double p) {
  char buffer[StatisticsRecords::Capacity];
  return Line(buffer).p(p).str();
}

StatisticsRecords::StatisticsRecords(const TableStatistics& st) {
  // Each record in the next slot of the buffer; `done` counts it.
  const auto next = [this] { return Line(text_[count_]); };
  const auto done = [this](const Line& line) { length_[count_++] = line.size(); };
  const auto only = [&](std::string_view record) { done(next().text(record)); };
  switch (st.reason) {
    case NoStatisticsReason::None:
      break;
    case NoStatisticsReason::FewRows:
      only(" no statistics: fewer than 2 rows with non-missing cases");
      return;
    case NoStatisticsReason::FewColumns:
      only(" no statistics: fewer than 2 columns with non-missing cases");
      return;
    case NoStatisticsReason::FewRowsAndColumns:
      only(" no statistics: fewer than 2 rows and columns with non-missing cases");
      return;
  }
  done(next()
           .text(" Statistics: N =")
           .whole(st.n, st.n > 999 ? digitsOf(st.n) + 1 : 4)  // wider only past 999 (--large)
           .text(" in")
           .whole(st.rows, 3)
           .text(" rows x")
           .whole(st.columns, 3)
           .text(" columns"));
  // The chi-square tests on the left, the measures of association beside them.
  auto chiSquare = [&](std::string_view label, double value, double p) {
    Line line = next();
    line.text("   ").text(label).padTo(LabelEnd).fixed(value, 3, 8).text(" df").whole(st.df, 4).text("  p = ").p(p);
    return line;
  };
  auto measure = [](Line& line, std::string_view label, double value) {
    line.text("  ").text(label).padTo(MeasureValue).fixed(value, 3, 7);
  };
  Line pearson = chiSquare("Pearson chi-square", st.pearson, st.pearsonP);
  measure(pearson, st.phi ? "Phi" : "Cramer's V", st.cramersV);
  done(pearson);
  Line ratio = chiSquare("Likelihood ratio", st.likelihoodRatio, st.likelihoodRatioP);
  if (st.gamma) {
    measure(ratio, "Gamma", *st.gamma);
    ratio.text("  ASE").fixed(*st.gammaAse, 3, 6);
  }
  done(ratio);
  if (!st.gamma && (!st.rowsNumeric || !st.columnsNumeric)) {
    const char* which = !st.rowsNumeric && !st.columnsNumeric ? "row and column" : !st.rowsNumeric ? "row" : "column";
    done(next().text("   Gamma left out: the ").text(which).text(" codes are not all numbers"));
  }
  if (st.fisherP) done(next().text("   Fisher's exact test, 2-sided").padTo(PColumn).text("p = ").p(*st.fisherP));
  if (st.smallExpected > 0) {
    const int cells = st.rows * st.columns;
    done(next()
             .text("   Warning:")
             .whole(st.smallExpected, 3)
             .text(" of")
             .whole(cells, 4)
             .text(" cells (")
             .fixed(100.0 * st.smallExpected / cells, 1, 0)
             .text("%) have expected counts below 5, min")
             .fixed(st.minimumExpected, 3, 7));
  }
}

void writeStatisticsRecords(const TableStatistics& st, const std::function<void(std::string_view)>& put) {
  const StatisticsRecords records(st);
  for (size_t k = 0; k < records.size(); ++k) put(records[k]);
}

void appendStatisticsRecords(const TableStatistics& st, std::vector<std::string>& records) {
  writeStatisticsRecords(st, [&](std::string_view record) { records.emplace_back(record); });
}

}  // namespace korvel
