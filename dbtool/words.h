// Words for finding variables: texts of the database (code page 437) and the
// words a user types (UTF-8) brought to one form, so that letter case and
// accents do not matter.
//
// A folded text is its words in lower-case ASCII letters and digits, each
// preceded by one blank: "Dependence on Fishing" is " dependence on fishing".
// Accented letters lose their accents ("é" and "É" are "e", "ß" is "ss",
// "æ" is "ae"); every other character separates words. A typed word is
// brought to code page 437 as the import brings texts ("ł" is "l") and then
// folded alike, so it may fold to several words ("food-gathering").
//
// A text holds a typed word when one of its words begins with it: "fish"
// is held by "Fishing" and by "fisheries", not by "shellfish".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel::db {

// The folded form of a code page 437 text, appended to `out`.
void appendFolded(std::string_view cp437, std::string& out);

// The words of one typed argument, folded; none when it holds no letter or
// digit. A text that is not UTF-8 is read as Latin-1 (as a terminal or a
// Windows command line of that character set hands it over).
std::vector<std::string> typedWords(std::string_view typed);

// True when the folded text holds every word (each one a folded word without
// its blank). No words: true.
bool holdsEveryWord(std::string_view folded, const std::vector<std::string>& words);

// A code page 437 text in UTF-8, for the screen: bytes 128 and above become
// the characters the code page gives them; control characters become blanks.
std::string cp437ToUtf8(std::string_view cp437);

}  // namespace korvel::db
