/*
 * Turns a society's descent into a fixed-column line and back, and measures how far apart two
 * languages lie from the paths those lines carry. familyRecord writes the columns that
 * parseFamilyLine reads, so both take their positions from layout::families and must change
 * together. parseFamilyFile splits a text into lines and keeps only the descent of each; the
 * reason a line was rejected reaches direct callers of parseFamilyLine alone.
 */
#include "database/descent.h"

#include <cctype>

#include "core/files.h"
#include "core/format.h"
#include "core/layout.h"

namespace korvel {

namespace {

namespace fam = layout::families;

// A field without the blanks around it.
std::string fieldOf(std::string_view line, layout::Field field) {
  std::string text = layout::columnsOf(line, field);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  size_t first = 0;
  while (first < text.size() && text[first] == ' ') ++first;
  return text.substr(first);
}

}  // namespace

bool isGlottocodeText(std::string_view text) {
  if (text.size() != 8) return false;
  for (size_t i = 0; i < 8; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The first four characters may be lower-case letters or digits, the last four digits only:
    // "lana1234" passes and "LANA1234" fails.
    if (i < 4 ? !(std::islower(c) || std::isdigit(c)) : !std::isdigit(c)) return false;
  }
  return true;
}

std::string familyFileName(std::string_view descriptorName) {
  std::string name = trimName(std::string(descriptorName));
  const size_t dot = name.rfind('.');
  // Only the last dot starts the extension, so "A.B.C" becomes "A.B.FAM".
  if (dot != std::string::npos) name.erase(dot);
  return name + "." + fam::Extension;
}

std::string familyRecord(const SocietyDescent& d) {
  layout::LineBuilder line;
  line.text(fam::Glottocode, d.glottocode);
  if (!d.hasFamily()) return line.str();
  line.text(fam::Language, d.language)
      .text(fam::Family, d.family)
      .text(fam::LanguageName, d.languageName)
      .text(fam::FamilyName, d.familyName);
  std::string text = line.str();
  // Pads or cuts to the column before the path, so the path starts at the same place however long
  // the names are.
  text.resize(fam::PathColumn - 1, ' ');
  for (size_t k = 0; k < d.path.size(); ++k) text += (k ? std::string(1, fam::PathSeparator) : "") + d.path[k];
  return text;
}

FamilyLine parseFamilyLine(std::string_view line) {
  FamilyLine out;
  SocietyDescent& d = out.descent;
  d.glottocode = fieldOf(line, fam::Glottocode);
  const std::string language = fieldOf(line, fam::Language);
  const std::string rest = line.size() >= fam::Language.first ? std::string(line.substr(fam::Language.offset())) : "";
  if (language.empty()) {
    // Text after a blank language field marks a damaged line rather than a case of no family, so
    // it gets a problem.
    if (rest.find_first_not_of(' ') != std::string::npos) out.problem = "a family without a language";
    return out;
  }
  const auto fail = [&](std::string why) {
    out.problem = std::move(why);
    // Drops all but the glottocode, which makes hasFamily() false for a rejected line.
    out.descent = SocietyDescent{d.glottocode, {}, {}, {}, {}, {}};
    return out;
  };
  const std::string family = fieldOf(line, fam::Family);
  if (!isGlottocodeText(language)) return fail("the language \"" + language + "\" is not a glottocode");
  if (!isGlottocodeText(family)) return fail("the family \"" + family + "\" is not a glottocode");
  std::vector<std::string> path;
  std::string_view pathText = line.size() >= fam::PathColumn ? line.substr(fam::PathColumn - 1) : std::string_view{};
  while (!pathText.empty() && pathText.back() == ' ') pathText.remove_suffix(1);
  while (!pathText.empty()) {
    const size_t cut = pathText.find(fam::PathSeparator);
    std::string_view node = pathText.substr(0, cut);
    if (!isGlottocodeText(node)) return fail("the path holds \"" + std::string(node) + "\", not a glottocode");
    path.emplace_back(node);
    if (cut == std::string_view::npos) break;
    pathText.remove_prefix(cut + 1);
    // Without this check a trailing separator would leave nothing to read, the loop would end, and
    // "fama1234/lana1234/" would pass.
    if (pathText.empty()) return fail("the path ends in a separator");
  }
  if (path.empty()) return fail("no classification path");
  if (path.front() != family) return fail("the path does not start with the family");
  if (path.back() != language) return fail("the path does not end with the language");
  d.language = language;
  d.family = family;
  d.languageName = fieldOf(line, fam::LanguageName);
  d.familyName = fieldOf(line, fam::FamilyName);
  d.path = std::move(path);
  return out;
}

std::vector<SocietyDescent> parseFamilyFile(std::string_view text) {
  std::vector<SocietyDescent> cases;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A blank or rejected line still adds an element; skipping it would shift the later cases off
    // their index.
    cases.push_back(parseFamilyLine(line).descent);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return cases;
}

int treeEdges(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  size_t shared = 0;
  while (shared < a.size() && shared < b.size() && a[shared] == b[shared]) ++shared;
  // For f/g/h/a and f/g/b two nodes are shared, which leaves 2 + 1 = 3 edges.
  return static_cast<int>(a.size() - shared + b.size() - shared);
}

}  // namespace korvel
