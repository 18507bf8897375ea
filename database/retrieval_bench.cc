// Retrieval of 149 variables for 225 cases from a generated database of 2000
// variables in 20 data files of every layout kind.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "database/directory.h"
#include "database/retrieval.h"
#include "tests/scripted_session.h"

namespace korvel {
namespace {

constexpr int Cases = 225;
constexpr int Files = 20;
constexpr int PerFile = 100;

// The code depends only on the case and variable numbers, so a retrieved cell can be checked
// without keeping the files: code(225, 1925) is a blank and the last digit of 2150, " 0".
std::string code(int c, int v) { return std::string{' ', static_cast<char>('0' + (c + v) % 10)}; }

void writeDatabase(const testing::TempFolder& folder) {
  std::string descriptor = "   225 SOCIETY                    \r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  for (int f = 0; f < Files; ++f) {
    const int kind = f % 6;
    // The length must match the bytes written below: 100 fields take 100 bytes in kind 1, 200 in
    // kind 2, 302 in kind 3 and 202 in the others, where the extra two bytes are the line end.
    const int recordLength = kind == 1   ? PerFile
                             : kind == 2 ? 2 * PerFile
                             : kind == 3 ? 3 * PerFile + 2
                                         : 2 * PerFile + 2;
    char name[16];
    std::snprintf(name, sizeof name, "F%d.DAT", f);
    char entry[64];
    std::snprintf(entry, sizeof entry, "%-10s%3d%3d%2d DATA\r\n", name, PerFile, recordLength % 1000, kind);
    descriptor += entry;
    if (kind >= 4) descriptor += "(100A2)\r\n";
    std::string bytes;
    for (int c = 1; c <= Cases; ++c) {
      for (int v = 1; v <= PerFile; ++v) {
        // Variables are numbered on through the files, so the first field of the second file is
        // variable 101.
        std::string x = code(c, f * PerFile + v);
        if (kind == 1) {
          bytes += x[1];
        } else if (kind == 3) {
          bytes += ' ';
          bytes += x;
        } else {
          bytes += x;
        }
      }
      if (kind != 1 && kind != 2) bytes += "\r\n";
    }
    folder.write(name, bytes);
  }
  folder.write("BENCH.DSC", descriptor);
}

void BM_Retrieve149VariablesFor225Cases(benchmark::State& state) {
  testing::DiskScriptedSession s;
  writeDatabase(s.folder);
  auto reader = s.files.openText("BENCH.DSC");
  readDescriptor(s.session, *reader, "BENCH.DSC");
  WorkingData& d = s.session.data;
  for (int j = 1; j <= Cases; ++j) d.caseList[static_cast<size_t>(j)] = j;
  d.caseCount = Cases;
  // Steps of 13 run from 1 to 1925, so each of the 20 files holds at least seven wanted variables
  // and is read.
  for (int i = 1; i <= MaxCols; ++i) d.variableList[static_cast<size_t>(i)] = 1 + 13 * (i - 1);
  d.variableCount = MaxCols;
  for (auto _ : state) {
    retrieveVariables(s.session);
    // Emptied after each pass, or the captured screen text would grow with the number of
    // iterations.
    s.out.str("");
  }
  if (d.cell(Cases, MaxCols).str() != code(Cases, 1 + 13 * (MaxCols - 1))) state.SkipWithError("wrong code");
}
BENCHMARK(BM_Retrieve149VariablesFor225Cases)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
