// The family file beside a descriptor (one line a case): the whole input is
// the file. Every case with a family must keep its rules (a path from the
// family down to the language), its record must read back as the same
// descent, and the tree distance between any two cases of one family must
// be symmetric and zero only between cases of one language.
#include <cstdlib>
#include <string>

#include "database/descent.h"
#include "fuzz/harness.h"

KORVEL_FUZZ_TARGET(family) {
  using namespace korvel;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto cases = parseFamilyFile(text);
  for (const auto& c : cases) {
    if (!c.hasFamily()) continue;
    if (c.path.empty() || c.path.front() != c.family || c.path.back() != c.language) abort();
    auto again = parseFamilyLine(familyRecord(c));
    if (!again.problem.empty() || again.descent.language != c.language || again.descent.family != c.family ||
        again.descent.path != c.path)
      abort();
  }
  // Pairs among the first cases only: the file may hold thousands.
  const size_t n = std::min<size_t>(cases.size(), 60);
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      const auto& a = cases[i];
      const auto& b = cases[j];
      if (!a.hasFamily() || !b.hasFamily() || a.family != b.family) continue;
      int edges = treeEdges(a.path, b.path);
      if (edges < 0 || edges != treeEdges(b.path, a.path) || (edges == 0) != (a.path == b.path)) abort();
    }
  }
}
