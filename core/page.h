// What every page the program writes shares (the maps of the map command, the
// tables of a cross-tabulation): the text of the database made safe for a
// browser, one style sheet, the colours of codes and the frame of the page.
//
// Text: database text is in the program's character set (code page 437); it
// is carried over as UTF-8 and escaped so that it can stand in HTML and XML,
// inside elements and inside quoted attributes alike. No byte of a database
// file can then open markup.
//
// Style: one self-contained page, well-formed XML as well as HTML, with no
// script and nothing from the network (system fonts only). It reads at 320
// pixels wide (pictures and tables shrink or scroll within themselves) and
// prints on A4, each figure (`<figure>`) starting a printed page and none cut
// across two.
//
// Colours: the codes of an ordered variable get a sequential palette, light
// to dark in the codes' order (after the viridis scale, which readers with a
// colour vision deficiency can follow); the codes of a nominal variable a
// qualitative palette of colours that such readers tell apart; missing codes
// (" ." and "-1" to "-9") grey.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_table.h"
#include "core/working_data.h"

namespace korvel {

// ---- Text ------------------------------------------------------------------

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

// A value label or title of the codebook for the page. The codebook holds
// them in fields of `width` characters; a text that fills its field to the
// last column (exactly `width` characters, the last not blank) was most
// likely cut there, inside a word or after one: it is shown up to its last
// whole word (the last blank before the end), followed by an ellipsis, so
// that no word is shown cut. Other texts, longer ones made by the program
// included, as pageText().
std::string fieldPageText(std::string_view cp437, size_t width);

// pageText() and fieldPageText() added at the end of `out`.
void appendPageText(std::string& out, std::string_view cp437);
void appendFieldPageText(std::string& out, std::string_view cp437, size_t width);

// A code as the page shows it: without its blanks ("7", "12", "."; "(blank)"
// for two blanks). Not yet escaped.
std::string codeOnPage(Code code);

// ---- Colours ---------------------------------------------------------------

// Whether a code counts as missing on a page: " ." and "-1" to "-9".
bool isMissingCode(Code code);

// What is known of the order of a variable's codes.
enum class CodeOrder {
  Unknown,  // nothing: the page decides from the codes
  Nominal,  // categories without an order
  Ordered,  // ordinal or continuous codes (bins), or classes made by cutpoints
};

// The order of a variable's codes by its number (nothing known: Unknown).
using OrderLookup = std::function<CodeOrder(int variable)>;

inline constexpr const char* MissingColour = "#a3a3a3";
inline constexpr size_t QualitativeColours = 12;

// The k-th colour of the qualitative palette (k from 0, taken round).
const char* qualitativeColour(size_t k);

// The colour at `t` of the sequential palette: 0 the lightest, 1 the darkest.
std::string sequentialColour(double t);

// The colours of a variable's codes: every code of `codes` that is not
// missing gets one (in the order tables list codes, see listedBefore), missing
// codes MissingColour. `ordered` tells which palette was taken; `shared` that
// a qualitative palette had fewer colours than there are codes (the k-th
// code then has `round[code]` = k / QualitativeColours, 0 for the first
// round). With CodeOrder::Unknown the codes are taken as ordered when they are
// all numbers and more than the qualitative colours.
struct CodeColours {
  std::map<Code, std::string> colour;
  std::map<Code, size_t> round;
  bool ordered = false;
  bool shared = false;
  std::string of(Code code) const;
};
CodeColours colourCodes(const std::vector<Code>& codes, CodeOrder order);

// Whether an output file name asks for a page: it ends in ".htm" or ".html",
// in any letter case (trailing blanks ignored).
bool isPageName(std::string_view name);

// ---- The frame -------------------------------------------------------------

// The start of a page: the document head with the shared style and the page
// title, the body and its first heading, both `title` (code page 437).
// `extraStyle` is added to the style sheet.
std::string pageStart(std::string_view title, std::string_view extraStyle = {});
// The end of the page.
std::string pageEnd();

}  // namespace korvel
