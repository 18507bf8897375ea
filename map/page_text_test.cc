#include "map/page_text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

TEST(PageText, CodePage437BecomesUtf8) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Plain text 12", "Plain text 12"},
      {"\x82t\x82", "\xC3\xA9t\xC3\xA9"},                          // é
      {"\x9E", "\xE2\x82\xA7"},                                    // peseta sign, three bytes
      {"\xC8\xCD", "\xE2\x95\x9A\xE2\x95\x90"},                    // box drawing of the map symbols
      {"\xE1\xFF", "\xC3\x9F\xC2\xA0"},                            // sharp s, no-break space
      {"a\x01\x1F\x7F", "a\xE2\x98\xBA\xE2\x96\xBC\xE2\x8C\x82"},  // no control character survives
      {std::string("a\0b", 3), "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437ToUtf8(c.in), c.out) << c.in;
}

TEST(PageText, MarkupIsEscapedAndTrailingBlanksGo) {
  EXPECT_EQ(escapeMarkup("<a href=\"x\">&'</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;");
  EXPECT_EQ(pageText("Fish & <chips>   "), "Fish &amp; &lt;chips&gt;");
  EXPECT_EQ(pageText("   "), "");
  EXPECT_EQ(pageText("\x84 \"x\"  "), "\xC3\xA4 &quot;x&quot;");
}

}  // namespace
}  // namespace korvel
