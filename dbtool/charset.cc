/*
 * Turns UTF-8 text into code page 437 bytes and finds the first flaw in text that is not UTF-8.
 * The conversion takes one code point at a time and tries blanks for control characters, plain
 * ASCII, the code page letters and then the replacement tables, in that order. Replacements are
 * counted in the caller's TextLog, which describe() later turns into report lines. The decoder
 * trusts its input, so a text must pass invalidUtf8At before it is converted. The two look-up
 * tables are built once, on first use, and do not change afterwards.
 */
#include "dbtool/charset.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

namespace korvel::db {

namespace {

// Code page 437 bytes 128-165 and the characters they stand for.
constexpr std::array<char32_t, 38> Cp437Letters = {0xC7,   0xFC,  0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB,
                                                   0xE8,   0xEF,  0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6, 0xF4,
                                                   0xF6,   0xF2,  0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5,
                                                   0x20A7, 0x192, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1};

// Plain forms of U+00C0..U+00FF (the Latin-1 letters), for those that code
// page 437 lacks; an empty entry means the character is one of Cp437Letters.
constexpr std::array<const char*, 64> Latin1Plain = {
    "A", "A", "A", "A", "",  "",  "", "",  "E",  "",   "E", "E", "I", "I", "I", "I", "D", "",  "O",  "O", "O", "O",
    "",  "x", "O", "U", "U", "U", "", "Y", "Th", "ss", "",  "",  "",  "a", "",  "",  "",  "",  "",   "",  "",  "",
    "",  "",  "",  "",  "d", "",  "", "",  "",   "o",  "",  "/", "o", "",  "",  "",  "",  "y", "th", ""};

// Plain forms of U+0100..U+017F (Latin Extended-A).
constexpr std::array<const char*, 128> LatinExtAPlain = {
    "A", "a", "A", "a", "A", "a", "C",  "c",  "C",  "c",  "C", "c", "C", "c", "D", "d", "D",  "d",  "E", "e", "E", "e",
    "E", "e", "E", "e", "E", "e", "G",  "g",  "G",  "g",  "G", "g", "G", "g", "H", "h", "H",  "h",  "I", "i", "I", "i",
    "I", "i", "I", "i", "I", "i", "IJ", "ij", "J",  "j",  "K", "k", "k", "L", "l", "L", "l",  "L",  "l", "L", "l", "L",
    "l", "N", "n", "N", "n", "N", "n",  "n",  "NG", "ng", "O", "o", "O", "o", "O", "o", "OE", "oe", "R", "r", "R", "r",
    "R", "r", "S", "s", "S", "s", "S",  "s",  "S",  "s",  "T", "t", "T", "t", "T", "t", "U",  "u",  "U", "u", "U", "u",
    "U", "u", "U", "u", "U", "u", "W",  "w",  "Y",  "y",  "Y", "Z", "z", "Z", "z", "Z", "z",  "s"};

// A text of "" is a valid replacement: it makes the character vanish, which differs from having no
// entry.
struct Plain {
  char32_t c;
  const char* text;
};

// Other characters met in ethnographic names and sources.
constexpr Plain OtherPlain[] = {
    {0xA0, " "},     {0xA1, "!"},    {0xA7, "S"},    {0xA9, "(c)"},  {0xAA, "a"},    {0xBA, "o"},    {0xAB, "\""},
    {0xAE, "(R)"},   {0xB0, " deg"}, {0xB1, "+/-"},  {0xB2, "2"},    {0xB3, "3"},    {0xB4, "'"},    {0xB5, "u"},
    {0xB7, "."},     {0xB9, "1"},    {0xBB, "\""},   {0xBC, "1/4"},  {0xBD, "1/2"},  {0xBE, "3/4"},  {0xBF, "?"},
    {0x1C0, "|"},    {0x1C1, "||"},  {0x1C2, "#"},   {0x1C3, "!"},   {0x1DD, "e"},   {0x250, "a"},   {0x251, "a"},
    {0x254, "o"},    {0x259, "e"},   {0x25B, "e"},   {0x263, "g"},   {0x268, "i"},   {0x26A, "i"},   {0x272, "ny"},
    {0x28A, "u"},    {0x28C, "v"},   {0x292, "zh"},  {0x294, "'"},   {0x295, "'"},   {0x2B0, "h"},   {0x2B7, "w"},
    {0x2BB, "'"},    {0x2BC, "'"},   {0x2BE, "'"},   {0x2BF, "'"},   {0x2C8, "'"},   {0x2D0, ":"},   {0x3B1, "a"},
    {0x3B2, "b"},    {0x3B3, "g"},   {0x3B4, "d"},   {0x3B5, "e"},   {0x3BC, "u"},   {0x3C0, "pi"},  {0x3C3, "s"},
    {0x2010, "-"},   {0x2011, "-"},  {0x2012, "-"},  {0x2013, "-"},  {0x2014, "-"},  {0x2015, "-"},  {0x2018, "'"},
    {0x2019, "'"},   {0x201A, "'"},  {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x2020, "+"},  {0x2022, "*"},
    {0x2026, "..."}, {0x2032, "'"},  {0x2033, "\""}, {0x2212, "-"},  {0x2248, "~"},  {0x2264, "<="}, {0x2265, ">="},
    {0x00D7, "x"},   {0x00F7, "/"},  {0xFEFF, ""},
};

// Decodes the code point at text[i], advancing i. REQUIRES valid UTF-8.
char32_t decode(std::string_view text, size_t& i) {
  auto b = static_cast<unsigned char>(text[i++]);
  if (b < 0x80) return b;
  // The lead byte gives the number of bytes that follow, and the shifted mask keeps its payload
  // bits: 0x1F, 0x0F or 0x07. For C3 AB that leaves 3, and 3 << 6 with 0x2B added gives U+00EB.
  int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  char32_t c = b & (0x3F >> more);
  // The size test stops a sequence cut short at the end of the text from being read past that end.
  for (int k = 0; k < more && i < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  return c;
}

// The code page 437 byte of c (0 for none), looked up in a table of the
// characters up to U+00FF made once; two of the letters lie beyond it.
int cp437Byte(char32_t c) {
  static const std::array<unsigned char, 0x100> Bytes = [] {
    std::array<unsigned char, 0x100> bytes{};
    // The first entry of a character wins. Slots left at 0 mean "no byte", which cannot clash with
    // a letter since those start at 128.
    for (size_t k = 0; k < Cp437Letters.size(); ++k)
      if (Cp437Letters[k] < bytes.size() && bytes[Cp437Letters[k]] == 0)
        bytes[Cp437Letters[k]] = static_cast<unsigned char>(128 + k);
    return bytes;
  }();
  if (c < Bytes.size()) return Bytes[c];
  // Reached only above U+00FF, so the scan is rare: U+0192 stands at index 31 and gives byte 159.
  for (size_t k = 0; k < Cp437Letters.size(); ++k)
    if (Cp437Letters[k] == c) return 128 + static_cast<int>(k);
  return 0;
}

// The plain text for c, or nullptr when there is none.
const char* plainOf(char32_t c) {
  // An empty entry does not return here; the character goes on to the look-ups below.
  if (c >= 0xC0 && c <= 0xFF && Latin1Plain[c - 0xC0][0] != '\0') return Latin1Plain[c - 0xC0];
  // The table has an entry for the whole block, so the offset is the index: U+0142 gives 66, which
  // is "l".
  if (c >= 0x100 && c <= 0x17F) return LatinExtAPlain[c - 0x100];
  // OtherPlain in the order of the characters, the first entry of a
  // character kept: a look-up is a binary search.
  static const std::vector<Plain> Sorted = [] {
    std::vector<Plain> sorted(std::begin(OtherPlain), std::end(OtherPlain));
    // The sort must be stable: unique keeps the first of equal neighbours, which is then the one
    // listed first in OtherPlain.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Plain& a, const Plain& b) { return a.c < b.c; });
    sorted.erase(std::unique(sorted.begin(), sorted.end(), [](const Plain& a, const Plain& b) { return a.c == b.c; }),
                 sorted.end());
    return sorted;
  }();
  // The search stops at the first entry not below c, which may be a later character, hence the
  // equality test after it.
  auto at = std::lower_bound(Sorted.begin(), Sorted.end(), c, [](const Plain& p, char32_t x) { return p.c < x; });
  if (at != Sorted.end() && at->c == c) return at->text;
  if (c >= 0x300 && c <= 0x36F) return "";  // combining accents: the base letter stands alone
  return nullptr;
}

}  // namespace

// Does not check c, which has to be a real code point. U+0142 becomes 0xC0 | 5 and 0x80 | 2, the
// bytes C5 82.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The offset returned is where the faulty character starts, even when the flaw is in one of its
// later bytes. Empty text is valid.
size_t invalidUtf8At(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    // C0 and C1 could only begin two-byte forms of ASCII characters, so refusing them here leaves
    // no overlong test to make for two bytes below.
    if (more < 0 || b == 0xC0 || b == 0xC1 || b > 0xF4) return i;
    // For "ab" followed by a lone C3, i is 2 and more is 1; 3 reaches the size, so 2 is returned
    // before the loop reads beyond the text.
    if (more > 0 && i + static_cast<size_t>(more) >= text.size()) return i;
    char32_t c = more == 0 ? b : more == 1 ? b & 0x1Fu : more == 2 ? b & 0x0Fu : b & 0x07u;
    for (int k = 1; k <= more; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return i;
      c = (c << 6) | (next & 0x3Fu);
    }
    // A character written in more bytes than it needs, a surrogate half
    // (which only UTF-16 uses) and a number past U+10FFFF are not UTF-8.
    if ((more == 2 && c < 0x800) || (more == 3 && c < 0x10000) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
      return i;
    i += static_cast<size_t>(more) + 1;
  }
  return std::string_view::npos;
}

// The order of the tests matters: cp437Byte comes before plainOf, so a letter the code page holds
// is kept and not logged.
std::string toKorvelText(std::string_view utf8, TextLog& log) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = decode(utf8, i);
    if (c < 0x20 || c == 0x7F) {
      // Blanks put in for control characters are not entered in the log.
      out += ' ';
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (int b = cp437Byte(c)) {
      out += static_cast<char>(b);
    } else {
      const char* plain = plainOf(c);
      // nullptr means no known form and gives "?", while an empty form adds nothing but is still
      // counted.
      const char* replacement = plain ? plain : "?";
      out += replacement;
      auto& change = log.changes[c];
      // A new map entry starts with count 0, so the replacement is stored at the first meeting
      // only; it is the same for later ones.
      if (change.count++ == 0) change.replacement = replacement;
    }
  }
  return out;
}

// The width applies to converted bytes: "Straße" grows to the 7 bytes of "Strasse" and is cut to
// "Stras" at width 5. Blanks at the end go first, so mere padding is not counted as a cut. Shorter
// texts are not padded.
std::string fieldText(std::string_view utf8, size_t width, TextLog& log) {
  std::string text = toKorvelText(utf8, log);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.size() > width) {
    text.resize(width);
    ++log.cutTexts;
  }
  return text;
}

// The lines come in code point order, since the map is sorted by it.
std::vector<std::string> TextLog::describe() const {
  std::vector<std::string> lines;
  for (const auto& [c, change] : changes) {
    std::string line = "character ";
    appendUtf8(line, c);
    char code[16];
    // The longest code, " (U+10FFFF)", takes 11 characters and the closing zero, so it fits in 16.
    std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(c));
    line += code;
    line += change.replacement.empty() ? " left out" : " written as \"" + change.replacement + "\"";
    line += ", " + std::to_string(change.count) + (change.count == 1 ? " time" : " times");
    lines.push_back(line);
  }
  return lines;
}

}  // namespace korvel::db
