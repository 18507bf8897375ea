#include "database/record_format.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace korvel {
namespace {

// Reads `count` fields from the given records; the fields as one string, "|"
// after each, and "!" at the end when the read failed.
std::string readFields(std::string_view format, std::vector<std::string> records, int count, bool pad = true) {
  auto f = RecordFormat::parse(format);
  if (!f) return "unparsable";
  size_t next = 0;
  auto source = [&](std::string& out) {
    if (next >= records.size()) return false;
    out = records[next++];
    return true;
  };
  std::array<Code, 150> fields;
  fields.fill(Code{'?', '?'});
  auto result = f->read(source, count, fields, pad);
  std::string text;
  for (int i = 0; i < count; ++i) text += fields[static_cast<size_t>(i)].str() + "|";
  if (!result.ok) text += "!";
  return text + std::to_string(next);
}

TEST(RecordFormat, ReadsFieldsAsTheItemsSay) {
  struct Case {
    const char* format;
    std::vector<std::string> records;
    int count;
    const char* fields;  // then how many records were taken
  };
  const Case cases[] = {
      {"(4A2)", {" 1 2 3 4"}, 4, " 1| 2| 3| 4|1"},
      {"(A2,A)", {"1234"}, 2, "12|34|1"},
      {"(A1,A3,A2)", {"5abc67"}, 3, "5 |bc|67|1"},
      {"(2X,A2,1X,A2)", {"xx12y34"}, 2, "12|34|1"},
      {"(T5,A2,TL4,A2)", {"ab12cd"}, 2, "cd|12|1"},
      {"(A2,TR2,A2)", {"11xx22"}, 2, "11|22|1"},
      {"(2(A1,1X),A2)", {"1.2.33"}, 3, "1 |2 |33|1"},
      {"(A2/A2)", {"11", "22"}, 2, "11|22|2"},
      {"(A2,/,A2)", {"11", "22"}, 2, "11|22|2"},
      {"(A2,2/A2)", {"11", "xx", "33"}, 2, "11|33|3"},
      {"( 2 a2 , t 1 , a 2 )", {"1234"}, 3, "12|34|12|1"},
      // The list is full before the items end: the rest is not read.
      {"(4A2)", {"1234"}, 2, "12|34|1"},
      // Items run out: a new record, the whole format again ...
      {"(A2)", {"11", "22", "33"}, 3, "11|22|33|3"},
      // ... or from the last top-level group on.
      {"(A2,2(1X,A1))", {"11 2 3", " 4 5", " 6"}, 5, "11|2 |3 |4 |5 |2"},
      // A trailing "/" reads on after the last field.
      {"(A2/)", {"11", "22"}, 1, "11|2"},
      {"(A2/)", {"11"}, 1, "11|1"},
      // Short records: blank fields when padding, a failure otherwise.
      {"(3A2)", {"11 2"}, 3, "11| 2|  |1"},
  };
  for (const auto& c : cases) EXPECT_EQ(readFields(c.format, c.records, c.count), c.fields) << c.format;
}

TEST(RecordFormat, FailsWhereTheRecordsEnd) {
  EXPECT_EQ(readFields("(3A2)", {"11 2"}, 3, false), "11| 2|??|!1");
  EXPECT_EQ(readFields("(A2,T9,A2)", {"11"}, 2, false), "11|??|!1");
  EXPECT_EQ(readFields("(A2/A2)", {"11"}, 2), "11|??|!1");
  EXPECT_EQ(readFields("(A2)", {}, 1), "??|!0");
  // A group without fields after the list's end never loops.
  EXPECT_EQ(readFields("(A2,(1X))", {"11", "22"}, 2), "11|??|!2");
}

TEST(RecordFormat, RefusesWhatIsNotAFormat) {
  for (const char* text : {"", "4A2", "(4A2", "()", "(1X)", "(4I2)", "(A0)", "(0A2)", "(A2,,A2)", "(A2,)", "(T0,A2)",
                           "(3T4,A2)", "(A2 A2)", "(2(A2)", "(F5.2)",
                           // Counts and widths beyond 9999 do not read as if they were left out.
                           "(99999A2)", "(A10000)", "(10000X,A2)", "(T99999,A2)", "(2(A2),12345(A1))"}) {
    EXPECT_FALSE(RecordFormat::parse(text)) << text;
  }
  for (const char* text : {"(8A2)", "(a2)", "(A2)  trailing text", "(A2/A2)", "(/A2)", "(X,A2)", "(2(2(A1)))",
                           "(9999A2)", "(A9999)", "(9999(9999(9999X)),2A2)"}) {
    EXPECT_TRUE(RecordFormat::parse(text)) << text;
  }
}

TEST(RecordFormat, RefusesGroupsNestedBeyondAFormatLine) {
  auto nested = [](size_t depth) { return std::string(depth, '(') + "A" + std::string(depth, ')') + ")"; };
  // 39 groups inside the outer parentheses fill a format line of 81 characters.
  EXPECT_TRUE(RecordFormat::parse("(" + nested(39)));
  EXPECT_FALSE(RecordFormat::parse("(" + nested(41)));
  // Far deeper than any line: refused, not a stack overflow.
  EXPECT_FALSE(RecordFormat::parse("(" + nested(200000)));
  EXPECT_FALSE(RecordFormat::parse(std::string(200000, '(')));
}

TEST(RecordFormat, NormalisesCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"05", " 5"}, {"7 ", " 7"}, {"  ", " 0"}, {" .", " ."}, {"00", " 0"}, {"0 ", " 0"},
      {"12", "12"}, {"-9", "-9"}, {"A ", " A"}, {" 3", " 3"}, {". ", " ."},
  };
  for (auto [in, out] : cases) EXPECT_EQ(normaliseCode(Code::from(in)).str(), out) << in;
}

}  // namespace
}  // namespace korvel
