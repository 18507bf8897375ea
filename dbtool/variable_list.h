// The listing of `korvel-db find` and `korvel-db variables`: one line per
// variable under a heading, in columns as wide as their widest entry
// (dataset, variable number, source ID, cases coded), the title last, in
// UTF-8; then a line that says how many variables were listed (without a
// variable, the heading is left out).
//
//   DATASET     VAR  SOURCE ID  CASES  TITLE
//   SAMPLE.DSC    9  V0-09        186  Dependence on fishing
//   1 variable
#pragma once

#include <string>
#include <vector>

#include "dbtool/catalogue.h"

namespace korvel::db {

// `none`: the last line when there is no variable.
std::vector<std::string> listingLines(const std::vector<CatalogueEntry>& variables, const std::string& none);

}  // namespace korvel::db
