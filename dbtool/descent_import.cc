/*
 * Finds the language family of each society of a dataset from its glottocode, and adds the result
 * as a variable. addLanguageFamilies runs the steps: findFamilies looks up the codes and groups
 * the societies, the groups are sorted by size, reportFamilies describes them and
 * addFamilyVariable numbers them in that order. The sort must come before the last two, which both
 * rely on the largest family being first. familyFileBytes later writes the descent stored in the
 * dataset as lines of text.
 */
#include "dbtool/descent_import.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/format.h"
#include "core/layout.h"

namespace korvel::db {

namespace {

std::string plural(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Holds its societies as indexes into the dataset's list, so that list must not be reordered while
// families are in use.
struct Family {
  std::string code, name;
  bool ownFamily = false;
  std::vector<size_t> societies;
};

// Tries FAMILY, then FAMILY2, FAMILY3 and so on until no variable has the id, so a dataset with
// its own FAMILY keeps it.
std::string freeVariableId(const CldfDataset& in) {
  for (int k = 1;; ++k) {
    std::string id = k == 1 ? "FAMILY" : "FAMILY" + std::to_string(k);
    if (std::none_of(in.variables.begin(), in.variables.end(), [&](const Variable& v) { return v.id == id; }))
      return id;
  }
}

// Each society's descent from its glottocode, and the families they fall in.
struct FamiliesFound {
  std::vector<SocietyDescent> descent;
  std::vector<Family> families;  // in the order first met
  size_t none = 0, dialects = 0;
  std::vector<std::string> unknown;  // the report's lines on glottocodes Glottolog does not list
};

FamiliesFound findFamilies(const CldfDataset& in, const GlottologCatalogue& catalogue) {
  FamiliesFound out;
  // One entry for each society, at the same index, including those for which no family is found.
  out.descent.resize(in.societies.size());
  std::map<std::string, size_t> familyAt;
  for (size_t s = 0; s < in.societies.size(); ++s) {
    const Society& society = in.societies[s];
    std::string code = trim(society.glottocode);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SocietyDescent& d = out.descent[s];
    // Set before the lookup, so a code Glottolog does not list is still kept. One longer than 8
    // characters is left blank here but is looked up and reported in full.
    d.glottocode = code.size() <= 8 ? code : "";
    if (code.empty()) {
      ++out.none;
      continue;
    }
    const auto found = catalogue.lookup(code);
    if (!found) {
      out.unknown.push_back(in.societiesFile + ":" + std::to_string(society.line) + ": society " + society.id +
                            " has the glottocode \"" + society.glottocode +
                            "\", which Glottolog does not list: no family");
      continue;
    }
    if (found->dialect) ++out.dialects;
    d.language = found->language;
    d.languageName = found->languageName;
    d.family = found->family;
    d.familyName = found->familyName;
    d.path = found->path;
    // The index offered is the place the family would take if it is new; for a family met before,
    // emplace changes nothing and gives back the place it has.
    auto [at, added] = familyAt.emplace(d.family, out.families.size());
    if (added) out.families.push_back({d.family, d.familyName, found->ownFamily, {}});
    out.families[at->second].societies.push_back(s);
  }
  return out;
}

// The report's lines on the families found (the largest first).
void reportFamilies(const CldfDataset& in, const FamiliesFound& found, std::vector<std::string>& changes) {
  const std::vector<Family>& families = found.families;
  size_t withFamily = 0, isolates = 0;
  for (const Family& f : families) {
    withFamily += f.societies.size();
    isolates += f.ownFamily;
  }
  changes.push_back(
      "language families (Glottolog 5.1): " + std::to_string(withFamily) + " of " +
      plural(in.societies.size(), "society", "societies") + " in " + plural(families.size(), "family", "families") +
      (isolates ? " (" + plural(isolates, "isolate", "isolates") + " among them)" : "") + ", the largest " +
      families.front().name + " with " + std::to_string(families.front().societies.size()));
  if (found.dialects > 0)
    changes.push_back(plural(found.dialects, "glottocode of a dialect", "glottocodes of dialects") +
                      " counted as the language of the dialect");
  if (found.none > 0)
    changes.push_back(plural(found.none, "society has", "societies have") + " no glottocode: no family");
  changes.insert(changes.end(), found.unknown.begin(), found.unknown.end());
}

// The variable Language family: a code for each family by size (the
// smallest sharing code 99 past the codes a variable holds).
void addFamilyVariable(CldfDataset& in, const std::vector<Family>& families, std::vector<std::string>& changes) {
  if (in.variables.size() >= static_cast<size_t>(MaxImportVariables)) {
    changes.push_back("the variable Language family is not added: the dataset has " + grouped(MaxImportVariables) +
                      " variables already");
    return;
  }
  Variable v;
  v.id = freeVariableId(in);
  v.name = "Language family";
  v.description = "The society's language family in Glottolog, the largest first";
  v.categories = {"Language"};
  // Taken before the variable is added, so it is the index the new one will have.
  const int variable = static_cast<int>(in.variables.size());
  in.variables.push_back(v);
  CodeEntry missing;
  missing.id = v.id + "-NA";
  missing.variableId = v.id;
  missing.name = "No known language family";
  missing.value = "NA";
  missing.missing = true;
  in.codes.push_back(missing);
  const bool shared = families.size() > static_cast<size_t>(MaxFamilyCodes);
  // When there are too many families, the last code is kept for the rest. With a MaxFamilyCodes of
  // 99 and 120 families, 98 have codes of their own and the other 22 share code 99; with exactly
  // 99 families nothing is shared.
  const size_t own = shared ? static_cast<size_t>(MaxFamilyCodes) - 1 : families.size();
  for (size_t k = 0; k < families.size(); ++k) {
    const size_t number = std::min(k, own) + 1;
    // The shared code is added once, at the first family past those with their own.
    if (k <= own) {
      CodeEntry c;
      c.id = v.id + "-" + std::to_string(number);
      c.variableId = v.id;
      c.value = std::to_string(number);
      c.name = k < own ? families[k].name + (families[k].ownFamily ? " (isolate)" : "")
                       : "Other families (" + std::to_string(families.size() - own) + ")";
      in.codes.push_back(c);
    }
    // For the later families that share a code nothing was added, so the last entry is still the
    // shared one.
    const int codeIndex = static_cast<int>(in.codes.size()) - 1;
    for (size_t s : families[k].societies) {
      in.data.add(0, static_cast<int>(s), variable, codeIndex, std::to_string(number));
    }
  }
  changes.push_back(
      "variable " + std::to_string(variable + 1) + " (" + v.id + ") Language family: codes 1 to " +
      std::to_string(std::min(families.size(), own + (shared ? 1 : 0))) +
      " by family size, the family names as value labels" +
      (shared ? "; the " + std::to_string(families.size() - own) + " smallest families share code 99" : ""));
}

}  // namespace

void addLanguageFamilies(CldfDataset& in, const GlottologCatalogue& catalogue, std::vector<std::string>& changes) {
  if (!in.glottocodeColumn) return;
  // With no family found, the dataset is left as it was and only the report gets a line.
  FamiliesFound found = findFamilies(in, catalogue);
  if (found.families.empty()) {
    changes.push_back("no society has a glottocode that Glottolog lists: no language families");
    return;
  }
  in.descent = std::move(found.descent);
  // Families of equal size go by name, so the code numbers do not depend on the order in which the
  // societies are listed, unless two families share both size and name.
  std::stable_sort(found.families.begin(), found.families.end(), [](const Family& a, const Family& b) {
    if (a.societies.size() != b.societies.size()) return a.societies.size() > b.societies.size();
    return a.name < b.name;
  });
  reportFamilies(in, found, changes);
  addFamilyVariable(in, found.families, changes);
}

std::string familyFileBytes(const CldfDataset& in, TextLog& log) {
  namespace fam = layout::families;
  std::string bytes;
  // Each entry is copied, so fitting the names to their column widths does not change the dataset.
  for (SocietyDescent d : in.descent) {
    d.languageName = fieldText(d.languageName, fam::LanguageName.width, log);
    d.familyName = fieldText(d.familyName, fam::FamilyName.width, log);
    std::string line = familyRecord(d);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // Only spaces at the end are dropped, so the columns before them keep their places. No society
    // is skipped, so the lines stay in step with the list of societies.
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace korvel::db
