// The tables of one cross-tabulation as a web page: when the output file
// named at the main menu ends in .htm or .html (any letter case), the tables
// of that visit go to one self-contained page (core/page.h: its style,
// colours and escaping) in place of the file's records. The screen is what
// it is for any output file.
//
// The page: a heading with the dataset (its title in KORVEL.DIR) and the
// selection; then the marginal frequencies of every variable the tables use
// (row, column and control variables, in the order they first come), each
// with its codes, value labels, counts and percentages of the cases and a
// bar chart of the counts; then every cross-tabulation in the order the
// program counted it (a control variable's tables one under another), each a
// figure: its number, the row and column variables' numbers and titles, the
// control variable's code and label, a table of the codes with their value
// labels, the counts, each row's total, the row percentages when a format
// asks for them and the row means and standard deviations when a format or
// the same-table answer asks for them (figures as the screen shows them), a
// chart of stacked bars of the row percentages (one bar per row code, a key
// of the column codes' labels), and, with --stats, the statistics as a
// small table with one sentence each on what the figure says.
//
// Contract:
// - The tables are added while the visit runs (addTable, addStatistics);
//   write() renders them all at the end, handing the page on one figure at a
//   time, so that a page of many tables is never held whole in memory, and
//   makes no more of it once `put` says the page's file has failed (a full
//   disk does not wait for thousands of tables that go nowhere); html() is
//   the same page as one string. Nothing is read or written here
//   beyond the labels and orders looked up through the lookups given.
// - addStatistics() adds its block to the last table added (a block given
//   before any table is dropped), so every producer of statistics records
//   can add its figures in this general form.
// - Every text from the database is escaped; the page is well-formed XML.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codebook_state.h"
#include "core/page.h"
#include "core/working_data.h"
#include "stats/one_per_family.h"
#include "stats/stratified.h"
#include "stats/table_statistics.h"
#include "tabulate/stratified_records.h"

namespace korvel {

struct Session;

// One figure of a statistics block and one sentence on what it says. Texts
// are plain UTF-8 (escaped on the page).
struct PageStatistic {
  std::string figure;  // "Pearson chi-square"
  std::string value;   // "12.345 (df 4, p = 0.0150)"
  std::string sentence;
};

struct PageStatistics {
  std::string title;                // "Statistics", "Within the control's codes", ...
  std::vector<PageStatistic> rows;  // may be empty, with a note saying why
  std::vector<std::string> notes;
};

// The statistics of one table, and of the association within strata, in the
// page's form.
PageStatistics pageStatistics(const TableStatistics& s);
PageStatistics pageStatistics(const CmhResult& r, StrataSource source);
PageStatistics pageStatistics(const OnePerFamilyResult& r);

// One row of a cross-tabulation as the page shows it.
struct PageTableRow {
  Code code;
  std::vector<int> counts;    // one per shown column
  int total = 0;              // the row's cases in the shown columns
  std::vector<int> percents;  // as the screen's row percentages; empty when not asked
  bool means = false;         // mean and sd asked
  bool meanDefined = false;   // some case of the row has a column code that is a number
  float mean = 0.0f, sd = 0.0f;
};

struct PageCrossTable {
  int rowVariable = 0;
  int columnVariable = 0;
  int controlVariable = 0;  // 0: none
  Code controlCode;
  std::vector<Code> columns;  // the shown columns' codes
  std::vector<PageTableRow> rows;
  std::vector<PageStatistics> statistics;
};

struct PageMarginal {
  int variable = 0;
  int cases = 0;  // the cases selected
  std::vector<Code> codes;
  std::vector<int> counts;
};

class TablesPage {
 public:
  // `heading` names the page, `about` says what data it shows (code page
  // 437 both); `labels` gives the value labels and `order` the order of a
  // variable's codes.
  TablesPage(std::string heading, std::string about, CodebookLookup labels = {}, OrderLookup order = {})
      : heading_(std::move(heading)), about_(std::move(about)), labels_(std::move(labels)), order_(std::move(order)) {}

  // The marginals of a variable, kept once: later calls for it are passed over.
  void addMarginal(PageMarginal marginal);
  void addTable(PageCrossTable table) { tables_.push_back(std::move(table)); }
  void addStatistics(PageStatistics statistics);

  const std::vector<PageCrossTable>& tables() const { return tables_; }
  // The page, handed to `put` in pieces in their order while `put` returns
  // true.
  void write(const std::function<bool(std::string_view)>& put);
  std::string html();

 private:
  const std::optional<CodebookEntry>& entry(int variable);
  CodeOrder orderOf(int variable) const { return order_ ? order_(variable) : CodeOrder::Unknown; }
  std::string label(int variable, Code code);
  std::string variableTitle(int variable);
  std::string marginalFigure(const PageMarginal& m, int number);
  std::string crossFigure(const PageCrossTable& t, int number);
  // The parts of a cross-tabulation's figure.
  std::string crossHeading(const PageCrossTable& t, int number);
  std::string crossCounts(const PageCrossTable& t);
  static std::string crossChart(const PageCrossTable& t, const std::string& id, const CodeColours& colours);

  std::string heading_, about_;
  CodebookLookup labels_;
  OrderLookup order_;
  std::vector<PageMarginal> marginals_;
  std::vector<PageCrossTable> tables_;
  std::map<int, std::optional<CodebookEntry>> codebook_;
};

// The heading and the line about the data for the session's page of `what`
// ("tables"): the dataset, its title in KORVEL.DIR, the cases selected and
// the working variables.
std::string pageHeadingOf(const Session& session, const std::string& what);
std::string pageAboutOf(const Session& session);

}  // namespace korvel
