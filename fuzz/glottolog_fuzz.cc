// The reader of the Glottolog-derived table and its classification trees:
// piece 0 is the table, piece 1 glottocodes to look up (one a line); every
// glottocode-like word of the table is looked up as well. A language found
// must stand at the end of its path and its family at the start.
#include <cstdlib>
#include <string>

#include "dbtool/glottolog.h"
#include "fuzz/harness.h"

namespace {

void lookUp(const korvel::db::GlottologCatalogue& catalogue, std::string_view code) {
  auto descent = catalogue.lookup(code);
  if (!descent) return;
  if (descent->path.empty() || descent->path.back() != descent->language || descent->path.front() != descent->family)
    abort();
  if (descent->ownFamily && (descent->path.size() != 1 || descent->family != descent->language)) abort();
}

// The words of `text` between blanks, tabs and line ends.
template <typename F>
void eachWord(std::string_view text, F f) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of(" \t\r\n", at);
    if (end == text.npos) end = text.size();
    if (end > at) f(text.substr(at, end - at));
    at = end + 1;
  }
}

}  // namespace

KORVEL_FUZZ_TARGET(glottolog) {
  auto parts = korvel::fuzz::splitParts(data, size);
  auto catalogue = korvel::db::parseGlottologTable(parts[0]);
  if (catalogue.skippedLines() < 0 || catalogue.languages() < 0) abort();
  int words = 0;
  eachWord(parts[0], [&](std::string_view word) {
    // The depth and kind stand before a line's glottocode.
    if (++words <= 2000) lookUp(catalogue, word.size() > 8 ? word.substr(word.size() - 8) : word);
  });
  if (parts.size() > 1) eachWord(parts[1], [&](std::string_view word) { lookUp(catalogue, word); });
}
