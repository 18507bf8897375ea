// korvel --large on a generated database of 30,000 societies and 200
// variables (two text files of 100 variables, written once into a temporary
// folder): retrieval of 100 variables, their marginals, one cross-tabulation,
// and Moran's I of one map over 30,000 and over 1,300 societies. The figures of
// --large in docs/performance.md come from here (Release build).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/marginals_cache.h"
#include "database/directory.h"
#include "database/retrieval.h"
#include "stats/moran.h"
#include "tabulate/cross_tab.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

constexpr int Cases = 30000;
constexpr int Files = 2;
constexpr int PerFile = 100;

// The code of variable v for case c: one of 2 to 12 codes.
std::string code(int c, int v) {
  static const char* const codes[] = {" .", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 0", "10"};
  const unsigned width = 2u + static_cast<unsigned>(v * 7919) % 11u;
  unsigned x = static_cast<unsigned>(c) * 2654435761u + static_cast<unsigned>(v) * 40503u;
  return codes[(x >> 13) % width];
}

// The database and a session on it with --large, the whole sample taken.
struct LargeDatabase {
  testing::DiskScriptedSession s;

  LargeDatabase() {
    char head[64];
    std::snprintf(head, sizeof head, "%6d SOCIETY                    \r\n", Cases);
    std::string descriptor = std::string(head) + "\r\n\r\n\r\n\r\n\r\n\r\n";
    for (int f = 0; f < Files; ++f) {
      char name[16], entry[64];
      std::snprintf(name, sizeof name, "L%02d.DAT", f);
      std::snprintf(entry, sizeof entry, "%-10s%3d%3d%2d DATA\r\n", name, PerFile, 2 * PerFile + 2, 0);
      descriptor += entry;
      std::string bytes;
      bytes.reserve(static_cast<size_t>(Cases) * (2 * PerFile + 2));
      for (int c = 1; c <= Cases; ++c) {
        for (int v = 1; v <= PerFile; ++v) bytes += code(c, f * PerFile + v);
        bytes += "\r\n";
      }
      s.folder.write(name, bytes);
    }
    s.folder.write("LARGE.DSC", descriptor);
    s.session.setCapacity(Capacity::whole());
    auto reader = s.files.openText("LARGE.DSC");
    readDescriptor(s.session, *reader, "LARGE.DSC");
    WorkingData& d = s.session.data;
    for (int c = 1; c <= Cases; ++c) d.caseList[static_cast<size_t>(c)] = c;
    d.caseCount = Cases;
    // 100 variables, half from each file.
    for (int i = 1; i <= 100; ++i) d.variableList[static_cast<size_t>(i)] = i % 2 == 1 ? (i + 1) / 2 : 100 + i / 2;
    d.variableCount = 100;
  }
  void retrieve() {
    retrieveVariables(s.session);
    s.out.str("");
  }
};

LargeDatabase& database() {
  static LargeDatabase* db = new LargeDatabase;
  return *db;
}

void LargeRetrievalOf100VariablesFor30000Cases(benchmark::State& state) {
  LargeDatabase& db = database();
  for (auto _ : state) db.retrieve();
  const WorkingData& d = db.s.session.data;
  if (d.cell(Cases, 100).str() != code(Cases, 150)) state.SkipWithError("wrong code");
}
BENCHMARK(LargeRetrievalOf100VariablesFor30000Cases)->Unit(benchmark::kMillisecond);

void LargeMarginalsOf100VariablesFor30000Cases(benchmark::State& state) {
  LargeDatabase& db = database();
  db.retrieve();
  for (auto _ : state) {
    db.s.session.marginals.invalidate();
    countMarginals(db.s.session);
    db.s.out.str("");
  }
}
BENCHMARK(LargeMarginalsOf100VariablesFor30000Cases)->Unit(benchmark::kMillisecond);

// One frequency table of two variables over 30,000 cases, on the screen
// (the marginals counted before, as the program counts them once).
void LargeOneCrossTabulationOf30000Cases(benchmark::State& state) {
  LargeDatabase& db = database();
  db.retrieve();
  countMarginals(db.s.session);
  for (auto _ : state) {
    db.s.answers("1\n\n\n\n1\n2\n\n-1\n");
    crossTabulate(db.s.session);
    const std::string screen = db.s.out.str();
    if (screen.find("FREQUENCY TABLE") != screen.rfind("FREQUENCY TABLE")) state.SkipWithError("not one table");
    db.s.out.str("");
  }
}
BENCHMARK(LargeOneCrossTabulationOf30000Cases)->Unit(benchmark::kMillisecond);

// Moran's I of one map: societies spread over the globe, codes 0 to 9 that
// lean with latitude; every pair's weight worked out (exact), on threads.
void moranOf(benchmark::State& state, int societies) {
  std::vector<GeoPoint> sites;
  std::vector<std::optional<double>> values;
  for (int i = 0; i < societies; ++i) {
    const double lat = -55.0 + (i * 37) % 125 + (i % 7) * 0.1, lon = -175.0 + (i * 53) % 350 + (i % 11) * 0.1;
    sites.push_back({lat, lon});
    values.emplace_back(std::floor((lat + 60.0) / 15.0) + (i % 3));
  }
  for (auto _ : state) {
    const MoranResult r = moransIOf(sites, values);
    benchmark::DoNotOptimize(r.observed);
  }
}
void LargeMoranOf30000Societies(benchmark::State& state) { moranOf(state, 30000); }
BENCHMARK(LargeMoranOf30000Societies)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
void LargeMoranOf1300Societies(benchmark::State& state) { moranOf(state, 1300); }
BENCHMARK(LargeMoranOf1300Societies)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvel
