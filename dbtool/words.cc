/*
 * Brings texts to lower-case words with a blank before each, so that finding a word by its first
 * letters becomes a plain substring search. Code page text goes straight to appendFolded; typed
 * text is first made UTF-8, then turned into the code page, folded by the same function and split
 * at the blanks. holdsEveryWord relies on both sides having gone through that folding. cp437ToUtf8
 * stands apart and serves display, with its own table.
 */
#include "dbtool/words.h"

#include <array>

#include "dbtool/charset.h"

namespace korvel::db {

namespace {

// The plain letters of the code page's letters 128-167; empty for a byte
// that is no letter.
constexpr std::array<std::string_view, 40> AccentedLetters = {
    "c", "u", "e", "a", "a", "a", "a", "c", "e", "e", "e", "i", "i", "i", "a", "a", "e", "ae", "ae", "o",
    "o", "o", "u", "u", "y", "o", "u", "",  "",  "",  "",  "f", "a", "i", "o", "u", "n", "n",  "a",  "o"};
constexpr unsigned char SharpS = 225;

// The code page's characters 128-255 in UTF-8.
constexpr std::array<std::string_view, 128> Upper = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å", "É", "æ",     "Æ", "ô", "ö", "ò",
    "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ", "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º",     "¿", "⌐", "¬", "½",
    "¼", "¡", "«", "»", "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜",     "╛", "┐", "└", "┴",
    "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧", "╨", "╤", "╥", "╙",     "╘", "╒", "╓", "╫",
    "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀", "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ",     "Ω", "δ", "∞", "φ",
    "ε", "∩", "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0"};

// The folded letters of one byte, or empty when it separates words.
std::string_view foldedByte(unsigned char b, char& ascii) {
  // For an ASCII byte the view points into the caller's `ascii`, so it must be used before that
  // variable changes or ends; other results view literals.
  if (b >= 'a' && b <= 'z') {
    ascii = static_cast<char>(b);
    return {&ascii, 1};
  }
  if (b >= 'A' && b <= 'Z') {
    ascii = static_cast<char>(b - 'A' + 'a');
    return {&ascii, 1};
  }
  if (b >= '0' && b <= '9') {
    ascii = static_cast<char>(b);
    return {&ascii, 1};
  }
  // Byte 130 (é) takes entry 2, "e"; bytes 155 to 158 have empty entries and so separate words
  // too.
  if (b >= 128 && b < 128 + AccentedLetters.size()) return AccentedLetters[b - 128];
  if (b == SharpS) return "ss";
  return {};
}

}  // namespace

void appendFolded(std::string_view cp437, std::string& out) {
  // Starting outside a word makes the first letter write a blank even when `out` already ends in a
  // letter, so texts appended in turn do not run together.
  bool inWord = false;
  for (char c : cp437) {
    char ascii = 0;
    std::string_view letters = foldedByte(static_cast<unsigned char>(c), ascii);
    if (letters.empty()) {
      inWord = false;
      continue;
    }
    if (!inWord) out += ' ';
    inWord = true;
    out += letters;
  }
}

std::vector<std::string> typedWords(std::string_view typed) {
  std::string utf8(typed);
  if (invalidUtf8At(typed) != std::string_view::npos) {
    utf8.clear();
    for (char c : typed) appendUtf8(utf8, static_cast<unsigned char>(c));
  }
  TextLog ignored;
  std::string folded;
  appendFolded(toKorvelText(utf8, ignored), folded);
  std::vector<std::string> words;
  size_t at = 0;
  while (at < folded.size()) {
    // `at` stands on the blank before a word, so the search starts one further: in " food
    // gathering" it finds 5, takes "food" from 1 to 4, and goes on from 5.
    size_t end = folded.find(' ', at + 1);
    if (end == std::string::npos) end = folded.size();
    words.push_back(folded.substr(at + 1, end - at - 1));
    at = end;
  }
  return words;
}

bool holdsEveryWord(std::string_view folded, const std::vector<std::string>& words) {
  std::string needle;
  for (const auto& word : words) {
    needle = " " + word;
    if (folded.find(needle) == std::string_view::npos) return false;
  }
  return true;
}

std::string cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 128)
      out += Upper[b - 128];
    else if (b < 32 || b == 127)
      out += ' ';
    else
      out += c;
  }
  return out;
}

}  // namespace korvel::db
