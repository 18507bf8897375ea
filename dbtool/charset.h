// Texts for the database files: UTF-8 in, the program's 8-bit character set
// (code page 437) out.
//
// Letters that code page 437 holds among the bytes 128-165 (the accented
// letters the console knows how to show) are kept as those bytes; every other
// character above 127 is transliterated into plain letters ("ł" -> "l",
// "ß" -> "ss", "ŋ" -> "ng", curly quotes -> straight ones). Characters with no
// transliteration become "?". Nothing is dropped silently: every character
// that was not kept as it is, is counted in the TextLog. Line breaks, tabs and
// other control characters become blanks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::db {

// One kind of change made to texts: which character, what it became, how often.
struct CharChange {
  std::string replacement;
  int count = 0;
};

struct TextLog {
  std::map<char32_t, CharChange> changes;  // by Unicode code point
  int cutTexts = 0;                        // texts cut to their field width

  // One line per changed character, for the import report.
  std::vector<std::string> describe() const;
};

// REQUIRES: `utf8` is valid UTF-8 (the readers check it).
std::string toKorvelText(std::string_view utf8, TextLog& log);

// The Korvel text of `utf8`, cut to `width` bytes (counted in log.cutTexts).
std::string fieldText(std::string_view utf8, size_t width, TextLog& log);

// The offset of the first byte that is not part of valid UTF-8, or npos.
size_t invalidUtf8At(std::string_view text);

// Appends the UTF-8 form of code point `c`.
void appendUtf8(std::string& out, char32_t c);

}  // namespace korvel::db
