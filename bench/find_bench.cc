// korvel-db find and variables on a large database: 2,000 variables by
// 30,000 cases in 14 text-pair data files of 150 variables (as the import
// writes them, about 127 MB), with a codebook of a title and five value
// labels a variable. The database is written once into a temporary folder.
// Target: under 100 ms for each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "dbtool/catalogue.h"
#include "dbtool/words.h"
#include "tests/scripted_session.h"

namespace korvel::db {
namespace {

constexpr int Cases = 30000;
constexpr int Variables = 2000;
constexpr int PerFile = 150;

const char* const Topics[] = {"settlement", "kinship",  "marriage", "fishing",  "hunting",     "gathering", "trade",
                              "ritual",     "warfare",  "leaders",  "property", "inheritance", "crafts",    "herding",
                              "farming",    "religion", "games",    "housing",  "clothing",    "food"};

class LargeDatabase {
 public:
  LargeDatabase() {
    std::string descriptor = "30000 SOCIETY                    OPT.TXT\r\nPARTS\r\nC\r\nM\r\nB\r\nBIB\r\nCB.NDX\r\n";
    descriptor.insert(0, " ");
    std::string index;
    const int files = (Variables + PerFile - 1) / PerFile;
    for (int f = 0; f < files; ++f) {
      const int first = f * PerFile + 1, count = std::min(PerFile, Variables - f * PerFile);
      char name[16], line[96];
      std::snprintf(name, sizeof name, "L%02d.DAT", f + 1);
      std::snprintf(line, sizeof line, "%-10s%3d%3d 0 DATA\r\n", name, count, 2 * count + 2);
      descriptor += line;
      std::string bytes;
      bytes.reserve(static_cast<size_t>(Cases) * static_cast<size_t>(2 * count + 2));
      for (int c = 1; c <= Cases; ++c) {
        for (int v = first; v < first + count; ++v) {
          const unsigned x = (static_cast<unsigned>(c) * 2654435761u) ^ (static_cast<unsigned>(v) * 40503u);
          bytes += (x >> 7) % 11 == 0 ? " ." : std::string{' ', static_cast<char>('1' + (x >> 11) % 5)};
        }
        bytes += "\r\n";
      }
      folder_.write(name, bytes);
      std::string book;
      for (int v = first; v < first + count; ++v) {
        std::snprintf(line, sizeof line, "%4d B%04d     %s: variable %d\r\n", v, v, Topics[v % 20], v);
        book += line;
        for (int k = 1; k <= 5; ++k) {
          std::snprintf(line, sizeof line, "           %d   %s level %d of %d\r\n", k, Topics[(v + k) % 20], k, v);
          book += line;
        }
      }
      std::snprintf(name, sizeof name, "CB%02d.TXT", f + 1);
      std::snprintf(line, sizeof line, "%4d%4d %s\r\n", first, first + count - 1, name);
      index += line;
      folder_.write(name, book);
    }
    folder_.write("CB.NDX", index);
    folder_.write("LARGE.DSC", descriptor);
    folder_.write("KORVEL.DIR", "LARGE\r\nLARGE.DSC     2,000 variables by 30,000 cases\r\n");
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  testing::TempFolder folder_;
};

// Made on first use and taken away when the benchmarks end.
const LargeDatabase& database() {
  static const LargeDatabase db;
  return db;
}

void run(benchmark::State& state, const std::optional<std::vector<std::string>>& words, size_t expected) {
  DiskFileSystem files(database().path());
  for (auto _ : state) {
    Catalogue catalogue;
    Problem problem;
    if (!readCatalogue(files, "", words, catalogue, problem) || catalogue.variables.size() != expected ||
        !catalogue.notes.empty())
      state.SkipWithError("the catalogue is not what the database holds");
    benchmark::DoNotOptimize(catalogue);
  }
}

// "fishing" is in the title of 100 variables (one in 20) and in value labels
// of 500 more, in every file.
void FindOneWordIn2000VariablesBy30000Cases(benchmark::State& state) { run(state, typedWords("fishing"), 600); }
BENCHMARK(FindOneWordIn2000VariablesBy30000Cases)->Unit(benchmark::kMillisecond);

void FindTwoWordsIn2000VariablesBy30000Cases(benchmark::State& state) {
  run(state, typedWords("fishing variable 1999"), 1);
}
BENCHMARK(FindTwoWordsIn2000VariablesBy30000Cases)->Unit(benchmark::kMillisecond);

void Every2000VariablesBy30000Cases(benchmark::State& state) { run(state, std::nullopt, Variables); }
BENCHMARK(Every2000VariablesBy30000Cases)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel::db
