// What `korvel --stats` adds to a cross-tabulation: the statistics records
// after each table (after its last format pass), on the screen and in the
// output file alike. Sessions without the option never reach it.
//
// One object serves one batch of tables. `afterTable` is called once per
// counted table, with the tables of a pair's control categories in order;
// `afterPair` once the last table of a pair is printed (the figures over the
// strata follow it, tabulate/cross_tab_strata.h).
#pragma once

#include <string>

#include "core/session.h"
#include "stats/table_statistics.h"

namespace korvel {

class TablesPage;  // tabulate/tables_page.h

class CrossTabStatistics {
 public:
  // `page`: the page the tables go to, if they go to one.
  CrossTabStatistics(Session& session, TablesPage* page) : session_(session), page_(page) {}

  // `leftOutRows` and `leftOutColumns`: the cases with codes the statistics
  // would count but that the table has no row (past its 30th code) or column
  // (past its 18th) for; a record under the statistics says how many.
  void afterTable(const CountGrid& grid, int leftOutRows = 0, int leftOutColumns = 0);
  void afterPair() {}

 private:
  void writeBlock(const CountGrid& grid);

  Session& session_;
  TablesPage* page_;
  std::string screen_, file_;  // a table's block as each sink gets it
};

}  // namespace korvel
