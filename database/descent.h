// The language families of a dataset's societies: the family file that
// stands beside the descriptor (database/FORMAT.md), one line a case.
//
// Contract:
// - `familyFileName` is the descriptor's name with its extension replaced by
//   FAM ("SAMPLE.DSC" -> "SAMPLE.FAM"; a name without one gets ".FAM").
// - `parseFamilyLine` is a pure function over one line (its line end already
//   removed). A line whose language field is blank is a case of no family.
//   Otherwise the language and family must be glottocodes (isGlottocode) and
//   the path a list of them, family first and language last; a line that
//   breaks a rule reads as no family and says why in `problem`.
// - `parseFamilyFile` reads a whole file (lines end in LF or CR LF): element
//   j - 1 is case j.
// - `treeEdges` is the number of edges between two languages of one family
//   in its classification tree: the steps from each up to the last node their
//   paths share. REQUIRES both paths start with the same family.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct SocietyDescent {
  std::string glottocode;  // as the source gave it; may be empty or unknown
  std::string language, languageName;
  std::string family, familyName;
  std::vector<std::string> path;  // family first, language last
  bool hasFamily() const { return !language.empty(); }
};

struct FamilyLine {
  SocietyDescent descent;
  std::string problem;  // empty when the line keeps the rules
};

std::string familyFileName(std::string_view descriptorName);

// The line of one case (without its line end); names are cut to their fields.
std::string familyRecord(const SocietyDescent& descent);

FamilyLine parseFamilyLine(std::string_view line);

std::vector<SocietyDescent> parseFamilyFile(std::string_view text);

bool isGlottocodeText(std::string_view text);

int treeEdges(const std::vector<std::string>& a, const std::vector<std::string>& b);

}  // namespace korvel
