/*
 * Checks page text, colours and the page frame. The text tests compare exact bytes, from single
 * converted characters up to whole codebook fields, and hold appendPageText() and pageText() to
 * the result of trimming, converting and escaping in turn. The colour tests fix no shade of the
 * ordered palette: they measure luminance and ask that it falls along the codes. The frame test
 * joins the start and end of a page and searches the result for what must and must not be there.
 */
#include "core/page.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace korvel {
namespace {

TEST(PageText, CodePage437BecomesUtf8) {
  // The inputs are std::string, so that the last case can be built with its length of 3; made from
  // a plain literal it would end before the zero byte.
  const struct {
    std::string in, out;
  } cases[] = {
      {"Plain text 12", "Plain text 12"},
      {"\x82t\x82", "\xC3\xA9t\xC3\xA9"},                          // é
      {"\x9E", "\xE2\x82\xA7"},                                    // peseta sign, three bytes
      {"\xC8\xCD", "\xE2\x95\x9A\xE2\x95\x90"},                    // box drawing of the map symbols
      {"\xE1\xFF", "\xC3\x9F\xC2\xA0"},                            // sharp s, no-break space
      {"a\x01\x1F\x7F", "a\xE2\x98\xBA\xE2\x96\xBC\xE2\x8C\x82"},  // no control character survives
      {std::string("a\0b", 3), "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437ToUtf8(c.in), c.out) << c.in;
}

TEST(PageText, MarkupIsEscapedAndTrailingBlanksGo) {
  EXPECT_EQ(escapeMarkup("<a href=\"x\">&'</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;");
  EXPECT_EQ(pageText("Fish & <chips>   "), "Fish &amp; &lt;chips&gt;");
  EXPECT_EQ(pageText("   "), "");
  EXPECT_EQ(pageText("\x84 \"x\"  "), "\xC3\xA4 &quot;x&quot;");
}

TEST(PageText, AppendedTextIsTheConvertedTextEscaped) {
  // Every byte, alone, between letters and before blanks, after what the
  // page already holds.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    for (const std::string& in : {std::string(1, c), "x" + std::string(1, c) + "y", std::string(1, c) + "  "}) {
      // For byte 32 the first and third inputs are all blanks, so nothing is found and the
      // expected text is empty; "x y" keeps its inner blank.
      const size_t end = in.find_last_not_of(' ');
      const std::string expected = escapeMarkup(cp437ToUtf8(end == std::string::npos ? "" : in.substr(0, end + 1)));
      std::string out = "<p>";
      appendPageText(out, in);
      EXPECT_EQ(out, "<p>" + expected) << b;
      EXPECT_EQ(pageText(in), expected) << b;
    }
  }
  std::string out = "<td>";
  // The text has exactly 27 characters before escaping, so it fills its field and loses "cam".
  // Counted after escaping it would be longer than the field and pass uncut.
  appendFieldPageText(out, "Group moves & <camp> to cam", 27);
  EXPECT_EQ(out, "<td>Group moves &amp; &lt;camp&gt; to\xE2\x80\xA6");
}

TEST(PageText, ACodebookTextCutAtItsFieldEndsAtAWholeWord) {
  const struct {
    std::string in;
    size_t width;
    std::string out;
  } cases[] = {
      {"Group moves from camp to cam", 28, "Group moves from camp to\xE2\x80\xA6"},  // filled: cut at the last blank
      {"Group moves from camp to ca ", 28, "Group moves from camp to ca"},           // a blank at the end: whole
      {"Short label", 28, "Short label"},
      {"A label the program made, longer", 10, "A label the program made, longer"},
      {"Supercalifragilistic", 20, "Supercalifragilistic\xE2\x80\xA6"},  // one word fills it: given whole
      {"A <b> & c", 9, "A &lt;b&gt; &amp;\xE2\x80\xA6"},
  };
  for (const auto& c : cases) EXPECT_EQ(fieldPageText(c.in, c.width), c.out) << c.in;
}

// The relative luminance of "#rrggbb" (0 black, 1 white).
double luminance(const std::string& colour) {
  double sum = 0;
  const double weight[] = {0.2126, 0.7152, 0.0722};
  for (size_t i = 0; i < 3; ++i) {
    double c = std::stoi(colour.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
    // Undoes the sRGB curve before weighting, since luminance adds up only in linear light. The
    // weights sum to 1, so a grey keeps its channel's value: "a3" is 163 / 255 = 0.639, which
    // becomes about 0.37.
    c = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    sum += weight[i] * c;
  }
  return sum;
}

std::vector<Code> codes(std::initializer_list<const char*> texts) {
  std::vector<Code> out;
  for (const char* t : texts) out.push_back(Code::from(t));
  return out;
}

// A code on a page stands without its blanks, a blank code as "(blank)";
// " ." and -1 to -9 are the missing codes.
TEST(PageText, CodesAsAPageShowsThem) {
  // "-0", "-A" and "- " are near misses: a minus sign alone does not make a code missing, the
  // digit after it must be 1 to 9.
  const struct {
    Code code;
    const char* shown;
    bool missing;
  } cases[] = {
      {Code(' ', '5'), "5", false},       {Code('1', '2'), "12", false}, {Code('5', ' '), "5", false},
      {Code(' ', ' '), "(blank)", false}, {Code(' ', '.'), ".", true},   {Code('-', '1'), "-1", true},
      {Code('-', '9'), "-9", true},       {Code('-', '0'), "-0", false}, {Code('-', 'A'), "-A", false},
      {Code('-', ' '), "-", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codeOnPage(c.code), c.shown) << c.code.str();
    EXPECT_EQ(isMissingCode(c.code), c.missing) << c.code.str();
  }
}

TEST(PageColours, OrderedCodesRunFromLightToDarkInTheirOrderAndMissingCodesAreGrey) {
  // Given out of order, with missing codes and repeats.
  const auto all = codes({" 3", " .", " 1", "-9", "10", " 2", " 1", " 9"});
  const CodeColours c = colourCodes(all, CodeOrder::Ordered);
  EXPECT_TRUE(c.ordered);
  EXPECT_FALSE(c.shared);
  EXPECT_EQ(c.of(Code::from(" .")), MissingColour);
  EXPECT_EQ(c.of(Code::from("-9")), MissingColour);
  // The order is by number, with 9 before 10, whatever the order of the input. Each neighbouring
  // pair must differ by more than 0.02 in luminance, so two equal shades fail too.
  const auto order = codes({" 1", " 2", " 3", " 9", "10"});
  for (size_t k = 1; k < order.size(); ++k)
    EXPECT_GT(luminance(c.of(order[k - 1])), luminance(c.of(order[k])) + 0.02) << order[k].str();
  // Of the eight codes given, two are missing and " 1" comes twice, which leaves five entries. The
  // map therefore holds no missing codes, and of() has to answer grey for them without an entry.
  EXPECT_EQ(c.colour.size(), order.size());
  // A dichotomy takes both ends of the scale.
  const CodeColours two = colourCodes(codes({" 0", " 1"}), CodeOrder::Ordered);
  EXPECT_GT(luminance(two.of(Code::from(" 0"))), 0.5);
  EXPECT_LT(luminance(two.of(Code::from(" 1"))), 0.05);
}

TEST(PageColours, ThePaletteFollowsWhatIsKnownOfTheOrder) {
  std::vector<Code> thirteen;
  // Thirteen is one more than QualitativeColours, the smallest count at which an unknown order
  // turns to the sequential palette and a nominal one has to share colours. Numbers below 10 get a
  // leading blank to fill the two characters of a code.
  for (int k = 1; k <= 13; ++k) thirteen.push_back(Code::from(k < 10 ? " " + std::to_string(k) : std::to_string(k)));
  const struct {
    const char* name;
    std::vector<Code> codes;
    CodeOrder order;
    bool ordered, shared;
  } cases[] = {
      {"few numbers, unknown", codes({" 1", " 2", " 3"}), CodeOrder::Unknown, false, false},
      {"few numbers, ordinal", codes({" 1", " 2", " 3"}), CodeOrder::Ordered, true, false},
      {"13 numbers, unknown", thirteen, CodeOrder::Unknown, true, false},
      {"13 numbers, nominal", thirteen, CodeOrder::Nominal, false, true},
      {"letters, ordered", codes({" A", " B"}), CodeOrder::Ordered, true, false},
  };
  for (const auto& c : cases) {
    const CodeColours colours = colourCodes(c.codes, c.order);
    EXPECT_EQ(colours.ordered, c.ordered) << c.name;
    EXPECT_EQ(colours.shared, c.shared) << c.name;
    // Reads the first two codes, so a case that expects the qualitative palette needs at least
    // two, listed in table order.
    if (!c.ordered) {
      EXPECT_EQ(colours.of(c.codes[0]), qualitativeColour(0)) << c.name;
      EXPECT_EQ(colours.of(c.codes[1]), qualitativeColour(1)) << c.name;
    }
  }
}

TEST(PageFrame, OnePageWithTheSharedStyleAndNothingFromOutside) {
  const std::string page = pageStart("Fish & <chips>", "p.extra { }\n") + pageEnd();
  // Searching backwards from position 0 can match only at the very start, so this fails if
  // anything precedes the doctype.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<title>Fish &amp; &lt;chips&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("<h1>Fish &amp; &lt;chips&gt;</h1>"), std::string::npos);
  EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
  EXPECT_NE(page.find("@media print"), std::string::npos);
  EXPECT_NE(page.find("size: A4"), std::string::npos);
  EXPECT_NE(page.find("p.extra { }"), std::string::npos);
  // These are sought in the whole page, not just in links: even a namespace attribute holding a
  // web address would fail.
  for (const char* outside : {"<script", "http:", "https:", "@import", "url(", "@font-face"})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

}  // namespace
}  // namespace korvel
