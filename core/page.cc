/*
 * Turns code page 437 text and data codes into the parts of an HTML page: escaped UTF-8 text,
 * colours for codes, and the markup that opens and closes the page. Text passes through the byte
 * tables below and one UTF-8 encoder; the functions that append to a string do the work, and those
 * that return one wrap them. Colours are given to a whole set of codes at once and then looked up
 * code by code. The functions share nothing but constant tables, so a page is built by calling
 * pageStart, adding the body, and ending with pageEnd.
 */
#include "core/page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/code_table.h"

namespace korvel {

namespace {

// The characters of code page 437 bytes 128-255.
constexpr std::array<char32_t, 128> High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The symbols code page 437 shows for bytes 0-31 (0 itself is never shown).
constexpr std::array<char32_t, 32> Low = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// Byte 127 falls between the two tables: Low ends at 31 and High starts at 128.
constexpr char32_t House = 0x2302;  // byte 127

// Encodes one character as UTF-8 in one to three bytes, which is enough for the tables here, whose
// values stay below 0x10000. For example 0x00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void append(std::string& out, char32_t c) {
  auto byte = [](uint32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
  const auto v = static_cast<uint32_t>(c);
  if (v < 0x80) {
    out += byte(v);
  } else if (v < 0x800) {
    out += byte(0xC0 | (v >> 6));
    out += byte(0x80 | (v & 0x3F));
  } else {
    out += byte(0xE0 | (v >> 12));
    out += byte(0x80 | ((v >> 6) & 0x3F));
    out += byte(0x80 | (v & 0x3F));
  }
}

}  // namespace

// Converts without escaping, so the result still needs escapeMarkup before it goes into a page.
// Control bytes become their symbols: a line feed turns into 0x25D9 and breaks no line.
std::string cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // A plain char may be signed; without the cast, bytes from 128 up could be negative and index
    // the tables wrongly.
    const auto b = static_cast<unsigned char>(ch);
    if (b == 0) continue;
    if (b < 32)
      append(out, Low[b]);
    else if (b == 127)
      append(out, House);
    else if (b < 128)
      out += ch;
    else
      append(out, High[b - 128]);
  }
  return out;
}

// Each input character is looked at once, so the ampersand of an inserted entity is not escaped
// again; calling this twice on the same text would do that. Both kinds of quote are replaced, so
// the result also fits inside a quoted attribute.
std::string escapeMarkup(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Drops trailing blanks, the padding of fixed-width fields, but keeps leading ones; blank or empty
// text adds nothing. The byte mapping must stay in step with cp437ToUtf8 and the entities with
// escapeMarkup.
void appendPageText(std::string& out, std::string_view cp437) {
  const size_t end = cp437.find_last_not_of(' ');
  if (end == std::string_view::npos) return;
  // Converted and escaped in one pass: the UTF-8 form of a character past
  // ASCII has no byte that markup gives a meaning to.
  for (char ch : cp437.substr(0, end + 1)) {
    const auto b = static_cast<unsigned char>(ch);
    if (b == 0) continue;
    if (b < 32)
      append(out, Low[b]);
    else if (b == 127)
      append(out, House);
    else if (b >= 128)
      append(out, High[b - 128]);
    else if (ch == '&')
      out += "&amp;";
    else if (ch == '<')
      out += "&lt;";
    else if (ch == '>')
      out += "&gt;";
    else if (ch == '"')
      out += "&quot;";
    else if (ch == '\'')
      out += "&#39;";
    else
      out += ch;
  }
}

std::string pageText(std::string_view cp437) {
  std::string out;
  appendPageText(out, cp437);
  return out;
}

// Text that fills its field up to the last column is taken as cut off there, so the last, perhaps
// partial, word is dropped and an ellipsis added. With width 10, "Income per" becomes "Income" and
// the ellipsis, while "Income    " is shown as plain "Income".
void appendFieldPageText(std::string& out, std::string_view cp437, size_t width) {
  // The tests run in this order so that the last column is read only when the width is not 0 and
  // the text really has that many characters.
  if (width == 0 || cp437.size() != width || cp437[width - 1] == ' ') {
    appendPageText(out, cp437);
    return;
  }
  std::string_view text = cp437.substr(0, width);
  const size_t blank = text.find_last_of(' ');
  // One word filling the field is given as it stands.
  if (blank != std::string_view::npos) text = text.substr(0, blank);
  appendPageText(out, text);
  out += "\xE2\x80\xA6";  // an ellipsis
}

std::string fieldPageText(std::string_view cp437, size_t width) {
  std::string out;
  appendFieldPageText(out, cp437, width);
  return out;
}

// For a code of blanks the first erase removes everything; the second search then finds nothing,
// and npos + 1 wraps to 0, which is a valid position in an empty string.
std::string codeOnPage(Code code) {
  std::string s = code.str();
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s.empty() ? "(blank)" : s;
}

// Besides MISSING, the codes -1 to -9 count as missing; -0 does not.
bool isMissingCode(Code code) {
  return code == MISSING || (code.first == '-' && code.second >= '1' && code.second <= '9');
}

namespace {

// A qualitative palette that colour-blind readers can tell apart, most
// distinct colours first.
constexpr std::array<const char*, QualitativeColours> Qualitative = {
    "#0072b2", "#e69f00", "#009e73", "#cc79a7", "#56b4e9", "#d55e00",
    "#f0e442", "#000000", "#882255", "#44aa99", "#ddcc77", "#332288",
};

// Points of the sequential palette, evenly spaced, from light yellow to dark
// blue-violet (viridis).
constexpr std::array<std::array<int, 3>, 9> Sequential = {{
    {253, 231, 37},
    {170, 220, 50},
    {92, 200, 99},
    {39, 173, 129},
    {33, 144, 141},
    {44, 113, 142},
    {59, 81, 139},
    {71, 44, 122},
    {68, 1, 84},
}};

// A blank code is no number, because codeOnPage gives it as a word in brackets; a minus sign rules
// a code out too.
bool isNumberCode(Code code) {
  const std::string s = codeOnPage(code);
  return s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// Past the end of the palette the colours start again, so callers that need to tell codes apart
// must also keep the round, as colourCodes does.
const char* qualitativeColour(size_t k) { return Qualitative[k % Qualitative.size()]; }

// Interpolates between neighbouring palette points, with t outside 0 to 1 moved to the nearer end.
// For t = 0.3 the position is 2.4, so the colour lies 0.4 of the way from point 2 to point 3: 71,
// 189, 111, or #47bd6f.
std::string sequentialColour(double t) {
  t = std::clamp(t, 0.0, 1.0) * static_cast<double>(Sequential.size() - 1);
  // Held to the last but one point so that k + 1 stays inside the table; at t = 1 this gives k = 7
  // and f = 1, which is exactly the last point.
  const size_t k = std::min(static_cast<size_t>(t), Sequential.size() - 2);
  const double f = t - static_cast<double>(k);
  int c[3];
  for (size_t i = 0; i < 3; ++i)
    c[i] = static_cast<int>(std::lround(Sequential[k][i] + f * (Sequential[k + 1][i] - Sequential[k][i])));
  // Room for the hash sign, six hex digits and the ending zero; the parts stay within 0 to 255
  // because they lie between two palette values.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c[0], c[1], c[2]);
  return buffer;
}

// Missing codes are not in the map, and neither is a code that was not in the list given to
// colourCodes; both get the missing colour.
std::string CodeColours::of(Code code) const {
  auto it = colour.find(code);
  return it == colour.end() ? std::string(MissingColour) : it->second;
}

// Works on the distinct codes that are not missing, in listing order, so repeats in the input do
// not use up colours. With no such code the maps stay empty.
CodeColours colourCodes(const std::vector<Code>& all, CodeOrder order) {
  std::vector<Code> codes;
  for (Code c : all)
    if (!isMissingCode(c)) codes.push_back(c);
  // Sorting comes first because unique removes only neighbouring repeats; the order also decides
  // which code gets which colour.
  std::sort(codes.begin(), codes.end(), listedBefore);
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  CodeColours out;
  // When the order is unknown, a scale is chosen only if the codes outnumber the palette and all
  // are numbers; otherwise they get separate colours, repeated if need be.
  out.ordered = order == CodeOrder::Ordered || (order == CodeOrder::Unknown && codes.size() > Qualitative.size() &&
                                                std::all_of(codes.begin(), codes.end(), isNumberCode));
  for (size_t k = 0; k < codes.size(); ++k) {
    if (out.ordered) {
      // Two codes are the ends of the scale; more share it out evenly. The
      // lightest end is kept off white so that it shows on the page.
      const double t =
          codes.size() == 1 ? 1.0 : 0.08 + 0.92 * static_cast<double>(k) / static_cast<double>(codes.size() - 1);
      // Three codes get t = 0.08, 0.54 and 1.0. A single code takes the dark end, which also
      // avoids a division by zero.
      out.colour[codes[k]] = sequentialColour(t);
      out.round[codes[k]] = 0;
    } else {
      out.colour[codes[k]] = qualitativeColour(k);
      // Counts how often the palette was used up before this code: 0 on the first pass, 1 for
      // codes whose colour is already taken once.
      out.round[codes[k]] = k / Qualitative.size();
    }
  }
  // Tells users of the result that a colour alone no longer identifies a code and the round is
  // needed as well.
  out.shared = !out.ordered && codes.size() > Qualitative.size();
  return out;
}

namespace {

// The print rules stand last so that they win over the screen rules for the same elements; put
// earlier, the body margin for the screen would apply on paper too.
constexpr const char* Style =
    "body { font-family: sans-serif; color: #1d2327; margin: 1.5em; max-width: 1040px; line-height: 1.35; }\n"
    "h1 { font-size: 1.4em; } h2 { font-size: 1.15em; margin: 0 0 0.2em 0; }\n"
    "p.heading { color: #4a555c; margin: 0 0 1.5em 0; }\n"
    "figure { margin: 0 0 2.5em 0; page-break-inside: avoid; break-inside: avoid; }\n"
    "svg { max-width: 100%; height: auto; display: block; }\n"
    "table { border-collapse: collapse; }\n"
    "div.scroll { overflow-x: auto; max-width: 100%; }\n"
    "span.none, p.note { color: #5f6a70; } p.note { font-size: 0.85em; margin: 0.3em 0; }\n"
    "ul.key { list-style: none; padding: 0; margin: 0.4em 0; font-size: 0.85em; }\n"
    "ul.key li { display: inline-block; margin: 0 1.2em 0.2em 0; }\n"
    "span.swatch { display: inline-block; width: 0.9em; height: 0.9em; margin-right: 0.3em; vertical-align: -0.1em; "
    "border: 1px solid #1e1e1e; }\n"
    "@media (max-width: 480px) { body { margin: 0.5em; } h1 { font-size: 1.15em; } h2 { font-size: 1em; } }\n"
    "@media print {\n"
    "  @page { size: A4; margin: 15mm; }\n"
    "  body { margin: 0; max-width: none; font-size: 10pt; }\n"
    "  figure { page-break-before: always; break-before: page; margin: 0; }\n"
    "  figure:first-of-type { page-break-before: auto; break-before: auto; }\n"
    "  div.scroll { overflow: visible; }\n"
    "}\n";

}  // namespace

// The title is code page 437 text, escaped once for both places it appears. The extra style is
// inserted as it stands, after the common one, so its rules win over equally specific ones. The
// body is left open for pageEnd.
std::string pageStart(std::string_view title, std::string_view extraStyle) {
  const std::string text = pageText(title);
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n<title>" +
         text + "</title>\n<style>\n" + Style + std::string(extraStyle) + "</style>\n</head>\n<body>\n<h1>" + text +
         "</h1>\n";
}

// Accepts names padded with blanks and endings in either letter case, so "PLOT.HTM  " is a page
// name.
bool isPageName(std::string_view name) {
  const size_t end = name.find_last_not_of(' ');
  if (end == std::string_view::npos) return false;
  name = name.substr(0, end + 1);
  auto endsWith = [&](std::string_view suffix) {
    // Something must stand before the ending: ".htm" alone is refused. The test also keeps the
    // subtraction below from wrapping.
    if (name.size() <= suffix.size()) return false;
    std::string_view tail = name.substr(name.size() - suffix.size());
    for (size_t k = 0; k < suffix.size(); ++k) {
      char c = tail[k];
      // Only the name is lowered, so the endings passed in must be in lower case.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != suffix[k]) return false;
    }
    return true;
  };
  return endsWith(".htm") || endsWith(".html");
}

// Closes the body and html elements that pageStart opened, so it goes last.
std::string pageEnd() { return "</body>\n</html>\n"; }

}  // namespace korvel
