// What `korvel --stats` adds after the tables of a pair where the dataset
// has a family file (database/selection_descent.h), below the association
// within the sample parts or the control's codes (tabulate/cross_tab_strata.h),
// on the screen and in the output file alike:
//
//    Within language families (Cochran-Mantel-Haenszel): N = nnnn in kk strata
//      General association vvvv.vvv df dddd  p = p.pppp
//      Left out: s strata of a single case
//    One per family (1000 samples of nnnn): median p = p.pppp, p < 0.05 in nnn.n%
//
// The association within families is that of stats/stratified.h with
// each family a stratum (societies of no family left out, families of one
// society left out as strata of a single case); the samples are those of
// stats/one_per_family.h over the same cases (their codes not missing,
// their family known). Where the resampling cannot be done, one record says
// why (" One per family: not computed, ..."); where samples had fewer than
// 2 rows or columns, "   Left out: nnnn samples with fewer than 2 rows or
// columns" follows. Nothing at all where the dataset has no family file.
//
// One object serves one batch of tables; it reads the family file once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/session.h"
#include "database/selection_descent.h"
#include "stats/one_per_family.h"

namespace korvel {

class TablesPage;  // tabulate/tables_page.h

class WithinFamilies {
 public:
  // `page`: the page the tables go to, if they go to one.
  WithinFamilies(Session& session, TablesPage* page) : session_(session), page_(page) {}

  // As WithinStrata::afterPair, without the control variable.
  void afterPair(int rowVar, int colVar, std::span<const std::uint8_t> rowOf, std::span<const std::uint8_t> columnOf);

 private:
  Session& session_;
  TablesPage* page_;
  std::optional<SelectionDescent> descent_;
};

void appendOnePerFamilyRecords(const OnePerFamilyResult& result, std::vector<std::string>& records);

}  // namespace korvel
