// Moran's I of 225 societies spread over the globe: building the weights of
// a selection and computing I over them, and I alone on weights already
// built (a second map of the same selection).
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "stats/moran.h"

namespace korvel {
namespace {

constexpr int Societies = 225;

struct Sample {
  std::vector<GeoPoint> sites;
  std::vector<std::optional<double>> values;
};

Sample makeSample() {
  Sample s;
  unsigned seed = 2024;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 100000) / 100000.0;
  };
  for (int i = 0; i < Societies; ++i) {
    s.sites.push_back({next() * 140.0 - 60.0, next() * 360.0 - 180.0});
    // Every tenth society has no numeric code.
    if (i % 10 == 9)
      s.values.emplace_back();
    else
      s.values.emplace_back(static_cast<int>(next() * 8.0));
  }
  return s;
}

void MoranOf225SocietiesWithTheirWeights(benchmark::State& state) {
  const Sample s = makeSample();
  for (auto _ : state) {
    const InverseDistanceWeights weights = inverseDistanceWeights(s.sites);
    benchmark::DoNotOptimize(moransI(weights, s.values));
  }
}
BENCHMARK(MoranOf225SocietiesWithTheirWeights)->Unit(benchmark::kMillisecond);

void MoranOf225SocietiesOnBuiltWeights(benchmark::State& state) {
  const Sample s = makeSample();
  const InverseDistanceWeights weights = inverseDistanceWeights(s.sites);
  for (auto _ : state) benchmark::DoNotOptimize(moransI(weights, s.values));
}
BENCHMARK(MoranOf225SocietiesOnBuiltWeights)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
