#include "core/layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvel {
namespace {

// A line of a part file gives its case number when it starts with one, in
// free form: blanks or tabs before it, a sign, and after it a blank, a comma,
// a tab, a slash or the end of the line.
TEST(PartFiles, TheCaseNumberStartsTheLine) {
  const struct {
    const char* line;
    std::optional<int> number;
  } cases[] = {
      {"170", 170},
      {"  12", 12},
      {"\t7 Abrani", 7},
      {"5,6", 5},
      {"9/ note", 9},
      {"+4", 4},
      {"-3", -3},
      {"8\tx", 8},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"x12", std::nullopt},
      {"12x", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"+ 4", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(layout::parts::caseNumberOf(c.line), c.number) << '"' << c.line << '"';
}

}  // namespace
}  // namespace korvel
