#include "tabulate/cross_tab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/code_table.h"
#include "core/format.h"
#include "core/input.h"
#include "database/variable_types.h"
#include "stats/table_statistics.h"
#include "tabulate/cross_tab_families.h"
#include "tabulate/cross_tab_statistics.h"
#include "tabulate/cross_tab_strata.h"
#include "tabulate/marginals.h"
#include "tabulate/tables_page.h"

namespace korvel {

namespace {

constexpr int MaxRowCodes = MaxDistinctCodes;  // rows: the first 30 distinct codes
constexpr int MaxColumnCodes = MaxCategories;  // columns: the first 18 categories

// The forms a table is printed in, by the digit the user types for it.
enum class TableFormat : char { Frequencies = '1', RowPercents = '2', RowMeans = '3' };

// Characters outside '1' to '3' give no format, so a blank answer to the second-format prompt
// means none.
std::optional<TableFormat> tableFormatOf(char digit) {
  if (digit < '1' || digit > '3') return std::nullopt;
  return static_cast<TableFormat>(digit);
}

struct Settings {
  TableFormat primary = TableFormat::Frequencies;
  std::optional<TableFormat> second;  // none when the answer names no format
  bool sameTable = false;             // means and standard deviations appended
  bool includeMissing = false;
};

struct Batch {
  std::vector<int> columns;
  std::vector<int> rows;
  int control = 0;  // variable number, 0 = none
  // Only pairs whose row stands later in its list than the column does in its own: places 1 to 3
  // give 2 by 1, 3 by 1 and 3 by 2.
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
    // Anything but a digit from 0 to 3 shows the whole list again.
    if (!digit || *digit < 0 || *digit > 3) continue;
    s.primary = *digit == 0 ? TableFormat::Frequencies : *tableFormatOf(static_cast<char>('0' + *digit));
    break;
  }
  console.stay(" Second Format <Rtrn> if none ?");
  s.second = tableFormatOf(readText(console, 1)[0]);
  // Row means as first format already print these figures, so the question is skipped and
  // sameTable stays false.
  if (s.primary != TableFormat::RowMeans) {
    console.stay(" Means and Std Devs same Table (Y/N<Rtrn>) ?");
    s.sameTable = readYesNo(console) == 'Y';
  }
  console.stay(" Include Missing Values in X-Tabs (Y/N<Rtrn>) ?");
  s.includeMissing = readYesNo(console) == 'Y';
  return s;
}

// Copies entries 1 to count; entry 0 of the list is not part of a selection. The copy is needed
// because the next prompt's answer arrives in the same list.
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
      ListEntry e = enterNumberList(session, session.variables(), count, mode, session.data.capacity.maxVars);
      if (e == ListEntry::Cancelled) return std::nullopt;
      if (e == ListEntry::AskAgain) continue;
      batch.columns = selection(session, count);
      step = 2;
    } else if (step == 2) {
      console.line(" Row Variable Number(s) <Rtn> for same");
      console.stay(" ?");
      int count = 0, mode = 0;
      ListEntry e = enterNumberList(session, session.variables(), count, mode, session.data.capacity.maxVars);
      if (e == ListEntry::Cancelled) return std::nullopt;
      if (e == ListEntry::AskAgain) {
        step = 1;
        continue;
      }
      batch.triangle = mode == 1;
      if (batch.triangle) {
        console.stay(" Press <Rtn> again to verify; or re-enter");
        mode = 0;
        e = enterNumberList(session, batch.columns, count, mode, session.data.capacity.maxVars);
        if (e == ListEntry::Cancelled) return std::nullopt;
        if (e == ListEntry::AskAgain) continue;
      }
      batch.rows = selection(session, count);
      step = 3;
    } else {
      console.line(" Control Variable Number <Rtn> if none");
      console.stay(" ?");
      int count = 0, mode = SingleVariableMode;
      ListEntry e = enterNumberList(session, session.variables(), count, mode, session.data.capacity.maxVars);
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

// For each case, the position of its code among a variable's distinct codes
// as a row (1..distinctCount) and as a column (1..categoryCount); 0 when the
// code is not among them. Worked out once per batch, so a table only adds up.
struct CaseIndexes {
  std::vector<std::uint8_t> row, column;
};

CaseIndexes indexCases(const Session& session, int variable) {
  const WorkingData& data = session.data;
  const MarginalsCache& cache = session.marginals;
  const int v = data.variableIndex(variable);
  const auto vi = static_cast<size_t>(v);
  const int distinct = cache.distinctCount[vi];
  const int categories = cache.categoryCount[vi];
  CaseIndexes out;
  out.row.assign(static_cast<size_t>(data.caseCount) + 1, 0);
  out.column.assign(static_cast<size_t>(data.caseCount) + 1, 0);
  for (int i = 1; i <= data.caseCount; ++i) {
    const Code cell = data.cell(i, v);
    int k = 1;
    while (k <= distinct && cache.distinctCodes[vi][static_cast<size_t>(k)] != cell) ++k;
    if (k > distinct) continue;
    out.row[static_cast<size_t>(i)] = static_cast<std::uint8_t>(k);
    // The categories are the first of the distinct codes, so a code at position 19 counts as a row
    // but leaves the column at 0.
    if (k <= categories) out.column[static_cast<size_t>(i)] = static_cast<std::uint8_t>(k);
  }
  return out;
}

// One table: counts of (row code, column code) for one pair and, with a
// control variable, one of its categories.
class Table {
 public:
  Table(Session& session, const Settings& settings, int rowVar, int colVar, int controlVar,
        const CaseIndexes& rowIndexes, const CaseIndexes& colIndexes)
      : session_(session),
        cache_(session.marginals),
        settings_(settings),
        rowVar_(rowVar),
        colVar_(colVar),
        controlVar_(controlVar),
        r_(static_cast<size_t>(session.data.variableIndex(rowVar))),
        c_(static_cast<size_t>(session.data.variableIndex(colVar))),
        k_(static_cast<size_t>(session.data.variableIndex(controlVar))),
        rowIndex_(rowIndexes.row.data()),
        colIndex_(colIndexes.column.data()) {}

  void count(int controlCategory) {
    const WorkingData& data = session_.data;
    const int rows = cache_.distinctCount[r_];
    const int cols = cache_.categoryCount[c_];
    // Row and column 0 collect the cases whose code is not shown.
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= cols; ++c) cells_[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
    const Code controlCode = controlVar_ ? cache_.distinctCodes[k_][static_cast<size_t>(controlCategory)] : Code{};
    leftOutColumns_ = leftOutRows_ = 0;
    for (int i = 1; i <= data.caseCount; ++i) {
      if (controlVar_ && data.cell(i, static_cast<int>(k_)) != controlCode) continue;
      ++cells_[rowIndex_[i]][colIndex_[i]];
      if (rowIndex_[i] == 0 || colIndex_[i] == 0) noteLeftOut(i);
    }
  }

  // The cases whose codes are both counted by the statistics but that the
  // table has no row or column for (a column code past the 18th, a row code
  // past the 30th).
  int leftOutColumns() const { return leftOutColumns_; }
  int leftOutRows() const { return leftOutRows_; }

  // The table's title (before the first control category's table) and the
  // control category's line.
  void printTitles(TableFormat format, int controlCategory, bool grid) {
    const bool include = settings_.includeMissing;
    if (grid && (!controlVar_ || controlCategory == (include ? 1 : 2))) {
      if (format == TableFormat::Frequencies) {
        const std::string title = " FREQUENCY TABLE OF VARIABLE" + rjust(rowVar_, 4) + " (ROWS)      BY VARIABLE " +
                                  rjust(colVar_, 4) + " (COLS)";
        session_.console.line(title);
        session_.output.toFile(" ");
        session_.output.toFile(title);
      } else {
        session_.output.both(" 100% OF EACH       VARIABLE" + rjust(rowVar_, 4) + "  ROW  %AGED BY VARIABLE " +
                             rjust(colVar_, 4) + "  COLS ");
      }
    }
    if (controlVar_)
      session_.output.both(" Var " + rjust(controlVar_, 4) +
                           " Control =" + cache_.distinctCodes[k_][static_cast<size_t>(controlCategory)].str());
  }

  // Counts of 1000 and more (--large) widen every cell of the table.
  void chooseCellWidth(TableFormat format, bool grid, int c0, int cols) {
    cellWidth_ = CountCell;
    if (!grid || format != TableFormat::Frequencies || !session_.data.capacity.large) return;
    int largest = 0;
    for (int r = 1; r <= cache_.distinctCount[r_]; ++r)
      for (int c = c0; c <= cols; ++c)
        largest = std::max(largest, cells_[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    cellWidth_ = countCellWidth(true, largest);
  }

  // Row r of the table: its counts, percents or mean and standard deviation.
  void printRow(TableFormat format, int r, int c0, int cols) {
    const auto& colCodes = cache_.distinctCodes[c_];
    const auto& rowCodes = cache_.distinctCodes[r_];
    const bool include = settings_.includeMissing;
    const bool grid = format != TableFormat::RowMeans;
    const bool numeric = format == TableFormat::RowMeans || settings_.sameTable;
    const auto ri = static_cast<size_t>(r);
    const auto shown = static_cast<size_t>(cols - c0 + 1);
    const std::span<const Code> codes(colCodes.data() + c0, shown);
    const std::span<const int> counts(cells_[ri].data() + c0, shown);
    // Frequencies need no sums of the row, percents of the cases shown
    // only its count.
    const bool summed = numeric || (format == TableFormat::RowPercents && !include);
    const RowStatistics stats = summed ? rowStatistics(codes, counts, numeric) : RowStatistics{};
    // The record is "     " + code + " " and the row's values, made in
    // one buffer: in the file it ends there, on the screen it goes on with
    // the means or a blank.
    char* end = line_.data();
    end = std::fill_n(end, 5, ' ');
    *end++ = rowCodes[ri].first;
    *end++ = rowCodes[ri].second;
    *end++ = ' ';
    if (format == TableFormat::RowMeans) {
      const std::string meanSd = fixed2(stats.mean, 7) + fixed2(stats.sd, 7);
      session_.output.both(std::string(line_.data(), end) + meanSd);
      return;
    }
    if (!grid) return;
    const int denominator = include ? rowFrequency(r) : static_cast<int>(stats.s);
    if (format == TableFormat::Frequencies) {
      for (int n : counts) end = putRjust4(end, n, cellWidth_);
    } else {
      for (int n : counts) end = putRjust4(end, roundedPercent(n, denominator), cellWidth_);
    }
    const auto length = static_cast<size_t>(end - line_.data());
    session_.output.toFile(std::string_view(line_.data(), length));
    if (settings_.sameTable) {
      const std::string meanSd = fixed2(stats.mean, 6) + fixed2(stats.sd, 6);
      session_.output.toFile(meanSd);
      session_.console.line(std::string(line_.data(), length) + meanSd);
    } else {
      *end++ = ' ';
      session_.console.line(std::string_view(line_.data(), length + 1));
    }
  }

  void print(TableFormat format, int controlCategory) {
    const int cols = cache_.categoryCount[c_];
    const int c0 = firstColumn();
    const bool grid = format != TableFormat::RowMeans;
    printTitles(format, controlCategory, grid);
    chooseCellWidth(format, grid, c0, cols);
    if (format == TableFormat::RowMeans) {
      session_.output.both("       MEAN   STD.DEV.");
    } else if (grid) {
      printHeading(c0, cols);
    }
    for (int r = 1; r <= cache_.distinctCount[r_]; ++r)
      if (rowShown(r)) printRow(format, r, c0, cols);
  }

  // The table as the page shows it: the shown columns and rows, with the
  // figures of every format asked.
  PageCrossTable pageTable(int controlCategory) const {
    PageCrossTable t;
    t.rowVariable = rowVar_;
    t.columnVariable = colVar_;
    t.controlVariable = controlVar_;
    if (controlVar_) t.controlCode = cache_.distinctCodes[k_][static_cast<size_t>(controlCategory)];
    const auto asked = [this](TableFormat f) { return settings_.primary == f || settings_.second == f; };
    const bool percents = asked(TableFormat::RowPercents);
    const bool means = asked(TableFormat::RowMeans) || settings_.sameTable;
    const int c0 = firstColumn();
    const int cols = cache_.categoryCount[c_];
    const auto shown = static_cast<size_t>(std::max(0, cols - c0 + 1));
    const std::span<const Code> codes(cache_.distinctCodes[c_].data() + c0, shown);
    t.columns.assign(codes.begin(), codes.end());
    for (int r = 1; r <= cache_.distinctCount[r_]; ++r) {
      if (!rowShown(r)) continue;
      const auto ri = static_cast<size_t>(r);
      const std::span<const int> counts(cells_[ri].data() + c0, shown);
      PageTableRow row;
      row.code = cache_.distinctCodes[r_][ri];
      row.counts.assign(counts.begin(), counts.end());
      for (int n : counts) row.total += n;
      if (percents) {
        // As the screen's row percentages (format 2).
        const RowStatistics st = rowStatistics(codes, counts, settings_.sameTable);
        const int denominator = settings_.includeMissing ? rowFrequency(r) : static_cast<int>(st.s);
        for (int n : counts) row.percents.push_back(roundedPercent(n, denominator));
      }
      if (means) {
        const RowStatistics st = rowStatistics(codes, counts, true);
        row.means = true;
        row.meanDefined = st.s > 0.0f;
        row.mean = st.mean;
        row.sd = st.sd;
      }
      t.rows.push_back(std::move(row));
    }
    return t;
  }

  // The counted cells with their codes, for the statistics.
  CountGrid grid() const {
    // Rows and columns start at position 1, so the cases gathered in row and column 0 stay out,
    // while a missing code at position 1 is passed on whatever includeMissing says.
    const int rows = cache_.distinctCount[r_];
    const int cols = cache_.categoryCount[c_];
    const std::span<const Code> rowCodes(cache_.distinctCodes[r_].data() + 1, static_cast<size_t>(rows));
    const std::span<const Code> colCodes(cache_.distinctCodes[c_].data() + 1, static_cast<size_t>(cols));
    return countGrid(rowCodes, colCodes,
                     [this](int r, int c) { return cells_[static_cast<size_t>(r + 1)][static_cast<size_t>(c + 1)]; });
  }

 private:
  void noteLeftOut(int i) {
    const WorkingData& data = session_.data;
    if (missingForStatistics(data.cell(i, static_cast<int>(r_))) ||
        missingForStatistics(data.cell(i, static_cast<int>(c_))))
      return;
    if (rowIndex_[i] == 0)
      ++leftOutRows_;
    else
      ++leftOutColumns_;
  }

  // The first column shown: the " ." column is left out when missing values
  // are.
  int firstColumn() const {
    const int cols = cache_.categoryCount[c_];
    const bool missingColumn = cols >= 1 && cache_.distinctCodes[c_][1] == MISSING;
    return !settings_.includeMissing && missingColumn ? 2 : 1;
  }
  // Whether row r is printed: without missing values, neither the " ." row
  // nor a row whose every case is missing on the column variable.
  bool rowShown(int r) const {
    if (settings_.includeMissing) return true;
    const auto ri = static_cast<size_t>(r);
    if (r == 1 && cache_.distinctCodes[r_][1] == MISSING) return false;
    const bool missingColumn = cache_.categoryCount[c_] >= 1 && cache_.distinctCodes[c_][1] == MISSING;
    return !(missingColumn && rowFrequency(r) == cells_[ri][1]);
  }

  // The marginal frequency of the row variable's r-th code.
  int rowFrequency(int r) const {
    // The 18th code's frequency is kept in a field of its own, so it must not be taken from
    // categoryFreq.
    if (r == MaxCategories) return cache_.eighteenthFreq[r_];
    return cache_.categoryFreq[r_][static_cast<size_t>(r)];
  }

  // The header cells, then the label line: pieces on the screen, one record
  // in the file with the closing bar in a field of two.
  void printHeading(int c0, int cols) {
    Console& console = session_.console;
    const std::string cell = headerCell(cellWidth_);
    const std::string separator = separatorPiece(cellWidth_);
    char header[8 + MaxColumnCodes * WideCountCell];
    char* end = std::fill_n(header, 8, ' ');
    for (int c = c0; c <= cols; ++c) end = std::copy(cell.begin(), cell.end(), end);
    session_.output.both(std::string_view(header, static_cast<size_t>(end - header)));
    // The labels: eight blanks, a piece per column and the bar, shown as one
    // text that stays on the line (as its pieces one after the other would).
    char labels[8 + MaxColumnCodes * WideCountCell + 2];
    end = std::fill_n(labels, 8, ' ');
    for (int c = c0; c <= cols; ++c) {
      end = std::copy(separator.begin(), separator.end(), end);
      const Code label = cache_.categoryLabel[c_][static_cast<size_t>(c)];
      *end++ = label.first;
      *end++ = label.second;
    }
    const auto length = static_cast<size_t>(end - labels);
    *end++ = '|';
    console.stay(std::string_view(labels, length + 1));
    console.line(settings_.sameTable ? " MEAN  S.D." : " ");
    if (cols - c0 + 1 == MaxColumnCodes) {
      // A full row of labels fills the record; the bar goes on the next one.
      session_.output.toFile(std::string_view(labels, length));
      session_.output.toFile(" |");
    } else {
      labels[length] = ' ';
      labels[length + 1] = '|';
      session_.output.toFile(std::string_view(labels, length + 2));
    }
    if (settings_.sameTable) session_.output.toFile(" MEAN  S.D.");
  }

  Session& session_;
  const MarginalsCache& cache_;
  const Settings& settings_;
  int rowVar_, colVar_, controlVar_;
  size_t r_, c_, k_;
  const std::uint8_t* rowIndex_;
  const std::uint8_t* colIndex_;
  // A row's record: its code and up to MaxColumnCodes values of 4 columns
  // (6 in a wide table, --large).
  std::array<char, 8 + MaxColumnCodes * WideCountCell + 1> line_;
  int cellWidth_ = CountCell;
  // count() clears the part a table uses before adding up.
  std::array<std::array<int, MaxColumnCodes + 1>, MaxRowCodes + 1> cells_;
  int leftOutColumns_ = 0;
  int leftOutRows_ = 0;
};

// A variable's marginal frequencies for the page, from the cache.
PageMarginal pageMarginal(const Session& session, int variable) {
  const MarginalsCache& cache = session.marginals;
  const auto v = static_cast<size_t>(session.data.variableIndex(variable));
  PageMarginal m;
  m.variable = variable;
  m.cases = session.data.caseCount;
  for (int k = 1; k <= cache.distinctCount[v]; ++k) {
    const auto ki = static_cast<size_t>(k);
    m.codes.push_back(cache.distinctCodes[v][ki]);
    // Slot 18 sums the later codes; the 18th has its own count.
    m.counts.push_back(k == MaxCategories ? cache.eighteenthFreq[v] : cache.categoryFreq[v][ki]);
  }
  return m;
}

void produceTables(Session& session, const Settings& settings, const Batch& batch, TablesPage* page) {
  const auto columns = static_cast<int>(batch.columns.size());
  const auto rows = static_cast<int>(batch.rows.size());
  const int controlCategories =
      batch.control ? session.marginals.categoryCount[static_cast<size_t>(session.data.variableIndex(batch.control))]
                    : 1;
  const bool second = settings.second && *settings.second != settings.primary;
  // Every variable of the batch is indexed once, by its position, whether it
  // is a row, a column or both.
  const auto positions = static_cast<size_t>(session.data.capacity.maxVars) + 1;
  std::vector<CaseIndexes> indexes(positions);
  std::vector<bool> indexed(positions, false);
  auto indexesOf = [&](int variable) -> const CaseIndexes& {
    const auto vi = static_cast<size_t>(session.data.variableIndex(variable));
    if (!indexed[vi]) {
      indexes[vi] = indexCases(session, variable);
      indexed[vi] = true;
    }
    return indexes[vi];
  };
  std::optional<CrossTabStatistics> statistics;
  if (session.stats) statistics.emplace(session, page);
  std::optional<WithinStrata> withinStrata;
  if (session.stats) withinStrata.emplace(session, page);
  std::optional<WithinFamilies> withinFamilies;
  if (session.stats) withinFamilies.emplace(session, page);
  for (int i = 0; i < columns - (batch.triangle ? 1 : 0); ++i) {
    for (int j = batch.triangle ? i + 1 : 0; j < rows; ++j) {
      const int col = batch.columns[static_cast<size_t>(i)];
      const int row = batch.rows[static_cast<size_t>(j)];
      if (col == row) continue;
      Table table(session, settings, row, col, batch.control, indexesOf(row), indexesOf(col));
      if (page) {
        for (int variable : {row, col, batch.control})
          if (variable) page->addMarginal(pageMarginal(session, variable));
      }
      for (int k = 1; k <= controlCategories; ++k) {
        table.count(k);
        if (page) page->addTable(table.pageTable(k));
        table.print(settings.primary, k);
        if (second) table.print(*settings.second, k);
        if (statistics) statistics->afterTable(table.grid(), table.leftOutRows(), table.leftOutColumns());
      }
      if (statistics) statistics->afterPair();
      if (withinStrata) {
        const std::span<const std::uint8_t> none;
        withinStrata->afterPair(row, col, batch.control, indexesOf(row).row, indexesOf(col).column,
                                batch.control ? std::span<const std::uint8_t>(indexesOf(batch.control).column) : none);
      }
      if (withinFamilies) withinFamilies->afterPair(row, col, indexesOf(row).row, indexesOf(col).column);
    }
  }
}

}  // namespace

std::string fixed2(float value, int width) {
  // The longest float needs 43 characters: a sign, 39 digits, the point and two decimals.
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
    if (p < ZeroPosition + LowestNumber || p > ZeroPosition + HighestNumber) continue;
    const int v = p - ZeroPosition;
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

namespace {

void tabulateBatches(Session& session, TablesPage* page) {
  const Settings settings = askSettings(session.console);
  while (true) {
    auto batch = askVariables(session);
    if (!batch) return;
    Console& console = session.console;
    console.line(" CROSS-TABULATION:");
    console.line(" ");
    console.line("                                  NUMBER OF OBSERVATIONS =" +
                 rjustWide(session.data.caseCount, 5, session.data.capacity.large));
    produceTables(session, settings, *batch, page);
  }
}

}  // namespace

void crossTabulate(Session& session, const CodebookLookup& labels) {
  if (!session.output.file || !isPageName(session.output.name)) {
    tabulateBatches(session, nullptr);
    return;
  }
  // The tables go to a page: the file receives no record, the page is
  // written when the tables end (also when the input ends part way).
  TablesPage page(pageHeadingOf(session, "tables"), pageAboutOf(session), labels, codeOrderLookup(session));
  std::optional<OutputFile> file = std::move(session.output.file);
  session.output.file.reset();
  auto finish = [&] {
    session.output.file = std::move(file);
    OutputFile& out = *session.output.file;
    page.write([&](std::string_view piece) {
      out.raw(piece);
      return !out.failed();
    });
    if (session.output.file->failed()) session.output.abandon();
  };
  try {
    tabulateBatches(session, &page);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

}  // namespace korvel
