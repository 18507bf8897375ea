/*
 * Checks the reader, the LaTeX conversion and the citation, each through its public function. The
 * parser tests feed source text and compare the entries, or the line of the reported problem. The
 * conversion and citation tests build their input by hand, so a failure there does not come from
 * the parser.
 */
#include "dbtool/bibtex.h"

#include <gtest/gtest.h>

namespace korvel::db {
namespace {

TEST(Bibtex, ReadsEntriesInEveryValueForm) {
  std::vector<BibEntry> entries;
  Problem p;
  // ASSERT ends the test here, and again at the count below, because the later checks index
  // entries[0] and entries[1].
  ASSERT_TRUE(
      parseBibtex("@comment{skip {this}}\n"
                  "@String{lp = \"Lowland Press\"}\n"
                  "@Book{smith1950,\n"
                  "  Author = {Smith, {A.} B.},\n"
                  "  title = \"The {Aramu}\",\n"
                  "  year = 1950,\n"
                  "  note = {a} # \" and \" # {b},\n"
                  "}\n"
                  "@article(doe1972, title={X})\n",
                  "s.bib", entries, p))
      << p.text();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].type, "book");
  EXPECT_EQ(entries[0].key, "smith1950");
  EXPECT_EQ(entries[0].line, 3);
  EXPECT_EQ(entries[0].field("author"), "Smith, {A.} B.");
  EXPECT_EQ(entries[0].field("title"), "The {Aramu}");
  EXPECT_EQ(entries[0].field("year"), "1950");
  EXPECT_EQ(entries[0].field("note"), "a and b");
  EXPECT_EQ(entries[1].key, "doe1972");
  EXPECT_EQ(entries[1].field("title"), "X");
}

TEST(Bibtex, MalformedEntriesAreRefusedWithTheirLine) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"@book{a,\n title = {open\n}\n", 1},
      {"@book{a,\n title {x}}\n", 2},
      {"\n\n@book a}\n", 3},
      {"@book{,title={x}}", 1},
      {"@book{a,\n title = {caf\xe9},\n}\n", 2},  // not UTF-8
      {"@book{a, title = \"open", 1},
      {"@book{a, title = ", 1},
      {"@book{a, title = ,}", 1},
      {"@book(a, title = {x}", 1},
      {"@book", 1},
      {"\n@comment{never {closed}\n", 2},
      {"@string(x = {y}", 1},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so that a line left by an earlier problem cannot pass for this one.
    std::vector<BibEntry> entries;
    Problem p;
    EXPECT_FALSE(parseBibtex(c.text, "s.bib", entries, p)) << c.text;
    EXPECT_EQ(p.line, c.line) << c.text << " " << p.text();
  }
}

TEST(Bibtex, LatexBecomesPlainText) {
  struct Case {
    const char* latex;
    // The expected UTF-8 bytes. Some literals are split because a hex escape takes every hex digit
    // after it: the "e" of "ek" would otherwise join \x82.
    const char* text;
  } cases[] = {
      {"M{\\\"u}ller", "M\xC3\xBCller"},
      {"Ma{\\l}ek and \\'Eva",
       "Ma\xC5\x82"
       "ek and \xC3\x89va"},
      {"Fran\\c{c}ois, Stra\\ss e",
       "Fran\xC3\xA7ois, Stra\xC3\x9F"
       "e"},
      {"pp. 1--20 and 3---4", "pp. 1-20 and 3-4"},
      {"A~B  {C}\n D", "A B C D"},
      {"50\\% of \\&", "50% of &"},
      {"\\v{s}kola", "skola"},
      {"\\unknown{x}", "unknownx"},
      {"{\\'\\i}ndice and \\c c", "\xC3\xADndice and \xC3\xA7"},
      {"\\'{}", ""},
      {"a\\", "a\\"},
      {"end \\'", "end"},
      // An accent on a dotless i in braces; one on a blank is no letter.
      {"{\\'{\\i}}x and \\'{ }y", "\xC3\xADx and y"},
  };
  for (const auto& c : cases) EXPECT_EQ(latexToText(c.latex), c.text) << c.latex;
}

TEST(Bibtex, CitationOfBookAndArticle) {
  // Filled in member order: line, type, key, fields. The names must be in lower case here, as no
  // parser lowers them.
  BibEntry book{1,
                "book",
                "s",
                {{"author", "Smith, A."},
                 {"year", "1950"},
                 {"title", "The Aramu"},
                 {"address", "Springfield"},
                 {"publisher", "Lowland Press"}}};
  EXPECT_EQ(citation(book), "Smith, A. (1950) The Aramu. Springfield: Lowland Press");
  BibEntry article{1,
                   "article",
                   "d",
                   {{"author", "Doe, J."},
                    {"year", "1972"},
                    {"title", "Camps?"},
                    {"journal", "J. Studies"},
                    {"volume", "12"},
                    {"pages", "1--20"}}};
  // "Camps?" ends its own sentence, so no full stop is added before the journal, and the pages
  // show that values go through latexToText().
  EXPECT_EQ(citation(article), "Doe, J. (1972) Camps? J. Studies, 12, 1-20");
  EXPECT_EQ(citation(BibEntry{1, "misc", "onlykey", {}}), "onlykey");
  // A place without a publisher, a publisher without a place, a title that ends its own sentence.
  EXPECT_EQ(citation(BibEntry{1, "book", "p", {{"author", "Lee, K."}, {"title", "Why?"}, {"address", "Lyon"}}}),
            "Lee, K. Why? Lyon");
  // Without author and year the title comes first, with no blank or bracket before it.
  EXPECT_EQ(citation(BibEntry{1, "book", "q", {{"title", "Fields"}, {"publisher", "Press"}}}), "Fields. Press");
  EXPECT_EQ(citation(BibEntry{1, "book", "r", {{"title", "Wow!"}, {"publisher", "Press"}}}), "Wow! Press");
  EXPECT_EQ(citation(BibEntry{1, "book", "t", {{"title", "Ends."}, {"publisher", "Press"}}}), "Ends. Press");
}

}  // namespace
}  // namespace korvel::db
