// Text for a page that a browser shows: database text, which is in the
// program's character set (code page 437), carried over as UTF-8 and escaped
// so that it can stand in HTML and XML, inside elements and inside quoted
// attributes alike. No byte of a database file can then open markup.
#pragma once

#include <string>
#include <string_view>

namespace korvel {

// The UTF-8 form of code page 437 text. Bytes 1-31 and 127 become the
// symbols code page 437 shows for them (so no control character reaches the
// page); byte 0 is left out.
std::string cp437ToUtf8(std::string_view text);

// `&`, `<`, `>`, `"` and `'` as character references; every other character
// unchanged.
std::string escapeMarkup(std::string_view utf8);

// Database text for the page: trailing blanks removed, converted to UTF-8 and
// escaped.
std::string pageText(std::string_view cp437);

}  // namespace korvel
