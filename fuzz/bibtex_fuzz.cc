// The BibTeX reader of a CLDF dataset's sources.bib: the whole input is the
// file. Every entry it takes is turned into text as the import turns it (each
// field's value, and the citation); from UTF-8 input that text must be UTF-8.
#include <string>

#include "dbtool/bibtex.h"
#include "dbtool/charset.h"
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(bibtex) {
  using namespace korvel::db;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<BibEntry> entries;
  Problem problem;
  if (!parseBibtex(text, "sources.bib", entries, problem)) return;
  const bool utf8 = invalidUtf8At(text) == std::string_view::npos;
  auto check = [&](const std::string& out) {
    if (utf8 && invalidUtf8At(out) != std::string_view::npos) abort();
  };
  for (const auto& entry : entries) {
    if (entry.key.empty()) abort();
    for (const auto& [name, value] : entry.fields) check(latexToText(value));
    check(citation(entry));
  }
}
