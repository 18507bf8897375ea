#include "dbtool/charset.h"

#include <gtest/gtest.h>

namespace korvel::db {
namespace {

TEST(Charset, KeepsCodePageLettersAndTransliteratesTheRest) {
  struct Case {
    const char* utf8;
    const char* korvel;
    int changed;  // characters counted as changed
  } cases[] = {
      {"Kung San", "Kung San", 0},
      {"Tj\xC3\xABva", "Tj\x89va", 0},                  // ë is byte 137
      {"\xC3\x84\xC3\xB1\xC3\xA9", "\x8E\xA4\x82", 0},  // Ä ñ é
      {"Ma\xC5\x82"
       "ek",
       "Malek", 1},  // ł
      {"Stra\xC3\x9F"
       "e",
       "Strasse", 1},                  // ß
      {"\xC5\x8B\xC3\xB8", "ngo", 2},  // ŋ ø
      {"\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93 x", "\"q\" - x", 3},
      {"\xC7\x83Kung", "!Kung", 1},  // click letter
      {"e\xCC\x81", "e", 1},         // combining acute left out
      {"\xE4\xB8\xAD", "?", 1},      // no transliteration known
      {"two\nlines\tand tab", "two lines and tab", 0},
      // The ends of the look-up tables: letters of the code page above
      // U+00FF, a Latin-1 letter that also has an entry of its own, the
      // first and last of the other transliterations, a character dropped.
      {"\xC2\xA2\xC6\x92\xE2\x82\xA7", "\x9B\x9F\x9E", 0},  // ¢ ƒ ₧
      {"3\xC3\x97"
       "4",
       "3x4", 1},                              // ×
      {"a\xC2\xA0\xE2\x89\xA5z", "a >=z", 2},  // no-break space, ≥
      {"\xEF\xBB\xBFid", "id", 1},             // byte order mark
  };
  for (const auto& c : cases) {
    TextLog log;
    EXPECT_EQ(toKorvelText(c.utf8, log), c.korvel) << c.utf8;
    int changed = 0;
    for (const auto& [point, change] : log.changes) changed += change.count;
    EXPECT_EQ(changed, c.changed) << c.utf8;
  }
}

TEST(Charset, ReportsEachChangedCharacterOnce) {
  TextLog log;
  toKorvelText("\xC5\x82\xC5\x82 \xC5\x82", log);
  ASSERT_EQ(log.describe().size(), 1u);
  EXPECT_EQ(log.describe()[0], "character \xC5\x82 (U+0142) written as \"l\", 3 times");
  // A character left out, one without a known transliteration, once each.
  TextLog once;
  toKorvelText("e\xCC\x81 \xE4\xB8\xAD", once);
  EXPECT_EQ(once.describe(), (std::vector<std::string>{"character \xCC\x81 (U+0301) left out, 1 time",
                                                       "character \xE4\xB8\xAD (U+4E2D) written as \"?\", 1 time"}));
}

TEST(Charset, FieldTextCutsAfterTransliterationAndCounts) {
  TextLog log;
  EXPECT_EQ(fieldText("Stra\xC3\x9F"
                      "e",
                      5, log),
            "Stras");
  // Only blanks lie beyond width 5 here, so the count in the shared log stays at the 1 from
  // "Strasse" above.
  EXPECT_EQ(fieldText("short   ", 5, log), "short");
  EXPECT_EQ(log.cutTexts, 1);
}

TEST(Charset, FindsInvalidUtf8) {
  EXPECT_EQ(invalidUtf8At("plain"), std::string_view::npos);
  EXPECT_EQ(invalidUtf8At("a\xC3\xAB"
                          "b"),
            std::string_view::npos);
  EXPECT_EQ(invalidUtf8At("ab\xC3"), 2u);           // cut short at the end
  EXPECT_EQ(invalidUtf8At("ab\xE9t\xC3\xA9"), 2u);  // a Latin-1 byte
  EXPECT_EQ(invalidUtf8At("\xC0\x80"), 0u);         // overlong
}

TEST(Charset, RefusesOverlongFormsSurrogatesAndNumbersPastTheLastCharacter) {
  struct Case {
    const char* text;
    size_t at;
  };
  const Case cases[] = {
      {"x\xE0\x80\xAF", 1},                          // "/" in three bytes
      {"\xE0\x9F\xBF", 0},                           // U+07FF in three bytes
      {"\xF0\x8F\xBF\xBF", 0},                       // U+FFFF in four bytes
      {"ab\xED\xA0\x80", 2},                         // U+D800, a high surrogate
      {"\xED\xBF\xBF", 0},                           // U+DFFF, a low surrogate
      {"\xF4\x90\x80\x80", 0},                       // U+110000
      {"\xE0\xA0\x80", std::string_view::npos},      // U+0800, the first of three bytes
      {"\xED\x9F\xBF", std::string_view::npos},      // U+D7FF, just below the surrogates
      {"\xEE\x80\x80", std::string_view::npos},      // U+E000, just above them
      {"\xF0\x90\x80\x80", std::string_view::npos},  // U+10000, the first of four bytes
      {"\xF4\x8F\xBF\xBF", std::string_view::npos},  // U+10FFFF, the last character
  };
  for (const Case& c : cases) EXPECT_EQ(invalidUtf8At(c.text), c.at) << c.text;
}

}  // namespace
}  // namespace korvel::db
