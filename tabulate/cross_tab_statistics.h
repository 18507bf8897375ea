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
#include "core/statistics.h"

namespace korvel {

class CrossTabStatistics {
 public:
  explicit CrossTabStatistics(Session& session) : session_(session) {}

  void afterTable(const CountGrid& grid);
  void afterPair() {}

 private:
  Session& session_;
  std::string screen_, file_;  // a table's block as each sink gets it
};

}  // namespace korvel
