// How the cost of the heavy paths grows: retrieval against the number of
// variables and against the largest case number of a line-by-line (kind 5)
// file, cross-tabulation against the number of cases and of pairs. Each
// family fits its times to O(N) but the triangle by cases, whose cost does
// not grow with the cases (O(1)); the growth tables of docs/performance.md come from here.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "database/directory.h"
#include "database/retrieval.h"
#include "tabulate/cross_tab.h"
#include "tabulate/marginals.h"
#include "tests/scripted_session.h"
#include "tests/working_data.h"

namespace korvel {
namespace {

constexpr int PerFile = 100;

// The code of variable v for case c: one of 2..20 codes, as the heavy
// database generator spreads them.
std::string code(int c, int v) {
  static const char* const codes[] = {" .", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9",
                                      " 0", "10", "11", "12", "13", "14", "15", "16", "-1", "-9"};
  const unsigned width = 2u + static_cast<unsigned>(v * 7919) % 19u;
  unsigned x = static_cast<unsigned>(c) * 1103515245u + static_cast<unsigned>(v) * 12345u + 12345u;
  x = x * 1103515245u + 12345u;
  return codes[(x >> 16) % width];
}

// A descriptor of `files` data files of 100 variables each, of the given
// kinds in turn (0, 2, 3, 4 or 5: text or two-byte records), `cases` cases.
void writeDatabase(const testing::TempFolder& folder, int cases, int files, const std::vector<int>& kinds) {
  char head[64];
  std::snprintf(head, sizeof head, "%6d SOCIETY                    \r\n", cases);
  std::string descriptor = std::string(head) + "\r\n\r\n\r\n\r\n\r\n\r\n";
  for (int f = 0; f < files; ++f) {
    const int kind = kinds[static_cast<size_t>(f) % kinds.size()];
    const int length = kind == 2 ? 2 * PerFile : kind == 3 ? 3 * PerFile + 2 : kind == 5 ? 0 : 2 * PerFile + 2;
    char name[16];
    std::snprintf(name, sizeof name, "G%02d.DAT", f);
    char entry[64];
    std::snprintf(entry, sizeof entry, "%-10s%3d%3d%2d DATA\r\n", name, PerFile, length, kind);
    descriptor += entry;
    if (kind >= 4) descriptor += "(100A2)\r\n";
    std::string bytes;
    for (int c = 1; c <= cases; ++c) {
      for (int v = 1; v <= PerFile; ++v) {
        if (kind == 3) bytes += ' ';
        bytes += code(c, f * PerFile + v);
      }
      if (kind != 2) bytes += "\r\n";
    }
    folder.write(name, bytes);
  }
  folder.write("GROW.DSC", descriptor);
}

void readGrowDescriptor(testing::DiskScriptedSession& s) {
  auto reader = s.files.openText("GROW.DSC");
  readDescriptor(s.session, *reader, "GROW.DSC");
}

// Retrieval of N variables for 225 cases, eight from each file in turn (as
// the heavy session takes them), so N variables open N/8 of the 20 files of
// kinds 0, 2, 3, 4, 5.
void RetrievalByVariables(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  testing::DiskScriptedSession s;
  writeDatabase(s.folder, MaxRows, 20, {0, 2, 3, 4, 5});
  readGrowDescriptor(s);
  WorkingData& d = s.session.data;
  for (int j = 1; j <= MaxRows; ++j) d.caseList[static_cast<size_t>(j)] = j;
  d.caseCount = MaxRows;
  for (int i = 1; i <= count; ++i)
    d.variableList[static_cast<size_t>(i)] = 1 + (i - 1) / 8 * PerFile + (i - 1) % 8 * 12;
  d.variableCount = count;
  for (auto _ : state) {
    retrieveVariables(s.session);
    s.out.str("");
  }
  const int last = d.variableList[static_cast<size_t>(count)];
  if (d.cell(MaxRows, count).str() != code(MaxRows, last)) state.SkipWithError("wrong code");
  state.SetComplexityN(count);
}
BENCHMARK(RetrievalByVariables)
    ->Arg(8)
    ->Arg(24)
    ->Arg(48)
    ->Arg(100)
    ->Arg(149)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Retrieval of 100 variables from one kind 5 file for 225 cases spread up to
// case number N: the file is read line by line up to the last wanted case.
void RetrievalByLargestCaseOfALineFile(benchmark::State& state) {
  const int largest = static_cast<int>(state.range(0));
  testing::DiskScriptedSession s;
  writeDatabase(s.folder, largest, 1, {5});
  readGrowDescriptor(s);
  WorkingData& d = s.session.data;
  for (int j = 1; j <= MaxRows; ++j) d.caseList[static_cast<size_t>(j)] = largest - (MaxRows - j) * (largest / MaxRows);
  d.caseCount = MaxRows;
  for (int i = 1; i <= PerFile; ++i) d.variableList[static_cast<size_t>(i)] = i;
  d.variableCount = PerFile;
  for (auto _ : state) {
    retrieveVariables(s.session);
    s.out.str("");
  }
  if (d.cell(MaxRows, PerFile).str() != code(largest, PerFile)) state.SkipWithError("wrong code");
  state.SetComplexityN(largest);
}
BENCHMARK(RetrievalByLargestCaseOfALineFile)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// `variables` variables of the generator's codes for `cases` cases, counted.
void fillCounted(testing::ScriptedSession& s, int variables, int cases) {
  std::vector<int> numbers;
  std::vector<std::vector<std::string>> columns;
  for (int v = 1; v <= variables; ++v) {
    numbers.push_back(v);
    std::vector<std::string> column;
    for (int c = 1; c <= cases; ++c) column.push_back(code(c, v));
    columns.push_back(column);
  }
  testing::fillWorkingData(s.session.data, numbers, columns);
  countMarginals(s.session);
}

// The frequencies-and-percentages triangle into a file.
void runTriangle(benchmark::State& state, testing::ScriptedSession& s) {
  for (auto _ : state) {
    s.answers("1\n2\nn\nn\n\n\n\n\n-1\n");
    s.out.str("");
    s.session.output.file = s.files.create("triangle.txt");
    crossTabulate(s.session);
    s.session.output.close();
  }
}

// The triangle of 40 variables (780 tables) for N cases. Its cost is the
// printing of the tables, the same for any number of cases, with a little
// more for adding up each case: it is fitted to O(1), not O(N).
void CrossTabByCases(benchmark::State& state) {
  const int cases = static_cast<int>(state.range(0));
  testing::ScriptedSession s;
  fillCounted(s, 40, cases);
  runTriangle(state, s);
  state.SetComplexityN(cases);
}
BENCHMARK(CrossTabByCases)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(225)
    ->Complexity(benchmark::o1)
    ->Unit(benchmark::kMillisecond);

// The triangle of n variables for 225 cases: N = n(n-1)/2 tables.
void CrossTabByPairs(benchmark::State& state) {
  const int variables = static_cast<int>(state.range(0));
  testing::ScriptedSession s;
  fillCounted(s, variables, MaxRows);
  runTriangle(state, s);
  state.SetComplexityN(variables * (variables - 1) / 2);
}
BENCHMARK(CrossTabByPairs)
    ->Arg(20)
    ->Arg(40)
    ->Arg(75)
    ->Arg(110)
    ->Arg(149)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
