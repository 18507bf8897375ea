// A reader of BibTeX source lists: entries "@type{key, field = value, ...}"
// whose values are in braces (nested braces allowed), in double quotes, or a
// bare word or number, joined with "#". @comment, @preamble and @string
// entries are passed over (a @string name used as a value stands as itself).
// A malformed entry is refused with its line.
//
// latexToText() turns a value into plain UTF-8 text: braces go, the usual
// accent commands (\"a, \'e, \c{c}, \ss, \o, \l ...) become the letters they
// stand for, "--" becomes "-", "~" a blank, and runs of blanks one blank.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dbtool/problem.h"

namespace korvel::db {

struct BibEntry {
  int line = 0;
  std::string type;  // lower case: "article", "book", ...
  std::string key;
  std::vector<std::pair<std::string, std::string>> fields;  // names in lower case, values raw

  // The raw value of a field, or an empty text.
  std::string field(std::string_view name) const;
};

bool parseBibtex(std::string_view text, const std::string& fileName, std::vector<BibEntry>& out, Problem& problem);

std::string latexToText(std::string_view value);

// A one-paragraph citation of the entry: author (year) title. container,
// volume, pages. address: publisher. In plain UTF-8.
std::string citation(const BibEntry& entry);

}  // namespace korvel::db
