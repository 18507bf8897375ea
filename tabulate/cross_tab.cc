#include "tabulate/cross_tab.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/format.h"
#include "core/input.h"
#include "tabulate/code_table.h"
#include "tabulate/marginals.h"

namespace korvel {

namespace {

constexpr int MaxRowCodes = MaxDistinctCodes;  // rows: the first 30 distinct codes
constexpr int MaxColumnCodes = MaxCategories;  // columns: the first 18 categories

struct Settings {
  char primary = '1';
  char second = ' ';
  bool sameTable = false;  // means and standard deviations appended
  bool includeMissing = false;
};

struct Batch {
  std::vector<int> columns;
  std::vector<int> rows;
  int control = 0;  // variable number, 0 = none
  bool triangle = false;
};

Settings askSettings(Console& console) {
  Settings s;
  while (true) {
    console.line(" Choose one of the following:");
    console.line(" 1. Frequencies");
    console.line(" 2. Row Percentages");
    console.line(" 3. Row Means and Standard Deviations for Column Values");
    console.line(" ");
    // One digit; Return (and so 0) means frequencies.
    auto digit = parseNumber(console.answer(), 1);
    if (!digit || *digit < 0 || *digit > 3) continue;
    s.primary = static_cast<char>('0' + (*digit == 0 ? 1 : *digit));
    break;
  }
  console.stay(" Second Format <Rtrn> if none ?");
  s.second = readText(console, 1)[0];
  if (s.primary == '1' || s.primary == '2') {
    console.stay(" Means and Std Devs same Table (Y/N<Rtrn>) ?");
    s.sameTable = readYesNo(console) == 'Y';
  }
  console.stay(" Include Missing Values in X-Tabs (Y/N<Rtrn>) ?");
  s.includeMissing = readYesNo(console) == 'Y';
  return s;
}

std::vector<int> selection(const Session& session, int count) {
  const auto& list = session.data.selectionList;
  return std::vector<int>(list.begin() + 1, list.begin() + 1 + count);
}

// The column, row and control prompts; nothing when the user leaves with -1.
std::optional<Batch> askVariables(Session& session) {
  Console& console = session.console;
  Batch batch;
  int step = 1;
  while (true) {
    if (step == 1) {
      batch = Batch{};
      console.line(" <Rtn> for all; <-1> to Exit; <-2> to List Variables");
      console.line(" Column Variable Number(s) / Ranges (e.g., 27, 8,-15)");
      console.stay(" ?");
      int count = 0, mode = 0;
      ListEntry e = enterNumberList(session, session.variables(), count, mode, MaxVars);
      if (e == ListEntry::Cancelled) return std::nullopt;
      if (e == ListEntry::AskAgain) continue;
      batch.columns = selection(session, count);
      step = 2;
    } else if (step == 2) {
      console.line(" Row Variable Number(s) <Rtn> for same");
      console.stay(" ?");
      int count = 0, mode = 0;
      ListEntry e = enterNumberList(session, session.variables(), count, mode, MaxVars);
      if (e == ListEntry::Cancelled) return std::nullopt;
      if (e == ListEntry::AskAgain) {
        step = 1;
        continue;
      }
      batch.triangle = mode == 1;
      if (batch.triangle) {
        console.stay(" Press <Rtn> again to verify; or re-enter");
        mode = 0;
        e = enterNumberList(session, batch.columns, count, mode, MaxVars);
        if (e == ListEntry::Cancelled) return std::nullopt;
        if (e == ListEntry::AskAgain) continue;
      }
      batch.rows = selection(session, count);
      step = 3;
    } else {
      console.line(" Control Variable Number <Rtn> if none");
      console.stay(" ?");
      int count = 0, mode = SingleVariableMode;
      ListEntry e = enterNumberList(session, session.variables(), count, mode, MaxVars);
      if (e == ListEntry::Cancelled) return std::nullopt;
      if (e == ListEntry::AskAgain) {
        step = 2;
        continue;
      }
      batch.control = count > 0 ? session.data.selectionList[1] : 0;
      return batch;
    }
  }
}

// One table: counts of (row code, column code) for one pair and, with a
// control variable, one of its categories.
class Table {
 public:
  Table(Session& session, const Settings& settings, int rowVar, int colVar, int controlVar)
      : session_(session),
        cache_(session.marginals),
        settings_(settings),
        rowVar_(rowVar),
        colVar_(colVar),
        controlVar_(controlVar),
        r_(static_cast<size_t>(session.data.variableIndex(rowVar))),
        c_(static_cast<size_t>(session.data.variableIndex(colVar))),
        k_(static_cast<size_t>(session.data.variableIndex(controlVar))) {}

  void count(int controlCategory) {
    const WorkingData& data = session_.data;
    const int rows = cache_.distinctCount[r_];
    const int cols = cache_.categoryCount[c_];
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= cols; ++c) cells_[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
    const Code controlCode = controlVar_ ? cache_.distinctCodes[k_][static_cast<size_t>(controlCategory)] : Code{};
    for (int i = 1; i <= data.caseCount; ++i) {
      if (controlVar_ && data.cell(i, static_cast<int>(k_)) != controlCode) continue;
      const int c = find(cache_.distinctCodes[c_], cols, data.cell(i, static_cast<int>(c_)));
      if (c == 0) continue;
      const int r = find(cache_.distinctCodes[r_], rows, data.cell(i, static_cast<int>(r_)));
      if (r == 0) continue;
      ++cells_[static_cast<size_t>(r)][static_cast<size_t>(c)];
    }
  }

  void print(char format, int controlCategory) {
    const auto& colCodes = cache_.distinctCodes[c_];
    const bool include = settings_.includeMissing;
    const int cols = cache_.categoryCount[c_];
    const bool missingColumn = cols >= 1 && colCodes[1] == MISSING;
    const int c0 = !include && missingColumn ? 2 : 1;
    const bool grid = format == '1' || format == '2';

    if (grid && (!controlVar_ || controlCategory == (include ? 1 : 2))) {
      if (format == '1') {
        const std::string title = " FREQUENCY TABLE OF VARIABLE" + rjust(rowVar_, 4) + " (ROWS)      BY VARIABLE " +
                                  rjust(colVar_, 4) + " (COLS)";
        session_.console.line(title);
        session_.toFile(" ");
        session_.toFile(title);
      } else {
        session_.both(" 100% OF EACH       VARIABLE" + rjust(rowVar_, 4) + "  ROW  %AGED BY VARIABLE " +
                      rjust(colVar_, 4) + "  COLS ");
      }
    }
    if (controlVar_)
      session_.both(" Var " + rjust(controlVar_, 4) + " Control =" +
                    cache_.distinctCodes[k_][static_cast<size_t>(controlCategory)].str());
    if (format == '3') {
      session_.both("       MEAN   STD.DEV.");
    } else if (grid) {
      printHeading(c0, cols);
    }

    const auto& rowCodes = cache_.distinctCodes[r_];
    const int rows = cache_.distinctCount[r_];
    const bool numeric = format == '3' || settings_.sameTable;
    for (int r = 1; r <= rows; ++r) {
      const auto ri = static_cast<size_t>(r);
      if (!include && r == 1 && rowCodes[1] == MISSING) continue;
      if (!include && missingColumn && rowFrequency(r) == cells_[ri][1]) continue;
      std::vector<Code> codes;
      std::vector<int> counts;
      for (int c = c0; c <= cols; ++c) {
        codes.push_back(colCodes[static_cast<size_t>(c)]);
        counts.push_back(cells_[ri][static_cast<size_t>(c)]);
      }
      const RowStatistics stats = rowStatistics(codes, counts, numeric);
      const std::string lead = "     " + rowCodes[ri].str() + " ";
      if (format == '3') {
        session_.both(lead + fixed2(stats.mean, 7) + fixed2(stats.sd, 7));
        continue;
      }
      if (!grid) continue;
      const int denominator = include ? rowFrequency(r) : static_cast<int>(stats.s);
      std::string values;
      session_.console.stay(lead);
      for (int n : counts) {
        const std::string value = rjust(format == '1' ? n : roundedPercent(n, denominator), 4);
        session_.console.stay(value);
        values += value;
      }
      const std::string meanSd = fixed2(stats.mean, 6) + fixed2(stats.sd, 6);
      session_.console.line(settings_.sameTable ? meanSd : " ");
      session_.toFile(lead + values);
      if (settings_.sameTable) session_.toFile(meanSd);
    }
  }

 private:
  static int find(const std::array<Code, MaxDistinctCodes + 1>& codes, int n, Code cell) {
    for (int i = 1; i <= n; ++i)
      if (codes[static_cast<size_t>(i)] == cell) return i;
    return 0;
  }

  // The marginal frequency of the row variable's r-th code.
  int rowFrequency(int r) const {
    if (r == MaxCategories) return cache_.eighteenthFreq[r_];
    return cache_.categoryFreq[r_][static_cast<size_t>(r)];
  }

  // The header cells, then the label line: pieces on the screen, one record
  // in the file with the closing bar in a field of two.
  void printHeading(int c0, int cols) {
    Console& console = session_.console;
    std::string header(8, ' ');
    for (int c = c0; c <= cols; ++c) header += HeaderCell;
    session_.both(header);
    std::string labels(8, ' ');
    console.stay(labels);
    for (int c = c0; c <= cols; ++c) {
      const std::string piece = std::string(SeparatorPiece) + cache_.categoryLabel[c_][static_cast<size_t>(c)].str();
      labels += piece;
      console.stay(piece);
    }
    console.stay("|");
    console.line(settings_.sameTable ? " MEAN  S.D." : " ");
    if (cols - c0 + 1 == MaxColumnCodes) {
      // A full row of labels fills the record; the bar goes on the next one.
      session_.toFile(labels);
      session_.toFile(" |");
    } else {
      session_.toFile(labels + " |");
    }
    if (settings_.sameTable) session_.toFile(" MEAN  S.D.");
  }

  Session& session_;
  const MarginalsCache& cache_;
  const Settings& settings_;
  int rowVar_, colVar_, controlVar_;
  size_t r_, c_, k_;
  std::array<std::array<int, MaxColumnCodes + 1>, MaxRowCodes + 1> cells_{};
};

void produceTables(Session& session, const Settings& settings, const Batch& batch) {
  const auto columns = static_cast<int>(batch.columns.size());
  const auto rows = static_cast<int>(batch.rows.size());
  const int controlCategories =
      batch.control ? session.marginals.categoryCount[static_cast<size_t>(session.data.variableIndex(batch.control))]
                    : 1;
  const bool second = (settings.second == '1' || settings.second == '2' || settings.second == '3') &&
                      settings.second != settings.primary;
  for (int i = 0; i < columns - (batch.triangle ? 1 : 0); ++i) {
    for (int j = batch.triangle ? i + 1 : 0; j < rows; ++j) {
      const int col = batch.columns[static_cast<size_t>(i)];
      const int row = batch.rows[static_cast<size_t>(j)];
      if (col == row) continue;
      Table table(session, settings, row, col, batch.control);
      for (int k = 1; k <= controlCategories; ++k) {
        table.count(k);
        table.print(settings.primary, k);
        if (second) table.print(settings.second, k);
      }
    }
  }
}

}  // namespace

std::string fixed2(float value, int width) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.2f", width, static_cast<double>(value));
  std::string text = buffer;
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<size_t>(width), '*');
  return text;
}

RowStatistics rowStatistics(std::span<const Code> codes, std::span<const int> counts, bool numeric) {
  RowStatistics st;
  for (size_t c = 0; c < codes.size(); ++c) {
    if (codes[c] == MISSING) continue;
    const int n = counts[c];
    if (!numeric) {
      st.s += static_cast<float>(n);
      continue;
    }
    const int p = codeTablePosition(codes[c]);
    if (p < 2 || p > 110) continue;
    const int v = p - 11;
    st.sx += static_cast<float>(n * v);
    st.sxx += static_cast<float>(n * v * v);
    st.s += static_cast<float>(n);
  }
  if (st.s > 0.0f) st.mean = st.sx / st.s;
  if (st.s > 1.0f) {
    const float variance = (st.sxx - st.sx * st.sx / st.s) / (st.s - 1.0f);
    st.sd = variance > 0.0f ? std::sqrt(variance) : 0.0f;
  }
  return st;
}

void crossTabulate(Session& session) {
  const Settings settings = askSettings(session.console);
  while (true) {
    auto batch = askVariables(session);
    if (!batch) return;
    Console& console = session.console;
    console.line(" CROSS-TABULATION:");
    console.line(" ");
    console.line("                                  NUMBER OF OBSERVATIONS =" + rjust(session.data.caseCount, 5));
    produceTables(session, settings, *batch);
  }
}

}  // namespace korvel
