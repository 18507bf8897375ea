/*
 * Turns catalogue entries into a text table in two passes: the first finds the widths of the
 * padded columns, starting from their headings, and the second pads the cells to them, counted in
 * characters.
 */
#include "dbtool/variable_list.h"

#include <algorithm>

namespace korvel::db {

namespace {

// Characters of a UTF-8 text, for its width on the screen.
size_t widthOf(const std::string& text) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are passed over: "É042" is five bytes but
  // counts as 4.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
// The subtraction is unsigned, so `width` must not be less than the text's own width; the first
// pass in listingLines sees to that.
std::string left(const std::string& text, size_t width) { return text + std::string(width - widthOf(text), ' '); }
std::string right(const std::string& text, size_t width) { return std::string(width - widthOf(text), ' ') + text; }

}  // namespace

std::vector<std::string> listingLines(const std::vector<CatalogueEntry>& variables, const std::string& none) {
  const std::string dataset = "DATASET", number = "VAR", id = "SOURCE ID", cases = "CASES", title = "TITLE";
  size_t wd = dataset.size(), wn = number.size(), wi = id.size(), wc = cases.size();
  for (const auto& v : variables) {
    wd = std::max(wd, widthOf(v.descriptor));
    wn = std::max(wn, std::to_string(v.number).size());
    wi = std::max(wi, widthOf(v.sourceId));
    wc = std::max(wc, std::to_string(v.coded).size());
  }
  std::vector<std::string> lines;
  if (!variables.empty())
    lines.push_back(left(dataset, wd) + "  " + right(number, wn) + "  " + left(id, wi) + "  " + right(cases, wc) +
                    "  " + title);
  for (const auto& v : variables) {
    // With an empty title the line would end in the column gap, so trailing blanks are cut before
    // it is stored.
    std::string line = left(v.descriptor, wd) + "  " + right(std::to_string(v.number), wn) + "  " +
                       left(v.sourceId, wi) + "  " + right(std::to_string(v.coded), wc) + "  " + v.title;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  const size_t n = variables.size();
  lines.push_back(n == 0 ? none : std::to_string(n) + (n == 1 ? " variable" : " variables"));
  return lines;
}

}  // namespace korvel::db
