// Replays every saved fuzz input through the same target the fuzzer runs:
// the findings in tests/regressions/TARGET/ and the seed corpus in
// fuzz/corpus/TARGET/. Each must run to its end without a crash or a
// sanitizer report (the sanitizer build catches the latter).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/harness.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

void replay(const fs::path& folder, fuzz::Target target) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    std::string bytes = fuzz::readWhole(entry.path());
    target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
}

TEST(FuzzRegressions, EverySavedInputRunsThroughItsTarget) {
  const fs::path root = KORVEL_SOURCE_DIR;
  ASSERT_FALSE(fuzz::registry().empty());
  for (const auto& [name, target] : fuzz::registry()) {
    SCOPED_TRACE(name);
    replay(root / "tests" / "regressions" / name, target);
    replay(root / "fuzz" / "corpus" / name, target);
  }
}

TEST(FuzzRegressions, EveryRegressionFolderNamesATarget) {
  const fs::path folder = fs::path(KORVEL_SOURCE_DIR) / "tests" / "regressions";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) {
      EXPECT_TRUE(fuzz::registry().count(entry.path().filename().string())) << entry.path();
    }
  }
}

}  // namespace
}  // namespace korvel
