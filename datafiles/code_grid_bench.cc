// The full normal code grid (149 variables by 225 cases) rendered into memory.
// Target: well under 5 ms a grid.
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/console.h"
#include "core/files.h"
#include "core/session.h"
#include "datafiles/code_grid.h"

namespace korvel {
namespace {

// Setup stays outside the timed loop, so only clearing the output, drawing and flushing are
// measured.
void fullGrid(benchmark::State& state, bool reversed) {
  std::istringstream in;
  std::ostringstream out;
  Console console{in, out, false};
  DiskFileSystem files{"."};
  Session session{console, files};
  WorkingData& d = session.data;
  d.caseCount = MaxRows;
  d.variableCount = MaxCols;
  // Positions in the working lists and cells start at 1.
  for (int j = 1; j <= MaxRows; ++j) d.caseList[j] = j;
  for (int i = 1; i <= MaxCols; ++i) d.variableList[i] = i * 3;
  for (int j = 1; j <= MaxRows; ++j)
    for (int i = 1; i <= MaxCols; ++i) d.cell(j, i) = Code{' ', char('0' + (i + j) % 10)};
  // Keeps the missing-file warning out of the normal grid's output.
  session.selection.lastFileFound = true;
  for (auto _ : state) {
    // Emptied each round so that the stream ends up holding a single grid, which the byte count
    // below multiplies by the iterations.
    out.str({});
    displayCodeGrid(session, reversed);
    // Flushed inside the loop so that the output has reached the stream before its position is
    // read.
    console.flush();
    benchmark::DoNotOptimize(out.tellp());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.str().size()));
}

void BM_FullNormalGrid(benchmark::State& state) { fullGrid(state, false); }
void BM_FullReversedGrid(benchmark::State& state) { fullGrid(state, true); }

BENCHMARK(BM_FullNormalGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullReversedGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvel
