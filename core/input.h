// Console input: how a typed line becomes numbers and texts, and the small
// readers every question of the program uses.
//
// Field rules: numbers are read from fixed fields of `width` columns. Blanks
// inside a field are ignored ("- 15" is -15); a comma ends a field early and
// the next field begins right after it; fields past the end of the line, and
// empty fields, read as 0. A field that is not a whole 16-bit number makes the
// whole answer an input error (nothing is returned).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/working_data.h"

namespace korvel {

class Console;
struct Session;

// `count` numbers from fields of `width` columns, or nothing on an input error.
std::optional<std::vector<int>> parseFields(std::string_view line, int width, int count);
// The first field only.
std::optional<int> parseNumber(std::string_view line, int width);
// The first `n` characters of the line, blank-padded to `n`.
std::string textField(std::string_view line, size_t n);

// Reading one answer from the console with the rules above.
std::optional<int> readNumber(Console& console, int width);
std::optional<std::vector<int>> readNumbers(Console& console, int width, int count);
std::string readText(Console& console, size_t n);
// A file name in a field of n characters, as readText. When the field cuts
// the typed name (its characters beyond n are not all blanks), a note on the
// console says what the name became, and that it no longer names a web page
// when the cut took its .htm or .html away.
std::string readFileName(Console& console, size_t n);

// One character: the first of the answer, a blank for Return alone; the
// letters l r c y n are folded to upper case.
char readYesNo(Console& console);
char foldYesNo(char c);

// Two characters; a one-character answer is right-justified ("5" is " 5").
Code readCode(Console& console);
Code codeOf(std::string_view answer);

// Checks the file and opens it for reading. When it does not exist, shows
// " File <name> not found" and returns nothing; when it exists but cannot be
// read, shows " File <name> cannot be read" and returns nothing.
std::optional<TextReader> openExisting(Session& session, std::string_view name);

// Four digits with leading zeros (42 gives "0042"). REQUIRES 0 <= n <= 9999.
std::string digits4(int n);

enum class Expand { Ok, Error };
// Expands the ranges of list[0 .. count-1] in place: a negative entry -b after
// a value a stands for a+1 .. b. The walk stops at the first 0 or after the
// `count` entries; entries that would lie beyond `capacity` are dropped and
// the list holds 0 after the last one kept. `count` becomes the number of
// entries walked, ranges and dropped entries counted in full, so it can exceed
// `capacity`. Error when a range does not rise (b <= a) or the first entry is
// negative.
Expand expandRanges(std::vector<int>& list, int& count, int capacity);

enum class ListEntry { Done, AskAgain, Cancelled };
inline constexpr int SingleVariableMode = 9;
// The entry of variable numbers: reads one answer (mode 9: a single variable;
// any other mode: a list) and checks it against `available` and the working
// data's variable index. On Done the result is in session.data.selectionList
// [1 .. resultCount]; in mode 9 a Return gives Done with resultCount 0; Return
// in list mode takes every available variable and sets `mode` to 1.
ListEntry enterNumberList(Session& session, std::span<const int> available, int& resultCount, int& mode, int capacity);

}  // namespace korvel
