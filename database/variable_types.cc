/*
 * Works out how a variable's codes are ordered. The descriptor name yields the name of the types
 * file, whose lines are parsed into a map from variable number to type; the lookup then takes the
 * order from that map and lets the session's recodings override it.
 */
#include "database/variable_types.h"

#include <memory>

#include "core/format.h"
#include "core/layout.h"
#include "core/session.h"

namespace korvel {

namespace {

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

std::optional<std::string> typesFileName(std::string_view descriptorName) {
  std::string name = trimName(descriptorName);
  if (name.empty()) return std::nullopt;
  // The extension of the name itself, not of a drive letter.
  const size_t dot = name.find_last_of('.');
  const size_t colon = name.find_last_of(':');
  // The last dot counts only behind the last colon: A:EA.DSC has them at 4 and 1 and is cut to
  // A:EA.
  if (dot != std::string::npos && (colon == std::string::npos || dot > colon)) name.resize(dot);
  name += layout::types::Extension;
  // Measured with the new extension on, so TABTESTING.DSC fits after losing its old one.
  if (name.size() > layout::NameWidth) return std::nullopt;
  return name;
}

std::string typeWord(VariableType type) {
  switch (type) {
    case VariableType::Ordinal:
      return "ORDINAL";
    case VariableType::Continuous:
      return "CONTINUOUS";
    case VariableType::Nominal:
      break;
  }
  return "NOMINAL";
}

std::optional<VariableType> typeOfWord(std::string_view word) {
  const size_t from = word.find_first_not_of(' ');
  if (from == std::string_view::npos) return std::nullopt;
  word = word.substr(from, word.find_last_not_of(' ') - from + 1);
  const std::string w = upper(word);
  // Comparing with typeWord keeps the words read and the words written the same.
  for (VariableType t : {VariableType::Nominal, VariableType::Ordinal, VariableType::Continuous})
    if (w == typeWord(t)) return t;
  return std::nullopt;
}

std::optional<TypeLine> parseTypeLine(std::string_view line) {
  if (line.size() > layout::types::Type.last() &&
      line.find_first_not_of(' ', layout::types::Type.last()) != std::string_view::npos)
    return std::nullopt;
  // last() is a 1-based column, so as an index it means the column after the field. In "
  // 11NOMINAL" that column holds a 1; without this test the line would pass as variable 1.
  if (line.size() >= layout::types::Number.last() + 1 && line[layout::types::Number.last()] != ' ') return std::nullopt;
  const auto number = layout::numberOf(line, layout::types::Number);
  if (!number || *number < 1 || *number > MaxVarNumber) return std::nullopt;
  const auto type = typeOfWord(layout::columnsOf(line, layout::types::Type));
  if (!type) return std::nullopt;
  return TypeLine{*number, *type};
}

std::string typeLineText(int variable, VariableType type) {
  return layout::LineBuilder().number(layout::types::Number, variable).text(layout::types::Type, typeWord(type)).str();
}

std::map<int, VariableType> readVariableTypes(const FileSystem& files, std::string_view descriptorName) {
  std::map<int, VariableType> types;
  const auto name = typesFileName(descriptorName);
  if (!name || !files.exists(*name)) return types;
  auto file = files.openText(*name);
  if (!file || !file->isOpen()) return types;
  // If a variable has several valid lines, the last one wins.
  while (auto line = file->next()) {
    if (auto t = parseTypeLine(*line)) types[t->variable] = t->type;
  }
  return types;
}

OrderLookup codeOrderLookup(const Session& session) {
  auto types =
      std::make_shared<std::map<int, VariableType>>(readVariableTypes(session.files, session.dataset.descriptorName));
  const RecodeHistory* recodes = &session.recodes;
  // The closure shares ownership of the types but only points to the recodings: the session must
  // outlive it, and recodings added later still count.
  return [types, recodes](int variable) {
    auto it = types->find(variable);
    CodeOrder order = it == types->end()                    ? CodeOrder::Unknown
                      : it->second == VariableType::Nominal ? CodeOrder::Nominal
                                                            : CodeOrder::Ordered;
    // One such recording is enough, since nothing here takes Ordered back.
    for (const Recording& r : recodes->of(variable))
      if (r.kind == RecodeKind::Dichotomy || r.kind == RecodeKind::Polycotomy) order = CodeOrder::Ordered;
    return order;
  };
}

}  // namespace korvel
