#include "codebook/book_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/memory_files.h"

namespace korvel {
namespace {

// A number field reads as the console reads a number: blanks count for
// nothing, a sign may lead, and anything else (a comma too) is no number;
// columns past the end of a short line are blanks.
TEST(BookFiles, ANumberFieldReadsAsANumberOfTheConsole) {
  const layout::Field four{1, 4}, wide{6, 5};
  const struct {
    std::string line;
    layout::Field field;
    std::optional<int> value;
  } cases[] = {
      {"   3Title", four, 3},
      {"  12", four, 12},
      {"9999", four, 9999},
      {"0000", four, 0},
      {"    ", four, 0},
      {"", four, 0},
      {"  7", four, 7},
      {"12  ", four, 12},
      {" 1 2", four, 12},
      {"  -3", four, -3},
      {"- 3 ", four, -3},
      {"+  3", four, 3},
      {"-   ", four, std::nullopt},
      {"3-  ", four, std::nullopt},
      {" 1,2", four, std::nullopt},
      {"   ,", four, std::nullopt},
      {"  x1", four, std::nullopt},
      {"\t  1", four, std::nullopt},
      {"QRSN+32767", wide, 32767},
      {"QRSN+32768", wide, std::nullopt},
      {"QRSN+99999", wide, std::nullopt},
      {"QRSN+ 3276", wide, 3276},
      {"QRSN+", wide, 0},
      {"QRSN+  12", wide, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(numberField(c.line, c.field), c.value) << '"' << c.line << '"';
}

// A BookFile gives every reader over it the lines, kinds, numbers and the
// header before each that BookReader gives reading the file alone, padded the
// same way: for short and long lines, CR LF and LF ends, a last line without
// its end, broken lines, both layouts, and a read that fails part of the way
// (the lines before the fault, then the end).
TEST(BookFiles, ABookFileReadsAsABookReader) {
  const std::string longLine = "  " + std::string(200, 'y');
  const struct {
    std::string bytes;
    BookReader::Layout layout;
    std::optional<size_t> faultAfter;
  } cases[] = {
      {"", BookReader::Layout::Codebook, {}},
      {"   3ABC   Title\r\n       1   One\r\n   4\r\n   5\n ab broken\n" + longLine + "\n  last",
       BookReader::Layout::Codebook,
       {}},
      {"   3ABC   Title\r\n       1   One\r\n   4\r\n   5\n", BookReader::Layout::Codebook, 30},
      {"   3ABC   Title\r\n       1   One\r\n", BookReader::Layout::Codebook, 0},
      {"QRSN#  1Abrani\r\n        Smith.\r\nQRSN+ 1000Kaweri\r\nQRSN# x2\r\n        Lost.",
       BookReader::Layout::Bibliography,
       {}},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    files.add("BOOK.TXT", c.bytes);
    if (c.faultAfter) files.faults("BOOK.TXT").readErrorAfter = c.faultAfter;
    std::vector<BookLine> alone;
    BookReader reader(*files.openText("BOOK.TXT"), c.layout);
    while (auto line = reader.next()) alone.push_back(*line);

    BookFile book(*files.openText("BOOK.TXT"), c.layout);
    // Two readers, the second starting when the first is half way.
    BookCursor first(book), second(book);
    std::vector<KeptLine> firstLines, secondLines;
    for (size_t i = 0; i < alone.size() / 2; ++i) firstLines.push_back(*first.next());
    while (auto line = second.next()) secondLines.push_back(*line);
    while (auto line = first.next()) firstLines.push_back(*line);
    for (const auto* lines : {&firstLines, &secondLines}) {
      ASSERT_EQ(lines->size(), alone.size()) << c.bytes;
      for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ((*lines)[i].text, alone[i].text) << i;
        EXPECT_EQ((*lines)[i].kind, alone[i].kind) << i;
        EXPECT_EQ((*lines)[i].number, alone[i].number) << i;
        EXPECT_EQ((*lines)[i].headerBefore, alone[i].headerBefore) << i;
      }
    }
    EXPECT_FALSE(first.next());
  }
}

// A line read again after it was put back is the same line.
TEST(BookFiles, ALinePutBackIsReadAgain) {
  MemoryFileSystem files;
  files.add("BOOK.TXT", "   3Title\r\n       1   One\r\n   4Next\r\n");
  BookFile book(*files.openText("BOOK.TXT"), BookReader::Layout::Codebook);
  BookCursor cursor(book);
  ASSERT_TRUE(cursor.next());
  ASSERT_TRUE(cursor.next());
  const auto header = cursor.next();
  ASSERT_TRUE(header);
  EXPECT_EQ(header->number, 4);
  cursor.unread();
  const auto again = cursor.next();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->text, header->text);
  EXPECT_EQ(again->headerBefore, 0);
  EXPECT_FALSE(cursor.next());
}

}  // namespace
}  // namespace korvel
