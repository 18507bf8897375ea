/*
 * Turns the family and path codes of the selected cases into small integers that can be compared
 * cheaply. Lines of the family file are first stored by case number, then looked up in case list
 * order, which decides the numbering.
 */
#include "database/selection_descent.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "database/descent.h"

namespace korvel {

SelectionDescent readSelectionDescent(Session& session) {
  SelectionDescent out;
  auto file = session.files.openText(familyFileName(session.dataset.descriptorName));
  if (!file || !file->isOpen()) return out;
  out.present = true;
  const WorkingData& data = session.data;
  const auto count = static_cast<size_t>(data.caseCount);
  out.familyOf.assign(count + 1, -1);
  out.pathOf.assign(count + 1, {});
  int last = 0;
  for (size_t i = 1; i <= count; ++i) last = std::max(last, data.caseList[i]);
  // Case number -> its line's descent, for the case numbers selected.
  std::vector<SocietyDescent> byNumber(static_cast<size_t>(last) + 1);
  // Line k belongs to case number k, so reading stops at the highest number selected.
  for (int number = 1; number <= last; ++number) {
    auto line = file->next();
    if (!line) break;
    byNumber[static_cast<size_t>(number)] = parseFamilyLine(*line).descent;
  }
  std::unordered_map<std::string, int> family, node;
  for (size_t i = 1; i <= count; ++i) {
    const int number = data.caseList[i];
    if (number < 1 || number > last) continue;
    const SocietyDescent& d = byNumber[static_cast<size_t>(number)];
    if (!d.hasFamily()) continue;
    // emplace() leaves a known family its number and gives a new one the current map size:
    // families X, Y, X become 0, 1, 0.
    out.familyOf[i] = family.emplace(d.family, static_cast<int>(family.size())).first->second;
    for (const std::string& code : d.path)
      out.pathOf[i].push_back(node.emplace(code, static_cast<int>(node.size())).first->second);
  }
  out.families = static_cast<int>(family.size());
  return out;
}

}  // namespace korvel
