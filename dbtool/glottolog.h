// The Glottolog language catalogue as korvel-db uses it: for a glottocode,
// the language it counts as, that language's top-level family and its path
// down the family's classification tree.
//
// The table (dbtool/glottolog_table.cc, written by tools/make_glottolog.py)
// is text, one languoid a line, the nodes of each family's tree in pre-order:
//
//   <depth><kind> <glottocode>[ <name>][<TAB><dialect glottocode> ...]
//
// depth 0 starts a tree (a top-level family, or an isolate); kind is `f` for
// a family or subgroup, `p` for a pseudo-family (a grouping of languages not
// shown to be related, such as Unclassifiable or Sign Language), `l` for a
// language. Names stand on the lines of depth 0 and of languages; a
// language's dialects follow its name after a tab.
//
// Contract:
// - `parseGlottologTable` is a pure function over the text; it never fails.
//   A line that does not fit the layout (no depth, an unknown kind, a depth
//   more than one below the line before, a glottocode that is not 4 lower-case
//   letters or digits and 4 digits, as "juho1239") is skipped and counted in `skippedLines`; the
//   nodes under a skipped line are skipped with it. A glottocode seen twice
//   keeps its first place.
// - `lookup` finds a language or a dialect (by its glottocode in lower case);
//   a family or subgroup code, or one the catalogue lacks, finds nothing. A
//   dialect counts as its language. A language of no family (an isolate) or
//   in a pseudo-family is a family of its own: family = the language, path =
//   the language alone. Otherwise the path runs from the top-level family
//   (first) down to the language (last).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvel::db {

extern const std::string_view GlottologTable;

struct LanguageDescent {
  std::string language, languageName;
  std::string family, familyName;
  std::vector<std::string> path;  // family first, language last
  bool dialect = false;           // the glottocode looked up was a dialect's
  bool ownFamily = false;         // an isolate, or a language of a pseudo-family
};

class GlottologCatalogue {
 public:
  std::optional<LanguageDescent> lookup(std::string_view glottocode) const;
  int languages() const { return languages_; }
  int skippedLines() const { return skipped_; }

 private:
  friend GlottologCatalogue parseGlottologTable(std::string_view text);
  struct Node {
    std::string code, name;
    int parent = -1;  // index into nodes_, -1 at the top
    bool language = false;
    bool pseudo = false;  // a pseudo-family (the top nodes only)
  };
  std::vector<Node> nodes_;
  std::unordered_map<std::string, int> byCode_;     // languages and subgroups
  std::unordered_map<std::string, int> dialectOf_;  // dialect -> its language's node
  int languages_ = 0;
  int skipped_ = 0;
};

GlottologCatalogue parseGlottologTable(std::string_view text);

// The catalogue of the table compiled into korvel-db, parsed on first use.
const GlottologCatalogue& glottolog();

}  // namespace korvel::db
