// korvel-db import of generated CLDF datasets, as a user runs it: the program
// itself is started for each import (its path is compiled in), and the time
// from its start to its end and its peak resident memory are taken.
//
// The datasets have the shape of bench/make_cldf.py (a row for every society
// and variable, three quarters of the variables categorical with 8 codes
// matched by value, one quarter continuous with one decimal, about 14 bytes a
// row), written once into a temporary folder. Counters: bytes_per_second of
// data.csv (its mean over the imports), the fastest import (best_s,
// best_MB_per_s) and the least CPU time of one (best_cpu_s, user and
// system), and the peak resident memory in MiB and as a multiple of the size
// of data.csv.
//
//   CldfImport/22500/200, CldfImport/30000/200   the goals
//   CldfImportBySocieties/N/200                  growth in societies
//   CldfImportByVariables/22500/M                growth in variables
//
// bench/cldf_growth.py fits the exponents of the two growth families.
#include <benchmark/benchmark.h>

#if defined(__linux__)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/platform.h"

extern char** environ;

namespace korvel {
namespace {

namespace fs = std::filesystem;

// A small generator of its own, so that a dataset is the same in every run.
class Numbers {
 public:
  unsigned next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<unsigned>(state_ >> 33);
  }
  double uniform() { return next() / 2147483648.0; }

 private:
  unsigned long long state_ = 1;
};

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The dataset of `societies` x `variables` in its own folder; the size of
// its data.csv.
std::uintmax_t writeDataset(const fs::path& folder, int societies, int variables) {
  fs::create_directories(folder);
  Numbers random;
  char line[160];
  std::string bytes = "ID,Name,Latitude,Longitude,region\n";
  for (int s = 1; s <= societies; ++s) {
    std::snprintf(line, sizeof line, "S%d,Society %d,%.3f,%.3f,Region %d\n", s, s, -60 + 130 * random.uniform(),
                  -180 + 360 * random.uniform(), s % 12);
    bytes += line;
  }
  writeFile(folder / "societies.csv", bytes);
  auto continuous = [](int v) { return v % 4 == 0; };
  bytes = "ID,Name,Description,category,type\n";
  for (int v = 1; v <= variables; ++v) {
    std::snprintf(line, sizeof line, "V%d,Variable %d,The variable %d,Topic %d,%s\n", v, v, v, v % 7,
                  continuous(v) ? "Continuous" : "Categorical");
    bytes += line;
  }
  writeFile(folder / "variables.csv", bytes);
  bytes = "ID,Var_ID,Name,Description\n";
  for (int v = 1; v <= variables; ++v) {
    if (continuous(v)) continue;
    std::snprintf(line, sizeof line, "V%d-NA,V%d,Missing data,\n", v, v);
    bytes += line;
    for (int c = 1; c <= 8; ++c) {
      std::snprintf(line, sizeof line, "V%d-%d,V%d,Code %d,\n", v, c, v, c);
      bytes += line;
    }
  }
  writeFile(folder / "codes.csv", bytes);
  bytes = "Soc_ID,Var_ID,Value,Code_ID\n";
  for (int s = 1; s <= societies; ++s)
    for (int v = 1; v <= variables; ++v) {
      if (continuous(v))  // near a normal distribution of mean 50 and deviation 20
        std::snprintf(line, sizeof line, "S%d,V%d,%.1f,\n", s, v,
                      50 + 20 * 2 * (random.uniform() + random.uniform() + random.uniform() - 1.5));
      else
        std::snprintf(line, sizeof line, "S%d,V%d,%u,\n", s, v, 1 + random.next() % 8);
      bytes += line;
    }
  writeFile(folder / "data.csv", bytes);
  return bytes.size();
}

// The datasets made so far, kept for the whole run.
struct Datasets {
  fs::path top = platform::makeTemporaryFolder("korvel-bench-cldf-");
  std::map<std::pair<int, int>, std::pair<fs::path, std::uintmax_t>> made;
  ~Datasets() {
    std::error_code ec;
    fs::remove_all(top, ec);
  }
  const std::pair<fs::path, std::uintmax_t>& of(int societies, int variables) {
    auto& entry = made[{societies, variables}];
    if (entry.first.empty()) {
      entry.first = top / ("d" + std::to_string(societies) + "x" + std::to_string(variables));
      entry.second = writeDataset(entry.first, societies, variables);
    }
    return entry;
  }
};

Datasets& datasets() {
  static Datasets d;
  return d;
}

// Runs korvel-db import of `folder` into a new database folder: false when
// it could not be started or failed.
bool runImport(const fs::path& folder, const fs::path& db, double& seconds, double& cpuSeconds, long& peakKiB) {
  std::error_code ec;
  fs::remove_all(db, ec);
  fs::create_directory(db);
  const std::string tool = KORVEL_DB_TOOL, source = folder.string(), target = db.string();
  std::vector<char*> argv = {const_cast<char*>(tool.c_str()), const_cast<char*>("import"),
                             const_cast<char*>(source.c_str()), const_cast<char*>(target.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  peakKiB = usage.ru_maxrss;
  auto inSeconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  cpuSeconds = inSeconds(usage.ru_utime) + inSeconds(usage.ru_stime);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void CldfImport(benchmark::State& state) {
  const auto& [folder, bytes] = datasets().of(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  long peak = 0;
  double best = 0, bestCpu = 0;
  for (auto _ : state) {
    double seconds = 0, cpu = 0;
    long kib = 0;
    if (!runImport(folder, datasets().top / "db", seconds, cpu, kib)) {
      state.SkipWithError("korvel-db import failed");
      return;
    }
    state.SetIterationTime(seconds);
    peak = std::max(peak, kib);
    best = best == 0 ? seconds : std::min(best, seconds);
    bestCpu = bestCpu == 0 ? cpu : std::min(bestCpu, cpu);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.counters["data_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["best_s"] = best;
  state.counters["best_cpu_s"] = bestCpu;
  state.counters["best_MB_per_s"] = static_cast<double>(bytes) / 1e6 / best;
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
  state.counters["peak_x_input"] = static_cast<double>(peak) * 1024 / static_cast<double>(bytes);
}

BENCHMARK(CldfImport)
    ->Args({22500, 200})
    ->Args({30000, 200})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void CldfImportBySocieties(benchmark::State& state) {
  CldfImport(state);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CldfImportBySocieties)
    ->ArgsProduct({{2800, 5600, 11250, 22500}, {200}})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void CldfImportByVariables(benchmark::State& state) {
  CldfImport(state);
  state.SetComplexityN(state.range(1));
}
BENCHMARK(CldfImportByVariables)
    ->ArgsProduct({{22500}, {25, 50, 100, 200}})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace korvel

#endif  // __linux__
