// What `korvel --stats` adds after the tables of a pair: the association
// within strata (stats/stratified.h), stratified by the control
// variable's codes when the tables have a control variable and by the
// dataset's sample parts otherwise (tabulate/strata.h), on the screen and in
// the output file alike, after the pair's last statistics records.
//
// One object serves one batch of tables; it reads the sample parts the
// first time a pair without a control variable needs them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/session.h"
#include "tabulate/strata.h"

namespace korvel {

class TablesPage;  // tabulate/tables_page.h

class WithinStrata {
 public:
  // `page`: the page the tables go to, if they go to one.
  WithinStrata(Session& session, TablesPage* page) : session_(session), page_(page) {}

  // The pair of row variable `rowVar` and column variable `colVar`, with
  // `controlVar` (0 = none). `rowOf`, `columnOf` and `controlOf` give each
  // case's position among the row variable's distinct codes and among the
  // column and control variables' categories, as the tables were counted
  // (case positions from 1, [0] unused; 0 = not counted).
  void afterPair(int rowVar, int colVar, int controlVar, std::span<const std::uint8_t> rowOf,
                 std::span<const std::uint8_t> columnOf, std::span<const std::uint8_t> controlOf);

 private:
  Session& session_;
  TablesPage* page_;
  std::optional<CaseStrata> parts_;
  // The records of every table without a control variable when the parts
  // give no two strata to compare; empty otherwise.
  std::vector<std::string> partsRecords_;
};

}  // namespace korvel
