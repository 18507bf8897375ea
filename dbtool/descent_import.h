// korvel-db import: the language families of the societies, from their
// glottocodes through the Glottolog catalogue (dbtool/glottolog.h).
//
// Contract:
// - `addLanguageFamilies` does nothing when the source names no glottocodes
//   (in.glottocodeColumn false). Otherwise it looks up each society's
//   glottocode (letter case ignored): a dialect counts as its language, an
//   isolate (or a language of a pseudo-family) as a family of its own, and a
//   missing or unknown glottocode as no family. When some society has a
//   family, in.descent gets one entry a society and the dataset a last
//   variable "Language family": codes 1, 2, ... in order of family size
//   (the largest first, equal sizes by name), value labels the family names,
//   " ." for no family; beyond 98 families the smaller ones share code 99.
//   The variable is not added when the dataset already has 2,000.
// - Every society left without a family, every dialect counted as its
//   language and the families found go into `changes`, one line each.
// - `familyFileBytes` is the family file of in.descent (database/descent.h),
//   lines ending in CR LF, names in the program's character set.
#pragma once

#include <string>
#include <vector>

#include "dbtool/charset.h"
#include "dbtool/cldf.h"
#include "dbtool/glottolog.h"

namespace korvel::db {

inline constexpr int MaxFamilyCodes = 99;

void addLanguageFamilies(CldfDataset& in, const GlottologCatalogue& catalogue, std::vector<std::string>& changes);

std::string familyFileBytes(const CldfDataset& in, TextLog& log);

}  // namespace korvel::db
