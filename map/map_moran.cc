#include "map/map_moran.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/code_table.h"
#include "core/figures.h"
#include "core/format.h"
#include "database/coordinates.h"
#include "database/selection_descent.h"
#include "stats/descent_moran.h"
#include "stats/moran.h"
#include "stats/table_statistics.h"

namespace korvel {

namespace {

constexpr int CoordinateLength = 16;  // latitude in bytes 1-8, longitude in bytes 9-16

// The weights among the selected cases, with the positions whose coordinates
// could be read; built when the case numbers differ from the last ones.
const MoranWeights& weightsOf(Session& session) {
  MoranWeights& cache = session.map.weights;
  const auto cases = session.cases();
  // The order counts as well as the numbers: the same societies in another order rebuild
  // everything, because placed holds positions in the case list.
  if (cache.built && std::equal(cases.begin(), cases.end(), cache.societies.begin(), cache.societies.end()))
    return cache;
  // Marked as built before the file is opened, so a file that cannot be read leaves an empty
  // result that is kept until the cases change.
  cache.built = true;
  cache.societies.assign(cases.begin(), cases.end());
  cache.placed.clear();
  std::vector<GeoPoint> sites;
  auto file = session.files.openRecords(trimName(session.dataset.coordinatesFile), CoordinateLength);
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string record;
    // Unlike the loading of the map, a record that cannot be read only drops this case;
    // moranRecords counts it later if it has a number.
    if (!file || !file->read(cases[i], record)) continue;
    const std::string_view latitudeField = std::string_view(record).substr(0, 8),
                           longitudeField = std::string_view(record).substr(8, 8);
    const auto latitude = readDegrees(latitudeField);
    const auto longitude = readDegrees(longitudeField);
    // The bound comes before the conversions to int below, which then stay under 10000 in size.
    if (!latitude || !longitude || std::abs(*latitude) >= 1000 || std::abs(*longitude) >= 1000) continue;
    if (!usablePlace(latitudeField, longitudeField, static_cast<int>(std::trunc(*latitude * 10)),
                     static_cast<int>(std::trunc(*longitude * 10))))
      continue;
    // placed and sites grow together, so entry k of both is the same case. Positions are stored
    // from 1 and in ascending order, on which the walk in moranRecords relies.
    cache.placed.push_back(static_cast<int>(i) + 1);
    sites.push_back({*latitude, *longitude});
  }
  // Many societies (--large) keep their places only: the matrix of their
  // weights would not fit in memory.
  cache.weights =
      sites.size() <= static_cast<size_t>(MaxDenseSites) ? inverseDistanceWeights(sites) : InverseDistanceWeights{};
  // Moved only now, because the weights above are computed from the local list. The places are
  // kept in either case, and moransIOf needs them when there is no matrix.
  cache.sites = std::move(sites);
  return cache;
}

std::string fixed4(double value, int width) {
  // The bounds are half of the last printed digit, so what is set to 0 here is what four decimals
  // would show as zero anyway.
  if (value > -0.00005 && value < 0.00005) value = 0.0;  // no "-0.0000"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.4f", width, value);
  return buffer;
}

// The records of a computed I: what it was taken over, and the figures.
std::vector<std::string> resultRecords(const std::string& name, const MoranResult& result, const char* weights,
                                       bool large) {
  std::vector<std::string> records;
  records.push_back(name + " over" + rjustWide(result.n, 5, large) + " societies, weights " + weights);
  std::string line = "   I" + fixed4(result.observed, 9) + "   expected" + fixed4(result.expected, 9);
  if (result.sdDefined)
    line += "   sd (randomization)" + fixed4(result.sd, 8) + "   p = " + pField(result.p);
  else if (result.n < 4)
    line += "   (sd and p need 4 societies or more)";
  else
    line += "   (no sd and p: the variance is not positive)";
  records.push_back(line);
  return records;
}

}  // namespace

std::vector<std::string> moranRecords(Session& session, int v, int variableNumber) {
  const std::string name = " Moran's I of variable" + rjust(variableNumber, 5);
  const auto notComputed = [&](const char* why) { return std::vector<std::string>{name + " not computed: " + why}; };
  const WorkingData& data = session.data;
  for (int i = 1; i <= data.caseCount; ++i) {
    const Code code = data.cell(i, v);
    // One code such as a letter rejects the whole variable, while missing codes pass and are
    // skipped later. This runs before weightsOf, so a rejected variable does not cause the weights
    // to be built.
    if (!missingForStatistics(code) && !numericCode(code)) return notComputed("its codes are not all numbers");
  }
  const MoranWeights& cache = weightsOf(session);
  // The societies with a number but no usable place are left out and counted.
  int unplaced = 0;
  // Walks the cases and the ascending placed list side by side. With placed 1 and 3 of 3 cases, k
  // moves at 1 and 3, and case 2 is counted if its code is a number.
  for (int i = 1, k = 0; i <= data.caseCount; ++i) {
    const bool placed = k < static_cast<int>(cache.placed.size()) && cache.placed[static_cast<size_t>(k)] == i;
    if (placed) ++k;
    if (!placed && numericCode(data.cell(i, v))) ++unplaced;
  }
  const auto withLeftOut = [&](std::vector<std::string> records) {
    if (unplaced > 0)
      records.push_back("   Left out:" + rjustWide(unplaced, 5, session.data.capacity.large) +
                        (unplaced == 1 ? " society" : " societies") + " without usable coordinates");
    return records;
  };
  std::vector<std::optional<double>> values;
  // A placed case without a number gets an empty value instead of being skipped, since values must
  // stay in step with the rows of the weights and with sites.
  for (int i : cache.placed) {
    const Code code = data.cell(i, v);
    if (numericCode(code))
      values.emplace_back(codeTablePosition(code) - ZeroPosition);
    else
      values.emplace_back();
  }
  const MoranResult result = cache.sites.size() <= static_cast<size_t>(MaxDenseSites) ? moransI(cache.weights, values)
                                                                                      : moransIOf(cache.sites, values);
  switch (result.outcome) {
    case MoranOutcome::Computed:
      break;
    case MoranOutcome::FewSites:
      return withLeftOut(notComputed("fewer than 3 societies with a number"));
    case MoranOutcome::AllEqual:
      return withLeftOut(notComputed("every society has the same code"));
  }
  return withLeftOut(resultRecords(name, result, "1/distance", session.data.capacity.large));
}

std::vector<std::string> descentMoranRecords(Session& session, int v, int variableNumber) {
  const WorkingData& data = session.data;
  for (int i = 1; i <= data.caseCount; ++i) {
    const Code code = data.cell(i, v);
    if (!missingForStatistics(code) && !numericCode(code)) return {};  // said by the record over distance
  }
  const SelectionDescent descent = readSelectionDescent(session);
  // Without descent data there is nothing to say, and the caller gets no records at all, not a
  // message.
  if (!descent.present) return {};
  const std::string name = " Moran's I of variable" + rjust(variableNumber, 5);
  std::vector<DescentSite> sites;
  int noFamily = 0;
  for (int i = 1; i <= data.caseCount; ++i) {
    const Code code = data.cell(i, v);
    if (!numericCode(code)) continue;
    const auto at = static_cast<size_t>(i);
    if (descent.familyOf[at] < 0) {
      ++noFamily;
      continue;
    }
    // Cases without a number or a family are left out altogether here; no placeholder is needed,
    // as each site carries its own value, family and path.
    sites.push_back(
        {static_cast<double>(codeTablePosition(code) - ZeroPosition), descent.familyOf[at], descent.pathOf[at]});
  }
  // Filled by moransIByDescent with the societies that have a family but no relative among the
  // sites.
  int alone = 0;
  const MoranResult result = moransIByDescent(sites, alone);
  std::vector<std::string> records;
  switch (result.outcome) {
    case MoranOutcome::Computed:
      records = resultRecords(name, result, "by descent", data.capacity.large);
      break;
    case MoranOutcome::FewSites:
      records = {name + " by descent not computed: fewer than 3 societies with a relative"};
      break;
    case MoranOutcome::AllEqual:
      records = {name + " by descent not computed: every society has the same code"};
      break;
  }
  // The two groups are added up in one line: 3 alone and 2 of no family give 5 societies, followed
  // by "(2 of no family)".
  if (alone + noFamily > 0)
    records.push_back("   Left out:" + rjustWide(alone + noFamily, 5, data.capacity.large) +
                      (alone + noFamily == 1 ? " society" : " societies") + " with no relative among them" +
                      (noFamily > 0 ? " (" + std::to_string(noFamily) + " of no family)" : ""));
  return records;
}

}  // namespace korvel
