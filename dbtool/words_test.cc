/*
 * Checks the folding, the splitting of typed words, the search and the display text against tables
 * of cases. The search test folds its text with the real appendFolded, so it also depends on the
 * blank before the first word. Code page bytes are written as escapes, because the source itself
 * is UTF-8.
 */
#include "dbtool/words.h"

#include <gtest/gtest.h>

namespace korvel::db {
namespace {

std::string folded(std::string_view cp437) {
  std::string out;
  appendFolded(cp437, out);
  return out;
}

TEST(Words, FoldingDropsCaseAccentsAndSeparators) {
  // Where a hex digit follows, the byte is written in octal: an octal escape ends after three
  // digits, while "\xe1e" would take the "e" into the escape.
  struct Case {
    std::string_view text;
    std::string_view folded;
  } cases[] = {
      {"Dependence on Fishing", " dependence on fishing"},
      {"  food-gathering (1989) ", " food gathering 1989"},
      {"\x82tat, \x90TAT, \x94l, \x99L", " etat etat ol ol"},  // é É ö Ö
      {"Stra\341e \221ther \222on", " strasse aether aeon"},   // ß æ Æ
      {"\244and\245", " nandn"},                               // ñ Ñ inside a word
      {"V0-01", " v0 01"},
      {"\xb0\xb1\xe3", ""},  // shading and pi separate words and fold to nothing
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(folded(c.text), c.folded) << c.text;
}

TEST(Words, TypedWordsAreTransliteratedAndSplit) {
  struct Case {
    std::string_view typed;
    std::vector<std::string> words;
  } cases[] = {
      {"Fishing", {"fishing"}},
      {"ÉCONOMIE", {"economie"}},
      {"Łódź", {"lodz"}},  // ł is transliterated, ó kept and folded
      {"food-gathering", {"food", "gathering"}},
      {"Straße", {"strasse"}},
      {"\351levage \334ber", {"elevage", "uber"}},  // Latin-1, not UTF-8
      {"--", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(typedWords(c.typed), c.words) << c.typed;
}

TEST(Words, EveryWordMustBeginAWordOfTheText) {
  // The last word starts with byte 130, so "elevage" is found only if the accent was folded away.
  const std::string text = folded("Dependence on fishing and shellfish; \x82levage");
  struct Case {
    std::vector<std::string> words;
    bool held;
  } cases[] = {
      {{"fish"}, true},
      {{"fishing", "dependence"}, true},
      {{"elevage"}, true},
      {{"hunting"}, false},
      {{"fish", "hunting"}, false},
      {{"ing"}, false},  // inside a word only
      {{"fishingboat"}, false},
      {{}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(holdsEveryWord(text, c.words), c.held) << ::testing::PrintToString(c.words);
}

TEST(Words, Cp437TextIsShownInUtf8) {
  // Octal 234 is byte 156, entry 28 of the display table: a sign that separates words in folding
  // is still shown.
  EXPECT_EQ(cp437ToUtf8("Caf\202 \231ko \234"), "Café Öko £");
  EXPECT_EQ(cp437ToUtf8("a\tb\177c"), "a b c");
  EXPECT_EQ(cp437ToUtf8("\xc9\xcd\xbb \xe1 \xff"), "╔═╗ ß \u00a0");
}

}  // namespace
}  // namespace korvel::db
