/*
 * Assigns the cases of the working data to strata, either from the dataset's part files or from a
 * control variable's codes, and counts a table's cells within those strata. Both ways end in a
 * CaseStrata, which countWithinStrata and strataOfTwoOrMore take without knowing where it came
 * from. Case positions run from 1 throughout, so element 0 of the per-case vectors is a
 * placeholder that the loops skip.
 */
#include "tabulate/strata.h"

#include <string>
#include <unordered_map>

#include "core/format.h"
#include "core/layout.h"
#include "stats/table_statistics.h"

namespace korvel {

namespace {

namespace parts = layout::parts;
constexpr int FirstPartLine = parts::FixedLines + 1;  // the fixed lines stand for the whole sample and typed numbers

}  // namespace

SampleParts readSampleParts(Session& session) {
  const WorkingData& data = session.data;
  SampleParts result;
  result.partOf.assign(static_cast<size_t>(data.caseCount) + 1, 0);
  // Case number -> the positions that hold it (a typed list can repeat one).
  std::unordered_map<int, std::vector<int>> positions;
  // With a case list of 5, 9, 5, number 5 maps to positions 1 and 3, and a part that lists 5 then
  // claims both.
  for (int i = 1; i <= data.caseCount; ++i) positions[data.caseList[static_cast<size_t>(i)]].push_back(i);

  auto list = session.files.openText(trimName(session.dataset.partsFile));
  // Without a list, parts stays 0 and partOf is all zeros, which strataOfParts turns into one
  // stratum of all cases.
  if (!list) return result;
  std::vector<std::string> names;
  for (int line = 1; line <= parts::MaxLines; ++line) {
    auto text = list->next();
    if (!text) break;
    if (line >= FirstPartLine) names.push_back(layout::columnsOf(*text, parts::Name));
  }
  // Parts are counted by their names in the list, so one whose file can't be opened keeps its
  // number and the later parts don't shift.
  result.parts = static_cast<int>(names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    auto file = session.files.openText(trimName(names[k]));
    if (!file) continue;
    for (int read = 0; read < data.caseCapacity;) {
      auto line = file->next();
      if (!line) break;
      auto number = parts::caseNumberOf(*line);
      if (!number || *number < 1) continue;
      // Numbers outside the selection count towards the capacity too; lines without a usable
      // number don't.
      ++read;
      auto found = positions.find(*number);
      if (found == positions.end()) continue;
      for (int i : found->second) {
        int& part = result.partOf[static_cast<size_t>(i)];
        // The first part to list a case keeps it.
        if (part == 0) part = static_cast<int>(k) + 1;
      }
    }
  }
  return result;
}

CaseStrata strataOfParts(const SampleParts& parts) {
  // Part k is stratum k - 1; the cases of no part come after the parts.
  CaseStrata strata;
  strata.count = parts.parts + 1;
  strata.of.assign(parts.partOf.size(), -1);
  for (size_t i = 1; i < parts.partOf.size(); ++i) {
    const int part = parts.partOf[i];
    // With 3 parts there are 4 strata: part 2 becomes stratum 1, and a case of no part goes to
    // stratum 3.
    strata.of[i] = part > 0 ? part - 1 : parts.parts;
  }
  return strata;
}

CaseStrata strataOfControl(std::span<const Code> controlCodes, std::span<const std::uint8_t> controlOf) {
  CaseStrata strata;
  // A missing control code keeps its stratum number, which simply stays empty, so stratum k - 1
  // still matches category k.
  strata.count = static_cast<int>(controlCodes.size());
  strata.of.assign(controlOf.size(), -1);
  for (size_t i = 1; i < controlOf.size(); ++i) {
    const int k = controlOf[i];
    if (k >= 1 && k <= strata.count && !missingForStatistics(controlCodes[static_cast<size_t>(k - 1)]))
      strata.of[i] = k - 1;
  }
  return strata;
}

StratifiedCounts countWithinStrata(std::span<const Code> rowCodes, std::span<const Code> columnCodes,
                                   std::span<const std::uint8_t> rowOf, std::span<const std::uint8_t> columnOf,
                                   const CaseStrata& strata) {
  const auto rows = static_cast<int>(rowCodes.size());
  const auto columns = static_cast<int>(columnCodes.size());
  StratifiedCounts counts(rows, columns, strata.count);
  // Whether each row and column position enters, position 0 (not counted) never.
  std::vector<bool> rowEnters(static_cast<size_t>(rows) + 1, false),
      columnEnters(static_cast<size_t>(columns) + 1, false);
  for (int r = 1; r <= rows; ++r)
    rowEnters[static_cast<size_t>(r)] = !missingForStatistics(rowCodes[static_cast<size_t>(r - 1)]);
  for (int c = 1; c <= columns; ++c)
    columnEnters[static_cast<size_t>(c)] = !missingForStatistics(columnCodes[static_cast<size_t>(c - 1)]);
  for (size_t i = 1; i < strata.of.size(); ++i) {
    const int k = strata.of[i];
    const int r = rowOf[i];
    const int c = columnOf[i];
    // The range tests must come before the lookups they guard. Position 0 needs no test of its
    // own, since its flag is false.
    if (k < 0 || r > rows || c > columns || !rowEnters[static_cast<size_t>(r)] || !columnEnters[static_cast<size_t>(c)])
      continue;
    ++counts.at(k, r - 1, c - 1);
  }
  return counts;
}

int strataOfTwoOrMore(const CaseStrata& strata) {
  std::vector<int> cases(static_cast<size_t>(strata.count), 0);
  for (size_t i = 1; i < strata.of.size(); ++i)
    if (strata.of[i] >= 0) ++cases[static_cast<size_t>(strata.of[i])];
  int n = 0;
  // The comparison adds 1 or 0.
  for (int c : cases) n += c >= 2;
  return n;
}

}  // namespace korvel
