#include "dbtool/glottolog.h"

#include <algorithm>
#include <cctype>

#include "database/descent.h"

namespace korvel::db {

GlottologCatalogue parseGlottologTable(std::string_view text) {
  GlottologCatalogue catalogue;
  auto& nodes = catalogue.nodes_;
  // The last node at each depth along the current branch; the branch is cut
  // where a line is skipped, so that nothing hangs under a wrong parent.
  std::vector<int> branch;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    size_t i = 0;
    size_t depth = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && i < 4)
      depth = depth * 10 + static_cast<size_t>(line[i++] - '0');
    const char kind = i > 0 && i < line.size() ? line[i] : '?';
    std::string_view rest = i + 1 < line.size() ? line.substr(i + 1) : std::string_view{};
    const bool shaped = (kind == 'f' || kind == 'p' || kind == 'l') && rest.size() >= 9 && rest[0] == ' ' &&
                        isGlottocodeText(rest.substr(1, 8)) &&
                        (rest.size() == 9 || rest[9] == ' ' || rest[9] == '\t') && depth <= branch.size() &&
                        (kind != 'p' || depth == 0);
    if (!shaped) {
      ++catalogue.skipped_;
      // Whatever follows deeper than this line has lost its parent.
      branch.resize(std::min(branch.size(), depth));
      continue;
    }
    std::string code(rest.substr(1, 8));
    std::string_view tail = rest.substr(9);
    std::string_view dialects;
    if (auto tab = tail.find('\t'); tab != std::string_view::npos) {
      dialects = tail.substr(tab + 1);
      tail = tail.substr(0, tab);
    }
    if (!tail.empty() && tail[0] == ' ') tail.remove_prefix(1);
    branch.resize(depth);
    if (catalogue.byCode_.count(code)) {
      ++catalogue.skipped_;
      continue;  // and the nodes under it with it
    }
    GlottologCatalogue::Node node;
    node.code = code;
    node.name = std::string(tail);
    node.parent = depth == 0 ? -1 : branch.back();
    node.language = kind == 'l';
    node.pseudo = kind == 'p';
    const int index = static_cast<int>(nodes.size());
    nodes.push_back(std::move(node));
    catalogue.byCode_.emplace(code, index);
    branch.push_back(index);
    if (kind == 'l') ++catalogue.languages_;
    while (!dialects.empty()) {
      const size_t space = dialects.find(' ');
      std::string_view d = dialects.substr(0, space);
      if (isGlottocodeText(d)) catalogue.dialectOf_.emplace(std::string(d), index);
      if (space == std::string_view::npos) break;
      dialects.remove_prefix(space + 1);
    }
  }
  return catalogue;
}

std::optional<LanguageDescent> GlottologCatalogue::lookup(std::string_view glottocode) const {
  std::string code(glottocode);
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  LanguageDescent d;
  int index = -1;
  if (auto found = byCode_.find(code); found != byCode_.end() && nodes_[static_cast<size_t>(found->second)].language) {
    index = found->second;
  } else if (auto dialect = dialectOf_.find(code); dialect != dialectOf_.end()) {
    index = dialect->second;
    d.dialect = true;
  } else {
    return std::nullopt;
  }
  const Node& language = nodes_[static_cast<size_t>(index)];
  d.language = language.code;
  d.languageName = language.name;
  std::vector<int> up;
  for (int k = index; k >= 0; k = nodes_[static_cast<size_t>(k)].parent) up.push_back(k);
  const Node& top = nodes_[static_cast<size_t>(up.back())];
  if (up.size() == 1 || top.pseudo) {
    d.ownFamily = true;
    d.family = language.code;
    d.familyName = language.name;
    d.path = {language.code};
    return d;
  }
  d.family = top.code;
  d.familyName = top.name;
  for (auto k = up.rbegin(); k != up.rend(); ++k) d.path.push_back(nodes_[static_cast<size_t>(*k)].code);
  return d;
}

const GlottologCatalogue& glottolog() {
  static const GlottologCatalogue catalogue = parseGlottologTable(GlottologTable);
  return catalogue;
}

}  // namespace korvel::db
