/*
 * Runs parseCsv on short literal texts and compares fields, starting lines and problems. One text
 * mixes the accepted forms, one lacks its last line end, and a table of malformed texts fixes the
 * exact message and line of each refusal.
 */
#include "dbtool/csv.h"

#include <gtest/gtest.h>

namespace korvel::db {
namespace {

TEST(Csv, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
  CsvTable t;
  Problem p;
  ASSERT_TRUE(
      parseCsv("\xEF\xBB\xBFID,Name,Note\r\n"
               "1,\"Belk, Northern\",\"say \"\"hi\"\"\"\r\n"
               "\r\n"
               "2,\"two\nlines\",\r\n"
               "3,,\"\"\n",
               "t.csv", t, p))
      << p.text();
  EXPECT_EQ(t.header, (std::vector<std::string>{"ID", "Name", "Note"}));
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0].fields, (std::vector<std::string>{"1", "Belk, Northern", "say \"hi\""}));
  // The trailing comma before the line end gives an empty third field.
  EXPECT_EQ(t.rows[1].fields, (std::vector<std::string>{"2", "two\nlines", ""}));
  EXPECT_EQ(t.rows[2].fields, (std::vector<std::string>{"3", "", ""}));
  // Rows know the line they start on, past empty lines and line breaks in quotes.
  EXPECT_EQ(t.rows[0].line, 2);
  EXPECT_EQ(t.rows[1].line, 4);
  EXPECT_EQ(t.rows[2].line, 6);
  EXPECT_EQ(t.column("Note"), 2);
  EXPECT_EQ(t.column("note"), -1);
}

TEST(Csv, LastLineWithoutLineEnd) {
  CsvTable t;
  Problem p;
  ASSERT_TRUE(parseCsv("A,B\nx,y", "t.csv", t, p));
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.rows[0].fields[1], "y");
}

TEST(Csv, MalformedInputIsRefusedWithItsLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"A,B\n1,\"open\n2,3\n", 2, "a quoted field is not closed"},
      {"A,B\n1,\"x\"y\n", 2, "text after the closing quote of a field"},
      {"A,B\n1,x\"y\n", 2, "a quote inside a field that does not start with one"},
      {"A,B\n1,2\n1,2,3\n", 3, "3 fields where the header has 2"},
      {"A,B\n1\n", 2, "1 fields where the header has 2"},
      {"A,B\n1,\"a\nb\"\n\xC3\x28,2\n", 4, "not UTF-8 text"},
      {"", 0, "no header line"},
  };
  for (const auto& c : cases) {
    CsvTable t;
    Problem p;
    EXPECT_FALSE(parseCsv(c.text, "t.csv", t, p)) << c.text;
    EXPECT_EQ(p.file, "t.csv");
    EXPECT_EQ(p.line, c.line) << c.text;
    EXPECT_EQ(p.message, c.message) << c.text;
  }
}

}  // namespace
}  // namespace korvel::db
