// Timings of the two heavy tabulation paths on a full working matrix:
// marginals of 149 variables by 225 cases, and the triangle of 149 column
// variables (11,026 tables, frequencies with means) written to a file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tabulate/cross_tab.h"
#include "tabulate/marginals.h"
#include "tests/scripted_session.h"
#include "tests/working_data.h"

namespace korvel {
namespace {

void fillFull(WorkingData& data) {
  static const char* const codes[] = {" .", " 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", "-9", "12", " A"};
  std::vector<int> numbers;
  std::vector<std::vector<std::string>> columns;
  unsigned seed = 12345;
  for (int v = 1; v <= MaxCols; ++v) {
    numbers.push_back(v);
    std::vector<std::string> col;
    for (int i = 0; i < MaxRows; ++i) {
      seed = seed * 1103515245u + 12345u;
      col.push_back(codes[(seed >> 16) % 12]);
    }
    columns.push_back(col);
  }
  testing::fillWorkingData(data, numbers, columns);
}

void MarginalsOfAFullMatrix(benchmark::State& state) {
  testing::ScriptedSession s;
  fillFull(s.session.data);
  for (auto _ : state) {
    s.session.marginals.invalidate();
    s.out.str("");
    countMarginals(s.session);
    benchmark::DoNotOptimize(s.session.marginals.valid);
  }
}
BENCHMARK(MarginalsOfAFullMatrix)->Unit(benchmark::kMicrosecond);

// The triangle of all 149 variables written into a file, the settings
// dialogue answered with `answers`.
void triangleOf149(benchmark::State& state, const char* answers, bool stats = false) {
  testing::ScriptedSession s;
  s.session.stats = stats;
  fillFull(s.session.data);
  countMarginals(s.session);
  for (auto _ : state) {
    s.answers(answers);
    s.out.str("");
    s.session.output.file = s.files.create("triangle.txt");
    crossTabulate(s.session);
    s.session.output.close();
  }
}

// Frequencies, no second format, means in the same table, missing excluded;
// all columns, rows the same (triangle), no control; then -1.
void TriangleOf149IntoAFile(benchmark::State& state) { triangleOf149(state, "1\n\ny\n\n\n\n\n\n-1\n"); }
BENCHMARK(TriangleOf149IntoAFile)->Unit(benchmark::kMillisecond);

// The heavy session's triangle: frequencies with row percentages as the
// second format, no means, missing excluded.
void TriangleOf149FrequenciesAndPercentsIntoAFile(benchmark::State& state) {
  triangleOf149(state, "1\n2\nn\nn\n\n\n\n\n-1\n");
}
BENCHMARK(TriangleOf149FrequenciesAndPercentsIntoAFile)->Unit(benchmark::kMillisecond);

// The same with the statistics records after every table (--stats).
void TriangleOf149FrequenciesAndPercentsWithStatistics(benchmark::State& state) {
  triangleOf149(state, "1\n2\nn\nn\n\n\n\n\n-1\n", true);
}
BENCHMARK(TriangleOf149FrequenciesAndPercentsWithStatistics)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
