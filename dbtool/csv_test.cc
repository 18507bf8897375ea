/*
 * Checks the CSV reader on text in memory and on files of a MemoryFileSystem. The first tests pin
 * down what fields, lines and faults come out of small texts. The same texts are then read in
 * pieces of a few bytes, so that every kind of break between pieces is met, and must give the same
 * result as in one piece. The last tests set read errors and size limits on a larger file and
 * check which problem is named when there are several, and try the seeking of TextSource.
 */
#include "dbtool/csv.h"

#include <gtest/gtest.h>

#include "core/memory_files.h"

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
  // The comma before the line end leaves a third field that is empty; in the next row an empty
  // pair of quotes gives the same value as nothing at all.
  EXPECT_EQ(t.rows[1].fields, (std::vector<std::string>{"2", "two\nlines", ""}));
  EXPECT_EQ(t.rows[2].fields, (std::vector<std::string>{"3", "", ""}));
  // Rows know the line they start on, past empty lines and line breaks in quotes.
  EXPECT_EQ(t.rows[0].line, 2);
  EXPECT_EQ(t.rows[1].line, 4);
  EXPECT_EQ(t.rows[2].line, 6);
  EXPECT_EQ(t.column("Note"), 2);
  EXPECT_EQ(t.column("note"), -1);
}

// The end of the text closes the last field and its row just as a line end would.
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
      {"\r\n\n", 0, "no header line"},
      // Bytes that are not UTF-8 are named before an earlier fault of another kind.
      {"A,B\n1,x\"y\n2,\xFF\n", 3, "not UTF-8 text"},
      {"A,B\n1,2,3\n\n\n\xC3", 5, "not UTF-8 text"},
      {"A,B\n1,\"\xE2\x82\"\n", 2, "not UTF-8 text"},
  };
  // Read in one piece or a few bytes at a time, as a large file is, the
  // faults are the same.
  for (size_t piece : {0, 1, 2, 3, 7}) {
    // Piece 0 is the whole text at once, and piece 1 puts a break between any two bytes, within
    // characters, doubled quotes and CR LF alike.
    for (const auto& c : cases) {
      CsvTable t;
      Problem p;
      EXPECT_FALSE(parseCsv(c.text, "t.csv", t, p, piece)) << c.text << " in pieces of " << piece;
      EXPECT_EQ(p.file, "t.csv");
      EXPECT_EQ(p.line, c.line) << c.text << " in pieces of " << piece;
      EXPECT_EQ(p.message, c.message) << c.text << " in pieces of " << piece;
    }
  }
}

TEST(Csv, RowsAreTheSameWhateverThePiecesTheTextIsReadIn) {
  // In order: a byte-order mark with quotes and CR LF; characters of two, three and four bytes;
  // doubled quotes and empty fields; lone carriage returns; and a byte-order mark cut short, which
  // is refused as not UTF-8.
  const char* texts[] = {
      "\xEF\xBB\xBFID,Name,Note\r\n1,\"Belk, Northern\",\"say \"\"hi\"\"\"\r\n\r\n2,\"two\nlines\",\r\n3,,\"\"\n",
      "A,B\nS\xC3\xA9r\xC3\xA8ne,\xE2\x80\x9Cq\xE2\x80\x9D\n\xF0\x9F\x98\x80,x",
      "A,B\r\n\"\"\"\",\"a\"\"\"\"b\"\r\nx,\r\n,\r\n\r\n",
      "A\r\rB\r\n\n",
      "\xEF\xBB",
  };
  for (const char* text : texts) {
    CsvTable whole;
    Problem p;
    // The reading in one piece is the measure for the others. It fails for the last text, and then
    // the pieces must fail with the same problem.
    const bool ok = parseCsv(text, "t.csv", whole, p);
    for (size_t piece = 1; piece <= 9; ++piece) {
      CsvTable t;
      Problem q;
      ASSERT_EQ(parseCsv(text, "t.csv", t, q, piece), ok) << text << " in pieces of " << piece;
      EXPECT_EQ(q.text(), p.text());
      EXPECT_EQ(t.header, whole.header) << text << " in pieces of " << piece;
      ASSERT_EQ(t.rows.size(), whole.rows.size()) << text << " in pieces of " << piece;
      for (size_t r = 0; r < t.rows.size(); ++r) {
        EXPECT_EQ(t.rows[r].fields, whole.rows[r].fields) << text << " in pieces of " << piece;
        EXPECT_EQ(t.rows[r].line, whole.rows[r].line) << text << " in pieces of " << piece;
      }
    }
  }
  CsvTable t;
  Problem p;
  ASSERT_TRUE(parseCsv(texts[2], "t.csv", t, p, 1));
  ASSERT_EQ(t.rows.size(), 3u);
  // Four quotes are an opening one, a doubled one and a closing one, so the value is a single
  // quote. Two doubled quotes between a and b leave two.
  EXPECT_EQ(t.rows[0].fields, (std::vector<std::string>{"\"", "a\"\"b"}));
  // A line with only a comma is a row of two empty fields, not an empty line to pass over.
  EXPECT_EQ(t.rows[2].fields, (std::vector<std::string>{"", ""}));
  // A lone carriage return ends a row; only CR LF is one line end.
  ASSERT_TRUE(parseCsv(texts[3], "t.csv", t, p, 1));
  EXPECT_EQ(t.header, (std::vector<std::string>{"A"}));
  ASSERT_EQ(t.rows.size(), 2u);
  // The second carriage return stands alone, so it ends a row with one empty field, which fits the
  // header's single column.
  EXPECT_EQ(t.rows[0].fields, (std::vector<std::string>{""}));
  EXPECT_EQ(t.rows[1].fields, (std::vector<std::string>{"B"}));
}

// A file read a piece at a time: a read that fails part of the way, a file
// that grows past the limit while it is read, and a problem of the caller's
// that a later fault of the text takes the place of.
TEST(Csv, AFileReadInPiecesSaysWhatWentWrong) {
  MemoryFileSystem files;
  std::string text = "A,B\n";
  // Row k is on line k + 2, after the header. The text comes to 5894 bytes, so pieces of 256 take
  // many reads.
  for (int k = 0; k < 1000; ++k) text += std::to_string(k) + ",x\n";
  files.add("t.csv", text);
  files.faults("t.csv").readErrorAfter = 2000;
  auto count = [](CsvReader& reader, Problem& p) {
    int rows = 0;
    const bool ok = readCsvRows(
        reader, [](const CsvFields&) { return true; },
        [&](const CsvFields&) {
          ++rows;
          return true;
        },
        p);
    // A failure is made negative, with one taken off so that failing before the first row gives -1
    // and not 0.
    return ok ? rows : -rows - 1;
  };
  {
    auto source = files.openForReading(*files.resolve("t.csv"));
    ASSERT_TRUE(source);
    CsvReader reader(*source, "t.csv", 1 << 20, "too large", 256);
    Problem p;
    EXPECT_LT(count(reader, p), 0);
    EXPECT_EQ(p.text(), "t.csv: cannot be read");
  }
  files.faults("t.csv").readErrorAfter.reset();
  {
    auto source = files.openForReading(*files.resolve("t.csv"));
    ASSERT_TRUE(source);
    // One byte under the size is enough to be refused.
    CsvReader reader(*source, "t.csv", text.size() - 1, "is larger than the limit", 256);
    Problem p;
    EXPECT_LT(count(reader, p), 0);
    EXPECT_EQ(p.text(), "t.csv: is larger than the limit");
  }
  {
    auto source = files.openForReading(*files.resolve("t.csv"));
    ASSERT_TRUE(source);
    // A text of exactly the limit is accepted, as only a count above it is a fault.
    CsvReader reader(*source, "t.csv", text.size(), "", 256);
    Problem p;
    EXPECT_EQ(count(reader, p), 1000) << p.text();
  }
  // C0 can never occur in UTF-8. Its line is 1002: the header, the 1000 rows, then this one.
  files.add("t.csv", text + "1,\xC0\n");
  // First the reader comes to the bad byte by itself; then the callback stops at row 10, and
  // readCsvRows reads on to the same byte and names it instead.
  for (bool later : {false, true}) {
    auto source = files.openForReading(*files.resolve("t.csv"));
    ASSERT_TRUE(source);
    CsvReader reader(*source, "t.csv", 1 << 20, "", 256);
    Problem p;
    const bool ok = readCsvRows(
        reader, [](const CsvFields&) { return true; },
        [&](const CsvFields& row) {
          if (!later || row.fields[0] != "10") return true;
          p = {"t.csv", row.line, "the caller's problem"};
          return false;
        },
        p);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.text(), "t.csv:1002: not UTF-8 text");
  }
  // A read error after the caller's problem leaves the caller's problem.
  files.faults("t.csv").readErrorAfter = 3000;
  {
    auto source = files.openForReading(*files.resolve("t.csv"));
    ASSERT_TRUE(source);
    CsvReader reader(*source, "t.csv", 1 << 20, "", 256);
    Problem p;
    const bool ok = readCsvRows(
        reader, [](const CsvFields&) { return true; },
        [&](const CsvFields& row) {
          if (row.fields[0] != "10") return true;
          p = {"t.csv", row.line, "the caller's problem"};
          return false;
        },
        p);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.text(), "t.csv:12: the caller's problem");
  }
}

TEST(Csv, ATextSourceSeeksWithinItsText) {
  TextSource source("abcdef");
  char bytes[8] = {};
  EXPECT_TRUE(source.seek(4));
  EXPECT_EQ(source.read(bytes, sizeof bytes), 2);
  EXPECT_EQ(std::string(bytes, 2), "ef");
  // Offset 6 is the end of the six bytes: it can be sought but has nothing to read, while 7 is
  // refused.
  EXPECT_TRUE(source.seek(6));
  EXPECT_EQ(source.read(bytes, sizeof bytes), 0);
  EXPECT_FALSE(source.seek(7));
  EXPECT_TRUE(source.seek(0));
  EXPECT_EQ(source.read(bytes, 3), 3);
  EXPECT_EQ(std::string(bytes, 3), "abc");
}

}  // namespace
}  // namespace korvel::db
