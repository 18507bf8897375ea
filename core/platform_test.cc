/*
 * Checks the platform functions on the system the test is built for: temporary folders are made on
 * the real disk and removed again, and shell words are compared with a table whose rows depend on
 * the platform.
 */
#include "core/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace korvel {
namespace {

TEST(Platform, TemporaryFoldersAreNewAndEmpty) {
  namespace fs = std::filesystem;
  const fs::path a = platform::makeTemporaryFolder("korvel-platform-");
  const fs::path b = platform::makeTemporaryFolder("korvel-platform-");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  for (const fs::path& p : {a, b}) {
    EXPECT_TRUE(fs::is_directory(p)) << p;
    EXPECT_TRUE(fs::is_empty(p)) << p;
    // A search by rfind from position 0 can match only at the start, so 0 means the name begins
    // with the prefix.
    EXPECT_EQ(p.filename().string().rfind("korvel-platform-", 0), 0u) << p;
    std::error_code ec;
    fs::remove_all(p, ec);
  }
}

TEST(Platform, ShellWordsAreQuotedOnlyWhereTheShellWouldSplitThem) {
  // Outside Windows a single quote within a word closes the quotes, adds an escaped quote and
  // opens them again.
  const struct {
    const char* text;
    const char* word;
  } cases[] = {
      {"korvel-sample", "korvel-sample"}, {"/home/me/my_db.2", "/home/me/my_db.2"},
#ifdef _WIN32
      {"my sample", "\"my sample\""},     {"C:\\data\\db", "C:\\data\\db"},         {"it's", "\"it's\""},
#else
      {"my sample", "'my sample'"},
      {"it's", "'it'\\''s'"},
      {"$HOME", "'$HOME'"},
      {"", "''"},
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(platform::shellWord(c.text), c.word) << c.text;
}

}  // namespace
}  // namespace korvel
